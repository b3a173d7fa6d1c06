// The settings, the tick, the keys and mouse, the projection and camera, and whole frames drawn by the shell.
#include <GL/freeglut.h>
#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "Drawer.h"
#include "Menu.h"
#include "gl_test_support.h"
#include "maze1_fixture.h"

using namespace maze1test;

using ShellTest = Maze1Test;

TEST_F(ShellTest, SettingsStartValuesAndClamps)
{
    // Going by these checks, isPaused answers false after setPaused(false) and the remaining
    // expectations give the start values: speed 2, shading mode 2, filled polygons, and colour and
    // normals on without texture.
    EXPECT_TRUE(settings->isPaused());  // answers true while the game runs
    settings->setPaused(false);
    EXPECT_FALSE(settings->isPaused());
    EXPECT_EQ(2, settings->getVelocidad());
    EXPECT_EQ(2, settings->getSombreado());
    EXPECT_EQ(GLenum(GL_FILL), settings->getPolygonMode());
    EXPECT_FALSE(settings->isEnabled(ASPECT_TEXTURE));
    EXPECT_TRUE(settings->isEnabled(ASPECT_COLOR));
    EXPECT_TRUE(settings->isEnabled(ASPECT_NORMAL));

    // Eleven increments from the start stop at 8, and ten decrements then stop at 0, so the zoom
    // stays within 0 to 8 however many calls are made.
    for (int i = 0; i < 11; i++) settings->addZoom();
    EXPECT_EQ(8, settings->getZoom());
    for (int i = 0; i < 10; i++) settings->decZoom();
    EXPECT_EQ(0, settings->getZoom());

    // The value 3 is cast to Aspect here. Enabling it must leave it reported as disabled and must
    // not switch on the texture aspect as a side effect.
    const Aspect fuera = static_cast<Aspect>(3);
    settings->enableAspect(fuera, true);
    EXPECT_FALSE(settings->isEnabled(fuera));
    EXPECT_FALSE(settings->isEnabled(ASPECT_TEXTURE));
}

TEST_F(ShellTest, MouthOpensAndClosesWithAPeriodOfTenTicks)
{
    // The expected mouth angle is a whole number of fixed steps per tick, falling from 5 to 0 and
    // rising again. The pattern therefore repeats every ten ticks.
    const int cuadros[] = {5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 4};
    for (int c : cuadros) {
        EXPECT_FLOAT_EQ(c * 0.12566371f, settings->getAnguloBocaNomper());
        timer(1);
    }
}

TEST_F(ShellTest, GhostsStepEveryDivisorTicksAndANewDivisorCountsOn)
{
    // Counts the ticks, out of `ticks`, in which ghost 3 ended on a different cell than it
    // started.
    auto pasos = [&](int ticks) {
        int n = 0;
        for (int t = 0; t < ticks; t++) {
            const Posicion antes = fantasma(3)->getPosicion();
            timer(1);
            n += !posIguales(antes, fantasma(3)->getPosicion());
        }
        return n;
    };
    EXPECT_EQ(0, pasos(1));  // divisor 2: the first tick does not step
    EXPECT_EQ(1, pasos(1));
    // Changing the divisor leaves the tick counter where it was. Two ticks at divisor 3 only bring
    // tics to 2, and no step is taken.
    settings->setVelocidad(3);
    EXPECT_EQ(0, pasos(2));
    EXPECT_EQ(2, tics);
    settings->setVelocidad(2);
    EXPECT_EQ(1, pasos(1));  // tics reached 3, beyond the new divisor
    EXPECT_EQ(0, tics);

    // Paused: ticks change nothing at all.
    settings->setPaused(false);
    // setPaused(false) stops the game. From here the mouth angle, the ghost's cell and tics must
    // all come through five ticks unchanged.
    const float boca = settings->getAnguloBocaNomper();
    const Posicion antes = fantasma(3)->getPosicion();
    for (int t = 0; t < 5; t++) timer(1);
    EXPECT_EQ(0, tics);
    EXPECT_EQ(boca, settings->getAnguloBocaNomper());
    EXPECT_TRUE(posIguales(antes, fantasma(3)->getPosicion()));
}

