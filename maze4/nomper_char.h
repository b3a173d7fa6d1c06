// The Nomper: its record, its reset, its model and its death animation.
#pragma once

#include "funciones.h"

struct nomper_char {
    float mandibulaSuperior;  // degrees, 0 to 62.5
    float mandibulaInferior;  // always the negative of the upper jaw
    float orientacion[2];     // facing: (0, 0) north, (0, -1) east, (-1, 0) south, (0, 1) west
    XYZ pos;                  // world position; y is 3
    bool moviendo;            // moved in the last tick
    bool abriendo;            // the jaws are opening
    bool detalleAlto;
    int estado;    // 1 alive, 0 dying
    float escala;  // size factor of the death animation
    bool deathDone;
    float giro;  // spin of the death animation, degrees
};

// Origin handed to the sphere and disc functions.
extern XYZ aux_o;

void nomperInit(nomper_char* n, XYZ p);
// One frame of the death animation; false when nothing is to be drawn this frame.
bool nomperPasoMuerte(nomper_char* n);
void nomperDraw(nomper_char* n);
