// Ghost steering: footprints, chasing, fleeing and homing rules, the fallback, steps and contact.
#include <GL/freeglut.h>

#include <climits>
#include <cmath>

#include "maze3_fixture.h"

using maze3test::Maze3GlTest;
using maze3test::Maze3Test;

namespace {

void ponerFantasma(int i, int x, int z, int dir, int estado)
{
    fantasmas[i].x = x;
    fantasmas[i].z = z;
    fantasmas[i].dx = 0;
    fantasmas[i].dz = 0;
    fantasmas[i].dir = dir;
    fantasmas[i].estado = estado;
}

}  // namespace

TEST_F(Maze3Test, FootprintsRunAlongTheFourLinesOfSightUpToTheWalls)
{
    // The Nomper enters (11, 8) from the start cell.
    for (int i = 0; i < 5; i++) procesar_nomper(DIR_ARRIBA);
    ASSERT_EQ(8, z_nomper);
    EXPECT_EQ(DIR_NINGUNA, huellas[11][8]);  // its own cell
    EXPECT_EQ(DIR_DERECHA, huellas[10][8]);  // x-1 side: go x+1
    EXPECT_EQ(DIR_DERECHA, huellas[9][8]);
    EXPECT_EQ(DIR_NINGUNA, huellas[7][8]);  // beyond the wall at (8, 8)
    for (int z = 9; z <= 13; z++) EXPECT_EQ(DIR_ABAJO, huellas[11][z]);
    for (int z = 1; z <= 7; z++) EXPECT_EQ(DIR_ARRIBA, huellas[11][z]);
    EXPECT_EQ(DIR_NINGUNA, huellas[12][8]);

    procesar_huellas(9, 8);
    EXPECT_EQ(DIR_IZQUIERDA, huellas[10][8]);  // overwritten by the newer mark
    EXPECT_EQ(DIR_IZQUIERDA, huellas[11][8]);
}

TEST_F(Maze3Test, WithoutMarksAllGhostsLeaveHomeByTheLeastVisitedRule)
{
    procesar_fantasmas();
    for (const DatosFantasma& f : fantasmas) {
        EXPECT_EQ(DIR_IZQUIERDA, f.dir);
        EXPECT_NEAR(-0.2, f.dx, 1e-9);
    }
    EXPECT_EQ(4, pasadas[6][7]);
    for (int i = 0; i < 4; i++) procesar_fantasmas();
    for (const DatosFantasma& f : fantasmas) {
        EXPECT_EQ(6, f.x);
        EXPECT_EQ(0, f.dx);
    }
}

TEST_F(Maze3Test, ChasingGhostsTakeMarksThatDoNotPointBackAndEraseThem)
{
    // (5, 5): open at z+1, z-1 and x+1.
    ponerFantasma(0, 5, 5, DIR_ARRIBA, FAN_CAZANDO);
    ponerFantasma(1, 5, 5, DIR_ARRIBA, FAN_CAZANDO);
    huellas[5][6] = DIR_ABAJO;    // points back at (5, 5): ignored
    huellas[5][4] = DIR_ABAJO;    // leads on along z-1
    huellas[6][5] = DIR_DERECHA;  // leads on along x+1
    EXPECT_EQ(DIR_ABAJO, dame_mejor_dir(0));
    EXPECT_EQ(DIR_NINGUNA, huellas[5][4]);
    EXPECT_EQ(DIR_ABAJO, huellas[5][6]);
    // A second ghost at the same place does not find the erased mark.
    EXPECT_EQ(DIR_DERECHA, dame_mejor_dir(1));
    EXPECT_EQ(DIR_NINGUNA, dame_mejor_dir(1));
}

