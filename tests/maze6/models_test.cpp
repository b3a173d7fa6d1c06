// Models and the maze list: display lists, stack balance, colours, the one-sided door, ghost models.
#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "feedback.h"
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
    // Every wall piece of the maze as placed: a pipe's middle and, with a cap, a point of the dome
    // just before its start; an elbow's two arms near the corner and half way along.
    struct Pieza {
        double x, z, giro, escX, escZ, largo;  // largo 0: an elbow
        bool tapa;
    } piezas[] = {{0, 0, -90, 1, 1, 0, false},        {1, 0, 90, 1, 1, 13.2, false},
                  {15.2, 0, 180, 1, 1, 0, false},     {15.2, 1, 0, 1, 1, 2.4, false},
                  {15.2, 4.4, 0, 1, 1, 0, false},     {16.8, 4.4, 90, 1, 1, 0, false},
                  {16.8, 1, 0, 1, 1, 2.4, false},     {16.8, 0, -90, 1, 1, 0, false},
                  {17.8, 0, 90, 1, 1, 13.2, false},   {32, 0, 180, 1, 1, 0, false},
                  {32, 1, 0, 1, 1, 8.4, false},       {32, 10.4, 90, 1, 1, 0, false},
                  {31, 10.4, -90, 1, 1, 3.6, false},  {26.4, 10.4, -90, 1, 1, 0, false},
                  {26.4, 11.4, 0, 1, 1, 2.8, false},  {26.4, 15.2, 0, 1, 1, 0, false},
                  {32, 15.2, -90, 1, 1, 4.8, true},   {32, 18, -90, 1, 1, 4.8, true},
                  {26.4, 18, -90, 1, 1, 0, false},    {26.4, 19, 0, 1, 1, 2.6, false},
                  {26.4, 22.6, 0, 1, 1, 0, false},    {27.4, 22.6, 90, 1, 1, 3.6, false},
                  {32, 22.6, 180, 1, 1, 0, false},    {32, 23.6, 0, 1, 1, 3.8, false},
                  {32, 28.4, 90, 1, 1, 0, false},     {30, 28.4, -90, 1, 1, 0, false},
                  {30, 29.8, 0, 1, 1, 0, false},      {32, 29.8, 180, 1, 1, 0, false},
                  {32, 30.8, 0, 1, 1, 3.8, false},    {32, 35.6, 90, 1, 1, 0, false},
                  {1, 35.6, 90, 1, 1, 30, false},     {0, 35.6, 0, 1, 1, 0, false},
                  {0, 30.8, 0, 1, 1, 3.8, false},     {0, 29.8, -90, 1, 1, 0, false},
                  {2, 29.8, 90, 1, 1, 0, false},      {2, 28.6, 180, 1, 1, 0, false},
                  {0, 28.6, 0, 1, 1, 0, false},       {0, 23.8, 0, 1, 1, 3.8, false},
                  {0, 22.8, -90, 1, 1, 0, false},     {1, 22.8, 90, 1, 1, 3.6, false},
                  {5.6, 22.8, 90, 1, 1, 0, false},    {5.6, 19, 0, 1, 1, 2.8, false},
                  {5.6, 18, 180, 1, 1, 0, false},     {0, 18, 90, 1, 1, 4.8, true},
                  {0, 15.2, 90, 1, 1, 4.8, true},     {5.6, 15.2, 90, 1, 1, 0, false},
                  {5.6, 11.8, 0, 1, 1, 2.4, false},   {5.6, 10.8, 180, 1, 1, 0, false},
                  {1, 10.8, 90, 1, 1, 3.6, false},    {0, 10.8, 0, 1, 1, 0, false},
                  {0, 1, 0, 1, 1, 8.8, false},        {2.4, 2.4, -90, 1, 1, 0, false},
                  {3.4, 2.4, 90, 1, 1, 1.2, false},   {3.4, 4.4, 90, 1, 1, 1.2, false},
                  {5.6, 2.4, 180, 1, 1, 0, false},    {2.4, 4.4, 0, 1, 1, 0, false},
                  {5.6, 4.4, 90, 1, 1, 0, false},     {8.4, 2.4, -90, 1, 1, 0, false},
                  {12.8, 2.4, 180, 1, 1, 0, false},   {8.4, 4.4, 0, 1, 1, 0, false},
                  {12.8, 4.4, 90, 1, 1, 0, false},    {9.4, 2.4, 90, 1, 1, 2.4, false},
                  {9.4, 4.4, 90, 1, 1, 2.4, false},   {19.2, 2.4, -90, 1, 1, 0, false},
                  {23.6, 2.4, 180, 1, 1, 0, false},   {19.2, 4.4, 0, 1, 1, 0, false},
                  {23.6, 4.4, 90, 1, 1, 0, false},    {20.2, 2.4, 90, 1, 1, 2.4, false},
                  {20.2, 4.4, 90, 1, 1, 2.4, false},  {26.4, 2.4, -90, 1, 1, 0, false},
                  {29.6, 2.4, 180, 1, 1, 0, false},   {26.4, 4.4, 0, 1, 1, 0, false},
                  {29.6, 4.4, 90, 1, 1, 0, false},    {27.4, 2.4, 90, 1, 1, 1.2, false},
                  {27.4, 4.4, 90, 1, 1, 1.2, false},  {2.2, 7.6, 90, 1, 3, 1.8, true},
                  {5.8, 7.6, -90, 1, 3, 1.8, true},   {26.2, 7.6, 90, 1, 3, 1.8, true},
                  {29.8, 7.6, -90, 1, 3, 1.8, true},  {8.8, 18, 0, 3, 1, 2.4, true},
                  {8.8, 22.6, 180, 3, 1, 2.4, true},  {23.2, 18, 0, 3, 1, 2.4, true},
                  {23.2, 22.6, 180, 3, 1, 2.4, true}, {8.2, 25.6, 90, 1, 3, 2.4, true},
                  {13, 25.6, -90, 1, 3, 2.4, true},   {19, 25.6, 90, 1, 3, 2.4, true},
                  {23.8, 25.6, -90, 1, 3, 4.8, true}, {11.8, 7.6, 90, 1, 3, 4.8, true},
                  {20.2, 7.6, -90, 1, 3, 4.8, true},  {16, 11.6, 180, 3, 1, 4.2, true},
                  {8.8, 7, 0, 3, 1, 4.2, true},       {8.8, 15.2, 180, 3, 1, 4.2, true},
                  {13, 11.2, -90, 1, 3, 4.2, true},   {23.2, 7, 0, 3, 1, 4.2, true},
                  {23.2, 15.2, 180, 3, 1, 4.2, true}, {19.2, 11.2, 90, 1, 3, 4.2, true},
                  {11.8, 22, 90, 1, 3, 4.2, true},    {20.2, 22, -90, 1, 3, 4.2, true},
                  {16, 25.8, 180, 3, 1, 3.8, true},   {11.8, 29.2, 90, 1, 3, 4.2, true},
                  {20.2, 29.2, -90, 1, 3, 4.2, true}, {16, 33.4, 180, 3, 1, 4.2, true},
                  {5.4, 25.6, 180, 3, 3, 0, false},   {5.4, 29.8, 180, 3, 1, 3.6, true},
                  {2.4, 25.6, 90, 1, 3, 2.4, true},   {27, 25.6, -90, 3, 3, 0, false},
                  {27, 29.8, 180, 3, 1, 3.6, true},   {29.6, 25.6, -90, 1, 3, 2.4, true},
                  {2.2, 32.8, 90, 1, 3, 5.4, true},   {13, 32.8, -90, 1, 3, 5.4, true},
                  {8.8, 28.6, 0, 3, 1, 4.2, true},    {19, 32.8, 90, 1, 3, 5.4, true},
                  {29.8, 32.8, -90, 1, 3, 5.4, true}, {23.2, 28.6, 0, 3, 1, 4.2, true},
                  {11.6, 14.4, -90, 1, 1, 0, false},  {20, 14.4, 180, 1, 1, 0, false},
                  {20, 18.8, 90, 1, 1, 0, false},     {11.6, 18.8, 0, 1, 1, 0, false},
                  {14, 14.4, -90, 1, 1, 1.4, true},   {17.8, 14.4, 90, 1, 1, 1.8, true},
                  {12, 18.8, 90, 1, 1, 7.2, false},   {11.6, 15, 0, 1, 1, 3.6, false},
                  {20, 15, 0, 1, 1, 3.6, false}};
    // Direction of a turn: 0 towards +z, 90 towards +x, -90 towards -x, 180 towards -z.
    auto rumbo = [](double giro, double* dx, double* dz) {
        double a = giro * M_PI / 180;
        *dx = std::round(std::sin(a));
        *dz = std::round(std::cos(a));
    };
    int n = 0;
    for (const Pieza& p : piezas) {
        ++n;
        std::vector<std::pair<double, double>> puntos;
        double dx, dz;
        rumbo(p.giro, &dx, &dz);
        if (p.largo > 0) {
            puntos.push_back({p.x + dx * p.largo / 2, p.z + dz * p.largo / 2});
            if (p.tapa) puntos.push_back({p.x - dx * 0.1, p.z - dz * 0.1});
        } else {
            // The arms of an elbow at turn 0 point to +x and -z; both turn with it.
            double ex, ez;
            rumbo(p.giro + 90, &ex, &ez);  // +x at turn 0
            double fx, fz;
            rumbo(p.giro + 180, &fx, &fz);  // -z at turn 0
            for (double d : {0.15, 0.5}) {  // near the corner, which other pieces seldom cover, and half way
                puntos.push_back({p.x + ex * d * p.escX, p.z + ez * d * p.escZ});
                puntos.push_back({p.x + fx * d * p.escX, p.z + fz * d * p.escZ});
            }
        }
        for (auto [x, z] : puntos)
            EXPECT_TRUE(igual(pixel(x, z), MURO, 6))
                << "piece " << n << " at " << x << "," << z << " " << gltest::keep(img, "maze6-top");
    }
    EXPECT_EQ(n, 123);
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

