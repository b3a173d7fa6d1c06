// The main module: arrows by yaw band, requested turns, pause, keys, the drag spin, tick and camera.
#include <GL/freeglut.h>

#include <cmath>
#include <vector>

#include "gl_test_support.h"
#include "maze3_fixture.h"

using maze3test::Maze3GlTest;
using maze3test::Maze3Test;

namespace {

struct Armado {
    unsigned int ms;
    int valor;
};
std::vector<Armado> armados;
void registrarTimer(unsigned int ms, void (*)(int), int valor)
{
    armados.push_back({ms, valor});
}

std::vector<int> salidas;
void registrarSalida(int estado)
{
    salidas.push_back(estado);
}

}  // namespace

TEST_F(Maze3Test, ArrowsMapToBoardDirectionsByYawBand)
{
    struct Caso {
        float yaw;
        int izquierda, arriba, derecha, abajo;
    };
    // Each band a degree inside both of its limits, and the limits themselves, which fall in no band.
    const Caso casos[] = {
        {0, 3, 1, 2, 4},   {44.9f, 3, 1, 2, 4}, {316, 3, 1, 2, 4}, {360, 3, 1, 2, 4}, {100, 1, 2, 4, 3},
        {180, 2, 4, 3, 1}, {270, 4, 3, 1, 2},   {45, 5, 5, 5, 5},  {135, 5, 5, 5, 5}, {225, 5, 5, 5, 5},
        {315, 5, 5, 5, 5}, {46, 1, 2, 4, 3},    {134, 1, 2, 4, 3}, {136, 2, 4, 3, 1}, {224, 2, 4, 3, 1},
        {226, 4, 3, 1, 2}, {314, 4, 3, 1, 2},
    };
    for (const Caso& c : casos) {
        angulo_y = c.yaw;
        EXPECT_EQ(c.izquierda, dame_direccion(GLUT_KEY_LEFT)) << c.yaw;
        EXPECT_EQ(c.arriba, dame_direccion(GLUT_KEY_UP)) << c.yaw;
        EXPECT_EQ(c.derecha, dame_direccion(GLUT_KEY_RIGHT)) << c.yaw;
        EXPECT_EQ(c.abajo, dame_direccion(GLUT_KEY_DOWN)) << c.yaw;
    }
    angulo_y = 0;
    EXPECT_EQ(DIR_NINGUNA, dame_direccion(GLUT_KEY_F1));
}

TEST_F(Maze3Test, KeysThatNameNoDirectionDropAWaitingRequest)
{
    for (int tecla : {GLUT_KEY_F1, GLUT_KEY_LEFT}) {
        // Going up from the start cell, Right (x-1) waits: closed there, open one cell on at (11, 8).
        inicializar_tab();
        direccion = DIR_NINGUNA;
        special(GLUT_KEY_UP, 0, 0);
        ASSERT_EQ(DIR_ARRIBA, direccion);
        special(GLUT_KEY_RIGHT, 0, 0);
        ASSERT_EQ(DIR_DERECHA, ultima_flecha);
        // Another special key, or an arrow while the yaw lies exactly on a band limit, requests no way.
        angulo_y = tecla == GLUT_KEY_LEFT ? 45 : 0;
        special(tecla, 0, 0);
        angulo_y = 0;
        EXPECT_EQ(DIR_NINGUNA, ultima_flecha) << tecla;
        EXPECT_EQ(DIR_ARRIBA, direccion) << tecla;
        for (int i = 0; i < 6; i++) timer(1);
        EXPECT_EQ(DIR_ARRIBA, direccion) << tecla;
        EXPECT_EQ(11, x_nomper) << tecla;
    }
}

