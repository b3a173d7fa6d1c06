// What each drawing call of a frame uses: the texture and polygon mode of the maze and of the pieces in
// every view, the materials that the pieces leave per shading mode, and the pellets' sphere sizes.
#include <GL/freeglut.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Bola.h"
#include "Drawer.h"
#include "gl_test_support.h"
#include "maze1_fixture.h"

using namespace maze1test;

namespace {

// One drawing call of the game, with the state it ran in.
struct Llamada {
    std::string que;   // "cube" (the cube array), "mesh" (a mesh of the game), "solid" (a GLUT solid)
    GLenum primitiva;  // of a mesh
    GLint modo;        // polygon mode of the front faces
    bool texturado;    // 2D texturing on
    GLuint textura;    // bound 2D texture
    std::array<double, 16> mv;  // modelview matrix
};

std::vector<Llamada>* registro = nullptr;

void anotar(const char* que, GLenum primitiva)
{
    if (registro == nullptr) return;
    GLint modos[2] = {0, 0}, textura = 0;
    glGetIntegerv(GL_POLYGON_MODE, modos);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &textura);
    registro->push_back(
        {que, primitiva, modos[0], glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, (GLuint)textura, {}});
    glGetDoublev(GL_MODELVIEW_MATRIX, registro->back().mv.data());
}

template <typename F>
F real(const char* nombre)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nombre));
}

// The sizes of the GLUT spheres asked for, while `esferas` is set.
struct Esfera {
    double radio;
    int cortes, pilas;
    bool operator==(const Esfera& o) const
    {
        return radio == o.radio && cortes == o.cortes && pilas == o.pilas;
    }
};
std::vector<Esfera>* esferas = nullptr;

// The meshes of the game in world coordinates (the modelview being the identity when a piece is drawn),
// one group per glBegin, while `mallas` is set.
struct Malla {
    GLenum primitiva;
    bool texturada;
    std::array<double, 16> mv;  // the modelview matrix, which cannot change inside glBegin and glEnd
    std::vector<std::array<double, 3>> puntos;
};
std::vector<Malla>* mallas = nullptr;

void anotarVertice(double x, double y, double z)
{
    if (mallas == nullptr || mallas->empty()) return;
    const std::array<double, 16>& m = mallas->back().mv;
    mallas->back().puntos.push_back({m[0] * x + m[4] * y + m[8] * z + m[12],
                                     m[1] * x + m[5] * y + m[9] * z + m[13],
                                     m[2] * x + m[6] * y + m[10] * z + m[14]});
}

}  // namespace

extern "C" void glDrawArrays(GLenum modo, GLint primero, GLsizei n)
{
    static const auto dibujar = real<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    anotar("cube", modo);
    dibujar(modo, primero, n);
}

extern "C" void glDrawElements(GLenum modo, GLsizei n, GLenum tipo, const void* indices)
{
    static const auto dibujar = real<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    anotar("solid", modo);
    dibujar(modo, n, tipo, indices);
}

extern "C" void glBegin(GLenum modo)
{
    static const auto empezar = real<void (*)(GLenum)>("glBegin");
    anotar("mesh", modo);
    if (mallas) {
        mallas->push_back({modo, glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, {}, {}});
        glGetDoublev(GL_MODELVIEW_MATRIX, mallas->back().mv.data());
    }
    empezar(modo);
}

extern "C" void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    static const auto vertice = real<void (*)(GLfloat, GLfloat, GLfloat)>("glVertex3f");
    anotarVertice(x, y, z);
    vertice(x, y, z);
}

extern "C" void glVertex3d(GLdouble x, GLdouble y, GLdouble z)
{
    static const auto vertice = real<void (*)(GLdouble, GLdouble, GLdouble)>("glVertex3d");
    anotarVertice(x, y, z);
    vertice(x, y, z);
}

extern "C" void glutSolidSphere(double radio, GLint cortes, GLint pilas)
{
    static const auto esfera = real<void (*)(double, GLint, GLint)>("glutSolidSphere");
    if (esferas) esferas->push_back({radio, cortes, pilas});
    esfera(radio, cortes, pilas);
}

