// maze5's tick: the Nomper's step, eating, contact, power mode, and the ghosts' decisions, steps and flights.
#include <GL/freeglut.h>

#include <cmath>

#include "maze5_fixture.h"

using namespace maze5test;

namespace {

void ticks(int n)
{
    for (int k = 0; k < n; k++) avanzarTick();
}

void ponerNomper(float x, float y, int dir)
{
    posNomper[0] = x;
    posNomper[1] = y;
    dirNomper[ACTUAL] = dirNomper[ANTERIOR] = dir;
}

}  // namespace

TEST_F(Maze5Test, FirstStepFromTheStartEatsColumn13Or14OfLine22)
{
    const struct {
        int dir, columna;
    } casos[] = {{DERECHA, 13}, {ABAJO, 13}, {IZQUIERDA, 14}, {ARRIBA, 14}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dir);
        estadoInicial();
        dirNomper[ACTUAL] = dirNomper[ANTERIOR] = c.dir;
        avanzarTick();
        EXPECT_EQ(VACIO, grilla[c.columna][22]);
        EXPECT_EQ(PASTILLA, grilla[27 - c.columna][22]);
        EXPECT_EQ(10, puntaje);
    }
}

// Horizontal steps eat by the position before the step, vertical ones by the moved position.
TEST_F(Maze5Test, PelletAheadIsEatenOneTickLaterAcrossThanAlong)
{
    int tickComido[2] = {0, 0};
    for (int vertical = 0; vertical < 2; vertical++) {
        puntaje = 0;
        ponerGrilla(std::vector<std::string>(FILAS, "P" + std::string(26, ' ') + "P"));
        apartarFantasmas();
        grilla[14][20] = VACIO;
        if (vertical) {
            grilla[10][21] = PASTILLA;
            ponerNomper(centroX(10), centroY(20), ABAJO);
        } else {
            grilla[11][20] = PASTILLA;
            ponerNomper(centroX(10), centroY(20), DERECHA);
        }
        for (int t = 1; t <= 10 && !tickComido[vertical]; t++) {
            avanzarTick();
            if (puntaje == 10) tickComido[vertical] = t;
        }
    }
    EXPECT_EQ(7, tickComido[0]);
    EXPECT_EQ(6, tickComido[1]);
}

// In each direction a step of 0.375 would put the leading edge into the wall cell; the retry moves the
// Nomper 0.23333333 instead, which keeps it clear of the wall.
TEST_F(Maze5Test, FastNomperRetriesAShorterStepAgainstAWall)
{
    const struct {
        int dir;
        float x, y;         // where the Nomper stands
        int columna, fila;  // the wall ahead
        float xDespues, yDespues;
    } casos[] = {
        // Walls at x 6 to 7, x -7 to -6, y 6 to 7 and y -6 to -7.
        {DERECHA, 5.3f, centroY(20), 20, 20, 5.3f + 0.375f + 0.23333333f - 0.375f, centroY(20)},
        {IZQUIERDA, -5.3f, centroY(20), 7, 20, -5.3f - 0.375f - 0.23333333f + 0.375f, centroY(20)},
        {ARRIBA, centroX(10), 5.3f, 10, 8, centroX(10), 5.3f + 0.375f + 0.23333333f - 0.375f},
        {ABAJO, centroX(10), -5.3f, 10, 21, centroX(10), -5.3f - 0.375f - 0.23333333f + 0.375f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dir);
        std::vector<std::string> lineas(FILAS, "P" + std::string(COLUMNAS - 2, ' ') + "P");
        lineas[0] = lineas[FILAS - 1] = std::string(COLUMNAS, 'P');
        ponerGrilla(lineas);
        grilla[c.columna][c.fila] = PARED;
        apartarFantasmas();
        velocidadNomper = 0.375f;
        ponerNomper(c.x, c.y, c.dir);
        avanzarTick();
        EXPECT_FLOAT_EQ(c.xDespues, posNomper[0]);
        EXPECT_FLOAT_EQ(c.yDespues, posNomper[1]);
        EXPECT_EQ(c.dir, dirNomper[ACTUAL]);
    }

    // At a third of a cell per tick or less there is no retry: the Nomper stops where it is.
    pasilloHorizontal(20);
    grilla[20][20] = PARED;
    velocidadNomper = 0.3f;
    ponerNomper(5.4f, centroY(20), DERECHA);
    avanzarTick();
    EXPECT_EQ(5.4f, posNomper[0]);
    EXPECT_EQ(QUIETO, dirNomper[ACTUAL]);
    EXPECT_EQ(DERECHA, dirNomper[ANTERIOR]);
}