TEST_F(Maze3Test, ChasingGhostsLookAtTheFourNeighboursInOrderPastMarksThatPointBack)
{
    // At the crossroads (5, 7). Marks of the neighbours z+1, z-1, x+1, x-1 (5 none); the marks that point
    // back at (5, 7) are 4, 1, 3 and 2 in that order. Only the mark of the neighbour taken is erased.
    struct Caso {
        int marcas[4];
        int esperado;
        const char* que;
    };
    const Caso casos[] = {
        {{4, 1, 3, 3}, DIR_IZQUIERDA, "three marks pointing back, then x-1 leads on"},
        {{4, 1, 3, 2}, DIR_NINGUNA, "every mark points back"},
        {{2, 4, 2, 3}, DIR_ARRIBA, "z+1 first, also with a mark that turns"},
        {{5, 4, 2, 3}, DIR_ABAJO, "z-1 before x+1 and x-1"},
        {{5, 5, 2, 3}, DIR_DERECHA, "x+1 before x-1"},
    };
    const int dirs[4] = {DIR_ARRIBA, DIR_ABAJO, DIR_DERECHA, DIR_IZQUIERDA};
    for (const Caso& c : casos) {
        inicializar_tab();
        int* const marcas[4] = {&huellas[5][8], &huellas[5][6], &huellas[6][7], &huellas[4][7]};
        for (int k = 0; k < 4; k++) *marcas[k] = c.marcas[k];
        ponerFantasma(0, 5, 7, DIR_ARRIBA, FAN_CAZANDO);
        EXPECT_EQ(c.esperado, dame_mejor_dir(0)) << c.que;
        for (int k = 0; k < 4; k++)
            EXPECT_EQ(dirs[k] == c.esperado ? DIR_NINGUNA : c.marcas[k], *marcas[k]) << c.que << " " << k;
    }
}

TEST_F(Maze3Test, FrightenedGhostsTurnAwayFromTheNompersSide)
{
    // (6, 4): z+1 open, z-1 wall, x-1 open, x+1 wall. The Nomper's mark lies on the z+1 side.
    ponerFantasma(0, 6, 4, DIR_ARRIBA, FAN_ASUSTADO);
    huellas[6][5] = DIR_ARRIBA;
    EXPECT_EQ(DIR_IZQUIERDA, dame_otra_dir(0));
    EXPECT_EQ(DIR_NINGUNA, huellas[6][5]);

    // With a mark on the x-1 neighbour no option holds and the trigger stays.
    huellas[6][5] = DIR_ARRIBA;
    huellas[5][4] = DIR_ARRIBA;
    EXPECT_EQ(DIR_NINGUNA, dame_otra_dir(0));
    EXPECT_EQ(DIR_ARRIBA, huellas[6][5]);
    // The fallback then decides.
    EXPECT_NE(DIR_NINGUNA, dir_fantasma(0));

    // A mark on the z-1 side pointing at the Nomper beyond: first option is z+1.
    ponerFantasma(1, 5, 5, DIR_ARRIBA, FAN_ASUSTADO);
    huellas[5][4] = DIR_ABAJO;
    EXPECT_EQ(DIR_ARRIBA, dame_otra_dir(1));
}

TEST_F(Maze3Test, FleeingTriesItsFourBlocksAndTheirOptionsInOrder)
{
    // A frightened ghost at (5, 5) with all four neighbours open unless a case closes one. Marks of the
    // neighbours: z+1, z-1, x+1, x-1 (5 none); the trigger of the block taken is erased, other marks stay.
    struct Caso {
        int arriba, abajo, derecha, izquierda;  // marks of (5, 6), (5, 4), (6, 5), (4, 5)
        int cerrada;                            // ghost direction of a neighbour made a wall, 5 none
        int esperado;
        int borrada;  // ghost direction of the neighbour whose mark is erased, 5 none
        const char* que;
    };
    const Caso casos[] = {
        {1, 4, 5, 5, 5, 4, 1, "block 1 before block 2"},
        {5, 4, 5, 3, 5, 1, 4, "block 2 before block 3"},
        {5, 5, 2, 3, 5, 2, 3, "block 3 before block 4"},
        {5, 5, 2, 5, 5, 3, 2, "block 4"},
        {1, 5, 5, 5, 4, 3, 1, "block 1, z-1 closed: x-1 before x+1"},
        {1, 5, 5, 2, 4, 2, 1, "block 1, z-1 closed, x-1 marked: x+1"},
        {1, 5, 3, 2, 4, 5, 5, "block 1, no option: none, nothing erased"},
        {5, 5, 5, 3, 2, 4, 3, "block 3, x+1 closed: z-1 before z+1"},
        {5, 4, 2, 3, 1, 2, 3, "block 2 without options gives way to block 3"},
    };
    for (const Caso& c : casos) {
        inicializar_tab();
        tablero[5][6] = tablero[5][4] = tablero[6][5] = tablero[4][5] = TAB_VACIA;
        int* const marcas[4] = {&huellas[5][6], &huellas[5][4], &huellas[6][5], &huellas[4][5]};
        const int antes[4] = {c.arriba, c.abajo, c.derecha, c.izquierda};
        for (int k = 0; k < 4; k++) *marcas[k] = antes[k];
        const int dirs[4] = {DIR_ARRIBA, DIR_ABAJO, DIR_DERECHA, DIR_IZQUIERDA};
        for (int k = 0; k < 4; k++)
            if (dirs[k] == c.cerrada) tablero[5 + (k == 2) - (k == 3)][5 + (k == 0) - (k == 1)] = TAB_PARED;
        ponerFantasma(0, 5, 5, DIR_ARRIBA, FAN_ASUSTADO);
        EXPECT_EQ(c.esperado, dame_otra_dir(0)) << c.que;
        for (int k = 0; k < 4; k++)
            EXPECT_EQ(dirs[k] == c.borrada ? DIR_NINGUNA : antes[k], *marcas[k]) << c.que;
    }
}

