// maze5's start-up, levels, keys, mouse, menus and lights: the state at start and what each changes.
#include <GL/freeglut.h>

#include <map>
#include <string>
#include <vector>

#include "maze5_fixture.h"

using namespace maze5test;

namespace {

// Three boards told apart by the cell (1, 1): a wall, a power pellet, empty.
void tresTableros(const CarpetaTemporal& carpeta)
{
    carpeta.escribir("tab1.txt", "\nPP\n");
    carpeta.escribir("tab2.txt", "\nPB\n");
    carpeta.escribir("tab3.txt", "\nP \n");
    listaTableros = buscarTableros();
}

// The state as the program starts it, read before any fixture or test has touched it.
struct Inicio {
    int puntaje, vidasRestantes;
    bool ganador;
    int tableroActual;
    bool modoPoder;
    int tickPoder, tickIA, parpadeo;
    float velocidadNomper, velocidadFantasmas;
    bool soloBordes;
    std::vector<float> colorCubos;
    float anguloX, anguloY;
    std::vector<int> ultimoMouse;
    int tipoLuz;
    std::vector<float> posicionLuz;
};
const Inicio inicio = {puntaje,
                       vidasRestantes,
                       ganador,
                       tableroActual,
                       modoPoder,
                       tickPoder,
                       tickIA,
                       parpadeo,
                       velocidadNomper,
                       velocidadFantasmas,
                       soloBordes,
                       {colorCubos, colorCubos + 4},
                       anguloX,
                       anguloY,
                       {ultimoMouse, ultimoMouse + 2},
                       tipoLuz,
                       {posicionLuz, posicionLuz + 4}};

}  // namespace

TEST(Maze5Inicio, ScoreLivesCountersSpeedsLooksAndLightStartAsTheProgramStartsThem)
{
    EXPECT_EQ(0, inicio.puntaje);
    EXPECT_EQ(3, inicio.vidasRestantes);
    EXPECT_FALSE(inicio.ganador);
    EXPECT_EQ(0, inicio.tableroActual);
    EXPECT_FALSE(inicio.modoPoder);  // else the first board load would double the ghosts' speed
    EXPECT_EQ(0, inicio.tickPoder);
    EXPECT_EQ(0, inicio.tickIA);
    EXPECT_EQ(0, inicio.parpadeo);
    EXPECT_EQ(0.15f, inicio.velocidadNomper);
    EXPECT_EQ(0.15f, inicio.velocidadFantasmas);
    EXPECT_TRUE(inicio.soloBordes);
    EXPECT_EQ((std::vector<float>{0.0f, 0.0f, 0.8f, 1.0f}), inicio.colorCubos);
    EXPECT_EQ(0.0f, inicio.anguloX);
    EXPECT_EQ(0.0f, inicio.anguloY);
    EXPECT_EQ((std::vector<int>{0, 0}), inicio.ultimoMouse);
    EXPECT_EQ(2, inicio.tipoLuz);  // lighting off: the light menus change nothing until a light is chosen
    EXPECT_EQ((std::vector<float>{0.5f, 1.0f, -0.7f, 0.0f}), inicio.posicionLuz);
}

// Start-up sets once the GL state that every frame relies on: blending by source alpha, smoothed lines.
TEST_F(Maze5Test, StartUpBlendsBySourceAlphaAndSmoothsLines)
{
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_LINE_SMOOTH);
    iniciarJuego();
    GLint origen = 0, destino = 0;
    glGetIntegerv(GL_BLEND_SRC, &origen);
    glGetIntegerv(GL_BLEND_DST, &destino);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(GL_SRC_ALPHA, origen);
    EXPECT_EQ(GL_ONE_MINUS_SRC_ALPHA, destino);
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
}

namespace {

struct Timer {
    unsigned ms;
    void (*callback)(int);
    int valor;
};
std::vector<Timer> timers;

void anotarTimer(unsigned ms, void (*callback)(int), int valor)
{
    timers.push_back({ms, callback, valor});
}

int cuadrosPedidos = 0;

}  // namespace

// The game's calls of glutPostRedisplay come here first (the test links with --wrap): they are counted.
extern "C" void __real_glutPostRedisplay();
extern "C" void __wrap_glutPostRedisplay()
{
    cuadrosPedidos++;
    __real_glutPostRedisplay();
}

// The game's menu calls come here first too: the tree it builds is written down as it goes.
struct EntradaMenu {
    std::string etiqueta;
    int valor;    // the entry's value, or
    int submenu;  // the menu it opens (0 for a plain entry)
};
struct MenuAnotado {
    void (*manejador)(int);
    std::vector<EntradaMenu> entradas;
};
std::map<int, MenuAnotado> menusAnotados;
int menuBotonDerecho = 0;