namespace {

// Which of the game's image files a texture object holds, by its pixels; "" for none of them.
std::string archivoDe(GLuint textura)
{
    if (textura == 0) return "";
    for (const char* archivo : {"ojos.bmp", "woodfloor.bmp", "vestido1.bmp"}) {
        ImagenRGB img;
        std::string error;
        if (!leerImagenBMP(archivo, img, error)) continue;
        glBindTexture(GL_TEXTURE_2D, textura);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        if (w != img.ancho || h != img.alto) continue;
        std::vector<unsigned char> texeles((size_t)w * h * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texeles.data());
        if (texeles == img.pixeles) return archivo;
    }
    return "?";
}

// The calls as runs of the same texture: the file shown while texturing is on, "-" while it is off.
std::vector<std::string> tramosDeTextura(const std::vector<Llamada>& llamadas)
{
    std::vector<std::string> tramos;
    for (const Llamada& l : llamadas) {
        const std::string t = l.texturado ? archivoDe(l.textura) : "-";
        if (tramos.empty() || tramos.back() != t) tramos.push_back(t);
    }
    return tramos;
}

using Tramos = std::vector<std::string>;

}  // namespace

using DibujoTest = Maze1Test;

TEST_F(DibujoTest, TexturedViewShowsTheWoodOnTheFloorAndTheDressOnTheNomper)
{
    for (bool texturado : {false, true}) {
        settings->enableAspect(ASPECT_TEXTURE, texturado);
        std::vector<Llamada> maze, nomperLlamadas, fantasmaLlamadas;
        registro = &maze;
        drawStaticObjects();
        registro = &nomperLlamadas;
        nomper()->draw();
        registro = &fantasmaLlamadas;
        fantasma(0)->draw();
        registro = nullptr;

        // The maze: the floor, the two end walls and the 45 wall pieces, one cube each; only the floor is
        // textured, and only in the textured view.
        ASSERT_EQ(48u, maze.size());
        EXPECT_EQ(texturado ? (Tramos{"woodfloor.bmp", "-"}) : (Tramos{"-"}), tramosDeTextura(maze));
        // The Nomper: its eyes, the mouth faces, then the body.
        EXPECT_EQ(texturado ? (Tramos{"ojos.bmp", "-", "vestido1.bmp"}) : (Tramos{"ojos.bmp", "-"}),
                  tramosDeTextura(nomperLlamadas));
        // A ghost: body, head and skirt untextured, then the eyes, in every view.
        EXPECT_EQ((Tramos{"-", "ojos.bmp"}), tramosDeTextura(fantasmaLlamadas));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    }
}

TEST_F(DibujoTest, WireframeOutlinesTheMazeAndLeavesThePiecesSolid)
{
    for (GLenum modo : {GL_LINE, GL_FILL}) {
        settings->setPolygonMode(modo);
        std::vector<Llamada> llamadas;
        registro = &llamadas;
        display();
        registro = nullptr;
        int cubos = 0, piezas = 0;
        for (const Llamada& l : llamadas) {
            if (l.que == "cube") {
                cubos++;
                EXPECT_EQ(GLint(modo), l.modo) << "a cube of the maze";
            } else if (l.primitiva != GL_LINES && l.primitiva != GL_LINE_STRIP && l.primitiva != GL_POINTS) {
                piezas++;  // the score text's strokes are lines whatever the mode
                EXPECT_EQ(GL_FILL, l.modo) << "a piece, primitive " << l.primitiva;
            }
        }
        EXPECT_EQ(48, cubos);
        EXPECT_GT(piezas, 0);
    }
}

