// Keys, mouse dragging, speed presets, menus and the camera's orbit and projection.
#include <GL/freeglut.h>

#include <cmath>

#include "maze6_fixture.h"

using namespace maze6test;

namespace {

// Turns the GLboolean from glIsEnabled into a bool, true only for GL_TRUE, so it can be compared
// with the table's flags.
bool encendido(GLenum cap)
{
    return glIsEnabled(cap) == GL_TRUE;
}

}  // namespace

TEST_F(Juego, ArrowKeys)
{
    struct Caso {
        bool pausa;
        int tecla;
        Direccion dir;
        float ang;
    } casos[] = {
        {true, GLUT_KEY_UP, IZQUIERDA, 5},      // paused: not even the mouth
        {true, GLUT_KEY_RIGHT, IZQUIERDA, 5},   //
        {false, GLUT_KEY_UP, IZQUIERDA, 15},    // closed side: dropped, mouth half open
        {false, GLUT_KEY_DOWN, IZQUIERDA, 15},  //
        {false, GLUT_KEY_RIGHT, DERECHA, 5},    // open: taken
        {false, GLUT_KEY_F1, IZQUIERDA, 5},     // other special keys: nothing
    };
    // Each case starts from a left-moving Nomper with the mouth at 5, so a case's result depends
    // only on its pause flag and key, never on the case before.
    for (const Caso& k : casos) {
        nom_dir = IZQUIERDA;
        nom_ang = 5;
        pausa = k.pausa;
        specialfuncup(k.tecla, 0, 0);
        EXPECT_EQ(nom_dir, k.dir) << k.tecla;
        EXPECT_FLOAT_EQ(nom_ang, k.ang) << k.tecla;
    }
}

TEST_F(Juego, SpeedPresetsByKeyAndMenu)
{
    struct Caso {
        bool menu;
        int valor;
        int nom, cyan, red, orange, pink, especial;
    } casos[] = {
        {false, '3', 1, 2, 3, 4, 5, 16000}, {false, '2', 2, 3, 4, 5, 6, 21000},
        {false, '1', 4, 5, 6, 7, 8, 26000}, {true, 1, 1, 2, 3, 4, 5, 16000},
        {true, 2, 2, 3, 4, 5, 6, 21000},    {true, 3, 4, 5, 6, 7, 8, 26000},
        {false, '4', 4, 5, 6, 7, 8, 26000},  // other digits: nothing
    };
    // The cases run one after another with no reset, so the last case expects what menu value 3
    // left behind; it passes only if the digit '4' changes nothing. Key '3' sets the same values
    // as menu value 1, '2' as 2, and '1' as 3.
    for (const Caso& k : casos) {
        if (k.menu)
            menuHandler(k.valor);
        else
            keyboardfunc(static_cast<unsigned char>(k.valor), 0, 0);
        EXPECT_EQ(paso_nom, k.nom) << k.valor;
        EXPECT_EQ(paso_cyan, k.cyan);
        EXPECT_EQ(paso_red, k.red);
        EXPECT_EQ(paso_orange, k.orange);
        EXPECT_EQ(paso_pink, k.pink);
        EXPECT_EQ(tiempo_especial, k.especial) << k.valor;
    }
}

TEST_F(Juego, PresetDuringAPowerPeriodChangesOnlyLaterOnes)
{
    // The first pill starts a period of the fixture's 26000 ms. Switching to preset '3' leaves
    // resto at 23, and the period still ends exactly at 26000 fake ms. Only the second pill, at
    // (2, 25), gets the preset's own length, which shows as resto 13.
    comer({2, 0});
    keyboardfunc('3', 0, 0);
    EXPECT_EQ(resto, 23);
    avanzar(25999);
    EXPECT_FALSE(fin_pastilla);
    avanzar(1);
    EXPECT_TRUE(fin_pastilla);
    comer({2, 25});
    EXPECT_EQ(resto, 13);
}

TEST_F(Juego, PauseAndEscapeKeys)
{
    pausa = false;
    keyboardfunc('p', 0, 0);
    EXPECT_TRUE(pausa);
    keyboardfunc('P', 0, 0);
    EXPECT_FALSE(pausa);
    keyboardfunc('x', 0, 0);
    // 'x' is no key of the game, so the status keeps the -1 that juegoNuevo sets; Escape (27)
    // reaches the fake salir with status 0.
    EXPECT_EQ(estadoSalida, -1);
    keyboardfunc(27, 0, 0);
    EXPECT_EQ(estadoSalida, 0);
}

