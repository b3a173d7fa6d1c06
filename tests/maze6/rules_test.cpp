// Rules on a fake clock: eating, power period, collisions, deaths, cleared boards, overlay, moves.
#include <GL/freeglut.h>

#include <cmath>

#include "maze6_fixture.h"

using namespace maze6test;

namespace {

void todosEn(int fila, int columna)
{
    for (int i = 0; i < NUM_FANTASMAS; ++i) ponerEn(posicionFantasma(i), fila, columna);
}

void nomperEn(int fila, int columna)
{
    ponerEn(nom_pos, fila, columna);
}

}  // namespace

TEST_F(Juego, PowerPillFrightensScoresAndCountsDown)
{
    // Red's and pink's eyes walk home: the ghosts before, between and after them are frightened.
    estado_ghost[1] = estado_ghost[3] = 2;
    comer({2, 0});
    EXPECT_EQ(puntos, 50);
    EXPECT_EQ(tablero[2][0].contenido, VACIO);
    EXPECT_EQ(pastillas_comidas, 1);
    EXPECT_EQ(estado_ghost[0], 1);
    EXPECT_EQ(estado_ghost[1], 2);
    EXPECT_EQ(estado_ghost[2], 1);
    EXPECT_EQ(estado_ghost[3], 2);
    EXPECT_EQ(cyan_coef, 0);
    EXPECT_EQ(red_coef, 0);
    EXPECT_EQ(orange_coef, 0);
    EXPECT_EQ(pink_coef, 0);
    EXPECT_EQ(resto, 23);
    EXPECT_STREQ(msg2, "23");

    avanzar(1000);
    EXPECT_EQ(resto, 22);
    EXPECT_EQ(actual, 2);  // pantalla * 100 + row + column
    avanzar(22000);
    EXPECT_EQ(resto, 0);
    avanzar(1000);
    EXPECT_EQ(resto, -1);  // hidden now, while the ghosts stay frightened
    EXPECT_EQ(actual, 0);
    EXPECT_FALSE(fin_pastilla);
    // The period ends at the next idle call after its timer, frame by frame as the game runs.
    geometria();
    pausa = true;
    avanzar(1999);
    idle();
    EXPECT_EQ(estado_ghost[0], 1);
    EXPECT_EQ(cyan_coef, 0);
    avanzar(1);
    EXPECT_TRUE(fin_pastilla);
    EXPECT_EQ(pastillas_comidas, 0);
    idle();
    EXPECT_FALSE(fin_pastilla);
    EXPECT_EQ(estado_ghost[0], 0);
    EXPECT_EQ(estado_ghost[1], 2);
    EXPECT_EQ(estado_ghost[2], 0);
    EXPECT_EQ(estado_ghost[3], 2);
    EXPECT_FLOAT_EQ(cyan_coef, 0.7f);
    EXPECT_FLOAT_EQ(red_coef, 0.8f);
    EXPECT_FLOAT_EQ(orange_coef, 0.9f);
    EXPECT_FLOAT_EQ(pink_coef, 1.0f);
    EXPECT_EQ(armadosDe(contador), 1);  // the owning chain never stops
}

TEST_F(Juego, SecondPillExtendsThePeriodAndOneCountdownSurvives)
{
    tiempo_especial = 16000;
    comer({2, 0});
    avanzar(5500);
    EXPECT_EQ(resto, 8);
    comer({22, 25});
    EXPECT_EQ(resto, 13);
    avanzar(500);  // the first chain's tick; the second chain ends at its first tick
    EXPECT_EQ(resto, 12);
    avanzar(1000);
    EXPECT_EQ(resto, 11);
    EXPECT_EQ(armadosDe(contador), 1);
    avanzar(16000 - 1500 - 1);
    EXPECT_FALSE(fin_pastilla);  // the first pill's timer has fired, the second's not yet
    avanzar(1);
    EXPECT_TRUE(fin_pastilla);
}

TEST_F(Juego, PillWhileAllGhostsAreEyesKeepsTheCoefficients)
{
    for (int& e : estado_ghost) e = 2;
    comer({2, 25});
    EXPECT_FLOAT_EQ(cyan_coef, 0.7f);
    EXPECT_EQ(armadosDe(timer), 1);
    EXPECT_EQ(armadosDe(contador), 1);
}

