// Rules: eating and scoring, power mode and its length, losing, winning, the frame's order, keys and menu.
#include <climits>
#include <cmath>

#include "maze2_fixture.h"

namespace {

using m2::azar;
using m2::Juego;
using m2::ponerFantasma;
using m2::ponerNomper;
using m2::ponerTablero;

using Reglas = Juego;

// A closed ring around a 7 by 5 room of pellets; row y of the board is line y.
const std::vector<std::string> SALA = {
    "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#########",
};

// Puts the four ghosts where they cannot move: one closed cell each, far from the Nomper.
void encerrarFantasmas()
{
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        board[20 + 2 * i][20] = 0;
        ponerFantasma(i, 20 + 2 * i, 20, QUIET);
    }
}

TEST_F(Reglas, PelletScoresOnlyAtACellCentre)
{
    ponerTablero({"#####", "#...#", "#####"});
    ponerNomper(2, 1, RIGHT, 0.5f);
    accion();
    EXPECT_EQ(puntos, 0);
    EXPECT_EQ(board[2][1], 1);
    ponerNomper(2, 1, RIGHT);
    accion();
    EXPECT_EQ(puntos, 10);
    EXPECT_EQ(board[2][1], 0);
    accion();
    EXPECT_EQ(puntos, 10);
    // The score stops at the largest int instead of overflowing.
    puntos = INT_MAX - 5;
    ponerNomper(3, 1, RIGHT);
    accion();
    EXPECT_EQ(puntos, INT_MAX);
}

TEST_F(Reglas, PowerPelletStartsPowerModeWithoutResettingItsClock)
{
    ponerTablero({"#####", "#ooo#", "#####"});
    estadoJuego = ESTADO_JUGANDO;
    ponerNomper(1, 1, RIGHT);
    accion();
    EXPECT_EQ(estadoJuego, ESTADO_PODER);
    EXPECT_EQ(board[1][1], 0);
    EXPECT_EQ(puntos, 0);
    tiempoPoderes = 100;
    ponerNomper(2, 1, RIGHT);
    accion();
    EXPECT_EQ(tiempoPoderes, 100);
    // The clock ends the power mode after tiempoMaxPoderes frames, whatever the pellets eaten.
    tiempoMaxPoderes = 105;
    for (int k = 0; k < 4; ++k) relojPoderes();
    EXPECT_EQ(estadoJuego, ESTADO_PODER);
    relojPoderes();
    EXPECT_EQ(estadoJuego, ESTADO_JUGANDO);
    EXPECT_EQ(tiempoPoderes, 0);
}

TEST_F(Reglas, APowerPelletUnderAGhostIsEatenBeforeTheGhostIsMet)
{
    // The Nomper arrives on a power pellet in the cell a ghost is leaving: the pellet comes first, so the
    // ghost is eaten instead of the game being lost.
    ponerTablero({"#####", "# o #", "#####"});
    encerrarFantasmas();
    estadoJuego = ESTADO_JUGANDO;
    animating = true;
    ponerNomper(2, 1, RIGHT);
    ponerFantasma(1, 2, 1, LEFT, -0.5f);
    accion();
    EXPECT_EQ(estadoJuego, ESTADO_PODER);
    EXPECT_EQ(board[2][1], 0);
    EXPECT_EQ(puntos, 200);
    EXPECT_EQ(fantasmas[1]->getEstado(), FANTASMA_COMIDO);
    EXPECT_TRUE(animating);
}

TEST_F(Reglas, GhostsEatenInOneFrameScoreInTurn)
{
    ponerTablero({"#######", "#     #", "#######"});
    estadoJuego = ESTADO_PODER;
    ponerNomper(3, 1, RIGHT);
    ponerFantasma(1, 3, 1, LEFT);
    ponerFantasma(3, 3, 1, LEFT);
    accion();
    EXPECT_EQ(puntos, 600);
    EXPECT_EQ(fantasmasComidos, 2);
    for (int i : {1, 3}) {
        EXPECT_EQ(fantasmas[i]->getEstado(), FANTASMA_COMIDO);
        EXPECT_EQ(fantasmas[i]->getXPos(), 8 + i);
        EXPECT_EQ(fantasmas[i]->getYPos(), 9);
    }
    // An eaten ghost does not step, is not met, and stays eaten through another power pellet.
    animating = true;
    ponerFantasma(0, 3, 1, QUIET);
    pasoFantasma(1);
    EXPECT_EQ(fantasmas[1]->getXPos(), 9);
    ponerFantasma(1, 3, 1, LEFT);
    accion();
    EXPECT_EQ(puntos, 600 + 800);
    EXPECT_EQ(fantasmas[1]->getEstado(), FANTASMA_COMIDO);
    // The end of the power mode brings them all back.
    tiempoMaxPoderes = 1;
    relojPoderes();
    for (int i = 0; i < NUM_FANTASMAS; ++i) EXPECT_EQ(fantasmas[i]->getEstado(), FANTASMA_ACTIVO);
    EXPECT_EQ(fantasmasComidos, 0);
}

