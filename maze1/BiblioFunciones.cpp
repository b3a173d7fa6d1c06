// Position arithmetic of the board and the immediate-mode meshes of the ghosts, the Nomper and the eyes.
#include "BiblioFunciones.h"

#include <GL/gl.h>

#include <cmath>

// One cell step in world units; moverPosicion and llenarCoords move by it, so board positions stay
// on even whole-number coordinates.
static const double PI = 3.14159265359;
static const float PASO_CELDA = 2.0f;  // one cell in world units

Posicion copiarPosicion(Posicion p)
{
    return p;
}

Posicion llenarPosicion(const float* v)
{
    return Posicion{v[0], v[1], v[2]};
}

// The comparison is exact, so it matches only positions that come from the same whole-step
// arithmetic, such as moverPosicion's steps of PASO_CELDA.
bool posIguales(Posicion a, Posicion b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Takes one cell step on the board plane, and y never changes. For example, (0, 1.25, 2) moved
// ARRIBA gives (0, 1.25, 0). No bounds or tunnel check is made here.
Posicion moverPosicion(Posicion p, DireccionMov d)
{
    switch (d) {
        case ARRIBA:
            p.z -= PASO_CELDA;
            break;
        case ABAJO:
            p.z += PASO_CELDA;
            break;
        case IZQUIERDA:
            p.x -= PASO_CELDA;
            break;
        case DERECHA:
            p.x += PASO_CELDA;
            break;
    }
    return p;
}

// DERECHA falls out of the switch to the final return, so it maps to IZQUIERDA.
DireccionMov dirOpuesta(DireccionMov d)
{
    switch (d) {
        case ARRIBA:
            return ABAJO;
        case ABAJO:
            return ARRIBA;
        case IZQUIERDA:
            return DERECHA;
        case DERECHA:
            break;
    }
    return IZQUIERDA;
}

// Fills a and b with the cells d steps forward and back along one axis from base; any eje other
// than 'x' means z. With base.x = 4, d = 1 and eje 'x', a.x is 6 and b.x is 2.
void llenarCoords(Posicion& a, Posicion& b, Posicion base, float d, char eje)
{
    a = base;
    b = base;
    if (eje == 'x') {
        a.x = base.x + PASO_CELDA * d;
        b.x = base.x - PASO_CELDA * d;
    } else {
        a.z = base.z + PASO_CELDA * d;
        b.z = base.z - PASO_CELDA * d;
    }
}

// Converts a cell index to a world coordinate, with the same rule on both axes: index 0 gives -20,
// 10 gives 0 and 20 gives 20.
int log2Graf(int indice, char)
{
    return 2 * indice - 20;
}

// Inverts log2Graf for even coordinates, so 18 gives 19. Division truncates toward zero, so -21
// gives 0 rather than a negative index.
int graf2Log(int coordenada, char)
{
    return (coordenada + 20) / 2;
}

// Draws a latitude-longitude patch. The y part of each vertex is sin phi, split into n / 2 bands,
// and theta turns in the x-z plane in n steps. Each vertex gets its outward unit normal.
void EsferaParcial(Posicion centro, double radio, int n, int modo, double theta1, double theta2, double phi1,
                   double phi2)
{
    radio = std::fabs(radio);
    n = std::abs(n);
    if (n <= 3 || radio == 0) {
        glBegin(GL_POINTS);
        glVertex3f(centro.x, centro.y, centro.z);
        glEnd();
        return;
    }
    const int h = n / 2;
    for (int j = 0; j < h; j++) {
        const double phiA = phi1 + j * (phi2 - phi1) / h;
        const double phiB = phi1 + (j + 1) * (phi2 - phi1) / h;
        // Each band is one strip of 2 (n + 1) vertices that alternates between the band's two
        // edges; with n = 24 that makes 12 strips of 50 vertices.
        glBegin(modo == 0 ? GL_QUAD_STRIP : GL_TRIANGLE_STRIP);
        for (int i = 0; i <= n; i++) {
            const double theta = theta1 + i * (theta2 - theta1) / n;
            const double phis[2] = {phiA, phiB};
            for (int k = 0; k < 2; k++) {
                const double ex = std::cos(phis[k]) * std::cos(theta);
                const double ey = std::sin(phis[k]);
                const double ez = std::cos(phis[k]) * std::sin(theta);
                glNormal3f((float)ex, (float)ey, (float)ez);
                // t rises by 2 / n per band, so for an even n the last band's upper edge reaches t
                // = 1.
                glTexCoord2f((float)i / n, (float)(2 * j + 2 * k) / n);
                glVertex3f((float)(centro.x + radio * ex), (float)(centro.y + radio * ey),
                           (float)(centro.z + radio * ez));
            }
        }
        glEnd();
    }
}

// Draws half a tube: n slices cover the angles 0 to PI around z, each a strip of largo + 1 rows
// from z = 0 to z = largo.
void CreateCilindro(double radio, int n, int largo)
{
    for (int i = 0; i < n; i++) {
        const double a0 = i * PI / n;
        const double a1 = (i + 1) * PI / n;
        glBegin(GL_QUAD_STRIP);
        for (int j = 0; j <= largo; j++) {
            glNormal3d(std::cos(a1), std::sin(a1), 0);
            glVertex3d(radio * std::cos(a1), radio * std::sin(a1), j);
            glNormal3d(std::cos(a0), std::sin(a0), 0);
            glVertex3d(radio * std::cos(a0), radio * std::sin(a0), j);
        }
        glEnd();
    }
}

void VoladoFantasma(double radio, int n)
{
    // Rounds n down to an even number, so 25 becomes 24. The two sides then run a from 0 to PI and
    // from 0 to -PI, which closes the ring.
    const int par = 2 * (n / 2);
    for (int lado = 0; lado < 2; lado++) {
        const double signo = lado == 0 ? 1.0 : -1.0;
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= par; i++) {
            const double a = signo * i * PI / par;
            const double s4 = std::sin(4 * a);
            // The hem falls between -0.3 at a = 0 and -0.9 at a = PI / 8, which makes the wavy
            // lower edge.
            const double borde = -0.6 * std::sqrt(s4 * s4) - 0.3;
            glNormal3d(std::sin(a), 0, std::cos(a));
            glVertex3d(radio * std::sin(a), borde, radio * std::cos(a));
            glNormal3d(std::sin(a), 0, std::cos(a));
            glVertex3d(radio * std::sin(a), 0.1, radio * std::cos(a));
        }
        glEnd();
    }
}

