// The scene: start-up lists and textures, cell views, Nomper and ghost models, what a frame shows.
#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "bitmap.h"
#include "gl_test_support.h"
#include "maze3_fixture.h"
#include "nomper.h"

using maze3test::Maze3GlTest;
using maze3test::Maze3Test;
using namespace e2e;

namespace {

GLint profundidadModelview()
{
    GLint d = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &d);
    return d;
}

// An orthographic view of the square [-s, s] about the origin, looking down -z.
void vistaOrto(double s)
{
    glViewport(0, 0, gltest::kWidth, gltest::kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double r = (double)gltest::kWidth / gltest::kHeight;
    glOrtho(-s * r, s * r, -s, s, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void limpiar(float gris)
{
    glClearColor(gris, gris, gris, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const Rect CENTRO = {300, 200, 200, 200};

}  // namespace

TEST_F(Maze3GlTest, StartUpSetsTheGlStateCompilesTheFixedListsAndLoadsEveryTexture)
{
    // Blending (for the see-through ghosts), smooth lines, depth and the evaluator that draws the ghosts.
    for (GLenum cap : {GL_BLEND, GL_LINE_SMOOTH, GL_DEPTH_TEST, GL_MAP2_VERTEX_3})
        EXPECT_TRUE(glIsEnabled(cap));
    GLint origen = 0, destino = 0;
    glGetIntegerv(GL_BLEND_SRC, &origen);
    glGetIntegerv(GL_BLEND_DST, &destino);
    EXPECT_EQ(GL_SRC_ALPHA, origen);
    EXPECT_EQ(GL_ONE_MINUS_SRC_ALPHA, destino);
    for (GLuint l = 1; l <= 32; l++) EXPECT_TRUE(glIsList(l)) << l;
    for (int i = 0; i < NUM_TEXTURAS; i++)
        for (GLuint tex : {texPared[i], texPiso[i]}) {
            glBindTexture(GL_TEXTURE_2D, tex);
            GLint w = 0, h = 0, filtro = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filtro);
            EXPECT_EQ(64, w) << i;
            EXPECT_EQ(64, h) << i;
            EXPECT_EQ(GL_LINEAR, filtro);
        }
    // The first texel of a wall image is the file's bottom-left pixel, in red-green-blue order.
    InfoBMP info;
    std::string error;
    const std::vector<unsigned char> archivo = LoadDIBitmap(archivosPared[4], info, error);
    ASSERT_FALSE(archivo.empty()) << error;
    std::vector<unsigned char> texel(64 * 64 * 3);
    glBindTexture(GL_TEXTURE_2D, texPared[4]);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texel.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    EXPECT_EQ(archivo[0], texel[0]);
    EXPECT_EQ(archivo[1], texel[1]);
    EXPECT_EQ(archivo[2], texel[2]);
    EXPECT_GT(texel[0], texel[2]);  // brick red at the bottom-left corner (mortar is grey, also fine)
    EXPECT_EQ(0, gltest::drainGlErrors());
}

TEST_F(Maze3GlTest, ABadTextureFileLeavesAPlainTextureAndOneLineOnStandardError)
{
    const std::string ruta = ::testing::TempDir() + "maze3_roto.bmp";
    std::ofstream(ruta, std::ios::binary) << "BMnot really";
    GLuint tex;
    glGenTextures(1, &tex);
    ::testing::internal::CaptureStderr();
    cargarTextura(tex, ruta.c_str());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find(ruta)) << err;
    EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;
    GLint w = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    EXPECT_EQ(1, w);
    GLint alineacion = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alineacion);
    EXPECT_EQ(4, alineacion);

    // A non-square image keeps its own width and height.
    const int W = 16, H = 8;
    std::vector<unsigned char> b(54 + W * 3 * H, 90);
    const uint32_t campos[] = {0, 0, 54, 40, W, H};
    b[0] = 'B';
    b[1] = 'M';
    for (int k = 0; k < 6; k++)
        for (int j = 0; j < 4; j++) b[2 + 4 * k + j] = (unsigned char)(campos[k] >> (8 * j));
    b[26] = 1;
    b[27] = 0;
    b[28] = 24;
    for (int j = 29; j < 54; j++) b[j] = 0;
    const std::string rect = ::testing::TempDir() + "maze3_rect.bmp";
    std::ofstream(rect, std::ios::binary).write((const char*)b.data(), (std::streamsize)b.size());
    cargarTextura(tex, rect.c_str());
    GLint h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    EXPECT_EQ(W, w);
    EXPECT_EQ(H, h);
    glDeleteTextures(1, &tex);
    EXPECT_EQ(0, gltest::drainGlErrors());
}

namespace {

GLint mipmapsSinMemoria(GLenum, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)
{
    return GLU_OUT_OF_MEMORY;
}

// The texels of level 0 of the bound texture, and its size.
std::vector<unsigned char> texeles(GLint& w, GLint& h)
{
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<unsigned char> t((size_t)(w * h * 3));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, t.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return t;
}

}  // namespace

TEST_F(Maze3GlTest, AnImageThatCannotBeUploadedIsTreatedAsUnreadable)
{
    GLuint tex[2];
    glGenTextures(2, tex);
    ::testing::internal::CaptureStderr();
    cargarTextura(tex[0], "no/such/texture.bmp");
    ::testing::internal::GetCapturedStderr();
    GLint w0 = 0, h0 = 0;
    const std::vector<unsigned char> ausente = texeles(w0, h0);

    // A readable file whose upload fails: the same stand-in as a missing file, and one line naming it.
    GLint (*const original)(GLenum, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*) = construirMipmaps;
    construirMipmaps = mipmapsSinMemoria;
    ::testing::internal::CaptureStderr();
    cargarTextura(tex[1], archivosPared[0]);
    const std::string err = ::testing::internal::GetCapturedStderr();
    construirMipmaps = original;
    EXPECT_NE(std::string::npos, err.find(archivosPared[0])) << err;
    EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;
    GLint w = 0, h = 0;
    EXPECT_EQ(ausente, texeles(w, h));
    EXPECT_EQ(w0, w);
    EXPECT_EQ(h0, h);
    GLint filtro = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filtro);
    EXPECT_EQ(GL_LINEAR, filtro);
    glDeleteTextures(2, tex);
    EXPECT_EQ(0, gltest::drainGlErrors());
}