TEST_F(Reglas, TheGhostsOfAPowerModeScore200To1600)
{
    ponerTablero({"#######", "#     #", "#######"});
    estadoJuego = ESTADO_PODER;
    ponerNomper(3, 1, RIGHT);
    const int puntaje[] = {200, 400, 800, 1600};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        fantasmasComidos = k;
        puntos = 5;
        fantasmas[k]->setEstado(FANTASMA_ACTIVO);
        ponerFantasma(k, 3, 1, LEFT);
        accion();
        EXPECT_EQ(puntos, 5 + puntaje[k]);
        EXPECT_EQ(fantasmasComidos, k + 1);
    }
    // All four in one accion: 3000.
    fantasmasComidos = 0;
    puntos = 0;
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        fantasmas[i]->setEstado(FANTASMA_ACTIVO);
        ponerFantasma(i, 3, 1, LEFT);
    }
    accion();
    EXPECT_EQ(puntos, 3000);
}

TEST_F(Reglas, ATouchLosesAndTheNomperDoesNotMoveOnAfterIt)
{
    ponerTablero({"#######", "#     #", "#######"});
    nivel = 3;
    estadoJuego = ESTADO_JUGANDO;
    animating = true;
    puntos = 70;
    ponerNomper(3, 1, RIGHT, 0.5f);
    ponerFantasma(0, 3, 1, QUIET);
    pasoNomper();
    EXPECT_EQ(estadoJuego, ESTADO_PERDIDO);
    EXPECT_FALSE(animating);
    EXPECT_EQ(nivel, 1);
    EXPECT_EQ(puntos, 70);
    // Back on the start cell, not a step beyond it.
    EXPECT_EQ(nomper->getXPos(), 2);
    EXPECT_EQ(nomper->getYPos(), 2);
    EXPECT_EQ(nomper->getXTranslate(), 0.0f);
    EXPECT_EQ(fantasmas[0]->getXPos(), 8);
    // Level 1 was read again from its file.
    EXPECT_TRUE(m2::tieneTablero(1));
}