TEST_F(DibujoTest, PiecesAndScoreTextLeaveTheirMaterialsInEachShadingMode)
{
    using V = std::vector<float>;
    const V ajeno = {0.1f, 0.2f, 0.3f, 0.4f};  // set before each drawing: what a piece leaves alone keeps it
    const V negro = {0, 0, 0, 1}, gris = {0.5f, 0.5f, 0.5f, 1}, amarilla = {1, 1, 0.5f, 1},
            ojo = {0.9f, 0.9f, 0.9f, 1}, rojo = {1, 0, 0, 1};
    const V amarilloNomper = {0.925f, 0.988f, 0.486f, 1};
    const V colorFantasma[NUM_FANTASMAS] = {
        {0.308f, 0.615f, 0.824f, 1}, {0.956f, 0.588f, 0.176f, 1}, {0.678f, 1, 0.356f, 1}, {0.501f, 1, 1, 1}};
    const float ajenoBrillo = 7;
    struct Material {
        V ambiente, difusa, especular, emision;
        float brillo;
    };
    struct Caso {
        std::string nombre;
        int sombreado;
        std::function<void(Mapa*)> dibujar;
        Material frente, dorso;
    };
    auto comun = [](Mapa*) { Bola(COMUN, 0.5f, celda(0, 0)).draw(); };
    auto magica = [](Mapa*) { Bola(MAGICA, 0.75f, celda(0, 0)).draw(); };
    auto nomper0 = [](Mapa* m) { m->getNomper()->draw(); };
    auto texto = [](Mapa*) { drawObjects(); };
    auto piso = [](Mapa*) { Drawer::drawPlatform32(); };
    auto pared = [](Mapa*) { Drawer::drawCube(); };
    std::vector<Caso> casos;
    const float brilloBola[3] = {0, 5, 90}, brilloFantasma[3] = {0, 35, 100}, brilloNomper[3] = {0, 25, 80};
    for (int m = 0; m < 3; m++) {
        const Material bola = {gris, gris, gris, negro, brilloBola[m]};
        const Material bolaMagica = {amarilla, amarilla, amarilla, negro, brilloBola[m]};
        // The Nomper sets only front colours, but its eyes set the diffuse colour of both faces.
        const Material nomperFrente = {amarilloNomper, amarilloNomper, amarilloNomper, negro,
                                       brilloNomper[m]};
        const Material nomperDorso = {ajeno, ojo, ajeno, negro, brilloNomper[m]};
        // The score text comes after the pellets; in mode 2 its shininess of 1000 is refused, and the
        // pellets' 90 stays.
        const Material textoRojo = {rojo, rojo, rojo, m == 0 ? rojo : negro, m == 2 ? 90.0f : 0.0f};
        casos.push_back({"normal pellet", m, comun, bola, bola});
        casos.push_back({"magic pellet", m, magica, bolaMagica, bolaMagica});
        for (int i = 0; i < NUM_FANTASMAS; i++) {
            // The eyes come last and leave their diffuse colour.
            const Material fantasma = {colorFantasma[i], ojo, colorFantasma[i], negro, brilloFantasma[m]};
            const auto dibujar = [i](Mapa* b) { b->getFantasma(i)->draw(); };
            casos.push_back({"ghost " + std::to_string(i), m, dibujar, fantasma, fantasma});
        }
        casos.push_back({"Nomper", m, nomper0, nomperFrente, nomperDorso});
        casos.push_back({"score text", m, texto, textoRojo, textoRojo});
        // The floor and the walls set no shininess and no emission.
        const Material suelo = {gris, {0.8f, 0.8f, 0.8f, 1}, {0.8f, 0.8f, 0.8f, 1}, ajeno, ajenoBrillo};
        const Material muro = {gris, gris, gris, ajeno, ajenoBrillo};
        casos.push_back({"floor", m, piso, suelo, suelo});
        casos.push_back({"wall cube", m, pared, muro, muro});
    }
    for (const Caso& c : casos) {
        settings->setSombreado(c.sombreado);
        for (GLenum p : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION})
            glMaterialfv(GL_FRONT_AND_BACK, p, ajeno.data());
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, ajenoBrillo);
        c.dibujar(board);
        const GLenum caras[2] = {GL_FRONT, GL_BACK};
        const Material* esperados[2] = {&c.frente, &c.dorso};
        for (int i = 0; i < 2; i++) {
            const auto leer = [&](GLenum p) {
                V v(4);
                glGetMaterialfv(caras[i], p, v.data());
                return v;
            };
            const std::string donde = c.nombre + " in shading mode " + std::to_string(c.sombreado) +
                                      (i == 0 ? ", front" : ", back");
            EXPECT_EQ(esperados[i]->ambiente, leer(GL_AMBIENT)) << donde;
            EXPECT_EQ(esperados[i]->difusa, leer(GL_DIFFUSE)) << donde;
            EXPECT_EQ(esperados[i]->especular, leer(GL_SPECULAR)) << donde;
            EXPECT_EQ(esperados[i]->emision, leer(GL_EMISSION)) << donde;
            GLfloat brillo = -1;
            glGetMaterialfv(caras[i], GL_SHININESS, &brillo);
            EXPECT_EQ(esperados[i]->brillo, brillo) << donde;
        }
    }
}

TEST_F(DibujoTest, NormalPelletsAreFineBallsAndMagicOnesFacetedLargerBalls)
{
    std::vector<Esfera> pedidas;
    esferas = &pedidas;
    board->drawBalls();
    esferas = nullptr;
    int comunes = 0, magicas = 0;
    for (const Esfera& e : pedidas) {
        comunes += e == Esfera{0.5, 10, 10};
        magicas += e == Esfera{0.75, 4, 4};
    }
    EXPECT_EQ(210, comunes);
    EXPECT_EQ(4, magicas);
    EXPECT_EQ(214u, pedidas.size());
}

