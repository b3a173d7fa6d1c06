// Drawing: wall pieces by code seen from above, display lists replaced on a new mode, ghosts, texts, frames.
#include <GL/freeglut.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gl_test_support.h"
#include "maze2_fixture.h"
#include "tgaload.h"

namespace {

using m2::Juego;
using m2::ponerTablero;

const int PX_POR_UNIDAD = 40;

// Orthographic view from above centred on (cx, cz) of the board's frame, +x to the right, -z (higher rows)
// up, lighting off so that the colours come out as given.
void vistaDesdeArriba(float cx, float cz)
{
    glViewport(0, 0, gltest::kWidth, gltest::kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double w = gltest::kWidth / 2.0 / PX_POR_UNIDAD, h = gltest::kHeight / 2.0 / PX_POR_UNIDAD;
    glOrtho(-w, w, -h, h, 1, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(cx, 20, cz, cx, 0, cz, 0, 0, -1);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
}

// Pixel of the point (wx, wz) in the read-back image of vistaDesdeArriba(cx, cz).
e2e::Rgb en(const e2e::Image& img, float cx, float cz, float wx, float wz)
{
    return img.at(gltest::kWidth / 2 + int((wx - cx) * PX_POR_UNIDAD),
                  gltest::kHeight / 2 + int((wz - cz) * PX_POR_UNIDAD));
}

// The ghost's model drawn from above at the origin.
e2e::Image dibujarFantasma(int i)
{
    vistaDesdeArriba(0, 0);
    glCallList(static_cast<GLuint>(fantasmas[i]->getCallList()));
    return gltest::readBackBuffer();
}

class Dibujo : public Juego {
   protected:
    void TearDown() override
    {
        rotY = 45;
        rotX = 0;
        glEnable(GL_LIGHTING);
        EXPECT_EQ(gltest::drainGlErrors(), 0);
    }
};

TEST_F(Dibujo, EachWallCodeDrawsItsPiece)
{
    setWireframe(INTERPOLADO);
    const auto pared = e2e::colour::near({128, 128, 255}, 12);
    struct Caso {
        int codigo;
        bool xMas, xMenos, yMas, yMenos;  // arms drawn towards the neighbours
    };
    const Caso casos[] = {
        {3, false, false, true, true},    {4, true, true, false, false},   {5, true, false, true, false},
        {6, false, true, true, false},    {7, false, true, false, true},   {8, true, false, false, true},
        {10, false, true, true, true},    {11, true, false, true, true},   {12, true, true, true, false},
        {13, true, true, false, true},    {0, false, false, false, false}, {1, false, false, false, false},
        {2, false, false, false, false},  {9, false, false, false, false}, {14, false, false, false, false},
        {-1, false, false, false, false},
    };
    // Cell (5, 5) lies at (-4, 5) of the list's frame; -z points to row 6.
    const float cx = -4, cz = 5;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        ponerTablero({});
        board[5][5] = c.codigo;
        tablero->crearDisplayList(2, board);
        vistaDesdeArriba(cx, cz);
        glCallList(static_cast<GLuint>(tablero->getCallList()));
        const e2e::Image img = gltest::readBackBuffer();
        const bool algo = c.xMas || c.xMenos || c.yMas || c.yMenos;
        if (!algo) {
            EXPECT_EQ(e2e::countPixels(img, pared), 0);
        }
        EXPECT_EQ(pared(en(img, cx, cz, cx + 0.35f, cz - 0.05f)), c.xMas) << "x + 1";
        EXPECT_EQ(pared(en(img, cx, cz, cx - 0.35f, cz - 0.05f)), c.xMenos) << "x - 1";
        EXPECT_EQ(pared(en(img, cx, cz, cx + 0.05f, cz - 0.35f)), c.yMas) << "y + 1";
        EXPECT_EQ(pared(en(img, cx, cz, cx + 0.05f, cz + 0.35f)), c.yMenos) << "y - 1";
        // Off centre: nothing of a piece beyond x = 0.2 or z = 0.1 of a straight bar's axis.
        if (c.codigo == 3) {
            EXPECT_FALSE(pared(en(img, cx, cz, cx + 0.25f, cz)));
            EXPECT_TRUE(pared(en(img, cx, cz, cx + 0.15f, cz)));
        }
        if (c.codigo == 4) {
            EXPECT_FALSE(pared(en(img, cx, cz, cx, cz + 0.15f)));
            EXPECT_TRUE(pared(en(img, cx, cz, cx, cz - 0.15f)));
        }
        EXPECT_TRUE(e2e::colour::black(en(img, cx, cz, cx + 0.4f, cz + 0.4f))) << "floor";
    }
    // Past the first 25 columns a wall code draws nothing.
    ponerTablero({});
    board[25][5] = 4;
    tablero->crearDisplayList(2, board);
    vistaDesdeArriba(16, cz);
    glCallList(static_cast<GLuint>(tablero->getCallList()));
    EXPECT_EQ(e2e::countPixels(gltest::readBackBuffer(), pared), 0);
}

TEST_F(Dibujo, EachModeColoursTheFloorAndTheWalls)
{
    // From above, unlit: the floor black and the walls (0.5, 0.5, 1), flat or smooth; in the wireframe
    // mode both are blue outlines, so the floor's inside shows the white clear. The list leaves the
    // polygons filled and the shading smooth.
    const auto pared = e2e::colour::near({128, 128, 255}, 12);
    const auto azul = [](e2e::Rgb c) { return e2e::colour::blue(c); };
    const float cx = -4, cz = 5;  // cell (5, 5)
    for (int modo : {WIREFRAME, FACETADO, INTERPOLADO}) {
        SCOPED_TRACE(modo);
        setWireframe(modo);
        ponerTablero({});
        board[5][5] = 4;
        tablero->crearDisplayList(2, board);
        vistaDesdeArriba(cx, cz);
        glCallList(static_cast<GLuint>(tablero->getCallList()));
        const e2e::Image img = gltest::readBackBuffer();
        const e2e::Rgb suelo = en(img, cx, cz, cx + 0.3f, cz + 0.4f);
        if (modo == WIREFRAME) {
            EXPECT_TRUE(e2e::colour::white(suelo));
            EXPECT_TRUE(e2e::colour::white(en(img, cx, cz, cx + 0.3f, cz - 0.05f)));
            EXPECT_GT(e2e::countPixels(img, azul), 500);
        } else {
            EXPECT_TRUE(e2e::colour::black(suelo));
            EXPECT_TRUE(pared(en(img, cx, cz, cx + 0.3f, cz - 0.05f)));
        }
        GLint sombreado = 0, poligonos[2] = {0, 0};
        glGetIntegerv(GL_SHADE_MODEL, &sombreado);
        glGetIntegerv(GL_POLYGON_MODE, poligonos);
        EXPECT_EQ(sombreado, GL_SMOOTH);
        EXPECT_EQ(poligonos[0], GL_FILL);
        EXPECT_EQ(poligonos[1], GL_FILL);
    }
}

// While it lives, light 1 alone lights the scene from the viewer's upper right, purely diffuse and white, so
// that a lit surface shows its shading: one colour per facet when flat, a gradient when smooth.
class LuzDeFrente {
   public:
    LuzDeFrente()
    {
        glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
        const GLfloat nada[4] = {0, 0, 0, 1}, blanca[4] = {1, 1, 1, 1}, direccion[4] = {1, 1, 2, 0};
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();  // the direction is the viewer's
        glLightfv(GL_LIGHT1, GL_POSITION, direccion);
        glPopMatrix();
        glLightfv(GL_LIGHT1, GL_AMBIENT, nada);
        glLightfv(GL_LIGHT1, GL_SPECULAR, nada);
        glLightfv(GL_LIGHT1, GL_DIFFUSE, blanca);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, nada);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT1);
        glEnable(GL_NORMALIZE);  // the pictures are drawn enlarged
    }
    ~LuzDeFrente() { glPopAttrib(); }
    LuzDeFrente(const LuzDeFrente&) = delete;
    LuzDeFrente& operator=(const LuzDeFrente&) = delete;
};

