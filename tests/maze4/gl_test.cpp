// Drawing: models leave GL state clean, the top view shows the scene, the frame's rules, the death
// animation, blinking, lights at start and the projection.
#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gl_test_support.h"
#include "maze4_fixture.h"

namespace {

using m4::Juego;

class Dibujo : public Juego {
   protected:
    void SetUp() override
    {
        Juego::SetUp();
        reshape(gltest::kWidth, gltest::kHeight);
        camara = 0;
        ortho = false;
        x_rotate = y_rotate = 0;
    }
    void TearDown() override
    {
        std::string primero;
        EXPECT_EQ(0, gltest::drainGlErrors(&primero)) << primero;
    }
    // One frame from above (the classic camera), left in the back buffer.
    e2e::Image vistaClasica()
    {
        camara = 2;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        displayLuces();
        initTransformation();
        drawObjects();
        glFinish();
        return gltest::readBackBuffer();
    }
    // Cell (5,5), world (20, 20), from straight above with north at the top, 16 by 12 units in view.
    static void desdeArriba()
    {
        glViewport(0, 0, gltest::kWidth, gltest::kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-8, 8, -6, 6, 1, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(20, 50, 20, 20, 0, 20, 0, 0, -1);
    }
    // Window coordinates (x, y from the bottom left) of a world point under the current matrices.
    static std::vector<double> proyectar(double x, double y, double z)
    {
        GLdouble mv[16], pr[16], wx, wy, wz;
        GLint vp[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        glGetDoublev(GL_PROJECTION_MATRIX, pr);
        glGetIntegerv(GL_VIEWPORT, vp);
        gluProject(x, y, z, mv, pr, vp, &wx, &wy, &wz);
        return {wx, wy};
    }
    // Pixel (image coordinates) of a world point under the current matrices.
    static e2e::Rgb en(const e2e::Image& img, double x, double y, double z)
    {
        const std::vector<double> p = proyectar(x, y, z);
        return img.at(int(p[0]), img.height - 1 - int(p[1]));
    }
    // A square of 40 pixels around a world point.
    static e2e::Rect alrededor(double x, double y, double z)
    {
        const std::vector<double> p = proyectar(x, y, z);
        return {int(p[0]) - 20, gltest::kHeight - 1 - int(p[1]) - 20, 40, 40};
    }
    // The red ghost's tinted, lit texture: red well above green and blue.
    static bool rojizo(e2e::Rgb c) { return c.r >= 120 && c.r > c.g + 50 && c.r > c.b + 50; }
    static int cuenta(const e2e::Image& img, const e2e::ColourClass& c) { return e2e::countPixels(img, c); }
};

TEST_F(Dibujo, EveryModelLeavesMatricesTexturingAndLightingAsItFoundThem)
{
    const std::vector<std::pair<const char*, std::function<void()>>> modelos = {
        {"nomper", [] { nomperDraw(nomper); }},
        {"nomper low",
         [] {
             nomper->detalleAlto = false;
             nomperDraw(nomper);
         }},
        {"dying nomper",
         [] {
             nomper->estado = 0;
             nomperDraw(nomper);
         }},
        {"walls", [] { mapaDraw(mapa); }},
        {"walls low",
         [] {
             mapa->detalleAlto = false;
             mapaDraw(mapa);
         }},
        {"cherry", [] { drawFruta(cereza); }},
        {"pellets",
         [] {
             drawBola(Bola{0, 0, 4, 3, 4});
             drawBola(Bola{1, 0, 4, 3, 4});
         }},
        {"life icon", [] { drawVida(); }},
        {"text", [] { drawString("12\n34", 1, 2, 8); }},
        {"frame", [] { drawObjects(); }},
    };
    GLint mv0, pr0, mv1, pr1;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &mv0);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &pr0);
    for (const auto& m : modelos) {
        SCOPED_TRACE(m.first);
        glEnable(GL_LIGHTING);
        m.second();
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &mv1);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &pr1);
        EXPECT_EQ(mv0, mv1);
        EXPECT_EQ(pr0, pr1);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        GLint frente = 0;
        glGetIntegerv(GL_FRONT_FACE, &frente);
        EXPECT_EQ(GL_CCW, frente);
        EXPECT_EQ(0, gltest::drainGlErrors());
    }

    // The ghosts in every state and detail, with and without textures and light: texturing and texture
    // coordinate generation end off, lighting ends as conLuz says.
    for (int estado = 0; estado <= 4; ++estado) {
        for (int variante = 0; variante < 4; ++variante) {
            SCOPED_TRACE(estado * 10 + variante);
            fantasma_char* f = fantasma[1];
            f->estado = estado;
            f->detalleAlto = variante % 2 == 0;
            f->conTextura = variante < 2;
            f->conLuz = variante != 3;
            glEnable(GL_LIGHTING);
            glPushMatrix();
            for (int k = 0; k < 25; ++k) fantasmaDraw(f);
            glPopMatrix();
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &mv1);
            EXPECT_EQ(mv0, mv1);
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
            if (estado <= 3) {
                EXPECT_EQ(f->conLuz, glIsEnabled(GL_LIGHTING) == GL_TRUE);
            }
            EXPECT_EQ(0, gltest::drainGlErrors());
        }
    }
    glEnable(GL_LIGHTING);
}

