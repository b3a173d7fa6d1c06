// Lighting of maze5: a diffuse directional light 0, an ambient light 1, or no lighting at all.
#include "iluminacion.h"

#include <GL/gl.h>

// Starts with lighting off: cambiarColorLuz and moverLuz do nothing until elegirLuz turns a light
// on.
int tipoLuz = LUZ_APAGADA;
const float ambienteInicial[4] = {0.2f, 0.4f, 0.8f, 1.0f};
const float difusoInicial[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const float especularInicial[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const float posicionLuzInicial[4] = {0.5f, 1.0f, -0.7f, 0.0f};  // w = 0: a direction
float posicionLuz[4] = {0.5f, 1.0f, -0.7f, 0.0f};               // moved by the menu, never reset
float colorLuz[4] = {0.0f, 0.0f, 0.0f, 0.0f};                   // the active light's working colour
float colorEspecular[4] = {0.0f, 0.0f, 0.0f, 0.0f};             // light 0's working specular colour

namespace {

// Example: 0.8 + 0.2 is computed in double and then rounded to float.
const double PASO_COLOR = 0.2;  // taken in double, the result kept in single precision
const float PASO_POSICION = 0.5f;
const float LIMITE_POSICION = 1.0f;
const float ATENUACION_CONSTANTE = 1.5f, ATENUACION_LINEAL = 0.5f, ATENUACION_CUADRATICA = 0.2f;

void copiar(float destino[4], const float origen[4])
{
    for (int k = 0; k < 4; k++) destino[k] = origen[k];
}

// Lets the scene's glColor calls set the ambient and diffuse reflectance of front faces while
// lighting is on, and renormalizes the normals that glScalef changes.
void materialPorColor()
{
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
}

}  // namespace

// Example: valor 3 selects green, and 0.1 − 0.2 is clamped to 0.
void ajustarColor(float color[4], int valor)
{
    if (valor < 0 || valor > 5) return;
    float& c = color[valor / 2];
    if (valor % 2 == 0) {
        c = float(c + PASO_COLOR);
        if (c > 1.0f) c = 1.0f;
    } else {
        c = float(c - PASO_COLOR);
        if (c < 0.0f) c = 0.0f;
    }
}

// Each light switches the other one off first, so at most one of lights 0 and 1 is on. Each choice
// resets the working colours to their initial values.
void elegirLuz(int valor)
{
    switch (valor) {
        case 0:
            glDisable(GL_LIGHT1);
            tipoLuz = LUZ_DIFUSA;
            glEnable(GL_LIGHT0);
            glEnable(GL_LIGHTING);
            materialPorColor();
            copiar(colorLuz, difusoInicial);
            copiar(colorEspecular, especularInicial);
            glLightfv(GL_LIGHT0, GL_DIFFUSE, difusoInicial);
            glLightfv(GL_LIGHT0, GL_SPECULAR, especularInicial);
            glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, ATENUACION_CONSTANTE);
            glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, ATENUACION_LINEAL);
            glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, ATENUACION_CUADRATICA);
            // Placed under the identity: the direction stays fixed relative to the viewer.
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            // The initial direction is sent here, not posicionLuz: after a new choice, the next
            // moverLuz goes on from the value moved earlier.
            glLightfv(GL_LIGHT0, GL_POSITION, posicionLuzInicial);
            break;
        case 1:
            glDisable(GL_LIGHT0);
            tipoLuz = LUZ_AMBIENTE;
            copiar(colorLuz, ambienteInicial);
            glEnable(GL_LIGHT1);
            glEnable(GL_LIGHTING);
            materialPorColor();
            glLightfv(GL_LIGHT1, GL_AMBIENT, ambienteInicial);
            break;
        // Turns off colour tracking and normalization as well as both lights.
        case 2:
            tipoLuz = LUZ_APAGADA;
            glDisable(GL_COLOR_MATERIAL);
            glDisable(GL_NORMALIZE);
            glDisable(GL_LIGHT0);
            glDisable(GL_LIGHT1);
            glDisable(GL_LIGHTING);
            break;
        default:
            break;
    }
}

// Only the active light's colour changes; with lighting off the call does nothing. For the diffuse
// light the specular colour takes the same step.
void cambiarColorLuz(int valor)
{
    if (tipoLuz == LUZ_AMBIENTE) {
        ajustarColor(colorLuz, valor);
        glLightfv(GL_LIGHT1, GL_AMBIENT, colorLuz);
    } else if (tipoLuz == LUZ_DIFUSA) {
        ajustarColor(colorLuz, valor);
        ajustarColor(colorEspecular, valor);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, colorLuz);
        glLightfv(GL_LIGHT0, GL_SPECULAR, colorEspecular);
    }
}

void moverLuz(int valor)
{
    if (tipoLuz != LUZ_DIFUSA) return;
    // Loaded again so that the position is given in the same eye coordinates as in elegirLuz,
    // whatever the camera has set since.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // 0 x up, 1 x down, 2 y up, 3 y down, 4 z down, 5 z up.
    static const int EJE[6] = {0, 0, 1, 1, 2, 2};
    static const float SIGNO[6] = {1, -1, 1, -1, -1, 1};
    if (valor >= 0 && valor < 6) {
        float& c = posicionLuz[EJE[valor]];
        // Example: x at 0.5 goes to 1.0, and a further step to 1.5 is clamped back to 1.0.
        c = c + SIGNO[valor] * PASO_POSICION;
        if (c > LIMITE_POSICION) c = LIMITE_POSICION;
        if (c < -LIMITE_POSICION) c = -LIMITE_POSICION;
    }
    // Sent even for a valor outside 0 to 5, which leaves the position unchanged.
    glLightfv(GL_LIGHT0, GL_POSITION, posicionLuz);
}

// Callback of a menu that holds only submenus, so none of its entries calls it.
void menuConfigurarLuz(int) {}