TEST_F(ShellTest, EachTickCountsDownThePower)
{
    nomper()->setEstado(PODEROSO);
    settings->setPaused(false);
    for (int t = 0; t < 200; t++) timer(1);  // paused: no countdown
    settings->setPaused(true);
    for (int t = 0; t < 100; t++) timer(1);
    EXPECT_EQ(PODEROSO, nomper()->getEstado());
    timer(1);
    EXPECT_EQ(NORMAL, nomper()->getEstado());

    // The power runs out before the ghosts step in the same tick: a frightened ghost beside the Nomper
    // steps into it as a hunter and takes a life instead of being eaten.
    board->resetearJuego();
    // Divisor 1 makes the ghosts step on this very tick, so the power's end and the ghost's step
    // happen in the same call.
    settings->setVelocidad(1);
    nomper()->setEstado(PODEROSO);
    // A timer of 0 makes the power run out on the next tick.
    nomper()->setTimer(0);
    // The Nomper and ghost 1 are one cell apart (cells are 2 units apart) and face each other.
    nomper()->setPosicion(celda(-10, -6), ARRIBA);
    fantasma(1)->setEstado(ASUSTADO);
    fantasma(1)->setPosicion(celda(-10, -8), ABAJO);
    timer(1);
    // Lives drop from 3 to 2 and the score stays 0, so the ghost was not eaten. The Nomper is
    // expected back at (0, 2).
    EXPECT_EQ(2, board->getVidas());
    EXPECT_EQ(0, board->getPuntaje());
    EXPECT_TRUE(en(nomper()->getPosicion(), 0, 2));
}

TEST_F(ShellTest, ArrowKeysMoveOnlyWhileRunningAndPlaying)
{
    // From a crossing each arrow steps one cell its own way and turns the Nomper to face it.
    struct Flecha {
        int tecla;
        float x, z;
        DireccionMov dir;
    };
    // Each entry gives the cell expected one step (2 units) from (-14, 0) and the facing the key
    // must leave.
    const Flecha flechas[] = {{GLUT_KEY_LEFT, -16, 0, IZQUIERDA},
                              {GLUT_KEY_RIGHT, -12, 0, DERECHA},
                              {GLUT_KEY_UP, -14, -2, ARRIBA},
                              {GLUT_KEY_DOWN, -14, 2, ABAJO}};
    for (const Flecha& f : flechas) {
        const DireccionMov otra = f.dir == IZQUIERDA ? DERECHA : IZQUIERDA;
        nomper()->setPosicion(celda(-14, 0), otra);
        special(f.tecla, 0, 0);
        const Posicion p = nomper()->getPosicion();
        EXPECT_TRUE(en(p, f.x, f.z)) << "key " << f.tecla << " led to " << p.x << "," << p.z;
        EXPECT_EQ(f.dir, nomper()->getDireccion()) << "key " << f.tecla;
    }

    nomper()->setPosicion(celda(0, 2), IZQUIERDA);
    special(GLUT_KEY_RIGHT, 0, 0);
    EXPECT_TRUE(en(nomper()->getPosicion(), 2, 2));

    // setPaused(false) stops the game, and the arrow must then leave the Nomper on (2, 2).
    settings->setPaused(false);
    special(GLUT_KEY_RIGHT, 0, 0);
    EXPECT_TRUE(en(nomper()->getPosicion(), 2, 2));

    settings->setPaused(true);
    // Running but on the game-over screen, arrows must not move the Nomper either.
    board->setEstadoJuego(FIN_JUEGO);
    special(GLUT_KEY_LEFT, 0, 0);
    EXPECT_TRUE(en(nomper()->getPosicion(), 2, 2));

    board->setEstadoJuego(JUGANDO);
    // Home must reset both view rotations to 0 whatever they were.
    x_rotate = 40;
    y_rotate = 70;
    special(GLUT_KEY_HOME, 0, 0);
    EXPECT_EQ(0, x_rotate);
    EXPECT_EQ(0, y_rotate);
}

TEST_F(ShellTest, KeysZoomAndSwitchProjection)
{
    // Either case of a letter does the same.
    const std::pair<unsigned char, int> teclas[] = {{'z', 5}, {'Z', 5}, {'x', 3}, {'X', 3}};
    for (const auto& [tecla, zoom] : teclas) {
        // Each letter starts from zoom 4, so 'z'/'Z' show one step up and 'x'/'X' one step down.
        ponerZoom(4);
        keyboard(tecla, 0, 0);
        EXPECT_EQ(zoom, settings->getZoom()) << "key " << tecla << " from zoom 4";
    }
    ponerZoom(0);
    // Ten presses from 0 stop at 8, and ten presses back stop at 0: the keys keep the same clamp
    // as the settings.
    for (int i = 0; i < 10; i++) keyboard('z', 0, 0);
    EXPECT_EQ(8, settings->getZoom());
    for (int i = 0; i < 10; i++) keyboard('X', 0, 0);
    EXPECT_EQ(0, settings->getZoom());
    // 'p' switches on the orthographic projection and 'P' switches it off again.
    keyboard('p', 0, 0);
    EXPECT_TRUE(ortho);
    keyboard('P', 0, 0);
    EXPECT_FALSE(ortho);
}