extern "C" int __real_glutCreateMenu(void (*manejador)(int));
extern "C" int __wrap_glutCreateMenu(void (*manejador)(int))
{
    const int id = __real_glutCreateMenu(manejador);
    menusAnotados[id] = {manejador, {}};
    return id;
}
extern "C" void __real_glutAddMenuEntry(const char* etiqueta, int valor);
extern "C" void __wrap_glutAddMenuEntry(const char* etiqueta, int valor)
{
    menusAnotados[glutGetMenu()].entradas.push_back({etiqueta, valor, 0});
    __real_glutAddMenuEntry(etiqueta, valor);
}
extern "C" void __real_glutAddSubMenu(const char* etiqueta, int submenu);
extern "C" void __wrap_glutAddSubMenu(const char* etiqueta, int submenu)
{
    menusAnotados[glutGetMenu()].entradas.push_back({etiqueta, 0, submenu});
    __real_glutAddSubMenu(etiqueta, submenu);
}
extern "C" void __real_glutAttachMenu(int boton);
extern "C" void __wrap_glutAttachMenu(int boton)
{
    if (boton == GLUT_RIGHT_BUTTON) menuBotonDerecho = glutGetMenu();
    __real_glutAttachMenu(boton);
}

namespace {

// The menu tree as text: the handler of each menu, then its entries indented, "label = value" or
// "label >" followed by the submenu one level deeper. Tabs show as \t.
std::string arbolDeMenus(int id, int nivel = 0)
{
    static const struct {
        void (*f)(int);
        const char* nombre;
    } manejadores[] = {{menuJuego, "menuJuego"},
                       {menuVelocidadNomper, "menuVelocidadNomper"},
                       {menuVelocidadFantasmas, "menuVelocidadFantasmas"},
                       {elegirLuz, "elegirLuz"},
                       {menuConfigurarLuz, "menuConfigurarLuz"},
                       {cambiarColorLuz, "cambiarColorLuz"},
                       {moverLuz, "moverLuz"},
                       {menuApariencia, "menuApariencia"},
                       {menuTexturas, "menuTexturas"},
                       {menuProyeccion, "menuProyeccion"},
                       {menuConfigurarTablero, "menuConfigurarTablero"},
                       {menuColorCubos, "menuColorCubos"},
                       {menuTableros, "menuTableros"}};
    const MenuAnotado& menu = menusAnotados[id];
    std::string texto = "[?]\n";
    for (const auto& m : manejadores) {
        if (m.f == menu.manejador) texto = std::string("[") + m.nombre + "]\n";
    }
    for (const EntradaMenu& e : menu.entradas) {
        std::string etiqueta;
        for (char c : e.etiqueta) etiqueta += c == '\t' ? std::string("\\t") : std::string(1, c);
        texto += std::string(2 * nivel + 2, ' ') + etiqueta;
        texto +=
            e.submenu ? " > " + arbolDeMenus(e.submenu, nivel + 1) : " = " + std::to_string(e.valor) + "\n";
    }
    return texto;
}

// Frames that the game asked for since the last call.
int redibujosPedidos()
{
    const int n = cuadrosPedidos;
    cuadrosPedidos = 0;
    return n;
}

}  // namespace

// Each display arms one 50 ms timer for the tick while the game runs and none while it is paused; the timer
// armed before a pause still runs one tick and asks for one frame, which then arms nothing.
TEST_F(Maze5Test, EachDisplayArmsOneTickTimerUnlessPaused)
{
    programarTimer = anotarTimer;
    timers.clear();
    redibujosPedidos();
    mostrarPantalla();
    ASSERT_EQ(1u, timers.size());
    EXPECT_EQ(50u, timers[0].ms);
    EXPECT_EQ(avanzarJuego, timers[0].callback);
    EXPECT_EQ(1, timers[0].valor);

    teclado('p', 0, 0);
    EXPECT_EQ(1, redibujosPedidos());
    timers.clear();
    mostrarPantalla();
    EXPECT_TRUE(timers.empty());
    const int ia = tickIA;
    avanzarJuego(1);
    EXPECT_EQ(ia + 1, tickIA);
    EXPECT_EQ(1, redibujosPedidos());
    mostrarPantalla();
    EXPECT_TRUE(timers.empty());
}

