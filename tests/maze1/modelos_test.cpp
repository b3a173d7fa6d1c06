// The piece models and the pop-up menu: GL state left behind, what each model shows, every menu entry.
#include <GL/freeglut.h>
#include <dlfcn.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Bola.h"
#include "Drawer.h"
#include "Menu.h"
#include "gl_test_support.h"
#include "maze1_fixture.h"

using namespace maze1test;

using ModelosTest = Maze1Test;
using MenuTest = Maze1Test;

namespace {

// Snapshot of the GL state a piece's draw could leave changed: modelview stack depth, three client
// arrays, two capabilities and the vertex array pointer. Equality needs every field to match, so a
// push without a pop, a left-on array or a repointed vertex array each makes two snapshots differ.
struct EstadoGl {
    GLint pila = 0;
    GLboolean vertices = 0, normales = 0, texturas = 0, textura2d = 0, normalize = 0;
    GLvoid* punteroVertices = nullptr;
    bool operator==(const EstadoGl& o) const
    {
        return pila == o.pila && vertices == o.vertices && normales == o.normales && texturas == o.texturas &&
               textura2d == o.textura2d && normalize == o.normalize && punteroVertices == o.punteroVertices;
    }
};

// Reads the current context's state, so it needs the fixture's GL context. The pointer is read as
// well, so a draw that restores the enable flags but leaves a different vertex array bound still
// shows up.
EstadoGl leerEstado()
{
    EstadoGl e;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &e.pila);
    e.vertices = glIsEnabled(GL_VERTEX_ARRAY);
    e.normales = glIsEnabled(GL_NORMAL_ARRAY);
    e.texturas = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
    e.textura2d = glIsEnabled(GL_TEXTURE_2D);
    e.normalize = glIsEnabled(GL_NORMALIZE);
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &e.punteroVertices);
    return e;
}

// A close camera on (x, z) over an empty white background, for drawing one piece.
void camaraSobre(float x, float z)
{
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The aspect ratio comes from the test framebuffer size, so a piece keeps its shape whatever
    // the window is.
    gluPerspective(40, (double)gltest::kWidth / gltest::kHeight, 1, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The eye sits 3 up and 6 toward +z from (x, z) and looks at a point 1.5 up, so a piece facing
    // +z is seen from the front.
    gluLookAt(x, 3, z + 6, x, 1.5, z, 0, 1, 0);
    Drawer::setLigths();
}

// Only exact white counts as background, matching the clear colour above. A piece pixel that is
// pure white is therefore counted as background.
bool fondo(e2e::Rgb c)
{
    return c.r == 255 && c.g == 255 && c.b == 255;
}

int pixelesDePieza(const e2e::Image& img)
{
    // Piece pixels are all pixels minus the background ones. For example, an image with 1200
    // non-white pixels gives 1200.
    return gltest::kWidth * gltest::kHeight - e2e::countPixels(img, fondo);
}

}  // namespace

TEST_F(ModelosTest, EveryModelLeavesMatricesAndArraysAsItFoundThem)
{
    struct Caso {
        const char* nombre;
        ObjetoMapa* pieza;
    };
    Bola comun(COMUN, 0.5f, celda(0, 0));
    Bola magica(MAGICA, 0.75f, celda(0, 0));
    // An eaten ghost and a powered Nomper make the loop also cover the eyes model and the flashing
    // Nomper.
    fantasma(2)->setEstado(COMIDO);
    nomper()->setEstado(PODEROSO);
    const Caso casos[] = {{"normal pellet", &comun},
                          {"magic pellet", &magica},
                          {"ghost", fantasma(0)},
                          {"eaten ghost", fantasma(2)},
                          {"Nomper", nomper()}};
    // Each model is checked untextured and textured, since texturing enables further arrays and
    // state that must also be restored.
    for (bool texturado : {false, true}) {
        settings->enableAspect(ASPECT_TEXTURE, texturado);
        for (const Caso& c : casos) {
            camaraSobre(0, 0);
            // initDrawer runs before the snapshot, so whatever it sets is part of the baseline and
            // only the piece's own draw is judged.
            Drawer::initDrawer();
            const EstadoGl antes = leerEstado();
            // Pending errors are drained first, so the count below holds only errors raised by
            // this one draw.
            gltest::drainGlErrors();
            c.pieza->draw();
            EXPECT_TRUE(antes == leerEstado()) << c.nombre << (texturado ? " textured" : "");
            std::string error;
            EXPECT_EQ(0, gltest::drainGlErrors(&error)) << c.nombre << ": " << error;
        }
        const EstadoGl antes = leerEstado();
        board->drawAllObjects();
        EXPECT_TRUE(antes == leerEstado()) << "the whole board";
    }
}