// Starts at -1, so an exit status of 0 can only come from the replaced exit function.
static int estadoSalida = -1;

TEST_F(ShellTest, EscDeletesTheBoardAndExitsWithZero)
{
    // The exit function is replaced with one that records its status, so Esc does not end the test
    // process.
    salirPrograma = [](int e) { estadoSalida = e; };
    keyboard(27, 0, 0);
    EXPECT_EQ(0, estadoSalida);
    EXPECT_EQ(nullptr, settings->getMapa());
    board = nullptr;  // deleted by Esc
}

TEST_F(ShellTest, ModifierDragAcceleratesAndPlainDragDoesNothing)
{
    // The passive move records (100, 200) as the point that later drags are measured from.
    passive_motion(100, 200);
    ctrl = false;
    // Without a modifier a drag of (50, 60) must leave both rotations as they were.
    motion(150, 260);
    EXPECT_EQ(15, x_rotate);
    EXPECT_EQ(0, y_rotate);

    ctrl = true;
    // Each move is measured from the recorded point (100, 200), not from the previous move.
    // Horizontal offsets 2, 4, 6, 8 and 10 therefore add up on y_rotate.
    for (int x = 102; x <= 110; x += 2) motion(x, 200);
    EXPECT_EQ(30, y_rotate);  // 2 + 4 + 6 + 8 + 10
    EXPECT_EQ(15, x_rotate);

    for (int i = 0; i < 5; i++) motion(110, 500);  // +300 each time, wrapped below 360
    EXPECT_GT(360, std::fabs(x_rotate));
    EXPECT_FLOAT_EQ(std::fmod(15.0f + 1500.0f, 360.0f), x_rotate);
}

// The modifiers that GLUT reports to the game's mouse callback, set by the test.
static int modificadores = 0;

// This definition takes the place of GLUT's, so the game's mouse callback sees `modificadores`
// instead of the state of a real event.
extern "C" int glutGetModifiers(void)
{
    return modificadores;
}

TEST_F(ShellTest, AnyModifierHeldAtAButtonEventAllowsTheDrag)
{
    const int casos[] = {GLUT_ACTIVE_SHIFT, GLUT_ACTIVE_CTRL, GLUT_ACTIVE_ALT,
                         GLUT_ACTIVE_SHIFT | GLUT_ACTIVE_CTRL | GLUT_ACTIVE_ALT, 0};
    for (int m : casos) {
        modificadores = m;
        for (int estado : {GLUT_DOWN, GLUT_UP}) {
            // ctrl is preset to the opposite of the expected answer, so the check proves that
            // `mouse` wrote it.
            ctrl = m == 0;
            mouse(GLUT_LEFT_BUTTON, estado, 10, 10);
            EXPECT_EQ(m != 0, ctrl) << "modifiers " << m
                                    << (estado == GLUT_DOWN ? " at a press" : " at a release");
        }
    }
    // Cleared, so tests run after this one see no modifier held.
    modificadores = 0;
}

