// The logical board built from the board text, and the rules of movement of the Nomper and the ghosts.
#pragma once

#include "fantasma_char.h"
#include "mapa.h"
#include "nomper_char.h"

enum PuntoCardinal { NORTE = 0, ESTE = 1, SUR = 2, OESTE = 3, NINGUNO = 4 };

// A cell: x the column (0..22, west to east), y the row (0..23, north to south).
struct Int_coord {
    int x, y;
};

// Cell values of the logical board.
const int CELDA_PARED = 0;
const int CELDA_ABIERTA = 3;
const int CELDA_TUNEL_OESTE = 4;
const int CELDA_TUNEL_ESTE = 5;
const int CELDA_PUERTA = 6;

const int NUM_FANTASMAS = 4;
const int MAX_BOLAS = MAPA_FILAS * MAPA_COLUMNAS;  // one pellet per cell at most
const float LADO_CELDA = 4;                        // world units per cell
const int CUENTA_PERSECUCION = 22;                 // plans of ghost 0 between two random ones

// Ghost modes and their ticks per cell.
const int MODO_NORMAL = 0;
const int MODO_ASUSTADO = 1;
const int MODO_A_CASA = 2;
const int TICKS_NORMAL = 4;
const int TICKS_ASUSTADO = 7;
const int TICKS_A_CASA = 2;

// A pellet.
struct Bola {
    int tipo;    // 1 power pellet, 0 normal
    int comida;  // eaten
    float x, y, z;
};

// The moves open from a cell.
struct Mov_posible {
    bool norte, sur, este, oeste;
};

// The live logical board.
struct Info_pos {
    Int_coord tunelEste;
    Int_coord tunelOeste;
    Int_coord casa;  // target of eaten ghosts
    int celdas[MAPA_FILAS][MAPA_COLUMNAS];
    Bola bolas[MAX_BOLAS];
    int totalBolas;
    int cantidadBolas;  // not yet eaten
    Int_coord posNomper;
    int dirNomper;  // PuntoCardinal
    bool invertir[NUM_FANTASMAS];
    int modo[NUM_FANTASMAS];
    int ticksPorCelda[NUM_FANTASMAS];
    Int_coord actual[NUM_FANTASMAS];
    int tick[NUM_FANTASMAS];
    Int_coord siguiente[NUM_FANTASMAS];
    Int_coord afterNext[NUM_FANTASMAS];
    int dirFantasma[NUM_FANTASMAS];  // PuntoCardinal
    int cuentaPersecucion;
};

// Random numbers of the ghosts' steering (rand; tests fix it).
extern int (*aleatorio)();

// The value of a cell; every cell outside the board is a wall.
int celda(const Info_pos* info, Int_coord c);
void cargarInfo(Info_pos* info, mapa_data* mapa);
bool posValida(int fila, int columna);
bool igualesIntCoord(const Int_coord& a, const Int_coord& b);
float darDistancia(Int_coord a, Int_coord b);
Int_coord darNuevaCoordenada(Int_coord c, PuntoCardinal d);
PuntoCardinal darDireccion(Int_coord a, Int_coord b);

// The Nomper.
bool puedeMover(Info_pos* info, nomper_char* n, PuntoCardinal d);
bool cambiaDireccion(PuntoCardinal actual, PuntoCardinal nueva);
void nomperMover(XYZ v, float velocidad, nomper_char* n);
void ActualizarPosicionLogica(nomper_char* n, Info_pos* info);
// Facing and move vector of a direction (north to west).
void orientacionDe(PuntoCardinal d, float orientacion[2]);
XYZ vectorDe(PuntoCardinal d);

// The ghosts.
void moverFantasma(PuntoCardinal d, fantasma_char* f);
void movimiento(Info_pos* info);
void movimientoFantasmas(Info_pos* info, int i);
void estrategiaRandom(Info_pos* info, int i);
void estrategiaRandom2(Info_pos* info, int i, Mov_posible posibles);
void estrategiaPersigue(Info_pos* info, int i, Int_coord objetivo);
Mov_posible movimientosPosibles(Info_pos* info, Int_coord c);
// Where ghost i is drawn (and met) in this frame: part of the way from `actual` toward `siguiente`.
void posicionFantasma(const Info_pos* info, int i, fantasma_char* f);
