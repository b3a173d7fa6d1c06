// The board and the Nomper's rules: maze, moves and turns, eating, power, deaths, resets, speeds.
#include <climits>

#include "maze3_fixture.h"

using maze3test::Maze3GlTest;
using maze3test::Maze3Test;

namespace {

int contar(const int t[TAM_TABLERO][TAM_TABLERO], int codigo)
{
    int n = 0;
    for (int x = 0; x < TAM_TABLERO; x++)
        for (int z = 0; z < TAM_TABLERO; z++) n += t[x][z] == codigo;
    return n;
}

void ponerNomper(int x, int z)
{
    tablero[x_nomper][z_nomper] = TAB_VACIA;
    x_nomper = x;
    z_nomper = z;
    tablero[x][z] = TAB_NOMPER;
}

}  // namespace

TEST_F(Maze3Test, BuiltInMazeAndFullReset)
{
    EXPECT_EQ(106, contar(tablero_base, TAB_BOLA));
    EXPECT_EQ(4, contar(tablero_base, TAB_BOLA_MAGICA));
    EXPECT_EQ(115, contar(tablero_base, TAB_PARED));
    for (int x = 0; x < TAM_TABLERO; x++)
        for (int z = 0; z < TAM_TABLERO; z++) {
            EXPECT_EQ(tablero_base[x][z], tablero_base[x][TAM_TABLERO - 1 - z]);
            if (x == 0 || z == 0 || x == TAM_TABLERO - 1 || z == TAM_TABLERO - 1) {
                EXPECT_EQ(TAB_PARED, tablero_base[x][z]);
            }
        }
    // The ghost home opens only towards (6, 7).
    EXPECT_EQ(TAB_BOLA, tablero_base[6][7]);
    EXPECT_EQ(TAB_PARED, tablero_base[8][7]);
    EXPECT_EQ(TAB_PARED, tablero_base[7][6]);
    EXPECT_EQ(TAB_PARED, tablero_base[7][8]);

    EXPECT_EQ(TAB_NOMPER, tablero[11][7]);
    EXPECT_EQ(105, contar(tablero, TAB_BOLA));
    EXPECT_EQ(5, vidas);
    EXPECT_EQ(NOMPER_NORMAL, estado_nomper);
    for (const DatosFantasma& f : fantasmas) {
        EXPECT_EQ(7, f.x);
        EXPECT_EQ(7, f.z);
        EXPECT_EQ(DIR_ARRIBA, f.dir);
        EXPECT_EQ(FAN_CAZANDO, f.estado);
    }
    EXPECT_EQ(200, DURACION);
    EXPECT_DOUBLE_EQ(0.2, AVANCE);
}

TEST_F(Maze3Test, TheNomperCrossesACellInFiveTicksEatsAndStopsAtTheLastOpenCentre)
{
    for (int i = 0; i < 4; i++) procesar_nomper(DIR_ARRIBA);
    EXPECT_EQ(7, z_nomper);
    EXPECT_NEAR(0.8, rel_z, 1e-9);
    EXPECT_FLOAT_EQ(7.8f, dame_posz());
    procesar_nomper(DIR_ARRIBA);
    EXPECT_EQ(8, z_nomper);
    EXPECT_EQ(0, rel_z);
    EXPECT_EQ(TAB_VACIA, tablero[11][7]);
    EXPECT_EQ(TAB_NOMPER, tablero[11][8]);

    // (11, 13) is the last open cell before the border: the Nomper stops at its centre.
    for (int i = 0; i < 40; i++) procesar_nomper(DIR_ARRIBA);
    EXPECT_EQ(13, z_nomper);
    EXPECT_EQ(0, rel_z);
    EXPECT_EQ(11, x_nomper);
    for (int z = 8; z < 13; z++) EXPECT_EQ(TAB_VACIA, tablero[11][z]);
}