TEST_F(Maze3Test, ModifierKeysLeaveAWaitingArrowWaiting)
{
    // freeglut reports Shift, Ctrl, Alt and Super on their own as special keys.
    for (int tecla : {GLUT_KEY_SHIFT_L, GLUT_KEY_SHIFT_R, GLUT_KEY_CTRL_L, GLUT_KEY_CTRL_R, GLUT_KEY_ALT_L,
                      GLUT_KEY_ALT_R, GLUT_KEY_SUPER_L, GLUT_KEY_SUPER_R}) {
        inicializar_tab();
        direccion = DIR_NINGUNA;
        special(GLUT_KEY_UP, 0, 0);
        special(GLUT_KEY_RIGHT, 0, 0);  // x-1: closed at (11, 7), open at (11, 8)
        special(tecla, 0, 0);
        EXPECT_EQ(DIR_DERECHA, ultima_flecha) << tecla;
        EXPECT_EQ(DIR_ARRIBA, direccion) << tecla;
        for (int i = 0; i < 6; i++) timer(1);
        EXPECT_EQ(DIR_DERECHA, direccion) << tecla;
    }
}

TEST_F(Maze3Test, AClosedWayRequestedIsTakenAtTheFirstCentreWhereItOpens)
{
    special(GLUT_KEY_UP, 0, 0);
    ASSERT_EQ(DIR_ARRIBA, direccion);
    // Right is x-1: closed at (11, 7), open one cell up at (11, 8).
    special(GLUT_KEY_RIGHT, 0, 0);
    EXPECT_EQ(DIR_DERECHA, ultima_flecha);
    EXPECT_EQ(DIR_ARRIBA, direccion);
    for (int i = 0; i < 5; i++) timer(1);
    EXPECT_EQ(8, z_nomper);
    EXPECT_EQ(DIR_ARRIBA, direccion);
    timer(1);
    EXPECT_EQ(DIR_DERECHA, direccion);
    EXPECT_NEAR(-0.2, rel_x, 1e-9);
    EXPECT_EQ(DIR_DERECHA, ultima_flecha);
}

TEST_F(Maze3GlTest, PauseFreezesMovesButNotArrowsNorThePowerCount)
{
    keyboard('p', 0, 0);
    ASSERT_TRUE(pausa);
    special(GLUT_KEY_DOWN, 0, 0);
    EXPECT_EQ(DIR_ABAJO, direccion);
    const DatosFantasma fantasma = fantasmas[0];
    for (int i = 0; i < 10; i++) timer(1);
    EXPECT_EQ(7, z_nomper);
    EXPECT_EQ(0, rel_z);
    EXPECT_EQ(fantasma.dx, fantasmas[0].dx);
    EXPECT_EQ(LISTA_VIVO_PRIMERA, nomper_estado);

    comio_la_pastilla();
    reshape(gltest::kWidth, gltest::kHeight);
    for (int i = 0; i < 3; i++) display();
    EXPECT_EQ(197, poder);

    keyboard('P', 0, 0);
    EXPECT_FALSE(pausa);
    timer(1);
    EXPECT_NEAR(-0.2, rel_z, 1e-9);
}

TEST_F(Maze3Test, OrdinaryKeys)
{
    salidas.clear();
    terminar = registrarSalida;
    struct Caso {
        unsigned char tecla;
        int lejania_y, lejania_z, vista, textura;
        bool pausa;
    };
    // Effects accumulate from the start values 30, -20, view 3, texture pair 3, not paused.
    const Caso casos[] = {
        {'1', 29, -20, 3, 3, false}, {'2', 30, -20, 3, 3, false}, {'2', 31, -20, 3, 3, false},
        {'3', 31, -21, 3, 3, false}, {'4', 31, -20, 3, 3, false}, {'v', 31, -20, 0, 3, false},
        {'V', 31, -20, 1, 3, false}, {'v', 31, -20, 2, 3, false}, {'v', 31, -20, 3, 3, false},
        {'t', 31, -20, 3, 4, false}, {'T', 31, -20, 3, 5, false}, {'p', 31, -20, 3, 5, true},
        {'x', 31, -20, 3, 5, true},
    };
    for (const Caso& c : casos) {
        keyboard(c.tecla, 0, 0);
        EXPECT_EQ(c.lejania_y, lejania_y) << c.tecla;
        EXPECT_EQ(c.lejania_z, lejania_z) << c.tecla;
        EXPECT_EQ(c.vista, vista) << c.tecla;
        EXPECT_EQ(c.textura, textura_actual) << c.tecla;
        EXPECT_EQ(c.pausa, pausa) << c.tecla;
    }
    for (int i = 0; i < 4; i++) keyboard('t', 0, 0);
    EXPECT_EQ(0, textura_actual);
    EXPECT_TRUE(salidas.empty());
    keyboard(27, 0, 0);
    EXPECT_EQ(std::vector<int>{0}, salidas);
}