// Distinct colours among the pixels of the rectangle that belong to the class.
int tonos(const e2e::Image& img, e2e::Rect r, const e2e::ColourClass& clase)
{
    std::set<uint32_t> vistos;
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, img.height); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, img.width); ++x) {
            const e2e::Rgb c = img.at(x, y);
            if (clase(c)) vistos.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    return int(vistos.size());
}

// A character's list drawn enlarged (four times unless told) on grey, seen from above or from its front
// (+x), for the colours of its parts; lit by nothing unless told.
e2e::Image retrato(int lista, bool deFrente, float aumento = 4, bool iluminado = false)
{
    vistaDesdeArriba(0, 0);
    glLoadIdentity();
    if (deFrente) {
        gluLookAt(20, -0.4, 0, 0, -0.4, 0, 0, 1, 0);
    } else {
        gluLookAt(0, 20, 0, 0, 0, 0, 0, 0, -1);
    }
    glScalef(aumento, aumento, aumento);
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (iluminado) {
        LuzDeFrente luz;
        glCallList(static_cast<GLuint>(lista));
    } else {
        glCallList(static_cast<GLuint>(lista));
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_TEXTURE_2D);
    return gltest::readBackBuffer();
}

TEST_F(Dibujo, CharacterColoursByMode)
{
    const auto cuenta = [](const e2e::Image& img, e2e::Rgb c) {
        return e2e::countPixels(img, e2e::colour::near(c, 12));
    };
    const auto azul = [](e2e::Rgb c) { return e2e::colour::blue(c); };
    const e2e::Rgb oliva = {128, 128, 51}, blanco = {255, 255, 255}, negro = {0, 0, 0}, rojo = {255, 0, 0};
    // The Nomper from above: an olive ball with white eyes and black pupils; in the wireframe mode blue
    // outlines with blue eyes.
    for (int modo : {WIREFRAME, FACETADO, INTERPOLADO}) {
        SCOPED_TRACE(testing::Message() << "Nomper, mode " << modo);
        setWireframe(modo);
        const e2e::Image img = retrato(nomper->getCallList(), false);
        if (modo == WIREFRAME) {
            EXPECT_GT(e2e::countPixels(img, azul), 500);
            EXPECT_EQ(cuenta(img, oliva) + cuenta(img, blanco) + cuenta(img, negro), 0);
        } else {
            EXPECT_GT(cuenta(img, oliva), 5000);
            EXPECT_GT(cuenta(img, blanco), 100);
            EXPECT_GT(cuenta(img, negro), 10);
        }
    }
    // Ghost 0 from its front: red with white eyes, blue in power mode; in the wireframe mode blue outlines
    // in every state, the eyes white outlines.
    for (int modo : {WIREFRAME, FACETADO, INTERPOLADO}) {
        for (int estado : {ESTADO_JUGANDO, ESTADO_PODER}) {
            SCOPED_TRACE(testing::Message() << "ghost, mode " << modo << ", state " << estado);
            setWireframe(modo);
            fantasmas[0]->crearDisplayList(4, estado);
            const e2e::Image img = retrato(fantasmas[0]->getCallList(), true);
            EXPECT_GT(cuenta(img, blanco), 20);
            EXPECT_EQ(cuenta(img, rojo) > 1000, modo != WIREFRAME && estado == ESTADO_JUGANDO);
            EXPECT_EQ(e2e::countPixels(img, azul) > 500, modo == WIREFRAME || estado == ESTADO_PODER);
        }
    }
}