// While the game runs the timer chain redraws anyway: the display keys, drags and the look menu ask for a
// frame only while paused; P, N and Home always; the other menus, the lights and the speed keys never.
TEST_F(Maze5Test, DisplayChangesAskForAFrameOnlyWhilePaused)
{
    const struct {
        const char* caso;
        void (*accion)();
        int corriendo, pausado;  // frames asked for while running and while paused
    } casos[] = {
        {"o", [] { teclado('o', 0, 0); }, 0, 1},
        {"O", [] { teclado('O', 0, 0); }, 0, 1},
        {"i", [] { teclado('i', 0, 0); }, 0, 1},
        {"I", [] { teclado('I', 0, 0); }, 0, 1},
        {"w", [] { teclado('w', 0, 0); }, 0, 1},
        {"W", [] { teclado('W', 0, 0); }, 0, 1},
        {"t", [] { teclado('t', 0, 0); }, 0, 1},
        {"T", [] { teclado('T', 0, 0); }, 0, 1},
        {"f", [] { teclado('f', 0, 0); }, 0, 1},
        {"F", [] { teclado('F', 0, 0); }, 0, 1},
        {"z", [] { teclado('z', 0, 0); }, 0, 1},
        {"Z", [] { teclado('Z', 0, 0); }, 0, 1},
        {"drag", [] { arrastrarMouse(37, 41); }, 0, 1},
        {"look menu", [] { menuApariencia(2); }, 0, 1},
        {"p", [] { teclado('p', 0, 0); }, 1, 1},
        {"P", [] { teclado('P', 0, 0); }, 1, 1},
        {"n", [] { teclado('n', 0, 0); }, 1, 1},
        {"N", [] { teclado('N', 0, 0); }, 1, 1},
        {"Home", [] { teclasEspeciales(GLUT_KEY_HOME, 0, 0); }, 1, 0},
        {"arrow", [] { teclasEspeciales(GLUT_KEY_UP, 0, 0); }, 0, 0},
        {"speed keys",
         [] {
             for (unsigned char k : {'+', '-', '*', '9', '6', '3'}) teclado(k, 0, 0);
         },
         0, 0},
        {"projection menu", [] { menuProyeccion(1); }, 0, 0},
        {"board look menu", [] { menuConfigurarTablero(0); }, 0, 0},
        {"wall colour menu", [] { menuColorCubos(1); }, 0, 0},
        {"texture menu", [] { menuTexturas(0); }, 0, 0},
        {"board menu", [] { menuTableros(0); }, 0, 0},
        {"light menus",
         [] {
             elegirLuz(0);
             cambiarColorLuz(1);
             moverLuz(0);
             elegirLuz(2);
         },
         0, 0},
        {"pause menu", [] { menuJuego(1); }, 0, 0},
    };
    listaTexturas = {"No Existen Texturas"};
    cantTexturas = 1;
    for (const auto& c : casos) {
        for (bool pausa : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.caso << (pausa ? " paused" : " running"));
            estadoInicial();
            redibujosPedidos();
            enPausa = pausa;
            c.accion();
            EXPECT_EQ(pausa ? c.pausado : c.corriendo, redibujosPedidos());
        }
    }
    posicionLuz[0] = 0.5f;
}

// The whole menu tree: labels, values, order and handlers, with the texture and board names found at start.
TEST_F(Maze5Test, MenuTreeHasEveryEntryInItsPlace)
{
    listaTexturas = {"texA.bmp", "texB.bmp"};
    cantTexturas = 2;
    listaTableros = {"tab1.txt", "tab2.txt", "tab3.txt"};
    cantTableros = 3;
    menusAnotados.clear();
    crearMenus();
    const char* const esperado = R"([menuJuego]
  Pausa\t(P) = 1
  Velocidad Nomper > [menuVelocidadNomper]
    Incrementar\t(+) = 0
    Decrementar\t(-) = 1
    Default\t(*) = 2
  Velocidad Fantasmas > [menuVelocidadFantasmas]
    Incrementar\t(9) = 0
    Decrementar\t(6) = 1
    Default\t(3) = 2
  Luz > [elegirLuz]
    Luz Difusa = 0
    Luz Ambiente = 1
    Apagar Luz = 2
  Configurar Luz > [menuConfigurarLuz]
    Cambiar Color > [cambiarColorLuz]
      Rojo + = 0
      Rojo - = 1
      Verde + = 2
      Verde - = 3
      Azul + = 4
      Azul - = 5
    Mover Luz > [moverLuz]
      Derecha = 0
      Izquierda = 1
      Arriba = 2
      Abajo = 3
      Atras = 4
      Adelante = 5
  Apariencia > [menuApariencia]
    Interpolacion\t(I) = 0
    Sombreado constante\t(F) = 1
    Wireframe\t(W) = 2
    Textura\t(T) > [menuTexturas]
      texA.bmp = 0
      texB.bmp = 1
  Proyeccion > [menuProyeccion]
    Perspectiva\t(O) = 0
    Ortografica\t(O) = 1
  Configurar Tablero > [menuConfigurarTablero]
    Piso\t(Z) = 0
    Bordes\t(Z) = 2
    Cubos\t(Z) = 1
    Color > [menuColorCubos]
      Rojo + = 0
      Rojo - = 1
      Verde + = 2
      Verde - = 3
      Azul + = 4
      Azul - = 5
  Cambiar Tablero > [menuTableros]
    tab1.txt = 0
    tab2.txt = 1
    tab3.txt = 2
  Nuevo Juego\t(N) = 2
  Salir\t(Esc) = 0
)";
    EXPECT_EQ(esperado, arbolDeMenus(menuBotonDerecho));
}

