// The ghost model of Bezier patches with a toothed skirt and two flat eyes, and the drawing of the ghosts.
#pragma once

#include <GL/gl.h>

// Colour indexes of dibujarFantasma.
const int COLOR_AZUL = 0;
const int COLOR_VERDE = 1;
const int COLOR_CELESTE = 2;
const int COLOR_AMARILLO = 3;
const int COLOR_ROJO = 4;

extern GLuint MAT_OJO_FAN, MAT_CUERPO_FAN, CUERPO_FAN, BASE_FAN;
extern GLuint MAT_ROJO_N_FAN, MAT_ROJO_T_FAN, MAT_AMARILLO_N_FAN, MAT_AMARILLO_T_FAN, MAT_VERDE_N_FAN,
    MAT_VERDE_T_FAN, MAT_CELESTE_N_FAN, MAT_CELESTE_T_FAN, MAT_AZUL_N_FAN, MAT_AZUL_T_FAN;
extern bool listasCargadas;

void dibujar_fantasmas();
void pintar_fantasma(int i);
void dibujarFantasma(float angle, int color, unsigned char transparente);
void inicializarFant();
void cuerpo(int x);
void base(double a, double b);
void ojos();
void fmelipse(double a, double b);
void setMaterialOjo();
// Advances ghost i's animation angle by one frame, kept within a turn.
void avanzar_angulo(int i);
// Height of the bob for an animation angle.
double altura_bob(float angle);
