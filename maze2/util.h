// Shared constants of the game, the drawing routines every model uses (sphere patches and stroke text), and
// the opening of run-time files.
#pragma once

#include <cstdio>

// Directions of movement; they also index the turn of the models.
const int LEFT = 0;   // x - 1
const int DOWN = 1;   // y - 1
const int RIGHT = 2;  // x + 1
const int UP = 3;     // y + 1
const int QUIET = 4;  // no move

// Game states; in ESTADO_PODER the ghosts are frightened.
const int ESTADO_INICIO = 0;
const int ESTADO_JUGANDO = 1;
const int ESTADO_PERDIDO = 2;
const int ESTADO_GANADO = 3;
const int ESTADO_PAUSADO = 4;
const int ESTADO_PODER = 5;

// Drawing modes.
const int WIREFRAME = 1;
const int FACETADO = 2;
const int INTERPOLADO = 3;
const int TEXTURA = 4;

// Texture objects, bound by number.
const int TEX_TABLERO = 0;
const int TEX_PARED = 1;
const int TEX_NOMPER = 2;
const int TEX_FANTASMA = 3;
const int SIN_TEXTURA = -1;
const int MAX_NO_TEXTURES = 4;

// Side of the board grid in cells.
const int TAM_BOARD = 200;

struct XYZ {
    float x, y, z;
};

// Patch of the sphere of centre c and radius r in n divisions, longitude theta1..theta2, latitude phi1..phi2.
void dibujarEsfera(XYZ c, double r, int n, double theta1, double theta2, double phi1, double phi2);
// Stroke text placed in the scene at (x, y, z); a line feed starts the next line 1.15 * size lower.
void dibujarMensaje(const char* text, double x, double y, double z, double size);

// Opens `path` for reading with `mode` when it is a regular file; null otherwise (missing, a directory, a
// FIFO, a device). A FIFO without a writer does not block the call.
FILE* abrirRegular(const char* path, const char* mode);