TEST_F(Maze3GlTest, CellsByViewSetShadingAndTexturingAndLeaveTheMatrixStackAlone)
{
    struct Caso {
        int vista;
        GLint sombra;  // the shade model a cell leaves, 0 when it sets none
    };
    const Caso casos[] = {{VISTA_ALAMBRADO, 0},
                          {VISTA_FACETADO, GL_FLAT},
                          {VISTA_INTERPOLADO, GL_SMOOTH},
                          {VISTA_TEXTURADO, 0},
                          {7, 0}};
    const GLint antes = profundidadModelview();
    for (const Caso& c : casos) {
        npSetVista(c.vista);
        glShadeModel(c.sombra == GL_FLAT ? GL_SMOOTH : GL_FLAT);
        const GLint previa = c.sombra == GL_FLAT ? GL_SMOOTH : GL_FLAT;
        npDrawCube();
        npDrawSquare();
        GLint sombra = 0;
        glGetIntegerv(GL_SHADE_MODEL, &sombra);
        EXPECT_EQ(c.sombra ? c.sombra : previa, sombra) << c.vista;
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << c.vista;
        EXPECT_EQ(antes, profundidadModelview());
    }
    const int ciclo[] = {0, 1, 2, 3, 0};
    npSetVista(VISTA_TEXTURADO);
    for (int v : ciclo) {
        npSiguienteVista();
        EXPECT_EQ(v, vista);
    }
    EXPECT_EQ(0, gltest::drainGlErrors());
}

