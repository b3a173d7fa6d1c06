// The Nomper model: a yellow sphere of triangles with a wedge mouth of red sides and two flat eyes.
#include "nomper.h"

#include <GL/gl.h>

#include <cmath>

static const double PI = 3.14159265;
static const double RADIO_CUERPO = 4;
// One vertex per degree, so each ellipse is a 360-sided polygon.
static const int VERTICES_ELIPSE = 360;

static double rad(double grados)
{
    return grados * PI / 180;
}

// Materials

static void material(const GLfloat color[3], const GLfloat ambdif[4], const GLfloat especular[4],
                     GLfloat brillo)
{
    glColor3fv(color);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, ambdif);
    glMaterialfv(GL_FRONT, GL_SPECULAR, especular);
    glMaterialf(GL_FRONT, GL_SHININESS, brillo);
}

void setMaterialNomper()
{
    static const GLfloat c[3] = {0.9f, 0.9f, 0.2f}, ad[4] = {0.9f, 0.9f, 0.2f, 1},
                         e[4] = {0.7f, 0.7f, 0.1f, 1};
    material(c, ad, e, 100);
}

void setMaterialBocaNomper()
{
    static const GLfloat c[3] = {1, 0.3f, 0.3f}, ad[4] = {1, 0.3f, 0.3f, 1};
    // The mouth reuses its ambient-and-diffuse red as its specular colour.
    material(c, ad, ad, 30);
}

void setMaterialOjoNomper()
{
    static const GLfloat c[3] = {1, 1, 1}, ad[4] = {1, 1, 1, 1}, e[4] = {0.9f, 0.9f, 0.9f, 1};
    material(c, ad, e, 100);
}

void setMaterialOscuro()
{
    static const GLfloat c[3] = {0.1f, 0.1f, 0.1f}, ad[4] = {0, 0, 0, 1}, e[4] = {1, 1, 1, 1};
    // 128 is the largest shininess OpenGL accepts; black ambient and diffuse leave only the white
    // highlight.
    material(c, ad, e, 128);
}

// Vectors

Punto prodVect(Punto a, Punto b)
{
    return {a.z * b.y - a.y * b.z, a.x * b.z - a.z * b.x, a.y * b.x - a.x * b.y};
}

Punto normalizar(Punto p)
{
    const float largo = (float)std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (largo == 0) return p;
    return {p.x / largo, p.y / largo, p.z / largo};
}

Punto dameNormal(Punto a, Punto b)
{
    return normalizar(prodVect(a, b));
}

// The body

// Point of the unit sphere at latitude phi and longitude lambda (degrees); the poles lie on the z axis.
static Punto esfera(double phi, double lambda)
{
    const double f = rad(phi), l = rad(lambda);
    return {std::cos(f) * std::cos(l), std::cos(f) * std::sin(l), std::sin(f)};
}

static void vertice(const Punto& p)
{
    glVertex3d(p.x, p.y, p.z);
}

static void verticeEsfera(const Punto& p)
{
    // On the unit sphere a point is also its outward unit normal, so the same values serve for
    // both.
    glNormal3d(p.x, p.y, p.z);
    glVertex3d(p.x, p.y, p.z);
}

int sectoresBoca(double angle, int slices)
{
    // Integer division: slices 40 gives L = 9; angle 50 then gives 50 / 9 = 5.56, rounded to k = 6
    // sectors.
    const int L = 360 / slices;
    return (int)std::lround((float)angle / (float)L);
}

