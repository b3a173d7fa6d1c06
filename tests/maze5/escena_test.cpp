// maze5's scene: every look draws cleanly, board and characters show where they should, the blink counter.
#include <GL/freeglut.h>

#include "gl_test_support.h"
#include "maze5_fixture.h"

using namespace maze5test;
using e2e::countPixels;
using e2e::Image;
using e2e::Rgb;

namespace {

Image dibujarCuadro()
{
    redimensionar(gltest::kWidth, gltest::kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ubicarCamara();
    dibujarJuego();
    glFinish();
    return gltest::readBackBuffer();
}

bool azulPared(Rgb c)
{
    return c.b > 150 && c.r < 60 && c.g < 60;
}

bool amarillo(Rgb c)
{
    return c.r > 180 && c.g > 180 && c.b < 80;
}

GLint profundidad(GLenum cual)
{
    GLint n = 0;
    glGetIntegerv(cual, &n);
    return n;
}

}  // namespace

TEST_F(Maze5Test, EveryLookDrawsWithoutGlErrorsAndRestoresTheMatrixStacks)
{
    CarpetaTemporal carpeta;  // no texture: the textured look draws without an image
    const struct {
        const char* caso;
        void (*preparar)();
    } casos[] = {
        {"start", [] {}},
        {"full cubes smooth",
         [] {
             sombreadoSuave = true;
             soloBordes = false;
         }},
        {"floor textured",
         [] {
             conTextura = true;
             soloBordes = false;
             soloPiso = true;
         }},
        {"wireframe, power mode",
         [] {
             modoAlambre = true;
             modoPoder = true;
         }},
        {"orthographic, paused, diffuse light",
         [] {
             proyeccionOrtografica = true;
             enPausa = true;
             elegirLuz(0);
         }},
        {"ambient light, dying",
         [] {
             elegirLuz(1);
             muriendo = true;
         }},
        {"board cleared, won",
         [] {
             for (auto& c : grilla)
                 for (int& v : c) v = v == PARED ? PARED : VACIO;
             ganador = true;
         }},
        {"lost, no width",
         [] {
             vidasRestantes = 0;
             redimensionar(0, 0);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        estadoInicial();
        c.preparar();
        const GLint modelo = profundidad(GL_MODELVIEW_STACK_DEPTH);
        const GLint proyeccion = profundidad(GL_PROJECTION_STACK_DEPTH);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ubicarCamara();
        dibujarJuego();
        std::string error;
        EXPECT_EQ(0, gltest::drainGlErrors(&error)) << error;
        EXPECT_EQ(modelo, profundidad(GL_MODELVIEW_STACK_DEPTH));
        EXPECT_EQ(proyeccion, profundidad(GL_PROJECTION_STACK_DEPTH));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        elegirLuz(2);
    }
}

// The tilted board fills the middle of the window in blue wall outlines, pellets between them, the
// Nomper yellow below the centre and the score in cyan above the board.
TEST_F(Maze5Test, FirstFrameShowsTheBoardTheNomperAndTheScore)
{
    ASSERT_EQ(0, chdir(MAZE_DIR));
    listaTableros = buscarTableros();
    cargarNivel(listaTableros[0]);
    const Image img = dibujarCuadro();
    const bool bien = countPixels(img, {100, 100, 600, 400}, azulPared) > 20000 &&
                      countPixels(img, {340, 360, 120, 80}, amarillo) > 40 &&
                      countPixels(img, {300, 80, 200, 80}, e2e::colour::cyan) > 100 &&
                      countPixels(img, {0, 0, 800, 60}, azulPared) == 0;
    EXPECT_TRUE(bien) << gltest::keep(img, "maze5_first_frame");
}

// A wall cell walled in on all four sides draws nothing in the look borders only, so a board of walls
// shows only its outer sides; as full cubes it is a solid blue slab.
TEST_F(Maze5Test, BordersOnlyHidesInnerWallsThatFullCubesShow)
{
    ponerGrilla({});
    vidasRestantes = 0;
    apartarFantasmas();
    const e2e::Rect centro = {250, 200, 300, 150};
    Image img = dibujarCuadro();
    EXPECT_EQ(0, countPixels(img, centro, azulPared)) << gltest::keep(img, "maze5_borders_only");
    EXPECT_GT(countPixels(img, azulPared), 2000) << gltest::keep(img, "maze5_borders_only");
    soloBordes = false;
    img = dibujarCuadro();
    EXPECT_GT(countPixels(img, centro, azulPared), 300 * 150 * 9 / 10)
        << gltest::keep(img, "maze5_full_cubes");
    // Floor only: flat squares under the board plane, still blue from above.
    soloPiso = true;
    img = dibujarCuadro();
    EXPECT_GT(countPixels(img, centro, azulPared), 300 * 150 * 9 / 10)
        << gltest::keep(img, "maze5_floor_only");
}

// Wall cells give no normals of their own: every face is lit by the normal in effect, in every style.
TEST_F(Maze5Test, WallCellsKeepTheNormalInEffect)
{
    soloBordes = false;
    for (int estilo = 0; estilo < 3; estilo++) {
        SCOPED_TRACE(estilo);
        sombreadoSuave = estilo == 0;
        conTextura = estilo == 1;
        glNormal3f(0.6f, 0.0f, 0.8f);
        dibujarCubo(true, true, true, true);
        float n[3];
        glGetFloatv(GL_CURRENT_NORMAL, n);
        EXPECT_EQ(0.6f, n[0]);
        EXPECT_EQ(0.0f, n[1]);
        EXPECT_EQ(0.8f, n[2]);
    }
    glNormal3f(0.0f, 0.0f, 1.0f);
}

// The counter advances once per frame for the Nomper's mouth (not in wireframe), once per ghost in power
// mode, and once for a blinking message.
TEST_F(Maze5Test, AnimationCounterAdvancesAsTheModelsReadIt)
{
    const struct {
        const char* caso;
        void (*preparar)();
        int porCuadro;
    } casos[] = {
        {"playing", [] {}, 1},
        {"power mode", [] { modoPoder = true; }, 4},
        {"wireframe", [] { modoAlambre = true; }, 0},
        {"lost", [] { vidasRestantes = 0; }, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        estadoInicial();
        c.preparar();
        parpadeo = 14;
        dibujarCuadro();
        EXPECT_EQ((14 + c.porCuadro) % 16, parpadeo);
    }
}

// The projection keeps a half-size of 10 (perspective) or 16 (orthographic) on the window's shorter side,
// with near 30 and far 70.
TEST_F(Maze5Test, ProjectionKeepsTheShorterSideAndItsDepthRange)
{
    const struct {
        int ancho, alto;
        bool orto;
        float m0, m5, m10, m11, m14;  // the projection matrix's scale, depth and perspective terms
    } casos[] = {
        {800, 600, false, 2.25f, 3.0f, -2.5f, -1.0f, -105.0f},      // frustum -13.33..13.33 by -10..10
        {600, 800, false, 3.0f, 2.25f, -2.5f, -1.0f, -105.0f},      // -10..10 by -13.33..13.33
        {500, 500, false, 3.0f, 3.0f, -2.5f, -1.0f, -105.0f},       // -10..10 both ways
        {800, 600, true, 0.046875f, 0.0625f, -0.05f, 0.0f, -2.5f},  // box -21.33..21.33 by -16..16
        {600, 800, true, 0.0625f, 0.046875f, -0.05f, 0.0f, -2.5f},  // -16..16 by -21.33..21.33
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ancho << "x" << c.alto << (c.orto ? " orthographic" : ""));
        redimensionar(c.ancho, c.alto);
        proyeccionOrtografica = c.orto;
        ubicarCamara();
        float m[16];
        glGetFloatv(GL_PROJECTION_MATRIX, m);
        EXPECT_NEAR(c.m0, m[0], 1e-5);
        EXPECT_NEAR(c.m5, m[5], 1e-5);
        EXPECT_NEAR(c.m10, m[10], 1e-5);
        EXPECT_NEAR(c.m11, m[11], 1e-5);
        EXPECT_NEAR(c.m14, m[14], 1e-4);
        EXPECT_NEAR(0.0f, m[8], 1e-6);  // centred
        EXPECT_NEAR(0.0f, m[9], 1e-6);
    }
    GLint vista[4];
    glGetIntegerv(GL_VIEWPORT, vista);
    EXPECT_EQ(600, vista[2]);
    EXPECT_EQ(800, vista[3]);
    redimensionar(gltest::kWidth, gltest::kHeight);
}

// The view from (0, 0, 50) toward the origin, the board tilted by 45 degrees (its top edge away from the
// viewer), then turned by the drag angles about x and then y: where board points land in eye space.
TEST_F(Maze5Test, ViewLooksFrom50WithTheBoardTiltedBy45Degrees)
{
    const struct {
        float anguloX, anguloY;
        float punto[3], ojo[3];
    } casos[] = {
        {0, 0, {0, 10, 0}, {0, 7.0710678f, -57.0710678f}},    // top edge: up the screen and away
        {0, 0, {0, -10, 0}, {0, -7.0710678f, -42.9289322f}},  // bottom edge: nearer
        {0, 0, {10, 0, 0}, {10, 0, -50}},
        {30, 0, {0, 10, 0}, {0, 9.6592583f, -52.5881905f}},  // a drag of 30 degrees leaves a tilt of 15
        {45, 90, {10, 0, 0}, {0, 0, -60}},                   // no tilt; turned a quarter about y
        {45, 90, {0, 0, 2}, {2, 0, -50}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.anguloX << "," << c.anguloY << " (" << c.punto[0] << ","
                                        << c.punto[1] << "," << c.punto[2] << ")");
        anguloX = c.anguloX;
        anguloY = c.anguloY;
        ubicarCamara();
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        for (int k = 0; k < 3; k++) {
            const float e = m[k] * c.punto[0] + m[4 + k] * c.punto[1] + m[8 + k] * c.punto[2] + m[12 + k];
            EXPECT_NEAR(c.ojo[k], e, 1e-4) << k;
        }
    }
}

TEST(Maze5Texto, NumbersBecomeTheirDigits)
{
    EXPECT_EQ("1010", enteroATexto(1010));
    EXPECT_EQ("7", enteroATexto(7));
    EXPECT_EQ("", enteroATexto(0));
    EXPECT_EQ("3", digitoATexto(13));
}