TEST_F(Maze3GlTest, WireframeWallsSitHalfBelowTheFloorLines)
{
    // Seen from the side: the wire cube reaches below y = 0 and the solid one does not.
    glDisable(GL_LIGHTING);
    for (int v : {VISTA_ALAMBRADO, VISTA_INTERPOLADO}) {
        vistaOrto(1);
        limpiar(0);
        npSetVista(v);
        glColor3f(1, 0, 0);
        npDrawCube();
        const Image img = gltest::readBackBuffer();
        // Rows below the middle of the window are y < 0.
        const int abajo = countPixels(img, {0, 330, 800, 100}, colour::red) +
                          countPixels(img, {0, 330, 800, 100}, [](Rgb c) { return c.r + c.g + c.b > 60; });
        if (v == VISTA_ALAMBRADO)
            EXPECT_GT(abajo, 0) << gltest::keep(img, "maze3_wire_cube");
        else
            EXPECT_EQ(0, abajo) << gltest::keep(img, "maze3_solid_cube");
    }
    npSetVista(VISTA_TEXTURADO);
}

TEST_F(Maze3Test, MouthAnglesAndVectorHelpers)
{
    struct Caso {
        double angulo;
        int sectores;
    };
    const Caso casos[] = {{0, 0}, {10, 1}, {50, 6}, {45, 5}, {40, 4}, {180, 20}, {360, 40}};
    for (const Caso& c : casos) EXPECT_EQ(c.sectores, sectoresBoca(c.angulo, 40)) << c.angulo;

    const Punto x = {1, 0, 0}, y = {0, 1, 0};
    const Punto bxa = prodVect(x, y);  // y x x = -z
    EXPECT_EQ(0, bxa.x);
    EXPECT_EQ(0, bxa.y);
    EXPECT_EQ(-1, bxa.z);
    const Punto n = dameNormal({0, 3, 0}, {4, 0, 0});
    EXPECT_NEAR(1, std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z), 1e-6);
    const Punto cero = normalizar({0, 0, 0});
    EXPECT_EQ(0, cero.x);
    EXPECT_EQ(0, cero.y);
    EXPECT_EQ(0, cero.z);
}

TEST_F(Maze3GlTest, TheNomperIsAYellowBallWithARedMouth)
{
    luces();
    vistaOrto(5);
    glLoadIdentity();
    limpiar(0);
    glEnable(GL_DEPTH_TEST);
    // Looking down the z axis onto the mouth of list 9 (the widest alive mouth opens about the x axis side).
    glCallList(LISTA_VIVO_PRIMERA);
    const Image cerrada = gltest::readBackBuffer();
    EXPECT_GT(countPixels(cerrada, CENTRO, colour::yellow), 200 * 200 / 3)
        << gltest::keep(cerrada, "maze3_n4");
    EXPECT_EQ(0, countPixels(cerrada, {0, 0, 100, 100}, colour::yellow));

    // The dying picture of 360 degrees leaves only one thin column of the sphere.
    limpiar(0);
    glCallList(LISTA_MUERTO_ULTIMA);
    const Image ultima = gltest::readBackBuffer();
    EXPECT_LT(countPixels(ultima, CENTRO, colour::yellow), countPixels(cerrada, CENTRO, colour::yellow) / 4)
        << gltest::keep(ultima, "maze3_n32");

    // The mouth sides are red where the wedge opens.
    limpiar(0);
    glRotatef(90, 1, 0, 0);
    glCallList(LISTA_MUERTO_PRIMERA + 7);  // dying picture of 120 degrees: a wide red wedge
    const Image boca = gltest::readBackBuffer();
    EXPECT_GT(countPixels(boca, CENTRO, colour::red), 100) << gltest::keep(boca, "maze3_mouth");
    EXPECT_EQ(0, gltest::drainGlErrors());
}

// Ghost models drawn as on the board (magnified 2.5 times), in front of an orthographic camera.
static void dibujarUnFantasma(int color, unsigned char transparente, float fondo)
{
    vistaOrto(1.25);
    limpiar(fondo);
    glScalef(2.5f, 2.5f, 2.5f);
    glTranslatef(0, -0.3f, 0);
    luces();
    pintar_fantasma(0);
    dibujarFantasma(0, color, transparente);
}

