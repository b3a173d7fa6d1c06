// The board of cells with its passage flags, the characters' state and the animation clock.
#pragma once

#include <ctime>

enum Direccion : int { ARRIBA = 0, DERECHA = 1, ABAJO = 2, IZQUIERDA = 3 };
enum Contenido : int { PELOTA = 0, PASTILLA = 1, VACIO = 2 };

struct Casilla {
    bool puede[4];  // may the cell be left towards each Direccion
    int contenido;  // a Contenido
};

struct Coordenada {
    int fila;
    int columna;
};

constexpr int FILAS = 29;
constexpr int COLUMNAS = 26;

extern Casilla tablero[FILAS][COLUMNAS];

// The Nomper.
extern float nom_pos[3];
extern Direccion nom_dir;
extern float nom_ang;        // mouth angle in degrees, 0 closed to 30
extern int nom_mouth_dir;    // 0 opening, 1 closing
extern float nom_mouth_vel;  // degrees per tenth of a second
extern int anim_base;        // milliseconds per tenth of a second
extern int last_anim;        // elapsed ms at the previous animation step

// The ghosts, always handled in the order cyan, red, orange, pink.
extern float cyan_pos[3], red_pos[3], orange_pos[3], pink_pos[3];
extern Direccion cyan_dir, red_dir, orange_dir, pink_dir;
extern bool cyan_out, red_out, orange_out, pink_out;                      // has left the house
extern bool cyan_trancado, red_trancado, orange_trancado, pink_trancado;  // detour under way
extern float cyan_coef, red_coef, orange_coef, pink_coef;                 // steering obedience
extern int estado_ghost[4];                                               // 0 chasing, 1 frightened, 2 eaten

extern bool pausa;
extern bool alambres;
extern int vidas;
extern float sun_pos[4];

// Clock seams: production reads GLUT's elapsed time and the wall clock; tests replace them.
extern int (*tiempoTranscurrido)();
extern std::time_t (*relojSegundos)();

// Centre of a board column or row in world units.
float centroColumna(int columna);
float centroFila(int fila);

// The cell at (fila, columna), or nullptr when that lies off the board.
Casilla* casillaEn(Coordenada c);

void initTablero();
void insertarInfo(int i, int j, Contenido contenido, bool arriba, bool derecha, bool abajo, bool izquierda);
void anular(int i, int j);
Coordenada mundo2tablero(float x, float z);
bool puedeIr(float x, float z, Direccion d);
void initWorld();
void startWorld();
void advanceTime(int ms);
// The mouth step of advanceTime for dt tenths of a second.
void animarBoca(float dt);