TEST_F(Maze3Test, DragsChooseASteadySpinAndTheMiddleButtonSaysHola)
{
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
    EXPECT_EQ(1, estado_boton);
    motion(90, 100);
    EXPECT_EQ(1, dir_rotacion);
    motion(150, 100);  // once 1, a left drag keeps 1
    EXPECT_EQ(1, dir_rotacion);
    mouse(GLUT_LEFT_BUTTON, GLUT_UP, 150, 100);
    EXPECT_EQ(0, estado_boton);
    EXPECT_EQ(5, dir_rotacion);

    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
    motion(110, 100);
    EXPECT_EQ(2, dir_rotacion);
    motion(99, 100);  // left of the press point turns it to 1
    EXPECT_EQ(1, dir_rotacion);
    mouse(GLUT_LEFT_BUTTON, GLUT_UP, 99, 100);

    ::testing::internal::CaptureStdout();
    mouse(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 100, 100);
    motion(100, 90);
    EXPECT_EQ(3, dir_rotacion);
    motion(100, 120);
    EXPECT_EQ(4, dir_rotacion);
    mouse(GLUT_MIDDLE_BUTTON, GLUT_UP, 100, 120);
    mouse(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 100, 100);
    EXPECT_EQ("HOLAHOLA", ::testing::internal::GetCapturedStdout());
    EXPECT_EQ(2, estado_boton);
    EXPECT_EQ(100, x_m);
    EXPECT_EQ(100, z_m);
}

TEST_F(Maze3Test, TheSpinWrapsAbove360ToOneAndBelowZeroBy360)
{
    struct Caso {
        int giro;
        float yaw, pitch, yaw_despues, pitch_despues;
    };
    const Caso casos[] = {
        {1, 358, 0, 1, 0},   {2, 2, 0, 358, 0},   {4, 0, 358, 0, 1},   {3, 0, 2, 0, 358},
        {1, 356, 0, 360, 0}, {5, 10, 20, 10, 20}, {0, 10, 20, 10, 20},
    };
    for (const Caso& c : casos) {
        dir_rotacion = c.giro;
        angulo_y = c.yaw;
        angulo_z = c.pitch;
        girar();
        EXPECT_FLOAT_EQ(c.yaw_despues, angulo_y) << c.giro << " " << c.yaw;
        EXPECT_FLOAT_EQ(c.pitch_despues, angulo_z) << c.giro << " " << c.pitch;
    }
}

TEST_F(Maze3GlTest, EveryFrameArmsOneTickOf60Milliseconds)
{
    armados.clear();
    armarTimer = registrarTimer;
    reshape(gltest::kWidth, gltest::kHeight);
    display();
    display();
    ASSERT_EQ(2u, armados.size());
    EXPECT_EQ(60u, armados[0].ms);
    EXPECT_EQ(1, armados[1].valor);
    EXPECT_EQ(0, gltest::drainGlErrors());
}

