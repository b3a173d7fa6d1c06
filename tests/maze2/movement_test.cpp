// Movement: steps per cell at each speed, turns at cell centres, walls and the grid's edge; ghost steering.
#include "maze2_fixture.h"

namespace {

using m2::azar;
using m2::Juego;
using m2::ponerFantasma;
using m2::ponerNomper;
using m2::ponerTablero;

// A closed ring around an open 7 by 5 room; row y of the board is line y.
const std::vector<std::string> SALA = {
    "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#########",
};

using Movimiento = Juego;

TEST_F(Movimiento, StepsPerCellAtEachSpeed)
{
    ponerTablero(SALA);
    const int pasos[] = {1001, 201, 20, 10, 2};
    for (int v = 1; v <= 5; ++v) {
        SCOPED_TRACE(v);
        setVelocidad(v);
        for (int d : {RIGHT, LEFT, UP, DOWN}) {
            ponerNomper(4, 3, d);
            int n = 0;
            while (nomper->getXPos() == 4 && nomper->getYPos() == 3 && n < 2000) {
                calcularCoordenadasNomper();
                ++n;
            }
            EXPECT_EQ(n, pasos[v - 1]) << "direction " << d;
            EXPECT_EQ(nomper->getXTranslate(), 0.0f);
            EXPECT_EQ(nomper->getYTranslate(), 0.0f);
        }
    }
    setVelocidad(9);  // not a setting: nothing changes
    EXPECT_EQ(avance, 0.5f);
}

TEST_F(Movimiento, SpeedChangeGoesOnFromTheOffset)
{
    ponerTablero(SALA);
    setVelocidad(4);
    ponerNomper(2, 3, RIGHT);
    for (int k = 0; k < 3; ++k) calcularCoordenadasNomper();
    setVelocidad(5);
    calcularCoordenadasNomper();
    EXPECT_EQ(nomper->getXPos(), 2);
    EXPECT_NEAR(nomper->getXTranslate(), 0.8f, 1e-6);
    calcularCoordenadasNomper();
    EXPECT_EQ(nomper->getXPos(), 3);
}

TEST_F(Movimiento, NomperTurnsOnlyAtCentresAndStopsAtWalls)
{
    ponerTablero(SALA);
    // Off centre the requested turn waits; the move goes on.
    ponerNomper(3, 3, RIGHT, 0.5f);
    nomperNextDir = UP;
    calcularDireccionNomper();
    EXPECT_EQ(nomper->getDir(), RIGHT);
    EXPECT_TRUE(hacerMovimientoNomper());
    calcularCoordenadasNomper();
    EXPECT_EQ(nomper->getXPos(), 4);
    calcularDireccionNomper();
    EXPECT_EQ(nomper->getDir(), UP);

    // At a centre it takes a closed direction too, and then stays in front of the wall.
    ponerNomper(1, 1, RIGHT);
    nomperNextDir = DOWN;
    calcularDireccionNomper();
    EXPECT_EQ(nomper->getDir(), DOWN);
    EXPECT_FALSE(hacerMovimientoNomper());
}

TEST_F(Movimiento, NothingBeyondTheGridIsOpen)
{
    ponerTablero({});
    for (auto& columna : board)
        for (int& c : columna) c = 0;
    ponerNomper(0, 5, LEFT);
    EXPECT_FALSE(hacerMovimientoNomper());
    ponerNomper(TAM_BOARD - 1, 5, RIGHT);
    EXPECT_FALSE(hacerMovimientoNomper());
    ponerFantasma(3, 5, 0, QUIET);
    EXPECT_FALSE(puedeMoverFantasma(3, DOWN));
    EXPECT_TRUE(puedeMoverFantasma(3, UP));
}

TEST_F(Movimiento, GhostRules)
{
    ponerTablero(SALA);
    struct Caso {
        const char* nombre;
        int fantasma;
        int nx, ny;            // the Nomper's cell
        int dirAntes;          // the ghost's direction before
        int pedido, cambio;    // nomperNextDir, changeDir
        std::deque<int> azar;  // rand answers
        int dir;               // chosen direction
    };
    // The ghost stands on (4, 3).
    const Caso casos[] = {
        {"chaser left", 0, 1, 3, RIGHT, LEFT, 0, {1}, LEFT},
        {"chaser right", 0, 7, 2, LEFT, LEFT, 0, {2}, RIGHT},
        {"chaser tie goes along y: down", 0, 3, 2, RIGHT, LEFT, 0, {1}, DOWN},
        {"chaser up", 0, 4, 5, RIGHT, LEFT, 0, {4}, UP},
        {"chaser keeps its way when r mod 3 is 0", 0, 1, 3, UP, LEFT, 0, {3}, UP},
        {"mirror", 1, 1, 1, RIGHT, UP, 1, {}, DOWN},
        {"mirror left to right", 1, 1, 1, UP, LEFT, 1, {}, RIGHT},
        {"mirror right to left", 1, 1, 1, UP, RIGHT, 1, {}, LEFT},
        {"mirror down to up", 1, 1, 1, RIGHT, DOWN, 1, {}, UP},
        {"mirror without a key keeps its way", 1, 1, 1, RIGHT, UP, 0, {}, RIGHT},
        {"follower", 2, 1, 1, RIGHT, UP, 1, {}, UP},
        {"follower without a key", 2, 1, 1, LEFT, UP, 0, {}, LEFT},
        {"wanderer", 3, 1, 1, RIGHT, LEFT, 0, {7}, UP},
        {"new ghost draws an open way", 2, 1, 1, QUIET, UP, 0, {6}, RIGHT},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ponerNomper(c.nx, c.ny, LEFT);
        ponerFantasma(c.fantasma, 4, 3, c.dirAntes);
        nomperNextDir = c.pedido;
        changeDir = c.cambio;
        azar = c.azar;
        m2::sembrados = 0;
        calcularCoordenadasFantasma(c.fantasma);
        EXPECT_EQ(fantasmas[c.fantasma]->getDir(), c.dir);
        EXPECT_EQ(m2::sembrados, 1);
        EXPECT_EQ(m2::ultimaSemilla, 1234u);
        // One step of 0.5 along the chosen direction.
        const float dx = c.dir == RIGHT ? 0.5f : c.dir == LEFT ? -0.5f : 0;
        const float dy = c.dir == UP ? 0.5f : c.dir == DOWN ? -0.5f : 0;
        EXPECT_EQ(fantasmas[c.fantasma]->getXTranslate(), dx);
        EXPECT_EQ(fantasmas[c.fantasma]->getYTranslate(), dy);
    }
}

TEST_F(Movimiento, GhostDrawsUntilTheWayIsOpenAndNeverTurnsOffCentre)
{
    ponerTablero(SALA);
    // In the corner (1, 1) LEFT and DOWN are closed: the draws 0 and 1 are refused, 2 is taken.
    ponerFantasma(3, 1, 1, QUIET);
    azar = {0, 0, 1, 2};
    calcularCoordenadasFantasma(3);
    EXPECT_EQ(fantasmas[3]->getDir(), RIGHT);
    // Off centre only the current direction is movable, whatever the rule says.
    ponerFantasma(2, 3, 3, LEFT, -0.5f);
    changeDir = 1;
    nomperNextDir = UP;
    azar = {3, 1, 0};
    calcularCoordenadasFantasma(2);
    EXPECT_EQ(fantasmas[2]->getDir(), LEFT);
    EXPECT_EQ(fantasmas[2]->getXPos(), 2);
    EXPECT_FALSE(puedeMoverFantasma(2, QUIET));
}

TEST_F(Movimiento, BoxedInGhostStaysQuiet)
{
    ponerTablero({"###", "# #", "###"});
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        SCOPED_TRACE(i);
        ponerFantasma(i, 1, 1, RIGHT);
        changeDir = 1;
        nomperNextDir = UP;
        azar = {1, 1, 1, 1, 1, 1};
        calcularCoordenadasFantasma(i);
        EXPECT_EQ(fantasmas[i]->getDir(), QUIET);
        EXPECT_EQ(fantasmas[i]->getXPos(), 1);
        EXPECT_EQ(fantasmas[i]->getYPos(), 1);
        EXPECT_EQ(fantasmas[i]->getXTranslate(), 0.0f);
        EXPECT_EQ(fantasmas[i]->getYTranslate(), 0.0f);
    }
}

TEST_F(Movimiento, AGhostInADeadEndLeavesByItsOneOpenWay)
{
    // Each of the four ways is looked at before a ghost counts as boxed in.
    const struct {
        int dir;
        std::vector<std::string> tablero;
    } salidas[] = {
        {LEFT, {"###", "  #", "###"}},
        {DOWN, {"# #", "# #", "###"}},
        {RIGHT, {"###", "#  ", "###"}},
        {UP, {"###", "# #", "# #"}},
    };
    for (const auto& s : salidas) {
        for (int i = 0; i < NUM_FANTASMAS; ++i) {
            SCOPED_TRACE(testing::Message() << "way " << s.dir << ", ghost " << i);
            ponerTablero(s.tablero);
            ponerFantasma(i, 1, 1, QUIET);
            azar.clear();
            calcularCoordenadasFantasma(i);
            EXPECT_EQ(fantasmas[i]->getDir(), s.dir);
        }
    }
}

}  // namespace
