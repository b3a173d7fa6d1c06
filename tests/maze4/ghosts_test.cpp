// Ghost movement: open moves and the door, the random pick, heading for a target, planning, the advance
// through the tunnel, the drawn position and the way home.
#include <vector>

#include "maze4_fixture.h"

namespace {

namespace regla = m4::regla;

using m4::azar;
using m4::Juego;
using m4::ponerFantasma;
using m4::ponerNomper;

// A direction and its step in columns and rows.
struct Sentido {
    PuntoCardinal d;
    int dx, dy;
};

class Fantasmas : public Juego {
   protected:
    void SetUp() override
    {
        Juego::SetUp();
        m4::fantasmasLejos();
    }
    // Ghost i is entering cell (column, row) going in direction d.
    void entrando(int i, int columna, int fila, PuntoCardinal d)
    {
        const Int_coord s = {columna, fila};
        infop->siguiente[i] = s;
        infop->actual[i] = darNuevaCoordenada(s, static_cast<PuntoCardinal>((d + 2) % 4));
        infop->afterNext[i] = s;
        infop->dirFantasma[i] = d;
    }
    Int_coord plan(int i) const { return infop->afterNext[i]; }
};

TEST_F(Fantasmas, OpenMovesFollowTheDoorRules)
{
    struct Caso {
        int columna, fila;
        bool norte, sur, este, oeste;
    };
    const Caso casos[] = {
        {11, 7, false, false, true, true},    // above the door: never south into it
        {11, 9, true, true, false, false},    // right below the door: only north through it, or south
        {11, 8, true, true, false, false},    // the door itself: open both ways along it, walls beside
        {9, 9, false, true, true, false},     // inside the house, by its west wall
        {-1, 11, false, false, true, false},  // outside the board: every neighbour out there is a wall
    };
    for (const Caso& c : casos) {
        const Mov_posible p = movimientosPosibles(infop, {c.columna, c.fila});
        EXPECT_EQ(c.norte, p.norte) << c.columna << "," << c.fila;
        EXPECT_EQ(c.sur, p.sur) << c.columna << "," << c.fila;
        EXPECT_EQ(c.este, p.este) << c.columna << "," << c.fila;
        EXPECT_EQ(c.oeste, p.oeste) << c.columna << "," << c.fila;
    }
}

TEST_F(Fantasmas, RandomPickFallsToTheNextIndexAndNeverReverses)
{
    struct Caso {
        int dibujado;         // rand's answer, every time
        PuntoCardinal llega;  // direction the ghost enters (5,3) with
        int columna, fila;    // planned cell
    };
    // (5,3) is open all round; index 0 west, 1 east, 2 north, 3 south. A drawn index already tried
    // falls to the next one.
    const Caso casos[] = {
        {0, SUR, 4, 3},   {1, SUR, 6, 3}, {2, SUR, 5, 4},  // north is back: 2 again falls to 3, south
        {1, OESTE, 5, 2},                                  // east is back: falls to 2, north
        {3, NORTE, 4, 3},                                  // south is back: falls to 0, west
        {7, SUR, 5, 4},                                    // 7 % 4 = 3
    };
    for (const Caso& c : casos) {
        entrando(1, 5, 3, c.llega);
        azar = {c.dibujado, c.dibujado, c.dibujado, c.dibujado};
        estrategiaRandom(infop, 1);
        EXPECT_EQ(c.columna, plan(1).x) << c.dibujado << " " << c.llega;
        EXPECT_EQ(c.fila, plan(1).y) << c.dibujado << " " << c.llega;
    }
}

TEST_F(Fantasmas, DeadEndLeavesThePlanSoTheGhostStandsThenTurnsBack)
{
    // (1,1) entered going west: west and north are walls, south is the only way but it is not back.
    entrando(2, 1, 1, OESTE);
    azar = {0};
    estrategiaRandom(infop, 2);
    EXPECT_EQ(1, plan(2).x);
    EXPECT_EQ(2, plan(2).y);
    // A true dead end: nothing qualifies and the plan stays on the cell being entered.
    Mov_posible nada = {false, false, false, false};
    entrando(2, 5, 3, ESTE);
    estrategiaRandom2(infop, 2, nada);
    EXPECT_TRUE(igualesIntCoord(infop->afterNext[2], infop->siguiente[2]));
    infop->tick[2] = infop->ticksPorCelda[2];
    movimiento(infop);
    EXPECT_EQ(NINGUNO, infop->dirFantasma[2]);
    // No longer bound by a direction, the next plan may go back.
    azar = {0};
    estrategiaRandom(infop, 2);
    EXPECT_EQ(4, plan(2).x);
}

TEST_F(Fantasmas, ChasingKeepsOnlyTheNearestMovesAndANormalGhostLeavesTheDoorNorth)
{
    // Entering (5,3) from the west with the target far south-west: south is nearest (east is farther).
    entrando(0, 5, 3, ESTE);
    azar = {0, 0, 0, 0};
    estrategiaPersigue(infop, 0, {3, 20});
    EXPECT_EQ(5, plan(0).x);
    EXPECT_EQ(4, plan(0).y);

    // In the door a normal ghost always goes north, whatever is nearer.
    entrando(0, 11, 8, NORTE);
    infop->modo[0] = regla::MODO_NORMAL;
    estrategiaPersigue(infop, 0, {11, 16});
    EXPECT_EQ(11, plan(0).x);
    EXPECT_EQ(7, plan(0).y);

    // Going home, the way south into the door is open from above it.
    entrando(0, 11, 7, ESTE);
    infop->modo[0] = regla::MODO_A_CASA;
    estrategiaPersigue(infop, 0, infop->casa);
    EXPECT_EQ(11, plan(0).x);
    EXPECT_EQ(8, plan(0).y);
}

TEST_F(Fantasmas, ChasingNeverCountsTheWayBackAmongTheNearest)
{
    struct Caso {
        PuntoCardinal llega;                // direction the ghost enters (5,3) with
        int objetivoColumna, objetivoFila;  // three cells straight behind it
        int columna, fila;                  // planned cell, with rand 0
    };
    // (5,3) is open all round. The cell back is the nearest to the target, but it is not a way forward:
    // the two side ways, equally near, are kept and the pick takes one; were the way back counted, it
    // would close every other way and the ghost would plan to stand still.
    const Caso casos[] = {
        {NORTE, 5, 6, 4, 3},  // east and west kept: index 0, west
        {ESTE, 2, 3, 5, 2},   // north and south kept: west is back, east is farther: index 2, north
        {SUR, 5, 0, 4, 3},    // east and west kept: west
        {OESTE, 8, 3, 5, 2},  // north and south kept: west is farther, east is back: north
    };
    for (const Caso& c : casos) {
        entrando(0, 5, 3, c.llega);
        infop->modo[0] = regla::MODO_NORMAL;
        azar = {0, 0, 0, 0};
        estrategiaPersigue(infop, 0, {c.objetivoColumna, c.objetivoFila});
        EXPECT_EQ(c.columna, plan(0).x) << c.llega;
        EXPECT_EQ(c.fila, plan(0).y) << c.llega;
    }
}

TEST_F(Fantasmas, ChasingKeepsTheNearestWayWhereverItComesInTheOrderOfComparison)
{
    // (5,3) is open all round. The target lies three cells away in one direction, so that way's
    // neighbour is the one nearest to it (2 cells; the side ways 3.2, the opposite one 4). The ways are
    // compared north, east, south, west: the nearest comes first, last or in between, after ways that
    // are farther or that are the way back, and for every drawn index the ghost takes the nearest way.
    const Sentido sentidos[] = {{NORTE, 0, -1}, {ESTE, 1, 0}, {SUR, 0, 1}, {OESTE, -1, 0}};
    for (const PuntoCardinal llega : {NORTE, ESTE, SUR, OESTE, NINGUNO}) {
        for (const Sentido& cerca : sentidos) {
            if (llega != NINGUNO && cerca.d == (llega + 2) % 4) continue;  // the way back is never taken
            for (int dibujado = 0; dibujado < 4; ++dibujado) {
                entrando(0, 5, 3, llega);
                if (llega == NINGUNO) infop->actual[0] = infop->siguiente[0];  // standing still
                infop->modo[0] = regla::MODO_NORMAL;
                azar = {dibujado, dibujado, dibujado, dibujado};
                estrategiaPersigue(infop, 0, {5 + 3 * cerca.dx, 3 + 3 * cerca.dy});
                EXPECT_EQ(5 + cerca.dx, plan(0).x)
                    << "in " << llega << ", nearest " << cerca.d << ", drawn " << dibujado;
                EXPECT_EQ(3 + cerca.dy, plan(0).y)
                    << "in " << llega << ", nearest " << cerca.d << ", drawn " << dibujado;
            }
        }
    }
}

TEST_F(Fantasmas, GhostZeroChasesWithinTwelveCellsEvenFrightenedAndCountsItsPlans)
{
    struct Caso {
        int nomperColumna, nomperFila;
        int modo;
        int cuenta;  // plans left before the random one
        bool persigue;
    };
    // Ghost 0 leaves (4,3) and enters (5,3) eastwards. Chasing a Nomper to the south it plans (5,4);
    // at random, with rand 0, it plans east, (6,3), since west is back.
    const Caso casos[] = {
        {4, 14, regla::MODO_NORMAL, 5, true},    // 11 cells
        {4, 15, regla::MODO_NORMAL, 5, false},   // exactly 12 cells: random
        {4, 14, regla::MODO_ASUSTADO, 5, true},  // frightened and near: still heads for it
        {4, 14, regla::MODO_NORMAL, 1, true},    // the last chasing plan before the random one
    };
    for (const Caso& c : casos) {
        ponerNomper(c.nomperColumna, c.nomperFila, OESTE);
        entrando(0, 5, 3, ESTE);
        infop->modo[0] = c.modo;
        infop->cuentaPersecucion = c.cuenta;
        azar = {0, 0, 0, 0};
        movimientoFantasmas(infop, 0);
        const Int_coord p = plan(0);
        EXPECT_EQ(c.persigue ? 5 : 6, p.x) << c.nomperFila << " " << c.cuenta;
        EXPECT_EQ(c.persigue ? 4 : 3, p.y) << c.nomperFila << " " << c.cuenta;
        EXPECT_EQ(c.cuenta - 1, infop->cuentaPersecucion);
    }
    // At 0 the plan is random and the count starts again at 22.
    ponerNomper(4, 14, OESTE);
    entrando(0, 5, 3, ESTE);
    infop->modo[0] = regla::MODO_NORMAL;
    infop->cuentaPersecucion = 0;
    azar = {0, 0, 0, 0};
    movimientoFantasmas(infop, 0);
    EXPECT_EQ(6, plan(0).x);
    EXPECT_EQ(regla::CUENTA_PERSECUCION, infop->cuentaPersecucion);
}

TEST_F(Fantasmas, AdvanceJumpsThroughTheTunnelBothWays)
{
    // Entering the west end going west: next the cell west of the east end.
    infop->actual[1] = {1, 11};
    infop->siguiente[1] = {0, 11};
    infop->dirFantasma[1] = OESTE;
    infop->tick[1] = infop->ticksPorCelda[1];
    movimiento(infop);
    EXPECT_TRUE(igualesIntCoord(infop->actual[1], infop->tunelOeste));
    EXPECT_EQ(21, infop->siguiente[1].x);
    EXPECT_EQ(OESTE, infop->dirFantasma[1]);
    // It is drawn from x = 0 to x = -4, and then on the cell west of the east end.
    std::vector<float> xs;
    for (int t = 0; t <= 4; ++t) {
        infop->tick[1] = t;
        posicionFantasma(infop, 1, fantasma[1]);
        xs.push_back(fantasma[1]->pos.x);
    }
    EXPECT_EQ((std::vector<float>{0, -1, -2, -3, -4}), xs);
    movimiento(infop);
    posicionFantasma(infop, 1, fantasma[1]);
    EXPECT_EQ(84, fantasma[1]->pos.x);

    infop->actual[2] = {21, 11};
    infop->siguiente[2] = {22, 11};
    infop->dirFantasma[2] = ESTE;
    infop->tick[2] = infop->ticksPorCelda[2];
    movimiento(infop);
    EXPECT_EQ(1, infop->siguiente[2].x);
    EXPECT_EQ(ESTE, infop->dirFantasma[2]);
}

TEST_F(Fantasmas, DrawnStepsFollowTheTicksPerCell)
{
    struct Caso {
        int ticks;
        std::vector<float> pasos;
    };
    for (const Caso& c : {Caso{4, {0, 1, 2, 3, 4}}, Caso{7, {0, 0, 1, 1, 2, 2, 3, 4}}, Caso{2, {0, 2, 4}}}) {
        infop->actual[3] = {5, 3};
        infop->dirFantasma[3] = SUR;
        infop->ticksPorCelda[3] = c.ticks;
        std::vector<float> pasos;
        for (int t = 0; t <= c.ticks; ++t) {
            infop->tick[3] = t;
            posicionFantasma(infop, 3, fantasma[3]);
            pasos.push_back(fantasma[3]->pos.z - 12);
            EXPECT_EQ(20, fantasma[3]->pos.x);
        }
        EXPECT_EQ(c.pasos, pasos) << c.ticks;
    }
}

TEST_F(Fantasmas, EatenGhostGoesHomeAndIsNormalThereButKeepsHeadingHomeWhileThePeriodRuns)
{
    estadoJuego.matanza = true;
    fantasma[1]->estado = regla::OJOS;
    infop->modo[1] = regla::MODO_A_CASA;
    infop->ticksPorCelda[1] = regla::TICKS_A_CASA;
    ponerFantasma(1, 11, 7);
    bool llego = false;
    for (int k = 0; k < 40 && !llego; ++k) {
        pasoFantasmas();
        llego = igualesIntCoord(infop->actual[1], infop->casa);
    }
    ASSERT_TRUE(llego);
    pasoFantasmas();
    EXPECT_EQ(regla::NORMAL, fantasma[1]->estado);
    EXPECT_EQ(regla::TICKS_NORMAL, infop->ticksPorCelda[1]);
    EXPECT_EQ(regla::MODO_A_CASA, infop->modo[1]);

    // Eyes that reach home after the period has ended come back normal in look, mode and speed.
    estadoJuego.matanza = false;
    fantasma[1]->estado = regla::OJOS;
    infop->modo[1] = regla::MODO_A_CASA;
    infop->ticksPorCelda[1] = regla::TICKS_A_CASA;
    ponerFantasma(1, 11, 9);
    pasoFantasmas();
    EXPECT_EQ(regla::MODO_NORMAL, infop->modo[1]);
    EXPECT_EQ(regla::NORMAL, fantasma[1]->estado);
    EXPECT_EQ(regla::TICKS_NORMAL, infop->ticksPorCelda[1]);
}

TEST_F(Fantasmas, GhostsStartOutOfStepAndEachAdvancesWhenItsOwnCrossingEnds)
{
    // A new game starts the ghosts at ticks 0, 1, 2, 3 of 4: ghost 3 ends its first crossing alone on
    // the first tick, ghost 2 on the second, and so on; each then heads from its start cell for the
    // neighbour it planned.
    nuevoJuego();
    const std::vector<std::vector<int>> ticks = {{1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}, {0, 1, 2, 3}};
    for (size_t paso = 0; paso < ticks.size(); ++paso) {
        const Info_pos antes = *infop;
        pasoFantasmas();
        for (int i = 0; i < NUM_FANTASMAS; ++i) EXPECT_EQ(ticks[paso][i], infop->tick[i]) << paso << " " << i;
        const int i = NUM_FANTASMAS - 1 - static_cast<int>(paso);
        EXPECT_TRUE(igualesIntCoord(infop2.actual[i], infop->actual[i])) << i;
        EXPECT_TRUE(igualesIntCoord(antes.afterNext[i], infop->siguiente[i])) << i;
        EXPECT_EQ(1.0f, darDistancia(infop->actual[i], infop->siguiente[i])) << i;
    }
}

TEST_F(Fantasmas, GhostsShareCellsAndStepTheirCrossings)
{
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        ponerFantasma(i, 5, 3);
        infop->tick[i] = 0;
        infop->ticksPorCelda[i] = regla::TICKS_NORMAL;
        movimientoFantasmas(infop, i);
    }
    for (int k = 0; k < 4; ++k) pasoFantasmas();
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        EXPECT_EQ(0, infop->tick[i]);
        EXPECT_FALSE(igualesIntCoord(infop->actual[i], Int_coord{5, 3}) &&
                     igualesIntCoord(infop->siguiente[i], Int_coord{5, 3}))
            << "ghost " << i << " left its cell";
    }
}

}  // namespace

