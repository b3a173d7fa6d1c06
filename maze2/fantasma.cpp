// A ghost: hemisphere head on a skirt with two eyes, with its cell, offsets, direction and display list.
#include "fantasma.h"

#include <GL/gl.h>

#include <cmath>

// Rows are indexed by ghost number 0..3. pintar and dibujar use these RGB triples only for those
// numbers; any other number keeps the colour given through setColor.
float fantasmaColor[4][3] = {{1, 0, 0}, {0.7f, 0.2f, 0.2f}, {0, 0.5f, 0.5f}, {0, 0.7f, 0.2f}};

namespace {

const XYZ ORIGEN = {0, 0, 0};
const double RADIO_CABEZA = 0.5;
const int DIVISIONES_CABEZA = 16;
const int PARES_FALDA = 33;         // vertex pairs of the skirt's strip, which goes about the axis twice
const double PASO_FALDA = 0.19635;  // radians, half of the angle between two pairs
const float RADIO_FALDA = 0.5f;
const float ALTO_FALDA = -1.3f;
const XYZ CENTRO_OJO = {0.6f, 0, 0};
const double RADIO_OJO = 0.15;
const int DIVISIONES_OJO = 8;
const double ANGULO_OJO[2] = {2 * (6.2832 / 32), 30 * (6.2832 / 32)};  // radians about the vertical axis

// Undoes what a drawing mode set up for the head and skirt or for the eyes.
void restaurar(int tipoDibujo)
{
    switch (tipoDibujo) {
        case WIREFRAME:
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            glShadeModel(GL_SMOOTH);
            break;
        case FACETADO:
            glShadeModel(GL_SMOOTH);
            break;
        case TEXTURA:
            glDisable(GL_TEXTURE_2D);
            break;
        default:
            break;
    }
}

}  // namespace

// Cells and start cells stay 0 here; the caller places the ghost afterwards.
Fantasma::Fantasma(int numero) : numero(numero)
{
    pintar();
}

Fantasma::Fantasma(int numero, int x, int y)
    : numero(numero), initXPos(x), initYPos(y), xPos(x), yPos(y), tipoDibujo(TEXTURA)
{
    pintar();
}

Fantasma::~Fantasma() {}

void Fantasma::pintar()
{
    // A number outside 0..3 leaves the colour as it was: black unless setColor was called.
    if (numero >= 0 && numero < 4)
        setColor(fantasmaColor[numero][0], fantasmaColor[numero][1], fantasmaColor[numero][2]);
}

void Fantasma::setColor(float r, float g, float b)
{
    color[0] = r;
    color[1] = g;
    color[2] = b;
}

// Reserves a block of n consecutive list names but compiles only the first one. A rebuild frees
// the whole old block of bloqueLista names. A ghost that is not FANTASMA_ACTIVO gets an empty
// list, so calling its list draws nothing.
void Fantasma::crearDisplayList(int n, int estadoJuego)
{
    // The new names are taken before the old ones are given back, so a rebuild never reuses a name.
    int nueva = static_cast<int>(glGenLists(n));
    glNewList(static_cast<GLuint>(nueva), GL_COMPILE);
    if (estado == FANTASMA_ACTIVO) dibujar(estadoJuego);
    glEndList();
    if (callList != 0) glDeleteLists(static_cast<GLuint>(callList), bloqueLista);
    callList = nueva;
    bloqueLista = n;
}

void Fantasma::dibujar(int estadoJuego)
{
    const float azul[3] = {0, 0, 1};
    const float* propio = (numero >= 0 && numero < 4) ? fantasmaColor[numero] : color;
    // In power mode every ghost is blue whatever its number. The wireframe case ignores tono and
    // always draws blue.
    const float* tono = estadoJuego == ESTADO_PODER ? azul : propio;
    switch (tipoDibujo) {
        case WIREFRAME:
            glColor3f(0, 0, 1);
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            break;
        case FACETADO:
            glShadeModel(GL_FLAT);
            glColor3fv(tono);
            break;
        case INTERPOLADO:
            glColor3fv(tono);
            break;
        case TEXTURA:
            glColor4f(1, 1, 1, 1);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, TEX_FANTASMA);
            // This replaces the white set just before it, so with colour material on, the texture
            // is modulated by the ghost's colour.
            glColor3fv(tono);
            break;
        default:
            break;
    }

    dibujarEsfera(ORIGEN, RADIO_CABEZA, DIVISIONES_CABEZA, 0, 6.2832, 0, 1.5708);

    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i < PARES_FALDA; ++i) {
        // a advances by 2 × PASO_FALDA, about π/8, per pair. i = 16 gives 6.2832, one full turn,
        // and i = 32 ends the second turn.
        const double a = 2 * i * PASO_FALDA;
        const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
        // The normal carries a 0.5 upward part, so it leans up instead of lying flat in the
        // horizontal plane.
        glNormal3f(RADIO_FALDA * c, 0.5f, RADIO_FALDA * s);
        glVertex3f(RADIO_FALDA * c, ALTO_FALDA, RADIO_FALDA * s);
        glVertex3f(RADIO_FALDA * c, 0, RADIO_FALDA * s);
    }
    glEnd();

    // Undoes the head's mode settings before dibujarOjos sets them again, so the eyes start from
    // fill mode, smooth shading and texturing off.
    restaurar(tipoDibujo);
    dibujarOjos();
}

void Fantasma::dibujarOjos()
{
    switch (tipoDibujo) {
        case WIREFRAME:
            glColor3f(0, 0, 1);
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            break;
        case FACETADO:
            glColor3f(1, 1, 1);
            glShadeModel(GL_FLAT);
            break;
        case INTERPOLADO:
            glColor3f(1, 1, 1);
            break;
        case TEXTURA:
            glColor4f(1, 1, 1, 1);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, TEX_FANTASMA);
            break;
        default:
            break;
    }
    // The angles lie 22.5° on either side of +x (0.3927 and 5.8905 rad). For the first eye the
    // move is (0.97, 0, 0.25). The half turn then sends CENTRO_OJO's 0.6 along x back toward the
    // head, so the eye's centre lands near (0.37, 0, 0.25).
    for (double a : ANGULO_OJO) {
        glPushMatrix();
        // Set inside the loop, this white replaces the mode's colour, so the eyes are white in
        // every mode, wireframe included.
        glColor3f(1, 1, 1);
        glTranslated(1.05 * std::cos(a), 0, 0.65 * std::sin(a));
        glRotatef(180, 0, 1, 0);
        dibujarEsfera(CENTRO_OJO, RADIO_OJO, DIVISIONES_OJO, 0, 4.7124, -1.5708, 1.5708);
        glPopMatrix();
    }
    restaurar(tipoDibujo);
}