// Cleared means neither a pellet nor a power pellet left anywhere, the corner cells included.
TEST_F(Maze5Test, BoardIsClearedOnlyWithNoPelletOrPowerPelletLeft)
{
    const struct {
        int i, j, codigo;  // the one cell left as it is given
        bool completo;
    } casos[] = {{0, 0, VACIO, true},  {0, 0, PASTILLA, false}, {27, 29, PASTILLA, false},
                 {27, 0, BOLA, false}, {0, 29, BOLA, false},    {13, 22, BOLA, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.i << "," << c.j << " " << c.codigo);
        vaciarGrilla();
        grilla[c.i][c.j] = c.codigo;
        EXPECT_EQ(c.completo, nivelCompleto());
        EXPECT_EQ(c.completo ? RAMA_NIVEL_COMPLETO : RAMA_JUGANDO, flujoNivel().rama);
    }
}

TEST_F(Maze5Test, ClearingTheOnlyBoardWinsAndLoadsNothing)
{
    vaciarGrilla();
    posNomper[0] = 5.0f;
    const Cuadro cuadro = flujoNivel();
    EXPECT_EQ(RAMA_NIVEL_COMPLETO, cuadro.rama);
    EXPECT_TRUE(ganador);
    EXPECT_GT(cuadro.nomper.h, 0.0f);  // the flight home has begun, for everyone
    for (int g = 0; g < 3; g++) EXPECT_GT(cuadro.fantasmas[g].h, 0.0f) << g;
    for (int k = 0; k < 300; k++) flujoNivel();
    EXPECT_TRUE(nivelCompleto());
    EXPECT_EQ(0, tableroActual);
    EXPECT_EQ(301, esperaNivel);
}

// The 101st frame with the board cleared loads the next board, which starts with esperaNivel 1; score,
// lives, speeds and looks carry over, positions, directions, power mode and pause do not.
TEST_F(Maze5Test, ClearedBoardLeadsToTheNextOnThe101stFrame)
{
    CarpetaTemporal carpeta;
    tresTableros(carpeta);
    ASSERT_EQ(3, cantTableros);
    cargarNivel(listaTableros[0]);
    EXPECT_EQ(PARED, grilla[1][1]);
    vaciarGrilla();
    puntaje = 1230;
    vidasRestantes = 2;
    velocidadNomper = 0.3f;
    modoAlambre = true;
    posNomper[0] = 5.0f;
    dirNomper[ACTUAL] = DERECHA;
    for (int k = 0; k < 100; k++) flujoNivel();
    EXPECT_EQ(0, tableroActual);
    EXPECT_TRUE(nivelCompleto());
    flujoNivel();
    EXPECT_EQ(1, tableroActual);
    EXPECT_EQ(BOLA, grilla[1][1]);
    EXPECT_EQ(1, esperaNivel);
    EXPECT_EQ(QUIETO, dirNomper[ACTUAL]);
    EXPECT_EQ(1230, puntaje);
    EXPECT_EQ(2, vidasRestantes);
    EXPECT_EQ(0.3f, velocidadNomper);
    EXPECT_TRUE(modoAlambre);
    EXPECT_FALSE(ganador);

    // The last board: cleared, it wins.
    tableroActual = 2;
    vaciarGrilla();
    flujoNivel();
    EXPECT_TRUE(ganador);
}

// A cleared board is looked at before the lives: clearing it with the last catch still counts as cleared.
TEST_F(Maze5Test, ClearedBoardTakesPrecedenceOverALostGame)
{
    vaciarGrilla();
    vidasRestantes = 0;
    EXPECT_EQ(RAMA_NIVEL_COMPLETO, flujoNivel().rama);
    EXPECT_TRUE(ganador);
    EXPECT_EQ(1, esperaNivel);
}