TEST_F(Juego, PillClearsAPendingEndOfPeriod)
{
    // The period's last timer fired, but a timer-driven frame eats a pill before idle runs.
    fin_pastilla = true;
    comer({2, 0});
    EXPECT_FALSE(fin_pastilla);
    idle();
    EXPECT_EQ(estado_ghost[0], 1);
    EXPECT_EQ(cyan_coef, 0);
}

TEST_F(Juego, TheFrameAfterThePeriodEndsMeetsChasingGhosts)
{
    // idle ends the period before it draws: a ghost that was frightened now costs a life.
    pausa = true;
    nomperEn(4, 3);
    todosEn(20, 20);
    ponerEn(cyan_pos, 4, 3);
    estado_ghost[0] = 1;
    fin_pastilla = true;
    idle();
    EXPECT_EQ(vidas, 2);
    EXPECT_EQ(puntos, 0);
}

TEST_F(Juego, CaughtGhostsScoreDoublingAndAPillRestartsTheSeries)
{
    nomperEn(4, 3);
    todosEn(20, 20);
    auto atrapar = [](int i) {
        int antes = puntos;
        ponerEn(posicionFantasma(i), 4, 3);
        colisiones();
        colisiones();  // eyes in the same cell: nothing more
        ponerEn(posicionFantasma(i), 20, 20);
        return puntos - antes;
    };
    comer({2, 0});
    EXPECT_EQ(atrapar(0), 200);
    EXPECT_EQ(atrapar(1), 400);
    EXPECT_EQ(atrapar(2), 800);
    EXPECT_EQ(atrapar(3), 1600);
    EXPECT_EQ(estado_ghost[3], 2);

    for (int& e : estado_ghost) e = 0;
    comer({2, 25});
    EXPECT_EQ(atrapar(0), 200);
    comer({22, 0});  // a second pill in between starts the series again
    EXPECT_EQ(atrapar(1), 200);
    EXPECT_EQ(atrapar(2), 400);
    EXPECT_EQ(vidas, 3);
}

TEST_F(Juego, OneLifePerFrameAndOrderDecidesWhoIsCaught)
{
    nomperEn(4, 3);
    todosEn(20, 20);
    ponerEn(red_pos, 4, 3);     // two chasing ghosts in the cell: one life
    ponerEn(orange_pos, 4, 3);  //
    ponerEn(pink_pos, 4, 3);
    estado_ghost[0] = 1;
    ponerEn(cyan_pos, 4, 3);  // frightened cyan comes first: caught
    estado_ghost[3] = 1;      // frightened pink comes after the death: not caught
    colisiones();
    EXPECT_EQ(vidas, 2);
    EXPECT_EQ(puntos, 200);
    EXPECT_EQ(estado_ghost[0], 0);
    EXPECT_EQ(estado_ghost[3], 0);
    EXPECT_TRUE(esperando);
    EXPECT_TRUE(pausa);
}

TEST_F(Juego, ContactIsTheSameCellBeforeTheStep)
{
    // The chasing cyan ghost near the Nomper, the others in the house. While play runs the Nomper runs
    // left a whole cell per frame: stepping out of the ghost's cell still costs the life, stepping
    // into it costs none in that frame.
    struct Caso {
        int nf, nc, gf, gc;
        bool juega, muere;
    } casos[] = {
        {4, 3, 4, 4, false, false},  // same row
        {4, 5, 5, 5, false, false},  // same column
        {4, 3, 4, 3, true, true},
        {4, 3, 4, 2, true, false},
    };
    for (const Caso& k : casos) {
        juegoNuevo();
        paso_nom = 1;
        pausa = !k.juega;
        nomperEn(k.nf, k.nc);
        ponerEn(cyan_pos, k.gf, k.gc);
        drawScene();
        EXPECT_EQ(vidas, k.muere ? 2 : 3) << k.gf << "," << k.gc;
    }
}