TEST_F(Maze3GlTest, TheCameraKeepsTheNomperAtTheCentreHoweverTheBoardIsTurned)
{
    reshape(gltest::kWidth, gltest::kHeight);
    rel_z = 0.4;
    for (float yaw : {0.f, 100.f, 250.f}) {
        angulo_y = yaw;
        angulo_z = 30;
        initTransformation();
        GLdouble mv[16], pr[16];
        GLint vp[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        glGetDoublev(GL_PROJECTION_MATRIX, pr);
        glGetIntegerv(GL_VIEWPORT, vp);
        GLdouble wx, wy, wz;
        ASSERT_TRUE(gluProject(dame_posx(), 0, dame_posz(), mv, pr, vp, &wx, &wy, &wz));
        EXPECT_NEAR(gltest::kWidth / 2.0, wx, 0.5) << yaw;
        EXPECT_NEAR(gltest::kHeight / 2.0, wy, 0.5) << yaw;
    }
    // A window of no height keeps a finite projection.
    reshape(gltest::kWidth, 0);
    initTransformation();
    GLdouble pr[16];
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    for (double v : pr) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(0, gltest::drainGlErrors());
    reshape(gltest::kWidth, gltest::kHeight);
}

TEST_F(Maze3GlTest, ThePowerPelletsLieWhereTheCameraShowsThemAtStartAndOnATurnedBoard)
{
    // A 600 by 400 window: 40 degrees of field of view, the eye at (0, 30, -20), the board magnified 2.5
    // times and turned about the Nomper at (11, 7), first the yaw about y, then the tilt about x. Pellets
    // float 0.5 above their cells.
    struct Pixel {
        double columna, fila;  // window pixel, top row 0; outside the window where the corner is out of view
    };
    struct Vista {
        float yaw, tilt;
        Pixel pastillas[4];  // the power pellets at (13, 13), (13, 1), (1, 13) and (1, 1)
    };
    const int celdas[4][2] = {{13, 13}, {13, 1}, {1, 13}, {1, 1}};
    const Vista vistas[] = {
        // The start view, not turned.
        {0, 0, {{310.9, 71.1}, {126.4, 330.6}, {659.5, 149.2}, {689.5, 553.0}}},
        // Tilted 20 degrees alone.
        {0, 20, {{308.4, 118.2}, {119.6, 261.4}, {631.4, 198.6}, {751.2, 487.0}}},
        // Turned 100 degrees of yaw and 330 of tilt.
        {100, 330, {{88.2, 130.0}, {464.1, 334.4}, {231.3, -55.7}, {466.1, 101.7}}},
    };
    reshape(600, 400);
    GLdouble mv[16], pr[16];
    GLint vp[4];
    for (const Vista& v : vistas) {
        angulo_y = v.yaw;
        angulo_z = v.tilt;
        initTransformation();
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        glGetDoublev(GL_PROJECTION_MATRIX, pr);
        glGetIntegerv(GL_VIEWPORT, vp);
        for (int i = 0; i < 4; i++) {
            const int x = celdas[i][0], z = celdas[i][1];
            ASSERT_EQ(TAB_BOLA_MAGICA, tablero[x][z]);
            GLdouble wx, wy, wz;
            ASSERT_TRUE(gluProject(x, 0.5, z, mv, pr, vp, &wx, &wy, &wz));
            EXPECT_NEAR(v.pastillas[i].columna, wx, 1.0) << v.yaw << " " << v.tilt << ": " << x << " " << z;
            EXPECT_NEAR(v.pastillas[i].fila, 400 - wy, 1.0)
                << v.yaw << " " << v.tilt << ": " << x << " " << z;
        }
    }
    // The perspective itself: 40 degrees high, the window's aspect, near plane 1, far plane 100.
    const double f = 1 / std::tan(20 * 3.14159265358979 / 180);
    EXPECT_NEAR(f / 1.5, pr[0], 1e-6);
    EXPECT_NEAR(f, pr[5], 1e-6);
    EXPECT_NEAR(-101.0 / 99, pr[10], 1e-6);
    EXPECT_NEAR(-200.0 / 99, pr[14], 1e-6);
    reshape(gltest::kWidth, gltest::kHeight);
}

TEST_F(Maze3Test, ATickMovesTheNomperBeforeTheGhosts)
{
    // The Nomper enters (11, 8) on this tick and marks (10, 8) and (9, 8) with "go x+1"; ghost 0, chasing at
    // the centre of (9, 8), takes that mark on the same tick. Without it, the least-visited rule would send
    // it along z+1.
    apartarFantasmas();
    fantasmas[0].x = 9;
    fantasmas[0].z = 8;
    fantasmas[0].dir = DIR_ARRIBA;
    direccion = DIR_ARRIBA;
    rel_z = 0.8;
    timer(1);
    ASSERT_EQ(8, z_nomper);
    EXPECT_EQ(DIR_DERECHA, fantasmas[0].dir);
    EXPECT_NEAR(0.2, fantasmas[0].dx, 1e-9);
}

TEST_F(Maze3Test, TheTickRetriesTheRequestedWayEvenWhilePaused)
{
    // Going up, paused at the centre of (11, 8) with Right (x-1) requested earlier: the tick turns the
    // Nomper, which still does not move.
    x_nomper = 11;
    z_nomper = 8;
    direccion = DIR_ARRIBA;
    ultima_flecha = DIR_DERECHA;
    pausa = true;
    timer(1);
    EXPECT_EQ(DIR_DERECHA, direccion);
    EXPECT_EQ(0, rel_x);
    EXPECT_EQ(11, x_nomper);
}

namespace {

int cuadros = 0;
void contarCuadro()
{
    cuadros++;
}

}  // namespace

TEST_F(Maze3Test, EveryOrdinaryKeyDragAndTickAsksForAFrameAndArrowsDoNot)
{
    pedirCuadro = contarCuadro;
    struct Caso {
        const char* que;
        void (*accion)();
        int cuadros;
    };
    const Caso casos[] = {
        {"key 2", [] { keyboard('2', 0, 0); }, 1},
        {"key t", [] { keyboard('t', 0, 0); }, 1},
        {"unhandled key", [] { keyboard('x', 0, 0); }, 1},
        {"arrow", [] { special(GLUT_KEY_UP, 0, 0); }, 0},
        {"button", [] { mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 10); }, 0},
        {"drag", [] { motion(5, 10); }, 1},
        {"tick", [] { timer(1); }, 1},
    };
    for (const Caso& c : casos) {
        cuadros = 0;
        c.accion();
        EXPECT_EQ(c.cuadros, cuadros) << c.que;
    }
}