// A turn against a wall falls back on the previous direction within the same tick (a nested tick, so the
// ghosts step twice); two presses of the blocked key make the Nomper stop.
TEST_F(Maze5Test, TurnIntoAWallRunsOnInANestedTickOrStopsAfterTwoPresses)
{
    pasilloHorizontal(20);
    ponerGrilla({});
    for (int i = 1; i < 27; i++) grilla[i][20] = VACIO;
    for (int j = 1; j < 29; j++) grilla[2][j] = VACIO;  // a ghost's corridor down column 2
    apartarFantasmas();
    posFantasma[0][0] = centroX(2);
    posFantasma[0][1] = centroY(5);
    dirFantasma[0][ACTUAL] = dirFantasma[0][ANTERIOR] = ABAJO;
    ponerNomper(centroX(10), centroY(20), DERECHA);

    teclasEspeciales(GLUT_KEY_UP, 0, 0);
    EXPECT_EQ(ARRIBA, dirNomper[ACTUAL]);
    EXPECT_EQ(DERECHA, dirNomper[ANTERIOR]);
    avanzarTick();
    EXPECT_FLOAT_EQ(centroX(10) + 0.15f, posNomper[0]);
    EXPECT_EQ(DERECHA, dirNomper[ACTUAL]);
    EXPECT_EQ(2, tickIA);
    EXPECT_FLOAT_EQ(centroY(5) - 0.3f, posFantasma[0][1]);

    teclasEspeciales(GLUT_KEY_UP, 0, 0);
    teclasEspeciales(GLUT_KEY_UP, 0, 0);
    const float x = posNomper[0];
    avanzarTick();
    EXPECT_EQ(x, posNomper[0]);
    EXPECT_EQ(QUIETO, dirNomper[ACTUAL]);
}

