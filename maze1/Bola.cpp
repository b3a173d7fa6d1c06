// Pellet rules (eaten once, points by kind) and the pellet's faceted ball.
#include "Bola.h"

#include <GL/freeglut.h>

#include "GlobalSettings.h"

static const int PUNTOS_COMUN = 15;
static const int PUNTOS_MAGICA = 50;
static const GLfloat BRILLO_BOLA[3] = {0, 5, 90};  // shininess by shading mode

Bola::Bola(TipoBola tipo, float radio, Posicion posicion)
    : posicion(posicion), tipo(tipo), radio(radio), estado(0)
{
}

int Bola::getPuntaje() const
{
    return tipo == COMUN ? PUNTOS_COMUN : PUNTOS_MAGICA;
}

void Bola::reiniciarBola()
{
    estado = 0;
}

ResultadoColision Bola::colision(ObjetoMapa* mover)
{
    if (mover->getTipo() != TIPO_NOMPER || estado != 0) return PASA;
    estado = 1;
    return tipo == COMUN ? BOLA_COMIDA : BOLA_MAGICA_COMIDA;
}

void Bola::draw()
{
    if (estado != 0) return;
    static const GLfloat gris[4] = {0.5f, 0.5f, 0.5f, 1};
    static const GLfloat amarillo[4] = {1, 1, 0.5f, 1};
    static const GLfloat negro[4] = {0, 0, 0, 1};
    const GLfloat* color = tipo == COMUN ? gris : amarillo;
    glPushMatrix();
    glTranslatef(posicion.x, posicion.y, posicion.z);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, color);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, color);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, BRILLO_BOLA[GlobalSettings::getInstance()->getSombreado()]);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, negro);
    // The GLUT solids repoint and switch off the client arrays that the maze's cube relies on. They supply
    // only vertices and normals, so the cube's texture coordinates must not stay enabled for them: a
    // driver that fetches every enabled array would read past the cube's 24 vertices.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_INDEX_ARRAY);
    glDisableClientState(GL_EDGE_FLAG_ARRAY);
    if (tipo == COMUN)
        glutSolidSphere(radio, 10, 10);
    else
        glutSolidSphere(radio, 4, 4);
    glPopClientAttrib();
    glPopMatrix();
}