TEST_F(Maze3Test, TurnTestsAllowReversalsAnywhereAndTurnsOnlyAtCentres)
{
    struct Caso {
        int x, z;
        double rx, rz;
        int d;
        bool (*prueba)(int);
        bool esperado;
        const char* que;
    };
    const Caso casos[] = {
        {11, 7, 0, 0, DIR_NINGUNA, puedo_mover_up, true, "standing, open way"},
        {11, 7, 0, 0, DIR_NINGUNA, puedo_mover_der, false, "standing, wall at x-1"},
        {11, 7, 0, 0.4, DIR_ARRIBA, puedo_mover_down, true, "reversal halfway, cell behind open"},
        {11, 13, 0, -0.4, DIR_ABAJO, puedo_mover_up, false, "reversal halfway, wall beyond own cell"},
        {11, 8, 0, 0.4, DIR_ARRIBA, puedo_mover_der, false, "turn off the centre"},
        {11, 8, 0, 0, DIR_ARRIBA, puedo_mover_der, true, "turn at the centre"},
        {11, 8, 0, 0, DIR_ARRIBA, puedo_mover_izq, false, "turn at the centre into a wall"},
        {9, 6, -0.6, 0, DIR_DERECHA, puedo_mover_izq, true, "x reversal halfway"},
        {9, 6, -0.6, 0, DIR_DERECHA, puedo_mover_up, false, "z turn off the centre"},
        {11, 7, 0, 0, 0, puedo_mover_up, false, "unknown direction code"},
    };
    for (const Caso& c : casos) {
        ponerNomper(c.x, c.z);
        rel_x = c.rx;
        rel_z = c.rz;
        EXPECT_EQ(c.esperado, c.prueba(c.d)) << c.que;
    }
}

TEST_F(Maze3Test, APowerPelletPowersTheNomperAndFrightensAllButEatenGhosts)
{
    ponerNomper(13, 12);
    fantasmas[2].estado = FAN_REGRESANDO;
    for (int i = 0; i < 5; i++) procesar_nomper(DIR_ARRIBA);
    EXPECT_EQ(13, z_nomper);
    EXPECT_EQ(TAB_NOMPER, tablero[13][13]);
    EXPECT_EQ(NOMPER_PODEROSO, estado_nomper);
    EXPECT_EQ(200, poder);
    // The eaten ghost is passed over, and the ghost after it is frightened too.
    for (int i : {0, 1, 3}) EXPECT_EQ(FAN_ASUSTADO, fantasmas[i].estado) << i;
    EXPECT_EQ(FAN_REGRESANDO, fantasmas[2].estado);

    // Counted in frames: the power ends on the frame that brings it to 0; eaten ghosts stay eaten.
    for (int i = 0; i < 199; i++) contar_poder();
    EXPECT_EQ(NOMPER_PODEROSO, estado_nomper);
    contar_poder();
    EXPECT_EQ(NOMPER_NORMAL, estado_nomper);
    for (int i : {0, 1, 3}) EXPECT_EQ(FAN_CAZANDO, fantasmas[i].estado) << i;
    EXPECT_EQ(FAN_REGRESANDO, fantasmas[2].estado);
    contar_poder();
    EXPECT_EQ(-1, poder);
}

TEST_F(Maze3Test, WithNoPowerPeriodLeftThePowerNeverEndsAndTheCountNeverOverflows)
{
    for (int i = 0; i < 10; i++) aumentar_velocidad();
    EXPECT_EQ(0, DURACION);
    comio_la_pastilla();
    for (int i = 0; i < 1000; i++) contar_poder();
    EXPECT_EQ(NOMPER_PODEROSO, estado_nomper);

    // A count that has run all the way down stays there instead of overflowing.
    poder = INT_MIN;
    contar_poder();
    EXPECT_EQ(INT_MIN, poder);
    EXPECT_EQ(NOMPER_PODEROSO, estado_nomper);
}

