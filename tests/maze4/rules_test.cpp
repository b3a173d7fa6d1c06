// The tick and the game rules: the halt at start, cherry, jaws, frightened period, contacts, scoring,
// lost lives, new games and the cleared board.
#include <vector>

#include "maze4_fixture.h"

namespace {

namespace regla = m4::regla;

using m4::armados;
using m4::Juego;
using m4::ponerFantasma;
using m4::ponerNomper;
using m4::timers;

class Reglas : public Juego {
   protected:
    // Releases the halt as an arrow key would and sends the ghosts away.
    void jugar()
    {
        m4::fantasmasLejos();
        moverNomper(OESTE);
        ASSERT_FALSE(estadoJuego.detenido);
    }
    // Makes the Nomper stand still (a closed way and no request), so that ticks move nothing else.
    void quieto()
    {
        ponerNomper(1, 22, OESTE);
        movnomper.pendiente = false;
        for (int i = 0; i < NUM_FANTASMAS; ++i) ponerFantasma(i, 21, 1);
        for (int i = 0; i < NUM_FANTASMAS; ++i) infop->ticksPorCelda[i] = 1000000;
    }
};

TEST_F(Reglas, AtStartNothingRunsUntilAnArrowKey)
{
    const XYZ antes = nomper->pos;
    const Info_pos copia = *infop;
    angulo_bola_z = 0;
    for (int k = 0; k < 50; ++k) pasoTick();
    EXPECT_EQ(antes.x, nomper->pos.x);
    EXPECT_EQ(600, cereza.espera);
    for (int i = 0; i < NUM_FANTASMAS; ++i) EXPECT_EQ(copia.tick[i], infop->tick[i]);
    EXPECT_EQ(500 % 360, angulo_bola_z) << "the cherry spins while halted, within one turn";

    // P releases the halt too; an arrow key releases only the halt of a ready game.
    special(GLUT_KEY_F4, 0, 0);
    EXPECT_FALSE(estadoJuego.detenido);
    special(GLUT_KEY_F4, 0, 0);
    estadoJuego.listo = false;
    moverNomper(ESTE);
    EXPECT_TRUE(estadoJuego.detenido);
    estadoJuego.listo = true;
    moverNomper(ESTE);
    EXPECT_FALSE(estadoJuego.detenido);
}

TEST_F(Reglas, TickArmsTheNextOneFirstWithThePeriodOfTheSpeedChosen)
{
    struct Caso {
        int menu;  // "Lento", "Medio", "Rápido"
        unsigned ms;
    };
    for (const Caso c : {Caso{33, 50}, Caso{35, 11}, Caso{34, 28}}) {
        onMenu(c.menu);
        // A tick that finds the board cleared arms its own timer after the next tick's.
        estadoJuego.detenido = false;
        infop->cantidadBolas = 0;
        timers.clear();
        timer(0);
        ASSERT_EQ(2u, timers.size()) << c.menu;
        EXPECT_EQ(c.ms, timers[0].first) << c.menu;
        EXPECT_EQ(timer, timers[0].second) << c.menu;
        EXPECT_EQ(timer_avanzoPantalla, timers[1].second) << c.menu;
    }
}

TEST_F(Reglas, CherryComesOutAfter601RunningTicksAndAgain602Later)
{
    jugar();
    quieto();
    for (int k = 0; k < 601; ++k) pasoTick();
    EXPECT_EQ(0, cereza.activa);
    pasoTick();
    EXPECT_EQ(1, cereza.activa);
    cereza.activa = 0;
    for (int k = 0; k < 601; ++k) pasoTick();
    EXPECT_EQ(0, cereza.activa);
    pasoTick();
    EXPECT_EQ(1, cereza.activa);
    EXPECT_EQ(600, cereza.espera);
}

TEST_F(Reglas, JawsRunAnElevenTickCycleOnlyWhileMoving)
{
    jugar();
    const std::vector<float> esperado = {12.5f, 25, 37.5f, 50, 62.5f, 50, 37.5f, 25, 12.5f, 0, 0, 12.5f};
    for (float angulo : esperado) {
        ponerNomper(11, 16, OESTE);  // always an open corridor ahead
        pasoTick();
        EXPECT_TRUE(nomper->moviendo);
        EXPECT_EQ(angulo, nomper->mandibulaSuperior);
        EXPECT_EQ(-angulo, nomper->mandibulaInferior);
    }
    quieto();
    pasoTick();
    EXPECT_FALSE(nomper->moviendo);
    EXPECT_EQ(12.5f, nomper->mandibulaSuperior);
}

TEST_F(Reglas, FrightenedPeriodLengthFollowsTheTickLengthAndThePelletsLeft)
{
    struct Caso {
        int ms, bolas, blinkFrom, length;
    };
    for (const Caso c : {Caso{28, 200, 164, 196}, Caso{28, 25, 164, 196}, Caso{28, 24, 94, 112},
                         Caso{11, 200, 65, 77}, Caso{50, 200, 292, 350}}) {
        SCOPED_TRACE(::testing::Message() << c.ms << " ms, " << c.bolas << " pellets");
        SetUp();
        jugar();
        quieto();
        milliseconds_per_frame = c.ms;
        infop->cantidadBolas = c.bolas;
        estadoMatanza();
        for (int i = 0; i < NUM_FANTASMAS; ++i) {
            EXPECT_EQ(regla::ASUSTADO, fantasma[i]->estado);
            infop->ticksPorCelda[i] = 1000000;  // keep them where they are
        }
        // Ghost 0, first in the order, is eaten at once: its eyes must not keep the others from the
        // blinking and the end of the period.
        fantasma[0]->estado = regla::OJOS;
        infop->modo[0] = regla::MODO_A_CASA;
        for (int k = 1; k < c.blinkFrom; ++k) pasoTick();
        for (int i = 1; i < NUM_FANTASMAS; ++i) EXPECT_EQ(regla::ASUSTADO, fantasma[i]->estado) << i;
        pasoTick();
        for (int i = 1; i < NUM_FANTASMAS; ++i) EXPECT_EQ(regla::PARPADEANDO, fantasma[i]->estado) << i;
        EXPECT_TRUE(estadoJuego.matanza);
        for (int k = c.blinkFrom; k < c.length - 1; ++k) pasoTick();
        EXPECT_TRUE(estadoJuego.matanza);
        pasoTick();
        EXPECT_FALSE(estadoJuego.matanza);
        for (int i = 1; i < NUM_FANTASMAS; ++i) {
            EXPECT_EQ(regla::NORMAL, fantasma[i]->estado) << i;
            EXPECT_EQ(regla::MODO_NORMAL, infop->modo[i]) << i;
            EXPECT_EQ(regla::TICKS_NORMAL, infop->ticksPorCelda[i]) << i;
        }
        EXPECT_EQ(regla::OJOS, fantasma[0]->estado);
        EXPECT_EQ(regla::MODO_A_CASA, infop->modo[0]);
    }
}

TEST_F(Reglas, PeriodEndMakesFrightenedGhostsNormalAndPlansTheirNextCellAtOnce)
{
    jugar();
    estadoMatanza();
    // Ghost 1 is entering (5,3), open all round, eastwards, with no plan yet beyond it; eyes stay eyes.
    infop->actual[1] = {4, 3};
    infop->siguiente[1] = infop->afterNext[1] = {5, 3};
    infop->dirFantasma[1] = ESTE;
    infop->invertir[1] = false;
    fantasma[2]->estado = regla::OJOS;
    infop->modo[2] = regla::MODO_A_CASA;
    m4::azar = std::deque<int>(8, 1);  // every draw index 1: east
    estadoNormal();
    EXPECT_FALSE(estadoJuego.matanza);
    EXPECT_EQ(regla::NORMAL, fantasma[1]->estado);
    EXPECT_EQ(regla::MODO_NORMAL, infop->modo[1]);
    EXPECT_EQ(regla::TICKS_NORMAL, infop->ticksPorCelda[1]);
    EXPECT_EQ(6, infop->afterNext[1].x);
    EXPECT_EQ(3, infop->afterNext[1].y);
    EXPECT_EQ(regla::OJOS, fantasma[2]->estado);
    EXPECT_EQ(regla::MODO_A_CASA, infop->modo[2]);
}

TEST_F(Reglas, GhostMetOnThePeriodsLastTickIsStillEatenAndTheClockWaitsThroughThePause)
{
    // The contact comes before the frightened clock in the tick: on the period's last tick (196 at 28 ms)
    // a blinking ghost is still eaten, and the pause it starts holds the clock.
    jugar();
    ponerNomper(11, 16, OESTE);
    estadoMatanza();
    estadoTransicion();
    ponerFantasma(1, 11, 16);
    contadorComiendo = 195;
    pasoTick();
    EXPECT_EQ(regla::OJOS, fantasma[1]->estado);
    EXPECT_EQ(1, nomper->estado);
    EXPECT_EQ(0, armados(timer_anim_muerte));
    EXPECT_EQ(200, estadoJuego.puntos);
    EXPECT_TRUE(estadoJuego.matanza);
    EXPECT_EQ(195, contadorComiendo);
}

TEST_F(Reglas, PowerPelletFrightensAndTurnsGhostsButLeavesEyesAlone)
{
    jugar();
    fantasma[3]->estado = regla::PARPADEANDO;  // from a period near its end: frightened again
    infop->modo[3] = regla::MODO_ASUSTADO;
    infop->ticksPorCelda[3] = regla::TICKS_ASUSTADO;
    fantasma[2]->estado = regla::OJOS;
    infop->modo[2] = regla::MODO_A_CASA;
    infop->ticksPorCelda[2] = regla::TICKS_A_CASA;
    Bola poder = {1, 0, nomper->pos.x + 2.9f, 3, nomper->pos.z - 2.9f};
    const int antes = infop->cantidadBolas;
    ASSERT_TRUE(comerBola(&poder));
    EXPECT_EQ(50, estadoJuego.puntos);
    EXPECT_EQ(antes - 1, infop->cantidadBolas);
    EXPECT_TRUE(estadoJuego.matanza);
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(regla::ASUSTADO, fantasma[i]->estado);
        EXPECT_EQ(regla::MODO_ASUSTADO, infop->modo[i]);
        EXPECT_EQ(regla::TICKS_ASUSTADO, infop->ticksPorCelda[i]);
        EXPECT_TRUE(infop->invertir[i]);
    }
    EXPECT_EQ(regla::OJOS, fantasma[2]->estado);
    EXPECT_FALSE(infop->invertir[2]);