TEST_F(Dibujo, TopViewShowsWallsDoorPelletsNomperGhostsAndScore)
{
    const e2e::Image img = vistaClasica();
    EXPECT_TRUE(e2e::colour::blue(en(img, 0, 2, 0))) << "corner pipe";
    EXPECT_TRUE(e2e::colour::yellow(en(img, 44, 3, 64))) << "Nomper";
    EXPECT_TRUE(e2e::colour::white(en(img, 8, 3, 4))) << "pellet";
    EXPECT_TRUE(e2e::colour::yellow(en(img, 4, 3, 8))) << "power pellet";
    const e2e::Rgb puerta = en(img, 44, 2, 32);
    EXPECT_TRUE(puerta.r > 120 && puerta.r > puerta.b)
        << "pink door " << int(puerta.r) << "," << int(puerta.b);
    EXPECT_GT(e2e::countPixels(img, alrededor(44, 4.5, 28), rojizo), 100) << "red ghost above the door";
    EXPECT_GT(cuenta(img, e2e::colour::blue), 20000);
    const bool ok = e2e::colour::blue(en(img, 0, 2, 0)) && e2e::colour::yellow(en(img, 44, 3, 64));
    if (!ok) gltest::keep(img, "maze4_top_view");
}

TEST_F(Dibujo, EachBoardCharacterDrawsItsPipePiece)
{
    // Looked at from above with lighting off, one character on cell (5,5) = world (20, 20), probed 1.5
    // and 3 units east, west, north and south of the centre (E1, E3, ...) and at the centre (C).
    struct Caso {
        char c;
        const char* dibujados;  // probes that show the pipe; every other shows nothing (C only if named)
    };
    const Caso casos[] = {
        {'-', "E1 E3"},
        {'>', "E1 E3"},
        {'<', "C E1 E3 W1 W3"},
        {'x', "C E1 E3 W1 W3"},
        {'|', "C N1 S1"},
        {'a', "C N1 N3 S1 S3"},
        {'y', "C N1 N3 S1 S3"},
        {'A', "C N1 N3 S1"},
        {'o', "C"},
        {'T', "C S1 S3"},
        {'t', "C S1 S3"},
        {' ', "c"},
        {'P', "c"},
        {'n', "c"},
    };
    const char* const sondas[] = {"E1", "E3", "W1", "W3", "N1", "N3", "S1", "S3"};
    auto vacio = [] {
        for (auto& fila : mapa->filas)
            for (int c = 0; c < MAPA_COLUMNAS; ++c) fila[c] = ' ';
    };
    glDisable(GL_LIGHTING);
    desdeArriba();
    glClearColor(0, 0, 0, 1);
    for (const Caso& k : casos) {
        vacio();
        mapa->filas[5][5] = k.c;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        mapaDraw(mapa);
        const e2e::Image img = gltest::readBackBuffer();
        const std::string dibujados = k.dibujados;
        for (const char* sonda : sondas) {
            const double d = sonda[1] == '1' ? 1.5 : 3;
            const double dx = sonda[0] == 'E' ? d : sonda[0] == 'W' ? -d : 0;
            const double dz = sonda[0] == 'S' ? d : sonda[0] == 'N' ? -d : 0;
            const bool esperado = dibujados.find(sonda) != std::string::npos;
            EXPECT_EQ(esperado, e2e::colour::blue(en(img, 20 + dx, 2, 20 + dz)))
                << "'" << k.c << "' " << sonda;
        }
        if (dibujados.find('C') != std::string::npos) {
            EXPECT_TRUE(e2e::colour::blue(en(img, 20, 2, 20))) << k.c;
        }
        if (dibujados.find('c') != std::string::npos) {
            EXPECT_TRUE(e2e::colour::black(en(img, 20, 2, 20))) << k.c;
        }
    }
    vacio();
    // The door: pink, with joints 2 units either side.
    mapa->filas[5][5] = '_';
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    mapaDraw(mapa);
    const e2e::Image img = gltest::readBackBuffer();
    for (double dx : {-2.0, 0.0, 2.0})
        EXPECT_TRUE(e2e::colour::near({255, 153, 153}, 10)(en(img, 20 + dx, 2, 20)));
    EXPECT_FALSE(e2e::colour::near({255, 153, 153}, 10)(en(img, 20, 2, 22)));
    glEnable(GL_LIGHTING);
}