TEST_F(Maze3Test, AGhostInTheNompersCellKillsItOrIsEaten)
{
    struct Caso {
        int fantasma_estado, nomper_estado;
        int fantasma_despues, nomper_despues;
    };
    const Caso casos[] = {
        {FAN_CAZANDO, NOMPER_NORMAL, FAN_CAZANDO, NOMPER_MURIENDO},
        // A ghost just back home is chasing again: a powered Nomper dies on it.
        {FAN_CAZANDO, NOMPER_PODEROSO, FAN_CAZANDO, NOMPER_MURIENDO},
        {FAN_ASUSTADO, NOMPER_PODEROSO, FAN_REGRESANDO, NOMPER_PODEROSO},
        {FAN_ASUSTADO, NOMPER_NORMAL, FAN_ASUSTADO, NOMPER_NORMAL},
        {FAN_REGRESANDO, NOMPER_NORMAL, FAN_REGRESANDO, NOMPER_NORMAL},
    };
    for (const Caso& c : casos) {
        inicializar_tab();
        apartarFantasmas();
        fantasmas[1].x = 11;
        fantasmas[1].z = 7;
        fantasmas[1].estado = c.fantasma_estado;
        estado_nomper = c.nomper_estado;
        procesar_nomper(DIR_NINGUNA);
        EXPECT_EQ(c.fantasma_despues, fantasmas[1].estado) << c.fantasma_estado << "/" << c.nomper_estado;
        EXPECT_EQ(c.nomper_despues, estado_nomper) << c.fantasma_estado << "/" << c.nomper_estado;
    }

    // An eaten ghost in the cell is passed over, and the ghost after it is still met.
    inicializar_tab();
    apartarFantasmas();
    for (int i : {0, 3}) {
        fantasmas[i].x = 11;
        fantasmas[i].z = 7;
    }
    fantasmas[0].estado = FAN_REGRESANDO;
    fantasmas[3].estado = FAN_ASUSTADO;
    estado_nomper = NOMPER_PODEROSO;
    procesar_nomper(DIR_NINGUNA);
    EXPECT_EQ(FAN_REGRESANDO, fantasmas[3].estado);

    // Contact is judged where the step ends, after what lies there is eaten: stepping onto a power pellet
    // where a chasing ghost stands, the Nomper is powered first and eats the ghost.
    inicializar_tab();
    apartarFantasmas();
    ponerNomper(13, 12);
    rel_z = 0.8;
    fantasmas[1].x = 13;
    fantasmas[1].z = 13;
    procesar_nomper(DIR_ARRIBA);
    ASSERT_EQ(13, z_nomper);
    EXPECT_EQ(FAN_REGRESANDO, fantasmas[1].estado);
    EXPECT_EQ(NOMPER_PODEROSO, estado_nomper);
}

TEST_F(Maze3Test, DyingFreezesTheNomperAndStepsThePicturesUpToTheLast)
{
    estado_nomper = NOMPER_MURIENDO;
    for (int i = 0; i < 40; i++) procesar_nomper(DIR_ARRIBA);
    EXPECT_EQ(7, z_nomper);
    EXPECT_EQ(0, rel_z);
    EXPECT_EQ(LISTA_MUERTO_ULTIMA, nomper_muerto);
}

TEST_F(Maze3Test, ADeathOnTheStartCellLeavesTheNomperThere)
{
    huellas[3][3] = DIR_ARRIBA;
    pasadas[6][7] = 4;
    fantasmas[0].x = 9;
    fantasmas[0].dx = 0.4;
    fantasmas[0].estado = FAN_ASUSTADO;
    fantasmas[0].angulo = 35;
    murio();
    EXPECT_EQ(TAB_NOMPER, tablero[11][7]);
    EXPECT_EQ(4, vidas);
    EXPECT_EQ(DIR_NINGUNA, huellas[3][3]);
    EXPECT_EQ(0, pasadas[6][7]);
    EXPECT_EQ(7, fantasmas[0].x);
    EXPECT_EQ(0, fantasmas[0].dx);
    EXPECT_EQ(FAN_CAZANDO, fantasmas[0].estado);
    EXPECT_EQ(35, fantasmas[0].angulo);

    // Elsewhere the cell of the death is left empty and the pellets stay eaten.
    ponerNomper(5, 5);
    tablero[5][6] = TAB_VACIA;
    murio();
    EXPECT_EQ(TAB_VACIA, tablero[5][5]);
    EXPECT_EQ(TAB_VACIA, tablero[5][6]);
    EXPECT_EQ(TAB_NOMPER, tablero[11][7]);
    EXPECT_EQ(11, x_nomper);
    EXPECT_EQ(3, vidas);
}

TEST_F(Maze3Test, SpeedStepsGoUpWithoutBoundAndDownSevenTimes)
{
    for (int i = 0; i < 7; i++) disminuir_velocidad();
    EXPECT_EQ(340, DURACION);
    EXPECT_NEAR(0.025, AVANCE, 1e-9);
    EXPECT_NEAR(0.025, AVANCE_FAN, 1e-9);
    EXPECT_NEAR(-0.02, ATRASO_FAN, 1e-9);
    disminuir_velocidad();
    EXPECT_EQ(340, DURACION);
    EXPECT_NEAR(0.025, AVANCE, 1e-9);

    inicializar_tab();
    for (int i = 0; i < 12; i++) aumentar_velocidad();
    EXPECT_EQ(-40, DURACION);
    EXPECT_NEAR(0.5, AVANCE, 1e-9);
    EXPECT_NEAR(0.17, ATRASO_FAN, 1e-9);
}