namespace {

const Caja CERCA = {-2, 2, -2, 2, -2, 2};

// Turns a point by a degrees about +y, as glRotatef does.
void rotarY(double a, double* x, double* z)
{
    double r = a * M_PI / 180, nx = *x * std::cos(r) + *z * std::sin(r),
           nz = -*x * std::sin(r) + *z * std::cos(r);
    *x = nx;
    *z = nz;
}

// Turns a point by a degrees about +z, as glRotatef does.
void rotarZ(double a, double* x, double* y)
{
    double r = a * M_PI / 180, nx = *x * std::cos(r) - *y * std::sin(r),
           ny = *x * std::sin(r) + *y * std::cos(r);
    *x = nx;
    *y = ny;
}

}  // namespace

TEST_F(Modelos, ModelsFaceTheirWayOfMotion)
{
    // The eye whites lie on the face. Drawn at a point off the origin, a ghost and the Nomper each
    // turn about that point to face the way of motion; a value that is no direction leaves them
    // facing +z.
    glDisable(GL_CULL_FACE);
    const double X = 0.5, Z = -0.5;
    struct Caso {
        int dir;
        double fx, fz;  // where the face points
    } casos[] = {{0, 0, -1}, {1, 1, 0}, {2, 0, 1}, {3, -1, 0}, {7, 0, 1}};
    for (const Caso& k : casos)
        for (bool nomper : {false, true}) {
            Direccion d = static_cast<Direccion>(k.dir);
            auto ps = capturar(CERCA, [&] {
                if (nomper)
                    drawNomper(15, X, 0, Z, d);
                else
                    drawGhost(RED_GHOST, X, 0, Z, d);
            });
            Extension ojos =
                extension(ps, [](const Primitiva&, const Vertice& v) { return color(v, 1, 1, 1); });
            ASSERT_GT(ojos.n, 100) << k.dir << (nomper ? " nomper" : " ghost");
            double ax = ojos.cx() - X, az = ojos.cz() - Z;
            EXPECT_GT(ax * k.fx + az * k.fz, 0.4) << k.dir << (nomper ? " nomper" : " ghost");
            EXPECT_NEAR(ax * k.fz - az * k.fx, 0, 0.02) << k.dir << (nomper ? " nomper" : " ghost");
        }
    glEnable(GL_CULL_FACE);
}

