// Models of the game: ghosts, the Nomper, pellets, wall pieces and the maze display list.
#include "Geometry.h"

#include <GL/freeglut.h>

int vred_ghost, vcyan_ghost, vorange_ghost, vpink_ghost, vtransp_ghost, vojos_ghost;
int laberinto;

// Provisional models: plain spheres and boxes until the full ones are built.
static const float COLOR_FANTASMA[6][3] = {{1, 0, 0},    {0, 1, 1}, {1, 0.5f, 0},
                                           {1, 0.5f, 1}, {0, 0, 1}, {1, 1, 1}};

static void color(float r, float g, float b)
{
    GLfloat c[4] = {r, g, b, 1};
    glColor3f(r, g, b);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, c);
}

static int* listaDe(GhostType tipo)
{
    switch (tipo) {
        case RED_GHOST:
            return &vred_ghost;
        case CYAN_GHOST:
            return &vcyan_ghost;
        case ORANGE_GHOST:
            return &vorange_ghost;
        case PINK_GHOST:
            return &vpink_ghost;
        case TRANSP_GHOST:
            return &vtransp_ghost;
        case OJOS_GHOST:
            return &vojos_ghost;
    }
    return nullptr;
}

void makeGhost(GhostType tipo)
{
    int* lista = listaDe(tipo);
    *lista = glGenLists(1);
    glNewList(*lista, GL_COMPILE);
    const float* c = COLOR_FANTASMA[tipo];
    color(c[0], c[1], c[2]);
    glutSolidSphere(tipo == OJOS_GHOST ? 0.3 : 0.9, 12, 12);
    glEndList();
}

void drawGhost(GhostType tipo, float x, float y, float z, Direccion)
{
    int* lista = listaDe(tipo);
    if (!lista) return;
    glPushMatrix();
    glTranslatef(x, y, z);
    glCallList(*lista);
    glPopMatrix();
}

void drawNomper(float, float x, float y, float z, Direccion)
{
    glPushMatrix();
    glTranslatef(x, y, z);
    color(1, 1, 0);
    glutSolidSphere(1, 16, 16);
    glPopMatrix();
}

void drawPelotas()
{
    color(1, 1, 1);
    for (int r = 0; r < FILAS; ++r)
        for (int c = 0; c < COLUMNAS; ++c) {
            if (tablero[r][c].contenido == VACIO) continue;
            glPushMatrix();
            glTranslatef(centroColumna(c), 0.8f, centroFila(r));
            glutSolidSphere(tablero[r][c].contenido == PELOTA ? 0.24 : 0.4, 10, 10);
            glPopMatrix();
        }
}

void drawPipe(float, bool) {}

void drawCodo() {}

void makeLaberinto()
{
    laberinto = glGenLists(1);
    glNewList(laberinto, GL_COMPILE);
    color(0.28f, 0.85f, 0.72f);
    glNormal3f(0, 1, 0);
    glBegin(GL_QUADS);
    glVertex3f(-0.2f, -0.44f, 0);
    glVertex3f(-0.2f, -0.44f, 35.7f);
    glVertex3f(32.2f, -0.44f, 35.7f);
    glVertex3f(32.2f, -0.44f, 0);
    glEnd();
    glEndList();
}

void drawObjects()
{
    glCallList(laberinto);
}

void initGeometry()
{
    for (int t = RED_GHOST; t <= OJOS_GHOST; ++t) makeGhost(static_cast<GhostType>(t));
    makeLaberinto();
}