TEST_F(Dibujo, EatenGhostPauseHidesTheNomperAndDyingHidesTheGhosts)
{
    // A pop-up while play runs (the cherry's) leaves the Nomper; while halted (a ghost eaten) it goes.
    contadorMostrarPuntos = 1;
    mostrarPuntos = 100;
    estadoJuego.detenido = false;
    e2e::Image img = vistaClasica();
    EXPECT_TRUE(e2e::colour::yellow(en(img, 44, 3, 64)));
    EXPECT_EQ(2, contadorMostrarPuntos);
    estadoJuego.detenido = true;
    img = vistaClasica();
    EXPECT_FALSE(e2e::colour::yellow(en(img, 44, 3, 64)));
    contadorMostrarPuntos = 0;

    nomper->estado = 0;
    img = vistaClasica();
    EXPECT_EQ(0, e2e::countPixels(img, alrededor(44, 4.5, 28), rojizo));
    EXPECT_TRUE(e2e::colour::yellow(en(img, 44, 3, 64)));
}

TEST_F(Dibujo, PelletsUnderTheNomperAreEatenByTheFrame)
{
    m4::ponerNomper(2, 1, OESTE);
    nomper->pos.x = 6;  // half-way between the pellets of (1,1) and (2,1)
    const int antes = infop->cantidadBolas;
    vistaClasica();
    EXPECT_EQ(antes - 2, infop->cantidadBolas) << "(1,1) and (2,1) within reach, (3,1) not";
    EXPECT_EQ(1, infop->bolas[0].comida);
    EXPECT_EQ(1, infop->bolas[1].comida);
    EXPECT_EQ(0, infop->bolas[2].comida);
    EXPECT_EQ(20, estadoJuego.puntos);
}

TEST_F(Dibujo, DeathAnimationRunsOutAfterThreeHundredFiveFramesThenTheNomperIsWhole)
{
    nomper->estado = 0;
    int frames = 0;
    while (!nomper->deathDone && frames < 400) {
        EXPECT_TRUE(nomperPasoMuerte(nomper));
        ++frames;
    }
    EXPECT_EQ(305, frames);
    EXPECT_EQ(1, nomper->estado);
    EXPECT_NEAR(0.2f * 305, nomper->giro, 0.01f);
    nomper->estado = 0;
    EXPECT_FALSE(nomperPasoMuerte(nomper));
    EXPECT_EQ(1, nomper->estado);
    EXPECT_EQ(1, nomper->escala);
    EXPECT_FALSE(nomper->deathDone);
}

TEST_F(Dibujo, BlinkingShowsOwnThenFrightenedThenPlainLooks)
{
    fantasma_char* f = fantasma[0];
    std::vector<int> vistas;
    for (int k = 0; k < 22; ++k) vistas.push_back(fantasmaPasoParpadeo(f));
    std::vector<int> esperado(10, 0);
    esperado.insert(esperado.end(), 10, 1);
    esperado.push_back(2);
    esperado.push_back(0);
    EXPECT_EQ(esperado, vistas);
}

TEST_F(Dibujo, BlinkingHeadWhoseTurnBindsNothingKeepsTheBodysTexture)
{
    // A blinking ghost on cell (5,5) seen from above, unlit, where only the top of its head shows. Its own
    // head is near white; the frightened textures are deep blue. When the counter runs out at the head,
    // nothing is bound for it and it is drawn with the frightened body texture still on.
    struct Caso {
        int parpadeo;  // before the frame: the body tests it, the head the value after
        bool azul;
    };
    fantasma_char* f = fantasma[1];
    f->estado = FANTASMA_PARPADEANDO;
    f->pos = {20, 0, 20};
    f->conLuz = false;  // the eyebrows leave lighting off
    glDisable(GL_LIGHTING);
    desdeArriba();
    for (const Caso c : {Caso{0, false}, Caso{9, true}, Caso{19, true}, Caso{20, false}}) {
        f->parpadeo = c.parpadeo;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushMatrix();
        fantasmaDraw(f);
        glPopMatrix();
        const e2e::Image img = gltest::readBackBuffer();
        const e2e::Rgb cima = en(img, 20, 7, 20);
        EXPECT_EQ(c.azul, e2e::colour::blue(cima))
            << c.parpadeo << ": " << int(cima.r) << "," << int(cima.g) << "," << int(cima.b);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    }
    glEnable(GL_LIGHTING);
}