// Contact compares the differences of x + 28 and of y + 30, taken in single precision, with 0.35 in single
// precision: 28.35 and 30.35 round up, so a ghost exactly 0.35 away in a float does not touch, while one
// 0.3499992 away does.
TEST_F(Maze5Test, ContactIsJudgedOnTheShiftedSinglePrecisionDifferences)
{
    const struct {
        float dx, dy;
        bool toca;
    } casos[] = {
        {0.3499992f, 0.0f, true},   {0.35f, 0.0f, false},
        {-0.3499992f, 0.0f, true},  {-0.35f, 0.0f, false},
        {0.0f, 0.3499992f, true},   {0.0f, 0.35f, false},
        {0.0f, -0.35f, false},      {0.3499992f, -0.3499992f, true},
        {0.3499992f, 0.36f, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        estadoInicial();
        apartarFantasmas();
        posNomper[0] = posNomper[1] = 0.0f;  // inside the ghost house, where nothing blocks a ghost's test
        posFantasma[1][0] = c.dx;
        posFantasma[1][1] = c.dy;
        avanzarTick();
        EXPECT_EQ(c.toca, muriendo);
        EXPECT_EQ(c.toca ? 2 : 3, vidasRestantes);
    }
}

// Every ghost is tested, an eaten one passed over without ending the test of those after it (ghost 3 is
// tested first): outside power mode touching costs one life however many touch, and an eaten ghost on its
// way home is harmless; in power mode each touching ghost is eaten and scores once.
TEST_F(Maze5Test, GhostContactCostsOneLifeOrFeedsTheNomperInPowerMode)
{
    const struct {
        bool poder;
        const char* fantasmas;  // ghosts 1 to 3: 't' touching, 'e' eaten and touching, '.' just out of reach
        int vidas, puntaje;
        const char* comidos;  // ghosts 1 to 3 eaten after the tick
    } casos[] = {
        {false, "t..", 2, 0, "000"},    {false, ".t.", 2, 0, "000"},    {false, "..t", 2, 0, "000"},
        {false, "tt.", 2, 0, "000"},    {false, "..e", 3, 0, "001"},    {false, "t.e", 2, 0, "001"},
        {true, "tt.", 3, 20000, "110"}, {true, "..t", 3, 10000, "001"}, {true, "t.e", 3, 10000, "101"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fantasmas << (c.poder ? " power" : ""));
        estadoInicial();
        pasilloHorizontal(20);
        ponerNomper(centroX(10), centroY(20), QUIETO);
        modoPoder = c.poder;
        for (int g = 0; g < 3; g++) {
            posFantasma[g][0] = centroX(10) + (c.fantasmas[g] == '.' ? -0.4f : 0.3f);
            posFantasma[g][1] = centroY(20);
            comido[g] = c.fantasmas[g] == 'e';
        }
        avanzarTick();
        EXPECT_EQ(c.vidas, vidasRestantes);
        EXPECT_EQ(c.vidas < 3, muriendo);
        EXPECT_EQ(c.puntaje, puntaje);
        for (int g = 0; g < 3; g++) EXPECT_EQ(c.comidos[g] == '1', comido[g]) << g;
    }
}

// Contact is judged on the positions before anybody moves: a Nomper that runs from a ghost touching it is
// caught, and still makes its step, while the ghosts stand and decide nothing; a ghost that steps onto the
// Nomper catches it only in the next tick; a power pellet eaten in the tick of a catch comes too late.
TEST_F(Maze5Test, ContactIsJudgedBeforeAnybodyMoves)
{
    pasilloHorizontal(20);
    apartarFantasmas();
    ponerNomper(centroX(10), centroY(20), DERECHA);
    posFantasma[0][0] = centroX(10) - 0.3f;
    posFantasma[0][1] = centroY(20);
    dirFantasma[0][ACTUAL] = dirFantasma[0][ANTERIOR] = DERECHA;
    avanzarTick();
    EXPECT_TRUE(muriendo);
    EXPECT_EQ(2, vidasRestantes);
    EXPECT_FLOAT_EQ(centroX(10) + 0.15f, posNomper[0]);
    EXPECT_EQ(centroX(10) - 0.3f, posFantasma[0][0]);
    EXPECT_EQ(0, tickIA);

    estadoInicial();
    pasilloHorizontal(20);
    apartarFantasmas();
    ponerNomper(centroX(10), centroY(20), QUIETO);
    posFantasma[0][0] = centroX(10) + 0.45f;
    posFantasma[0][1] = centroY(20);
    dirFantasma[0][ACTUAL] = dirFantasma[0][ANTERIOR] = IZQUIERDA;
    avanzarTick();
    EXPECT_FALSE(muriendo);
    EXPECT_FLOAT_EQ(centroX(10) + 0.3f, posFantasma[0][0]);
    avanzarTick();
    EXPECT_TRUE(muriendo);

    estadoInicial();
    pasilloHorizontal(20);
    apartarFantasmas();
    grilla[10][20] = BOLA;
    ponerNomper(centroX(10), centroY(20), DERECHA);
    posFantasma[0][0] = centroX(10) + 0.3f;
    posFantasma[0][1] = centroY(20);
    avanzarTick();
    EXPECT_EQ(2, vidasRestantes);
    EXPECT_FALSE(comido[0]);
    EXPECT_TRUE(modoPoder);
    EXPECT_EQ(1000, puntaje);
}

// A power pellet halves the ghosts' speed once; another during power mode restarts the count of 200 ticks.
TEST_F(Maze5Test, PowerPelletsHalveTheGhostSpeedOnceAndRestartTheCount)
{
    pasilloHorizontal(20);
    apartarFantasmas();
    grilla[11][20] = BOLA;
    grilla[12][20] = BOLA;
    ponerNomper(centroX(11), centroY(20), DERECHA);
    avanzarTick();
    EXPECT_TRUE(modoPoder);
    EXPECT_FLOAT_EQ(0.075f, velocidadFantasmas);
    EXPECT_EQ(1000, puntaje);
    ticks(6);
    ASSERT_EQ(2000, puntaje);
    EXPECT_FLOAT_EQ(0.075f, velocidadFantasmas);
    EXPECT_EQ(0, tickPoder);
    dirNomper[ACTUAL] = dirNomper[ANTERIOR] = QUIETO;
    for (int t = 0; t < 1000 && tickPoder < 200; t++) avanzarTick();
    ASSERT_GE(tickPoder, 200) << "the power count stopped: 1000 ticks did not bring it to 200";
    EXPECT_TRUE(modoPoder);
    avanzarTick();
    EXPECT_FALSE(modoPoder);
    EXPECT_FLOAT_EQ(0.15f, velocidadFantasmas);
}

TEST_F(Maze5Test, LosingTheLastLifeFreezesTheTick)
{
    vidasRestantes = 1;
    posFantasma[1][0] = posNomper[0];
    posFantasma[1][1] = posNomper[1];
    avanzarTick();
    EXPECT_EQ(0, vidasRestantes);
    const int ia = tickIA;
    const float gx = posFantasma[0][0];
    muriendo = false;  // the loss screen holds even when nobody is dying
    dirNomper[ACTUAL] = DERECHA;
    ticks(5);
    EXPECT_EQ(ia, tickIA);
    EXPECT_EQ(gx, posFantasma[0][0]);
    EXPECT_EQ(0.0f, posNomper[0]);
}

// Through the top edge the eaten cell would be line 30, one past the grid: nothing is eaten there (in
// particular not the first cell of the next column).
TEST_F(Maze5Test, WrapThroughTheTopEatsNothingOutsideTheGrid)
{
    std::vector<std::string> lineas(FILAS, std::string(COLUMNAS, 'P'));
    for (auto& l : lineas) l[20] = ' ';
    ponerGrilla(lineas);
    grilla[21][0] = PASTILLA;  // where line 30 of column 20 would lie in memory
    apartarFantasmas();
    ponerNomper(centroX(20), 14.6f, ARRIBA);
    avanzarTick();
    EXPECT_FLOAT_EQ(-14.75f, posNomper[1]);
    EXPECT_EQ(PASTILLA, grilla[21][0]);
    EXPECT_EQ(0, puntaje);
}

// At the highest speeds a step can reach past the tunnel's wrap; it must stay on the board.
TEST_F(Maze5Test, FastCharactersNeverLeaveTheBoard)
{
    for (float v : {0.6f, 0.825f, 0.975f}) {
        SCOPED_TRACE(v);
        std::vector<std::string> lineas(FILAS, std::string(COLUMNAS, 'P'));
        lineas[20] = std::string(COLUMNAS, ' ');
        for (auto& l : lineas) l[5] = ' ';
        ponerGrilla(lineas);
        apartarFantasmas();
        velocidadNomper = velocidadFantasmas = v;
        posFantasma[0][0] = centroX(5);
        posFantasma[0][1] = centroY(3);
        dirFantasma[0][ACTUAL] = dirFantasma[0][ANTERIOR] = ARRIBA;
        posFantasma[1][0] = centroX(20);
        posFantasma[1][1] = centroY(20);
        dirFantasma[1][ACTUAL] = dirFantasma[1][ANTERIOR] = IZQUIERDA;
        for (int dir : {DERECHA, IZQUIERDA}) {
            ponerNomper(centroX(3), centroY(20), dir);
            for (int t = 0; t < 300; t++) {
                avanzarTick();
                // The wrap itself may leave a centre up to one step past the edge, never farther.
                ASSERT_LE(std::abs(posNomper[0]), 14.0f + v) << t;
                for (int g = 0; g < 2; g++) {
                    ASSERT_LE(std::abs(posFantasma[g][0]), 14.0f + v) << t;
                    ASSERT_LE(std::abs(posFantasma[g][1]), 15.0f + v) << t;
                }
                muriendo = false;
                vidasRestantes = 3;
            }
        }
    }
}

// A tunnel down column 3 and another down column 24. Just after a wrap down through the bottom edge, a
// fast Nomper turned up and a fast ghost sent up stay within a step of the board and never come back
// onto it from above; the Nomper eats only cells within one cell of where it stands.
TEST_F(Maze5Test, TurningUpJustAfterAWrapDownKeepsCharactersOnTheBoard)
{
    for (float v : {0.75f, 0.9f, 0.975f}) {
        SCOPED_TRACE(v);
        std::vector<std::string> lineas(FILAS, std::string(COLUMNAS, 'P'));
        for (auto& l : lineas) l[3] = l[24] = '.';
        ponerGrilla(lineas);
        apartarFantasmas();
        puntaje = 0;
        velocidadNomper = velocidadFantasmas = v;
        ponerNomper(centroX(3), centroY(25), ABAJO);
        bool vuelto = false;
        for (int t = 0; t < 150; t++) {
            int antes[FILAS];
            for (int j = 0; j < FILAS; j++) antes[j] = grilla[3][j];
            const float y = posNomper[1];
            avanzarTick();
            if (!vuelto && y < 0 && posNomper[1] > 0) {
                teclasEspeciales(GLUT_KEY_UP, 0, 0);
                vuelto = true;
            }
            ASSERT_LE(std::abs(posNomper[1]), 15.0f + v) << t;
            for (int j = 0; j < FILAS; j++) {
                if (antes[j] != grilla[3][j]) {
                    EXPECT_LE(std::abs(centroY(j) - posNomper[1]), 1.0f) << t << " " << j;
                }
            }
        }
        EXPECT_TRUE(vuelto);

        float x = centroX(24), gy = centroY(25);
        int dir = ABAJO, anterior = ABAJO;
        vuelto = false;
        for (int t = 0; t < 150; t++) {
            const float antes = gy;
            desplazarFantasma(x, gy, dir, anterior);
            if (!vuelto && antes < 0 && gy > 0) {
                anterior = dir;
                dir = ARRIBA;
                vuelto = true;
            }
            ASSERT_LE(std::abs(gy), 15.0f + v) << t;
        }
        EXPECT_TRUE(vuelto);
    }
}

TEST_F(Maze5Test, GhostsStartLeftDownRightAndTheDoorRuleSendsGhost2Up)
{
    EXPECT_EQ(IZQUIERDA, dirFantasma[0][ACTUAL]);
    EXPECT_EQ(ABAJO, dirFantasma[1][ACTUAL]);
    EXPECT_EQ(DERECHA, dirFantasma[2][ACTUAL]);
    ticks(6);
    EXPECT_EQ(ABAJO, dirFantasma[1][ACTUAL]);
    ticks(1);
    EXPECT_EQ(0.0f, posFantasma[1][0]);
    EXPECT_EQ(ARRIBA, dirFantasma[1][ACTUAL]);
    EXPECT_EQ(ABAJO, dirFantasma[1][ANTERIOR]);
    // The decision comes before the step: six steps down, then the seventh already up.
    EXPECT_FLOAT_EQ(1.5f - 5 * 0.15f, posFantasma[1][1]);
}

// In every tick each ghost steps, except one that is eaten or on its way home; passing one over does not
// stop the others.
TEST_F(Maze5Test, EveryGhostStepsUnlessEatenOrReturning)
{
    const float inicio[3][2] = {{-2.0f, 1.5f}, {0.0f, 1.5f}, {2.0f, 1.5f}};      // the start points
    const float despues[3][2] = {{-2.15f, 1.5f}, {0.0f, 1.35f}, {2.15f, 1.5f}};  // left, down, right
    const struct {
        int quieto;  // the ghost (0 to 2) that stands, -1 for none
        bool* bandera;
    } casos[] = {{-1, nullptr},   {0, comido},     {1, comido},    {2, comido},
                 {0, regresando}, {1, regresando}, {2, regresando}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "row " << &c - casos);
        estadoInicial();
        if (c.bandera) c.bandera[c.quieto] = true;
        avanzarTick();
        for (int g = 0; g < 3; g++) {
            EXPECT_FLOAT_EQ(g == c.quieto ? inicio[g][0] : despues[g][0], posFantasma[g][0]) << g;
            EXPECT_FLOAT_EQ(g == c.quieto ? inicio[g][1] : despues[g][1], posFantasma[g][1]) << g;
        }
    }
}