TEST_F(Modelos, NomperJawsOpenAtTheFrontAndOnlyTheLowerCutFaceIsRed)
{
    // Facing +z, seen from the front with back faces culled. Between the two cut planes in front
    // (the open mouth) lies nothing; the red disc lies in the lower jaw's cut plane, in front.
    for (float a : {30.0f, 15.0f}) {
        auto ps = capturar(CERCA, [&] { drawNomper(a, 0, 0, 0, ABAJO); });
        double c = std::cos(a * M_PI / 180), s = std::sin(a * M_PI / 180);
        auto corteSuperior = [&](const Vertice& v) { return v.y * c - v.z * s; };  // >= 0 on the upper jaw
        auto corteInferior = [&](const Vertice& v) { return v.y * c + v.z * s; };  // <= 0 on the lower jaw
        int enLaBoca = 0, rojos = 0, rojosFuera = 0;
        Extension amarillo =
            extension(ps, [](const Primitiva&, const Vertice& v) { return color(v, 1, 1, 0); });
        for (const Primitiva& p : ps)
            for (const Vertice& v : p.v) {
                if (color(v, 1, 1, 0) && corteSuperior(v) < -1e-3 && corteInferior(v) > 1e-3) ++enLaBoca;
                if (color(v, 0.8f, 0, 0)) {
                    ++rojos;
                    if (std::fabs(corteInferior(v)) > 1e-3 || v.z < -1e-3 ||
                        std::hypot(v.x, v.y, v.z) > 0.981)
                        ++rojosFuera;
                }
            }
        EXPECT_EQ(enLaBoca, 0) << a;
        EXPECT_GT(rojos, 100) << a;
        EXPECT_EQ(rojosFuera, 0) << a;
        EXPECT_NEAR(amarillo.y1, 1, 0.01) << a;  // the jaws meet at the back: a whole ball there
        EXPECT_NEAR(amarillo.y0, -1, 0.01) << a;
    }
}