TEST_F(Dibujo, NewGameLightsAreGreenSpecularWithShininessNine)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    displayLuces();
    GLfloat v[4];
    glGetLightfv(GL_LIGHT0, GL_SPECULAR, v);
    EXPECT_EQ(0, v[0]);
    EXPECT_EQ(1, v[1]);
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, v);
    EXPECT_EQ(1, v[1]);
    EXPECT_EQ(0, v[2]);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, v);
    EXPECT_EQ(9, v[0]);
    glGetLightfv(GL_LIGHT0, GL_POSITION, v);
    EXPECT_EQ(48, v[0]);
    EXPECT_EQ(78, v[2]);
    EXPECT_EQ(1, v[3]);

    onMenu(11);  // light specular "Por defecto": white, not the new game's green
    onMenu(29);  // "luz direccional"
    displayLuces();
    glGetLightfv(GL_LIGHT0, GL_SPECULAR, v);
    EXPECT_EQ(1, v[0]);
    glGetLightfv(GL_LIGHT0, GL_POSITION, v);
    EXPECT_EQ(1, v[2]);
    EXPECT_EQ(0, v[3]);
    onMenu(28);
}

TEST_F(Dibujo, CamerasLookAtTheirPointsAndTheMouseTurnsAboutTheBoardsAxis)
{
    const auto pantalla = proyectar;
    const std::vector<double> centro = {gltest::kWidth / 2.0, gltest::kHeight / 2.0};
    nomper->pos = {20, 3, 36};
    struct Caso {
        int camara;
        double x, y, z;  // the point seen at the middle of the window
    };
    camx = 44, camy = 83, camz = 164;
    estadoJuego.centro[1] = -17;
    for (const Caso c :
         {Caso{0, (20 + 138) / 4.0, -17, (36 + 96) / 5.0}, Caso{1, 20, 3, 36}, Caso{2, 44, 0, 44}}) {
        camara = c.camara;
        x_rotate = y_rotate = 0;
        initTransformation();
        const std::vector<double> p = pantalla(c.x, c.y, c.z);
        EXPECT_NEAR(centro[0], p[0], 0.01) << c.camara;
        EXPECT_NEAR(centro[1], p[1], 0.01) << c.camara;
        // Turning about y keeps the vertical axis through (46, 48) in place; tilting about x keeps the
        // horizontal axis at z = 48.
        const std::vector<double> eje = pantalla(46, 0, 48), ejeX = pantalla(10, 0, 48);
        y_rotate = 40;
        initTransformation();
        const std::vector<double> eje2 = pantalla(46, 0, 48);
        EXPECT_NEAR(eje[0], eje2[0], 0.01) << c.camara;
        EXPECT_NEAR(eje[1], eje2[1], 0.01) << c.camara;
        EXPECT_GT(std::abs(pantalla(c.x, c.y, c.z)[0] - p[0]) + std::abs(pantalla(c.x, c.y, c.z)[1] - p[1]),
                  1);
        y_rotate = 0;
        x_rotate = 30;
        initTransformation();
        const std::vector<double> ejeX2 = pantalla(10, 0, 48);
        EXPECT_NEAR(ejeX[0], ejeX2[0], 0.01) << c.camara;
        EXPECT_NEAR(ejeX[1], ejeX2[1], 0.01) << c.camara;
    }
    EXPECT_EQ((20 + 138) / 4.0f, estadoJuego.centro[0]);
    x_rotate = 0;
}

TEST_F(Dibujo, ProjectionKeepsTheNarrowSideAndSurvivesAnEmptyWindow)
{
    struct Caso {
        int w, h;
        bool orto;
        float p0, p5;  // x and y scale of the projection matrix
    };
    const Caso casos[] = {
        {800, 600, false, 60.0f / (20 / 0.75f), 3},
        {600, 800, false, 3, 60.0f / (20 * (800.0f / 600))},
        {800, 600, true, 2 / (32 / 0.75f), 2.0f / 32},
        {600, 800, true, 2.0f / 32, 2 / (32 * (800.0f / 600))},
        {0, 600, false, 3, 3},
        {800, 0, false, 3, 3},
    };
    for (const Caso& c : casos) {
        reshape(c.w, c.h);
        ortho = c.orto;
        initTransformation();
        GLfloat p[16];
        glGetFloatv(GL_PROJECTION_MATRIX, p);
        EXPECT_NEAR(c.p0, p[0], 1e-4) << c.w << "x" << c.h << (c.orto ? " ortho" : "");
        EXPECT_NEAR(c.p5, p[5], 1e-4) << c.w << "x" << c.h << (c.orto ? " ortho" : "");
        EXPECT_EQ(0, gltest::drainGlErrors());
    }
    reshape(gltest::kWidth, gltest::kHeight);
    ortho = false;
}

}  // namespace