TEST_F(ModelosTest, PelletsGhostsAndEyesShowWhatTheyAre)
{
    // A magic pellet is larger and light yellow; a normal one grey.
    Bola comun(COMUN, 0.5f, celda(0, 0));
    Bola magica(MAGICA, 0.75f, celda(0, 0));
    camaraSobre(0, 0);
    comun.draw();
    const e2e::Image imgComun = gltest::readBackBuffer();
    camaraSobre(0, 0);
    magica.draw();
    const e2e::Image imgMagica = gltest::readBackBuffer();
    // The magic pellet's radius of 0.75 against 0.5 should cover more of the image.
    EXPECT_GT(pixelesDePieza(imgMagica), pixelesDePieza(imgComun));
    // More than a third of the magic pellet's pixels must match yellow. The shading on the sphere
    // keeps the rest from matching.
    EXPECT_GT(e2e::countPixels(imgMagica, e2e::colour::yellow), pixelesDePieza(imgMagica) / 3)
        << gltest::keep(imgMagica, "maze1_magic_pellet");
    EXPECT_EQ(0, e2e::countPixels(imgComun, e2e::colour::yellow)) << gltest::keep(imgComun, "maze1_pellet");

    // A live ghost is a full body in its colour; an eaten ghost only a pair of eyes at the same place.
    Fantasma* f = fantasma(3);
    // Ghost 3 is used because its body colour is the one checked as cyan below.
    f->setPosicion(celda(0, 0), DERECHA);
    camaraSobre(0, 0);
    f->draw();
    const e2e::Image vivo = gltest::readBackBuffer();
    f->setEstado(COMIDO);
    camaraSobre(0, 0);
    f->draw();
    const e2e::Image ojos = gltest::readBackBuffer();
    EXPECT_GT(e2e::countPixels(vivo, e2e::colour::cyan), 5000) << gltest::keep(vivo, "maze1_ghost");
    EXPECT_GT(pixelesDePieza(ojos), 100) << gltest::keep(ojos, "maze1_eyes");
    // The eyes must cover fewer than a fifth of the live ghost's pixels. For example, a body of
    // 20000 pixels allows eyes of at most 3999.
    EXPECT_LT(pixelesDePieza(ojos), pixelesDePieza(vivo) / 5) << gltest::keep(ojos, "maze1_eyes");
    EXPECT_EQ(0, e2e::countPixels(ojos, e2e::colour::cyan));

    // Frightened ghosts turn lilac.
    f->setEstado(ASUSTADO);
    camaraSobre(0, 0);
    f->draw();
    const e2e::Image asustado = gltest::readBackBuffer();
    EXPECT_GT(e2e::countPixels(asustado, e2e::colour::magenta), 3000)
        << gltest::keep(asustado, "maze1_frightened");
}

