// Models and the maze list: display lists, stack balance, colours, the one-sided door, ghost models.
#include <GL/freeglut.h>
#include <GL/glu.h>

#include "gl_test_support.h"
#include "maze6_fixture.h"

using namespace maze6test;

namespace {

const e2e::Rgb FONDO = {128, 128, 128};

class Modelos : public Juego {
   protected:
    void SetUp() override
    {
        Juego::SetUp();
        geometria();
        glViewport(0, 0, gltest::kWidth, gltest::kHeight);
        glClearColor(FONDO.r / 255.0f, FONDO.g / 255.0f, FONDO.b / 255.0f, 1);
        glDisable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        gltest::drainGlErrors();
    }

    // Perspective view from `ojo` towards `centro`, buffers cleared.
    static void mirar(double ox, double oy, double oz, double cx, double cy, double cz, double arribaZ = 0)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45, double(gltest::kWidth) / gltest::kHeight, 0.1, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(ox, oy, oz, cx, cy, cz, 0, arribaZ == 0 ? 1 : 0, arribaZ);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

bool igual(e2e::Rgb a, e2e::Rgb b, int tol = 3)
{
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

GLint profundidad()
{
    GLint d;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &d);
    return d;
}

}  // namespace

TEST_F(Modelos, ListsExistAndEveryModelLeavesTheStackAsItWas)
{
    for (int lista :
         {vred_ghost, vcyan_ghost, vorange_ghost, vpink_ghost, vtransp_ghost, vojos_ghost, laberinto})
        EXPECT_TRUE(glIsList(lista));
    mirar(16, 40, 18, 16, 0, 18, -1);
    GLint antes = profundidad();
    for (int d : {0, 1, 2, 3, 7}) {
        for (int t = -1; t <= 6; ++t)
            drawGhost(static_cast<GhostType>(t), 5, 0.8f, 5, static_cast<Direccion>(d));
        for (float a : {0.0f, 15.0f, 30.0f}) drawNomper(a, 10, 0.8f, 10, static_cast<Direccion>(d));
    }
    drawObjects();
    drawPelotas();
    EXPECT_EQ(profundidad(), antes);
    std::string error;
    EXPECT_EQ(gltest::drainGlErrors(&error), 0) << error;
    GLfloat blanco[4];
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, blanco);
    EXPECT_FLOAT_EQ(blanco[0] + blanco[1] + blanco[2], 3);  // the pellets leave the material white
}

TEST_F(Modelos, PelletsSetTheMaterialButNotTheColourBeforeTheirFirstSphere)
{
    // The overlay is drawn with what the pellets leave: on a board without pellets or pills that is
    // the maze's colour and a white material.
    for (auto& fila : tablero)
        for (Casilla& k : fila) k.contenido = VACIO;
    const GLfloat azul[4] = {0, 0, 0.8f, 1};
    glColor4fv(azul);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, azul);
    drawPelotas();
    GLfloat color[4], material[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
    glGetMaterialfv(GL_BACK, GL_AMBIENT, material);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(color[i], azul[i]);
        EXPECT_FLOAT_EQ(material[i], 1);
    }
}

TEST_F(Modelos, EyesOnlyGhostDrawsNoBody)
{
    struct Caso {
        GhostType tipo;
        e2e::Rgb cuerpo;
    } casos[] = {{RED_GHOST, {255, 0, 0}}, {CYAN_GHOST, {0, 255, 255}}, {TRANSP_GHOST, {0, 0, 255}}};
    for (const Caso& k : casos) {
        mirar(0, 0.5, 6, 0, 0.5, 0);
        drawGhost(k.tipo, 0, 0, 0, ABAJO);
        e2e::Image img = gltest::readBackBuffer();
        int cuerpo = e2e::countPixels(img, [&](e2e::Rgb c) { return igual(c, k.cuerpo); });
        EXPECT_GT(cuerpo, 20000) << gltest::keep(img, "maze6-ghost");
    }
    mirar(0, 0.5, 6, 0, 0.5, 0);
    drawGhost(OJOS_GHOST, 0, 0, 0, ABAJO);
    e2e::Image img = gltest::readBackBuffer();
    int blancos = e2e::countPixels(img, [](e2e::Rgb c) { return igual(c, {255, 255, 255}); });
    int otros = e2e::countPixels(img, [](e2e::Rgb c) {
        return !igual(c, {255, 255, 255}) && !igual(c, {0, 0, 0}) && !igual(c, FONDO);
    });
    EXPECT_GT(blancos, 500) << gltest::keep(img, "maze6-eyes");
    EXPECT_EQ(otros, 0) << gltest::keep(img, "maze6-eyes");
}