// Every board load clears the pause and the state of the level, whoever asks for it.
TEST_F(Maze5Test, BoardLoadClearsThePauseAndTheLevelState)
{
    enPausa = muriendo = modoPoder = true;
    esperaNivel = 40;
    comido[0] = regresando[1] = fueraDeCasa[2] = true;
    alturaRegreso[5] = 0.6f;
    posNomper[0] = 3.0f;
    for (int g = 0; g < 3; g++) {
        posFantasma[g][0] = 7.0f;
        posFantasma[g][1] = -6.0f;
        dirFantasma[g][ACTUAL] = dirFantasma[g][ANTERIOR] = ARRIBA;
    }
    dirNomper[ACTUAL] = DERECHA;
    cargarNivel("no-existe.txt");
    EXPECT_FALSE(enPausa);
    EXPECT_FALSE(muriendo);
    EXPECT_FALSE(modoPoder);
    EXPECT_EQ(0, esperaNivel);
    EXPECT_FALSE(comido[0] || regresando[1] || fueraDeCasa[2]);
    EXPECT_EQ(0.0f, alturaRegreso[5]);
    EXPECT_EQ(0.0f, posNomper[0]);
    EXPECT_EQ(-7.5f, posNomper[1]);
    EXPECT_EQ(QUIETO, dirNomper[ACTUAL]);
    // Each ghost on its start point in the house, heading as at start, its previous direction the same.
    const struct {
        float x, y;
        int dir;
    } fantasmas[3] = {{-2.0f, 1.5f, IZQUIERDA}, {0.0f, 1.5f, ABAJO}, {2.0f, 1.5f, DERECHA}};
    for (int g = 0; g < 3; g++) {
        EXPECT_EQ(fantasmas[g].x, posFantasma[g][0]) << g;
        EXPECT_EQ(fantasmas[g].y, posFantasma[g][1]) << g;
        EXPECT_EQ(fantasmas[g].dir, dirFantasma[g][ACTUAL]) << g;
        EXPECT_EQ(fantasmas[g].dir, dirFantasma[g][ANTERIOR]) << g;
    }
}

// The game is lost with the last life only: with one life left play goes on.
TEST_F(Maze5Test, LostGameDrawsEveryoneWhereTheyStand)
{
    vidasRestantes = 1;
    EXPECT_EQ(RAMA_JUGANDO, flujoNivel().rama);
    vidasRestantes = 0;
    muriendo = true;
    posFantasma[0][0] = 7.0f;
    const Cuadro cuadro = flujoNivel();
    EXPECT_EQ(RAMA_PERDIDO, cuadro.rama);
    EXPECT_EQ(7.0f, cuadro.fantasmas[0].x);
    EXPECT_EQ(0.0f, cuadro.nomper.h);
    EXPECT_EQ(0.0f, alturaRegreso[0]);
}

TEST_F(Maze5Test, WhileTheNomperDiesEveryGhostFliesHomeToo)
{
    muriendo = true;
    comido[1] = false;
    const Cuadro cuadro = flujoNivel();
    EXPECT_EQ(RAMA_JUGANDO, cuadro.rama);
    for (int g = 0; g < 3; g++) EXPECT_FLOAT_EQ(0.15f, cuadro.fantasmas[g].h) << g;
    EXPECT_FLOAT_EQ(0.15f, cuadro.nomper.h);
    muriendo = false;
    EXPECT_EQ(0.0f, flujoNivel().fantasmas[0].h);
    EXPECT_FLOAT_EQ(0.15f, alturaRegreso[2]);  // the partial rise is kept for the next flight
}

// In play a ghost flies home while it is eaten or on its way home, whichever of the three it is, and the
// others stand.
TEST_F(Maze5Test, EachEatenOrReturningGhostFliesAndOnlyThatOne)
{
    for (bool* bandera : {comido, regresando}) {
        for (int g = 0; g < 3; g++) {
            SCOPED_TRACE(testing::Message()
                         << "ghost " << g + 1 << (bandera == comido ? " eaten" : " returning"));
            estadoInicial();
            bandera[g] = true;
            const Cuadro cuadro = flujoNivel();
            for (int k = 0; k < 3; k++) EXPECT_EQ(k == g, cuadro.fantasmas[k].h > 0.0f) << k;
            EXPECT_EQ(0.0f, cuadro.nomper.h);
        }
    }
}

// A board load ends power mode; the ghosts get back the speed it halved (they kept half speed for good).
TEST_F(Maze5Test, LoadingABoardInPowerModeRestoresTheGhostSpeed)
{
    modoPoder = true;
    velocidadFantasmas = 0.075f;
    cargarNivel("no-existe.txt");
    EXPECT_FALSE(modoPoder);
    EXPECT_FLOAT_EQ(0.15f, velocidadFantasmas);
    cargarNivel("no-existe.txt");
    EXPECT_FLOAT_EQ(0.15f, velocidadFantasmas);
}

