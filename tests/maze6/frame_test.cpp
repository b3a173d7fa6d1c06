// The frame as drawn: the overlay texts, the spare-life row, the light and polygon mode it sets; and
// real frames on the fake clock through new boards, deaths and the end of the game.
#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "feedback.h"
#include "gl_test_support.h"
#include "maze6_fixture.h"

using namespace maze6test;

namespace {

// Play paused on a board with one pellet in a corner, the ghosts in the house: the frame only draws.
class Cuadro : public Juego {
   protected:
    void SetUp() override
    {
        Juego::SetUp();
        geometria();
        pausa = true;
        for (auto& fila : tablero)
            for (Casilla& k : fila) k.contenido = VACIO;
        tablero[0][0].contenido = PELOTA;
    }
    void TearDown() override { glPolygonMode(GL_FRONT_AND_BACK, GL_FILL); }
};

// The whole scene seen from the front, the spare-life row (z = 37) included.
const Caja FRENTE = {-5, 45, -5, 15, -5, 45};

// The segments of the stroke text drawn as the frame places a text: moved to (x, y, z), scaled by
// size / 153 in x and y, both handed over in single precision.
std::vector<Primitiva> textoEsperado(const char* texto, double x, double y, double z, double tam)
{
    return capturar(FRENTE, [&] {
        glTranslatef(0, 0, static_cast<float>(z));
        glTranslatef(static_cast<float>(x), static_cast<float>(y), 0);
        float escala = static_cast<float>(tam / 153);
        glScalef(escala, escala, 1);
        for (const char* c = texto; *c; ++c) glutStrokeCharacter(GLUT_STROKE_ROMAN, *c);
    });
}

// The frame's line segments (only text is drawn as lines) standing in the plane z.
std::vector<Primitiva> lineasEn(const std::vector<Primitiva>& ps, double z)
{
    std::vector<Primitiva> out;
    for (const Primitiva& p : ps)
        if (p.linea && std::fabs(p.v[0].z - z) < 0.01 && std::fabs(p.v[1].z - z) < 0.01) out.push_back(p);
    return out;
}

bool mismasLineas(const std::vector<Primitiva>& a, const std::vector<Primitiva>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 2; ++k)
            if (std::fabs(a[i].v[k].x - b[i].v[k].x) > 1e-3 || std::fabs(a[i].v[k].y - b[i].v[k].y) > 1e-3)
                return false;
    return true;
}

}  // namespace

TEST_F(Cuadro, OverlayTextsStandWhereTheyBelongAtTheirSize)
{
    struct Caso {
        int vidas, puntos;
        bool pausa;
        int resto;
        const char* texto;
        double x;
        const char* cuenta;  // the countdown, or nothing
    } casos[] = {
        {3, 0, false, -1, "READY!", 9, nullptr},  // no score yet
        {3, 1230, true, -1, "READY!", 9, nullptr},
        {3, 1230, false, 23, "1230", 15 - std::log10(1231.0), "23"},
        {3, 7, false, 0, "7", 15 - std::log10(8.0), "0"},
        {0, 1230, false, 5, "GAME OVER", 3, "5"},
    };
    for (const Caso& k : casos) {
        vidas = k.vidas;
        puntos = k.puntos;
        pausa = k.pausa;
        resto = k.resto;
        std::snprintf(msg2, sizeof msg2, "%s", k.cuenta ? k.cuenta : "0");
        auto cuadro = capturar(FRENTE, [] { drawScene(); });
        EXPECT_TRUE(mismasLineas(lineasEn(cuadro, 0), textoEsperado(k.texto, k.x, 1.5, 0, 5))) << k.texto;
        auto cuenta = lineasEn(cuadro, 18);
        if (k.cuenta)
            EXPECT_TRUE(mismasLineas(cuenta, textoEsperado(k.cuenta, 14, 1, 18, 4))) << k.cuenta;
        else
            EXPECT_TRUE(cuenta.empty()) << k.texto;
    }
}

TEST_F(Cuadro, TextLinesGoDownByTheirSize)
{
    // A line feed starts the next line at x again, 1.15 times the size lower.
    auto ps = capturar(FRENTE, [] { drawString("AB\nC", 2, 6, 3); });
    auto ab = textoEsperado("AB", 2, 6, 0, 3), c = textoEsperado("C", 2, 6 - 3 * 1.15, 0, 3);
    ab.insert(ab.end(), c.begin(), c.end());
    EXPECT_TRUE(mismasLineas(ps, ab));
}