TEST_F(Modelos, GhostSkirtHemBrowsEyesAndColours)
{
    glDisable(GL_CULL_FACE);
    const float s = static_cast<float>(std::sin(20 * 3.1415926535 / 180));
    struct Caso {
        GhostType tipo;
        float r, g, b;
    } casos[] = {{RED_GHOST, 1, 0, 0},
                 {CYAN_GHOST, 0, 1, 1},
                 {ORANGE_GHOST, 1, 0.5f, 0},
                 {PINK_GHOST, 1, 0.5f, 1},
                 {TRANSP_GHOST, 0, 0, 1}};
    for (const Caso& k : casos) {
        auto ps = capturar(CERCA, [&] { drawGhost(k.tipo, 0, 0, 0, ABAJO); });
        Extension cuerpo =
            extension(ps, [&](const Primitiva&, const Vertice& v) { return color(v, k.r, k.g, k.b); });
        // Standing 0.5 up: from the skirt's tips at -1.1 to the head's top at 1.5.
        EXPECT_NEAR(cuerpo.y0, -1.1, 1e-3) << k.tipo;
        EXPECT_NEAR(cuerpo.y1, 1.5, 1e-3) << k.tipo;
        EXPECT_GT(cuerpo.n, 1000) << k.tipo;

        // The hem: below the body's lower edge only the skirt's lower vertices, on the unit circle at
        // the angles 0, 5, ... 355 degrees from +x towards +z, at -1.1 plus the tip or arch height.
        int malos = 0, puntas = 0, arcos = 0;
        for (const Primitiva& p : ps)
            for (const Vertice& v : p.v) {
                if (!color(v, k.r, k.g, k.b) || v.y > -0.76) continue;
                double grados = std::atan2(v.z, v.x) * 180 / M_PI;
                if (grados < 0) grados += 360;
                int i = static_cast<int>(std::lround(grados / 5)) * 5 % 360;
                double yb = 0;
                if ((i / 20) % 3 != 0)
                    yb = s * static_cast<float>(std::sin((4 - std::abs(40 - i % 60) / 5) * 3.1415926535 / 8));
                if (std::fabs(v.y - (-1.1 + yb)) > 1e-3 || std::fabs(std::hypot(v.x, v.z) - 1) > 1e-3)
                    ++malos;
                (yb == 0 ? puntas : arcos)++;
            }
        EXPECT_EQ(malos, 0) << k.tipo;
        EXPECT_GT(puntas, 10) << k.tipo;
        // Below the head's cut, 0.1 under its centre, the body is the open unit cylinder alone.
        int dentro = 0;
        for (const Primitiva& p : ps)
            for (const Vertice& v : p.v)
                if (color(v, k.r, k.g, k.b) && v.y < 0.4 - 1e-3 && std::hypot(v.x, v.z) < 0.999) ++dentro;
        EXPECT_EQ(dentro, 0) << k.tipo;
        EXPECT_GT(arcos, 10) << k.tipo;

        // Eyes at the ghost's y + 0.5, turned 18 degrees either way; brows above them, not mirrored.
        Extension ojos = extension(ps, [](const Primitiva&, const Vertice& v) { return color(v, 1, 1, 1); });
        EXPECT_NEAR(ojos.cy(), 0.5, 1e-3) << k.tipo;
        EXPECT_NEAR(ojos.cx(), 0, 1e-3) << k.tipo;
        struct Ceja {
            double giroY, giroZ, tx, ty, tz;
        } cejas[] = {{18, 10, 0.12, 0.5, 0.95}, {-18, -20, -0.2, 0.48, 0.95}};
        for (const Ceja& c : cejas) {
            double x = c.tx, y = c.ty, z = c.tz;
            rotarZ(c.giroZ, &x, &y);
            rotarY(c.giroY, &x, &z);
            y += 0.5;
            Extension e = extension(ps, [&](const Primitiva&, const Vertice& v) {
                return color(v, 0, 0, 0) && v.y > 0.8 && (v.x > 0) == (c.giroY > 0);
            });
            EXPECT_NEAR(e.cx(), x, 0.01) << k.tipo << " brow " << c.giroY;
            EXPECT_NEAR(e.cy(), y, 0.01) << k.tipo << " brow " << c.giroY;
            EXPECT_NEAR(e.cz(), z, 0.01) << k.tipo << " brow " << c.giroY;
        }
    }

    // Eyes only: white and black alone, the eyes at the ghost's own y.
    auto ps = capturar(CERCA, [] { drawGhost(OJOS_GHOST, 0, 0, 0, ABAJO); });
    Extension todo = extension(ps, [](const Primitiva&, const Vertice&) { return true; });
    Extension otros = extension(
        ps, [](const Primitiva&, const Vertice& v) { return !color(v, 1, 1, 1) && !color(v, 0, 0, 0); });
    Extension ojos = extension(ps, [](const Primitiva&, const Vertice& v) { return color(v, 1, 1, 1); });
    EXPECT_GT(todo.n, 100);
    EXPECT_EQ(otros.n, 0);
    EXPECT_NEAR(ojos.cy(), 0, 1e-3);
    glEnable(GL_CULL_FACE);
}