    // Pellets are eaten within less than 3 units in x and in z, and only once.
    Bola lejos = {0, 0, nomper->pos.x + 3, 3, nomper->pos.z};
    EXPECT_FALSE(comerBola(&lejos));
    Bola cerca = {0, 0, nomper->pos.x - 2.5f, 3, nomper->pos.z + 2.5f};
    EXPECT_TRUE(comerBola(&cerca));
    EXPECT_FALSE(comerBola(&cerca));
    EXPECT_EQ(60, estadoJuego.puntos);
}

TEST_F(Reglas, GhostsEatenInOnePeriodScoreDoublingAndANewPelletRestartsTheMultiplier)
{
    jugar();
    estadoMatanza();
    ponerNomper(11, 16, OESTE);
    int puntos = 0;
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        ponerFantasma(i, 11, 16);
        if (i == 3) fantasma[i]->estado = regla::PARPADEANDO;  // the period nears its end: still eaten
        contactoFantasmas();
        puntos += 200 << i;
        EXPECT_EQ(puntos, estadoJuego.puntos);
        EXPECT_EQ(200 << i, mostrarPuntos);
        EXPECT_EQ(regla::OJOS, fantasma[i]->estado);
        EXPECT_EQ(regla::MODO_A_CASA, infop->modo[i]);
        EXPECT_EQ(regla::TICKS_A_CASA, infop->ticksPorCelda[i]);
        EXPECT_TRUE(estadoJuego.detenido);
        EXPECT_FALSE(estadoJuego.listo);
        EXPECT_EQ(1, contadorMostrarPuntos);
        ponerFantasma(i, 1, 22);
    }
    EXPECT_EQ(4, armados(timer_comida));
    EXPECT_EQ(1000u, timers[0].first);
    timer_comida(0);
    EXPECT_FALSE(estadoJuego.detenido);
    EXPECT_TRUE(estadoJuego.listo);
    EXPECT_EQ(0, contadorMostrarPuntos);

    // Eyes pass through the Nomper; a fresh period makes the next ghost worth 200 again.
    ponerFantasma(0, 11, 16);
    contactoFantasmas();
    EXPECT_EQ(puntos, estadoJuego.puntos);
    fantasma[1]->estado = regla::NORMAL;
    estadoMatanza();
    ponerFantasma(1, 11, 16);
    contactoFantasmas();
    EXPECT_EQ(puntos + 200, estadoJuego.puntos);
}

