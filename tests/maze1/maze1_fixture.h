// Shared set-up of maze1's tests: settings loaded from the game folder, a board built from the drawn maze.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "Fantasma.h"
#include "GlobalSettings.h"
#include "Mapa.h"
#include "Nomper.h"
#include "Tarvesa.h"

namespace maze1test {

inline Posicion celda(float x, float z)
{
    return Posicion{x, 1.25f, z};
}

inline bool en(Posicion p, float x, float z)
{
    return p.x == x && p.z == z && p.y == 1.25f;
}

inline void noArmarTimer(unsigned int, void (*)(int), int) {}

// The settings (with the textures of the game folder), the wall grid marked by init, and a fresh board.
class Maze1Test : public ::testing::Test {
   protected:
    void SetUp() override
    {
        ASSERT_EQ(0, chdir(MAZE_DIR));
        armarTimer = noArmarTimer;
        settings = GlobalSettings::getInstance();
        limpiarGrilla();
        init();
        board = new Mapa(mapa);
        settings->setMapa(board);
    }
    void TearDown() override
    {
        settings->setMapa(nullptr);
        delete board;
    }

    Nomper* nomper() { return board->getNomper(); }
    Fantasma* fantasma(int i) { return board->getFantasma(i); }

    GlobalSettings* settings = nullptr;
    Mapa* board = nullptr;
};

}  // namespace maze1test