TEST_F(Maze5Test, NewGameByKeyOrMenuStartsOverRunning)
{
    for (bool porMenu : {false, true}) {
        SCOPED_TRACE(porMenu);
        puntaje = 500;
        vidasRestantes = 0;
        ganador = true;
        enPausa = true;
        tableroActual = 0;
        grilla[1][1] = VACIO;
        if (porMenu) {
            menuJuego(2);
        } else {
            teclado('N', 0, 0);
        }
        EXPECT_EQ(0, puntaje);
        EXPECT_EQ(3, vidasRestantes);
        EXPECT_FALSE(ganador);
        EXPECT_FALSE(enPausa);
        EXPECT_EQ(PASTILLA, grilla[1][1]);
    }
}

TEST_F(Maze5Test, BoardMenuRestartsAfterAWinButNotAfterALoss)
{
    CarpetaTemporal carpeta;
    tresTableros(carpeta);
    ganador = true;
    puntaje = 900;
    vidasRestantes = 1;
    menuTableros(1);
    EXPECT_EQ(1, tableroActual);
    EXPECT_EQ(BOLA, grilla[1][1]);
    EXPECT_EQ(0, puntaje);
    EXPECT_EQ(3, vidasRestantes);
    EXPECT_FALSE(ganador);

    vidasRestantes = 0;
    puntaje = 40;
    menuTableros(2);
    EXPECT_EQ(VACIO, grilla[1][1]);
    EXPECT_EQ(0, vidasRestantes);
    EXPECT_EQ(40, puntaje);
    menuTableros(7);  // no such entry
    EXPECT_EQ(2, tableroActual);
}

// Tenth increase from 0.15 gives 0.8999999, still below 0.9: the speeds run from 0.075 to 0.975.
TEST_F(Maze5Test, SpeedKeysStepBetweenTheirBounds)
{
    const struct {
        unsigned char subir, bajar, defecto;
        float* velocidad;
    } casos[] = {{'+', '-', '*', &velocidadNomper}, {'9', '6', '3', &velocidadFantasmas}};
    for (const auto& c : casos) {
        for (int k = 0; k < 10; k++) teclado(c.subir, 0, 0);
        EXPECT_LT(*c.velocidad, 0.9f);
        teclado(c.subir, 0, 0);
        EXPECT_FLOAT_EQ(0.975f, *c.velocidad);
        teclado(c.subir, 0, 0);
        EXPECT_FLOAT_EQ(0.975f, *c.velocidad);
        for (int k = 0; k < 20; k++) teclado(c.bajar, 0, 0);
        EXPECT_FLOAT_EQ(0.075f, *c.velocidad);
        teclado(c.defecto, 0, 0);
        EXPECT_EQ(0.15f, *c.velocidad);
    }
}

TEST_F(Maze5Test, DisplayKeysAndMenusSwitchTheLooks)
{
    struct Estado {
        bool suave, alambre, textura;
    };
    const struct {
        void (*accion)();
        Estado despues;
    } pasos[] = {
        {[] { teclado('t', 0, 0); }, {false, false, true}},
        {[] { teclado('W', 0, 0); }, {false, true, true}},
        {[] { teclado('w', 0, 0); }, {false, false, true}},
        {[] { teclado('I', 0, 0); }, {true, false, false}},
        {[] { teclado('w', 0, 0); }, {true, true, false}},
        {[] { teclado('T', 0, 0); }, {false, false, true}},
        {[] { menuApariencia(0); }, {true, false, false}},
        {[] { menuTexturas(0); }, {true, false, true}},
        {[] { menuApariencia(2); }, {true, true, true}},
        {[] { teclado('f', 0, 0); }, {false, false, false}},
        {[] {
             teclado('i', 0, 0);
             teclado('i', 0, 0);
         },
         {false, false, false}},
        {[] { teclado('I', 0, 0); }, {true, false, false}},
        {[] { menuTexturas(0); }, {true, false, true}},
        {[] { teclado('W', 0, 0); }, {true, true, true}},
        {[] { menuApariencia(1); }, {false, false, false}},  // flat from texture, smooth and wire at once
        {[] {
             teclado('I', 0, 0);
             teclado('W', 0, 0);
         },
         {true, true, false}},
        {[] { teclado('F', 0, 0); }, {false, false, false}},
    };
    listaTexturas = {"No Existen Texturas"};
    cantTexturas = 1;
    int k = 0;
    for (const auto& p : pasos) {
        p.accion();
        EXPECT_EQ(p.despues.suave, sombreadoSuave) << k;
        EXPECT_EQ(p.despues.alambre, modoAlambre) << k;
        EXPECT_EQ(p.despues.textura, conTextura) << k;
        k++;
    }

    // Board look: borders only, floor only, full cubes, borders only; a round with z, then one with Z.
    const bool bordes[] = {false, false, true}, piso[] = {true, false, false};
    for (int v = 0; v < 6; v++) {
        teclado(v < 3 ? 'z' : 'Z', 0, 0);
        EXPECT_EQ(bordes[v % 3], soloBordes) << v;
        EXPECT_EQ(piso[v % 3], soloPiso) << v;
    }
    menuConfigurarTablero(0);
    EXPECT_TRUE(soloPiso && !soloBordes);
    menuConfigurarTablero(1);
    EXPECT_TRUE(!soloPiso && !soloBordes);
    menuConfigurarTablero(2);
    EXPECT_TRUE(!soloPiso && soloBordes);

    teclado('o', 0, 0);
    EXPECT_TRUE(proyeccionOrtografica);
    menuProyeccion(0);
    EXPECT_FALSE(proyeccionOrtografica);
    menuProyeccion(1);
    EXPECT_TRUE(proyeccionOrtografica);
    teclado('O', 0, 0);
    EXPECT_FALSE(proyeccionOrtografica);

    menuColorCubos(4);
    EXPECT_FLOAT_EQ(1.0f, colorCubos[2]);
    menuColorCubos(0);
    EXPECT_FLOAT_EQ(0.2f, colorCubos[0]);
    for (int k = 0; k < 5; k++) menuColorCubos(5);
    EXPECT_EQ(3.27825553e-8f, colorCubos[2]);
    menuColorCubos(5);
    EXPECT_EQ(0.0f, colorCubos[2]);
}

