// Drawing: models leave GL state clean, the top view shows the scene, the frame's rules, the death
// animation, blinking, lights at start and the projection.
#include <GL/freeglut.h>
#include <GL/glu.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gl_test_support.h"
#include "maze4_fixture.h"

namespace {

namespace regla = m4::regla;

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
    // Looking along +z at the plane z = cz from 50 units before it, (cx, cy) in the middle, `medio` units
    // to either side: the front of a ghost, which faces -z.
    static void deFrente(double cx, double cy, double cz, double medio)
    {
        glViewport(0, 0, gltest::kWidth, gltest::kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-medio, medio, -medio * 0.75, medio * 0.75, 1, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(cx, cy, cz - 50, cx, cy, cz, 0, 1, 0);
    }
    // Looking along -z from z = -2, the side from which the board is seen: only what lies north of the
    // board (the score, the lives) is in view.
    static void alNorte(double cx, double cy, double medio)
    {
        glViewport(0, 0, gltest::kWidth, gltest::kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-medio, medio, -medio * 0.75, medio * 0.75, 0.1, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(cx, cy, -2, cx, cy, -10, 0, 1, 0);
    }
    // Clears, draws under the current matrices and reads the picture back.
    static e2e::Image dibujar(const std::function<void()>& f, float fondo = 0)
    {
        glClearColor(fondo, fondo, fondo, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushMatrix();
        f();
        glPopMatrix();
        glFinish();
        return gltest::readBackBuffer();
    }
    // A square of 2 * r units around a world point in the plane z, in image pixels (2 * ry high if given).
    static e2e::Rect cuadrado(double x, double y, double z, double r, double ry = -1)
    {
        if (ry < 0) ry = r;
        const std::vector<double> a = proyectar(x - r, y - ry, z), b = proyectar(x + r, y + ry, z);
        const int x0 = int(std::min(a[0], b[0])), x1 = int(std::max(a[0], b[0]));
        const int y0 = int(std::min(a[1], b[1])), y1 = int(std::max(a[1], b[1]));
        return {x0, gltest::kHeight - 1 - y1, x1 - x0, y1 - y0};
    }
    // Pixels that are lit in one picture and black in the other.
    static int formaDistinta(const e2e::Image& a, const e2e::Image& b, e2e::Rect r)
    {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                n += e2e::colour::black(a.at(x, y)) != e2e::colour::black(b.at(x, y));
        return n;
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

TEST_F(Dibujo, TopViewShowsWallsDoorPelletsNomperAndGhosts)
{
    for (fantasma_char* f : fantasma) f->pos = {-100, 0, -100};
    const e2e::Image img = vistaClasica();
    // The frame places every ghost, the last one too, from its cell: ghost 0 above the door, the others
    // in the house.
    const float lugares[4][2] = {{44, 28}, {40, 40}, {44, 40}, {48, 40}};
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        EXPECT_EQ(lugares[i][0], fantasma[i]->pos.x) << i;
        EXPECT_EQ(lugares[i][1], fantasma[i]->pos.z) << i;
    }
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

struct Sentido {
    PuntoCardinal d;
    float o0, o1;  // the facing of that direction
    int dx, dz;    // one unit that way
};
const Sentido SENTIDOS[] = {
    {NORTE, 0, 0, 0, -1}, {ESTE, 0, -1, 1, 0}, {SUR, -1, 0, 0, 1}, {OESTE, 0, 1, -1, 0}};

TEST_F(Dibujo, TheMouthOpensAndTheGhostsLookTheWayTheyFace)
{
    // From above, unlit. The Nomper with its jaws wide open shows no yellow 2.5 units ahead, where the
    // mouth gapes, and its yellow back 2.5 units behind; a ghost's eyes stand out 3 to 3.5 units ahead of
    // its centre, beside the line it faces along, and nothing stands out behind it.
    glDisable(GL_LIGHTING);
    desdeArriba();
    nomper->pos = {20, 3, 20};
    nomper->mandibulaSuperior = 62.5f;
    nomper->mandibulaInferior = -62.5f;
    fantasma_char* f = fantasma[0];
    f->pos = {20, 0, 20};
    f->conTextura = false;
    f->conLuz = false;
    for (const Sentido& s : SENTIDOS) {
        SCOPED_TRACE(s.d);
        nomper->orientacion[0] = f->orientacion[0] = s.o0;
        nomper->orientacion[1] = f->orientacion[1] = s.o1;
        e2e::Image img = dibujar([] { nomperDraw(nomper); });
        EXPECT_FALSE(e2e::colour::yellow(en(img, 20 + 2.5 * s.dx, 6, 20 + 2.5 * s.dz)));
        EXPECT_TRUE(e2e::colour::yellow(en(img, 20 - 2.5 * s.dx, 6, 20 - 2.5 * s.dz)));
        img = dibujar([f] { fantasmaDraw(f); });
        for (double lado : {-0.75, 0.75}) {
            const double x = 20 + 3.25 * s.dx + lado * s.dz, z = 20 + 3.25 * s.dz + lado * s.dx;
            EXPECT_TRUE(e2e::colour::white(en(img, x, 6, z))) << lado;
            EXPECT_TRUE(e2e::colour::black(en(img, 40 - x, 6, 40 - z))) << lado;
        }
    }
    glEnable(GL_LIGHTING);
}

TEST_F(Dibujo, ModelsHaveTheirSizesAndColours)
{
    // Unlit, so that each part shows the colour it is drawn in.
    glDisable(GL_LIGHTING);
    const auto es = [](e2e::Rgb esperado) { return e2e::colour::near(esperado, 2); };
    desdeArriba();
    // A pellet: a white cube of side 0.55; a power pellet: a sphere of radius 1.2 in (1, 1, 0.3).
    e2e::Image img = dibujar([] {
        drawBola(Bola{0, 0, 18, 3, 20});
        drawBola(Bola{1, 0, 22, 3, 20});
    });
    EXPECT_TRUE(es({255, 255, 255})(en(img, 18.2, 3, 20.2)));
    EXPECT_TRUE(es({0, 0, 0})(en(img, 18.4, 3, 20)));
    EXPECT_TRUE(es({255, 255, 77})(en(img, 22.9, 3, 20)));
    EXPECT_TRUE(es({0, 0, 0})(en(img, 23.35, 3, 20)));
    // The Nomper's mouth, wide open toward the viewer, is (1, 0, 0.1) above and below the middle.
    nomper->pos = {20, 3, 20};
    nomper->orientacion[0] = nomper->orientacion[1] = 0;
    nomper->mandibulaSuperior = 62.5f;
    nomper->mandibulaInferior = -62.5f;
    deFrente(20, 3, 20, 6);
    img = dibujar([] { nomperDraw(nomper); });
    for (const double y : {1.0, 3.0, 5.0}) EXPECT_TRUE(es({255, 0, 26})(en(img, 20, y, 17))) << y;
    desdeArriba();
    // The cherry's stems (0, 0.5, 0) and fruits (0.8, 0, 0.9).
    img = dibujar([] { drawFruta(Fruta{1, 20, 4, 20, 0}); });
    EXPECT_GT(e2e::countPixels(img, es({0, 128, 0})), 100);
    EXPECT_GT(e2e::countPixels(img, es({204, 0, 230})), 100);

    // A ghost from the front: a body from the floor to the head (radius 3, 4.2 high) in its colour; an
    // eaten ghost has none.
    fantasma_char* f = fantasma[0];
    f->pos = {20, 0, 20};
    f->orientacion[0] = f->orientacion[1] = 0;
    f->conTextura = false;
    f->conLuz = false;
    deFrente(20, 3, 20, 6);
    img = dibujar([f] { fantasmaDraw(f); });
    for (const double y : {0.2, 2.0, 3.9}) EXPECT_TRUE(es({255, 77, 77})(en(img, 22, y, 17))) << y;
    EXPECT_TRUE(es({0, 0, 0})(en(img, 22, -0.2, 17)));
    EXPECT_TRUE(es({0, 0, 0})(en(img, 23.2, 2, 17)));
    f->estado = 2;
    img = dibujar([f] { fantasmaDraw(f); });
    EXPECT_TRUE(es({0, 0, 0})(en(img, 22, 2, 17)));
    glEnable(GL_LIGHTING);
}

TEST_F(Dibujo, EyebrowsTiltCalmWhenNormalOrBlinkingAndFearfulOtherwise)
{
    // From the front, unlit and untextured: each black eyebrow, 1.6 long, centred 0.75 beside the middle
    // at height 5.8, is tilted 25 degrees; its outer end is 0.25 units up when calm (normal, blinking)
    // and 0.25 units down when afraid (frightened, eyes only).
    struct Caso {
        int estado;
        bool calma;
    };
    fantasma_char* f = fantasma[1];
    f->pos = {20, 0, 20};
    f->orientacion[0] = f->orientacion[1] = 0;  // facing north, -z, toward the camera
    f->conTextura = false;
    f->conLuz = false;
    glDisable(GL_LIGHTING);
    deFrente(20, 5.5, 20, 4);
    for (const Caso c : {Caso{0, true}, Caso{1, false}, Caso{2, false}, Caso{3, true}}) {
        f->estado = c.estado;
        const e2e::Image img = dibujar([f] { fantasmaDraw(f); }, 0.5f);  // only the eyebrows are black
        for (double lado : {-1.0, 1.0}) {
            const double x = 20 + lado * (0.75 + 0.54);
            EXPECT_EQ(c.calma, e2e::colour::black(en(img, x, 5.8 + 0.25, 17.5))) << c.estado << " " << lado;
            EXPECT_EQ(!c.calma, e2e::colour::black(en(img, x, 5.8 - 0.25, 17.5))) << c.estado << " " << lado;
        }
    }
    glEnable(GL_LIGHTING);
}

TEST_F(Dibujo, GhostsHaveTheirColoursAndTexturesFromTheirFiles)
{
    // Untextured and unlit, from the front: the body shows the ghost's own colour.
    const float colores[4][3] = {{1, 0.3f, 0.3f}, {0.1f, 0.8f, 0.85f}, {1, 0.8f, 0.1f}, {1, 0.7f, 0.7f}};
    glDisable(GL_LIGHTING);
    deFrente(20, 2, 20, 6);
    for (int i = 0; i < 4; ++i) {
        fantasma_char* f = fantasma[i];
        f->pos = {20, 0, 20};
        f->orientacion[0] = f->orientacion[1] = 0;
        f->conTextura = false;
        f->conLuz = false;
        const e2e::Image img = dibujar([f] { fantasmaDraw(f); });
        const e2e::Rgb c = en(img, 20, 2, 17);
        const e2e::Rgb esperado = {uint8_t(std::lround(colores[i][0] * 255)),
                                   uint8_t(std::lround(colores[i][1] * 255)),
                                   uint8_t(std::lround(colores[i][2] * 255))};
        EXPECT_TRUE(e2e::colour::near(esperado, 2)(c))
            << "ghost " << i << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
    // Frightened or blinking, an untextured body is white, whatever the ghost's own colour, through a
    // whole blink cycle.
    for (const int estado : {regla::ASUSTADO, regla::PARPADEANDO}) {
        fantasma_char* f = fantasma[0];
        f->estado = estado;
        for (int cuadro = 0; cuadro < 11; ++cuadro) {
            const e2e::Image img = dibujar([f] { fantasmaDraw(f); });
            const e2e::Rgb c = en(img, 20, 2, 17);
            EXPECT_TRUE(e2e::colour::near({255, 255, 255}, 2)(c))
                << "estado " << estado << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
        }
    }
    glEnable(GL_LIGHTING);

    // Each record holds the images of its files, and every ghost the eye of "fantasma_ojo1.tga".
    const char* const pieles[4] = {"fantasma_skin_r.tga", "fantasma_skin_t.tga", "fantasma_skin_n.tga",
                                   "fantasma_skin_p.tga"};
    const char* const cabezas[4] = {"fantasma_head_r.tga", "fantasma_head_t.tga", "fantasma_head_n.tga",
                                    "fantasma_head_p.tga"};
    const auto igual = [](const char* archivo, const textura* t) {
        textura leida{};
        const bool ok =
            cargarTGA(archivo, &leida) && t && t->id != 0 && leida.ancho == t->ancho &&
            leida.alto == t->alto && leida.bpp == t->bpp &&
            std::equal(leida.datos, leida.datos + leida.ancho * leida.alto * leida.bpp / 8, t->datos);
        liberarTextura(&leida);
        return ok;
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(igual(pieles[i], fantasma[i]->piel)) << i;
        EXPECT_TRUE(igual(cabezas[i], fantasma[i]->cabeza)) << i;
        EXPECT_TRUE(igual("fantasma_ojo1.tga", fantasma[i]->ojo)) << i;
    }
    EXPECT_TRUE(igual("fantasma_skin_comible.tga", skincomible));
    EXPECT_TRUE(igual("fantasma_head_comible.tga", headcomible));
}

TEST_F(Dibujo, ScoreTextLivesAndTheRisingPopUp)
{
    // The score: "     SCORE %i" in white, unlit, lines 3 wide, 8 units high from (10, 3) in the plane
    // z = -8, in the stroke font scaled by 8/153: drawn here as that, it must match the frame's.
    const auto texto = [](const char* s, double x, double y, double z, double tamano) {
        glPushMatrix();
        glTranslated(x, y, z);
        glScaled(tamano / 153, tamano / 153, 1);
        for (const char* p = s; *p; ++p) glutStrokeCharacter(GLUT_STROKE_ROMAN, *p);
        glPopMatrix();
    };
    // A game's first score, 0, shows its digit too.
    struct Puntos {
        int puntos;
        const char* texto;
    };
    for (const Puntos p : {Puntos{1230, "     SCORE 1230"}, Puntos{0, "     SCORE 0"}}) {
        SCOPED_TRACE(p.texto);
        estadoJuego.puntos = p.puntos;
        estadoJuego.vidas = 0;
        alNorte(50, 7, 50);
        const e2e::Image marco = dibujar([] { drawObjects(); });
        const e2e::Image esperado = dibujar([&] {
            glDisable(GL_LIGHTING);
            glColor3f(1, 1, 1);
            glLineWidth(3);
            texto(p.texto, 10, 3, -8, 8);
            glLineWidth(1);
            glEnable(GL_LIGHTING);
        });
        const e2e::Rect banda = cuadrado(50, 7, -8, 45);
        EXPECT_GT(cuenta(esperado, e2e::colour::white), 1000);
        EXPECT_LT(formaDistinta(marco, esperado, banda), 50);
        EXPECT_EQ(cuenta(marco, e2e::colour::near({255, 255, 255}, 0)),
                  cuenta(marco, [](e2e::Rgb c) { return !e2e::colour::black(c); }))
            << "the score is plain white";
        if (formaDistinta(marco, esperado, banda) >= 50) gltest::keep(marco, "maze4_score");
    }

    // The lives: upright icons of radius 2 from (12, 6, -3), 8 units apart, one per life.
    alNorte(24, 6, 16);
    for (int vidas = 0; vidas <= 3; ++vidas) {
        estadoJuego.vidas = vidas;
        const e2e::Image img = dibujar([] { drawObjects(); });
        for (int k = 0; k < 4; ++k) {
            const int amarillos =
                e2e::countPixels(img, cuadrado(12 + 8 * k, 6, -3, 2.2), e2e::colour::yellow);
            if (k < vidas)
                EXPECT_GT(amarillos, 1000) << vidas << " lives, icon " << k;
            else
                EXPECT_EQ(0, amarillos) << vidas << " lives, icon " << k;
            // Nothing in the gaps of 4 units between them.
            EXPECT_EQ(0, e2e::countPixels(img, cuadrado(8 + 8 * k, 6, -3, 1.7, 2.2), e2e::colour::yellow))
                << vidas << " lives, gap before icon " << k;
        }
    }

    // The pop-up: its number, 4 units high, rises a tenth of a unit for every frame it has shown.
    contadorMostrarPuntos = 50;
    mostrarPuntos = 400;
    posicionPuntos = {-40, 3, -30};
    alNorte(-36, 9, 8);
    const e2e::Image arriba = dibujar([] { drawObjects(); });
    EXPECT_EQ(51, contadorMostrarPuntos);
    const e2e::Image esperado2 = dibujar([&] {
        glLineWidth(3);
        texto("400", -40, 3 + 5.0, -30, 4);
        glLineWidth(1);
    });
    EXPECT_GT(e2e::countPixels(esperado2, [](e2e::Rgb c) { return !e2e::colour::black(c); }), 300);
    EXPECT_LT(formaDistinta(arriba, esperado2, cuadrado(-36, 9, -30, 8)), 30);
    contadorMostrarPuntos = 0;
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
    // Every other piece is (0, 0, 0.8).
    mapa->filas[5][5] = '-';
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    mapaDraw(mapa);
    EXPECT_TRUE(e2e::colour::near({0, 0, 204}, 2)(en(gltest::readBackBuffer(), 21.5, 2, 20)));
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

    // The board's last pellet, in the bottom-right corner (21,22), is looked at too.
    const int ultima = infop->totalBolas - 1;
    m4::ponerNomper(21, 22, OESTE);
    vistaClasica();
    EXPECT_EQ(1, infop->bolas[ultima].comida);
    EXPECT_EQ(antes - 3, infop->cantidadBolas);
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
    f->estado = regla::PARPADEANDO;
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
    onMenu(28);  // "luz posicional": back at the new game's position, w = 1
    displayLuces();
    glGetLightfv(GL_LIGHT0, GL_POSITION, v);
    EXPECT_EQ(48, v[0]);
    EXPECT_EQ(28, v[1]);
    EXPECT_EQ(78, v[2]);
    EXPECT_EQ(1, v[3]);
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

TEST_F(Dibujo, EachCameraModeAndProjectionGivesItsWholeMatrix)
{
    // Built here from the numbers of each mode, eye, point looked at, up, near and far planes, and the
    // mouse's turn about (46, 48) and tilt at z = 48, and compared with the game's whole matrices.
    const auto matriz = [](GLenum cual) {
        std::vector<float> m(16);
        glGetFloatv(cual, m.data());
        return m;
    };
    const auto cerca = [](const std::vector<float>& a, const std::vector<float>& b) {
        for (int k = 0; k < 16; ++k)
            if (std::abs(a[k] - b[k]) > 1e-4f * std::max(1.0f, std::abs(b[k]))) return false;
        return true;
    };
    nomper->pos = {20, 3, 36};
    camx = 44, camy = 83, camz = 164;
    estadoJuego.centro[1] = -17;
    x_rotate = 30;
    y_rotate = 40;
    struct Vista {
        int camara;
        double ojo[3], punto[3], arriba[3];
    };
    const Vista vistas[] = {
        {0, {44, 83, 164}, {(20 + 138) / 4.0, -17, (36 + 96) / 5.0}, {0, 1, 0}},
        {1, {20, 28, 76}, {20, 3, 36}, {0, 1, 0}},
        {2, {44, 160, 44}, {44, 0, 44}, {0, 0, -1}},
        {3, {}, {}, {}},  // no view of its own
    };
    for (const Vista& v : vistas) {
        camara = v.camara;
        initTransformation();
        const std::vector<float> juego = matriz(GL_MODELVIEW_MATRIX);
        glLoadIdentity();
        if (v.camara < 3)
            gluLookAt(v.ojo[0], v.ojo[1], v.ojo[2], v.punto[0], v.punto[1], v.punto[2], v.arriba[0],
                      v.arriba[1], v.arriba[2]);
        glTranslatef(0, 0, 48);
        glTranslatef(46, 0, 0);
        glRotatef(40, 0, 1, 0);
        glTranslatef(-46, 0, 0);
        glRotatef(30, 1, 0, 0);
        glTranslatef(0, 0, -48);
        EXPECT_TRUE(cerca(juego, matriz(GL_MODELVIEW_MATRIX))) << "camera " << v.camara;
    }
    x_rotate = y_rotate = 0;
    camara = 0;

    struct Proyeccion {
        int w, h;
        bool orto;
        double izquierda, derecha, abajo, arriba, cerca, lejos;
    };
    const Proyeccion proyecciones[] = {
        {800, 600, false, -40 / 3.0, 40 / 3.0, -10, 10, 30, 470},
        {600, 800, false, -10, 10, -40 / 3.0, 40 / 3.0, 30, 470},
        {800, 600, true, -64 / 3.0, 64 / 3.0, -16, 16, 30, 70},
        {600, 800, true, -16, 16, -64 / 3.0, 64 / 3.0, 30, 70},
    };
    for (const Proyeccion& p : proyecciones) {
        reshape(p.w, p.h);
        ortho = p.orto;
        initTransformation();
        const std::vector<float> juego = matriz(GL_PROJECTION_MATRIX);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (p.orto)
            glOrtho(p.izquierda, p.derecha, p.abajo, p.arriba, p.cerca, p.lejos);
        else
            glFrustum(p.izquierda, p.derecha, p.abajo, p.arriba, p.cerca, p.lejos);
        glMatrixMode(GL_MODELVIEW);
        EXPECT_TRUE(cerca(juego, matriz(GL_PROJECTION_MATRIX)))
            << p.w << "x" << p.h << (p.orto ? " ortho" : "");
    }
    reshape(gltest::kWidth, gltest::kHeight);
    ortho = false;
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