TEST_F(Juego, DeathResetsTheWorldAt3sAndPlaysAgainAt6s)
{
    vidas = 2;  // the death that leaves the last life still plays on
    nomperEn(4, 3);
    puntos = 70;
    todosEn(4, 3);
    cyan_out = true;
    drawScene();
    EXPECT_EQ(vidas, 1);
    EXPECT_FALSE(cyan_out);
    EXPECT_STREQ(msg, "READY!");
    EXPECT_TRUE(esperando);
    avanzar(2999);
    EXPECT_FLOAT_EQ(nom_pos[0], centroColumna(3));
    avanzar(1);
    EXPECT_FLOAT_EQ(nom_pos[0], 15.4f);  // reset unseen
    EXPECT_TRUE(esperando);
    EXPECT_TRUE(pausa);
    avanzar(3000);
    EXPECT_FALSE(esperando);
    EXPECT_FALSE(pausa);
    EXPECT_EQ(puntos, 70);
    EXPECT_EQ(estadoSalida, -1);
}

TEST_F(Juego, LastLifeEndsTheProgramAfter6s)
{
    vidas = 1;
    nomperEn(4, 3);
    todosEn(4, 3);
    estado_ghost[3] = 1;
    drawScene();
    EXPECT_EQ(vidas, 0);
    EXPECT_STREQ(msg, "GAME OVER");
    EXPECT_EQ(estado_ghost[3], 2);  // caught too: the last death resets nobody
    avanzar(5999);
    EXPECT_EQ(estadoSalida, -1);
    avanzar(1);
    EXPECT_EQ(estadoSalida, 0);
}

TEST_F(Juego, ClearedBoardGivesALifeAndTheNextBoard)
{
    for (auto& fila : tablero)
        for (Casilla& k : fila) k.contenido = VACIO;
    tablero[22][11].contenido = PELOTA;
    todosEn(13, 12);
    // It eats its way left to the last pellet; the frame that eats it starts the sequence.
    for (int i = 0; i < 10 && tablero[22][11].contenido != VACIO; ++i) drawScene();
    EXPECT_TRUE(comioTodo());
    EXPECT_TRUE(esperando);
    EXPECT_EQ(vidas, 4);
    EXPECT_EQ(pantalla, 1);
    avanzar(3000);
    EXPECT_FALSE(comioTodo());
    EXPECT_TRUE(pausa);
    EXPECT_FALSE(esperando);
    EXPECT_STREQ(msg, "READY!");
    avanzar(3000);
    EXPECT_FALSE(pausa);
}

TEST_F(Juego, BoardIsClearedOnlyWithNoPelletAndNoPillLeft)
{
    // One item left anywhere, the first and the last cell scanned included, keeps the board in play.
    struct Caso {
        int fila, columna;
        Contenido queda;
    } casos[] = {{0, 0, PELOTA}, {28, 25, PELOTA}, {2, 0, PASTILLA}, {22, 25, PASTILLA}, {-1, -1, VACIO}};
    for (const Caso& k : casos) {
        juegoNuevo();
        pausa = true;
        for (auto& fila : tablero)
            for (Casilla& c : fila) c.contenido = VACIO;
        if (k.fila >= 0) tablero[k.fila][k.columna].contenido = k.queda;
        const bool limpio = k.fila < 0;
        drawScene();
        EXPECT_EQ(comioTodo(), limpio) << k.fila << "," << k.columna;
        EXPECT_EQ(esperando, limpio) << k.fila << "," << k.columna;
        EXPECT_EQ(pantalla, limpio ? 1 : 0) << k.fila << "," << k.columna;
        EXPECT_EQ(vidas, limpio ? 4 : 3) << k.fila << "," << k.columna;
    }
}

TEST_F(Juego, ClearedBoardInTheLastLifesFrameDoesNotCount)
{
    vidas = 1;
    for (auto& fila : tablero)
        for (Casilla& k : fila) k.contenido = VACIO;
    nomperEn(4, 3);
    todosEn(4, 3);
    drawScene();
    EXPECT_EQ(vidas, 0);
    EXPECT_EQ(pantalla, 0);
    EXPECT_EQ(armadosDe(separador), 0);
}