TEST_F(Maze3Test, EatenGhostsWalkHomeTryingXFirstAndForbiddingReversals)
{
    // Left of home on its row: x+1 leads straight in.
    ponerFantasma(0, 6, 7, DIR_IZQUIERDA, FAN_REGRESANDO);
    EXPECT_EQ(DIR_DERECHA, dame_regreso_dir(0));
    EXPECT_EQ(DIR_IZQUIERDA, fantasmas[0].prohibida_x);

    // At (5, 5) the x way towards home is open; once forbidden, the z way is taken instead.
    ponerFantasma(1, 5, 5, DIR_ARRIBA, FAN_REGRESANDO);
    EXPECT_EQ(DIR_DERECHA, dame_regreso_dir(1));
    fantasmas[1].dir = DIR_IZQUIERDA;
    fantasmas[1].prohibida_x = DIR_DERECHA;
    EXPECT_EQ(DIR_ARRIBA, dame_regreso_dir(1));
    EXPECT_EQ(DIR_ABAJO, fantasmas[1].prohibida_z);

    // At home: chasing again, no way of its own.
    ponerFantasma(2, 7, 7, DIR_DERECHA, FAN_REGRESANDO);
    fantasmas[2].prohibida_x = DIR_IZQUIERDA;
    EXPECT_EQ(DIR_NINGUNA, dame_regreso_dir(2));
    EXPECT_EQ(FAN_CAZANDO, fantasmas[2].estado);
    EXPECT_EQ(DIR_NINGUNA, fantasmas[2].prohibida_x);
    EXPECT_EQ(DIR_IZQUIERDA, dir_fantasma(2));
}

TEST_F(Maze3Test, EatenGhostsTryOnlyTheWaysOnHomesSideAndForbidTheClosedOnes)
{
    // Home is (7, 7). Each ghost starts with no forbidden way.
    struct Caso {
        int x, z, dir;
        int esperado, prohibida_x, prohibida_z;  // the way, and the forbidden ways after the decision
        const char* que;
    };
    const Caso casos[] = {
        {9, 5, DIR_IZQUIERDA, DIR_IZQUIERDA, DIR_DERECHA, DIR_NINGUNA, "beyond home in x: x-1"},
        {3, 13, DIR_ARRIBA, DIR_ABAJO, DIR_NINGUNA, DIR_ARRIBA, "x+1 closed, then z-1"},
        {9, 7, DIR_ARRIBA, DIR_NINGUNA, DIR_IZQUIERDA, DIR_NINGUNA,
         "x-1 closed is forbidden; level with home in z, no z way"},
        {7, 5, DIR_ARRIBA, DIR_NINGUNA, DIR_NINGUNA, DIR_ARRIBA,
         "level with home in x, no x way; z+1 closed is forbidden"},
    };
    for (const Caso& c : casos) {
        inicializar_tab();
        ponerFantasma(0, c.x, c.z, c.dir, FAN_REGRESANDO);
        EXPECT_EQ(c.esperado, dame_regreso_dir(0)) << c.que;
        EXPECT_EQ(c.prohibida_x, fantasmas[0].prohibida_x) << c.que;
        EXPECT_EQ(c.prohibida_z, fantasmas[0].prohibida_z) << c.que;
        EXPECT_EQ(FAN_REGRESANDO, fantasmas[0].estado) << c.que;
    }
}