TEST_F(ShellTest, ProjectionFollowsWindowShapeZoomAndMode)
{
    struct Caso {
        int w, h, zoom;
        bool orto;
        double m0, m5, m10, m14;  // diagonal scale terms and depth terms of the projection matrix
    };
    // Case one: m5 = 1.6 and m0 = 1.6 × 600/800 = 1.2. From m10 = -(f+n)/(f-n) and m14 =
    // -2fn/(f-n), near is 16 and far is 100. At zoom 8 these give near 8 and far 108, with scales
    // 4 and 3. The orthographic cases span 32 units on the short side and 32/0.75 on the long
    // side, with depth from 20 to 100.
    const Caso casos[] = {
        {800, 600, 0, false, 1.2, 1.6, -116.0 / 84, -3200.0 / 84},        // wider: vertical extent kept
        {600, 800, 8, false, 4.0, 3.0, -116.0 / 100, -1728.0 / 100},      // taller and zoomed in
        {800, 600, 0, true, 2 / (32 / 0.75), 2.0 / 32, -2.0 / 80, -1.5},  // orthographic, wider
        {600, 800, 0, true, 2.0 / 32, 2 / (32 / 0.75), -2.0 / 80, -1.5},  // orthographic, taller
    };
    for (const Caso& c : casos) {
        reshape(c.w, c.h);
        ponerZoom(c.zoom);
        ortho = c.orto;
        // Called after the window size, zoom and mode are all set, so the matrix read back
        // reflects all three.
        initTransformation();
        double m[16];
        glGetDoublev(GL_PROJECTION_MATRIX, m);
        EXPECT_NEAR(c.m0, m[0], 1e-6) << c.w << "x" << c.h << " zoom " << c.zoom << " ortho " << c.orto;
        EXPECT_NEAR(c.m5, m[5], 1e-6);
        EXPECT_NEAR(c.m10, m[10], 1e-6);
        EXPECT_NEAR(c.m14, m[14], 1e-6);
    }

    reshape(640, 480);
    GLint vista[4];
    glGetIntegerv(GL_VIEWPORT, vista);
    EXPECT_EQ((std::vector<GLint>{0, 0, 640, 480}), std::vector<GLint>(vista, vista + 4));

    // The test expects a zero-sized window to still give a projection with every entry finite.
    reshape(0, 0);
    ortho = false;
    initTransformation();
    double m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    for (double v : m) EXPECT_TRUE(std::isfinite(v));
    // Restores the window size that the frame-drawing tests read back from.
    reshape(gltest::kWidth, gltest::kHeight);
}

TEST_F(ShellTest, CameraLooksAtTheNomperFromFortyUnitsBehind)
{
    x_rotate = 0;
    y_rotate = 0;
    nomper()->setPosicion(celda(-10, 6), ARRIBA);
    initTransformation();
    double mv[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    // The Nomper's cell at height 1.25, the point the camera looks at.
    const double p[3] = {-10, 1.25, 6};
    double ojo[3];
    // Applies the column-major modelview to the point, giving its position in eye space.
    for (int r = 0; r < 3; r++) ojo[r] = mv[r] * p[0] + mv[4 + r] * p[1] + mv[8 + r] * p[2] + mv[12 + r];
    EXPECT_NEAR(0, ojo[0], 1e-4);
    EXPECT_NEAR(0, ojo[1], 1e-4);
    // The eye is at (0, 5, 46), so the offset to the point is (-10, -3.75, -40). The point must
    // lie straight ahead at the length of that offset.
    EXPECT_NEAR(-std::sqrt(100 + 3.75 * 3.75 + 1600), ojo[2], 1e-3);
}

// The modelview matrix that the camera must leave, computed here from the definitions: the look-at from
// `ojo` to `centro` with up (0, 1, 0), then `rx` degrees about x, then `ry` degrees about y. Column-major.
static void vistaEsperada(const double ojo[3], const double centro[3], double rx, double ry, double m[16])
{
    double f[3] = {centro[0] - ojo[0], centro[1] - ojo[1], centro[2] - ojo[2]};
    const double nf = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    for (double& v : f) v /= nf;
    double l[3] = {-f[2], 0, f[0]};  // f x (0, 1, 0)
    const double nl = std::sqrt(l[0] * l[0] + l[2] * l[2]);
    for (double& v : l) v /= nl;
    // u = l × f completes the right-handed basis of the look-at rotation.
    const double u[3] = {l[1] * f[2] - l[2] * f[1], l[2] * f[0] - l[0] * f[2], l[0] * f[1] - l[1] * f[0]};
    const double filas[3][3] = {{l[0], l[1], l[2]}, {u[0], u[1], u[2]}, {-f[0], -f[1], -f[2]}};
    const double cx = std::cos(rx * M_PI / 180), sx = std::sin(rx * M_PI / 180);
    const double cy = std::cos(ry * M_PI / 180), sy = std::sin(ry * M_PI / 180);
    const double rotX[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    const double rotY[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    double r[3][3], lr[3][3];
    // The product Rx·Ry matches an x rotation issued before a y rotation in OpenGL, where the
    // later call acts on vertices first.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            r[i][j] = 0;
            for (int k = 0; k < 3; k++) r[i][j] += rotX[i][k] * rotY[k][j];
        }
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            lr[i][j] = 0;
            for (int k = 0; k < 3; k++) lr[i][j] += filas[i][k] * r[k][j];
        }
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) m[4 * j + i] = lr[i][j];
        // The rotations carry no translation, so the product keeps the look-at's translation,
        // minus the rows times the eye.
        m[12 + i] = -(filas[i][0] * ojo[0] + filas[i][1] * ojo[1] + filas[i][2] * ojo[2]);
        m[4 * i + 3] = 0;
    }
    m[15] = 1;
}

