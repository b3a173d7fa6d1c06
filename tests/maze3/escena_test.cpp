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
#include "temporal.h"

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

// A new texture object holding a w by h RGB image, byte-packed and sampled nearest, left bound.
GLuint texturaRgb(int w, int h, const unsigned char* texeles)
{
    GLuint tex;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, texeles);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return tex;
}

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
    // The local viewer is on until the first frame with a light on applies the lights' own setting.
    GLint local_viewer = 0;
    glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &local_viewer);
    EXPECT_EQ(GL_TRUE, local_viewer);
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
    const std::string ruta = maze3test::temporal("roto.bmp");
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
    const std::string rect = maze3test::temporal("rect.bmp");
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

TEST_F(Maze3GlTest, CellsByViewAreSolidOrWireAndTexturedOnlyInTheTexturedView)
{
    // The selected pair's textures are swapped for plain ones that a modulated colour cannot hide: the wall
    // one takes all blue out of the wall's face, the floor one all green out of the floor, while every vertex
    // colour of those faces has some.
    const unsigned char amarillo[3] = {255, 255, 0}, magenta[3] = {255, 0, 255};
    const GLuint tex[2] = {texturaRgb(1, 1, amarillo), texturaRgb(1, 1, magenta)};
    const GLuint pared = texPared[textura_actual], piso = texPiso[textura_actual];
    texPared[textura_actual] = tex[0];
    texPiso[textura_actual] = tex[1];

    struct Caso {
        int vista;
        bool solida, texturada;
    };
    const Caso casos[] = {{VISTA_ALAMBRADO, false, false},
                          {VISTA_FACETADO, true, false},
                          {VISTA_INTERPOLADO, true, false},
                          {VISTA_TEXTURADO, true, true},
                          {7, false, false}};
    const auto claro = [](Rgb c) { return c.r + c.g + c.b > 60; };
    glDisable(GL_LIGHTING);
    for (const Caso& c : casos) {
        npSetVista(c.vista);

        // The wall seen from the side: the wire cube spans y from -0.5 to 0.5, the solid one stands on y = 0
        // and reaches 1, so wireframe walls sit half below the floor lines.
        vistaOrto(1);
        limpiar(0);
        glShadeModel(GL_SMOOTH);
        glColor3f(1, 0, 0);
        npDrawCube();
        Image img = gltest::readBackBuffer();
        // Rows below the middle of the window are y < 0.
        const int abajo = countPixels(img, {0, 330, 800, 100}, claro);
        // Rows 10 to 70 are y from about 0.97 down to 0.77; columns 260 to 540 lie within the front face.
        const int arriba = countPixels(img, {0, 10, 800, 60}, claro);
        const int azules = countPixels(img, {260, 10, 280, 60}, [](Rgb p) { return p.b > 20; });
        if (!c.solida) {
            EXPECT_GT(abajo, 0) << c.vista << " " << gltest::keep(img, "maze3_wire_cube");
            EXPECT_EQ(0, arriba) << c.vista << " " << gltest::keep(img, "maze3_wire_cube");
        } else {
            EXPECT_EQ(0, abajo) << c.vista << " " << gltest::keep(img, "maze3_solid_cube");
            EXPECT_GT(arriba, 800 * 60 / 4) << c.vista << " " << gltest::keep(img, "maze3_solid_cube");
            EXPECT_EQ(c.texturada ? 0 : 280 * 60, azules)
                << c.vista << " " << gltest::keep(img, "maze3_solid_cube");
        }

        // The floor seen from above, 500 pixels to a unit: the square spans x from 150 to 650 and y from 50
        // to 550; its inside is filled when solid, and only its edges are drawn when wire.
        vistaOrto(0.6);
        limpiar(0);
        glShadeModel(GL_SMOOTH);
        glRotatef(90, 1, 0, 0);
        npDrawSquare();
        img = gltest::readBackBuffer();
        const Rect dentro = {220, 120, 360, 360};
        const int llenos = countPixels(img, dentro, [](Rgb p) { return p.r + p.g + p.b > 20; });
        const int verdes = countPixels(img, dentro, [](Rgb p) { return p.g > 20; });
        const int borde = countPixels(img, {140, 100, 20, 400}, claro);
        EXPECT_GT(borde, 0) << c.vista << " " << gltest::keep(img, "maze3_floor");
        EXPECT_EQ(c.solida ? 360 * 360 : 0, llenos) << c.vista << " " << gltest::keep(img, "maze3_floor");
        if (c.solida) {
            EXPECT_EQ(c.texturada ? 0 : 360 * 360, verdes)
                << c.vista << " " << gltest::keep(img, "maze3_floor");
        }
    }
    texPared[textura_actual] = pared;
    texPiso[textura_actual] = piso;
    glDeleteTextures(2, tex);
    npSetVista(VISTA_TEXTURADO);
    EXPECT_EQ(0, gltest::drainGlErrors());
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
    // The bob is (1 - cos(6 angle)) / 6 with the angle in degrees; wrapping at a whole turn changes nothing.
    const double bob[][2] = {{5, 0.0223290993692602},
                             {10, 1.0 / 12},
                             {15, 1.0 / 6},
                             {20, 0.25},
                             {45, 1.0 / 6},
                             {355, 0.0223290993692602},
                             {360, 0},
                             {365, 0.0223290993692602}};
    for (const auto& b : bob) EXPECT_NEAR(b[1], altura_bob((float)b[0]), 1e-6) << b[0];
}

