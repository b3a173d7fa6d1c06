// The Nomper's rules (scoring, extra lives, power countdown, flashing, being walked into) and its model.
#include "Nomper.h"

#include <GL/gl.h>

#include "GlobalSettings.h"

static const int PUNTOS_VIDA_EXTRA = 3000;
static const int VIDAS_INICIALES = 3;
static const int TICKS_PODER = 100;
static const int PUNTOS_FANTASMA = 200;

// c must point to at least three floats, copied into both the current and the original colour so
// that flashing can later be undone. The multiplier starts at 1, and the first extra life waits
// for more than 3000 points.
Nomper::Nomper(float* c, Posicion p, Mapa* m)
    : posicion(p),
      mapa(m),
      color{c[0], c[1], c[2]},
      colorOriginal{c[0], c[1], c[2]},
      puntaje(0),
      umbralVidaExtra(1),
      vidas(VIDAS_INICIALES),
      direccion(IZQUIERDA),
      estado(NORMAL),
      contador(1),
      timer(0),
      colorAlternado(true),
      posicionInicial(p)
{
}

void Nomper::setPosicion(Posicion p, DireccionMov d)
{
    posicion = p;
    direccion = d;
}

void Nomper::setColor(float* c)
{
    color[0] = c[0];
    color[1] = c[1];
    color[2] = c[2];
}

void Nomper::setEstado(EstadoNomper e)
{
    estado = e;
    // Entering power sets the countdown to 100 ticks but keeps the multiplier, so a second
    // power-up while powered keeps counting ghosts; any other state restores the colour and puts
    // the multiplier back to 1.
    if (e == PODEROSO) {
        setTimer(TICKS_PODER);
    } else {
        setColor(colorOriginal);
        contador = 1;
    }
}

void Nomper::decTimer()
{
    // Counts down one per call; once timer is 0, each further call sets NORMAL again, so a
    // 100-tick power-up ends on the 101st call.
    if (timer == 0)
        setEstado(NORMAL);
    else
        timer--;
}

void Nomper::changeColor()
{
    static float azul[3] = {0, 0, 1};
    static float blanco[3] = {1, 1, 1};
    // colorAlternado starts true, so the first flash is white, then blue, and so on, with one
    // switch per call.
    colorAlternado = !colorAlternado;
    setColor(colorAlternado ? azul : blanco);
}

void Nomper::addPuntaje(int puntos)
{
    // Every gain is multiplied by contador. At most one life is granted per call: going from 2990
    // to 3010 gives a life and raises the threshold to 6000, but one jump past both 3000 and 6000
    // gives only one life.
    puntaje += contador * puntos;
    if (puntaje > PUNTOS_VIDA_EXTRA * umbralVidaExtra) {
        vidas++;
        umbralVidaExtra++;
    }
}

void Nomper::decVidas()
{
    // Lives stop at 0, the value estaMuerto tests for.
    if (vidas > 0) vidas--;
}

void Nomper::reiniciarNomper()
{
    // Puts the Nomper back at its start, facing left with power off, but keeps score and lives;
    // resetearNomper restores those as well.
    setEstado(NORMAL);
    setPosicion(posicionInicial, IZQUIERDA);
}

void Nomper::resetearNomper()
{
    reiniciarNomper();
    vidas = VIDAS_INICIALES;
    puntaje = 0;
    umbralVidaExtra = 1;
}

ResultadoColision Nomper::colision(ObjetoMapa* mover)
{
    switch (mover->getTipo()) {
        case TIPO_FANTASMA:
            // The multiplier is raised before scoring, so with contador at 1 the first ghost eaten
            // gives 2 × 200 = 400, the next 600, then 800.
            if (estado == PODEROSO) {
                addContador();
                addPuntaje(PUNTOS_FANTASMA);
                return FANTASMA_COMIDO;
            }
            // A ghost walking into an unpowered Nomper costs a life, and the caller receives
            // NOMPER_MUERTO to act on.
            decVidas();
            return NOMPER_MUERTO;
        case TIPO_PARED:
            return BLOQUEA;
        default:
            return PASA;
    }
}

static const GLfloat BRILLO_NOMPER[3] = {0, 25, 80};  // shininess by shading mode
static const float RADIO_NOMPER = 1.2f;
static const double DOS_PI = 6.28318530718;
static const double MEDIO_PI = 1.570796326795;
static const float RADIANES_A_GRADOS = 57.29578f;
static const float ANGULO_OJO = 40;  // degrees to either side of the facing direction

void Nomper::draw()
{
    // While powered, the colour switches on every drawn frame, which gives the flashing.
    if (estado == PODEROSO) changeColor();
    GlobalSettings* s = GlobalSettings::getInstance();
    const float m = s->getAnguloBocaNomper();
    static const GLfloat negro[4] = {0, 0, 0, 1};
    static const GLfloat difusoBoca[4] = {0.98f, 0.556f, 0.439f, 1};
    static GLfloat difusoOjo[4] = {0.9f, 0.9f, 0.9f, 1};
    const GLfloat c[4] = {color[0], color[1], color[2], 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, c);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, c);
    glMaterialfv(GL_FRONT, GL_SPECULAR, c);
    // The shading mode from the menu (0..2) picks the shininess from BRILLO_NOMPER.
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, BRILLO_NOMPER[s->getSombreado()]);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, negro);
    glEnable(GL_NORMALIZE);
    glPushMatrix();
    glTranslatef(posicion.x, posicion.y + 0.5f, posicion.z);

    const Posicion centroOjo = {0.5f, 0.8f, 0};
    glEnable(GL_TEXTURE_2D);
    s->activateTexture(TEXTURA_OJOS);
    // The eyes are drawn before the body rotations and are given the facing direction, one 40
    // degrees to each side of it; they are always textured, unlike the body.
    drawEye(0.4f, 10, centroOjo, -ANGULO_OJO, nullptr, difusoOjo, direccion);
    drawEye(0.4f, 10, centroOjo, ANGULO_OJO, nullptr, difusoOjo, direccion);
    glDisable(GL_TEXTURE_2D);

    // Lay the polar axis horizontal so that the mouth opens up and down in front of the Nomper.
    glRotatef(anguloDireccion(direccion), 0, 1, 0);
    glRotatef(90, 1, 0, 0);

    glMaterialfv(GL_FRONT, GL_DIFFUSE, difusoBoca);
    glPushMatrix();
    // m is the mouth half-angle in radians; the half discs turned to m and to 2π − m close the two
    // cut faces of the sphere, whose longitudes run from m to 2π − m.
    glRotatef(m * RADIANES_A_GRADOS, 0, 1, 0);
    MedioCirculo(RADIO_NOMPER, 16);
    glPopMatrix();
    glPushMatrix();
    glRotatef((float)(DOS_PI - m) * RADIANES_A_GRADOS, 0, 1, 0);
    MedioCirculo(RADIO_NOMPER, 16);
    glPopMatrix();
    glMaterialfv(GL_FRONT, GL_DIFFUSE, c);

    const bool textura = s->isEnabled(ASPECT_TEXTURE);
    if (textura) {
        glEnable(GL_TEXTURE_2D);
        s->activateTexture(TEXTURA_VESTIDO);
    }
    EsferaParcial(Posicion{0, 0, 0}, RADIO_NOMPER, 50, 0, m, DOS_PI - m, MEDIO_PI, -MEDIO_PI);
    if (textura) glDisable(GL_TEXTURE_2D);
    glPopMatrix();
    glDisable(GL_NORMALIZE);
}