TEST_F(Maze3Test, EachStateDecidesByItsOwnRuleBeforeTheLeastVisitedOne)
{
    // At (5, 5), open at z+1, z-1 and x+1, going z+1 with no visits: the least-visited rule alone would go on
    // along z+1. The Nomper was last seen towards x+1 (mark 2 on (6, 5)).
    struct Caso {
        int x, z, dir, estado;
        int marca;  // mark of (6, 5)
        int esperado;
        int marcaDespues, estadoDespues;
        const char* que;
    };
    const Caso casos[] = {
        {5, 5, DIR_ARRIBA, FAN_CAZANDO, DIR_NINGUNA, DIR_ARRIBA, DIR_NINGUNA, FAN_CAZANDO,
         "no mark: least visited"},
        {5, 5, DIR_ARRIBA, FAN_CAZANDO, DIR_DERECHA, DIR_DERECHA, DIR_NINGUNA, FAN_CAZANDO,
         "chasing: onto the mark"},
        {5, 5, DIR_ARRIBA, FAN_ASUSTADO, DIR_DERECHA, DIR_ABAJO, DIR_NINGUNA, FAN_ASUSTADO,
         "frightened: flees"},
        {5, 5, DIR_ARRIBA, FAN_REGRESANDO, DIR_DERECHA, DIR_DERECHA, DIR_DERECHA, FAN_REGRESANDO,
         "eaten: towards home along x, the mark left alone"},
        {7, 7, DIR_DERECHA, FAN_REGRESANDO, DIR_NINGUNA, DIR_IZQUIERDA, DIR_NINGUNA, FAN_CAZANDO,
         "eaten at home: chasing again and out the only way"},
    };
    for (const Caso& c : casos) {
        inicializar_tab();
        ponerFantasma(0, c.x, c.z, c.dir, c.estado);
        huellas[6][5] = c.marca;
        EXPECT_EQ(c.esperado, dir_fantasma(0)) << c.que;
        EXPECT_EQ(c.marcaDespues, huellas[6][5]) << c.que;
        EXPECT_EQ(c.estadoDespues, fantasmas[0].estado) << c.que;
    }
}

TEST_F(Maze3Test, TheFallbackPrefersTheLeastVisitedNeighbourAndGoingOn)
{
    // At the crossroads (5, 7), the candidates looked at in the order z+1, z-1, x+1, x-1.
    struct Caso {
        int dir;
        int arriba, abajo, derecha, izquierda;  // visits of (5, 8), (5, 6), (6, 7), (4, 7)
        int esperado;
    };
    const Caso casos[] = {
        {DIR_ARRIBA, 0, 0, 0, 99, DIR_ARRIBA},    // going on along z+1 wins a tie
        {DIR_ABAJO, 0, 0, 0, 99, DIR_ABAJO},      // turning back along z is penalised
        {DIR_ARRIBA, 11, 0, 0, 99, DIR_ABAJO},    // the bias is 10
        {DIR_ARRIBA, 10, 0, 0, 99, DIR_ARRIBA},   // and the comparison strict
        {DIR_DERECHA, 3, 3, 2, 99, DIR_DERECHA},  // least visited
        {DIR_DERECHA, 3, 3, 3, 99, DIR_ARRIBA},   // ties keep the earlier candidate
        // Each nearer way drops the farther one looked at before it, whichever comes first.
        {DIR_ARRIBA, 50, 3, 2, 1, DIR_IZQUIERDA},
        {DIR_ARRIBA, 50, 1, 2, 3, DIR_ABAJO},
        {DIR_ARRIBA, 50, 3, 1, 2, DIR_DERECHA},
        {DIR_ARRIBA, 50, 2, 3, 1, DIR_IZQUIERDA},
        {DIR_ARRIBA, 50, 2, 2, 2, DIR_ABAJO},  // ties keep the earliest
        {DIR_ARRIBA, 50, 3, 2, 2, DIR_DERECHA},
        {DIR_ARRIBA, 50, 2, 3, 2, DIR_ABAJO},
        // Going z-1, the way back along z+1 weighs 10 visits more.
        {DIR_ABAJO, 0, 9, 10, 10, DIR_ABAJO},
        {DIR_ABAJO, 0, 10, 10, 10, DIR_ARRIBA},
        // Going x-1, the best way before x-1 weighs 10 visits more; going x+1, 10 fewer.
        {DIR_IZQUIERDA, 5, 5, 5, 14, DIR_IZQUIERDA},
        {DIR_IZQUIERDA, 5, 5, 5, 15, DIR_ARRIBA},
        {DIR_DERECHA, 15, 15, 15, 4, DIR_IZQUIERDA},
        {DIR_DERECHA, 15, 15, 15, 5, DIR_ARRIBA},
    };
    for (const Caso& c : casos) {
        inicializar_tab();
        ponerFantasma(0, 5, 7, c.dir, FAN_CAZANDO);
        pasadas[5][8] = c.arriba;
        pasadas[5][6] = c.abajo;
        pasadas[6][7] = c.derecha;
        pasadas[4][7] = c.izquierda;
        EXPECT_EQ(c.esperado, dir_fantasma(0))
            << c.dir << " " << c.arriba << " " << c.abajo << " " << c.derecha << " " << c.izquierda;
    }
}