TEST_F(Dibujo, TheFloorSlabSpansItsBox)
{
    // From (-9.5, -9) to (13, 9.5) in the list's frame; in the smooth mode it is black on the white clear.
    setWireframe(INTERPOLADO);
    ponerTablero({});
    tablero->crearDisplayList(2, board);
    const struct {
        float x, z;    // a point of the slab's edge
        float fx, fz;  // a step outwards
    } bordes[] = {{-9.5f, 0, -1, 0}, {13, 0, 1, 0}, {0, -9, 0, -1}, {0, 9.5f, 0, 1}};
    for (const auto& b : bordes) {
        SCOPED_TRACE(testing::Message() << b.x << " " << b.z);
        vistaDesdeArriba(b.x, b.z);
        glCallList(static_cast<GLuint>(tablero->getCallList()));
        const e2e::Image img = gltest::readBackBuffer();
        EXPECT_TRUE(e2e::colour::black(en(img, b.x, b.z, b.x - 0.1f * b.fx, b.z - 0.1f * b.fz)));
        EXPECT_TRUE(e2e::colour::white(en(img, b.x, b.z, b.x + 0.1f * b.fx, b.z + 0.1f * b.fz)));
    }
}

// Gives each of the texture objects 0 to 3 one plain colour, and gives them back their files afterwards.
class Texturas : public Dibujo {
   protected:
    void SetUp() override
    {
        Dibujo::SetUp();
        const uint8_t colores[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        for (int k = 0; k < 4; ++k) {
            std::vector<uint8_t> texels;
            for (int t = 0; t < 4; ++t) texels.insert(texels.end(), colores[k], colores[k] + 3);
            glBindTexture(GL_TEXTURE_2D, GLuint(k));
            gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGB, 2, 2, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
        }
    }
    void TearDown() override
    {
        const char* const archivos[] = {"Texturas/BRICK.tga", "Texturas/PARED.tga", "Texturas/NOMPER.tga",
                                        "Texturas/FANTASMA.tga"};
        for (int k = 0; k < 4; ++k) {
            glBindTexture(GL_TEXTURE_2D, GLuint(k));
            image_t imagen{};
            tgaLoad(archivos[k], &imagen, TGA_FREE | TGA_LUMINANCE | TGA_LOW_QUALITY);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        Dibujo::TearDown();
    }
};

TEST_F(Texturas, TheTexturedViewBindsEachPieceItsTexture)
{
    // Floor 0 (red here) and walls 1 (green) drawn white; the Nomper's 2 (blue) tinted by its olive; the
    // ghosts' 3 (white) tinted by their colour, teal for ghost 2.
    ponerTablero({});
    board[5][5] = 4;
    tablero->crearDisplayList(2, board);
    vistaDesdeArriba(-4, 5);
    glCallList(static_cast<GLuint>(tablero->getCallList()));
    e2e::Image img = gltest::readBackBuffer();
    EXPECT_TRUE(e2e::colour::near({255, 0, 0}, 12)(en(img, -4, 5, -4.4f, 5.4f))) << "floor";
    EXPECT_TRUE(e2e::colour::near({0, 255, 0}, 12)(en(img, -4, 5, -4.35f, 5.0f))) << "wall";

    nomper->crearDisplayList(3);
    vistaDesdeArriba(0, 0);
    glCallList(static_cast<GLuint>(nomper->getCallList()));
    EXPECT_GT(e2e::countPixels(gltest::readBackBuffer(), e2e::colour::near({0, 0, 51}, 12)), 300) << "Nomper";

    fantasmas[2]->crearDisplayList(6, ESTADO_JUGANDO);
    EXPECT_GT(e2e::countPixels(dibujarFantasma(2), e2e::colour::near({0, 128, 128}, 12)), 300) << "ghost";
}

TEST_F(Texturas, GhostEyesInEachMode)
{
    // Ghost 2 (teal) from its front, ten times enlarged. Its eyes are white: outlines in the wireframe
    // mode, filled otherwise; in the textured mode they carry the ghosts' texture (yellow here) on white.
    const uint8_t amarillo[4 * 3] = {255, 255, 0, 255, 255, 0, 255, 255, 0, 255, 255, 0};
    glBindTexture(GL_TEXTURE_2D, TEX_FANTASMA);
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGB, 2, 2, GL_RGB, GL_UNSIGNED_BYTE, amarillo);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The eyes, 0.15 across at (0.37, 0, +-0.25) of the ghost, each inside one of these squares.
    const e2e::Rect ojos[2] = {{250, 234, 100, 100}, {450, 234, 100, 100}};
    const auto amarilla = e2e::colour::near({255, 255, 0}, 12);
    for (int modo = WIREFRAME; modo <= TEXTURA; ++modo) {
        setWireframe(modo);
        fantasmas[2]->crearDisplayList(6, ESTADO_JUGANDO);
        const e2e::Image img = retrato(fantasmas[2]->getCallList(), true, 10);
        for (const e2e::Rect& ojo : ojos) {
            SCOPED_TRACE(testing::Message() << "mode " << modo << ", eye at " << ojo.x);
            const int blancos = e2e::countPixels(img, ojo, e2e::colour::white);
            if (modo == WIREFRAME) {
                EXPECT_GT(blancos, 200);
                EXPECT_LT(blancos, 3000);
            } else if (modo == TEXTURA) {
                EXPECT_GT(e2e::countPixels(img, ojo, amarilla), 5000);
                EXPECT_EQ(blancos, 0);
            } else {
                EXPECT_GT(blancos, 5000);
            }
        }
    }

    // In the faceted mode the eyes are flat whatever shading is current: lit, one colour per facet (a
    // dozen or so), where smooth shading gives hundreds. They are drawn alone after smooth shading is set,
    // so that only the eyes' own mode can make them flat.
    setWireframe(FACETADO);
    const GLuint ojosSolos = glGenLists(1);
    glNewList(ojosSolos, GL_COMPILE);
    glShadeModel(GL_SMOOTH);
    fantasmas[2]->dibujarOjos();
    glEndList();
    const e2e::Image iluminada = retrato(int(ojosSolos), true, 10, true);
    glDeleteLists(ojosSolos, 1);
    const auto ojo = [](e2e::Rgb c) { return e2e::colour::notColour(c, {128, 128, 128}, 2); };
    for (const e2e::Rect& r : ojos) {
        SCOPED_TRACE(r.x);
        EXPECT_GT(e2e::countPixels(iluminada, r, ojo), 5000);
        EXPECT_LT(tonos(iluminada, r, ojo), 40);
    }
}

TEST_F(Dibujo, PelletsAndPowerPelletsBySizeAndMode)
{
    // Drawn from above, unlit, on black: a pellet is 0.2 across, a power pellet 0.6; in the wireframe mode
    // they are outlines that leave most of the ball's disc empty (seen eight times larger).
    ponerTablero({});
    board[3][3] = 1;
    board[6][3] = 9;
    // Cell (x, 3) lies at (x - 8, 0, 6); the view is centred on the power pellet.
    const float cx = 6 - 8, cz = 6;
    // Red is current before the pass: a mode that sets no colour leaves its pellets red.
    const auto pasada = [&](int modo, float aumento, bool iluminada = false) {
        drawType = modo;
        vistaDesdeArriba(cx, cz);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushMatrix();
        glTranslatef(cx, 0, cz);
        glScalef(aumento, aumento, aumento);
        glTranslatef(-cx, 0, -cz);
        glColor3f(1, 0, 0);
        if (iluminada) {
            LuzDeFrente luz;
            dibujarPastillas();
        } else {
            dibujarPastillas();
        }
        glPopMatrix();
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glShadeModel(GL_SMOOTH);
        return gltest::readBackBuffer();
    };
    const auto lleno = [](e2e::Rgb c) { return c.r > 100 || c.g > 100 || c.b > 100; };
    // Lit pixels along the row through the view's centre, within `medio` pixels of the point x.
    const auto ancho = [&](const e2e::Image& img, float x, int medio) {
        const int px = gltest::kWidth / 2 + int((x - cx) * PX_POR_UNIDAD), py = gltest::kHeight / 2;
        int n = 0;
        for (int dx = -medio; dx <= medio; ++dx) n += lleno(img.at(px + dx, py));
        return n;
    };
    const e2e::Image solido = pasada(INTERPOLADO, 1);
    EXPECT_NEAR(ancho(solido, 3 - 8, 20), 0.2 * PX_POR_UNIDAD, 2);
    EXPECT_NEAR(ancho(solido, 6 - 8, 40), 0.6 * PX_POR_UNIDAD, 3);

    // The central square of the enlarged power pellet, well inside its disc.
    const int lado = int(0.3 * 8 * PX_POR_UNIDAD);
    const e2e::Rect centro = {gltest::kWidth / 2 - lado / 2, gltest::kHeight / 2 - lado / 2, lado, lado};
    EXPECT_GT(e2e::countPixels(pasada(INTERPOLADO, 8), centro, lleno), lado * lado * 9 / 10);
    EXPECT_LT(e2e::countPixels(pasada(WIREFRAME, 8), centro, lleno), lado * lado / 2);

    // The filled modes' colour, unlit, at the centre of the enlarged power pellet; lit, the faceted mode
    // shows one colour per facet (a few dozen), the others a smooth gradient (hundreds).
    const struct {
        int modo;
        e2e::Rgb color;
        bool facetas;
    } modos[] = {
        {FACETADO, {255, 255, 255}, true},
        {INTERPOLADO, {255, 255, 255}, false},
        {TEXTURA, {204, 204, 255}, false},  // (0.8, 0.8, 1.8): the blue above 1 comes out full
    };
    const auto todos = [](e2e::Rgb) { return true; };
    for (const auto& m : modos) {
        SCOPED_TRACE(m.modo);
        const e2e::Image plana = pasada(m.modo, 8);
        EXPECT_TRUE(e2e::colour::near(m.color, 3)(plana.at(gltest::kWidth / 2, gltest::kHeight / 2)));
        const int n = tonos(pasada(m.modo, 8, true), centro, todos);
        if (m.facetas) {
            EXPECT_LT(n, 60);
        } else {
            EXPECT_GT(n, 100);
        }
    }
}

// The vertices that `dibujo` sends, in its own units, caught in feedback mode through an orthographic view
// of the box from (-4, -3) to (4, 3) in x and y.
std::vector<std::array<float, 3>> vertices(const std::function<void()>& dibujo, int* puntos = nullptr)
{
    glViewport(0, 0, gltest::kWidth, gltest::kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-4, 4, -3, 3, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    dibujo();
    const GLint n = glRenderMode(GL_RENDER);
    std::vector<std::array<float, 3>> v;
    const auto punto = [&](GLint k) {
        v.push_back({buffer[size_t(k)] / gltest::kWidth * 8 - 4,
                     buffer[size_t(k) + 1] / gltest::kHeight * 6 - 3, 10 - 20 * buffer[size_t(k) + 2]});
    };
    int nPuntos = 0;
    for (GLint k = 0; k < n;) {
        const GLint token = GLint(buffer[size_t(k++)]);
        if (token == GL_POLYGON_TOKEN) {
            const GLint m = GLint(buffer[size_t(k++)]);
            for (GLint j = 0; j < m; ++j, k += 3) punto(k);
        } else if (token == GL_POINT_TOKEN) {
            ++nPuntos;
            punto(k);
            k += 3;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            punto(k);
            punto(k + 3);
            k += 6;
        } else {
            ++k;  // pass-through values
        }
    }
    if (puntos != nullptr) *puntos = nPuntos;
    return v;
}

TEST_F(Dibujo, SpherePatchesAndModelSizes)
{
    // A patch of fewer than 4 divisions or of radius 0 is its centre alone; a negative radius or
    // division count counts as positive.
    const auto esfera = [](double r, int n, int* puntos) {
        return vertices([=] { dibujarEsfera({1, 0.5f, 0}, r, n, 0, 6.2832, -1.5708, 1.5708); }, puntos);
    };
    int puntos = 0;
    for (const auto& c : {std::pair<double, int>{1, 3}, {0, 8}}) {
        const auto v = esfera(c.first, c.second, &puntos);
        EXPECT_EQ(puntos, 1);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_NEAR(v[0][0], 1, 0.02);
        EXPECT_NEAR(v[0][1], 0.5, 0.02);
    }
    const auto positiva = esfera(1, 8, &puntos);
    EXPECT_EQ(puntos, 0);
    EXPECT_GT(positiva.size(), 20u);
    EXPECT_EQ(esfera(-1, -8, &puntos).size(), positiva.size());

    // Extents in height: the ghost from the skirt's hem at -1.3 to the top of its head at 0.5; the
    // Nomper's ball of radius 0.5 about -0.5, its latitudes ending at +-1.5 radians.
    setWireframe(INTERPOLADO);
    fantasmas[0]->crearDisplayList(4, ESTADO_JUGANDO);
    const auto alturas = [](const std::vector<std::array<float, 3>>& v) {
        float lo = 1e9f, hi = -1e9f;
        for (const auto& p : v) lo = std::min(lo, p[1]), hi = std::max(hi, p[1]);
        return std::make_pair(lo, hi);
    };
    const auto fantasma = alturas(vertices([] { glCallList(GLuint(fantasmas[0]->getCallList())); }));
    EXPECT_NEAR(fantasma.first, -1.3, 0.02);
    EXPECT_NEAR(fantasma.second, 0.5, 0.02);
    const auto bola = alturas(vertices([] { glCallList(GLuint(nomper->getCallList())); }));
    EXPECT_NEAR(bola.first, -0.5 - 0.5 * std::sin(1.5), 0.02);
    EXPECT_NEAR(bola.second, -0.5 + 0.5 * std::sin(1.5), 0.02);
}

TEST_F(Dibujo, NewDrawingModeReplacesEveryList)
{
    std::vector<GLuint> antes = {GLuint(tablero->getCallList()), GLuint(nomper->getCallList())};
    for (Fantasma* f : fantasmas) antes.push_back(GLuint(f->getCallList()));
    setWireframe(TEXTURA);  // the current mode: nothing is rebuilt
    EXPECT_EQ(GLuint(tablero->getCallList()), antes[0]);
    setWireframe(7);  // not a mode
    EXPECT_EQ(drawType, TEXTURA);
    setWireframe(WIREFRAME);
    EXPECT_EQ(drawType, WIREFRAME);
    std::vector<GLuint> despues = {GLuint(tablero->getCallList()), GLuint(nomper->getCallList())};
    for (Fantasma* f : fantasmas) despues.push_back(GLuint(f->getCallList()));
    for (size_t k = 0; k < antes.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NE(despues[k], antes[k]);
        EXPECT_FALSE(glIsList(antes[k]));
        EXPECT_TRUE(glIsList(despues[k]));
    }
}

TEST_F(Dibujo, GhostColoursAndTheEatenGhost)
{
    setWireframe(INTERPOLADO);
    const e2e::Rgb colores[4] = {{255, 0, 0}, {179, 51, 51}, {0, 128, 128}, {0, 179, 51}};
    const auto azul = e2e::colour::near({0, 0, 255}, 12);
    const auto noBlanco = [](e2e::Rgb c) { return !e2e::colour::white(c); };

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto propio = e2e::colour::near(colores[i], 12);
        fantasmas[i]->crearDisplayList(4 + i, ESTADO_JUGANDO);
        e2e::Image img = dibujarFantasma(i);
        EXPECT_GT(e2e::countPixels(img, propio), 500);
        EXPECT_EQ(e2e::countPixels(img, azul), 0);

        fantasmas[i]->crearDisplayList(4 + i, ESTADO_PODER);
        img = dibujarFantasma(i);
        EXPECT_GT(e2e::countPixels(img, azul), 500);
        EXPECT_EQ(e2e::countPixels(img, propio), 0);
    }

    fantasmas[1]->setEstado(FANTASMA_COMIDO);
    fantasmas[1]->crearDisplayList(5, ESTADO_PODER);
    EXPECT_EQ(e2e::countPixels(dibujarFantasma(1), noBlanco), 0);
}

TEST_F(Dibujo, APowerPelletTurnsEveryGhostBlue)
{
    setWireframe(INTERPOLADO);
    const e2e::Rgb colores[4] = {{255, 0, 0}, {179, 51, 51}, {0, 128, 128}, {0, 179, 51}};
    ponerTablero({"#####", "# o #", "#####"});
    estadoJuego = ESTADO_JUGANDO;
    m2::ponerNomper(2, 1, RIGHT);
    accion();
    actualizarListas();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const e2e::Image img = dibujarFantasma(i);
        EXPECT_GT(e2e::countPixels(img, e2e::colour::near({0, 0, 255}, 12)), 500);
        EXPECT_EQ(e2e::countPixels(img, e2e::colour::near(colores[i], 12)), 0);
    }
}