namespace {

unsigned semilla = 1;
int azarLcg()
{
    semilla = semilla * 1103515245u + 12345u;
    return static_cast<int>((semilla >> 16) & 0x7fff);
}

// A long game with pseudo-random ghosts and arrow keys, every timer firing at once: nobody ever stands
// in a wall, and a ghost enters the door from above only on its way home.
TEST_F(Fantasmas, LongGameKeepsEveryoneOnOpenCells)
{
    aleatorio = azarLcg;
    inicioNuestroNomper(0, 3);
    const PuntoCardinal flechas[] = {NORTE, ESTE, SUR, OESTE};
    int muertes = 0;
    for (int t = 0; t < 6000; ++t) {
        if (t % 17 == 0) moverNomper(flechas[azarLcg() % 4]);
        Info_pos antes = *infop;
        pasoTick();
        for (int i = 0; i < NUM_FANTASMAS; ++i) {
            posicionFantasma(infop, i, fantasma[i]);
            for (const Int_coord c : {infop->actual[i], infop->siguiente[i]})
                ASSERT_NE(regla::PARED, celda(infop, c)) << "ghost " << i << " at " << c.x << "," << c.y;
            const bool entraPuerta = celda(infop, infop->siguiente[i]) == regla::PUERTA &&
                                     infop->dirFantasma[i] == SUR &&
                                     !igualesIntCoord(antes.siguiente[i], infop->siguiente[i]);
            if (entraPuerta) {
                EXPECT_EQ(regla::MODO_A_CASA, infop->modo[i]) << "tick " << t;
            }
        }
        const Int_coord n = infop->posNomper;
        const bool enTunel = (n.x == -1 || n.x == MAPA_COLUMNAS) && n.y == infop->tunelOeste.y;
        if (!enTunel) {
            ASSERT_NE(regla::PARED, celda(infop, n)) << infop->posNomper.x << "," << infop->posNomper.y;
        }
        muertes += m4::armados(timer_anim_muerte);
        const auto pendientes = m4::timers;
        m4::timers.clear();
        for (const auto& tm : pendientes) tm.second(0);
        if (estadoJuego.detenido && estadoJuego.listo) moverNomper(flechas[azarLcg() % 4]);
        if (t % 300 == 0) {
            // Feed it some pellets now and then, through the frame's pick-up.
            for (int k = 0; k < infop->totalBolas; ++k) comerBola(&infop->bolas[k]);
        }
    }
    EXPECT_GT(muertes, 0);
}

}  // namespace