// Ghost 1 decides when the counter is 15, ghost 2 at 30 and ghost 3 at 45, and nobody at the ticks beside.
TEST_F(Maze5Test, EachGhostDecidesOnlyOnItsOwnTickOfTheCycle)
{
    const struct {
        int tick, quien;  // quien: the ghost (0 to 2) that decides, -1 for none
    } casos[] = {{14, -1}, {15, 0}, {16, -1}, {29, -1}, {30, 1}, {31, -1}, {44, -1}, {45, 2}, {1, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tick);
        posNomper[0] = -5.0f;
        posNomper[1] = 9.0f;
        for (int g = 0; g < 3; g++) {
            posFantasma[g][0] = -10.0f;  // outside the house; the Nomper lies farther across than up
            posFantasma[g][1] = 10.0f;
            dirFantasma[g][ACTUAL] = dirFantasma[g][ANTERIOR] = ABAJO;
        }
        tickIA = c.tick;
        decidirFantasmas();
        for (int g = 0; g < 3; g++) EXPECT_EQ(g == c.quien ? DERECHA : ABAJO, dirFantasma[g][ACTUAL]) << g;
        EXPECT_EQ(c.tick == 45 ? 1 : c.tick + 1, tickIA);
    }
}

// The house box is the outer edge of the house walls: x from -4 to 4, y from -1 to 4, edges inside.
TEST_F(Maze5Test, OutsideTheHouseMeansBeyondItsOuterWalls)
{
    const struct {
        float x, y;
        bool fuera;
    } casos[] = {{4.0f, 1.5f, false},  {4.01f, 1.5f, true},  {-4.0f, 1.5f, false}, {-4.01f, 1.5f, true},
                 {0.0f, -1.0f, false}, {0.0f, -1.01f, true}, {0.0f, 4.0f, false},  {0.0f, 4.01f, true},
                 {-4.0f, 4.0f, false}, {10.0f, 10.0f, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        posFantasma[2][0] = c.x;
        posFantasma[2][1] = c.y;
        tickIA = 0;
        decidirFantasmas();
        EXPECT_EQ(c.fuera, fueraDeCasa[2]);
    }
}

TEST_F(Maze5Test, DoorRuleAimsAtTheDoorFromBothSides)
{
    const struct {
        float x;
        int dir;
    } casos[] = {{0.5f, IZQUIERDA}, {-0.5f, DERECHA}, {0.49f, ARRIBA}, {-0.49f, ARRIBA}, {3.0f, IZQUIERDA}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        posFantasma[0][0] = c.x;
        dirFantasma[0][ACTUAL] = ABAJO;
        tickIA = 6;
        decidirFantasmas();
        EXPECT_EQ(c.dir, dirFantasma[0][ACTUAL]);
        EXPECT_EQ(ABAJO, dirFantasma[0][ANTERIOR]);
        EXPECT_EQ(7, tickIA);
    }

    // All three from their start points, also when one before them in the order is passed over because it
    // is outside the house, eaten or on its way home.
    const struct {
        int pasado;
        const char* porque;
    } pasados[] = {{-1, "none"}, {0, "outside"}, {0, "eaten"}, {1, "returning"}};
    const int hacia[3] = {DERECHA, ARRIBA, IZQUIERDA};
    for (const auto& p : pasados) {
        SCOPED_TRACE(testing::Message() << "ghost " << p.pasado + 1 << " " << p.porque);
        estadoInicial();
        for (int g = 0; g < 3; g++) dirFantasma[g][ACTUAL] = ABAJO;
        if (p.pasado >= 0) {
            if (std::string(p.porque) == "outside") posFantasma[p.pasado][0] = -10.0f;
            comido[p.pasado] = std::string(p.porque) == "eaten";
            regresando[p.pasado] = std::string(p.porque) == "returning";
        }
        tickIA = 6;
        decidirFantasmas();
        for (int g = 0; g < 3; g++) EXPECT_EQ(g == p.pasado ? ABAJO : hacia[g], dirFantasma[g][ACTUAL]) << g;
    }
}

TEST_F(Maze5Test, ChaseAndFleeDecisionsFollowTheNearerAndFartherAxis)
{
    const struct {
        float gx, gy, px, py;
        bool huir;
        int dir;
    } casos[] = {
        {-10, 10, -5, 9, false, DERECHA},   {10, 10, 5, 9, false, IZQUIERDA},   // farther across
        {-10, 10, -8, 8, false, ABAJO},     {-10, 10, -10, 10, false, ARRIBA},  // tie: vertical; on it: up
        {-10, 10, -5, 9, true, ARRIBA},     {-10, 10, -5, 10, true, ABAJO},     // level: down
        {-10, 10, -9, 5, true, IZQUIERDA},  {-10, -5, -11, 5, true, DERECHA},
        {-10, 10, -5, 5, true, ARRIBA},     {-10, 5, -5, 10, true, ABAJO},  // tie while fleeing: vertical
        {-10, 10, -10, 5, true, IZQUIERDA},                                 // in its column: left
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << c.gx << "," << c.gy << " " << c.px << "," << c.py << " " << c.huir);
        posFantasma[0][0] = c.gx;
        posFantasma[0][1] = c.gy;
        posNomper[0] = c.px;
        posNomper[1] = c.py;
        modoPoder = c.huir;
        dirFantasma[0][ACTUAL] = DERECHA;
        tickIA = 15;
        decidirFantasmas();
        EXPECT_EQ(c.dir, dirFantasma[0][ACTUAL]);
        EXPECT_EQ(DERECHA, dirFantasma[0][ANTERIOR]);
    }
    // Inside the house nobody decides, and the other ghosts wait for their own turn.
    posFantasma[1][0] = -10;
    posFantasma[1][1] = 10;
    dirFantasma[0][ACTUAL] = dirFantasma[1][ACTUAL] = DERECHA;
    posFantasma[0][0] = 0;
    posFantasma[0][1] = 1.5f;
    tickIA = 15;
    decidirFantasmas();
    EXPECT_EQ(DERECHA, dirFantasma[0][ACTUAL]);
    EXPECT_EQ(DERECHA, dirFantasma[1][ACTUAL]);
    // Nor does an eaten ghost, or one on its way home.
    posFantasma[0][0] = -10;
    posFantasma[0][1] = 10;
    for (bool* bandera : {comido, regresando}) {
        bandera[0] = true;
        tickIA = 15;
        decidirFantasmas();
        EXPECT_EQ(DERECHA, dirFantasma[0][ACTUAL]);
        bandera[0] = false;
    }
    tickIA = 45;
    decidirFantasmas();
    EXPECT_EQ(1, tickIA);
}

