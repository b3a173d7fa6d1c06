// A ghost: hemisphere head on a skirt with two eyes, with its cell, offsets, direction and display list.
#pragma once

#include "util.h"

// States of a ghost.
const int FANTASMA_ACTIVO = 0;
// Set when the Nomper meets the ghost in power mode. Such a ghost is skipped by movement and by
// meetings, and its list is empty until terminarPoderes makes it active again.
const int FANTASMA_COMIDO = 2;

// Colours of the ghosts by number.
extern float fantasmaColor[4][3];

// Holds a ghost's board cell, its fractional offsets toward the next cell, its start cell for
// resets, its direction and state, and the display list the frame calls. The list does not depend
// on the position, so only a change of drawing mode or game state needs a rebuild.
class Fantasma {
   public:
    explicit Fantasma(int numero);
    Fantasma(int numero, int x, int y);
    virtual ~Fantasma();

    void pintar();
    void crearDisplayList(int n, int estadoJuego);
    void dibujar(int estadoJuego);
    void dibujarOjos();

    int getNumero() const { return numero; }
    void setEstado(int e) { estado = e; }
    int getEstado() const { return estado; }
    void setDir(int d) { dir = d; }
    int getDir() const { return dir; }
    void setInitXPos(int x) { initXPos = x; }
    int getInitXPos() const { return initXPos; }
    void setInitYPos(int y) { initYPos = y; }
    int getInitYPos() const { return initYPos; }
    void setXPos(int x) { xPos = x; }
    int getXPos() const { return xPos; }
    void setYPos(int y) { yPos = y; }
    int getYPos() const { return yPos; }
    void setXTranslate(float t) { xTranslate = t; }
    float getXTranslate() const { return xTranslate; }
    void setYTranslate(float t) { yTranslate = t; }
    float getYTranslate() const { return yTranslate; }
    void setColor(float r, float g, float b);
    void setTexture(int t) { texture = t; }
    void setTipoDibujo(int t) { tipoDibujo = t; }
    int getCallList() const { return callList; }

   private:
    int numero = 0;
    int estado = FANTASMA_ACTIVO;
    // The cell a ghost returns to when eaten and on every restart.
    int initXPos = 0, initYPos = 0;
    int xPos = 0, yPos = 0;
    // Fractions of a cell moved from (xPos, yPos), kept strictly between -1 and 1. Zero on both
    // means the ghost stands on its cell's centre.
    float xTranslate = 0, yTranslate = 0;
    int dir = QUIET;
    float color[3] = {0, 0, 0};
    // Zero until the first crearDisplayList call. Afterwards it names the first of bloqueLista
    // reserved names.
    int callList = 0;
    int tipoDibujo = TEXTURA;
    int texture = SIN_TEXTURA;
    int bloqueLista = 0;  // names reserved with callList
};