TEST_F(Modelos, PelletAndPillSizesAndHeights)
{
    glDisable(GL_CULL_FACE);
    for (auto& fila : tablero)
        for (Casilla& k : fila) k.contenido = VACIO;
    // In the first and the last row and column of the board.
    struct Caso {
        int fila, columna;
        Contenido que;
        double x, y, z, radio;
    } casos[] = {
        {0, 0, PELOTA, 1.0, 0.8, 1.0, 0.24},
        {2, 0, PASTILLA, 1.0, 0.6, 3.4, 0.4},
        {28, 25, PELOTA, 31.0, 0.8, 34.6, 0.24},
        {22, 25, PASTILLA, 31.0, 0.6, 27.4, 0.4},
    };
    for (const Caso& k : casos) tablero[k.fila][k.columna].contenido = k.que;
    auto ps = capturar({-1, 33, -1, 3, -1, 37}, [] { drawPelotas(); });
    for (const Caso& k : casos) {
        Extension e = extension(ps, [&](const Primitiva&, const Vertice& v) {
            bool aqui = std::fabs(v.x - k.x) < 0.6 && std::fabs(v.z - k.z) < 0.6;
            return aqui && (k.que == PELOTA ? color(v, 1, 1, 1) : color(v, 1, 1, 0));
        });
        ASSERT_GT(e.n, 0) << k.fila << "," << k.columna;
        EXPECT_NEAR(e.cx(), k.x, 1e-3);
        EXPECT_NEAR(e.cy(), k.y, 1e-3);
        EXPECT_NEAR(e.cz(), k.z, 1e-3);
        EXPECT_NEAR(e.z1 - e.z0, 2 * k.radio, 1e-3);  // the poles of the sphere lie on z
    }
    glEnable(GL_CULL_FACE);
}