TEST_F(ShellTest, TurnedViewLooksFromTheTurnedEyeThenTiltsAndTurnsTheScene)
{
    struct Caso {
        float x, z;    // the Nomper's cell
        float rx, ry;  // x_rotate, y_rotate in degrees
    };
    // Example: for (0, 2) turned by 200°, cos ≈ -0.940 and sin ≈ -0.342. The eye is then (0, 5,
    // 38.12) and the centre about (-0.68, 1.25, -1.88).
    const Caso casos[] = {{-10, 6, 15, 30}, {8, -4, -40, -75}, {0, 2, 0, 200}, {18, 18, 15, 0}};
    for (const Caso& c : casos) {
        nomper()->setPosicion(celda(c.x, c.z), ARRIBA);
        x_rotate = c.rx;
        y_rotate = c.ry;
        initTransformation();
        double m[16], esperada[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        const double a = c.ry * 0.017453292f;
        // Only the eye's z follows the Nomper and the turn; its x stays at 0 and its height at 5.
        const double ojo[3] = {0, 5, c.z * std::cos(a) + 40};
        const double centro[3] = {c.x * std::cos(a) + c.z * std::sin(a), 1.25,
                                  c.z * std::cos(a) + c.x * std::sin(a)};
        vistaEsperada(ojo, centro, c.rx, c.ry, esperada);
        for (int i = 0; i < 16; i++)
            EXPECT_NEAR(esperada[i], m[i], 1e-4)
                << "element " << i << " at (" << c.x << ", " << c.z << ") turned " << c.rx << ", " << c.ry;
    }
}

// The tick timers that display arms, written down instead of armed.
static std::vector<std::tuple<unsigned int, void (*)(int), int>> armados;

TEST_F(ShellTest, EveryDisplayArmsTheSixtyMillisecondTickWithValueOne)
{
    // Records each timer request instead of arming it, so no callback fires during the test.
    armarTimer = [](unsigned int ms, void (*f)(int), int v) { armados.emplace_back(ms, f, v); };
    // All four combinations of running or paused and playing or game over must each arm exactly
    // one 60 ms timer that calls `timer` with 1.
    for (bool corriendo : {true, false})
        for (EstadoJuego estado : {JUGANDO, FIN_JUEGO}) {
            settings->setPaused(corriendo);
            board->setEstadoJuego(estado);
            armados.clear();
            display();
            ASSERT_EQ(1u, armados.size()) << corriendo << " " << estado;
            EXPECT_EQ(60u, std::get<0>(armados[0]));
            EXPECT_EQ(&timer, std::get<1>(armados[0]));
            EXPECT_EQ(1, std::get<2>(armados[0]));
        }
}

TEST_F(ShellTest, EachFrameSetsTheLightBeforeItsCamera)
{
    // A frame after a step takes the light's position through the camera of the frame before, and the
    // light's colour as the settings hold it then.
    const float verde[4] = {0, 1, 0, 1};
    display();
    double camaraAnterior[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, camaraAnterior);
    // Moving the Nomper makes the second frame's camera differ from the first, so the check can
    // tell which camera transformed the light.
    board->moverNomper(DERECHA);
    settings->setColorLuz(verde);
    display();
    const double luz[4] = {-40, 20, 40, 0};
    GLfloat posicion[4], especular[4];
    glGetLightfv(GL_LIGHT0, GL_POSITION, posicion);
    glGetLightfv(GL_LIGHT0, GL_SPECULAR, especular);
    for (int r = 0; r < 4; r++) {
        double esperada = 0;
        // OpenGL transforms a light position by the modelview current at the call. The expected
        // value is therefore the previous frame's camera times (-40, 20, 40, 0).
        for (int c = 0; c < 4; c++) esperada += camaraAnterior[4 * c + r] * luz[c];
        EXPECT_NEAR(esperada, posicion[r], 1e-3) << "component " << r;
    }
    // At the default shading mode 2 the light's colour goes to the specular term.
    EXPECT_EQ((std::vector<float>{0, 1, 0, 1}), std::vector<float>(especular, especular + 4));
}

// Draws a playing frame into the back buffer as display does, without swapping.
static e2e::Image dibujarCuadro()
{
    // Lights are set first, as in display, so the light position goes through whatever modelview
    // the previous frame left.
    Drawer::setLigths();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    initTransformation();
    glPolygonMode(GL_FRONT_AND_BACK, GlobalSettings::getInstance()->getPolygonMode());
    drawStaticObjects();
    drawObjects();
    // Waits for all drawing to finish before the back buffer is read.
    glFinish();
    return gltest::readBackBuffer();
}

TEST_F(ShellTest, FramesAfterPelletsShowTheSameMaze)
{
    // The first frame differs: its light goes in under the start-up's matrix, not a camera's.
    reshape(gltest::kWidth, gltest::kHeight);
    dibujarCuadro();
    const e2e::Image segundo = dibujarCuadro();
    const e2e::Image tercero = dibujarCuadro();
    // More than a tenth of the second frame must be grey, showing the maze was drawn.
    const int grises = e2e::countPixels(segundo, e2e::colour::grey);
    EXPECT_GT(grises, gltest::kWidth * gltest::kHeight / 10) << gltest::keep(segundo, "maze1_frame2");
    EXPECT_EQ(0, e2e::countDifferent(segundo, tercero, {0, 0, gltest::kWidth, gltest::kHeight}, 2))
        << gltest::keep(tercero, "maze1_frame3");
    EXPECT_EQ(0, gltest::drainGlErrors());
}

TEST_F(ShellTest, FramesInEveryShadingModeRaiseNoGlError)
{
    reshape(gltest::kWidth, gltest::kHeight);
    // Errors from earlier calls are cleared, so each check counts only errors from its own two
    // frames.
    gltest::drainGlErrors();
    // Mode 2 comes last again, to cover switching back after modes 1 and 0.
    for (int modo : {2, 1, 0, 2}) {
        settings->setSombreado(modo);
        dibujarCuadro();
        dibujarCuadro();
        std::string primero;
        EXPECT_EQ(0, gltest::drainGlErrors(&primero)) << "shading mode " << modo << ": " << primero;
    }
}

TEST_F(ShellTest, AmbientShadingMakesTheMazeGlowRed)
{
    reshape(gltest::kWidth, gltest::kHeight);
    // Reddish means red exceeds both green and blue by more than 40.
    const auto rojizo = [](e2e::Rgb c) { return c.r > c.g + 40 && c.r > c.b + 40; };
    const e2e::Rect maze = {0, 250, gltest::kWidth, 220};
    int cuenta[2];
    e2e::Image img[2];
    for (int modo : {1, 0}) {
        settings->setSombreado(modo);
        dibujarCuadro();  // leaves the score text's emission for the next frame's maze
        img[modo] = dibujarCuadro();
        cuenta[modo] = e2e::countPixels(img[modo], maze, rojizo);
    }
    // Ambient mode must show over twenty times as many reddish maze pixels as diffuse mode, plus
    // 2000.
    EXPECT_GT(cuenta[0], 20 * cuenta[1] + 2000)
        << gltest::keep(img[0], "maze1_ambient") << " " << gltest::keep(img[1], "maze1_diffuse");
}

TEST_F(ShellTest, LightZeroTakesTheColourOnTheChannelOfTheShadingMode)
{
    const float verde[4] = {0, 1, 0, 1};
    const float lejos[4] = {-20, 20, -20, 0};
    const float cerca[4] = {20, 20, 20, 0};
    settings->setColorLuz(verde);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();  // the position is read back as given
    struct Caso {
        int modo;
        const float* posicion;  // the settings' position before the call
        std::vector<float> ambiente, difusa, especular, posicionLuz;
    };
    // Order matters: mode 0 leaves the light's position unset, so its case expects the position
    // the mode 2 case just set. The colour lands on ambient in mode 0, diffuse in mode 1 and
    // specular in mode 2.
    const Caso casos[] = {
        {2, lejos, {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 1, 0, 1}, {-20, 20, -20, 0}},
        {0, cerca, {0, 1, 0, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {-20, 20, -20, 0}},  // position not set
        {1, cerca, {0, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}, {20, 20, 20, 0}},
    };
    for (const Caso& c : casos) {
        settings->setSombreado(c.modo);
        settings->setPosicionLuz(c.posicion);
        Drawer::setLigths();
        const auto leer = [](GLenum p) {
            std::vector<float> v(4);
            glGetLightfv(GL_LIGHT0, p, v.data());
            return v;
        };
        EXPECT_EQ(c.ambiente, leer(GL_AMBIENT)) << "mode " << c.modo;
        EXPECT_EQ(c.difusa, leer(GL_DIFFUSE)) << "mode " << c.modo;
        EXPECT_EQ(c.especular, leer(GL_SPECULAR)) << "mode " << c.modo;
        EXPECT_EQ(c.posicionLuz, leer(GL_POSITION)) << "mode " << c.modo;
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING) && glIsEnabled(GL_LIGHT0));
    }
}

