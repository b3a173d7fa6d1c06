// The Nomper's movement: when a move is allowed, pending turns, stopping, the door and the tunnel.
#include <vector>

#include "maze4_fixture.h"

namespace {

using m4::Juego;
using m4::ponerNomper;

class Movimiento : public Juego {
   protected:
    // Ghosts are sent to the far corner so they cannot meet the Nomper during these moves.
    void SetUp() override
    {
        Juego::SetUp();
        m4::fantasmasLejos();
    }
};

TEST_F(Movimiento, MovesAllowedOnACellCentre)
{
    struct Caso {
        int columna, fila;
        PuntoCardinal d;
        bool puede;
    };
    // (11,16) start: open west, east and north, wall south; (11,7) above the door; (11,9) below it;
    // (0,11) and (22,11) the tunnel ends; (1,1) a corner.
    const Caso casos[] = {
        {11, 16, NORTE, true}, {11, 16, SUR, false},     {11, 16, ESTE, true},  {11, 16, OESTE, true},
        {11, 7, SUR, false},   {11, 9, NORTE, true},     {0, 11, NORTE, false}, {0, 11, SUR, false},
        {0, 11, OESTE, true},  {22, 11, ESTE, true},     {1, 1, NORTE, false},  {1, 1, OESTE, false},
        {1, 1, SUR, true},     {11, 16, NINGUNO, false},
    };
    for (const Caso& c : casos) {
        // The Nomper faces west in every case, so only the cell and the asked direction differ.
        ponerNomper(c.columna, c.fila, OESTE);
        EXPECT_EQ(c.puede, puedeMover(infop, nomper, c.d)) << c.columna << "," << c.fila << " dir " << c.d;
    }
}

// Facing per direction: (0, 0) north, (0, -1) east, (-1, 0) south, (0, 1) west; the ghosts use the same
// encoding and keep their facing when they stand still.
struct Orientacion {
    PuntoCardinal d;
    float o0, o1;
};
const Orientacion ORIENTACIONES[] = {{NORTE, 0, 0}, {ESTE, 0, -1}, {SUR, -1, 0}, {OESTE, 0, 1}};

TEST_F(Movimiento, NomperAndGhostsFaceTheWayTheyMove)
{
    for (const Orientacion& o : ORIENTACIONES) {
        // Placed again on each pass so every direction starts from the same centre.
        ponerNomper(5, 3, OESTE);  // open all round
        moverNomper(o.d);
        timernomperMover();
        EXPECT_EQ(o.d, infop->dirNomper);
        EXPECT_EQ(o.o0, nomper->orientacion[0]) << o.d;
        EXPECT_EQ(o.o1, nomper->orientacion[1]) << o.d;
        moverFantasma(o.d, fantasma[2]);
        EXPECT_EQ(o.o0, fantasma[2]->orientacion[0]) << o.d;
        EXPECT_EQ(o.o1, fantasma[2]->orientacion[1]) << o.d;
        // Standing still must keep the facing of the last move.
        moverFantasma(NINGUNO, fantasma[2]);
        EXPECT_EQ(o.o0, fantasma[2]->orientacion[0]) << o.d;
        EXPECT_EQ(o.o1, fantasma[2]->orientacion[1]) << o.d;
    }
}

TEST_F(Movimiento, BetweenCentresOnlyGoingOnOrBackIsAllowed)
{
    ponerNomper(11, 16, OESTE);
    // One unit west of column 11's centre (44 to 43) puts the Nomper between centres.
    nomper->pos.x -= 1;
    EXPECT_TRUE(puedeMover(infop, nomper, OESTE));
    EXPECT_TRUE(puedeMover(infop, nomper, ESTE));
    EXPECT_FALSE(puedeMover(infop, nomper, NORTE));
    EXPECT_FALSE(puedeMover(infop, nomper, SUR));
}

TEST_F(Movimiento, TurnBackIsTakenAtOnceAndATurnWaitsForItsCentre)
{
    ponerNomper(13, 16, OESTE);
    // One tick moves one unit: 52 (column 13) to 51. The reverse is then taken on the next tick,
    // back to 52.
    timernomperMover();
    EXPECT_EQ(51, nomper->pos.x);
    moverNomper(ESTE);
    timernomperMover();
    EXPECT_EQ(52, nomper->pos.x);
    EXPECT_EQ(ESTE, infop->dirNomper);
    EXPECT_FALSE(movnomper.pendiente);

    // North is open at (13,16) only past the centre the Nomper has just left: at column 13 itself.
    ponerNomper(12, 16, ESTE);
    // From 48 going east, four ticks reach 52, column 13's centre, with north still pending. The
    // fifth tick turns, moving z from 64 to 63.
    moverNomper(NORTE);
    for (int k = 0; k < 4; ++k) timernomperMover();
    EXPECT_EQ(52, nomper->pos.x);
    EXPECT_EQ(64, nomper->pos.z);
    EXPECT_TRUE(movnomper.pendiente);
    timernomperMover();
    EXPECT_EQ(52, nomper->pos.x);
    EXPECT_EQ(63, nomper->pos.z);
    EXPECT_EQ(NORTE, infop->dirNomper);
    EXPECT_EQ(0, nomper->orientacion[0]);
    EXPECT_EQ(0, nomper->orientacion[1]);
}

TEST_F(Movimiento, BlockedNomperStopsOnTheCentreAndKeepsItsRequest)
{
    ponerNomper(2, 1, OESTE);
    moverNomper(NORTE);
    // From x = 8 west with north walled, the Nomper reaches 4 (column 1) and stops there for the
    // rest of the ticks, without dropping the request.
    for (int k = 0; k < 6; ++k) timernomperMover();
    EXPECT_EQ(4, nomper->pos.x);
    EXPECT_FALSE(nomper->moviendo);
    EXPECT_TRUE(movnomper.pendiente);
    EXPECT_EQ(1, infop->posNomper.x);
}

TEST_F(Movimiento, CellChangesAfterTwoUnitsEastOrSouthAndThreeWestOrNorth)
{
    struct Caso {
        PuntoCardinal d;
        int pasosHastaCambio;
    };
    for (const Caso c : {Caso{ESTE, 2}, Caso{OESTE, 3}, Caso{NORTE, 3}, Caso{SUR, 2}}) {
        ponerNomper(5, 3, c.d);
        int pasos = 0;
        // Cell = position / 4 rounded away from zero. East from 20: 21 gives 5.25 and 22 gives
        // 5.5, so cell 6 after 2 steps. West: 19 and 18 (4.5) still give 5, and 17 gives 4 after 3
        // steps. The cap of 10 ends the loop if no change comes.
        while (infop->posNomper.x == 5 && infop->posNomper.y == 3 && pasos < 10) {
            nomperMover(vectorDe(c.d), 1, nomper);
            ActualizarPosicionLogica(nomper, infop);
            ++pasos;
        }
        EXPECT_EQ(c.pasosHastaCambio, pasos) << c.d;
    }
}

TEST_F(Movimiento, TunnelWrapsBothWays)
{
    ponerNomper(1, 11, OESTE);
    std::vector<float> xs;
    for (int k = 0; k < 8; ++k) {
        timernomperMover();
        xs.push_back(nomper->pos.x);
    }
    // The step from -2 to -3 lands on 87, 90 further east. Going east from 84, the step to 91
    // lands on 1, 90 back.
    EXPECT_EQ((std::vector<float>{3, 2, 1, 0, -1, -2, 87, 86}), xs);
    EXPECT_EQ(22, infop->posNomper.x);  // 86 / 4 = 21.5 rounds away from zero

    ponerNomper(21, 11, ESTE);
    xs.clear();
    for (int k = 0; k < 8; ++k) {
        timernomperMover();
        xs.push_back(nomper->pos.x);
    }
    EXPECT_EQ((std::vector<float>{85, 86, 87, 88, 89, 90, 1, 2}), xs);
}

TEST_F(Movimiento, StartOfALifeFacesWestAndMovesWestOnAnyClosedRequest)
{
    ASSERT_TRUE(estadoJuego.detenido);
    // The start of a life is halted. A closed direction still releases the halt: the Nomper moves
    // west from 44 to 43 and keeps the request pending.
    special(GLUT_KEY_DOWN, 0, 0);  // south of the start is a wall
    EXPECT_FALSE(estadoJuego.detenido);
    timernomperMover();
    EXPECT_EQ(43, nomper->pos.x);
    EXPECT_TRUE(movnomper.pendiente);
}

}  // namespace