TEST_F(Reglas, ContactNeedsBothDifferencesBelowTwo)
{
    jugar();
    ponerNomper(11, 16, OESTE);
    struct Caso {
        float dx, dz;
        bool toca;
    };
    for (const Caso c : {Caso{1.9f, -1.9f, true}, Caso{-1.9f, 1.9f, true}, Caso{-1.5f, 1.5f, true},
                         Caso{2, 0, false}, Caso{-2, 0, false}, Caso{0, 2, false}, Caso{0, -2, false}}) {
        fantasma[0]->pos = {nomper->pos.x + c.dx, 0, nomper->pos.z + c.dz};
        nomper->estado = 1;
        timers.clear();
        contactoFantasmas();
        EXPECT_EQ(c.toca, nomper->estado == 0) << c.dx << "," << c.dz;
        EXPECT_EQ(c.toca ? 1 : 0, armados(timer_anim_muerte));
    }
}

TEST_F(Reglas, LostLivesRestartTheBoardAndTheLastOneStartsANewGame)
{
    jugar();
    ponerNomper(5, 3, ESTE);
    infop->bolas[0].comida = 1;
    --infop->cantidadBolas;
    estadoJuego.puntos = 730;
    ponerFantasma(1, 5, 3);
    contactoFantasmas();
    EXPECT_EQ(0, nomper->estado);
    ASSERT_EQ(1, armados(timer_anim_muerte));
    EXPECT_EQ(2000u, timers[0].first);

    timer_anim_muerte(0);
    EXPECT_EQ(2, estadoJuego.vidas);
    EXPECT_EQ(730, estadoJuego.puntos);
    EXPECT_TRUE(estadoJuego.detenido && estadoJuego.listo);
    EXPECT_EQ(1, nomper->estado);
    EXPECT_EQ(44, nomper->pos.x);
    EXPECT_EQ(64, nomper->pos.z);
    EXPECT_EQ(1, infop->bolas[0].comida) << "eaten pellets stay eaten";
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        EXPECT_TRUE(igualesIntCoord(infop->actual[i], infop2.actual[i]));
        EXPECT_EQ(0, infop->tick[i]);
    }
    EXPECT_EQ(regla::CUENTA_PERSECUCION - 1, infop->cuentaPersecucion)
        << "22 again, then ghost 0 planned once";

    estadoJuego.vidas = 1;
    timer_anim_muerte(0);
    EXPECT_EQ(3, estadoJuego.vidas);
    EXPECT_EQ(0, estadoJuego.puntos);
    EXPECT_EQ(0, infop->bolas[0].comida);
    EXPECT_EQ(infop->totalBolas, infop->cantidadBolas);
}

