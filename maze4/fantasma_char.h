// The ghosts: their record, their reset with its textures, and their model in its four states.
#pragma once

#include <GL/glu.h>

#include "funciones.h"
#include "texturas.h"

// Ghost states.
const int FANTASMA_NORMAL = 0;
const int FANTASMA_ASUSTADO = 1;
const int FANTASMA_OJOS = 2;
const int FANTASMA_PARPADEANDO = 3;

struct fantasma_char {
    int estado;  // FANTASMA_NORMAL .. FANTASMA_PARPADEANDO
    bool conTextura;
    bool conLuz;  // switch lighting on again after the eyebrows
    float color[3];
    bool detalleAlto;
    float orientacion[2];  // facing, as the Nomper's
    XYZ pos;               // world position; y is 0
    textura* piel;
    textura* ojo;
    textura* cabeza;
    int parpadeo;  // blink counter, 0 to 20
    GLUquadric* cuadrica;
};

// Body and head of the frightened look, shared by every ghost.
extern textura* skincomible;
extern textura* headcomible;

// Fills the record and loads its five textures; what it replaces is released.
void fantasmaInit(fantasma_char* f, XYZ p, const float* color, const char* archivoPiel,
                  const char* archivoCabeza);
// Releases the record's textures and quadric (before the record is deleted).
void fantasmaLiberar(fantasma_char* f);
// Which texture a blinking ghost binds for its next part: 0 its own, 1 the frightened one, 2 none;
// advances the blink counter.
int fantasmaPasoParpadeo(fantasma_char* f);
void fantasmaDraw(fantasma_char* f);
