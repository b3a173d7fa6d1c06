// The Nomper's animation lists: six alive and 23 dying pictures, and the stepping through them.
#include "nomper_list.h"

#include <GL/gl.h>

#include "nomper.h"

int nomper_estado = LISTA_VIVO_PRIMERA;
int auxi = 1;
int nomper_muerto = LISTA_MUERTO_PRIMERA;

static const int SLICES = 40;
static const int STACKS = 50;

static void compilar(GLuint lista, double angulo, int estado)
{
    glNewList(lista, GL_COMPILE);
    dibujarNomper(angulo, estado, SLICES, STACKS);
    glEndList();
}

void ini_nom_list()
{
    GLuint lista = LISTA_VIVO_PRIMERA;
    // Angles 0 to 50 in steps of 10 give the six alive lists, 4 to 9; the dying runs give 14 lists
    // (50 to 180) and nine more (200 to 360), numbered 10 to 32.
    for (int a = 0; a <= 50; a += 10) compilar(lista++, a, NOM_VIVO);
    for (int a = 50; a <= 180; a += 10) compilar(lista++, a, NOM_MUERTO);
    for (int a = 200; a <= 360; a += 20) compilar(lista++, a, NOM_MUERTO);
}

void dibujar_nom_vivo()
{
    glCallList(nomper_estado);
}

void proximo_frame_vivo()
{
    // Ping-pongs between lists 4 and 9: the step turns to -1 on reaching 9 and back to +1 on
    // reaching 4.
    nomper_estado += auxi;
    if (nomper_estado == LISTA_VIVO_ULTIMA)
        auxi = -1;
    else if (nomper_estado == LISTA_VIVO_PRIMERA)
        auxi = 1;
}

bool dibujar_nom_muerto()
{
    glCallList(nomper_muerto);
    if (nomper_muerto != LISTA_MUERTO_ULTIMA) return false;
    nomper_muerto = LISTA_MUERTO_PRIMERA;
    return true;
}

void proximo_frame_muerto()
{
    // Stops on the last list; dibujar_nom_muerto restarts the sequence after drawing it.
    if (nomper_muerto < LISTA_MUERTO_ULTIMA) nomper_muerto++;
}
