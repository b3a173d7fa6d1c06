// Shared set-up of maze3's tests: the game folder as working directory, the start state, and for the tests
// that draw the start-up once.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "fantasma.h"
#include "luces.h"
#include "main.h"
#include "menu.h"
#include "nomper_list.h"
#include "pared.h"
#include "tablero.h"

namespace maze3test {

inline void noArmarTimer(unsigned int, void (*)(int), int) {}
inline void noPedirCuadro() {}

// The textures, the fixed display lists and the menus of the start-up, made once per process.
inline void iniciarUnaVez()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    init();
}

// The settings of the lights as the program starts, restored before every test.
struct Luces {
    bool on[NUM_LUCES];
    float ambient[NUM_LUCES][4], diffuse[NUM_LUCES][4], specular[NUM_LUCES][4], position[NUM_LUCES][4];
    float modelo[4];
    bool local;
    int sombra;
};

inline const Luces& lucesIniciales()
{
    static Luces l = [] {
        Luces c;
        std::memcpy(c.on, lucesOnOff, sizeof c.on);
        std::memcpy(c.ambient, light_ambient, sizeof c.ambient);
        std::memcpy(c.diffuse, light_diffuse, sizeof c.diffuse);
        std::memcpy(c.specular, light_specular, sizeof c.specular);
        std::memcpy(c.position, light_position, sizeof c.position);
        std::memcpy(c.modelo, lmodel_ambient, sizeof c.modelo);
        c.local = local;
        c.sombra = sombra;
        return c;
    }();
    return l;
}

inline void restaurarLuces()
{
    const Luces& c = lucesIniciales();
    std::memcpy(lucesOnOff, c.on, sizeof c.on);
    std::memcpy(light_ambient, c.ambient, sizeof c.ambient);
    std::memcpy(light_diffuse, c.diffuse, sizeof c.diffuse);
    std::memcpy(light_specular, c.specular, sizeof c.specular);
    std::memcpy(light_position, c.position, sizeof c.position);
    std::memcpy(lmodel_ambient, c.modelo, sizeof c.modelo);
    local = c.local;
    sombra = c.sombra;
}

// The game's state as at start, without the GL start-up: enough for the rules, the input and the settings.
class Maze3Test : public ::testing::Test {
   protected:
    void SetUp() override
    {
        ASSERT_EQ(0, chdir(MAZE_DIR));
        armarTimer = noArmarTimer;
        pedirCuadro = noPedirCuadro;
        lucesIniciales();
        restaurarLuces();
        luz = LUZ_AMBIENTE_GLOBAL;
        parametro = 23;
        componente = 20;
        vista = VISTA_TEXTURADO;
        textura_actual = 3;
        lejania_y = 30;
        lejania_z = -20;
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

    // A ghost in the Nomper's start cell (11, 7) catches it in one tick, then is moved away again.
    static void matarNomper()
    {
        apartarFantasmas();
        fantasmas[0].x = 11;
        fantasmas[0].z = 7;
        procesar_nomper(DIR_NINGUNA);
        apartarFantasmas();
    }
};

// For the tests that draw or look at what the start-up made: textures, display lists and menus as well.
class Maze3GlTest : public Maze3Test {
   protected:
    void SetUp() override
    {
        ASSERT_EQ(0, chdir(MAZE_DIR));
        lucesIniciales();
        iniciarUnaVez();
        Maze3Test::SetUp();
    }
};

}  // namespace maze3test