TEST_F(Dibujo, ANewDrawingModeInPowerModeKeepsTheGhostsBlue)
{
    const auto azul = [](e2e::Rgb c) { return e2e::colour::blue(c); };
    const auto rojo = [](e2e::Rgb c) { return e2e::colour::red(c); };
    estadoJuego = ESTADO_PODER;
    for (int modo : {FACETADO, INTERPOLADO, TEXTURA}) {
        SCOPED_TRACE(modo);
        setWireframe(modo);
        const e2e::Image img = dibujarFantasma(0);  // red in its own colour
        EXPECT_GT(e2e::countPixels(img, azul), 500);
        EXPECT_EQ(e2e::countPixels(img, rojo), 0);
    }
}

TEST_F(Dibujo, TextureObjectsHoldFloorWallNomperAndGhostInThatOrder)
{
    const char* const archivos[] = {"Texturas/BRICK.tga", "Texturas/PARED.tga", "Texturas/NOMPER.tga",
                                    "Texturas/FANTASMA.tga"};
    // Level 0 of a texture object as bytes, with its size.
    const auto texels = [](GLuint t, GLint& w, GLint& h) {
        glBindTexture(GL_TEXTURE_2D, t);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        std::vector<uint8_t> v(size_t(w) * size_t(h) * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, v.data());
        return v;
    };
    GLuint propia = 0;
    glGenTextures(1, &propia);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(archivos[k]);
        glBindTexture(GL_TEXTURE_2D, propia);
        image_t imagen{};
        ASSERT_EQ(tgaLoad(archivos[k], &imagen, TGA_FREE | TGA_LUMINANCE | TGA_LOW_QUALITY), 1);
        GLint w = 0, h = 0, wk = 0, hk = 0;
        const std::vector<uint8_t> esperado = texels(propia, w, h);
        const std::vector<uint8_t> cargado = texels(GLuint(k), wk, hk);
        EXPECT_EQ(wk, w);
        EXPECT_EQ(hk, h);
        EXPECT_TRUE(cargado == esperado);
    }
    glDeleteTextures(1, &propia);
    glBindTexture(GL_TEXTURE_2D, 0);
}

