// Keys, mouse and menus: each value's effect, the limits of the scale keys, the camera's projection.
#include <GL/freeglut.h>

#include "maze2_fixture.h"

namespace {

using m2::Juego;

// Runs each test with a fixed scale, view angle, drag state and light position on top of the base
// fixture's reset. TearDown puts the light colour, lighting and highlights back to white, on and
// on, so later tests start from that state.
class Entrada : public Juego {
   protected:
    void SetUp() override
    {
        Juego::SetUp();
        // ScaleKeysStopAtTheirLimits counts its key presses from this 1.4.
        escala = 1.4f;
        rotX = 0;
        rotY = 45;
        moverTablero = false;
        const float pos[4] = {40, 20, 40, 1};
        for (int k = 0; k < 4; ++k) luzPos[k] = pos[k];
    }
    void TearDown() override
    {
        setLuzColor(1);
        setSombreado(2);
        // Each setSombreado(3) flips the highlights, so one call is enough to turn them back on.
        if (!lightS) setSombreado(3);
    }
};

TEST_F(Entrada, LightKeysMoveTheLightAndSetTheCursor)
{
    struct Caso {
        unsigned char tecla;
        int eje;
        float cambio;
        int cursor;
    };
    // Each light key moves one axis of luzPos by 3 and sets the window cursor. For example, '6'
    // takes x from 40 to 43.
    const Caso casos[] = {
        {'6', 0, 3, GLUT_CURSOR_LEFT_SIDE}, {'4', 0, -3, GLUT_CURSOR_RIGHT_SIDE},
        {'8', 1, 3, GLUT_CURSOR_UP_DOWN},   {'2', 1, -3, GLUT_CURSOR_BOTTOM_SIDE},
        {'1', 2, 3, GLUT_CURSOR_NONE},      {'3', 2, -3, GLUT_CURSOR_NONE},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecla);
        float antes[4] = {luzPos[0], luzPos[1], luzPos[2], luzPos[3]};
        keyboard(c.tecla, 0, 0);
        // Exact float equality holds because 40, 20 and 40 plus or minus 3 are exact in float.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(luzPos[k], antes[k] + (k == c.eje ? c.cambio : 0));
        EXPECT_EQ(glutGet(GLUT_WINDOW_CURSOR), c.cursor);
    }
    // Any other key changes nothing.
    const float antes[4] = {luzPos[0], luzPos[1], luzPos[2], luzPos[3]};
    keyboard('x', 0, 0);
    // '5' sits among the light keys but is not one of them.
    keyboard('5', 0, 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(luzPos[k], antes[k]);
    EXPECT_EQ(escala, 1.4f);
    EXPECT_EQ(estadoJuego, ESTADO_INICIO);
}

TEST_F(Entrada, ScaleKeysStopAtTheirLimits)
{
    int n = 0;
    // The loop stops on the first press that leaves escala unchanged, so n counts that press too,
    // and n - 1 counts the presses that moved it.
    for (float antes = -1; antes != escala; ++n) {
        antes = escala;
        keyboard('+', 0, 0);
    }
    // 37 presses of 0.1 take 1.4 to 5.1; going down, 12 take it to 0.2. EXPECT_NEAR allows for the
    // error that builds up in the float sum.
    EXPECT_EQ(n - 1, 37);
    EXPECT_NEAR(escala, 5.1f, 1e-4);
    escala = 1.4f;
    n = 0;
    for (float antes = -1; antes != escala; ++n) {
        antes = escala;
        keyboard('-', 0, 0);
    }
    EXPECT_EQ(n - 1, 12);
    EXPECT_NEAR(escala, 0.2f, 1e-4);
}

TEST_F(Entrada, MouseDragTurnsTheView)
{
    motion(100, 100);  // no drag: nothing
    EXPECT_EQ(rotX, 0);
    EXPECT_EQ(rotY, 45);
    // A left-button press starts the drag and shows the info cursor.
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 5, 5);
    EXPECT_TRUE(moverTablero);
    EXPECT_EQ(glutGet(GLUT_WINDOW_CURSOR), GLUT_CURSOR_INFO);
    struct Caso {
        int x, y;
        float rotX, rotY;
    };
    // Each case expects each angle to be minus one more than the pointer coordinate, whatever the
    // angles were before. For example, (30, 10) gives -31 and -11.
    const Caso casos[] = {{0, 0, -1, -1}, {30, 10, -31, -11}, {-5, -40, -4, -39}, {-1, -1, 0, 0}};
    for (const Caso& c : casos) {
        motion(c.x, c.y);
        EXPECT_EQ(rotX, c.rotX);
        EXPECT_EQ(rotY, c.rotY);
    }
    mouse(GLUT_LEFT_BUTTON, GLUT_UP, 5, 5);
    EXPECT_FALSE(moverTablero);
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 5, 5);
    // A middle-button press also ends a drag the left button started.
    mouse(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 5, 5);
    EXPECT_FALSE(moverTablero);
}