TEST_F(ShellTest, GameOverScreenShowsAnyScoreInRedOnBlack)
{
    // The longest scores an int can hold still fit the text, one line below "GAME OVER".
    reshape(gltest::kWidth, gltest::kHeight);
    for (int puntos : {INT_MIN, INT_MAX}) {
        // The score is reset before adding, so the text shows exactly `puntos`, including the
        // longest values, -2147483648 and 2147483647.
        nomper()->resetearNomper();
        nomper()->addPuntaje(puntos);
        dibujarCuadro();  // the last playing frame leaves its projection and text material
        board->setEstadoJuego(FIN_JUEGO);
        gltest::drainGlErrors();
        display();
        const e2e::Image img = gltest::readBackBuffer();
        EXPECT_EQ(0, gltest::drainGlErrors()) << puntos;
        // Over 80% of the window must stay black, with more than 300 pixels in a dim pure red.
        EXPECT_GT(e2e::countPixels(img, e2e::colour::black), gltest::kWidth * gltest::kHeight * 8 / 10)
            << gltest::keep(img, "maze1_game_over");
        const auto rojo = [](e2e::Rgb c) { return c.r > 12 && c.g < 4 && c.b < 4; };
        EXPECT_GT(e2e::countPixels(img, rojo), 300) << gltest::keep(img, "maze1_game_over");
        // Back to playing, so the next iteration's playing frame draws normally.
        board->setEstadoJuego(JUGANDO);
    }
}