// Each arrow asks for its own way (up is +y, right is +x), keeping the way it replaces as the previous
// one; from the start point every way is open, so the next tick moves the Nomper 0.15 that way.
TEST_F(Maze5Test, EachArrowTurnsTheNomperItsOwnWay)
{
    const struct {
        int tecla, dir;
        float x, y;  // where the Nomper stands after one tick
    } casos[] = {{GLUT_KEY_LEFT, IZQUIERDA, -0.15f, -7.5f},
                 {GLUT_KEY_RIGHT, DERECHA, 0.15f, -7.5f},
                 {GLUT_KEY_UP, ARRIBA, 0.0f, -7.35f},
                 {GLUT_KEY_DOWN, ABAJO, 0.0f, -7.65f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecla);
        estadoInicial();
        teclasEspeciales(c.tecla, 0, 0);
        EXPECT_EQ(c.dir, dirNomper[ACTUAL]);
        EXPECT_EQ(QUIETO, dirNomper[ANTERIOR]);
        avanzarTick();
        EXPECT_FLOAT_EQ(c.x, posNomper[0]);
        EXPECT_FLOAT_EQ(c.y, posNomper[1]);
        EXPECT_EQ(c.dir, dirNomper[ACTUAL]);
    }
}

TEST_F(Maze5Test, ArrowsAndHomeAreIgnoredWhilePaused)
{
    teclado('p', 0, 0);
    ASSERT_TRUE(enPausa);
    anguloX = 30.0f;
    teclasEspeciales(GLUT_KEY_LEFT, 0, 0);
    teclasEspeciales(GLUT_KEY_HOME, 0, 0);
    EXPECT_EQ(QUIETO, dirNomper[ACTUAL]);
    EXPECT_EQ(30.0f, anguloX);
    menuJuego(1);
    EXPECT_FALSE(enPausa);
    teclasEspeciales(GLUT_KEY_LEFT, 0, 0);
    teclasEspeciales(GLUT_KEY_HOME, 0, 0);
    EXPECT_EQ(0.0f, anguloX);
    // Home copies the direction into the previous one like every special key.
    EXPECT_EQ(IZQUIERDA, dirNomper[ACTUAL]);
    EXPECT_EQ(IZQUIERDA, dirNomper[ANTERIOR]);
}

TEST_F(Maze5Test, DragsTurnTheViewInWholeDegrees)
{
    presionarMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 300);
    for (int k = 1; k <= 10; k++) arrastrarMouse(400 - 2 * k, 300 - 3 * k);
    EXPECT_EQ(0.0f, anguloY);
    EXPECT_EQ(0.0f, anguloX);
    arrastrarMouse(380 - 250, 270 + 600);
    EXPECT_EQ(90.0f, anguloY);
    EXPECT_EQ(-180.0f, anguloX);
    presionarMouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, 0, 0);
    EXPECT_EQ(130, ultimoMouse[0]);
}