TEST_F(Dibujo, ALineFeedMovesTheNextLineDown)
{
    constexpr double size = 0.5;
    const auto texto = [size](const char* a, const char* b, double yb) {
        vistaDesdeArriba(0, 0);
        glLoadIdentity();  // the text stands in the x-y plane: look at it from the front
        gluLookAt(0, 0, 20, 0, 0, 0, 0, 1, 0);
        glColor3f(0, 0, 0);
        dibujarMensaje(a, -4, 1, 0, size);
        if (b != nullptr) dibujarMensaje(b, -4, yb, 0, size);
        return gltest::readBackBuffer();
    };
    const e2e::Image junto = texto("A\nB", nullptr, 0);
    const e2e::Image aparte = texto("A", "B", 1 - 1.15 * size);
    EXPECT_GT(e2e::countPixels(junto, e2e::colour::black), 100);
    EXPECT_EQ(e2e::countDifferent(junto, aparte, {0, 0, gltest::kWidth, gltest::kHeight}), 0);
    // A single line is drawn from its point: "AB" starts where "A" does.
    const e2e::Image ab = texto("AB", nullptr, 0);
    const e2e::Image a = texto("A", nullptr, 0);
    EXPECT_EQ(e2e::countDifferent(ab, a, {0, 0, gltest::kWidth / 2 - 2 * PX_POR_UNIDAD, gltest::kHeight}), 0);
}