// The stroked characters of the texts, each with the modelview matrix it was drawn under, while `trazos`
// is set.
struct Trazo {
    char letra;
    double mv[16];
};
// Null when no recording is wanted; characters are then only drawn.
static std::vector<Trazo>* trazos = nullptr;

// Defined in the test binary ahead of GLUT. It records each character with its modelview, then
// draws it through GLUT's own function found with dlsym(RTLD_NEXT).
extern "C" void glutStrokeCharacter(void* fuente, int letra)
{
    // Looked up once, on the first call.
    static const auto real = reinterpret_cast<void (*)(void*, int)>(dlsym(RTLD_NEXT, "glutStrokeCharacter"));
    if (trazos) {
        EXPECT_EQ(GLUT_STROKE_ROMAN, fuente);
        Trazo t{(char)letra, {}};
        glGetDoublev(GL_MODELVIEW_MATRIX, t.mv);
        trazos->push_back(t);
    }
    // Forwarded in every case, so frames still draw their text.
    real(fuente, letra);
}

// a * translate(x, y, z) * scale(s, s, 1), column-major.
static std::vector<double> enTexto(const double a[16], double x, double y, double z, double s)
{
    std::vector<double> m(16);
    for (int f = 0; f < 4; f++) {
        // Columns 0 and 1 take the scale s, column 2 keeps its z scale of 1, and column 3 becomes
        // a applied to the point (x, y, z, 1).
        m[f] = a[f] * s;
        m[4 + f] = a[4 + f] * s;
        m[8 + f] = a[8 + f];
        m[12 + f] = a[f] * x + a[4 + f] * y + a[8 + f] * z + a[12 + f];
    }
    return m;
}

// The tolerance is relative, 1e-6 of the entry's size, with a floor of 1e-6 for small entries.
static void esperarMatriz(const std::vector<double>& esperada, const double m[16], const std::string& que)
{
    // OpenGL keeps its matrices in single precision.
    for (int i = 0; i < 16; i++)
        EXPECT_NEAR(esperada[i], m[i], 1e-6 * std::max(1.0, std::fabs(esperada[i])))
            << que << ", element " << i;
}