TEST_F(Modelos, TopDownFloorInEveryCorridorAndWallsOnTheWalls)
{
    // Orthographic, straight down, 16 pixels per unit: x to the right, z downwards, from (-1, -1).
    const double PX = 16;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, gltest::kWidth / PX, -gltest::kHeight / PX, 0, 1, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(-1, 10, -1, -1, 0, -1, 0, 0, -1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawObjects();
    e2e::Image img = gltest::readBackBuffer();
    auto pixel = [&](double x, double z) {
        return img.at(static_cast<int>((x + 1) * PX), static_cast<int>((z + 1) * PX));
    };
    const e2e::Rgb SUELO = {71, 217, 184}, MURO = {0, 0, 204};
    int malos = 0;
    for (int f = 0; f < FILAS; ++f)
        for (int c = 0; c < COLUMNAS; ++c)
            if (celdaAbierta({f, c}) && !igual(pixel(centroColumna(c), centroFila(f)), SUELO)) ++malos;
    EXPECT_EQ(malos, 0) << gltest::keep(img, "maze6-top");
    struct Punto {
        double x, z;
    } muros[] = {
        {8, 0},       {0, 5},      {32, 5},    {16, 35.6}, {15.2, 2},   // outer wall, its top notch
        {4, 2.4},     {10.6, 4.4}, {28, 2.4},  {14, 7.6},  {8.8, 9},    // outlined and solid blocks
        {16, 10},     {11, 25.6},  {5.4, 27},  {26, 32.8}, {12, 18.8},  // bars, an elbow, the house
        {11.6, 16.6}, {20, 16.6},  {30, 15.2}, {2, 15.2},               // house sides, the tunnel's walls
    };
    for (const Punto& p : muros)
        EXPECT_TRUE(igual(pixel(p.x, p.z), MURO, 6))
            << p.x << "," << p.z << " " << gltest::keep(img, "maze6-top");
    // The door from above is an edge-on line; the floor around it shows.
    EXPECT_TRUE(igual(pixel(15.85, 13.0), SUELO));
}

TEST_F(Modelos, DoorIsSeenFromInsideTheHouseOnly)
{
    const e2e::Rgb PUERTA = {77, 204, 77};
    auto verde = [&](const e2e::Image& i) {
        return e2e::countPixels(i, [&](e2e::Rgb c) { return igual(c, PUERTA); });
    };
    mirar(15.85, 0.2, 17.5, 15.85, 0.2, 14.4);
    drawObjects();
    e2e::Image dentro = gltest::readBackBuffer();
    mirar(15.85, 0.2, 11.5, 15.85, 0.2, 14.4);
    drawObjects();
    e2e::Image fuera = gltest::readBackBuffer();
    EXPECT_GT(verde(dentro), 10000) << gltest::keep(dentro, "maze6-door-inside");
    EXPECT_EQ(verde(fuera), 0) << gltest::keep(fuera, "maze6-door-outside");

    // Lit, the door has a normal of its own: the same colour whatever piece came before.
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    mirar(15.85, 0.2, 17.5, 15.85, 0.2, 14.4);
    glNormal3f(0, -1, 0);
    drawObjects();
    e2e::Image a = gltest::readBackBuffer();
    mirar(15.85, 0.2, 17.5, 15.85, 0.2, 14.4);
    glNormal3f(1, 0, 0);
    drawObjects();
    e2e::Image b = gltest::readBackBuffer();
    EXPECT_EQ(e2e::countDifferent(a, b, {0, 0, gltest::kWidth, gltest::kHeight}, 0), 0);
    glDisable(GL_LIGHTING);
}

TEST(Maze6Fantasmas, LoopOrderMapsToTheirModels)
{
    const GhostType propios[NUM_FANTASMAS] = {CYAN_GHOST, RED_GHOST, ORANGE_GHOST, PINK_GHOST};
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        EXPECT_EQ(tipoFantasma(i), propios[i]);
        estado_ghost[i] = 0;
        EXPECT_EQ(modeloFantasma(i), propios[i]);
        estado_ghost[i] = 1;
        EXPECT_EQ(modeloFantasma(i), TRANSP_GHOST);
        estado_ghost[i] = 2;
        EXPECT_EQ(modeloFantasma(i), OJOS_GHOST);
        estado_ghost[i] = 0;
    }
}