TEST_F(Dibujo, CharactersStandOnTheirCells)
{
    reshape(gltest::kWidth, gltest::kHeight);
    setWireframe(INTERPOLADO);
    setSombreado(1);  // unlit: the models show their own colours
    ponerTablero({});
    m2::ponerNomper(4, 12, RIGHT);
    m2::ponerFantasma(1, 12, 4, QUIET);
    display();
    const e2e::Image img = gltest::readBackBuffer();

    // Window pixel of the point (x, h, z) of the scaled scene, as the frame's camera shows it.
    initTransformation();
    glScalef(escala, escala, escala);
    double mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    const auto cuenta = [&](double x, double h, double z, e2e::ColourClass clase) {
        double wx, wy, wz;
        gluProject(x, h, z, mv, pr, vp, &wx, &wy, &wz);
        const int px = int(wx), py = gltest::kHeight - 1 - int(wy);
        return e2e::countPixels(img, {px - 6, py - 6, 12, 12}, clase);
    };
    // Cell (x, y) is centred at (x - 8, 0, 9 - y); the ball rests with its centre at height 0, the
    // ghost's skirt hangs below its head at height 0.5.
    const auto bola = e2e::colour::near({128, 128, 51}, 12);
    const auto fantasma = e2e::colour::near({179, 51, 51}, 12);
    EXPECT_GT(cuenta(4 - 8, 0, 9 - 12, bola), 60);
    EXPECT_EQ(cuenta(5 - 8, 0, 9 - 12, bola), 0);
    EXPECT_EQ(cuenta(3 - 8, 0, 9 - 12, bola), 0);
    EXPECT_GT(cuenta(12 - 8, 0.2, 9 - 4, fantasma), 60);
    EXPECT_EQ(cuenta(13 - 8, 0.2, 9 - 4, fantasma), 0);
    EXPECT_EQ(cuenta(11 - 8, 0.2, 9 - 4, fantasma), 0);
}

