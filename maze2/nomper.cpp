// The player character: a ball that shows only its eyes, with its cell, offsets, direction and display list.
#include "nomper.h"

#include <GL/gl.h>

#include <cmath>

namespace {

// The same sphere, drawn by bola, is the body in every drawing mode; only the colour, shading and
// texture set around the call change.
const XYZ CENTRO_BOLA = {0, -0.5f, 0};
const double RADIO_BOLA = 0.5;
const int DIVISIONES_BOLA = 16;
const XYZ CENTRO_OJO = {0.8f, -0.2f, 0};
const XYZ CENTRO_PUPILA[2] = {{0.67f, -0.1f, -0.04f}, {0.67f, -0.1f, 0.02f}};
const double RADIO_OJO = 0.15;
const double RADIO_PUPILA = 0.04;
const int DIVISIONES_OJO = 8;
// At 2/32 and 30/32 of a turn, the two angles share a cosine and have opposite sines, so
// dibujarOjos places the eyes at the same x and mirrored z.
const double ANGULO_OJO[2] = {2 * (6.2832 / 32), 30 * (6.2832 / 32)};  // radians about the vertical axis

void bola()
{
    dibujarEsfera(CENTRO_BOLA, RADIO_BOLA, DIVISIONES_BOLA, 7.0, 0.1, 1.5, -1.5);
}

}  // namespace

Nomper::Nomper()
{
    pintar();
}

// The starting cell is kept in initXPos/initYPos apart from xPos/yPos, which movement changes.
Nomper::Nomper(int x, int y) : initXPos(x), initYPos(y), xPos(x), yPos(y), dir(LEFT)
{
    pintar();
}

Nomper::~Nomper() {}

void Nomper::pintar() {}

void Nomper::setColor(float r, float g, float b)
{
    color[0] = r;
    color[1] = g;
    color[2] = b;
}

// bloqueLista records n so that the later glDeleteLists frees exactly the block glGenLists
// reserved; a callList of 0 means no list exists yet.
void Nomper::crearDisplayList(int n)
{
    // The new names are taken before the old ones are given back, so a rebuild never reuses a name.
    int nueva = static_cast<int>(glGenLists(n));
    glNewList(static_cast<GLuint>(nueva), GL_COMPILE);
    dibujar();
    glEndList();
    if (callList != 0) glDeleteLists(static_cast<GLuint>(callList), bloqueLista);
    callList = nueva;
    bloqueLista = n;
}

// An unknown tipoDibujo draws no body, yet the eyes are still drawn.
void Nomper::dibujar()
{
    switch (tipoDibujo) {
        case WIREFRAME:
            glPushMatrix();
            // Fill mode is restored afterwards, otherwise everything drawn later would stay as
            // lines.
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glColor4f(0, 0, 1, 1);
            bola();
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            glPopMatrix();
            break;
        case FACETADO:
            glShadeModel(GL_FLAT);
            glPushMatrix();
            glColor3f(0.5f, 0.5f, 0.2f);
            bola();
            glPopMatrix();
            glShadeModel(GL_SMOOTH);
            break;
        case INTERPOLADO:
            glPushMatrix();
            glColor3f(0.5f, 0.5f, 0.2f);
            bola();
            glPopMatrix();
            break;
        case TEXTURA:
            glColor4f(1, 1, 1, 1);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
            glPushMatrix();
            glColor3f(0.5f, 0.5f, 0.2f);
            bola();
            glPopMatrix();
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            glDisable(GL_TEXTURE_2D);
            break;
        default:
            break;
    }
    dibujarOjos();
}

void Nomper::dibujarOjos()
{
    for (int k = 0; k < 2; ++k) {
        const double a = ANGULO_OJO[k];
        glPushMatrix();
        // In wireframe no colour is set, so the eyes keep the blue of the body lines.
        if (tipoDibujo != WIREFRAME) glColor3f(1, 1, 1);
        // The eyes sit on an ellipse of radii 1.05 in x and 0.45 in z; for k=0, a≈0.393 gives
        // x≈0.970 and z≈0.172, and for k=1, z≈-0.172.
        glTranslated(1.05 * std::cos(a), 0, 0.45 * std::sin(a));
        // The half turn maps CENTRO_OJO's x of 0.8 to -0.8, so the first eye centre lands near
        // (0.170, -0.2, 0.172).
        glRotatef(180, 0, 1, 0);
        dibujarEsfera(CENTRO_OJO, RADIO_OJO, DIVISIONES_OJO, 0, 4.7124, -1.5708, 1.5708);
        if (tipoDibujo != WIREFRAME) glColor3f(0, 0, 0);
        dibujarEsfera(CENTRO_PUPILA[k], RADIO_PUPILA, DIVISIONES_OJO, 0, 4.7124, -1.5708, 1.5708);
        glPopMatrix();
    }
}
