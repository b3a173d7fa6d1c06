// Shared set-up of maze3's tests: the game folder as working directory, the start-up done once, the start
// state.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "fantasma.h"
#include "luces.h"
#include "main.h"
#include "menu.h"
#include "nomper_list.h"
#include "pared.h"
#include "tablero.h"

namespace maze3test {

inline void noArmarTimer(unsigned int, void (*)(int), int) {}

// The textures, the fixed display lists and the menus of the start-up, made once per process.
inline void iniciarUnaVez()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    init();
}

class Maze3Test : public ::testing::Test {
   protected:
    void SetUp() override
    {
        ASSERT_EQ(0, chdir(MAZE_DIR));
        armarTimer = noArmarTimer;
        iniciarUnaVez();
        inicializar_tab();
        direccion = DIR_NINGUNA;
        ultima_flecha = 0;
        pausa = false;
        angulo_y = 0;
        angulo_z = 0;
        dir_rotacion = 0;
        estado_boton = 0;
        poder = 0;
        nomper_estado = LISTA_VIVO_PRIMERA;
        auxi = 1;
        nomper_muerto = LISTA_MUERTO_PRIMERA;
    }

    // Empties the board's corridors: every pellet and power pellet becomes empty floor.
    static void vaciarTablero()
    {
        for (auto& fila : tablero)
            for (int& c : fila)
                if (c == TAB_BOLA || c == TAB_BOLA_MAGICA) c = TAB_VACIA;
    }

    // Keeps the ghosts out of the way, on open cells far from the Nomper's start.
    static void apartarFantasmas()
    {
        for (DatosFantasma& f : fantasmas) {
            f.x = 1;
            f.z = 1;
        }
    }
};

}  // namespace maze3test
