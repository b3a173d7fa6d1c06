// Test fixture of maze4: a fresh game on the real board per test, with fixed random numbers and timers.
#pragma once

#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <utility>
#include <vector>

#include "main.h"

namespace m4 {

// The numbers of the rules, written out apart from the game's own constants so that a wrong
// constant in the game fails the tests.
namespace regla {
const int PARED = 0, ABIERTA = 3, TUNEL_OESTE = 4, TUNEL_ESTE = 5, PUERTA = 6;  // cell values
const int NORMAL = 0, ASUSTADO = 1, OJOS = 2, PARPADEANDO = 3;                  // a ghost's estado
const int MODO_NORMAL = 0, MODO_ASUSTADO = 1, MODO_A_CASA = 2;                  // a ghost's modo
const int TICKS_NORMAL = 4, TICKS_ASUSTADO = 7, TICKS_A_CASA = 2;               // ticks per cell
const int CUENTA_PERSECUCION = 22;  // plans of ghost 0 between two random ones
}  // namespace regla

// Next answers of rand; once used up, 0, 1, 2, 3, 0, 1 and so on: a game that draws again and again
// until some direction suits it then meets every direction within four draws, instead of drawing the
// same number for ever.
inline std::deque<int> azar;
inline int azarSiguiente = 0;  // the answer once `azar` is used up
// One-shot timers armed: delay and callback.
inline std::vector<std::pair<unsigned, void (*)(int)>> timers;
inline int salida = -1;  // status handed to exit, -1 none

inline int azarFijo()
{
    if (azar.empty()) {
        const int r = azarSiguiente;
        azarSiguiente = (azarSiguiente + 1) % 4;
        return r;
    }
    const int r = azar.front();
    azar.pop_front();
    return r;
}
inline void timerAnotado(unsigned ms, void (*f)(int), int)
{
    timers.emplace_back(ms, f);
}
inline void salirAnotado(int status)
{
    salida = status;
}
inline int armados(void (*f)(int))
{
    int n = 0;
    for (const auto& t : timers) n += t.second == f;
    return n;
}

// Puts the Nomper on the centre of cell (column, row).
inline void ponerNomper(int columna, int fila, PuntoCardinal dir)
{
    nomper->pos = {LADO_CELDA * columna, 3, LADO_CELDA * fila};
    infop->posNomper = {columna, fila};
    infop->dirNomper = dir;
}

// Puts ghost i at rest on cell (column, row), drawn there.
inline void ponerFantasma(int i, int columna, int fila, PuntoCardinal dir = NINGUNO)
{
    infop->actual[i] = infop->siguiente[i] = infop->afterNext[i] = {columna, fila};
    infop->dirFantasma[i] = dir;
    infop->tick[i] = 0;
    posicionFantasma(infop, i, fantasma[i]);
}

// Sends every ghost far from the Nomper (bottom-left corner).
inline void fantasmasLejos()
{
    for (int i = 0; i < NUM_FANTASMAS; ++i) ponerFantasma(i, 1, 22);
}

class Juego : public ::testing::Test {
   protected:
    void SetUp() override
    {
        static bool listo = false;
        if (!listo) {
            ASSERT_EQ(chdir(MAZE_DIR), 0);
            init();
            listo = true;
        }
        aleatorio = azarFijo;
        armarTimer = timerAnotado;
        salir = salirAnotado;
        azar.clear();
        azarSiguiente = 0;
        timers.clear();
        salida = -1;
        milliseconds_per_frame = 28;
        detalle = texturas = luces = true;
        contadorMostrarPuntos = 0;
        contadorComiendo = 0;
        inicioVariables();
        inicioNuestroNomper(0, 3);
    }
};

}  // namespace m4
