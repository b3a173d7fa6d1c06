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
        volverAlInicio();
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

    // The settings object and the shell's globals outlive a test: put back their start values, so that the
    // tests also pass when one process runs them all.
    void volverAlInicio()
    {
        static const float blanca[4] = {1, 1, 1, 1};
        static const float luz[4] = {-40, 20, 40, 0};
        settings->setVelocidad(2);
        settings->setSombreado(2);
        ponerZoom(0);
        settings->setPaused(true);
        settings->enableAspect(ASPECT_TEXTURE, false);
        settings->enableAspect(ASPECT_COLOR, true);
        settings->setPolygonMode(GL_FILL);
        settings->setColorLuz(blanca);
        settings->setPosicionLuz(luz);
        // The widest mouth frame is reached only while opening, so the next step starts to close it.
        const float abierta = 5 * 0.12566371f;
        for (int i = 0; i < 10 && settings->getAnguloBocaNomper() != abierta; i++)
            settings->setAnguloBocaNomper();
        width = 800;
        height = 600;
        x_rotate = 15;
        y_rotate = 0;
        x_mouse = y_mouse = 0;
        ctrl = false;
        tics = 0;
        ortho = false;
    }

    // Takes the zoom to step `z` with the game's own steps; when they never get there (a wrong bound),
    // the test fails instead of stepping for ever.
    void ponerZoom(int z)
    {
        for (int n = 0; n < 20 && settings->getZoom() < z; n++) settings->addZoom();
        for (int n = 0; n < 20 && settings->getZoom() > z; n++) settings->decZoom();
        EXPECT_EQ(z, settings->getZoom()) << "20 zoom steps never reach " << z;
    }

    Nomper* nomper() { return board->getNomper(); }
    Fantasma* fantasma(int i) { return board->getFantasma(i); }

    GlobalSettings* settings = nullptr;
    Mapa* board = nullptr;
};

}  // namespace maze1test
