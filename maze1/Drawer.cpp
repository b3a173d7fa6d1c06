// The cube vertex array with its smoothed corner normals, the floor and wall cube built from it, and light 0.
#include "Drawer.h"

#include <GL/gl.h>

#include <cmath>

#include "GlobalSettings.h"

// Interleaved T2F_N3F_V3F data: six faces of four vertices; top and bottom repeat a texture five times.
static float pointer[VERTICES_CUBO * FLOATS_VERTICE] = {
    // front (z = 0.5)
    0, 0, 0, 0, 1, -0.5f, 0, 0.5f,     //
    1, 0, 0, 0, 1, 0.5f, 0, 0.5f,      //
    1, 1, 0, 0, 1, 0.5f, 0.5f, 0.5f,   //
    0, 1, 0, 0, 1, -0.5f, 0.5f, 0.5f,  //
    // back (z = -0.5)
    1, 0, 0, 0, -1, -0.5f, 0, -0.5f,     //
    1, 1, 0, 0, -1, -0.5f, 0.5f, -0.5f,  //
    0, 1, 0, 0, -1, 0.5f, 0.5f, -0.5f,   //
    0, 0, 0, 0, -1, 0.5f, 0, -0.5f,      //
    // top (y = 0.5)
    0, 5, 0, 1, 0, -0.5f, 0.5f, -0.5f,  //
    0, 0, 0, 1, 0, -0.5f, 0.5f, 0.5f,   //
    5, 0, 0, 1, 0, 0.5f, 0.5f, 0.5f,    //
    5, 5, 0, 1, 0, 0.5f, 0.5f, -0.5f,   //
    // bottom (y = 0)
    5, 5, 0, -1, 0, -0.5f, 0, -0.5f,  //
    0, 5, 0, -1, 0, 0.5f, 0, -0.5f,   //
    0, 0, 0, -1, 0, 0.5f, 0, 0.5f,    //
    5, 0, 0, -1, 0, -0.5f, 0, 0.5f,   //
    // right (x = 0.5)
    1, 0, 1, 0, 0, 0.5f, 0, -0.5f,     //
    1, 1, 1, 0, 0, 0.5f, 0.5f, -0.5f,  //
    0, 1, 1, 0, 0, 0.5f, 0.5f, 0.5f,   //
    0, 0, 1, 0, 0, 0.5f, 0, 0.5f,      //
    // left (x = -0.5)
    0, 0, -1, 0, 0, -0.5f, 0, -0.5f,     //
    1, 0, -1, 0, 0, -0.5f, 0, 0.5f,      //
    1, 1, -1, 0, 0, -0.5f, 0.5f, 0.5f,   //
    0, 1, -1, 0, 0, -0.5f, 0.5f, -0.5f,  //
};

// In normalize, a corner's normal is (2x, ±1, 2z) times RAIZ_TRES * UN_TERCIO, that is, divided by
// the square root of 3.
static const float UN_TERCIO = 0.33333334f;
static const double RAIZ_TRES = 1.7320508075688772;
static const float Y_TAPA = 0.5f;  // y of the cube's top vertices

static const GLfloat NEGRO[4] = {0, 0, 0, 1};
static const GLfloat BLANCO[4] = {1, 1, 1, 1};

// Replaces each face normal with a corner normal slanting outward, so the lighting blends across
// edges. The vertex (0.5, 0.5, 0.5) gets the normal (0.577, 0.577, 0.577), of length 1. The y part
// is +1 only on the top, y = 0.5. A second run gives the same values.
void normalize()
{
    for (int v = 0; v < VERTICES_CUBO; v++) {
        float* d = &pointer[v * FLOATS_VERTICE];
        const float x = d[5], y = d[6], z = d[7];
        d[2] = (float)(2 * x * UN_TERCIO * RAIZ_TRES);
        d[3] = (float)((y == Y_TAPA ? UN_TERCIO : -UN_TERCIO) * RAIZ_TRES);
        d[4] = (float)(2 * z * UN_TERCIO * RAIZ_TRES);
    }
}

namespace Drawer {

// normalize must run before any cube is drawn. The pointer set by initDrawer is read at each draw,
// so GL sees the rewritten normals.
void init32()
{
    normalize();
    initDrawer();
}

void initDrawer()
{
    glInterleavedArrays(GL_T2F_N3F_V3F, 0, pointer);
}

// Other drawing (the GLUT solids) repoints and disables the client arrays, so each cube restores them.
static void dibujarCubo()
{
    initDrawer();
    glDrawArrays(GL_QUADS, 0, VERTICES_CUBO);
}

void drawPlatform32()
{
    static const GLfloat ambiente[4] = {0.5f, 0.5f, 0.5f, 1};
    static const GLfloat difuso[4] = {0.8f, 0.8f, 0.8f, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambiente);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, difuso);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, difuso);
    glPushMatrix();
    // Makes the floor span -20 to 20 in x and z and 0 to 0.5 in y. Texture coordinates of 0 to 5
    // repeat the floor texture five times, 8 units each, with the GL_REPEAT wrap set in
    // initTextures.
    glScalef(40, 1, 40);
    GlobalSettings* s = GlobalSettings::getInstance();
    if (s->isEnabled(ASPECT_TEXTURE)) {
        glEnable(GL_TEXTURE_2D);
        s->activateTexture(TEXTURA_PISO);
        dibujarCubo();
        // Texturing is switched off again, so later objects are drawn untextured unless they
        // enable it themselves.
        glDisable(GL_TEXTURE_2D);
    } else {
        dibujarCubo();
    }
    glPopMatrix();
}

void drawCube()
{
    static const GLfloat gris[4] = {0.5f, 0.5f, 0.5f, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, gris);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, gris);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, gris);
    glPushMatrix();
    // The translate acts inside the scale, so y lands at 0.25 × (y + 0.25), giving 0.0625 to
    // 0.1875. The caller's matrix must already place the cube.
    glScalef(1, 0.25f, 1);
    glTranslatef(0, 0.25f, 0);
    dibujarCubo();
    glPopMatrix();
}

// All three channels are first reset to black ambient and white diffuse and specular; then only
// the channel chosen by getSombreado takes the configured colour. Without the reset, a colour from
// an earlier mode would stay on its channel.
void setLigths()
{
    GlobalSettings* s = GlobalSettings::getInstance();
    float color[4], posicion[4];
    s->getColorLuz(color);
    s->getPosicionLuz(posicion);
    glLightfv(GL_LIGHT0, GL_AMBIENT, NEGRO);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, BLANCO);
    glLightfv(GL_LIGHT0, GL_SPECULAR, BLANCO);
    switch (s->getSombreado()) {
        // Mode 0 sets no position, so the light keeps its earlier one. A sombreado outside 0 to 2
        // keeps the reset colours.
        case 0:
            glLightfv(GL_LIGHT0, GL_AMBIENT, color);
            break;
        case 1:
            glLightfv(GL_LIGHT0, GL_DIFFUSE, color);
            // GL stores the position transformed by the modelview matrix current at this call, so
            // the camera must already be set.
            glLightfv(GL_LIGHT0, GL_POSITION, posicion);
            break;
        case 2:
            glLightfv(GL_LIGHT0, GL_SPECULAR, color);
            glLightfv(GL_LIGHT0, GL_POSITION, posicion);
            break;
        default:
            break;
    }
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
}

}  // namespace Drawer