TEST_F(ModelosTest, EyesWrapTheirTextureSoThePupilsLookAlongTheDirection)
{
    // Eyes facing the camera show the dark pupil and blue iris of "ojos.bmp"; facing away, only white.
    const auto pupila = [](e2e::Rgb c) {
        // A pixel counts as pupil if it is bluish (red under 80 and blue more than 50 above red)
        // or near black.
        return (c.r < 80 && c.b > c.r + 50) || (c.r < 40 && c.g < 40 && c.b < 60);
    };
    Fantasma* f = fantasma(3);
    f->setEstado(COMIDO);
    int vistos[2];
    e2e::Image img[2];
    // ABAJO faces +z, toward the camera, and ARRIBA faces away from it.
    const DireccionMov direcciones[2] = {ABAJO, ARRIBA};
    for (int i = 0; i < 2; i++) {
        f->setPosicion(celda(0, 0), direcciones[i]);
        camaraSobre(0, 0);
        f->draw();
        img[i] = gltest::readBackBuffer();
        vistos[i] = e2e::countPixels(img[i], pupila);
    }
    EXPECT_GT(vistos[0], 100) << gltest::keep(img[0], "maze1_eyes_front");
    // From behind, fewer than a tenth of the front view's pupil pixels may show.
    EXPECT_LT(vistos[1], vistos[0] / 10) << gltest::keep(img[1], "maze1_eyes_back");
}

TEST_F(ModelosTest, PoweredNomperIsBlueInOneFrameAndWhiteInTheNext)
{
    const auto azul = [](e2e::Rgb c) { return c.b > 150 && c.r < 100 && c.g < 100; };
    nomper()->setPosicion(celda(0, 0), DERECHA);
    camaraSobre(0, 0);
    nomper()->draw();
    const e2e::Image normal = gltest::readBackBuffer();
    // Unpowered, the Nomper is drawn mostly yellow.
    EXPECT_GT(e2e::countPixels(normal, e2e::colour::yellow), 5000) << gltest::keep(normal, "maze1_nomper");

    nomper()->setEstado(PODEROSO);
    int cuenta[2];
    e2e::Image img[2];
    // Each draw of a powered Nomper advances the flash by one frame, so two draws in a row give
    // the two colours.
    for (int i = 0; i < 2; i++) {
        camaraSobre(0, 0);
        nomper()->draw();
        img[i] = gltest::readBackBuffer();
        cuenta[i] = e2e::countPixels(img[i], azul);
    }
    // The flashing starts on white; the next frame is blue.
    EXPECT_LT(cuenta[0], 100) << gltest::keep(img[0], "maze1_powered_1");
    EXPECT_GT(cuenta[1], 3000) << gltest::keep(img[1], "maze1_powered_2");
}

TEST_F(ModelosTest, MouthOpeningFollowsTheAnimation)
{
    // Seen from the front (the Nomper faces +z toward the camera), the open mouth shows its coral faces.
    const auto coral = [](e2e::Rgb c) {
        // Coral means strong red, a middle green and little blue, with red well above green.
        return c.r > 150 && c.g > 60 && c.g < 170 && c.b < 130 && c.r > c.g + 50;
    };
    nomper()->setPosicion(celda(0, 0), ABAJO);
    int vistos[2];
    // The loop runs open (1) first, then closed (0), and stores each count under its own index.
    for (int abierta = 1; abierta >= 0; abierta--) {
        camaraSobre(0, 0);
        nomper()->draw();
        const e2e::Image img = gltest::readBackBuffer();
        vistos[abierta] = e2e::countPixels(img, coral);
        // The condition is the failing case of the matching expectation below, so an image is kept
        // only when its check will fail.
        if (abierta ? vistos[1] <= 500 : vistos[0] * 10 >= vistos[1])
            gltest::keep(img, abierta ? "maze1_mouth_open" : "maze1_mouth_closed");
        // Five steps of the mouth angle bring the animation from its open frame to the closed one
        // before the second draw.
        for (int t = 0; t < 5; t++) settings->setAnguloBocaNomper();  // frame 5 -> 0
    }
    EXPECT_GT(vistos[1], 500);
    EXPECT_LT(vistos[0], vistos[1] / 10);
}

// The menu calls of the game's code are written down here (while `registroMenu` is set), then passed on to
// GLUT.
static std::vector<std::string>* registroMenu = nullptr;
// Filled on every menu creation, even while nothing is being recorded, so later submenu and attach
// calls can still name their menus.
static std::map<int, std::string> nombreMenu;  // menu id -> name of its handler

template <typename F>
static F real(const char* nombre)
{
    // RTLD_NEXT finds the next definition after this object in lookup order. The wrappers below
    // shadow the GLUT functions and use this to reach the library's own ones.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nombre));
}

