// The game: start-up, the frame that draws and steps, the rules, the movement, the camera, input and menus.
#pragma once

#include <ctime>

#include "fantasma.h"
#include "nomper.h"
#include "tablero.h"
#include "util.h"

const int NUM_FANTASMAS = 4;

// Game state.
extern int estadoJuego;
extern bool animating;
extern int nivel;
extern int puntos;
extern int tiempoPoderes;
extern int tiempoMaxPoderes;
extern int fantasmasComidos;
extern int changeDir;
extern int nomperNextDir;
extern int drawType;
extern int board[TAM_BOARD][TAM_BOARD];
extern Tablero* tablero;
extern Nomper* nomper;
extern Fantasma* fantasmas[NUM_FANTASMAS];
extern const float ladox;

// Lights and material.
extern float luzAmbiente[4];
extern float luzDifusa[4];
extern float luzEspecular[4];
extern float luzPos[4];
extern float materialAmbiente[4];
extern float materialDifuso[4];
extern float materialEspecular[4];
extern float materialBrillo;

// Movement.
extern float avance;

// Pellet area.
extern int ancho;
extern int alto;

// View and input.
extern int width;
extern int height;
extern float rotY;
extern float rotX;
extern float escala;
extern bool moverTablero;
extern int mousePrevX;
extern int mousePrevY;
extern bool lightS;

// Seams to the clock, the random numbers, the timer and the process end; tests replace them.
extern time_t (*reloj)(time_t*);
extern void (*sembrar)(unsigned);
extern int (*aleatorio)();
extern void (*armarTimer)(unsigned, void (*)(int), int);
extern void (*salir)(int);

// Start-up: window, callbacks, menu, set-up, then the GLUT loop; never returns.
void arrancar(int argc, char** argv);
void init();
void display();
void timer(int value);
void drawObjects();
void accion();
void reiniciarJuego();
int leerArchivo();

// Rule steps of the frame, free of drawing.
void relojPoderes();
int contarPastillas();
void pasoNomper();
void pasoFantasma(int i);
void finDeCuadro(int pastillas);
void terminarPoderes(int estadoLista);
void empezarJuego();
// Compiles the display lists that the rules asked to rebuild (board, ghosts).
void actualizarListas();

// Movement and ghost steering.
void calcularDireccionNomper();
bool hacerMovimientoNomper();
void calcularCoordenadasNomper();
bool puedeMoverFantasma(int i, int d);
void calcularCoordenadasFantasma(int i);
void setVelocidad(int v);

// Drawing of the frame.
void dibujarTextos();
void dibujarPastillas();

// Camera, input and menus.
void initTransformation();
void reshape(int w, int h);
void keyboard(unsigned char key, int x, int y);
void special(int key, int x, int y);
void mouse(int button, int state, int x, int y);
void motion(int x, int y);
void crearMenu();
void controlMenu(int value);
void setWireframe(int m);
void setLuzColor(int c);
void setSombreado(int s);