TEST_F(Reglas, OnlyAGhostOnTheNompersOwnCellTouchesIt)
{
    // Both coordinates of the cells must match; the offsets do not count.
    const struct {
        const char* nombre;
        int x, y;
        float xT;
        bool pierde;
    } casos[] = {
        {"same cell", 3, 2, 0, true},
        {"same cell, half-way out", 3, 2, 0.5f, true},
        {"same column, next row", 3, 3, 0, false},
        {"same row, next column", 4, 2, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ponerTablero({"######", "#    #", "#    #", "#    #", "######"});
        encerrarFantasmas();
        nivel = 2;
        estadoJuego = ESTADO_JUGANDO;
        animating = true;
        ponerNomper(3, 2, LEFT);
        ponerFantasma(2, c.x, c.y, RIGHT, c.xT);
        accion();
        EXPECT_EQ(estadoJuego, c.pierde ? ESTADO_PERDIDO : ESTADO_JUGANDO);
        EXPECT_EQ(animating, !c.pierde);
        EXPECT_EQ(nivel, c.pierde ? 1 : 2);
    }
}

TEST_F(Reglas, AGhostSteppingOntoAWaitingNomperLoses)
{
    ponerTablero({"#######", "#    .#", "#######"});  // a pellet left: the frame does not win
    encerrarFantasmas();
    nivel = 2;
    estadoJuego = ESTADO_JUGANDO;
    animating = true;
    // The Nomper waits against the wall at its left; the chaser is half-way into its cell.
    nomperNextDir = LEFT;
    ponerNomper(1, 1, LEFT);
    ponerFantasma(0, 2, 1, LEFT, -0.5f);
    azar = {1, 1, 1};
    drawObjects();
    EXPECT_EQ(estadoJuego, ESTADO_PERDIDO);
    EXPECT_FALSE(animating);
    EXPECT_EQ(nivel, 1);
    EXPECT_EQ(fantasmas[0]->getXPos(), 8);
    EXPECT_EQ(fantasmas[0]->getYPos(), 9);
    EXPECT_EQ(nomper->getXPos(), 2);
    EXPECT_EQ(nomper->getYPos(), 2);
    EXPECT_TRUE(m2::tieneTablero(1));
}

TEST_F(Reglas, PowerLengthShrinksByATenthPerBoardWon)
{
    const int esperado[] = {450, 405, 365, 329, 297, 268, 242, 218, 197, 178};
    for (int w : esperado) {
        nivel = 100;  // no such file: the grid stays as it is
        finDeCuadro(0);
        EXPECT_EQ(tiempoMaxPoderes, w);
        EXPECT_EQ(estadoJuego, ESTADO_GANADO);
    }
    for (int k = 0; k < 40; ++k) finDeCuadro(0);
    EXPECT_EQ(tiempoMaxPoderes, 9);
    // A level number at its limit does not overflow.
    nivel = INT_MAX;
    finDeCuadro(0);
    EXPECT_EQ(nivel, INT_MAX);
}

TEST_F(Reglas, WinLoadsTheNextBoardAndEndsPowerMode)
{
    ponerTablero({"#####", "#o o#", "#####"});
    estadoJuego = ESTADO_PODER;
    animating = true;
    tiempoPoderes = 30;
    fantasmas[2]->setEstado(FANTASMA_COMIDO);
    finDeCuadro(contarPastillas());  // power pellets do not count
    EXPECT_EQ(estadoJuego, ESTADO_GANADO);
    EXPECT_FALSE(animating);
    EXPECT_EQ(nivel, 2);
    EXPECT_EQ(tiempoPoderes, 0);
    EXPECT_EQ(fantasmas[2]->getEstado(), FANTASMA_ACTIVO);
    EXPECT_TRUE(m2::tieneTablero(2));
    // A pellet outside the first 30 by 30 cells is not counted; one in either corner of them is.
    ponerTablero({});
    board[30][0] = 1;
    board[0][30] = 1;
    EXPECT_EQ(contarPastillas(), 0);
    board[29][29] = 1;
    EXPECT_EQ(contarPastillas(), 1);
    board[0][0] = 1;
    EXPECT_EQ(contarPastillas(), 2);
}

TEST_F(Reglas, TheLastPelletIsNoticedOneFrameLate)
{
    ponerTablero({"#####", "# . #", "#####"});
    encerrarFantasmas();
    estadoJuego = ESTADO_JUGANDO;
    animating = true;
    ponerNomper(1, 1, RIGHT, 0.5f);
    // Arriving on the pellet's cell it is eaten (by the accion after the ghosts' steps), but the count
    // of this frame was taken before.
    drawObjects();
    EXPECT_EQ(board[2][1], 0);
    EXPECT_EQ(puntos, 10);
    EXPECT_EQ(estadoJuego, ESTADO_JUGANDO);
    drawObjects();
    EXPECT_EQ(estadoJuego, ESTADO_GANADO);
}

TEST_F(Reglas, CharactersThatSwapCellsPassThroughEachOther)
{
    ponerTablero({"########", "#     .#", "########"});
    encerrarFantasmas();
    estadoJuego = ESTADO_JUGANDO;
    animating = true;
    nomperNextDir = RIGHT;
    ponerNomper(2, 1, RIGHT);
    // The chaser, the first ghost to step after the Nomper, comes towards it: a later ghost would be
    // met by the accion of the ghosts stepping before it.
    ponerFantasma(0, 3, 1, QUIET);
    azar = {1, 1, 1};
    drawObjects();
    drawObjects();
    EXPECT_EQ(nomper->getXPos(), 3);
    EXPECT_EQ(fantasmas[0]->getXPos(), 2);
    EXPECT_EQ(estadoJuego, ESTADO_JUGANDO);
    // The next frame they go on apart.
    drawObjects();
    EXPECT_EQ(estadoJuego, ESTADO_JUGANDO);
}

TEST_F(Reglas, EveryActiveGhostStepsInAFramePastAnEatenOne)
{
    ponerTablero(SALA);
    estadoJuego = ESTADO_PODER;
    animating = true;
    // The Nomper stands against the wall at its left; ghost 1 has been eaten and waits on its start cell.
    nomperNextDir = LEFT;
    ponerNomper(1, 5, LEFT);
    fantasmas[1]->setEstado(FANTASMA_COMIDO);
    ponerFantasma(0, 3, 3, RIGHT);
    ponerFantasma(2, 5, 3, RIGHT);
    ponerFantasma(3, 7, 3, LEFT);
    drawObjects();
    for (int i : {0, 2, 3}) {
        SCOPED_TRACE(i);
        const Fantasma* f = fantasmas[i];
        EXPECT_EQ(std::abs(f->getXTranslate()) + std::abs(f->getYTranslate()), 0.5f);
    }
    EXPECT_EQ(fantasmas[1]->getXPos(), 9);
    EXPECT_EQ(fantasmas[1]->getXTranslate(), 0.0f);
    EXPECT_EQ(fantasmas[1]->getYTranslate(), 0.0f);
}

TEST_F(Reglas, TheMirrorAndTheFollowerAnswerAnArrowInTheNextFrame)
{
    // The flag that an arrow sets lives until the end of the frame that follows, after every ghost's step.
    ponerTablero(SALA);
    estadoJuego = ESTADO_JUGANDO;
    animating = true;
    ponerNomper(1, 1, LEFT);
    ponerFantasma(0, 7, 5, LEFT);
    ponerFantasma(1, 3, 3, RIGHT);
    ponerFantasma(2, 5, 3, LEFT);
    ponerFantasma(3, 7, 1, LEFT);
    special(GLUT_KEY_UP, 0, 0);
    drawObjects();
    EXPECT_EQ(fantasmas[1]->getDir(), DOWN);
    EXPECT_EQ(fantasmas[2]->getDir(), UP);
    EXPECT_EQ(changeDir, 0);
}

int timersArmados = 0;
void contarTimer(unsigned ms, void (*fn)(int), int valor)
{
    EXPECT_EQ(ms, 60u);
    EXPECT_EQ(fn, timer);
    EXPECT_EQ(valor, 1);
    ++timersArmados;
}

TEST_F(Reglas, EveryFrameWhilePlayingArmsOneTimerThatAPauseStops)
{
    ponerTablero({"#####", "# . #", "#####"});
    encerrarFantasmas();
    ponerNomper(1, 1, LEFT);
    armarTimer = contarTimer;
    timersArmados = 0;
    display();
    EXPECT_EQ(timersArmados, 0);
    estadoJuego = ESTADO_JUGANDO;
    animating = true;
    display();
    display();
    EXPECT_EQ(timersArmados, 2);
    // A timer that fires while playing keeps the game going; one that fires paused halts it.
    timer(1);
    EXPECT_TRUE(animating);
    estadoJuego = ESTADO_PAUSADO;
    timer(1);
    EXPECT_FALSE(animating);
}

TEST_F(Reglas, StartAndPauseKeys)
{
    struct Caso {
        int antes;
        unsigned char tecla;
        int despues;
        bool anima;
    };
    const Caso casos[] = {
        {ESTADO_INICIO, 'e', ESTADO_JUGANDO, true},  {ESTADO_PERDIDO, 'E', ESTADO_JUGANDO, true},
        {ESTADO_PAUSADO, 'e', ESTADO_JUGANDO, true}, {ESTADO_JUGANDO, 'p', ESTADO_PAUSADO, false},
        {ESTADO_PAUSADO, 'P', ESTADO_JUGANDO, true}, {ESTADO_INICIO, 'p', ESTADO_INICIO, false},
        {ESTADO_GANADO, 'p', ESTADO_GANADO, false},  {ESTADO_PERDIDO, 'p', ESTADO_PERDIDO, false},
        {ESTADO_PODER, 'p', ESTADO_PODER, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.antes << " " << c.tecla);
        estadoJuego = c.antes;
        animating = c.antes == ESTADO_JUGANDO || c.antes == ESTADO_PODER;
        puntos = 50;
        keyboard(c.tecla, 0, 0);
        EXPECT_EQ(estadoJuego, c.despues);
        EXPECT_EQ(animating, c.anima);
        EXPECT_EQ(puntos, (c.tecla == 'e' || c.tecla == 'E') ? 0 : 50);
    }
    // E ends a power mode; board and characters stay.
    ponerNomper(5, 5, UP);
    estadoJuego = ESTADO_PODER;
    tiempoPoderes = 10;
    fantasmas[0]->setEstado(FANTASMA_COMIDO);
    keyboard('e', 0, 0);
    EXPECT_EQ(tiempoPoderes, 0);
    EXPECT_EQ(fantasmas[0]->getEstado(), FANTASMA_ACTIVO);
    EXPECT_EQ(nomper->getXPos(), 5);
    // Home halts play in its state.
    special(GLUT_KEY_HOME, 0, 0);
    EXPECT_FALSE(animating);
    EXPECT_EQ(estadoJuego, ESTADO_JUGANDO);
    keyboard(27, 0, 0);
    EXPECT_EQ(m2::salidas, 0);
}

TEST_F(Reglas, ThePowerClockRunsWhileHomeHaltsPlay)
{
    ponerTablero({"#####", "# o.#", "#####"});
    encerrarFantasmas();
    estadoJuego = ESTADO_JUGANDO;
    animating = true;
    ponerNomper(1, 1, RIGHT, 0.5f);
    drawObjects();  // onto the power pellet
    ASSERT_EQ(estadoJuego, ESTADO_PODER);
    special(GLUT_KEY_HOME, 0, 0);
    EXPECT_FALSE(animating);
    EXPECT_EQ(estadoJuego, ESTADO_PODER);
    tiempoMaxPoderes = 4;
    for (int k = 1; k <= 3; ++k) {
        drawObjects();
        EXPECT_EQ(tiempoPoderes, k);
        EXPECT_EQ(estadoJuego, ESTADO_PODER);
    }
    drawObjects();
    EXPECT_EQ(estadoJuego, ESTADO_JUGANDO);
    EXPECT_EQ(tiempoPoderes, 0);
    EXPECT_FALSE(animating);
    EXPECT_EQ(nomper->getXPos(), 2);  // halted: no step in all these frames
}

TEST_F(Reglas, JugarReloadsTheLevelAndPlays)
{
    ponerTablero({});
    nivel = 2;
    puntos = 40;
    estadoJuego = ESTADO_PERDIDO;
    ponerNomper(6, 6, UP);
    ponerFantasma(1, 4, 4, DOWN, 0, -0.5f);
    controlMenu(1);
    EXPECT_EQ(estadoJuego, ESTADO_JUGANDO);
    EXPECT_TRUE(animating);
    EXPECT_EQ(puntos, 0);
    EXPECT_EQ(nomper->getXPos(), 2);
    EXPECT_EQ(nomper->getYPos(), 2);
    EXPECT_EQ(nomper->getDir(), UP);
    // The ghost goes back to its start cell, centred, keeping its direction.
    EXPECT_EQ(fantasmas[1]->getXPos(), 9);
    EXPECT_EQ(fantasmas[1]->getYPos(), 9);
    EXPECT_EQ(fantasmas[1]->getYTranslate(), 0.0f);
    EXPECT_EQ(fantasmas[1]->getDir(), DOWN);
    EXPECT_EQ(nivel, 2);
    EXPECT_TRUE(m2::tieneTablero(2));
    controlMenu(2);
    EXPECT_EQ(estadoJuego, ESTADO_JUGANDO);
}

TEST_F(Reglas, ArrowKeysAndTheGhostFlag)
{
    // Each arrow requests its way and, while the Nomper faces another way, sets the flag; pressed again
    // while the Nomper faces that way, it leaves the flag as it was.
    const struct {
        int tecla, dir;
    } flechas[] = {{GLUT_KEY_LEFT, LEFT}, {GLUT_KEY_RIGHT, RIGHT}, {GLUT_KEY_UP, UP}, {GLUT_KEY_DOWN, DOWN}};
    for (const auto& f : flechas) {
        SCOPED_TRACE(f.dir);
        const int otra = f.dir == LEFT ? RIGHT : LEFT;
        ponerNomper(2, 2, otra);
        nomperNextDir = otra;
        changeDir = 0;
        special(f.tecla, 0, 0);
        EXPECT_EQ(nomperNextDir, f.dir);
        EXPECT_EQ(changeDir, 1);
        ponerNomper(2, 2, f.dir);
        changeDir = 0;
        special(f.tecla, 0, 0);
        EXPECT_EQ(nomperNextDir, f.dir);
        EXPECT_EQ(changeDir, 0);
    }

    ponerNomper(2, 2, LEFT);
    special(GLUT_KEY_LEFT, 0, 0);
    EXPECT_EQ(changeDir, 0);
    special(GLUT_KEY_UP, 0, 0);
    EXPECT_EQ(nomperNextDir, UP);
    EXPECT_EQ(changeDir, 1);
    finDeCuadro(1);
    EXPECT_EQ(changeDir, 0);
    special(GLUT_KEY_F1, 0, 0);  // any special key sets it while a different direction is pending
    EXPECT_EQ(changeDir, 1);
    finDeCuadro(1);
    special(GLUT_KEY_HOME, 0, 0);
    EXPECT_EQ(changeDir, 1);
}

}  // namespace
