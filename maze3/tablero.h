// The board: the built-in maze, the Nomper's moves and rules, the ghosts' footprint steering, the frame pass.
#pragma once

const int TAM_TABLERO = 15;

// Cell codes of `tablero`.
const int TAB_PARED = 1;
const int TAB_BOLA = 2;
const int TAB_NOMPER = 3;
const int TAB_BOLA_MAGICA = 5;
const int TAB_VACIA = 6;

// Direction codes. For the Nomper 2 is x-1 and 3 is x+1; for the ghosts and footprints 2 is x+1 and 3 is x-1.
const int DIR_ARRIBA = 1;     // z+1
const int DIR_DERECHA = 2;    // Nomper x-1, ghost x+1
const int DIR_IZQUIERDA = 3;  // Nomper x+1, ghost x-1
const int DIR_ABAJO = 4;      // z-1
const int DIR_NINGUNA = 5;

// States of the Nomper.
const int NOMPER_NORMAL = 0;
const int NOMPER_MURIENDO = 1;
const int NOMPER_PODEROSO = 2;

// States of a ghost.
const int FAN_CAZANDO = 0;
const int FAN_REGRESANDO = 1;
const int FAN_ASUSTADO = 3;

const int NUM_FANTASMAS = 4;

struct DatosFantasma {
    int x, z;         // cell
    double dx, dz;    // offset from the cell centre towards the next cell, in cells
    int dir;          // ghost direction code, also its facing
    int estado;       // FAN_*
    int prohibida_x;  // x way the walk home may not take next (2 or 3), 5 none
    int prohibida_z;  // z way the walk home may not take next (1 or 4), 5 none
    int angulo;       // animation angle, degrees
};

extern const int tablero_base[TAM_TABLERO][TAM_TABLERO];
extern int tablero[TAM_TABLERO][TAM_TABLERO];
extern int huellas[TAM_TABLERO][TAM_TABLERO];
extern int pasadas[TAM_TABLERO][TAM_TABLERO];
extern DatosFantasma fantasmas[NUM_FANTASMAS];

extern int x_nomper, z_nomper;
extern double rel_x, rel_z;
extern int estado_nomper;
extern int poder;
extern int vidas;
extern const int nomx_ini, nomz_ini;
extern const int fanx_ini, fanz_ini;

extern int DURACION;
extern double AVANCE;
extern double AVANCE_FAN;
extern double ATRASO_FAN;

// Board, Nomper and rules.
void inicializar_tab();
void murio();
void procesar_nomper(int d);
void dibujar_tablero(int d);
void comio_la_pastilla();
void mover_derecha();
void mover_izquierda();
void mover_abajo();
void mover_arriba();
bool puedo_mover_der(int d);
bool puedo_mover_izq(int d);
bool puedo_mover_down(int d);
bool puedo_mover_up(int d);
float dame_posx();
float dame_posz();
void aumentar_velocidad();
void disminuir_velocidad();

// The rules that the frame pass counts in frames, apart from its drawing.
void contar_poder();
void fin_de_cuadro(bool quedan_bolas);

// Ghost steering and footprints.
void procesar_huellas(int x, int z);
void procesar_fantasmas();
int dir_fantasma(int i);
int dame_mejor_dir(int i);
int dame_otra_dir(int i);
int dame_regreso_dir(int i);
bool puedo_mover(int x, int z, int d);
void pase(int x, int z, int d);
void mover_fantasma(int d, int i, double paso);