TEST_F(Cuadro, SpareLivesRowAlongTheBottomEdge)
{
    for (int v : {1, 2, 3, 5}) {
        vidas = v;
        auto cuadro = capturar(FRENTE, [] { drawScene(); });
        // The yellow of the icons, beyond the board's bottom edge (z 35.7).
        auto icono = [&](int i) {
            double c = (i + 2) * 1.2 - 0.2;
            return extension(cuadro, [&](const Primitiva&, const Vertice& p) {
                return p.z > 36 && std::fabs(p.x - c) < 0.6 && color(p, 1, 1, 0);
            });
        };
        for (int i = 1; i <= v - 1; ++i) {
            Extension e = icono(i);
            ASSERT_GT(e.n, 0) << "icon " << i << " of " << v - 1;
            // Half size: the ball 1 across; its back (the mouth faces left) at the centre + 0.5.
            EXPECT_NEAR(e.x1, (i + 2) * 1.2 - 0.2 + 0.5, 0.01) << i;
            EXPECT_NEAR(e.cy(), 0.6, 0.01) << i;
            EXPECT_NEAR(e.cz(), 37, 0.01) << i;
            EXPECT_NEAR(e.z1 - e.z0, 1, 0.01) << i;
        }
        Extension todos = extension(cuadro, [](const Primitiva&, const Vertice& p) { return p.z > 36; });
        EXPECT_EQ(todos.n > 0, v > 1) << v;
        if (v > 1) {
            EXPECT_NEAR(todos.x1, (v + 1) * 1.2 - 0.2 + 0.5, 0.01) << v;
        }
    }
}

TEST_F(Cuadro, GhostsShowWhereTheyStoodBeforeTheStepAndTheNomperAfterIt)
{
    // Play runs. Along row 4 the four ghosts, out of the house and undisturbed, steer right towards
    // the Nomper, which runs left: the frame draws every ghost before the step moves it by its own
    // speed, and the Nomper after its step.
    pausa = false;
    const int columnas[NUM_FANTASMAS] = {2, 7, 12, 17};
    for (int i = 0; i < NUM_FANTASMAS; ++i) ponerEn(posicionFantasma(i), 4, columnas[i]);
    cyan_out = red_out = orange_out = pink_out = true;
    cyan_coef = red_coef = orange_coef = 1.0f;
    ponerEn(nom_pos, 4, 24);
    glDisable(GL_CULL_FACE);  // whole spheres, centred where they are drawn
    auto cuadro = capturar(FRENTE, [] { drawScene(); });
    glEnable(GL_CULL_FACE);
    struct Cuerpo {
        float r, g, b;
        double x, paso;
    } cuerpos[NUM_FANTASMAS] = {
        {0, 1, 1, 3.4, 0.4}, {1, 0, 0, 9.4, 0.3}, {1, 0.5f, 0, 15.4, 0.24}, {1, 0.5f, 1, 21.4, 0.2}};
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        const Cuerpo& k = cuerpos[i];
        Extension e = extension(
            cuadro, [&](const Primitiva&, const Vertice& v) { return v.z < 36 && color(v, k.r, k.g, k.b); });
        ASSERT_GT(e.n, 0) << "ghost " << i;
        EXPECT_NEAR(e.cx(), k.x, 0.01) << "ghost " << i;
        EXPECT_NEAR(e.cz(), 5.8, 0.01) << "ghost " << i;
        EXPECT_NEAR(posicionFantasma(i)[0], k.x + k.paso, 1e-5) << "ghost " << i;
    }
    // Facing left, the Nomper's back lies 1 to its right.
    Extension nomper =
        extension(cuadro, [](const Primitiva&, const Vertice& v) { return v.z < 36 && color(v, 1, 1, 0); });
    EXPECT_NEAR(nom_pos[0], 29.8 - 0.6, 1e-5);
    EXPECT_NEAR(nomper.x1, 29.8 - 0.6 + 1, 0.01);
}

TEST_F(Cuadro, EveryFrameSetsTheLightAndThePolygonMode)
{
    setCameraOrigin(10, 0.8f, 20);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    const GLfloat sol[4] = {3, 2, 5, 1};
    for (int i = 0; i < 4; ++i) sun_pos[i] = sol[i];
    glPushMatrix();
    glLoadIdentity();
    const GLfloat otra[4] = {9, 9, 9, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, otra);
    glPopMatrix();
    drawScene();
    GLfloat luz[4];
    glGetLightfv(GL_LIGHT0, GL_POSITION, luz);
    for (int r = 0; r < 4; ++r) {
        double esperado = 0;
        for (int c = 0; c < 4; ++c) esperado += m[c * 4 + r] * sol[c];
        EXPECT_NEAR(luz[r], esperado, 1e-4) << r;  // in eye coordinates, under the camera
    }
    sun_pos[0] = -1;
    sun_pos[1] = 1;
    sun_pos[2] = 1;
    sun_pos[3] = 1;

    for (bool a : {true, false, true}) {
        alambres = a;
        glPolygonMode(GL_FRONT_AND_BACK, a ? GL_FILL : GL_LINE);
        drawScene();
        GLint modo[2];
        glGetIntegerv(GL_POLYGON_MODE, modo);
        EXPECT_EQ(modo[0], a ? GL_LINE : GL_FILL);
        EXPECT_EQ(modo[1], a ? GL_LINE : GL_FILL);
    }
}

