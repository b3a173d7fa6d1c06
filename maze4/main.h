// The game: start-up, the tick and its rules, the frame, the camera and input, the lights and the menu.
#pragma once

#include "fantasma_char.h"
#include "logica.h"
#include "mapa.h"
#include "nomper_char.h"

// The state of play.
struct EstadoJuego {
    int puntos;
    int vidas;
    bool detenido;    // play halted: nothing moves, the frightened clock and the cherry's wait stand still
    bool listo;       // an arrow key may release the halt
    bool matanza;     // the frightened period is running
    float centro[3];  // look-at point of the free camera
};

// The cherry.
struct Fruta {
    int activa;  // on the board
    float x, y, z;
    int espera;  // ticks before it is put on the board
};

// The arrow key's request.
struct MovNomper {
    PuntoCardinal direccion;
    bool pendiente;  // not taken yet
};

// Game state.
extern EstadoJuego estadoJuego;
extern Fruta cereza;
extern MovNomper movnomper;
extern int milliseconds_per_frame;
extern int fantasmasComidos;
extern int contadorComiendo;
extern int angulo_bola_z;
extern int mostrarPuntos;
extern int contadorMostrarPuntos;
extern XYZ posicionPuntos;
extern nomper_char* nomper;
extern fantasma_char* fantasma[NUM_FANTASMAS];
extern mapa_data* mapa;
extern Info_pos* infop;
extern Info_pos infop2;

// View and display switches.
extern int width, height;
extern bool ortho;
extern int camara;
extern float camx, camy, camz;
extern float x_rotate, y_rotate;
extern int boton;
extern int x_prev, y_prev;
extern int wireframe;
extern bool flat;
extern bool luces;
extern bool texturas;
extern bool detalle;

// Lights and materials.
extern int iLuzDifusa, iLuzAmbiente, iLuzEspecular;
extern int iMaterialDifuso, iMaterialAmbiente, iMaterialEspecular, iMaterialEmision;
extern float brillo;
extern bool luz_posicional;
extern int pos_luz_x, pos_luz_y, pos_luz_z;
extern int dir_luz_x, dir_luz_y, dir_luz_z;
extern float luzdifusa[4], luzambiente[4], luzspecular[4], posicion[4];
extern float material_difuso[4], material_ambiente[4], material_specular[4], material_emission[4];

// Seams to GLUT's one-shot timers and to the process end; tests replace them.
extern void (*armarTimer)(unsigned int, void (*)(int), int);
extern void (*salir)(int);

// Start-up; never returns.
void arrancar(int argc, char** argv);

// Tick, rules and game states.
void timer(int);
void pasoTick();
void timerMovimientos();
void timernomperMover();
void contactoFantasmas();
void pasoFantasmas();
void moverNomper(PuntoCardinal d);
void inicioVariables();
void inicioPosicionesLogicas();
void inicioNuestroNomper(int puntos, int vidas);
void estadoMatanza();
void estadoTransicion();
void estadoNormal();
bool faltaPoco();
bool comerCereza();
bool comerBola(Bola* b);
void timer_anim_muerte(int);
void timer_comida(int);
void timer_mostrarPuntos(int);
void timer_avanzoPantalla(int);
void nuevoJuego();

// Window, camera and input.
void init();
void display();
void reshape(int w, int h);
void initTransformation();
void drawObjects();
void drawBola(Bola b);
void drawFruta(Fruta f);
void mouse(int button, int state, int x, int y);
void motion(int x, int y);
void keyboard(unsigned char tecla, int x, int y);
void special(int tecla, int x, int y);
void idle();
void imprimirMapaLogico();
void Quit();

// Lights, materials and menu.
void displayLuces();
void creacionMenu();
void onMenu(int valor);