// The diffuse light is a direction fixed to the viewer, (0.5, 1, -0.7), with the colour driving the ambient
// and diffuse material of front faces; the ambient light gives light 1 the colour (0.2, 0.4, 0.8).
TEST_F(Maze5Test, LightsSetTheirDirectionColoursAndMaterialMode)
{
    const auto luz = [](GLenum l, GLenum que) {
        std::vector<float> v(4, -9.0f);
        glGetLightfv(l, que, v.data());
        return v;
    };
    const auto entero = [](GLenum que) {
        GLint v = 0;
        glGetIntegerv(que, &v);
        return v;
    };
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(60.0f, 1, 0, 0);  // whatever the view was, the direction is set under the identity
    elegirLuz(0);
    EXPECT_EQ((std::vector<float>{0.5f, 1.0f, -0.7f, 0.0f}), luz(GL_LIGHT0, GL_POSITION));
    EXPECT_EQ((std::vector<float>{1, 1, 1, 1}), luz(GL_LIGHT0, GL_DIFFUSE));
    EXPECT_EQ((std::vector<float>{1, 1, 1, 1}), luz(GL_LIGHT0, GL_SPECULAR));
    EXPECT_EQ(1.5f, luz(GL_LIGHT0, GL_CONSTANT_ATTENUATION)[0]);
    EXPECT_EQ(0.5f, luz(GL_LIGHT0, GL_LINEAR_ATTENUATION)[0]);
    EXPECT_EQ(0.2f, luz(GL_LIGHT0, GL_QUADRATIC_ATTENUATION)[0]);
    EXPECT_EQ(GL_FRONT, entero(GL_COLOR_MATERIAL_FACE));
    EXPECT_EQ(GL_AMBIENT_AND_DIFFUSE, entero(GL_COLOR_MATERIAL_PARAMETER));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL) && glIsEnabled(GL_NORMALIZE) && glIsEnabled(GL_LIGHTING));

    glRotatef(30.0f, 0, 1, 0);
    moverLuz(2);  // y up: already at its limit of 1
    moverLuz(5);  // z up by 0.5
    const std::vector<float> movida = luz(GL_LIGHT0, GL_POSITION);
    const float esperada[4] = {0.5f, 1.0f, -0.2f, 0.0f};
    for (int k = 0; k < 4; k++) EXPECT_FLOAT_EQ(esperada[k], movida[k]) << k;

    elegirLuz(1);
    EXPECT_EQ((std::vector<float>{0.2f, 0.4f, 0.8f, 1.0f}), luz(GL_LIGHT1, GL_AMBIENT));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1) && !glIsEnabled(GL_LIGHT0) && glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(GL_AMBIENT_AND_DIFFUSE, entero(GL_COLOR_MATERIAL_PARAMETER));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL) && glIsEnabled(GL_NORMALIZE));
    elegirLuz(2);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1) || glIsEnabled(GL_NORMALIZE));
    posicionLuz[2] = -0.7f;
    glLoadIdentity();
}

// "Rojo -" five times from 1 leaves 3.3e-8 in single precision; the sixth reaches 0.
TEST_F(Maze5Test, LightColourStepsAndMovesOnlyWhereTheyApply)
{
    elegirLuz(0);
    EXPECT_EQ(LUZ_DIFUSA, tipoLuz);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING) && glIsEnabled(GL_LIGHT0) && !glIsEnabled(GL_LIGHT1));
    cambiarColorLuz(0);
    EXPECT_EQ(1.0f, colorLuz[0]);
    for (int k = 0; k < 5; k++) cambiarColorLuz(1);
    EXPECT_EQ(3.27825553e-8f, colorLuz[0]);  // steps of the double 0.2, each result a float
    EXPECT_EQ(3.27825553e-8f, colorEspecular[0]);
    cambiarColorLuz(1);
    EXPECT_EQ(0.0f, colorLuz[0]);
    float difuso[4];
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, difuso);
    EXPECT_EQ(0.0f, difuso[0]);
    EXPECT_EQ(1.0f, difuso[1]);

    moverLuz(0);
    moverLuz(0);
    EXPECT_EQ(1.0f, posicionLuz[0]);
    moverLuz(4);
    EXPECT_FLOAT_EQ(-1.0f, posicionLuz[2]);

    // The ambient light starts from its own colour, whatever was changed before; moves do nothing there.
    elegirLuz(1);
    EXPECT_EQ(LUZ_AMBIENTE, tipoLuz);
    EXPECT_FLOAT_EQ(0.2f, colorLuz[0]);
    EXPECT_FLOAT_EQ(0.8f, colorLuz[2]);
    moverLuz(1);
    EXPECT_EQ(1.0f, posicionLuz[0]);
    cambiarColorLuz(3);
    EXPECT_FLOAT_EQ(0.2f, colorLuz[1]);
    elegirLuz(0);
    EXPECT_EQ(1.0f, colorLuz[0]);

    elegirLuz(2);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING) || glIsEnabled(GL_LIGHT0) || glIsEnabled(GL_COLOR_MATERIAL));
    cambiarColorLuz(0);
    moverLuz(1);
    EXPECT_EQ(1.0f, posicionLuz[0]);
    posicionLuz[0] = 0.5f;
    posicionLuz[2] = -0.7f;
    EXPECT_EQ(0, glGetError());
}
