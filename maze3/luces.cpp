// The lights module: the eight lights and the lighting model, applied at the start of every frame.
#include "luces.h"

#include <GL/gl.h>

// Which lights luces enables; only light 1 is on at the start.
bool lucesOnOff[NUM_LUCES] = {false, true, false, false, false, false, false, false};
// Per-light colours, indexed by light number and changed in steps by the npCambiar functions
// below.
float light_ambient[NUM_LUCES][4] = {{0.6f, 0.6f, 0.6f, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.4f, 0.1f, 0.1f, 1},
                                     {0.6f, 0.6f, 0.6f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.6f, 0.6f, 0.6f, 1},
                                     {0.6f, 0.6f, 0.6f, 1}, {0.6f, 0.6f, 0.6f, 1}};
float light_diffuse[NUM_LUCES][4] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {0.7f, 0.2f, 0.2f, 1}, {1, 1, 1, 1},
                                     {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1},          {1, 1, 1, 1}};
float light_specular[NUM_LUCES][4] = {{0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 1},          {0.9f, 0.4f, 0.4f, 1},
                                      {0.2f, 0.2f, 0.2f, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.2f, 0.2f, 0.2f, 1},
                                      {0.2f, 0.2f, 0.2f, 1}, {0.2f, 0.2f, 0.2f, 1}};
// w 0: a direction; w 1: a point on the board (light 1 above its middle, light 2 above the far corner).
float light_position[NUM_LUCES][4] = {{1, 1, -1, 0}, {7, 3, 7, 1},  {13, 2, 13, 1}, {1, 1, -1, 0},
                                      {1, 1, -1, 0}, {1, 1, -1, 0}, {1, 1, -1, 0},  {1, 1, -1, 0}};
// Global ambient of the lighting model, added whichever lights are on.
float lmodel_ambient[4] = {0.2f, 0.2f, 0.2f, 1};
// When true, the local viewer makes specular highlights depend on the eye position instead of a
// fixed view direction.
bool local = false;
// A GL shade model enum, set through npSetSombra.
int sombra = GL_SMOOTH;

// Light 2 is the only attenuated one.
static const float ATENUACION_CONSTANTE = 0.2f;
static const float ATENUACION_LINEAL = 0.01f;
static const float ATENUACION_CUADRATICA = 0.002f;

bool algunaLuz()
{
    for (bool on : lucesOnOff)
        if (on) return true;
    return false;
}

void luces()
{
    // With every light off, lighting is disabled, so objects show their plain glColor colours.
    if (!algunaLuz()) {
        glDisable(GL_LIGHTING);
        return;
    }
    // Set on every call, whether light 2 is on or not.
    glLightf(GL_LIGHT2, GL_CONSTANT_ATTENUATION, ATENUACION_CONSTANTE);
    glLightf(GL_LIGHT2, GL_LINEAR_ATTENUATION, ATENUACION_LINEAL);
    glLightf(GL_LIGHT2, GL_QUADRATIC_ATTENUATION, ATENUACION_CUADRATICA);
    for (int i = 0; i < NUM_LUCES; i++) {
        const GLenum l = GL_LIGHT0 + i;
        if (lucesOnOff[i]) {
            glLightfv(l, GL_AMBIENT, light_ambient[i]);
            glLightfv(l, GL_DIFFUSE, light_diffuse[i]);
            glLightfv(l, GL_SPECULAR, light_specular[i]);
            // GL transforms the position by the modelview matrix current at this call, so where
            // luces is called decides whether the lights stay fixed on the board or follow the
            // camera.
            glLightfv(l, GL_POSITION, light_position[i]);
            glEnable(l);
        } else {
            glDisable(l);
        }
    }
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, lmodel_ambient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, local ? GL_TRUE : GL_FALSE);
    glShadeModel((GLenum)sombra);
    glEnable(GL_LIGHTING);
}

// i must be 0..7, as it is not checked; the change shows at the next call of luces.
void npPrenderLuces(int i)
{
    lucesOnOff[i] = true;
}

void npApagarLuces(int i)
{
    lucesOnOff[i] = false;
}

// Any value other than SOMBRA_SUAVE gives flat shading.
void npSetSombra(int s)
{
    sombra = s == SOMBRA_SUAVE ? GL_SMOOTH : GL_FLAT;
}

void npSetVistaLocalInfinito(int v)
{
    local = v == VISTA_LOCAL;
}

// Adds to the first three components and keeps each within 0 to 1.
static void sumarColor(float c[4], float r, float g, float b)
{
    const float suma[3] = {r, g, b};
    for (int k = 0; k < 3; k++) {
        c[k] += suma[k];
        if (c[k] < 0) c[k] = 0;
        if (c[k] > 1) c[k] = 1;
    }
}

// Deltas add to the current value and are clamped: 0.2 + 0.9 gives 1, and 0.2 - 0.5 gives 0. Alpha
// is left unchanged.
void npCambiarModeloLuzAmbiente(float r, float g, float b)
{
    sumarColor(lmodel_ambient, r, g, b);
}

void npCambiarLuzAmbiente(int i, float r, float g, float b)
{
    sumarColor(light_ambient[i], r, g, b);
}

void npCambiarLuzDiffuse(int i, float r, float g, float b)
{
    sumarColor(light_diffuse[i], r, g, b);
}

void npCambiarLuzSpecular(int i, float r, float g, float b)
{
    sumarColor(light_specular[i], r, g, b);
}

// Not clamped, and w is left unchanged, so a directional light stays a direction and a point light
// stays a point.
void npCambiarLuzPosition(int i, float x, float y, float z)
{
    light_position[i][0] += x;
    light_position[i][1] += y;
    light_position[i][2] += z;
}
