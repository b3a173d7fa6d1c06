// The board: its text files of comma-separated cell codes, and the floor and wall pieces in one display list.
#pragma once

#include "util.h"

// Cell codes of the board grid.
const int CELDA_VACIA = 0;
const int CELDA_PASTILLA = 1;
const int CELDA_PODER = 9;

// Parts of the grid that are drawn: wall pieces in the first 25 by 25 cells.
const int LADO_PAREDES = 25;

// Next field of `line` up to one of `delimiters` or the line end, removed from the front of `line`
// together with its delimiter; null when the line is empty or begins with a line feed. The answer lives
// in a buffer of the tokenizer that the next call overwrites.
char* getToken(char* line, const char* delimiters);
// The integer at the start of a field, as atoi reads it, clamped to the range of int.
int aEntero(const char* field);
// Reads the board file `nombre` into `grid` [x][y]; answers 0 (grid untouched) when it cannot be opened,
// is not a regular file or cannot be read.
int leerTablero(const char* nombre, int grid[][TAM_BOARD]);
// Whether a character may enter cell (x, y); cells outside the grid are closed.
bool celdaAbierta(const int grid[][TAM_BOARD], int x, int y);

class Tablero {
   public:
    Tablero();
    virtual ~Tablero();

    void crearDisplayList(int n, int board[][TAM_BOARD]);
    void dibujar(int board[][TAM_BOARD]);
    void pintar();

    void setEstado(int e) { estado = e; }
    int getEstado() const { return estado; }
    void setXPos(int x) { xPos = x; }
    int getXPos() const { return xPos; }
    void setYPos(int y) { yPos = y; }
    int getYPos() const { return yPos; }
    void setColor(float r, float g, float b);
    void setTexture(int t) { texture = t; }
    void setTipoDibujo(int t) { tipoDibujo = t; }
    int getCallList() const { return callList; }

   private:
    int estado = 0;
    int xPos = 0, yPos = 0;
    float color[3] = {0, 0, 0};
    int callList = 0;
    int tipoDibujo = TEXTURA;
    int texture = SIN_TEXTURA;
    int bloqueLista = 0;  // names reserved with callList
};

// Axis-aligned box between two corners; a texture of 0 or more is bound and applied.
void dibujarRectangulo(float x1, float y1, float z1, float x2, float y2, float z2, int texture);