TEST_F(Maze5Test, BlockedGhostTurnsAQuarterOrGoesBack)
{
    ponerGrilla({});
    grilla[5][5] = VACIO;  // a cell walled in on all four sides
    velocidadFantasmas = 0.3f;
    const struct {
        int dir, anterior, dirDespues;
    } casos[] = {{ARRIBA, ARRIBA, DERECHA},
                 {ABAJO, ABAJO, IZQUIERDA},
                 {DERECHA, DERECHA, ARRIBA},
                 {IZQUIERDA, IZQUIERDA, ABAJO},
                 {ARRIBA, IZQUIERDA, IZQUIERDA}};
    for (const auto& c : casos) {
        float x = centroX(5), y = centroY(5);
        int dir = c.dir, anterior = c.anterior;
        desplazarFantasma(x, y, dir, anterior);
        EXPECT_EQ(c.dirDespues, dir);
        EXPECT_EQ(c.anterior, anterior);
        EXPECT_EQ(centroX(5), x);
        EXPECT_EQ(centroY(5), y);
    }
    pasilloHorizontal(20);
    velocidadFantasmas = 0.15f;
    float x = centroX(5), y = centroY(20);
    int dir = IZQUIERDA, anterior = ABAJO;
    desplazarFantasma(x, y, dir, anterior);
    EXPECT_FLOAT_EQ(centroX(5) - 0.15f, x);
}

