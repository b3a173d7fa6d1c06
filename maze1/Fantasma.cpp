// Ghost rules (state changes with their strategies and colours, being walked into) and the ghost model.
#include "Fantasma.h"

#include <GL/gl.h>

#include "EstrategiaAlejarNomper.h"
#include "EstrategiaComerNomper.h"
#include "EstrategiaIrObjetivo.h"
#include "GlobalSettings.h"
#include "Mapa.h"

static const float COLOR_ASUSTADO[3] = {0.773f, 0.482f, 0.866f};  // lilac

// The first three floats of c are copied into the ghost. mapa must already answer getSalidaCasa,
// because the first strategy is built here.
Fantasma::Fantasma(float* c, Posicion p, DireccionMov d, Mapa* m)
    : posicion(p),
      color{c[0], c[1], c[2]},
      colorOriginal{c[0], c[1], c[2]},
      estado(SALIENDO),
      direccion(d),
      direccionInicial(d),
      posicionInicial(p),
      estrategia(nullptr),
      mapa(m)
{
    estrategia = new EstrategiaIrObjetivo(this, mapa->getSalidaCasa());
}

Fantasma::~Fantasma()
{
    delete estrategia;
}

// Only asks the strategy for a step; Mapa::moverFantasma decides whether the step happens and
// applies it.
Movimiento Fantasma::getMovimiento()
{
    return estrategia->getMovimiento();
}

void Fantasma::setPosicion(Posicion p, DireccionMov d)
{
    posicion = p;
    direccion = d;
}

// The old strategy is deleted before the new one is built, so this must not be called from inside
// a strategy's getMovimiento. Setting the same state again builds a fresh strategy.
void Fantasma::setEstado(EstadoFantasma e)
{
    delete estrategia;
    switch (e) {
        case CAZANDO:
            estrategia = new EstrategiaComerNomper(this);
            break;
        case COMIDO:
            estrategia = new EstrategiaIrObjetivo(this, mapa->getCasa());
            break;
        case ASUSTADO:
            estrategia = new EstrategiaAlejarNomper(this);
            break;
        case SALIENDO:
            estrategia = new EstrategiaIrObjetivo(this, mapa->getSalidaCasa());
            break;
    }
    estado = e;
    const float* nuevo = e == ASUSTADO ? COLOR_ASUSTADO : colorOriginal;
    // COMIDO keeps the current colour, so a ghost eaten while frightened stays lilac; only its
    // eyes are drawn in that state anyway.
    if (e != COMIDO) {
        color[0] = nuevo[0];
        color[1] = nuevo[1];
        color[2] = nuevo[2];
    }
}

void Fantasma::reiniciarFantasma()
{
    setPosicion(posicionInicial, direccionInicial);
    setEstado(SALIENDO);
}

// The ghost answers for the piece that walks into its cell. A frightened ghost becomes eyes within
// this call, so Mapa only has to award the points. Two ghosts block each other.
ResultadoColision Fantasma::colision(ObjetoMapa* mover)
{
    switch (mover->getTipo()) {
        case TIPO_NOMPER:
            switch (estado) {
                case CAZANDO:
                case SALIENDO:
                    return MUERE_NOMPER;
                case ASUSTADO:
                    setEstado(COMIDO);
                    return FANTASMA_COMIDO;
                case COMIDO:
                    break;
            }
            return PASA;
        case TIPO_FANTASMA:
            return mover == this ? PASA : BLOQUEA;
        default:
            return PASA;
    }
}

// Eyes report TIPO_OJOS, which the default case above and pellets let pass.
TipoObjeto Fantasma::getTipo()
{
    return estado == COMIDO ? TIPO_OJOS : TIPO_FANTASMA;
}

static const double PI_MODELO = 3.14159265359;
static const GLfloat BRILLO_FANTASMA[3] = {0, 35, 100};  // shininess by shading mode
static const float RADIO_CUERPO = 2;                     // model units; the ghost is drawn at half size
static const int SEGMENTOS = 24;
static const float ANGULO_OJO = 23;  // degrees to either side of the direction of movement

static void dibujarOjosFantasma(DireccionMov direccion)
{
    static GLfloat difusoOjo[4] = {0.9f, 0.9f, 0.9f, 1};
    const Posicion centro = {2, 2, 0};
    glEnable(GL_TEXTURE_2D);
    GlobalSettings::getInstance()->activateTexture(TEXTURA_OJOS);
    // Draws one eye on each side, ANGULO_OJO degrees from the direction of movement.
    drawEye(0.5f, SEGMENTOS, centro, -ANGULO_OJO, nullptr, difusoOjo, direccion);
    drawEye(0.5f, SEGMENTOS, centro, ANGULO_OJO, nullptr, difusoOjo, direccion);
    glDisable(GL_TEXTURE_2D);
}

void Fantasma::draw()
{
    static const GLfloat negro[4] = {0, 0, 0, 1};
    const GLfloat c[4] = {color[0], color[1], color[2], 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, c);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, c);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, c);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS,
                BRILLO_FANTASMA[GlobalSettings::getInstance()->getSombreado()]);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, negro);
    // The 0.5 scale below shrinks the normals; GL_NORMALIZE restores their length for lighting and
    // is switched off after.
    glEnable(GL_NORMALIZE);
    glPushMatrix();
    glTranslatef(posicion.x, posicion.y, posicion.z);
    glScalef(0.5f, 0.5f, 0.5f);
    if (estado != COMIDO) {
        glPushMatrix();
        // Turning -90 degrees about x maps z onto y, so the tube stands from y = 0 to 2; the half
        // turned 180 degrees about z closes it.
        glRotatef(-90, 1, 0, 0);
        CreateCilindro(RADIO_CUERPO, SEGMENTOS, 2);
        glRotatef(180, 0, 0, 1);
        CreateCilindro(RADIO_CUERPO, SEGMENTOS, 2);
        glPopMatrix();
        // Theta and phi both run 0 to PI, which gives the upper hemisphere on the tube's top.
        EsferaParcial(Posicion{0, 2, 0}, RADIO_CUERPO, SEGMENTOS, 0, 0, PI_MODELO, 0, PI_MODELO);
        VoladoFantasma(RADIO_CUERPO, SEGMENTOS);
    }
    // The eyes are drawn in every state, so an eaten ghost shows only them.
    dibujarOjosFantasma(direccion);
    glPopMatrix();
    glDisable(GL_NORMALIZE);
}