TEST_F(Modelos, PipeCapAndElbowCuts)
{
    glDisable(GL_CULL_FACE);
    // A pipe lies on y = 0 and is 0.3 high and 0.4 wide (less the facets of its ten slices); its cap is
    // a dome half beyond its start.
    for (bool tapa : {false, true}) {
        auto ps = capturar({-3, 3, -1, 1, -3, 3}, [&] {
            glPushMatrix();
            drawPipe(2, tapa);
            glPopMatrix();
        });
        Extension e = extension(ps, [](const Primitiva&, const Vertice&) { return true; });
        EXPECT_NEAR(e.y0, 0, 1e-3) << tapa;
        EXPECT_NEAR(e.y1, 0.3, 1e-3) << tapa;
        EXPECT_NEAR(e.x1 - e.x0, 0.4, 0.021) << tapa;
        EXPECT_NEAR(e.z0, tapa ? -0.2 : 0, 1e-3) << tapa;
        EXPECT_NEAR(e.z1, 2, 1e-3) << tapa;
    }
    // The elbow: one arm towards +x, one towards -z, each cut on the diagonal x + z = 0.
    auto ps = capturar({-3, 3, -1, 1, -3, 3}, [] {
        glPushMatrix();
        drawCodo();
        glPopMatrix();
    });
    int cruzan = 0, brazoX = 0, brazoZ = 0;
    for (const Primitiva& p : ps) {
        bool delante = true, detras = true;
        for (const Vertice& v : p.v) {
            delante = delante && v.x + v.z >= -1e-3;
            detras = detras && v.x + v.z <= 1e-3;
        }
        if (!delante && !detras) ++cruzan;
        brazoX += delante && !detras;
        brazoZ += detras && !delante;
    }
    Extension e = extension(ps, [](const Primitiva&, const Vertice&) { return true; });
    EXPECT_EQ(cruzan, 0);
    EXPECT_GT(brazoX, 0);
    EXPECT_GT(brazoZ, 0);
    EXPECT_NEAR(e.x1, 1, 1e-3);
    EXPECT_NEAR(e.z0, -1, 1e-3);
    EXPECT_NEAR(e.x0, -0.2, 0.011);
    EXPECT_NEAR(e.z1, 0.2, 0.011);
    EXPECT_NEAR(e.y0, 0, 1e-3);
    EXPECT_NEAR(e.y1, 0.3, 1e-3);
    glEnable(GL_CULL_FACE);
}

TEST_F(Modelos, WallMaterialStaysInEffectAfterTheMaze)
{
    drawObjects();
    for (GLenum cara : {GL_FRONT, GL_BACK}) {
        GLfloat brillo, especular[4];
        glGetMaterialfv(cara, GL_SHININESS, &brillo);
        glGetMaterialfv(cara, GL_SPECULAR, especular);
        EXPECT_FLOAT_EQ(brillo, 20);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(especular[i], 0.5f);
    }
}