void dibujarCuerpoNomper(double angle, int slices, int stacks)
{
    const int L = 360 / slices;
    // With stacks 50, T = 180 / 50 = 3 degrees per row; with slices 40 and angle 50, k = 6 and M =
    // 9 * 7 = 63.
    const int T = 180 / stacks;
    const int k = sectoresBoca(angle, slices);
    const int M = L * (k + 1);
    glPushMatrix();
    glScaled(RADIO_CUERPO, RADIO_CUERPO, RADIO_CUERPO);
    // Rotating by L*k about -z turns the body by -L*k about z, which moves the mouth's far side at
    // longitude M to L, so the opening grows toward lower longitudes from a fixed edge.
    glRotated(L * k, 0, 0, -1);
    glColor3f(1, 1, 0);
    setMaterialNomper();
    glBegin(GL_TRIANGLES);
    for (int phi = -90; phi <= 90 - T; phi += T) {
        for (int lambda = 0; lambda <= 360 - L; lambda += L) {
            const Punto P0 = esfera(phi, lambda), P1 = esfera(phi + T, lambda),
                        P2 = esfera(phi + T, lambda + L);
            verticeEsfera(P0);
            verticeEsfera(P1);
            verticeEsfera(P2);
            const Punto P3 = esfera(phi, lambda + L);
            // The bottom row starts at the south pole, where P0 and P3 coincide, so its second
            // triangle would be empty.
            if (phi != -90) {
                verticeEsfera(P0);
                verticeEsfera(P2);
                verticeEsfera(P3);
            }
            if (lambda != 0) continue;
            // The two flat sides of the mouth in this row, facing into the open wedge.
            setMaterialBocaNomper();
            // A1 and A3 lie on the z axis at the row's upper and lower heights, forming the inner
            // edge of both mouth sides.
            const Punto A1 = {0, 0, std::sin(rad(phi + T))}, A3 = {0, 0, std::sin(rad(phi))};
            const Punto Q0 = esfera(phi, M), Q1 = esfera(phi + T, M);
            glNormal3d(-std::sin(rad(L)), std::cos(rad(L)), 0);
            if (phi == -90) {
                vertice(P0), vertice(P2), vertice(A1);
            } else {
                vertice(P2), vertice(P3), vertice(A1);
                vertice(A1), vertice(A3), vertice(P3);
            }
            glNormal3d(std::sin(rad(M)), -std::cos(rad(M)), 0);
            vertice(Q0), vertice(Q1), vertice(A1);
            if (phi != -90) vertice(A1), vertice(A3), vertice(Q0);
            // The k columns from L to M stay open.
            lambda = M - L;
            setMaterialNomper();
        }
    }
    glEnd();
    glPopMatrix();
}

// Eyes and pictures

void elipse(double a, double b)
{
    glBegin(GL_POLYGON);
    for (int i = 0; i < VERTICES_ELIPSE; i++) {
        const float t = (float)rad(i);
        glVertex3d(a * std::cos(t), b * std::sin(t), 0);
    }
    glEnd();
}

void elipseOjo(double a, double b)
{
    setMaterialOjoNomper();
    elipse(a, b);
}

void dibujarNomperVivo(double angle, int slices, int stacks)
{
    glPushMatrix();
    dibujarCuerpoNomper(angle, slices, stacks);
    glRotated(90, 0, 1, 0);
    glTranslated(2.3, 2.7, 2.6);
    elipseOjo(0.5, 0.7);
    // Offsets the pupil 0.1 along the local z axis from the white, and 0.1 down and to the left.
    glTranslated(-0.1, -0.1, 0.1);
    setMaterialOscuro();
    elipse(0.2, 0.3);
    // Undoes the pupil offset, then moves from x = 2.3 to -2.3 for the second eye.
    glTranslated(0.1, 0.1, -0.1);
    glTranslated(-4.6, 0, 0);
    elipseOjo(0.5, 0.7);
    glTranslated(0.1, -0.1, 0.1);
    setMaterialOscuro();
    elipse(0.2, 0.3);
    glPopMatrix();
    glColor3f(1, 0, 0);
}

void dibujarNomperMuerto(double angle, int slices, int stacks)
{
    glPushMatrix();
    // Turns the dying body about z by half the opening plus a quarter turn.
    glRotated(angle / 2 + 90, 0, 0, 1);
    dibujarCuerpoNomper(angle, slices, stacks);
    glPopMatrix();
    glColor3f(1, 0, 0);
}

void dibujarNomper(double angle, int estado, int slices, int stacks)
{
    // Any estado other than NOM_VIVO draws the dying picture.
    if (estado == NOM_VIVO)
        dibujarNomperVivo(angle, slices, stacks);
    else
        dibujarNomperMuerto(angle, slices, stacks);
}