TEST_F(Juego, WireframeAndLightingSwitches)
{
    // Lighting and normalizing are switched on first so the table starts from a known GL state.
    // The steps build on each other, so each row's expectation depends on the rows above it.
    glEnable(GL_LIGHTING);
    glEnable(GL_NORMALIZE);
    struct Paso {
        bool menu;
        int valor;
        bool alambres, luces;
    } pasos[] = {
        {false, 'a', true, false}, {false, 'A', false, true},
        {true, 11, false, false},   // lights off from the menu, no wireframe
        {false, 'a', true, false},  // A goes by the wireframe flag alone
        {true, 10, true, true},     // lights on, wireframe kept
        {true, 11, true, false},    //
        {true, 13, false, true},    // wireframe off switches the lights back on
        {true, 12, true, false},    //
        {true, 99, true, false},    // unknown value: nothing
    };
    for (const Paso& p : pasos) {
        if (p.menu)
            menuHandler(p.valor);
        else
            keyboardfunc(static_cast<unsigned char>(p.valor), 0, 0);
        EXPECT_EQ(alambres, p.alambres) << p.valor;
        EXPECT_EQ(encendido(GL_LIGHTING), p.luces) << p.valor;
        EXPECT_EQ(encendido(GL_NORMALIZE), p.luces) << p.valor;
    }
    // Menu value 9 selects flat shading and 8 selects smooth.
    menuHandler(9);
    GLint modelo;
    glGetIntegerv(GL_SHADE_MODEL, &modelo);
    EXPECT_EQ(modelo, GL_FLAT);
    menuHandler(8);
    glGetIntegerv(GL_SHADE_MODEL, &modelo);
    EXPECT_EQ(modelo, GL_SMOOTH);
    // GL state outlives the test and juegoNuevo resets only the game's globals, so lighting is
    // switched back on for the tests that follow.
    glEnable(GL_LIGHTING);
    glEnable(GL_NORMALIZE);
}

TEST_F(Juego, LightMovesByTheMenu)
{
    sun_pos[0] = -1;
    sun_pos[2] = 1;
    const int valores[] = {4, 4, 5, 6, 7, 7};
    // Only the net effect of the six menu steps is checked: x goes from -1 to -6 and z from 1 to
    // 6, while y and w keep 1.
    for (int v : valores) menuHandler(v);
    EXPECT_FLOAT_EQ(sun_pos[0], -6);
    EXPECT_FLOAT_EQ(sun_pos[2], 6);
    EXPECT_FLOAT_EQ(sun_pos[1], 1);
    EXPECT_FLOAT_EQ(sun_pos[3], 1);
    // The start values are put back for the tests that follow.
    sun_pos[0] = -1;
    sun_pos[2] = 1;
}

TEST_F(Juego, OrbitCameraByKeysAndDragging)
{
    cam_dist = 20;
    cam_ang1 = 0;
    cam_ang2 = 40;
    rotateCamera(0, 0);
    EXPECT_FLOAT_EQ(cam_pos[0], 0);
    EXPECT_NEAR(cam_pos[1], 20 * std::sin(40 * M_PI / 180), 1e-4);
    EXPECT_NEAR(cam_pos[2], 20 * std::cos(40 * M_PI / 180), 1e-4);
    // cam_vec must be exactly minus cam_pos, so the eye always looks at the followed point.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cam_pos[i] + cam_vec[i], 0.0f);

    // The distance is not clamped: 20 - 7 × 3 = -1, so each '+' takes off 3 and the '-' below puts
    // 3 back, giving 2.
    for (int i = 0; i < 7; ++i) keyboardfunc('+', 0, 0);
    EXPECT_FLOAT_EQ(cam_dist, -1);  // unbounded: the eye is now below, on the other side
    EXPECT_LT(cam_pos[1], 0);
    keyboardfunc('-', 0, 0);
    EXPECT_FLOAT_EQ(cam_dist, 2);

    // No button has been pressed yet, so the motion changes nothing.
    cameraMotion(50, 50);  // no button held: nothing
    // A right-button press does not start orbiting; only the left button does.
    cameraState(GLUT_RIGHT_BUTTON, GLUT_DOWN, 100, 100);
    cameraMotion(50, 50);
    EXPECT_FLOAT_EQ(cam_ang1, 0);
    cameraState(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
    // Each pixel is worth 0.4 degrees: dx = +10 takes the azimuth from 0 to -4, and dy = -10 takes
    // the elevation from 40 to 36.
    cameraMotion(110, 90);  // right and up: azimuth and elevation fall
    EXPECT_FLOAT_EQ(cam_ang1, -4);
    EXPECT_FLOAT_EQ(cam_ang2, 36);
    // Deltas count from the last motion point (110, 90), not from the press: dx = 10 gives -8, and
    // dy = 5 gives 36 + 2 = 38.
    cameraMotion(120, 95);
    EXPECT_FLOAT_EQ(cam_ang1, -8);
    EXPECT_FLOAT_EQ(cam_ang2, 38);
    cameraState(GLUT_LEFT_BUTTON, GLUT_UP, 120, 95);
    cameraMotion(0, 0);
    EXPECT_FLOAT_EQ(cam_ang1, -8);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cam_pos[i] + cam_vec[i], 0.0f);
    cam_dist = 20;
    cam_ang1 = 0;
    cam_ang2 = 40;
}

