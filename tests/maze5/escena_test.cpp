// maze5's scene: each look draws cleanly, board, characters and texts show rightly, the blink counter.
#include <GL/freeglut.h>

#include <cmath>
#include <functional>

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

// Draws with the game's view of an 800 by 600 window, blending as the game sets it at start; the picture.
Image dibujarSolo(const std::function<void()>& dibujo)
{
    redimensionar(gltest::kWidth, gltest::kHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ubicarCamara();
    glEnable(GL_DEPTH_TEST);
    dibujo();
    glFinish();
    return gltest::readBackBuffer();
}

struct Pixel {
    int x, y;
};

// Where a world point lands in the picture (top row 0) under the game's view of an 800 by 600 window.
Pixel proyectar(float x, float y, float z)
{
    redimensionar(gltest::kWidth, gltest::kHeight);
    ubicarCamara();
    double mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    double wx = 0, wy = 0, wz = 0;
    gluProject(x, y, z, mv, pr, vp, &wx, &wy, &wz);
    return {int(std::lround(wx)), vp[3] - 1 - int(std::lround(wy))};
}

e2e::Rect alrededor(Pixel p, int r)
{
    return {p.x - r, p.y - r, 2 * r + 1, 2 * r + 1};
}

// Mean position and bounds of the pixels of a class.
struct Mancha {
    int n = 0;
    double x = 0, y = 0;
    int izquierda = 1 << 30, derecha = -1;
};

Mancha mancha(const Image& img, const e2e::ColourClass& clase, e2e::Rect r = {0, 0, 800, 600})
{
    Mancha m;
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, img.height); y++) {
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, img.width); x++) {
            if (!clase(img.at(x, y))) continue;
            m.n++;
            m.x += x;
            m.y += y;
            m.izquierda = std::min(m.izquierda, x);
            m.derecha = std::max(m.derecha, x);
        }
    }
    if (m.n) {
        m.x /= m.n;
        m.y /= m.n;
    }
    return m;
}

// Seen from straight above, one unit 300 pixels, the model at the centre of the picture.
Image desdeArriba(void (*dibujo)())
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-4.0 / 3.0, 4.0 / 3.0, -1, 1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    dibujo();
    glFinish();
    return gltest::readBackBuffer();
}

GLint profundidad(GLenum cual)
{
    GLint n = 0;
    glGetIntegerv(cual, &n);
    return n;
}

}  // namespace