namespace {

std::vector<Malla> mallasDe(ObjetoMapa* pieza)
{
    std::vector<Malla> capturadas;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    mallas = &capturadas;
    pieza->draw();
    mallas = nullptr;
    return capturadas;
}

double distancia(const std::array<double, 3>& p, const std::array<double, 3>& c)
{
    return std::sqrt((p[0] - c[0]) * (p[0] - c[0]) + (p[1] - c[1]) * (p[1] - c[1]) +
                     (p[2] - c[2]) * (p[2] - c[2]));
}

// The centre of an eye: `fuera` from the piece's axis and `alto` above `base`, turned `grados` about y from
// the +x side (a turn toward -z for positive angles, as OpenGL turns).
std::array<double, 3> centroOjo(const std::array<double, 3>& base, double fuera, double alto, double grados)
{
    const double a = grados * M_PI / 180;
    return {base[0] + fuera * std::cos(a), base[1] + alto, base[2] - fuera * std::sin(a)};
}

// Every textured mesh is an eye: each of its points lies on one of two balls of the radius, and both balls
// are drawn. Returns the number of eye meshes.
int ojosEn(const std::vector<Malla>& m, const std::array<double, 3> centros[2], double radio,
           const std::string& que)
{
    int ojos = 0, fuera = 0;
    double peor = 0;
    bool visto[2] = {false, false};
    for (const Malla& g : m) {
        if (!g.texturada) continue;
        ojos++;
        for (const auto& p : g.puntos) {
            const double d0 = std::fabs(distancia(p, centros[0]) - radio);
            const double d1 = std::fabs(distancia(p, centros[1]) - radio);
            fuera += std::min(d0, d1) >= 1e-4;
            peor = std::max(peor, std::min(d0, d1));
            visto[d0 < d1 ? 0 : 1] = true;
        }
    }
    EXPECT_EQ(0, fuera) << que << ": points off both eyes, the farthest by " << peor;
    EXPECT_TRUE(visto[0] && visto[1]) << que;
    return ojos;
}

}  // namespace