static std::string nombreManejador(void (*f)(int))
{
    // The table lists the game's seven menu handlers; any other pointer is named "?".
    const std::pair<void (*)(int), const char*> manejadores[] = {
        {menu_velocidad, "menu_velocidad"}, {menu_estado, "menu_estado"},
        {menu_sombreado, "menu_sombreado"}, {menu_dir_luz, "menu_dir_luz"},
        {menu_color_luz, "menu_color_luz"}, {menu_zoom, "menu_zoom"},
        {menu_principal, "menu_principal"}};
    for (const auto& m : manejadores)
        if (m.first == f) return m.second;
    return "?";
}

extern "C" int glutCreateMenu(void (*f)(int))
{
    // Resolved once, on the first call, through the function-local static.
    static const auto crear = real<int (*)(void (*)(int))>("glutCreateMenu");
    // The library is called first because the name is stored under the id it returns.
    const int id = crear(f);
    nombreMenu[id] = nombreManejador(f);
    if (registroMenu) registroMenu->push_back("menu " + nombreMenu[id]);
    return id;
}

extern "C" void glutAddMenuEntry(const char* etiqueta, int valor)
{
    static const auto agregar = real<void (*)(const char*, int)>("glutAddMenuEntry");
    if (registroMenu)
        registroMenu->push_back("entry \"" + std::string(etiqueta) + "\" " + std::to_string(valor));
    agregar(etiqueta, valor);
}

extern "C" void glutAddSubMenu(const char* etiqueta, int id)
{
    static const auto agregar = real<void (*)(const char*, int)>("glutAddSubMenu");
    if (registroMenu) registroMenu->push_back("submenu \"" + std::string(etiqueta) + "\" " + nombreMenu[id]);
    agregar(etiqueta, id);
}

extern "C" void glutAttachMenu(int boton)
{
    static const auto adjuntar = real<void (*)(int)>("glutAttachMenu");
    // glutAttachMenu acts on the current menu, so the current menu's id names the menu being
    // attached.
    if (registroMenu)
        registroMenu->push_back("attach " + nombreMenu[glutGetMenu()] + " to button " +
                                std::to_string(boton));
    adjuntar(boton);
}

TEST_F(MenuTest, TreeHoldsItsLabelsValuesAndHandlersInOrder)
{
    std::vector<std::string> registro;
    // Recording is switched on only around crear_menu and off again before `registro` goes out of
    // scope, so no later call writes into it.
    registroMenu = &registro;
    crear_menu();
    registroMenu = nullptr;
    const std::vector<std::string> esperado = {
        "menu menu_velocidad",
        "entry \"Alta\" 0",
        "entry \"Media\" 1",
        "entry \"Baja\" 2",
        "menu menu_estado",
        "entry \"Solido\" 0",
        "entry \"Wireframe\" 1",
        "entry \"Texturado\" 2",
        "menu menu_sombreado",
        "entry \"Ambiente\" 0",
        "entry \"Difusa\" 1",
        "entry \"Especular\" 2",
        "menu menu_dir_luz",
        "entry \"Esquina sup. izquierda al fondo\" 0",
        "entry \"Esquina sup. izquierda al frente\" 1",
        "entry \"Esquina sup. derecha al fondo\" 2",
        "entry \"Esquina sup. derecha al frente\" 3",
        "menu menu_color_luz",
        "entry \"Blanca\" 0",
        "entry \"Roja\" 1",
        "entry \"Verde\" 2",
        "entry \"Azul\" 3",
        "menu menu_zoom",
        "entry \"Acercar\" 0",
        "entry \"Alejar\" 1",
        "menu menu_principal",
        "submenu \"Velocidad\" menu_velocidad",
        "submenu \"Visualizacion\" menu_estado",
        "submenu \"Sombreado\" menu_sombreado",
        "submenu \"Ubicacion luz\" menu_dir_luz",
        "submenu \"Color luz\" menu_color_luz",
        "submenu \"Zoom\" menu_zoom",
        "entry \"Pausa\" 0",
        "entry \"Reiniciar\" 1",
        "entry \"Salir\" 2",
        "attach menu_principal to button " + std::to_string(GLUT_RIGHT_BUTTON),
    };
    EXPECT_EQ(esperado, registro);

    // What GLUT holds: nine entries in the main menu, and the submenus' entries.
    const int principal = glutGetMenu();
    EXPECT_EQ(9, glutGet(GLUT_MENU_NUM_ITEMS));
    const int entradas[6] = {3, 3, 3, 4, 4, 2};
    for (int i = 0; i < 6; i++) {
        // This relies on the six submenus getting the six ids just below the main menu's, in
        // creation order. That order gives entry counts of 3, 3, 3, 4, 4 and 2.
        glutSetMenu(principal - 6 + i);
        EXPECT_EQ(entradas[i], glutGet(GLUT_MENU_NUM_ITEMS)) << "submenu " << i;
    }
}