TEST_F(Juego, OverlayText)
{
    struct Caso {
        int vidas, puntos;
        bool pausa, esperando;
        const char* texto;
        double x;
    } casos[] = {
        {0, 500, false, false, "GAME OVER", 3},
        {-1, 0, true, true, "GAME OVER", 3},
        {3, 0, false, false, "READY!", 9},
        {3, 500, true, false, "READY!", 9},
        {3, 500, false, true, "READY!", 9},
        {3, 1230, false, false, "1230", 15 - std::log10(1231.0)},
        {1, 500, false, false, "500", 15 - std::log10(501.0)},  // the last life is still in play
    };
    for (const Caso& k : casos) {
        vidas = k.vidas;
        puntos = k.puntos;
        pausa = k.pausa;
        esperando = k.esperando;
        EXPECT_DOUBLE_EQ(componerTexto(), k.x);
        EXPECT_STREQ(msg, k.texto);
    }
}

TEST_F(Juego, NomperStopsAtTheCentreOfTheLastCellAndEatsIt)
{
    // Each way the Nomper runs along a corridor into a cell that cannot be left that way, starting
    // 0.3 ahead of a cell centre and 0.2 off it across: every step is 0.6 and centres the cross
    // coordinate; it stops at the centre of the last cell, having eaten the three cells on its way.
    struct Caso {
        Direccion dir;
        int tecla;
        int fila, columna;  // start; the last cell lies two cells further on
    } casos[] = {
        {ARRIBA, GLUT_KEY_UP, 2, 5},        // (0, 5): the top edge
        {DERECHA, GLUT_KEY_RIGHT, 22, 18},  // (22, 20): wall at (22, 21)
        {ABAJO, GLUT_KEY_DOWN, 23, 5},      // (25, 5): wall at (26, 5)
        {IZQUIERDA, GLUT_KEY_LEFT, 22, 7},  // (22, 5): wall at (22, 4)
    };
    auto centro = [](int n) { return (n + 1) * 1.2 - 0.2; };  // of a row or a column
    for (const Caso& k : casos) {
        juegoNuevo();
        const int df[4] = {-1, 0, 1, 0}, dc[4] = {0, 1, 0, -1};
        const float dx = static_cast<float>(dc[k.dir]), dz = static_cast<float>(df[k.dir]);
        nomperEn(k.fila, k.columna);
        nom_pos[0] += 0.3f * dx + 0.2f * dz;
        nom_pos[2] += 0.3f * dz + 0.2f * dx;
        todosEn(13, 12);
        nom_dir = k.dir;
        const float x0 = nom_pos[0], z0 = nom_pos[2];
        pasoLogico();
        EXPECT_NEAR(nom_pos[0], dx != 0 ? x0 + 0.6 * dx : centro(k.columna), 1e-5) << k.dir;
        EXPECT_NEAR(nom_pos[2], dz != 0 ? z0 + 0.6 * dz : centro(k.fila), 1e-5) << k.dir;
        for (int i = 0; i < 10; ++i) pasoLogico();
        EXPECT_NEAR(nom_pos[0], centro(k.columna + 2 * dc[k.dir]), 1e-5) << k.dir;
        EXPECT_NEAR(nom_pos[2], centro(k.fila + 2 * df[k.dir]), 1e-5) << k.dir;
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(tablero[k.fila + i * df[k.dir]][k.columna + i * dc[k.dir]].contenido, VACIO) << k.dir;
        EXPECT_EQ(puntos, 30) << k.dir;
        specialfuncup(k.tecla, 0, 0);  // towards the closed side: only the mouth changes
        EXPECT_EQ(nom_dir, k.dir);
        EXPECT_FLOAT_EQ(nom_ang, 15) << k.dir;
    }
}

TEST_F(Juego, FastestNomperWrapsThroughTheTunnel)
{
    paso_nom = 1;
    todosEn(13, 12);
    nomperEn(13, 2);
    nom_dir = IZQUIERDA;
    const float xs[] = {centroColumna(1), centroColumna(0), -0.2f, 31, centroColumna(24)};
    for (float x : xs) {
        pasoLogico();
        EXPECT_FLOAT_EQ(nom_pos[0], x);
        EXPECT_FLOAT_EQ(nom_pos[2], 16.6f);
    }
    nom_dir = DERECHA;
    const float xd[] = {31, -0.2f, centroColumna(0)};
    for (float x : xd) {
        pasoLogico();
        EXPECT_NEAR(nom_pos[0], x, 1e-5);
    }
}