TEST_F(Maze3Test, FrameRulesClearTheBoardSpeedUpAndRestartAfterTheLastLife)
{
    // Board cleared: one step faster, and everything else as at start.
    vidas = 2;
    tablero[1][1] = TAB_VACIA;
    fin_de_cuadro(false);
    EXPECT_EQ(180, DURACION);
    EXPECT_NEAR(0.225, AVANCE, 1e-9);
    EXPECT_EQ(5, vidas);
    EXPECT_EQ(TAB_BOLA_MAGICA, tablero[1][1]);

    // Lives gone: a full reset with the default speeds.
    vidas = 0;
    fin_de_cuadro(true);
    EXPECT_EQ(5, vidas);
    EXPECT_EQ(200, DURACION);
    EXPECT_DOUBLE_EQ(0.2, AVANCE);
}

TEST_F(Maze3GlTest, TheFramePassFindsTheLastPelletEatenWhilePowerPelletsRemain)
{
    for (auto& fila : tablero)
        for (int& c : fila)
            if (c == TAB_BOLA) c = TAB_VACIA;
    dibujar_tablero(DIR_NINGUNA);
    EXPECT_NEAR(0.225, AVANCE, 1e-9);
    EXPECT_EQ(105, contar(tablero, TAB_BOLA));

    // With one pellet left nothing happens.
    inicializar_tab();
    vaciarTablero();
    tablero[1][2] = TAB_BOLA;
    dibujar_tablero(DIR_NINGUNA);
    EXPECT_DOUBLE_EQ(0.2, AVANCE);
    EXPECT_EQ(1, contar(tablero, TAB_BOLA));
}

TEST_F(Maze3GlTest, TheFrameThatDrawsTheLastDyingPictureEndsTheDeathEvenAfterExtraTicks)
{
    matarNomper();
    ASSERT_EQ(NOMPER_MURIENDO, estado_nomper);
    // More ticks than pictures before the next frame.
    for (int i = 0; i < 30; i++) procesar_nomper(DIR_NINGUNA);
    dibujar_tablero(DIR_NINGUNA);
    EXPECT_EQ(NOMPER_NORMAL, estado_nomper);
    EXPECT_EQ(4, vidas);
    EXPECT_EQ(TAB_NOMPER, tablero[11][7]);
    EXPECT_EQ(LISTA_MUERTO_PRIMERA, nomper_muerto);

    // The last life: the same frame restarts the game.
    vidas = 1;
    AVANCE = 0.3;
    estado_nomper = NOMPER_MURIENDO;
    nomper_muerto = LISTA_MUERTO_ULTIMA;
    dibujar_tablero(DIR_NINGUNA);
    EXPECT_EQ(5, vidas);
    EXPECT_DOUBLE_EQ(0.2, AVANCE);
}

TEST_F(Maze3GlTest, WithAFrameAfterEveryTickADeathLastsTwentyTwoTicksAndTheGameGoesOnWithLivesLeft)
{
    reshape(8, 8);  // a small viewport keeps the frames cheap
    vidas = 2;
    tablero[1][2] = TAB_VACIA;
    matarNomper();
    ASSERT_EQ(NOMPER_MURIENDO, estado_nomper);
    dibujar_tablero(DIR_NINGUNA);  // the first dying picture
    int ticks = 0;
    while (estado_nomper == NOMPER_MURIENDO && ticks < 40) {
        procesar_nomper(DIR_NINGUNA);
        ticks++;
        dibujar_tablero(DIR_NINGUNA);
    }
    EXPECT_EQ(22, ticks);
    // One life left: the game goes on over the same board.
    EXPECT_EQ(1, vidas);
    EXPECT_EQ(TAB_VACIA, tablero[1][2]);
}

TEST_F(Maze3Test, TheMouthRunsBackAndForthOnePicturePerTick)
{
    const int esperado[] = {5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 5, 6};
    for (int e : esperado) {
        procesar_nomper(DIR_NINGUNA);
        EXPECT_EQ(e, nomper_estado);
    }
}