namespace {

// The settings as the program starts them, taken before any test or fixture touches them.
struct Inicio {
    int direccion, ultima_flecha;
    bool pausa;
    int lejania_y, lejania_z;
    float angulo_y, angulo_z;
    int dir_rotacion, estado_boton, vista, textura_actual, nomper_estado, auxi, nomper_muerto, poder;
    int x_m, z_m, width, height;
};
const Inicio inicio = {
    direccion,    ultima_flecha, pausa, lejania_y,      lejania_z,     angulo_y, angulo_z,
    dir_rotacion, estado_boton,  vista, textura_actual, nomper_estado, auxi,     nomper_muerto,
    poder,        x_m,           z_m,   width,          height};

}  // namespace

TEST(Maze3Inicio, TheCameraInputViewAndAnimationStartAsTheProgramStartsThem)
{
    EXPECT_EQ(DIR_NINGUNA, inicio.direccion);
    EXPECT_EQ(0, inicio.ultima_flecha);
    EXPECT_FALSE(inicio.pausa);
    EXPECT_EQ(30, inicio.lejania_y);
    EXPECT_EQ(-20, inicio.lejania_z);
    EXPECT_EQ(0, inicio.angulo_y);
    EXPECT_EQ(0, inicio.angulo_z);
    EXPECT_EQ(0, inicio.dir_rotacion);
    EXPECT_EQ(0, inicio.estado_boton);
    EXPECT_EQ(VISTA_TEXTURADO, inicio.vista);
    EXPECT_EQ(3, inicio.textura_actual);
    EXPECT_EQ(4, inicio.nomper_estado);
    EXPECT_EQ(1, inicio.auxi);
    EXPECT_EQ(10, inicio.nomper_muerto);
    EXPECT_EQ(0, inicio.poder);
    EXPECT_EQ(0, inicio.x_m);
    EXPECT_EQ(0, inicio.z_m);
    EXPECT_EQ(0, inicio.width);
    EXPECT_EQ(0, inicio.height);
}