TEST_F(Maze3GlTest, GhostsShowTheirLitColourOrTheirPlainColourWithTheLightsOff)
{
    const GLint antes = profundidadModelview();
    const auto verdoso = [](Rgb c) { return c.g > c.r + 30 && c.g > c.b + 30; };
    dibujarUnFantasma(COLOR_VERDE, 0, 0);
    const Image lit = gltest::readBackBuffer();
    EXPECT_GT(countPixels(lit, CENTRO, verdoso), 200 * 200 / 10) << gltest::keep(lit, "maze3_ghost_lit");
    EXPECT_LT(countPixels(lit, CENTRO, colour::red), 100);
    EXPECT_EQ(antes, profundidadModelview());

    lucesOnOff[1] = false;
    dibujarUnFantasma(COLOR_VERDE, 0, 0);
    const Image unlit = gltest::readBackBuffer();
    EXPECT_GT(countPixels(unlit, CENTRO, colour::red), 200 * 200 / 2)
        << gltest::keep(unlit, "maze3_ghost_unlit");
    EXPECT_EQ(0, countPixels(unlit, CENTRO, verdoso));
    EXPECT_EQ(antes, profundidadModelview());
    lucesOnOff[1] = true;
    EXPECT_EQ(0, gltest::drainGlErrors());
}

TEST_F(Maze3GlTest, AnEatenGhostIsSeeThrough)
{
    // The light behind the ghost: its front shows the dark ambient colour of its material.
    light_position[1][2] = -50;
    const Rect cabeza = {300, 120, 200, 140};
    int claros[2];
    for (int t = 0; t < 2; t++) {
        dibujarUnFantasma(COLOR_ROJO, (unsigned char)t, 1);
        const Image img = gltest::readBackBuffer();
        claros[t] = countPixels(img, cabeza, [](Rgb c) { return c.g > 120 && c.b > 120; });
        if (t == 0) {
            EXPECT_GT(countPixels(img, cabeza, [](Rgb c) { return c.r > c.g + 30; }), 200 * 140 * 9 / 10)
                << gltest::keep(img, "maze3_ghost_opaque");
        }
    }
    // On white, the opaque body hides the background and the see-through one lets it show.
    EXPECT_EQ(0, claros[0]);
    EXPECT_GT(claros[1], 200 * 140 * 9 / 10);
}

TEST_F(Maze3Test, GhostsBobOncePerTwelveFramesAndTheirAngleStaysWithinATurn)
{
    double previa = altura_bob(0);
    EXPECT_NEAR(0, previa, 1e-12);
    for (int k = 1; k <= 12; k++) {
        const double h = altura_bob(5.0f * k);
        if (k <= 6)
            EXPECT_GT(h, previa) << k;
        else
            EXPECT_LT(h, previa) << k;
        previa = h;
    }
    EXPECT_NEAR(1.0 / 3, altura_bob(30), 1e-9);
    EXPECT_NEAR(0, altura_bob(60), 1e-9);

    fantasmas[0].angulo = 355;
    avanzar_angulo(0);
    EXPECT_EQ(0, fantasmas[0].angulo);
    // Wrapping changes no picture: the bob and the skirt repeat every whole turn.
    EXPECT_NEAR(altura_bob(360), altura_bob(0), 1e-9);
}

TEST_F(Maze3GlTest, AFrameShowsTheBoardAndTheNomperAtTheCentreAndLeavesGlClean)
{
    reshape(gltest::kWidth, gltest::kHeight);
    const GLint antes = profundidadModelview();
    for (int i = 0; i < 3; i++) display();
    EXPECT_EQ(antes, profundidadModelview());
    EXPECT_EQ(0, gltest::drainGlErrors());
    // display swaps; draw once more into the back buffer to read it.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    initTransformation();
    luces();
    drawObjects();
    const Image img = gltest::readBackBuffer();
    EXPECT_GT(countPixels(img, {360, 240, 80, 80}, colour::yellow), 300) << gltest::keep(img, "maze3_frame");
    // Wood walls and floor fill much of the window.
    EXPECT_GT(countPixels(img, [](Rgb c) { return c.r > c.b + 15 && c.r > 40; }), 800 * 600 / 5)
        << gltest::keep(img, "maze3_frame_board");
}