TEST_F(ShellTest, TextsStandWhereTheyAreWrittenInTheStrokeFont)
{
    // The first screen: "Puntaje: %d Vidas: %d" with the start score and lives from (-16, 3, -24) in the
    // scene, 4 units high (the stroke font is 153 units high), over a white background.
    std::vector<Trazo> letras;
    trazos = &letras;
    display();
    trazos = nullptr;
    double camara[16];
    // The modelview left after display is the frame's camera, under which the score text was
    // drawn.
    glGetDoublev(GL_MODELVIEW_MATRIX, camara);
    std::string texto;
    for (const Trazo& t : letras) texto += t.letra;
    EXPECT_EQ("Puntaje: 0 Vidas: 3", texto);
    ASSERT_FALSE(letras.empty());
    // The first letter must sit at (-16, 3, -24) under the camera, scaled 4/153 so the 153-unit
    // font stands 4 units high.
    esperarMatriz(enTexto(camara, -16, 3, -24, 4.0 / 153), letras[0].mv, "score text");
    GLfloat fondo[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, fondo);
    EXPECT_EQ((std::vector<float>{1, 1, 1, 1}), std::vector<float>(fondo, fondo + 4));

    // Game over: the camera at (0, 5, 50) looking at the origin, "GAME OVER" from (-15, 0, 0) 6 units
    // high, the score one line (1.15 times the size) lower, over black.
    nomper()->addPuntaje(45);
    board->setEstadoJuego(FIN_JUEGO);
    letras.clear();
    trazos = &letras;
    display();
    trazos = nullptr;
    texto.clear();
    for (const Trazo& t : letras) texto += t.letra;
    // The two texts join with no separator, because only stroked characters are recorded.
    EXPECT_EQ("GAME OVERPuntaje: 45", texto);
    ASSERT_EQ(texto.size(), letras.size());
    double lejos[16];
    const double ojo[3] = {0, 5, 50}, centro[3] = {0, 0, 0};
    // The game-over camera has no turn or tilt, so the plain look-at from (0, 5, 50) to the origin
    // is the expected base.
    vistaEsperada(ojo, centro, 0, 0, lejos);
    esperarMatriz(enTexto(lejos, -15, 0, 0, 6.0 / 153), letras[0].mv, "GAME OVER");
    // Index 9 is the score's first letter, right after the nine characters of "GAME OVER". It sits
    // 1.15 × 6 = 6.9 units lower.
    esperarMatriz(enTexto(lejos, -15, -1.15 * 6, 0, 6.0 / 153), letras[9].mv, "final score");
    glGetFloatv(GL_COLOR_CLEAR_VALUE, fondo);
    EXPECT_EQ((std::vector<float>{0, 0, 0, 1}), std::vector<float>(fondo, fondo + 4));
}

// Counts the redisplay requests of the game's code, then passes them on to GLUT.
static int redibujos = 0;

// Like the stroke interposer: counts the call, then forwards it to GLUT's function so the request
// still happens.
extern "C" void glutPostRedisplay(void)
{
    static const auto real = reinterpret_cast<void (*)(void)>(dlsym(RTLD_NEXT, "glutPostRedisplay"));
    redibujos++;
    real();
}

TEST_F(ShellTest, RedisplayIsRequestedOnlyWhereTheInputCallsForIt)
{
    struct Caso {
        const char* nombre;
        bool corriendo;
        EstadoJuego estado;
        void (*accion)();
        bool redibuja;
    };
    // Capture-free lambdas convert to plain function pointers. Pausing with 'p' asks for no
    // redisplay, while resuming does; 'x' at zoom 0 still asks for one, and a menu entry does not.
    const Caso casos[] = {
        {"arrow while playing", true, JUGANDO, [] { special(GLUT_KEY_LEFT, 0, 0); }, true},
        {"arrow while paused", false, JUGANDO, [] { special(GLUT_KEY_LEFT, 0, 0); }, false},
        {"arrow on the game-over screen", true, FIN_JUEGO, [] { special(GLUT_KEY_LEFT, 0, 0); }, false},
        {"p while running", true, JUGANDO, [] { keyboard('p', 0, 0); }, false},
        {"p while paused", false, JUGANDO, [] { keyboard('p', 0, 0); }, true},
        {"x at zoom 0", false, JUGANDO, [] { keyboard('x', 0, 0); }, true},
        {"z", false, JUGANDO, [] { keyboard('z', 0, 0); }, true},
        {"tick while running", true, JUGANDO, [] { timer(1); }, true},
        {"tick while paused", false, JUGANDO, [] { timer(1); }, false},
        {"idle while running", true, JUGANDO, [] { idle(); }, true},
        {"idle while paused", false, JUGANDO, [] { idle(); }, false},
        {"plain drag", false, JUGANDO, [] { ctrl = false, motion(5, 5); }, false},
        {"modifier drag", false, JUGANDO, [] { ctrl = true, motion(5, 5); }, true},
        {"menu entry", false, JUGANDO, [] { menu_estado(1); }, false},
    };
    for (const Caso& c : casos) {
        // Here true means running, as setPaused is used throughout this file.
        settings->setPaused(c.corriendo);
        board->setEstadoJuego(c.estado);
        // Zeroed before each action, so only requests caused by that action count.
        redibujos = 0;
        c.accion();
        EXPECT_EQ(c.redibuja, redibujos > 0) << c.nombre;
    }
}