TEST_F(MenuTest, HandlersChangeTheSettingsAndIgnoreUnknownValues)
{
    // Entry values are offset by one: entry 0 gives speed 1 and entry 2 gives speed 3. Values 3
    // and -1 leave the speed as it was.
    menu_velocidad(0);
    EXPECT_EQ(1, settings->getVelocidad());
    menu_velocidad(2);
    EXPECT_EQ(3, settings->getVelocidad());
    menu_velocidad(3);
    menu_velocidad(-1);
    EXPECT_EQ(3, settings->getVelocidad());

    struct Vista {
        int valor;
        GLenum modo;
        bool textura, color;
    };
    // Each row is applied after the previous one. Value 7 is unknown, so the textured state of the
    // row before it stays.
    const Vista vistas[] = {{1, GL_LINE, false, true},
                            {2, GL_FILL, true, false},
                            {0, GL_FILL, false, true},
                            {2, GL_FILL, true, false},
                            {7, GL_FILL, true, false}};
    for (const Vista& v : vistas) {
        menu_estado(v.valor);
        EXPECT_EQ(v.modo, settings->getPolygonMode()) << v.valor;
        EXPECT_EQ(v.textura, settings->isEnabled(ASPECT_TEXTURE)) << v.valor;
        EXPECT_EQ(v.color, settings->isEnabled(ASPECT_COLOR)) << v.valor;
    }

    menu_sombreado(0);
    EXPECT_EQ(0, settings->getSombreado());
    menu_sombreado(3);
    EXPECT_EQ(0, settings->getSombreado());

    const float posiciones[4][4] = {{-20, 20, -20, 0}, {-20, 20, 20, 0}, {20, 20, -20, 0}, {20, 20, 20, 0}};
    const float colores[4][4] = {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 4; i++) {
        float v[4];
        menu_dir_luz(i);
        settings->getPosicionLuz(v);
        EXPECT_EQ(std::vector<float>(posiciones[i], posiciones[i] + 4), std::vector<float>(v, v + 4)) << i;
        menu_color_luz(i);
        settings->getColorLuz(v);
        EXPECT_EQ(std::vector<float>(colores[i], colores[i] + 4), std::vector<float>(v, v + 4)) << i;
    }
    // Out-of-range values leave the last position (x = 20) and the last colour (blue, with v[2] =
    // 1) in place.
    menu_dir_luz(4);
    menu_color_luz(-2);
    float v[4];
    settings->getPosicionLuz(v);
    EXPECT_EQ(20, v[0]);
    settings->getColorLuz(v);
    EXPECT_EQ(1, v[2]);

    // Nine zoom-ins end at 8. Zoom-out then takes it to 7, and the unknown value 2 changes
    // nothing.
    for (int i = 0; i < 9; i++) menu_zoom(0);
    EXPECT_EQ(8, settings->getZoom());
    menu_zoom(1);
    menu_zoom(2);
    EXPECT_EQ(7, settings->getZoom());

    // Pausa toggles. From the fixture's state the first call unpauses, the arrow key is handled,
    // and the second call pauses again.
    menu_principal(0);
    EXPECT_FALSE(settings->isPaused());
    special(GLUT_KEY_RIGHT, 0, 0);
    EXPECT_TRUE(en(nomper()->getPosicion(), 0, 2));
    menu_principal(0);
    EXPECT_TRUE(settings->isPaused());
    menu_principal(5);
    EXPECT_TRUE(settings->isPaused());
}