// Off the middle of its line or column, a character's leading edge spans two cells: a wall in either one
// blocks the way, for the Nomper and for a ghost alike.
TEST_F(Maze5Test, AWallInEitherCellOfTheLeadingEdgeBlocks)
{
    const struct {
        int dir;
        float x, y;
        int celdas[2][2];  // the two cells (column, line) that the step's leading edge reaches
    } casos[] = {
        {DERECHA, -3.4f, -5.2f, {{11, 19}, {11, 20}}},
        {IZQUIERDA, -3.6f, -5.2f, {{9, 19}, {9, 20}}},
        {ARRIBA, -3.2f, -5.4f, {{10, 19}, {11, 19}}},
        {ABAJO, -3.2f, -5.6f, {{10, 21}, {11, 21}}},
    };
    for (const auto& c : casos) {
        for (int pared = -1; pared < 2; pared++) {  // -1: no wall, the way is open
            SCOPED_TRACE(testing::Message() << c.dir << " wall " << pared);
            ponerGrilla(std::vector<std::string>(FILAS, std::string(COLUMNAS, ' ')));
            if (pared >= 0) grilla[c.celdas[pared][0]][c.celdas[pared][1]] = PARED;
            apartarFantasmas();
            ponerNomper(c.x, c.y, c.dir);
            avanzarTick();
            float x = c.x, y = c.y;
            int dir = c.dir, anterior = c.dir;
            desplazarFantasma(x, y, dir, anterior);
            EXPECT_EQ(pared >= 0, posNomper[0] == c.x && posNomper[1] == c.y) << "Nomper";
            EXPECT_EQ(pared >= 0, x == c.x && y == c.y) << "ghost";
        }
    }
}

