// The frame, the rules of play, the timed sequences and the ghosts' and Nomper's moves.
#pragma once

#include "Geometry.h"
#include "World.h"

extern int puntos;
extern int racha;              // ghosts eaten since the last power pill
extern int pantalla;           // boards cleared
extern int pastillas_comidas;  // power-period timers armed and not yet fired
extern bool fin_pastilla;
extern bool esperando;
extern int tiempo_especial;  // power period in ms
extern int resto;            // seconds shown by the power countdown
extern char msg[20];
extern char msg2[20];
extern int actual;  // chain that owns the countdown, 0 none

// Speed divisors: one move covers 1.2 / divisor world units.
extern int paso_nom, paso_cyan, paso_red, paso_orange, paso_pink;

// Seams for the timers and the end of the process; production calls GLUT and exit.
using TimerCallback = void (*)(int);
extern void (*armarTimer)(unsigned int ms, TimerCallback callback, int valor);
extern void (*salir)(int estado);

void idle();
void drawScene();
void muerte();
bool comioTodo();
void timer(int);
void contador(int valor);
void separador(int);
void separador2(int);
void separador3(int);
void separador4(int);
void drawString(const char* texto, double x, double y, double tam);

Direccion getMejorDireccion(double gx, double gz, double tx, double tz, float coef, Direccion cur,
                            bool* trancado);
Direccion getCam(GhostType tipo);
bool enDiagonal(Coordenada a, Coordenada b);

// The rules that the frame runs, apart from its drawing.
void colisiones();
void pasoLogico();
void comer(Coordenada g);
double componerTexto();  // fills msg and returns its x
void comprobarTableroLimpio();
void finPeriodo();

// The ghosts in loop order (cyan, red, orange, pink) and their models.
constexpr int NUM_FANTASMAS = 4;
GhostType tipoFantasma(int indice);
GhostType modeloFantasma(int indice);  // by its state
float* posicionFantasma(int indice);
