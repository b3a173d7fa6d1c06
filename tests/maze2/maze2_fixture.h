// Test fixture of maze2: the game set up once in the test window, with every rule global reset per test.
#pragma once

#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main.h"

namespace m2 {

// Fixed random numbers, clock and timer for the steering and the frame.
inline std::deque<int> azar;  // next answers of rand; 0 once used up
inline int sembrados = 0;     // calls of srand
inline unsigned ultimaSemilla = 0;
inline int salidas = -1;  // status given to exit, -1 none

inline int azarFijo()
{
    if (azar.empty()) return 0;
    int r = azar.front();
    azar.pop_front();
    return r;
}
inline void sembrarFijo(unsigned s)
{
    ++sembrados;
    ultimaSemilla = s;
}
inline time_t relojFijo(time_t*)
{
    return 1234;
}
inline void timerNulo(unsigned, void (*)(int), int) {}
inline void salirFijo(int status)
{
    salidas = status;
}

// Fills the board: every cell closed (2), then the picture with row y = line y from the top of the list:
// '#' wall, '.' pellet, 'o' power pellet, ' ' empty.
inline void ponerTablero(const std::vector<std::string>& filas)
{
    for (auto& columna : board)
        for (int& c : columna) c = 2;
    for (size_t y = 0; y < filas.size(); ++y) {
        for (size_t x = 0; x < filas[y].size(); ++x) {
            const char ch = filas[y][x];
            board[x][y] = ch == '#' ? 4 : ch == '.' ? 1 : ch == 'o' ? 9 : 0;
        }
    }
}

// Whether `board` holds every cell that the game's file Tablero/board<n>.txt gives, read here by a plain
// split at line feeds and commas.
inline ::testing::AssertionResult tieneTablero(int n)
{
    const std::string nombre = std::string(MAZE_DIR) + "/Tablero/board" + std::to_string(n) + ".txt";
    std::ifstream archivo(nombre);
    if (!archivo) return ::testing::AssertionFailure() << "cannot read " << nombre;
    std::string linea;
    int celdas = 0;
    for (int y = 0; std::getline(archivo, linea); ++y) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        std::istringstream campos(linea);
        std::string campo;
        for (int x = 0; std::getline(campos, campo, ','); ++x, ++celdas) {
            if (board[x][y] != std::atoi(campo.c_str()))
                return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") holds "
                                                     << board[x][y] << ", " << nombre << " gives " << campo;
        }
    }
    if (celdas == 0) return ::testing::AssertionFailure() << nombre << " gives no cell";
    return ::testing::AssertionSuccess();
}

inline void ponerNomper(int x, int y, int dir, float xT = 0, float yT = 0)
{
    nomper->setXPos(x);
    nomper->setYPos(y);
    nomper->setXTranslate(xT);
    nomper->setYTranslate(yT);
    nomper->setDir(dir);
}

inline void ponerFantasma(int i, int x, int y, int dir, float xT = 0, float yT = 0)
{
    Fantasma* f = fantasmas[i];
    f->setXPos(x);
    f->setYPos(y);
    f->setXTranslate(xT);
    f->setYTranslate(yT);
    f->setDir(dir);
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
        reloj = relojFijo;
        sembrar = sembrarFijo;
        aleatorio = azarFijo;
        armarTimer = timerNulo;
        salir = salirFijo;
        azar.clear();
        sembrados = 0;
        salidas = -1;
        estadoJuego = ESTADO_INICIO;
        animating = false;
        nivel = 1;
        puntos = 0;
        tiempoPoderes = 0;
        tiempoMaxPoderes = 500;
        fantasmasComidos = 0;
        changeDir = 0;
        nomperNextDir = LEFT;
        setVelocidad(5);
        setWireframe(TEXTURA);
        ponerNomper(2, 2, LEFT);
        for (int i = 0; i < NUM_FANTASMAS; ++i) {
            fantasmas[i]->setEstado(FANTASMA_ACTIVO);
            fantasmas[i]->setInitXPos(8 + i);
            fantasmas[i]->setInitYPos(9);
            ponerFantasma(i, 8 + i, 9, QUIET);
        }
        // Rebuild lists left pending by an earlier test.
        actualizarListas();
    }
};

}  // namespace m2