TEST_F(Reglas, TwoNormalGhostsInContactCostTwoLives)
{
    jugar();
    ponerNomper(5, 3, ESTE);
    ponerFantasma(1, 5, 3);
    ponerFantasma(2, 5, 3);
    contactoFantasmas();
    EXPECT_EQ(2, armados(timer_anim_muerte));
    timer_anim_muerte(0);
    timer_anim_muerte(0);
    EXPECT_EQ(1, estadoJuego.vidas);
}

TEST_F(Reglas, ContactIsJudgedAfterTheTunnelWrapAndBeforeTheMove)
{
    // The Nomper runs west toward a normal ghost 0, which stands still where it was last drawn.
    struct Caso {
        const char* que;
        int columna, fila;    // the Nomper's cell
        float nomperX;        // and its x
        int fantasmaColumna;  // the ghost's cell, on the same row
        float fantasmaX;      // where it was drawn
        int tick;             // the tick on which the Nomper dies
    };
    const Caso casos[] = {
        {"two units apart: the step that closes the gap comes after the test", 11, 16, 44, 10, 42, 2},
        {"out of the west end onto a ghost at the east end: the wrap comes before the test", 0, 11, -2, 22,
         88, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SetUp();
        jugar();
        ponerNomper(c.columna, c.fila, OESTE);
        nomper->pos.x = c.nomperX;
        ActualizarPosicionLogica(nomper, infop);
        ponerFantasma(0, c.fantasmaColumna, c.fila);
        fantasma[0]->pos.x = c.fantasmaX;
        infop->ticksPorCelda[0] = 1000000;
        int tick = 0;
        while (nomper->estado != 0 && tick < 5) {
            pasoTick();
            ++tick;
        }
        EXPECT_EQ(c.tick, tick);
    }
}

TEST_F(Reglas, BoardIsClearedOnlyWhenItsLastPelletOfEitherKindIsEaten)
{
    // Every pellet but one eaten: the last one left is a power pellet, or the board's last normal one.
    for (const int tipo : {1, 0}) {
        SCOPED_TRACE(tipo == 1 ? "a power pellet left" : "a normal pellet left");
        SetUp();
        jugar();
        int ultima = infop->totalBolas - 1;
        while (ultima > 0 && infop->bolas[ultima].tipo != tipo) --ultima;
        ASSERT_EQ(tipo, infop->bolas[ultima].tipo);
        for (int k = 0; k < infop->totalBolas; ++k) {
            if (k == ultima) continue;
            nomper->pos = {infop->bolas[k].x, 3, infop->bolas[k].z};
            ASSERT_TRUE(comerBola(&infop->bolas[k])) << k;
        }
        quieto();
        pasoTick();
        EXPECT_FALSE(estadoJuego.detenido);
        EXPECT_EQ(0, armados(timer_avanzoPantalla));

        nomper->pos = {infop->bolas[ultima].x, 3, infop->bolas[ultima].z};
        ASSERT_TRUE(comerBola(&infop->bolas[ultima]));
        pasoTick();
        EXPECT_TRUE(estadoJuego.detenido);
        EXPECT_EQ(1, armados(timer_avanzoPantalla));
    }
}

TEST_F(Reglas, ClearedBoardHaltsAndComesBackFullWithScoreAndLives)
{
    jugar();
    for (int k = 0; k < infop->totalBolas; ++k) infop->bolas[k].comida = 1;
    infop->cantidadBolas = 0;
    estadoJuego.puntos = 4321;
    estadoJuego.vidas = 2;
    const XYZ antes = nomper->pos;
    pasoTick();
    EXPECT_TRUE(estadoJuego.detenido);
    EXPECT_EQ(antes.x, nomper->pos.x);
    ASSERT_EQ(1, armados(timer_avanzoPantalla));
    EXPECT_EQ(3000u, timers[0].first);
    timer_avanzoPantalla(0);
    EXPECT_EQ(infop->totalBolas, infop->cantidadBolas);
    EXPECT_EQ(0, infop->bolas[5].comida);
    EXPECT_EQ(4321, estadoJuego.puntos);
    EXPECT_EQ(2, estadoJuego.vidas);
    EXPECT_TRUE(estadoJuego.detenido && estadoJuego.listo);
}

TEST_F(Reglas, CherryIsEatenWithinThreeUnitsAndShowsItsPopUp)
{
    cereza.activa = 1;
    ponerNomper(11, 14, OESTE);
    for (const float dx : {3.0f, -3.0f}) {
        nomper->pos.x = 44 + dx;
        EXPECT_FALSE(comerCereza()) << dx;
    }
    nomper->pos.x = 44 + 2.9f;
    ASSERT_TRUE(comerCereza());
    EXPECT_EQ(0, cereza.activa);
    EXPECT_EQ(100, estadoJuego.puntos);
    EXPECT_EQ(100, mostrarPuntos);
    EXPECT_EQ(1, contadorMostrarPuntos);
    EXPECT_EQ(41, posicionPuntos.x);
    ASSERT_EQ(1, armados(timer_mostrarPuntos));
    EXPECT_EQ(1000u, timers[0].first) << "the pop-up shows for a second";
    EXPECT_FALSE(comerCereza());
    timer_mostrarPuntos(0);
    EXPECT_EQ(0, contadorMostrarPuntos);
}

TEST_F(Reglas, DisplaySwitchesSurviveANewLife)
{
    onMenu(38);  // "Bajo"
    keyboard('t', 0, 0);
    keyboard('L', 0, 0);
    timer_anim_muerte(0);
    EXPECT_FALSE(nomper->detalleAlto);
    EXPECT_FALSE(mapa->detalleAlto);
    for (fantasma_char* f : fantasma) {
        EXPECT_FALSE(f->detalleAlto);
        EXPECT_FALSE(f->conTextura);
        EXPECT_FALSE(f->conLuz);
    }
    keyboard('l', 0, 0);
    glEnable(GL_LIGHTING);
}

}  // namespace