TEST_F(Maze3Test, TheLeastVisitedRuleFindsTheWayOutHoweverOftenTheCellsWerePassed)
{
    // (1, 6) opens only towards z-1. With every count that high and no marks, the ghost still leaves.
    for (int visitas : {10000, 10010, INT_MAX}) {
        inicializar_tab();
        apartarFantasmas();
        ponerFantasma(0, 1, 6, DIR_ARRIBA, FAN_CAZANDO);
        for (auto& fila : pasadas)
            for (int& p : fila) p = visitas;
        procesar_fantasmas();
        EXPECT_EQ(DIR_ABAJO, fantasmas[0].dir) << visitas;
        EXPECT_NEAR(-0.2, fantasmas[0].dz, 1e-9) << visitas;
        // A count at the top stays there.
        EXPECT_EQ(visitas == INT_MAX ? INT_MAX : visitas + 1, pasadas[1][5]) << visitas;
    }
}

TEST_F(Maze3Test, GhostStepsByStateAndDecisionsOnlyAtCentres)
{
    apartarFantasmas();
    // Frightened ghosts cross a cell in 7 ticks, the others in 5.
    ponerFantasma(0, 9, 2, DIR_ARRIBA, FAN_ASUSTADO);
    ponerFantasma(1, 9, 12, DIR_ABAJO, FAN_REGRESANDO);
    for (int i = 0; i < 6; i++) procesar_fantasmas();
    EXPECT_EQ(2, fantasmas[0].z);
    procesar_fantasmas();
    EXPECT_EQ(3, fantasmas[0].z);

    // The power ends mid-cell: the ghost finishes the cell at the normal step, on its way.
    inicializar_tab();
    apartarFantasmas();
    ponerFantasma(0, 9, 2, DIR_ARRIBA, FAN_ASUSTADO);
    procesar_fantasmas();
    procesar_fantasmas();
    fantasmas[0].estado = FAN_CAZANDO;
    huellas[9][1] = DIR_ARRIBA;  // a mark it would take at a centre
    const int antes = fantasmas[0].dir;
    procesar_fantasmas();
    EXPECT_EQ(antes, fantasmas[0].dir);
    EXPECT_NEAR(0.5, fantasmas[0].dz, 1e-9);

    // At the slowest speed frightened ghosts are the faster ones.
    inicializar_tab();
    for (int i = 0; i < 7; i++) disminuir_velocidad();
    apartarFantasmas();
    ponerFantasma(0, 9, 2, DIR_ARRIBA, FAN_ASUSTADO);
    ponerFantasma(1, 9, 12, DIR_ABAJO, FAN_CAZANDO);
    procesar_fantasmas();
    EXPECT_GT(fantasmas[0].dz, -fantasmas[1].dz);
}