TEST_F(Juego, SpeedChangeInTheTunnelsLeftEndComesBackOnTheRight)
{
    todosEn(13, 12);
    nom_pos[0] = 0.1f;
    nom_pos[2] = 16.6f;
    nom_dir = IZQUIERDA;
    paso_nom = 1;
    pasoLogico();
    EXPECT_NEAR(nom_pos[0], -1.1f, 1e-5);  // column -1: off the board
    specialfuncup(GLUT_KEY_UP, 0, 0);      // refused like a wall
    EXPECT_EQ(nom_dir, IZQUIERDA);
    EXPECT_FLOAT_EQ(nom_ang, 15);
    pasoLogico();
    EXPECT_FLOAT_EQ(nom_pos[0], 31);
}

TEST_F(Juego, WholeCellStepFromOffCentreStaysInTheNextCell)
{
    // Row 24 just above its lower edge, after a speed change; a step of 1.2 rounds onto the far
    // edge of row 25, which belongs to the wall of row 26.
    todosEn(13, 12);
    nom_pos[0] = centroColumna(23);
    nom_pos[2] = 30.4f;
    ASSERT_EQ(mundo2tablero(nom_pos[0], nom_pos[2]).fila, 24);
    nom_dir = ABAJO;
    paso_nom = 1;
    pasoLogico();
    EXPECT_EQ(mundo2tablero(nom_pos[0], nom_pos[2]).fila, 25);
    EXPECT_FLOAT_EQ(nom_pos[2], centroFila(25));
    specialfuncup(GLUT_KEY_LEFT, 0, 0);  // and it can still turn
    EXPECT_EQ(nom_dir, IZQUIERDA);
}

namespace {

// The rules' settings as the program starts them, taken before any test or fixture touches them.
struct Inicio {
    int puntos, racha, pantalla, pastillas_comidas, tiempo_especial, resto, actual, vidas, nom_mouth_dir;
    bool fin_pastilla, esperando, pausa, alambres;
    char msg, msg2;  // the first character of each overlay text
    int pasos[5];
    float coefs[4], sol[4];
    int cam_state;
};
const Inicio inicio = {puntos,
                       racha,
                       pantalla,
                       pastillas_comidas,
                       tiempo_especial,
                       resto,
                       actual,
                       vidas,
                       nom_mouth_dir,
                       fin_pastilla,
                       esperando,
                       pausa,
                       alambres,
                       msg[0],
                       msg2[0],
                       {paso_nom, paso_cyan, paso_red, paso_orange, paso_pink},
                       {cyan_coef, red_coef, orange_coef, pink_coef},
                       {sun_pos[0], sun_pos[1], sun_pos[2], sun_pos[3]},
                       cam_state};

}  // namespace

TEST(Maze6Inicio, TheRulesSpeedsLightAndFlagsStartAsTheProgramStartsThem)
{
    EXPECT_EQ(inicio.puntos, 0);
    EXPECT_EQ(inicio.racha, 0);
    EXPECT_EQ(inicio.pantalla, 0);
    EXPECT_EQ(inicio.pastillas_comidas, 0);
    EXPECT_EQ(inicio.tiempo_especial, 26000);
    EXPECT_EQ(inicio.resto, 0);
    EXPECT_EQ(inicio.actual, 0);
    EXPECT_EQ(inicio.vidas, 3);
    EXPECT_EQ(inicio.nom_mouth_dir, 0);
    EXPECT_FALSE(inicio.fin_pastilla);
    EXPECT_FALSE(inicio.esperando);
    EXPECT_TRUE(inicio.pausa);
    EXPECT_FALSE(inicio.alambres);
    EXPECT_EQ(inicio.msg, '\0');
    EXPECT_EQ(inicio.msg2, '\0');
    const int pasos[5] = {2, 3, 4, 5, 6};
    const float coefs[4] = {0.7f, 0.8f, 0.9f, 1.0f}, sol[4] = {-1, 1, 1, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(inicio.pasos[i], pasos[i]) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(inicio.coefs[i], coefs[i]) << i;
        EXPECT_FLOAT_EQ(inicio.sol[i], sol[i]) << i;
    }
    EXPECT_EQ(inicio.cam_state, 0);
}