TEST_F(MenuTest, RestartAfterGameOverGivesAFreshBoard)
{
    board->moverNomper(DERECHA);
    board->moverNomper(DERECHA);
    // Lives are lost until the Nomper is dead, with a bound of ten so that a life count that never
    // runs out fails the assert instead of looping forever.
    for (int n = 0; n < 10 && !nomper()->estaMuerto(); n++) nomper()->decVidas();
    ASSERT_TRUE(nomper()->estaMuerto()) << "10 lost lives never end the game";
    board->setEstadoJuego(FIN_JUEGO);
    fantasma(1)->setPosicion(celda(-18, -18), IZQUIERDA);
    // The speed is set before the restart to show that the restart keeps it.
    settings->setVelocidad(1);

    menu_principal(1);
    EXPECT_EQ(JUGANDO, board->getEstadoJuego());
    EXPECT_EQ(3, board->getVidas());
    EXPECT_EQ(0, board->getPuntaje());
    EXPECT_EQ(BOLAS_COMUNES, board->getBolasRestantes());
    EXPECT_TRUE(en(nomper()->getPosicion(), 0, 2));
    EXPECT_TRUE(en(fantasma(1)->getPosicion(), -2, -2));
    EXPECT_EQ(1, settings->getVelocidad());
    board->moverNomper(DERECHA);
    // A pellet of 15 points to the right of the start shows that the restart restored the pellets.
    EXPECT_EQ(15, board->getPuntaje());  // the pellet is back
}

// Stays -1 unless the quit path calls the exit hook.
static int salida = -1;

TEST_F(MenuTest, QuitDeletesTheBoardAndExitsWithZero)
{
    // The exit hook is replaced so the test records the code instead of ending the process.
    salirPrograma = [](int e) { salida = e; };
    menu_principal(2);
    EXPECT_EQ(0, salida);
    EXPECT_EQ(nullptr, settings->getMapa());
    // The quit handler deleted the board, so the fixture's pointer is cleared and no longer refers
    // to it.
    board = nullptr;
}

// Every indexed draw (the GLUT solids draw so; the game's own meshes do not) is looked at here, then passed
// on: it counts when a client array is enabled beyond the vertices and normals that the solids supply.
static int dibujosIndexados = 0;
// Counts the indexed draws made with at least one of the four checked arrays enabled.
static int conArraysAjenos = 0;

extern "C" void glDrawElements(GLenum modo, GLsizei n, GLenum tipo, const void* indices)
{
    static const auto dibujar = real<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    dibujosIndexados++;
    // The loop breaks on the first enabled array, so each draw adds at most one to the count.
    for (GLenum a : {GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY, GL_INDEX_ARRAY, GL_EDGE_FLAG_ARRAY})
        if (glIsEnabled(a)) {
            conArraysAjenos++;
            break;
        }
    dibujar(modo, n, tipo, indices);
}

TEST_F(ModelosTest, PelletSpheresUseNoArrayLeftFromTheCube)
{
    // The cube's array (vertices, normals and texture coordinates) is current when the pellets are drawn,
    // as in every frame: the maze comes first.
    for (bool texturado : {false, true}) {
        settings->enableAspect(ASPECT_TEXTURE, texturado);
        camaraSobre(0, 0);
        // The maze is drawn first, as in a frame, so the cube's array state is current when the
        // pieces draw.
        drawStaticObjects();
        // The counters are cleared after the maze, so only draws made by the pieces are counted.
        dibujosIndexados = conArraysAjenos = 0;
        board->drawAllObjects();
        // At least one indexed draw is required, so that a zero count below cannot pass merely
        // because nothing was drawn.
        EXPECT_GT(dibujosIndexados, 0);
        EXPECT_EQ(0, conArraysAjenos) << "of " << dibujosIndexados << (texturado ? " textured" : "");
    }
    // The array state around the pellets is the cube's again.
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
}