TEST_F(Maze3Test, GhostContactAfterEachStepAndNothingMovesWhileTheNomperDies)
{
    apartarFantasmas();
    // Ghost 0 steps into the Nomper's cell (11, 7) from (11, 6) within one tick.
    ponerFantasma(0, 11, 6, DIR_ARRIBA, FAN_CAZANDO);
    fantasmas[0].dz = 0.9;
    procesar_fantasmas();
    EXPECT_EQ(7, fantasmas[0].z);
    EXPECT_EQ(NOMPER_MURIENDO, estado_nomper);
    // The ghosts after it still take their step of that tick: ghost 3 leaves (1, 1) along z+1.
    EXPECT_EQ(DIR_ARRIBA, fantasmas[3].dir);
    EXPECT_NEAR(0.2, fantasmas[3].dz, 1e-9);
    const DatosFantasma antes = fantasmas[1];
    procesar_fantasmas();
    EXPECT_EQ(antes.dx, fantasmas[1].dx);
    EXPECT_EQ(antes.dz, fantasmas[1].dz);

    // A frightened ghost meeting a powered Nomper is eaten.
    inicializar_tab();
    apartarFantasmas();
    estado_nomper = NOMPER_PODEROSO;
    ponerFantasma(2, 11, 6, DIR_ARRIBA, FAN_ASUSTADO);
    fantasmas[2].dz = 0.9;
    procesar_fantasmas();
    EXPECT_EQ(FAN_REGRESANDO, fantasmas[2].estado);
    EXPECT_EQ(NOMPER_PODEROSO, estado_nomper);
}

TEST_F(Maze3Test, VisitCountsAndOpenWays)
{
    pase(5, 5, DIR_ARRIBA);
    pase(5, 5, DIR_DERECHA);
    pase(5, 5, DIR_IZQUIERDA);
    pase(5, 5, DIR_NINGUNA);
    EXPECT_EQ(1, pasadas[5][6]);
    EXPECT_EQ(1, pasadas[6][5]);
    EXPECT_EQ(1, pasadas[4][5]);
    EXPECT_TRUE(puedo_mover(5, 5, DIR_DERECHA));
    EXPECT_FALSE(puedo_mover(5, 5, DIR_IZQUIERDA));
    EXPECT_FALSE(puedo_mover(5, 5, DIR_NINGUNA));
    EXPECT_FALSE(puedo_mover(5, 5, 0));
}

TEST_F(Maze3GlTest, ALongGameKeepsEveryPieceOnOpenCells)
{
    // Ticks with a frame every few of them (as after input, ticks outnumber frames) and an arrow every few
    // ticks from a fixed sequence. This sequence reaches, within 800 ticks, a power pellet, an eaten ghost,
    // deaths and the restart after the last life; the frames, which the death and the restart need, are
    // what costs time, so the game is no longer than that.
    reshape(8, 8);  // a small viewport keeps the frames cheap
    unsigned semilla = 72;
    const int flechas[4] = {GLUT_KEY_LEFT, GLUT_KEY_UP, GLUT_KEY_RIGHT, GLUT_KEY_DOWN};
    int muertes = 0, comidos = 0, reinicios = 0;  // deaths, ticks that ended with a ghost eaten, restarts
    for (int t = 0; t < 800; t++) {
        if (t % 7 == 0) {
            semilla = semilla * 1103515245u + 12345u;
            special(flechas[(semilla >> 16) % 4], 0, 0);
        }
        const int vidas_antes = vidas;
        timer(1);
        for (const DatosFantasma& f : fantasmas) comidos += f.estado == FAN_REGRESANDO;
        if (t % 8 == 0) display();
        muertes += vidas != vidas_antes;
        reinicios += vidas_antes == 1 && vidas == 5;
        int nompers = 0;
        for (auto& fila : tablero)
            for (int c : fila) nompers += c == TAB_NOMPER;
        ASSERT_EQ(1, nompers) << t;
        ASSERT_NE(TAB_PARED, tablero[x_nomper][z_nomper]) << t;
        for (const DatosFantasma& f : fantasmas) {
            ASSERT_NE(TAB_PARED, tablero[f.x][f.z]) << t;
            ASSERT_LT(std::abs(f.dx), 1.0) << t;
            ASSERT_LT(std::abs(f.dz), 1.0) << t;
            ASSERT_TRUE(f.dx == 0 || f.dz == 0) << t;
        }
    }
    EXPECT_GT(muertes, 0);
    EXPECT_GT(comidos, 0);
    EXPECT_GT(reinicios, 0);
}