TEST_F(Dibujo, TheNomperFacesTheWayItGoes)
{
    // Tilted by 90 degrees the board is seen from above: +x to the right, higher rows up the screen. Unlit
    // in the smooth mode, the ball is olive on the black floor and its eyes are white towards its front.
    reshape(gltest::kWidth, gltest::kHeight);
    setWireframe(INTERPOLADO);
    setSombreado(1);
    ponerTablero({});
    rotY = 90;
    const auto bola = e2e::colour::near({128, 128, 51}, 12);
    const struct {
        int dir, dx, dy;  // where the eyes lie from the ball's centre on the screen
    } casos[] = {{RIGHT, 1, 0}, {LEFT, -1, 0}, {UP, 0, -1}, {DOWN, 0, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dir);
        m2::ponerNomper(4, 4, c.dir);
        display();
        const e2e::Image img = gltest::readBackBuffer();
        double bx = 0, by = 0, ox = 0, oy = 0;
        int nb = 0, no = 0;
        int x0 = img.width, x1 = 0, y0 = img.height, y1 = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (bola(img.at(x, y))) {
                    bx += x, by += y, ++nb;
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        ASSERT_GT(nb, 100);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (e2e::colour::white(img.at(x, y))) ox += x, oy += y, ++no;
        ASSERT_GT(no, 5);
        const double dx = ox / no - bx / nb, dy = oy / no - by / nb;
        if (c.dx != 0) {
            EXPECT_GT(dx * c.dx, 2);
            EXPECT_LT(std::abs(dy), std::abs(dx) / 2);
        } else {
            EXPECT_GT(dy * c.dy, 2);
            EXPECT_LT(std::abs(dx), std::abs(dy) / 2);
        }
    }
}

TEST_F(Dibujo, StateTextsAndScore)
{
    // Each state's text and the score, drawn as the frame places them, against the same strokes drawn
    // from the texts and places given here.
    reshape(gltest::kWidth, gltest::kHeight);
    const auto dibujar = [](const std::function<void()>& textos) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        initTransformation();
        glScalef(escala, escala, escala);
        textos();
        return gltest::readBackBuffer();
    };
    const char* const mensajes[] = {
        nullptr,          "J U G A N D O ...", "P E R D E D O R ", "G A N A D O R !!!",
        "P A U S A D O ", "J U G A N D O ..."};
    // The score as the first frame after E shows it, and a later one.
    const struct {
        int puntos;
        const char* texto;
    } puntajes[] = {{0, "0"}, {1230, "1230"}};
    for (int estado = 0; estado <= 5; ++estado) {
        for (const auto& p : puntajes) {
            SCOPED_TRACE(testing::Message() << estado << " " << p.texto);
            estadoJuego = estado;
            puntos = p.puntos;
            const e2e::Image real = dibujar(dibujarTextos);
            const e2e::Image esperado = dibujar([&] {
                glDisable(GL_LIGHTING);
                glColor3f(0, 0, 0);
                glLineWidth(3);
                if (mensajes[estado] != nullptr) {
                    dibujarMensaje(mensajes[estado], -10, 0, -15, 0.2);
                    dibujarMensaje("Puntaje:", -10, -2, -15, 0.2);
                    dibujarMensaje(p.texto, -10 / 3.0, -2, -15, 0.2);
                }
                glLineWidth(1);
                glEnable(GL_LIGHTING);
            });
            EXPECT_EQ(e2e::countDifferent(real, esperado, {0, 0, gltest::kWidth, gltest::kHeight}), 0);
            EXPECT_EQ(e2e::countPixels(real, e2e::colour::black) > 1000, mensajes[estado] != nullptr);
        }
    }
}