// Every look and state draws its own picture on the first board, without GL errors, leaving the matrix
// stacks and texturing as they were. No texture image has been loaded.
TEST_F(Maze5Test, EveryLookDrawsItsPictureCleanly)
{
    const auto hay = [](const Image& img, Rgb color, int tolerancia, int minimo) {
        return countPixels(img, e2e::colour::near(color, tolerancia)) > minimo;
    };
    const auto noNegro = [](Rgb p) { return p.r > 20 || p.g > 20 || p.b > 20; };
    listaTableros = {"tab1.txt"};
    cargarNivel(listaTableros[0]);
    const int azulAlEmpezar = countPixels(dibujarCuadro(), azulPared);
    const struct {
        const char* caso;
        void (*preparar)();
        std::function<bool(const Image&)> foto;
    } casos[] = {
        {"start", [] {}, [&](const Image& img) { return countPixels(img, azulPared) > 20000; }},
        {"full cubes smooth",
         [] {
             sombreadoSuave = true;
             soloBordes = false;
         },
         [&](const Image& img) {
             return hay(img, {0, 255, 204}, 40, 500) && hay(img, {128, 128, 0}, 40, 500);
         }},
        {"floor textured, no image",
         [] {
             conTextura = true;
             soloBordes = false;
             soloPiso = true;
         },
         [&](const Image& img) {
             return countPixels(img, noNegro) > 20000 && countPixels(img, azulPared) == 0;
         }},
        {"wireframe, power mode",
         [] {
             modoAlambre = true;
             modoPoder = true;
         },
         [&](const Image& img) {
             // Wire cubes: thin lines all over the board, much less blue than the solid sides of the start.
             const int azul = countPixels(img, azulPared);
             return azul > 20000 && azul < azulAlEmpezar / 2;
         }},
        {"orthographic, paused",
         [] {
             proyeccionOrtografica = true;
             enPausa = true;
         },
         [&](const Image& img) {
             return hay(img, {255, 51, 0}, 10, 50) && countPixels(img, azulPared) > 10000;
         }},
        {"diffuse light", [] { elegirLuz(0); },
         [&](const Image& img) { return countPixels(img, noNegro) > 20000; }},
        {"ambient light, dying",
         [] {
             elegirLuz(1);
             muriendo = true;
         },
         [&](const Image& img) { return countPixels(img, noNegro) > 20000; }},
        {"board cleared, won, message shown",
         [] {
             for (auto& c : grilla)
                 for (int& v : c) v = v == PARED ? PARED : VACIO;
             ganador = true;
             parpadeo = 8;
         },
         [&](const Image& img) {
             return hay(img, {178, 178, 0}, 12, 300);
         }},
        {"board cleared, next board, message shown",
         [] {
             for (auto& c : grilla)
                 for (int& v : c) v = v == PARED ? PARED : VACIO;
             listaTableros = {"no-existe.txt", "tampoco.txt"};
             cantTableros = 2;
             parpadeo = 7;  // the Nomper's mouth reads the counter first and leaves 8 for the message
         },
         [&](const Image& img) {
             return hay(img, {178, 89, 0}, 12, 300);
         }},
        {"lost, message shown",
         [] {
             vidasRestantes = 0;
             parpadeo = 7;
         },
         [&](const Image& img) {
             return hay(img, {89, 89, 0}, 12, 300);
         }},
        {"lost, message hidden",
         [] {
             vidasRestantes = 0;
             parpadeo = 6;
         },
         [&](const Image& img) {
             return !hay(img, {89, 89, 0}, 12, 20);
         }},
        {"lost, no width",
         [] {
             vidasRestantes = 0;
             redimensionar(0, 0);
         },
         [](const Image&) { return true; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        estadoInicial();
        listaTableros = {"tab1.txt"};
        cargarNivel(listaTableros[0]);
        redimensionar(gltest::kWidth, gltest::kHeight);
        c.preparar();
        const GLint modelo = profundidad(GL_MODELVIEW_STACK_DEPTH);
        const GLint proyeccion = profundidad(GL_PROJECTION_STACK_DEPTH);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ubicarCamara();
        dibujarJuego();
        glFinish();
        std::string error;
        EXPECT_EQ(0, gltest::drainGlErrors(&error)) << error;
        EXPECT_EQ(modelo, profundidad(GL_MODELVIEW_STACK_DEPTH));
        EXPECT_EQ(proyeccion, profundidad(GL_PROJECTION_STACK_DEPTH));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        const Image img = gltest::readBackBuffer();
        EXPECT_TRUE(c.foto(img)) << gltest::keep(img,
                                                 std::string("maze5_look_") + std::to_string(&c - casos));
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
    // The outer side shows on each edge: the top and bottom lines, the first and last columns.
    const Pixel lados[4] = {proyectar(0, 15, 0), proyectar(0, -15, 0), proyectar(-14, 0, 0),
                            proyectar(14, 0, 0)};
    for (int k = 0; k < 4; k++) {
        EXPECT_GT(countPixels(img, alrededor(lados[k], 3), azulPared), 10)
            << "side " << k << " " << gltest::keep(img, "maze5_borders_only");
    }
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

// The top face of a full wall cell seen from above in each style: smooth shading blends the four named
// corner colours, the textured style maps the image's corners onto the face's, flat shading takes the walls'
// colour; the floor face of the look floor only is all C1 when smooth.
TEST_F(Maze5Test, WallCellStylesColourTheFaces)
{
    redimensionar(gltest::kWidth, gltest::kHeight);
    // A 2 by 2 image, its first row red and green, its second blue and yellow.
    const unsigned char texeles[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texeles);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    const struct {
        const char* caso;
        void (*preparar)();
        Rgb esquinas[4];  // at (-, -), (+, -), (+, +), (-, +) of the face
        int tolerancia;
    } casos[] = {
        {"smooth",
         [] { sombreadoSuave = true; },
         {{0, 0, 204}, {204, 204, 204}, {0, 255, 204}, {128, 128, 0}},
         40},
        {"textured", [] { conTextura = true; }, {{255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}}, 3},
        {"flat",
         [] {
             colorCubos[0] = 0.2f;
             colorCubos[1] = 0.4f;
             colorCubos[2] = 0.6f;
         },
         {{51, 102, 153}, {51, 102, 153}, {51, 102, 153}, {51, 102, 153}},
         3},
        {"smooth floor only",
         [] {
             sombreadoSuave = true;
             soloPiso = true;
         },
         {{0, 0, 204}, {0, 0, 204}, {0, 0, 204}, {0, 0, 204}},
         3},
    };
    const Pixel esquinas[4] = {{259, 441}, {541, 441}, {541, 159}, {259, 159}};  // (±0.47, ±0.47) from above
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        estadoInicial();
        soloBordes = false;
        c.preparar();
        const Image img = desdeArriba([] {
            glColor4fv(colorCubos);  // as the frame does before every wall cell
            dibujarCubo(true, true, true, true);
        });
        for (int k = 0; k < 4; k++) {
            const Rgb p = img.at(esquinas[k].x, esquinas[k].y);
            EXPECT_FALSE(e2e::colour::notColour(p, c.esquinas[k], c.tolerancia))
                << k << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b) << " "
                << gltest::keep(img, "maze5_wall_style");
        }
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    }
    glShadeModel(GL_SMOOTH);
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

// Each model in its colour (alpha 0.9 over black; a ghost's cone lies over its own base, so there the
// alpha builds up to about 253) where it stands, lifted by its height; an eaten ghost shows only its eyes.
TEST_F(Maze5Test, ModelsShowTheirColoursWhereTheyStand)
{
    const struct {
        const char* caso;
        void (*dibujo)();
        float x, y, h;
        Rgb color;
        bool cuerpo;
    } casos[] = {
        {"Nomper", [] { dibujarNomper(5, -3, 0); }, 5, -3, 0, {230, 230, 0}, true},
        {"Nomper flying", [] { dibujarNomper(-6, 4, 1.5f); }, -6, 4, 1.5f, {230, 230, 0}, true},
        {"ghost 1", [] { dibujarFantasmaRojo(5, -3, 0, false); }, 5, -3, 0, {253, 0, 0}, true},
        {"ghost 2", [] { dibujarFantasmaVerde(-7, 6, 0, false); }, -7, 6, 0, {0, 253, 0}, true},
        {"ghost 3", [] { dibujarFantasmaCeleste(2, -9, 0.75f, false); }, 2, -9, 0.75f, {0, 253, 253}, true},
        {"ghost 1 eaten", [] { dibujarFantasmaRojo(5, -3, 1, true); }, 5, -3, 1, {253, 0, 0}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Image img = dibujarSolo(c.dibujo);
        const e2e::Rect caja = alrededor(proyectar(c.x, c.y, c.h + 0.2f), 16);
        const auto color = e2e::colour::near(c.color, 12);
        const int dentro = countPixels(img, caja, color);
        const int blancos = countPixels(img, caja, [](Rgb p) { return p.r > 190 && p.g > 190 && p.b > 190; });
        const bool bien =
            (c.cuerpo ? dentro > 40 : dentro == 0) && countPixels(img, color) == dentro && blancos > 5;
        EXPECT_TRUE(bien) << dentro << " of the colour at the place, " << countPixels(img, color)
                          << " in all, " << blancos << " white " << gltest::keep(img, "maze5_model");
    }
}

// Models face -y and turn about z by their direction (a standing Nomper by its previous one): seen from
// above, the eyes lie 0.175 from the centre on the side the model faces.
TEST_F(Maze5Test, ModelsFaceTheirDirection)
{
    redimensionar(gltest::kWidth, gltest::kHeight);
    const auto ojos = [](Rgb p) { return p.r > 190 && p.g > 190 && p.b > 190; };
    const struct {
        int actual, anterior;
        int dx, dy;  // the side of the eyes on the picture: right and down positive
    } casos[] = {{ABAJO, ABAJO, 0, 1},       {ARRIBA, ABAJO, 0, -1},  {DERECHA, ABAJO, 1, 0},
                 {IZQUIERDA, ARRIBA, -1, 0}, {QUIETO, DERECHA, 1, 0}, {QUIETO, ARRIBA, 0, -1},
                 {QUIETO, QUIETO, 0, 1}};
    for (const auto& c : casos) {
        for (int modelo = 0; modelo < 2; modelo++) {
            SCOPED_TRACE(testing::Message()
                         << (modelo ? "ghost " : "Nomper ") << c.actual << "/" << c.anterior);
            if (modelo && c.actual == QUIETO) continue;  // a ghost always moves
            dirNomper[ACTUAL] = dirFantasma[1][ACTUAL] = c.actual;
            dirNomper[ANTERIOR] = dirFantasma[1][ANTERIOR] = c.anterior;
            const Image img = desdeArriba(modelo ? [] { dibujarFantasmaVerde(0, 0, 0, false); }
                                                 : [] { dibujarNomper(0, 0, 0); });
            const Mancha m = mancha(img, ojos);
            const double dx = m.x - 400, dy = m.y - 300;
            const bool bien = m.n > 500 && (c.dx ? c.dx * dx > 40 && c.dx * dx < 65 : std::abs(dx) < 5) &&
                              (c.dy ? c.dy * dy > 40 && c.dy * dy < 65 : std::abs(dy) < 5);
            EXPECT_TRUE(bien) << m.n << " eye pixels at " << dx << ", " << dy << " "
                              << gltest::keep(img, "maze5_facing");
        }
    }
}

// The mouth opens (scaled by 1.3 along y, out of the face) while the counter is above 7: seen from the
// front it shows a patch of its colour (0.8, 0.2, 0.7) about 1.7 times as large as when closed.
TEST_F(Maze5Test, NomperMouthOpensAfterTheCounterPasses7)
{
    redimensionar(gltest::kWidth, gltest::kHeight);
    const auto boca = [](Rgb p) { return p.r > 140 && p.g < 120 && p.b > 100 && p.b < 200; };
    int pixeles[16] = {};
    for (int p : {0, 7, 8, 15}) {
        parpadeo = p;
        const Image img = desdeArriba([] {
            glRotatef(-90.0f, 1, 0, 0);  // the face (-y) toward the viewer
            dibujarNomper(0, 0, 0);
        });
        EXPECT_EQ((p + 1) % 16, parpadeo);
        pixeles[p] = countPixels(img, boca);
    }
    EXPECT_GT(pixeles[0], 100);
    EXPECT_EQ(pixeles[0], pixeles[7]);
    EXPECT_EQ(pixeles[8], pixeles[15]);
    EXPECT_GT(pixeles[8], pixeles[7] * 3 / 2) << pixeles[8] << " open, " << pixeles[7] << " closed";
    EXPECT_LT(pixeles[8], pixeles[7] * 37 / 20) << pixeles[8] << " open, " << pixeles[7] << " closed";
}

// In power mode a ghost reads the counter: above 7 it is white (1, 1, 1, 0.4, about 163 where the cone
// lies over its base), otherwise its own colour.
TEST_F(Maze5Test, FrightenedGhostsBlinkWhiteAfterTheCounterPasses7)
{
    modoPoder = true;
    const e2e::Rect caja = alrededor(proyectar(0, -3, 0.2f), 16);
    for (int p : {0, 7, 8, 15}) {
        SCOPED_TRACE(p);
        parpadeo = p;
        const Image img = dibujarSolo([] { dibujarFantasmaRojo(0, -3, 0, false); });
        EXPECT_EQ((p + 1) % 16, parpadeo);
        const int rojos = countPixels(img, caja, e2e::colour::near({253, 0, 0}, 12));
        const int grises = countPixels(img, caja, e2e::colour::near({163, 163, 163}, 12));
        EXPECT_TRUE(p > 7 ? rojos == 0 && grises > 40 : rojos > 40 && grises == 0)
            << rojos << " red, " << grises << " grey " << gltest::keep(img, "maze5_blink");
    }
}

// A pellet (1, 1, 0.8) of radius 0.125 and a power pellet (1, 0, 1) of radius 2/7 at their cells' centres.
TEST_F(Maze5Test, PelletsLieAtTheirCellCentresInTheirColoursAndSizes)
{
    for (auto& columna : grilla) {
        for (int& c : columna) c = VACIO;
    }
    grilla[10][20] = PASTILLA;
    grilla[17][20] = BOLA;
    posNomper[0] = 100;
    for (auto& f : posFantasma) f[0] = 100;
    const Image img = dibujarSolo(dibujarJuego);
    const auto pastilla = e2e::colour::near({255, 255, 204}, 10);
    const auto bola = e2e::colour::near({255, 0, 255}, 10);
    const e2e::Rect enPastilla = alrededor(proyectar(-3.5f, -5.5f, 0), 10);
    const e2e::Rect enBola = alrededor(proyectar(3.5f, -5.5f, 0), 14);
    const int nPastilla = countPixels(img, enPastilla, pastilla), nBola = countPixels(img, enBola, bola);
    // The areas go with the squares of the radii: (2/7 / 0.125)^2 is about 5.2.
    const bool bien = nPastilla > 8 && nPastilla == countPixels(img, pastilla) &&
                      nBola == countPixels(img, bola) && nBola > 3 * nPastilla && nBola < 8 * nPastilla;
    EXPECT_TRUE(bien) << nPastilla << " pellet and " << nBola << " power pellet pixels "
                      << gltest::keep(img, "maze5_pellets");
}

// Above the board's top edge: the score in cyan starting n/2 units left of the centre for n digits ("00" from
// -1), "PAUSA" in (1, 0.2, 0) 9.3 units to the right while paused, and the lives mark at the left corner.
TEST_F(Maze5Test, ScorePauseMarkAndLivesStandAboveTheBoard)
{
    posNomper[0] = 100;
    for (auto& f : posFantasma) f[0] = 100;
    const auto cian = e2e::colour::near({0, 255, 255}, 10);
    const auto naranja = e2e::colour::near({255, 51, 0}, 10);
    const auto vidas = e2e::colour::near({153, 153, 0}, 14);
    const int bordeTablero = proyectar(0, 15, 0).y;
    const auto borde = [&](int n) { return proyectar(-n / 2.0f, 16, 0).x; };

    puntaje = 10;
    const Mancha dos = mancha(dibujarSolo(dibujarJuego), cian);
    puntaje = 1010;
    const Image img = dibujarSolo(dibujarJuego);
    const Mancha cuatro = mancha(img, cian);
    const std::string foto = "see " + gltest::keep(img, "maze5_hud");
    EXPECT_NEAR(dos.izquierda - cuatro.izquierda, borde(2) - borde(4), 2) << foto;
    EXPECT_GT(cuatro.derecha - cuatro.izquierda, 2 * (dos.derecha - dos.izquierda) - 10) << foto;
    EXPECT_EQ(0, countPixels(img, {0, bordeTablero, 800, 600 - bordeTablero}, cian)) << foto;
    EXPECT_EQ(0, countPixels(img, naranja)) << foto;

    // "00" starts where "10" does; the pause mark 9.3 units to its right.
    puntaje = 0;
    enPausa = true;
    const Image pausa = dibujarSolo(dibujarJuego);
    const Mancha ceros = mancha(pausa, cian), marca = mancha(pausa, naranja);
    EXPECT_NEAR(dos.izquierda, ceros.izquierda, 2) << foto;
    EXPECT_GT(marca.n, 50) << gltest::keep(pausa, "maze5_hud_paused");
    EXPECT_NEAR(marca.izquierda - ceros.izquierda, proyectar(8.3f, 16, 0).x - borde(2), 5)
        << gltest::keep(pausa, "maze5_hud_paused");
    EXPECT_LT(marca.y, bordeTablero);

    // The lives: a sphere at (-13.5, 16, 0.5), then "x" and the count.
    const int esfera = countPixels(pausa, alrededor(proyectar(-13.5f, 16, 0.5f), 9), vidas);
    const Mancha todas = mancha(pausa, vidas);
    EXPECT_GT(esfera, 30) << gltest::keep(pausa, "maze5_hud_paused");
    EXPECT_GT(todas.n, esfera + 20);
    EXPECT_GT(todas.derecha, proyectar(-12, 16, 0).x);
}

namespace {

// The frames that the texts are placed in: standing up just above the board's top edge, the pause mark 9.3
// to the right of it, the lives mark at the board's left corner, the messages flat 2 above the board.
void sobreElTablero()
{
    glTranslatef(0.0f, 16.0f, 0.0f);
    glRotatef(90.0f, 1, 0, 0);
}
void aLaDerechaDelPuntaje()
{
    sobreElTablero();
    glTranslatef(9.3f, 0.0f, 0.0f);
}
void enLaEsquina()
{
    glTranslatef(-13.5f, 16.0f, 0.5f);
    glRotatef(90.0f, 1, 0, 0);
}
void sobreElPlano()
{
    glTranslatef(0.0f, 0.0f, 2.0f);
}

struct Palabras {
    const char* texto;
    float x, y;
};
struct Texto {
    void (*lugar)();
    float tamano, ancho;  // character height and line width
    float color[4];
    std::vector<Palabras> palabras;
    float desde = -20.0f;  // world x where the measured part begins
};

// The words drawn straight with the stroke font (153 units high) in their frame.
void dibujarPalabras(const Texto& t)
{
    glPushMatrix();
    t.lugar();
    glLineWidth(t.ancho);
    glColor4fv(t.color);
    for (const Palabras& p : t.palabras) {
        glPushMatrix();
        glTranslatef(p.x, p.y, 0.0f);
        glScalef(t.tamano / 153.0f, t.tamano / 153.0f, 1.0f);
        for (const char* k = p.texto; *k; k++) glutStrokeCharacter(GLUT_STROKE_ROMAN, *k);
        glPopMatrix();
    }
    glLineWidth(1.0f);
    glPopMatrix();
}

}  // namespace

// Each text shows every character it has: its ink spans as far on both sides as the same words drawn straight
// with the stroke font at the place, size, line width and colour given for them. A text short of a character
// would start at the same place but end sooner.
TEST_F(Maze5Test, TextsShowEveryCharacter)
{
    const struct {
        const char* caso;
        void (*preparar)();
        Texto texto;
    } casos[] = {
        {"score 0", [] { puntaje = 0; }, {sobreElTablero, 2, 3, {0, 1, 1, 1}, {{"00", -1, 0}}}},
        {"paused", [] { enPausa = true; }, {aLaDerechaDelPuntaje, 2, 3, {1, 0.2f, 0, 1}, {{"PAUSA", -1, 0}}}},
        // Measured past the lives mark's ball; the loss message hidden.
        {"no life left",
         [] {
             vidasRestantes = 0;
             parpadeo = 0;
         },
         {enLaEsquina, 1.5f, 3, {1, 1, 0, 0.6f}, {{"x", 0.8f, -0.3f}, {"0", 1.7f, -0.3f}}, -13.0f}},
        {"one life left",
         [] { vidasRestantes = 1; },
         {enLaEsquina, 1.5f, 3, {1, 1, 0, 0.6f}, {{"x", 0.8f, -0.3f}, {"1", 1.7f, -0.3f}}, -13.0f}},
        // The Nomper's mouth reads the counter first and leaves 8 for the message.
        {"next board",
         [] {
             vaciarGrilla();
             listaTableros = {"no-existe.txt", "tampoco.txt"};
             cantTableros = 2;
             parpadeo = 7;
         },
         {sobreElPlano, 3, 4, {1, 0.5f, 0, 0.7f}, {{"PROX NIVEL!!", -7, 0}}}},
        {"won",
         [] {
             vaciarGrilla();
             parpadeo = 7;
         },
         {sobreElPlano, 3, 4, {1, 1, 0, 0.7f}, {{"GANADOR!!", -6, 0}}}},
        {"lost",
         [] {
             vidasRestantes = 0;
             parpadeo = 7;
         },
         {sobreElPlano, 3, 4, {0.5f, 0.5f, 0, 0.7f}, {{"PERDEDOR!!", -7, 0}}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        estadoInicial();
        posNomper[0] = 100;
        for (auto& f : posFantasma) f[0] = 100;
        c.preparar();
        const Image juego = dibujarSolo(dibujarJuego);
        const Image palabras = dibujarSolo([&] { dibujarPalabras(c.texto); });
        const float* rgba = c.texto.color;
        const float a = rgba[3] * 255.0f;
        const auto color = e2e::colour::near(
            {uint8_t(rgba[0] * a + 0.5f), uint8_t(rgba[1] * a + 0.5f), uint8_t(rgba[2] * a + 0.5f)}, 12);
        const int desde = std::max(0, proyectar(c.texto.desde, 16.0f, 0.5f).x);
        const e2e::Rect medida = {desde, 0, gltest::kWidth - desde, gltest::kHeight};
        const Mancha visto = mancha(juego, color, medida), esperado = mancha(palabras, color, medida);
        EXPECT_GT(esperado.n, 20);
        EXPECT_NEAR(esperado.izquierda, visto.izquierda, 2) << gltest::keep(juego, "maze5_text");
        EXPECT_NEAR(esperado.derecha, visto.derecha, 2) << gltest::keep(juego, "maze5_text");
    }
}

// Wireframe draws every wall cell as a wire cube of edge 1, inner walls included: lines, not faces.
TEST_F(Maze5Test, WireframeWallsAreWireCubes)
{
    ponerGrilla({});
    vidasRestantes = 0;
    apartarFantasmas();
    modoAlambre = true;
    const e2e::Rect centro = {250, 200, 300, 150};
    const Image img = dibujarSolo(dibujarJuego);
    const int azul = countPixels(img, centro, e2e::colour::near({0, 0, 204}, 10));
    EXPECT_GT(azul, 300 * 150 / 30) << gltest::keep(img, "maze5_wire_walls");
    EXPECT_LT(azul, 300 * 150 / 2) << gltest::keep(img, "maze5_wire_walls");
}

TEST(Maze5Texto, NumbersBecomeTheirDigits)
{
    EXPECT_EQ("1010", enteroATexto(1010));
    EXPECT_EQ("7", enteroATexto(7));
    EXPECT_EQ("", enteroATexto(0));
    EXPECT_EQ("3", digitoATexto(13));
}