namespace {

bool enCeldaAbierta(const float* p)
{
    return celdaAbierta(mundo2tablero(p[0], p[2]));
}

// A board the player has mostly eaten: only the pellets that `quedan` keeps.
template <class F>
void comido(F quedan)
{
    for (int f = 0; f < FILAS; ++f)
        for (int c = 0; c < COLUMNAS; ++c)
            if (tablero[f][c].contenido != VACIO && !quedan(f, c)) tablero[f][c].contenido = VACIO;
}

int comestibles()
{
    int n = 0;
    for (auto& fila : tablero)
        for (Casilla& k : fila) n += k.contenido != VACIO;
    return n;
}

}  // namespace

TEST_F(Juego, RealFramesThroughNewBoardsDeathsAndTheEndOfTheGame)
{
    // Frames as the idle callback draws them, 16 ms apart on the fake clock while play runs, with random
    // presets, and random arrows once the Nomper has eaten its way through the first board. The picture
    // is not looked at: a window of one pixel keeps the frames cheap.
    geometria();
    adjustCamera(1, 1);
    vidas = 1;
    std::mt19937 azar(11);
    const int flechas[4] = {GLUT_KEY_UP, GLUT_KEY_RIGHT, GLUT_KEY_DOWN, GLUT_KEY_LEFT};
    const long NADA = -1;
    long muerte = NADA, limpio = NADA, ultimaMuerte = NADA, salida = NADA;
    int muertes = 0;
    bool lleno = false;
    for (int frame = 0; frame < 8000 && salida == NADA; ++frame) {
        // A fresh board: the first almost cleared already (the pellets left of the start, which
        // the Nomper eats on its way), later ones thinned out at random.
        if (comestibles() == 244) {
            if (pantalla < 1)
                comido([](int f, int c) { return f == 22 && c >= 5 && c <= 11; });
            else
                comido([&](int, int) { return azar() % 10 == 0; });
        }
        if (frame % 60 == 0) ++segundos;
        if (pantalla >= 1 && azar() % 12 == 0) specialfuncup(flechas[azar() % 4], 0, 0);
        if (azar() % 300 == 0) keyboardfunc(static_cast<unsigned char>('1' + azar() % 3), 0, 0);

        int vidasAntes = vidas, pantallaAntes = pantalla;
        // While nothing moves, the clock may run in larger steps.
        const long paso = esperando || pausa ? 100 : 16;
        avanzar(paso);
        if (estadoSalida != -1) {
            salida = ahora;
            break;
        }
        idle();
        if (vidas < vidasAntes) {
            ++muertes;
            (vidas > 0 ? muerte : ultimaMuerte) = ahora;
            ASSERT_TRUE(esperando);
        }
        if (pantalla > pantallaAntes) {
            limpio = ahora;
            EXPECT_EQ(vidas, vidasAntes + 1);
            ASSERT_TRUE(esperando);
        }

        // Death with lives left: the frame stands 6 s, the world is reset at 3 s, then play goes on.
        if (muerte != NADA) {
            long t = ahora - muerte;
            if (t > 0 && t < 6000) {
                ASSERT_TRUE(esperando) << t;
            }
            if (t >= 3000 && t < 6000) {
                ASSERT_FLOAT_EQ(nom_pos[0], 15.4f);
            }
            if (t >= 6000) {
                EXPECT_FALSE(esperando);
                EXPECT_FALSE(pausa);
                muerte = NADA;
            }
        }
        // A cleared board: its last frame stands 3 s, then a full board shows "READY!" for 3 s.
        if (limpio != NADA) {
            long t = ahora - limpio;
            if (t > 0 && t < 3000) {
                ASSERT_TRUE(esperando) << t;
            }
            if (t >= 3000 && t < 6000) {
                ASSERT_FALSE(esperando);
                ASSERT_TRUE(pausa);
                ASSERT_STREQ(msg, "READY!");
                EXPECT_TRUE(lleno || comestibles() == 244);  // refilled on the first of these frames
                lleno = true;
            }
            if (t >= 6000) {
                EXPECT_FALSE(pausa);
                limpio = NADA;
                lleno = false;
            }
        }
        if (ultimaMuerte != NADA) {
            ASSERT_TRUE(esperando);
        }

        for (int i = 0; i < NUM_FANTASMAS; ++i)
            ASSERT_TRUE(enCeldaAbierta(posicionFantasma(i)))
                << "ghost " << i << " at frame " << frame << ": " << posicionFantasma(i)[0] << ","
                << posicionFantasma(i)[2];
        Coordenada n = mundo2tablero(nom_pos[0], nom_pos[2]);
        ASSERT_TRUE(celdaAbierta(n) || (n.fila == 13 && n.columna == -1)) << "frame " << frame;
    }
    adjustCamera(gltest::kWidth, gltest::kHeight);

    // Every board cleared gave a life more; the last death ended the game 6 s later with status 0.
    EXPECT_GE(pantalla, 1);
    EXPECT_EQ(muertes, 1 + pantalla);
    ASSERT_NE(ultimaMuerte, NADA);
    ASSERT_NE(salida, NADA) << "the game never ended";
    EXPECT_EQ(estadoSalida, 0);
    EXPECT_GE(salida - ultimaMuerte, 6000);
    EXPECT_LT(salida - ultimaMuerte, 6000 + 100);
}