TEST_F(Juego, ProjectionForEveryWindowSize)
{
    struct Caso {
        int ancho, alto;
        double aspecto;
    } casos[] = {{800, 600, 800.0 / 600}, {800, 0, 800}, {0, 600, 1}, {0, 0, 1}};
    for (const Caso& k : casos) {
        EXPECT_DOUBLE_EQ(aspectoVentana(k.ancho, k.alto), k.aspecto);
        adjustCamera(k.ancho, k.alto);
        GLfloat m[16];
        glGetFloatv(GL_PROJECTION_MATRIX, m);
        for (float v : m) EXPECT_TRUE(std::isfinite(v)) << k.ancho << "x" << k.alto;
        GLint modo;
        glGetIntegerv(GL_MATRIX_MODE, &modo);
        EXPECT_EQ(modo, GL_MODELVIEW);
        // A vertical field of view of 45 degrees, near plane 1, far plane 1000, the whole window.
        double f = 1 / std::tan(22.5 * M_PI / 180), cerca = 1, lejos = 1000;
        // m[0] is f / aspect. With f = 1 / tan 22.5° ≈ 2.414, an 800 × 600 window gives about
        // 1.811; the tolerance grows with f.
        EXPECT_NEAR(m[0], f / k.aspecto, 1e-5 * f);
        EXPECT_NEAR(m[5], f, 1e-5);
        // With near plane 1 and far plane 1000, m[10] = 1001 / -999 ≈ -1.002 and m[14] = 2000 /
        // -999 ≈ -2.002.
        EXPECT_NEAR(m[10], (lejos + cerca) / (cerca - lejos), 1e-5);
        EXPECT_NEAR(m[14], 2 * lejos * cerca / (cerca - lejos), 1e-4);
        EXPECT_FLOAT_EQ(m[11], -1);
        GLint vista[4];
        glGetIntegerv(GL_VIEWPORT, vista);
        // The viewport is only checked for sizes with both sides positive.
        if (k.ancho > 0 && k.alto > 0) {
            EXPECT_EQ(vista[2], k.ancho);
            EXPECT_EQ(vista[3], k.alto);
        }
    }
    adjustCamera(800, 600);
}

TEST_F(Juego, TheViewLooksAtTheFollowedPointFromTheOrbit)
{
    // At the start angles the eye is 20 sin 40 above and 20 cos 40 towards +z of the followed point.
    cam_dist = 20;
    cam_ang1 = 0;
    cam_ang2 = 40;
    rotateCamera(0, 0);
    setCameraOrigin(10, 0.8f, 20);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // Returns row fila of the column-major modelview matrix times (x, y, z, 1), that is, the point
    // in eye coordinates.
    auto ojo = [&](double x, double y, double z, int fila) {
        return m[fila] * x + m[4 + fila] * y + m[8 + fila] * z + m[12 + fila];
    };
    // The followed point straight ahead, 20 away; the eye at the origin of eye space.
    EXPECT_NEAR(ojo(10, 0.8, 20, 0), 0, 1e-4);
    EXPECT_NEAR(ojo(10, 0.8, 20, 1), 0, 1e-4);
    EXPECT_NEAR(ojo(10, 0.8, 20, 2), -20, 1e-4);
    double a = 40 * M_PI / 180;
    // The orbit's eye position, 20 along the 40-degree elevation from the followed point, must map
    // to the origin of eye space.
    for (int fila = 0; fila < 3; ++fila)
        EXPECT_NEAR(ojo(10, 0.8 + 20 * std::sin(a), 20 + 20 * std::cos(a), fila), 0, 1e-4) << fila;
}