TEST_F(Maze3GlTest, AFrameShowsTheBoardAndTheNomperAtTheCentreAndLeavesGlClean)
{
    reshape(gltest::kWidth, gltest::kHeight);
    const GLint antes = profundidadModelview();
    for (int i = 0; i < 3; i++) display();
    EXPECT_EQ(antes, profundidadModelview());
    // The lights are placed under the frame's own camera, which the modelview still holds after the frame:
    // light 1 stands at (7, 3, 7) on the board. The eye moves first, so that the last camera will not do.
    lejania_y = 25;
    display();
    GLdouble camara[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, camara);
    const double p[4] = {7, 3, 7, 1};
    GLfloat luz1[4];
    glGetLightfv(GL_LIGHT1, GL_POSITION, luz1);
    for (int k = 0; k < 4; k++) {
        double ojo = 0;
        for (int j = 0; j < 4; j++) ojo += camara[j * 4 + k] * p[j];
        EXPECT_NEAR(ojo, luz1[k], 1e-3) << k;
    }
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

namespace {

// The board with its inner walls and pellets gone, so that a camera can stand anywhere near (7, 7).
void campoAbierto()
{
    for (int x = 1; x < TAM_TABLERO - 1; x++)
        for (int z = 1; z < TAM_TABLERO - 1; z++) tablero[x][z] = TAB_VACIA;
    tablero[1][1] = TAB_BOLA;  // one pellet left, so that the frame pass does not clear the board
}

// A camera at height y, `lejos` away from (7, y, 7) along (fx, fz), looking at that point.
void camaraHacia(double fx, double fz, double y, double lejos)
{
    glViewport(0, 0, gltest::kWidth, gltest::kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, (double)gltest::kWidth / gltest::kHeight, 0.05, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(7 + lejos * fx, y, 7 + lejos * fz, 7, y, 7, 0, 1, 0);
}

// The mean colour of the pixels in the rectangle that are not (nearly) black.
Rgb media(const Image& img, Rect r)
{
    long suma[3] = {0, 0, 0}, n = 0;
    for (int y = r.y; y < r.y + r.h; y++)
        for (int x = r.x; x < r.x + r.w; x++) {
            const Rgb c = img.at(x, y);
            if (std::max({c.r, c.g, c.b}) < 40) continue;
            suma[0] += c.r;
            suma[1] += c.g;
            suma[2] += c.b;
            n++;
        }
    if (n == 0) return {0, 0, 0};
    return {(uint8_t)(suma[0] / n), (uint8_t)(suma[1] / n), (uint8_t)(suma[2] / n)};
}

// Hues of a lit ghost's mean colour: lighting brightens and whitens parts of the body but keeps the order of
// its channels.
bool tonoVerde(Rgb c)
{
    return c.g > c.r + 20 && c.g > c.b + 20;
}
bool tonoCeleste(Rgb c)
{
    return c.g > c.r + 20 && c.b > c.r + 20 && std::abs(c.g - c.b) < 20;
}
bool tonoAmarillo(Rgb c)
{
    return c.r > c.b + 20 && c.g > c.b + 20 && std::abs(c.r - c.g) < 20;
}
bool tonoRojo(Rgb c)
{
    return c.r > c.g + 20 && c.r > c.b + 20;
}
bool tonoAzul(Rgb c)
{
    return c.b > c.r + 20 && c.b > c.g + 20;
}

struct Sentido {
    int dir;
    double fx, fz;  // unit vector of the way, in world x and z
};

}  // namespace

TEST_F(Maze3GlTest, TheNomperFacesTheWayItGoes)
{
    // Its mouth (the red sides of the wedge, list 9 open widest) looks along its way: seen from ahead the red
    // shows, seen from behind only the yellow ball. The Nomper's codes: 1 z+1, 4 z-1, 2 x-1, 3 x+1.
    const Sentido sentidos[] = {
        {DIR_ARRIBA, 0, 1}, {DIR_ABAJO, 0, -1}, {DIR_DERECHA, -1, 0}, {DIR_IZQUIERDA, 1, 0}};
    for (const Sentido& s : sentidos) {
        int rojos[2];
        for (int lado = 0; lado < 2; lado++) {
            inicializar_tab();
            campoAbierto();
            apartarFantasmas();
            tablero[11][7] = TAB_VACIA;
            tablero[7][7] = TAB_NOMPER;
            x_nomper = 7;
            z_nomper = 7;
            nomper_estado = LISTA_VIVO_ULTIMA;
            const double signo = lado == 0 ? 1 : -1;
            camaraHacia(signo * s.fx, signo * s.fz, 0.7, 1.2);
            limpiar(0);
            luces();
            dibujar_tablero(s.dir);
            const Image img = gltest::readBackBuffer();
            rojos[lado] = countPixels(img, CENTRO, colour::red);
            if (lado == 0) {
                EXPECT_GT(countPixels(img, CENTRO, colour::yellow), 200 * 200 / 4)
                    << s.dir << " " << gltest::keep(img, "maze3_nomper_front");
                // Above the mouth, one eye on each side: grey whites lit from above, round dark pupils.
                for (const Rect& ojo : {Rect{230, 100, 80, 100}, Rect{490, 100, 80, 100}}) {
                    EXPECT_GT(countPixels(img, ojo, colour::grey), 300)
                        << s.dir << " " << ojo.x << " " << gltest::keep(img, "maze3_nomper_eyes");
                }
            }
        }
        EXPECT_GT(rojos[0], 200 * 200 / 20) << s.dir;
        EXPECT_LT(rojos[1], 200) << s.dir;
    }
    EXPECT_EQ(0, gltest::drainGlErrors());
}

TEST_F(Maze3GlTest, GhostsFaceTheWayTheyGo)
{
    // The two white eyes look along the ghost's way: seen from ahead they show, from behind they do not. The
    // body is round about its axis and lit from straight above, so the two views differ by the eyes alone.
    // The ghosts' codes: 1 z+1, 4 z-1, 2 x+1, 3 x-1.
    const auto gris = [](Rgb c) {
        const int mayor = std::max({c.r, c.g, c.b}), menor = std::min({c.r, c.g, c.b});
        return mayor >= 60 && mayor - menor <= 20;
    };
    const Rect franja = {290, 250, 220, 45};  // the band of the eyes, below the bright top of the head
    const Sentido sentidos[] = {
        {DIR_ARRIBA, 0, 1}, {DIR_ABAJO, 0, -1}, {DIR_DERECHA, 1, 0}, {DIR_IZQUIERDA, -1, 0}};
    for (const Sentido& s : sentidos) {
        int ojos[2];
        for (int lado = 0; lado < 2; lado++) {
            apartarFantasmas();
            fantasmas[0].x = 7;
            fantasmas[0].z = 7;
            fantasmas[0].dir = s.dir;
            fantasmas[0].angulo = 0;
            const double signo = lado == 0 ? 1 : -1;
            camaraHacia(signo * s.fx, signo * s.fz, 0.9, 1.2);
            limpiar(0);
            luces();
            dibujar_fantasmas();
            const Image img = gltest::readBackBuffer();
            ojos[lado] = countPixels(img, franja, gris);
            if (lado == 0) {
                EXPECT_GT(ojos[0], 1000) << s.dir << " " << gltest::keep(img, "maze3_ghost_front");
            }
        }
        EXPECT_LT(ojos[1], ojos[0] / 4) << s.dir;
    }
    EXPECT_EQ(0, gltest::drainGlErrors());
}

TEST_F(Maze3GlTest, TheFramePassDrawsEachGhostInTheColourOfItsState)
{
    // Lit, chasing ghosts 0 to 3 are green, light blue, yellow and red and frightened ones blue; with every
    // light off they show red, green, yellow and light blue, frightened blue and eaten pink, all flat.
    struct Caso {
        int i, estado;
        bool (*lit)(Rgb);  // hue of the mean lit colour; none for the see-through eaten ghost
        Rgb unlit;
    };
    const Caso casos[] = {
        {0, FAN_CAZANDO, tonoVerde, {255, 0, 0}},      {1, FAN_CAZANDO, tonoCeleste, {0, 255, 0}},
        {2, FAN_CAZANDO, tonoAmarillo, {255, 255, 0}}, {3, FAN_CAZANDO, tonoRojo, {0, 255, 255}},
        {1, FAN_ASUSTADO, tonoAzul, {0, 0, 255}},      {2, FAN_REGRESANDO, nullptr, {255, 128, 128}},
    };
    const Rect cuerpo = {370, 195, 60, 80};  // the body below the eyes and above the narrow waist
    const Rect fantasma = {300, 100, 200, 270};
    for (const Caso& c : casos) {
        for (bool encendidas : {true, false}) {
            maze3test::restaurarLuces();
            if (!encendidas) lucesOnOff[1] = false;
            apartarFantasmas();
            fantasmas[c.i].x = 7;
            fantasmas[c.i].z = 7;
            fantasmas[c.i].dir = DIR_ABAJO;
            fantasmas[c.i].estado = c.estado;
            camaraHacia(0, -1, 0.8, 1.5);
            limpiar(0);
            luces();
            dibujar_fantasmas();
            const Image img = gltest::readBackBuffer();
            const std::string caso =
                std::to_string(c.i) + "/" + std::to_string(c.estado) + (encendidas ? " lit" : " unlit");
            if (!encendidas) {
                EXPECT_GT(countPixels(img, cuerpo, colour::near(c.unlit, 2)), 60 * 80 * 9 / 10)
                    << caso << " " << gltest::keep(img, "maze3_ghost_state");
            } else if (c.lit) {
                const Rgb m = media(img, fantasma);
                EXPECT_TRUE(c.lit(m)) << caso << " mean " << (int)m.r << "," << (int)m.g << "," << (int)m.b
                                      << " " << gltest::keep(img, "maze3_ghost_state");
            }
        }
    }
    maze3test::restaurarLuces();

    // Lit, an eaten ghost lets a white background show through its body, tinted with its own colour; a
    // chasing one hides it.
    int claros[2];
    for (int k = 0; k < 2; k++) {
        apartarFantasmas();
        fantasmas[3].x = 7;
        fantasmas[3].z = 7;
        fantasmas[3].dir = DIR_ABAJO;
        fantasmas[3].estado = k == 0 ? FAN_CAZANDO : FAN_REGRESANDO;
        camaraHacia(0, -1, 0.8, 1.5);
        limpiar(1);
        luces();
        dibujar_fantasmas();
        const Image img = gltest::readBackBuffer();
        claros[k] = countPixels(img, cuerpo, [](Rgb p) { return p.g > 90 && p.b > 90; });
        if (k == 1) {
            EXPECT_GT(countPixels(img, cuerpo, [](Rgb p) { return p.r > p.g + 20; }), 60 * 80 / 2)
                << gltest::keep(img, "maze3_ghost_eaten");
        }
    }
    EXPECT_EQ(0, claros[0]);
    EXPECT_GT(claros[1], 60 * 80 / 2);
    EXPECT_EQ(0, gltest::drainGlErrors());
}

TEST_F(Maze3GlTest, PelletsAndPowerPelletsAreBallsOfTheirSizes)
{
    // Looking straight down on one cell, 600 pixels to a unit: a pellet of radius 0.1 and a power pellet of
    // radius 0.2 show as discs of about pi 60^2 and pi 120^2 pixels, bluish and reddish on the grey floor.
    struct Caso {
        int x, z;
        double radio;
        bool (*color)(Rgb);
    };
    const Caso casos[] = {
        {1, 2, 0.1, [](Rgb c) { return c.b > c.r + 40 && c.b > c.g + 40; }},
        {1, 1, 0.2, [](Rgb c) { return c.r > c.g + 40 && c.r > c.b + 40; }},
    };
    npSetVista(VISTA_INTERPOLADO);  // untextured, so that the floor shows its grey material
    for (const Caso& c : casos) {
        ASSERT_NE(TAB_PARED, tablero[c.x][c.z]);
        glViewport(0, 0, gltest::kWidth, gltest::kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const double r = (double)gltest::kWidth / gltest::kHeight;
        glOrtho(-0.5 * r, 0.5 * r, -0.5, 0.5, 0.1, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(c.x, 5, c.z, c.x, 0, c.z, 0, 0, 1);
        limpiar(0);
        luces();
        dibujar_tablero(DIR_NINGUNA);
        const Image img = gltest::readBackBuffer();
        const double esperado = 3.14159265 * (c.radio * 600) * (c.radio * 600);
        const int n = countPixels(img, c.color);
        EXPECT_NEAR(esperado, n, esperado * 0.1) << c.radio << " " << gltest::keep(img, "maze3_pellet");
    }
    npSetVista(VISTA_TEXTURADO);
    EXPECT_EQ(0, gltest::drainGlErrors());
}

TEST_F(Maze3GlTest, EachTextureImageCoversOneFaceTheRightWayRound)
{
    // A 2 by 2 image, shown as it is: red at (s, t) = (0, 0), green at (1, 0), blue at (0, 1), white at (1,
    // 1).
    const unsigned char texeles[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    GLuint tex = texturaRgb(2, 2, texeles);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    const Rgb rojo = {255, 0, 0}, verde = {0, 255, 0}, azul = {0, 0, 255}, blanco = {255, 255, 255};
    struct Caso {
        const char* que;
        GLuint lista;
        Rgb arribaIzq, arribaDer, abajoIzq, abajoDer;  // the quarters of the face as seen
    };
    // The wall's front face, seen from +z: s runs with x, t with y. The floor, seen from above with -z up:
    // s runs against x, t with z.
    const Caso casos[] = {
        {"wall front", LISTA_CUBO, azul, blanco, rojo, verde},
        {"floor", LISTA_CUADRADO, verde, rojo, blanco, azul},
    };
    for (const Caso& c : casos) {
        vistaOrto(0.6);
        limpiar(0);
        if (c.lista == LISTA_CUBO)
            glTranslatef(0, -0.5f, 0);
        else
            glRotatef(90, 1, 0, 0);
        glCallList(c.lista);
        const Image img = gltest::readBackBuffer();
        // 500 pixels to a unit: the face spans 250 pixels each way from the centre (400, 300).
        const struct {
            Rect r;
            Rgb color;
        } cuartos[] = {{{220, 120, 120, 120}, c.arribaIzq},
                       {{460, 120, 120, 120}, c.arribaDer},
                       {{220, 360, 120, 120}, c.abajoIzq},
                       {{460, 360, 120, 120}, c.abajoDer}};
        for (const auto& q : cuartos)
            EXPECT_EQ(120 * 120, countPixels(img, q.r, colour::near(q.color, 2)))
                << c.que << " " << q.r.x << "," << q.r.y << " " << gltest::keep(img, "maze3_face_texture");
    }
    glDisable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDeleteTextures(1, &tex);
    EXPECT_EQ(0, gltest::drainGlErrors());
}