TEST_F(Dibujo, StateTextsAreBlackWhateverNormalTheModelsLeft)
{
    // The strokes carry no normal of their own; lit, the one facing up would turn them white.
    reshape(gltest::kWidth, gltest::kHeight);
    estadoJuego = ESTADO_JUGANDO;
    const float normales[][3] = {{0, 1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& n : normales) {
        SCOPED_TRACE(testing::Message() << n[0] << " " << n[1] << " " << n[2]);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        initTransformation();
        glScalef(escala, escala, escala);
        glNormal3fv(n);
        dibujarTextos();
        const e2e::Image img = gltest::readBackBuffer();
        const int negros = e2e::countPixels(img, e2e::colour::black);
        EXPECT_GT(negros, 1000);
        EXPECT_LT(e2e::countPixels(img, [](e2e::Rgb c) { return !e2e::colour::white(c); }), negros * 3);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    }
}

TEST_F(Dibujo, AFrameInEachModeAndState)
{
    // A small board with every wall piece, a pellet and a power pellet goes through every drawing path.
    reshape(gltest::kWidth, gltest::kHeight);
    ponerTablero({"###############", "# . o         #", "###############"});
    for (int codigo = 3; codigo <= 13; ++codigo) board[codigo - 2][3] = codigo;
    for (int estado : {ESTADO_INICIO, ESTADO_JUGANDO, ESTADO_PODER}) {
        for (int modo = WIREFRAME; modo <= TEXTURA; ++modo) {
            SCOPED_TRACE(testing::Message() << "state " << estado << " mode " << modo);
            estadoJuego = estado;
            setWireframe(modo);
            display();
            std::string error;
            EXPECT_EQ(gltest::drainGlErrors(&error), 0) << error;
            const e2e::Image img = gltest::readBackBuffer();
            EXPECT_GT(e2e::countPixels(img, [](e2e::Rgb c) { return !e2e::colour::white(c); }), 5000);
            GLint pila = 0;
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &pila);
            EXPECT_EQ(pila, 1);
        }
    }
}

}  // namespace