// Draws a half disc in z = 0 that faces -z, sweeping from (0, r) through +x to (0, -r) as n
// triangles that share the origin.
void MedioCirculo(double radio, int n)
{
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < n; i++) {
        const double a0 = i * PI / n;
        const double a1 = (i + 1) * PI / n;
        glNormal3f(0, 0, -1);
        glVertex3d(0, 0, 0);
        glNormal3f(0, 0, -1);
        glVertex3d(radio * std::sin(a0), radio * std::cos(a0), 0);
        glNormal3f(0, 0, -1);
        glVertex3d(radio * std::sin(a1), radio * std::cos(a1), 0);
    }
    glEnd();
}

// Both rotations turn about y through the current origin, so the eye at centro swings around the
// model. Only the diffuse material channel is set here.
void drawEye(float radio, int n, Posicion centro, float angulo, float*, float* difuso, DireccionMov direccion)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, difuso);
    glPushMatrix();
    glRotatef(angulo, 0, 1, 0);
    glRotatef(anguloDireccion(direccion), 0, 1, 0);
    EsferaParcial(centro, radio, n, 0, PI, 9.42477796077, 1.570796326795, -1.570796326795);
    glPopMatrix();
}

// As a check, turning +x by 90 degrees about y gives -z, which is where ARRIBA moves. DERECHA
// falls through to 0.
float anguloDireccion(DireccionMov d)
{
    switch (d) {
        case ARRIBA:
            return 90;
        case ABAJO:
            return -90;
        case IZQUIERDA:
            return 180;
        case DERECHA:
            break;
    }
    return 0;
}