TEST_F(DibujoTest, GhostAndNomperMeshesHaveTheirSizesAndPlaces)
{
    // The facing direction turns the eyes and the Nomper's mouth about the piece's vertical axis: DERECHA
    // not at all, ARRIBA by 90, IZQUIERDA by 180, ABAJO by -90 degrees.
    struct Direccion {
        DireccionMov dir;
        double giro;
        double fx, fz;  // the facing direction in the world
        const char* nombre;
    };
    const Direccion direcciones[] = {{DERECHA, 0, 1, 0, " facing DERECHA"},
                                     {ARRIBA, 90, 0, -1, " facing ARRIBA"},
                                     {IZQUIERDA, 180, -1, 0, " facing IZQUIERDA"},
                                     {ABAJO, -90, 0, 1, " facing ABAJO"}};
    for (const auto& [dir, giro, fx, fz, nombre] : direcciones) {
        const std::string lado = nombre;
        // A ghost at half the model's size: a tube of radius 1 under a half ball reaching 2 above its place,
        // a skirt down to 0.45 below it, eyes of radius 0.25 one unit out and up, 23 degrees to each side.
        Fantasma* f = fantasma(1);
        f->setEstado(CAZANDO);
        f->setPosicion(celda(4, -6), dir);
        const std::array<double, 3> base = {4, 1.25, -6};
        std::vector<Malla> m = mallasDe(f);
        double bajo = 1e9, alto = -1e9, ancho = 0;
        for (const Malla& g : m) {
            if (g.texturada) continue;
            for (const auto& p : g.puntos) {
                bajo = std::min(bajo, p[1]);
                alto = std::max(alto, p[1]);
                ancho = std::max(ancho, std::hypot(p[0] - base[0], p[2] - base[2]));
            }
        }
        EXPECT_NEAR(1.25 - 0.45, bajo, 1e-4) << "ghost" << lado;
        EXPECT_NEAR(1.25 + 2, alto, 1e-4) << "ghost" << lado;
        EXPECT_NEAR(1, ancho, 1e-4) << "ghost" << lado;
        const std::array<double, 3> ojosFantasma[2] = {centroOjo(base, 1, 1, -23 + giro),
                                                       centroOjo(base, 1, 1, 23 + giro)};
        EXPECT_GT(ojosEn(m, ojosFantasma, 0.25, "ghost" + lado), 0);

        // Eaten: the same two eyes and nothing else.
        f->setEstado(COMIDO);
        m = mallasDe(f);
        EXPECT_EQ(int(m.size()), ojosEn(m, ojosFantasma, 0.25, "eaten ghost" + lado));

        // The Nomper: a ball of radius 1.2 centred 0.5 above its place, whole from pole to pole along the
        // horizontal axis across its facing direction; the two mouth faces, half discs of 16 triangles each,
        // within the ball; eyes of radius 0.4 at 0.5 out and 0.8 up from the centre, 40 degrees to each side.
        // The wide open mouth (frame 5) cuts a wedge of 72 degrees out of the ball toward the facing
        // direction: the body reaches 1.2 behind but only 1.2 cos 36 degrees ahead.
        nomper()->setPosicion(celda(-6, 10), dir);
        const std::array<double, 3> centro = {-6, 1.75, 10};
        const int polar = fx != 0 ? 2 : 0;  // the world axis across the facing direction
        m = mallasDe(nomper());
        int cuerpo = 0, boca = 0;
        double polo = 0, delante = -1e9, detras = -1e9;
        for (const Malla& g : m) {
            if (g.texturada) continue;
            for (const auto& p : g.puntos) {
                EXPECT_LT(distancia(p, centro), 1.2 + 1e-4) << "Nomper" << lado;
                if (g.primitiva == GL_TRIANGLES) {
                    boca++;
                } else {
                    cuerpo += std::fabs(distancia(p, centro) - 1.2) < 1e-4;
                    polo = std::max(polo, std::fabs(p[polar] - centro[polar]));
                    const double avance = (p[0] - centro[0]) * fx + (p[2] - centro[2]) * fz;
                    delante = std::max(delante, avance);
                    detras = std::max(detras, -avance);
                }
            }
        }
        EXPECT_GT(cuerpo, 1000) << "Nomper" << lado;
        EXPECT_NEAR(1.2, polo, 1e-4) << "Nomper" << lado;
        EXPECT_NEAR(1.2 * std::cos(36 * M_PI / 180), delante, 0.01) << "mouth of the Nomper" << lado;
        EXPECT_NEAR(1.2, detras, 0.01) << "back of the Nomper" << lado;
        EXPECT_EQ(2 * 16 * 3, boca) << "Nomper" << lado;
        const std::array<double, 3> ojosNomper[2] = {centroOjo(centro, 0.5, 0.8, -40 + giro),
                                                     centroOjo(centro, 0.5, 0.8, 40 + giro)};
        EXPECT_GT(ojosEn(m, ojosNomper, 0.4, "Nomper" + lado), 0);
    }
}