// Caught at (10, -7.5): ten single-precision steps of 0.15 stay below 1.5, so 11 frames of rise, then
// 66 of glide to 0.1 beside the start, then 11 of descent.
TEST_F(Maze5Test, ReturnFlightRisesGlidesAndDescends)
{
    float x = 10.0f, y = -7.5f;
    muriendo = true;
    int fase[3] = {0, 0, 0};
    Figura f;
    for (int k = 0; k < 200 && muriendo; k++) {
        fase[alturaRegreso[0] == 1.5f ? 1 : alturaRegreso[1] == 0.0f ? 0 : 2]++;
        ASSERT_TRUE(animarRegreso(0.0f, -7.5f, x, y, "NP", f));
    }
    EXPECT_EQ(11, fase[0]);
    EXPECT_EQ(66, fase[1]);
    EXPECT_EQ(11, fase[2]);
    EXPECT_NEAR(0.1f, x, 1e-4);
    EXPECT_EQ(0.0f, f.h);
    EXPECT_FALSE(animarRegreso(0, 0, x, y, "F4", f));
}

// The glide moves each coordinate toward home by its share of the step: from 3 across and 4 up a step of
// 0.15 is 0.09 across and 0.12 down; the character is drawn where it was, at the flight height.
TEST_F(Maze5Test, GlideSharesTheStepBetweenBothAxes)
{
    const struct {
        float x, y, xDespues, yDespues;
    } casos[] = {{3.0f, -3.5f, 2.91f, -3.62f}, {-3.0f, -11.5f, -2.91f, -11.38f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        alturaRegreso[0] = 1.5f;
        alturaRegreso[1] = 0.0f;
        float x = c.x, y = c.y;
        Figura f;
        ASSERT_TRUE(animarRegreso(0.0f, -7.5f, x, y, "NP", f));
        EXPECT_FLOAT_EQ(c.xDespues, x);
        EXPECT_FLOAT_EQ(c.yDespues, y);
        EXPECT_EQ(c.x, f.x);
        EXPECT_EQ(c.y, f.y);
        EXPECT_EQ(1.5f, f.h);
    }
}

// An eaten ghost flies at the ghost speed of each frame and is home (in the house, flags clear) at the end;
// the frame of its landing still draws only its eyes.
TEST_F(Maze5Test, EatenGhostFliesAtTheGhostSpeedOfEachFrame)
{
    posFantasma[2][0] = 10.0f;
    posFantasma[2][1] = 10.0f;
    comido[2] = true;
    velocidadFantasmas = 0.075f;  // power mode
    Figura f;
    animarRegreso(2.0f, 1.5f, posFantasma[2][0], posFantasma[2][1], "F3", f);
    EXPECT_FLOAT_EQ(0.075f, alturaRegreso[6]);
    velocidadFantasmas = 0.15f;  // power mode over
    animarRegreso(2.0f, 1.5f, posFantasma[2][0], posFantasma[2][1], "F3", f);
    EXPECT_FLOAT_EQ(0.225f, alturaRegreso[6]);
    int frames = 0;
    for (int k = 0; k < 100 && alturaRegreso[6] < 1.5f; k++) {
        EXPECT_FALSE(regresando[2]);
        animarRegreso(2.0f, 1.5f, posFantasma[2][0], posFantasma[2][1], "F3", f);
    }
    ASSERT_GE(alturaRegreso[6], 1.5f) << "the rise stopped: 100 frames did not bring it to 1.5";
    EXPECT_TRUE(regresando[2]);
    while (comido[2] && ++frames < 1000)
        animarRegreso(2.0f, 1.5f, posFantasma[2][0], posFantasma[2][1], "F3", f);
    EXPECT_FALSE(regresando[2]);
    EXPECT_LT(distancia(2.0f, 1.5f, posFantasma[2][0], posFantasma[2][1]), 0.15f);
    EXPECT_EQ(0.0f, f.h);
    EXPECT_TRUE(f.soloOjos);
}