TEST_F(Entrada, SpeedMenu)
{
    const float avances[] = {0.001f, 0.005f, 0.05f, 0.1f, 0.5f};
    for (int v = 1; v <= 5; ++v) {
        setVelocidad(v);
        EXPECT_EQ(avance, avances[v - 1]);
    }
    setVelocidad(2);
    // Values outside 1 to 5 leave the speed of the last valid choice, here 0.005.
    setVelocidad(0);
    setVelocidad(6);
    EXPECT_EQ(avance, 0.005f);
}

TEST_F(Entrada, LightColourMenu)
{
    struct Caso {
        int valor;
        float r, g, b;
    };
    // 2, 3 and 4 give red, green and blue, and 1 gives white. The 9 follows 1, so it only shows
    // that an unknown value leaves white as it is.
    const Caso casos[] = {{2, 1, 0, 0}, {3, 0, 1, 0}, {4, 0, 0, 1}, {1, 1, 1, 1}, {9, 1, 1, 1}};
    setLuzColor(2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        setLuzColor(c.valor);
        const float esperado[3] = {c.r, c.g, c.b};
        float amb[4], dif[4], esp[4];
        glGetLightfv(GL_LIGHT1, GL_AMBIENT, amb);
        glGetLightfv(GL_LIGHT1, GL_DIFFUSE, dif);
        glGetLightfv(GL_LIGHT1, GL_SPECULAR, esp);
        for (int k = 0; k < 3; ++k) {
            // Ambient is 0.4 times the colour, diffuse 0.8 times and specular 1 times. The global
            // luzDifusa follows the diffuse value.
            EXPECT_FLOAT_EQ(amb[k], 0.4f * esperado[k]);
            EXPECT_FLOAT_EQ(dif[k], 0.8f * esperado[k]);
            EXPECT_FLOAT_EQ(esp[k], esperado[k]);
            EXPECT_FLOAT_EQ(luzDifusa[k], 0.8f * esperado[k]);
        }
        EXPECT_EQ(amb[3], 1.0f);
    }
    // The global ambient light keeps its start value.
    setLuzColor(4);
    float global[4];
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, global);
    EXPECT_FLOAT_EQ(global[0], 0.4f);
}

TEST_F(Entrada, ShadingMenu)
{
    setSombreado(1);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    setSombreado(2);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    // An unknown shading value leaves lighting on.
    setSombreado(7);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    // The first "Especular" turns highlights off, the second on with shininess 1.
    const struct {
        bool luz;
        float especular, brillo;
    } pasos[] = {{false, 0, 0}, {true, 0.3f, 1}};
    for (const auto& p : pasos) {
        setSombreado(3);
        EXPECT_EQ(lightS, p.luz);
        float esp[4], brillo;
        glGetMaterialfv(GL_FRONT, GL_SPECULAR, esp);
        // The specular colour is read from the front face and the shininess from the back.
        glGetMaterialfv(GL_BACK, GL_SHININESS, &brillo);
        EXPECT_FLOAT_EQ(esp[0], p.especular);
        EXPECT_FLOAT_EQ(esp[3], 1);
        EXPECT_FLOAT_EQ(brillo, p.brillo);
    }
}

TEST_F(Entrada, ProjectionKeepsTheShorterSideAt20Units)
{
    struct Caso {
        int w, h;
        double sx, sy;  // the projection's scale of x and y: 2 near / (right - left), 2 near / (top - bottom)
    };
    // The near distance times 2 is 60, and the shorter side spans 20 units. For 800x600, the
    // height gets 60 / 20 = 3 and the width 20 / 0.75 units, so 2.25.
    const Caso casos[] = {
        {800, 600, 60 / (20 / 0.75), 3}, {600, 800, 3, 60 / (20 / 0.75)}, {500, 500, 3, 3},
        {0, 0, 60 / (20 / 0.75), 3},  // no size yet: the aspect of the size the window is made with
        {800, 0, 60 / (20 / 0.75), 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        reshape(c.w, c.h);
        initTransformation();
        double m[16];
        glGetDoublev(GL_PROJECTION_MATRIX, m);
        EXPECT_NEAR(m[0], c.sx, 1e-9);
        EXPECT_NEAR(m[5], c.sy, 1e-9);
    }
    // reshape on its own sets the viewport and the width and height globals.
    reshape(800, 600);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 800);
    EXPECT_EQ(vp[3], 600);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
}

}  // namespace