namespace {

// A box in world coordinates: x0..x1, y0..y1, z0..z1.
struct Caja {
    double x0, x1, y0, y1, z0, z1;
};

// The box that the cube array (x and z -0.5 to 0.5, y 0 to 0.5) fills under a modelview matrix.
Caja cajaDelCubo(const std::array<double, 16>& m)
{
    Caja c = {1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
    for (double x : {-0.5, 0.5})
        for (double y : {0.0, 0.5})
            for (double z : {-0.5, 0.5}) {
                const double w[3] = {m[0] * x + m[4] * y + m[8] * z + m[12],
                                     m[1] * x + m[5] * y + m[9] * z + m[13],
                                     m[2] * x + m[6] * y + m[10] * z + m[14]};
                c = {std::min(c.x0, w[0]), std::max(c.x1, w[0]), std::min(c.y0, w[1]),
                     std::max(c.y1, w[1]), std::min(c.z0, w[2]), std::max(c.z1, w[2])};
            }
    return c;
}

// The wall piece of a run: from the middle of its start cell to the middle of its last cell along the
// run, 1 unit wide across it, from y 1.125 to 1.375.
Caja piezaDeTramo(double x, double z, DireccionMov d, double l)
{
    switch (d) {
        case ARRIBA:
            return {x - 0.5, x + 0.5, 1.125, 1.375, z - l, z};
        case ABAJO:
            return {x - 0.5, x + 0.5, 1.125, 1.375, z, z + l};
        case IZQUIERDA:
            return {x - l, x, 1.125, 1.375, z - 0.5, z + 0.5};
        case DERECHA:
            break;
    }
    return {x, x + l, 1.125, 1.375, z - 0.5, z + 0.5};
}

}  // namespace

TEST_F(DibujoTest, TheMazeIsDrawnAsItsFloorEndWallsAndTwentySevenRuns)
{
    struct Tramo {
        double x, z;
        DireccionMov d;
        double l;
    };
    // The maze's runs in drawing order; an L-shaped wall is its vertical run, then its horizontal one.
    const Tramo tramos[] = {
        {-20, -2, ARRIBA, 18}, {-20, -2, DERECHA, 4},  {-20, 2, ABAJO, 18},   {-20, 2, DERECHA, 4},
        {20, -2, ARRIBA, 18},  {20, -2, IZQUIERDA, 4}, {20, 2, ABAJO, 18},    {20, 2, IZQUIERDA, 4},
        {-12, -2, ARRIBA, 10}, {-12, -2, DERECHA, 4},  {-12, 2, ABAJO, 10},   {-12, 2, DERECHA, 4},
        {12, -2, ARRIBA, 10},  {12, -2, IZQUIERDA, 4}, {12, 2, ABAJO, 10},    {12, 2, IZQUIERDA, 4},
        {-16, -16, ABAJO, 10}, {-16, -16, DERECHA, 4}, {16, -16, ABAJO, 10},  {16, -16, IZQUIERDA, 4},
        {-16, 16, ARRIBA, 10}, {-16, 16, DERECHA, 4},  {16, 16, ARRIBA, 10},  {16, 16, IZQUIERDA, 4},
        {-8, -16, ABAJO, 10},  {-8, -16, DERECHA, 4},  {8, -16, ABAJO, 10},   {8, -16, IZQUIERDA, 4},
        {-8, 16, ARRIBA, 10},  {-8, 16, DERECHA, 4},   {8, 16, ARRIBA, 10},   {8, 16, IZQUIERDA, 4},
        {-4, -12, DERECHA, 8}, {-4, -8, DERECHA, 8},   {0, -12, ARRIBA, 4},   {-4, -4, ABAJO, 4},
        {-4, -4, DERECHA, 2},  {4, -4, ABAJO, 4},      {4, -4, IZQUIERDA, 2}, {-4, 0, DERECHA, 8},
        {-4, 4, DERECHA, 8},   {-4, 8, DERECHA, 8},    {-4, 8, ABAJO, 4},     {4, 8, ABAJO, 4},
        {0, 12, ABAJO, 4},
    };
    std::vector<Caja> esperadas = {{-20, 20, 0, 0.5, -20, 20},
                                   {-20, 20, 1.125, 1.375, -20.5, -19.5},
                                   {-20, 20, 1.125, 1.375, 19.5, 20.5}};
    for (const Tramo& t : tramos) esperadas.push_back(piezaDeTramo(t.x, t.z, t.d, t.l));

    std::vector<Llamada> llamadas;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    registro = &llamadas;
    drawLab();
    registro = nullptr;
    ASSERT_EQ(esperadas.size(), llamadas.size());
    for (size_t i = 0; i < llamadas.size(); i++) {
        const Caja b = cajaDelCubo(llamadas[i].mv), &e = esperadas[i];
        const double d = std::max({std::fabs(b.x0 - e.x0), std::fabs(b.x1 - e.x1), std::fabs(b.y0 - e.y0),
                                   std::fabs(b.y1 - e.y1), std::fabs(b.z0 - e.z0), std::fabs(b.z1 - e.z1)});
        EXPECT_LT(d, 1e-5) << "cube " << i << ": x " << b.x0 << " to " << b.x1 << ", z " << b.z0 << " to "
                           << b.z1;
    }

    // An L-shaped wall whose first run is horizontal draws and marks only its second run.
    limpiarGrilla();
    llamadas.clear();
    registro = &llamadas;
    drawLBlock(-10, 10, DERECHA, 4, ABAJO, 2);
    registro = nullptr;
    ASSERT_EQ(1u, llamadas.size());
    const Caja b = cajaDelCubo(llamadas[0].mv), e = piezaDeTramo(-10, 10, ABAJO, 2);
    EXPECT_NEAR(e.z1, b.z1, 1e-5);
    EXPECT_NEAR(e.x1, b.x1, 1e-5);
    EXPECT_TRUE(mapa[10][30] && mapa[10][32]);
    EXPECT_FALSE(mapa[12][30] || mapa[14][30]);
}