namespace {

// Globals as the program starts them, taken while this binary is initialised, before any test: the
// fixtures and tests set these themselves before they look at them, so only here are the program's own
// values seen.
struct Inicio {
    int milliseconds_per_frame, contadorComiendo, angulo_bola_z, mostrarPuntos;
    XYZ posicionPuntos;
    int width, height;
    bool luces, texturas;
};
const Inicio inicio = {milliseconds_per_frame,
                       contadorComiendo,
                       angulo_bola_z,
                       mostrarPuntos,
                       posicionPuntos,
                       width,
                       height,
                       luces,
                       texturas};

TEST(Maze4Inicio, TickPeriodCountersWindowAndSwitchesStartAsTheProgramStartsThem)
{
    EXPECT_EQ(28, inicio.milliseconds_per_frame);
    EXPECT_EQ(0, inicio.contadorComiendo);
    EXPECT_EQ(0, inicio.angulo_bola_z);
    EXPECT_EQ(0, inicio.mostrarPuntos);
    EXPECT_EQ(0, inicio.posicionPuntos.x);
    EXPECT_EQ(0, inicio.posicionPuntos.y);
    EXPECT_EQ(0, inicio.posicionPuntos.z);
    EXPECT_EQ(0, inicio.width);
    EXPECT_EQ(0, inicio.height);
    EXPECT_TRUE(inicio.luces);
    EXPECT_TRUE(inicio.texturas);
}

}  // namespace
