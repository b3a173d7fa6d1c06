// The real maze4 program: window, help text, the scene, an arrow starting play, the Home dump, the menu,
// pause, missing run-time files and Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "no_regular.h"

using namespace e2e;

namespace {

const char* const TITULO = "3D NOMPER.";
const Rect TODO = {0, 0, 800, 600};

const char* const AYUDA =
    "\n    _____________3D NOMPER______________\n"
    "\nAYUDA:\n"
    "   Clic IZQ + el mouse rota el mapa.\n\n"
    "   La tecla  F2  inicia un nuevo juego.\n"
    "   La tecla  F4  pone en pausa.\n"
    "   La tecla  F5  reinicia la vista.\n"
    "   La tecla 'W'  cambia a modo wireframe.\n"
    "   La tecla 'L'  deshabilita la luz.\n"
    "   La tecla 'F'  setea el material en Flat.\n"
    "   La tecla 'T'  deshabilita las texturas.\n";

// Blue pipes all over and the yellow Nomper somewhere.
bool hayEscena(const Image& img)
{
    return countPixels(img, TODO, colour::blue) > 5000 && countPixels(img, TODO, colour::yellow) > 200;
}

// Pixels that differ between two pictures outside the rectangle `salvo`.
int diferentesFuera(const Image& a, const Image& b, Rect salvo)
{
    return countDifferent(a, b, TODO) - countDifferent(a, b, salvo);
}

// The first picture that satisfies `pred` and equals the one taken just before it, except inside
// `salvo`: the game has drawn the state the test waits for, and keeps drawing it. The very first frame
// is lit differently from every later one (its light is placed before any view), so a single picture
// does not tell the state.
template <class Pred>
Image quieta(Game& game, Pred pred, Rect salvo = {0, 0, 0, 0})
{
    Image antes;
    return game.screenshotUntil([&](const Image& img) {
        const bool igual = !antes.empty() && diferentesFuera(antes, img, salvo) == 0;
        antes = img;
        return igual && pred(img);
    });
}

bool igualQue(const Image& a, const Image& b, Rect salvo = {0, 0, 0, 0})
{
    return !a.empty() && !b.empty() && diferentesFuera(a, b, salvo) == 0;
}

// Watches the window for a second: true when every picture equals `ref` outside `salvo`.
bool sigueIgual(Game& game, const Image& ref, Rect salvo, Image* ultima)
{
    *ultima = game.screenshotUntil([&](const Image& img) { return !igualQue(ref, img, salvo); }, 1.0);
    return igualQue(ref, *ultima, salvo);
}

// Waits until the standard output holds `n` complete dumps of the Home key; returns the output.
std::string esperarVolcados(Game& game, int n)
{
    std::string salida;
    for (double t = 0; t < 30; t += 0.1) {
        salida = game.output();
        int completos = 0;
        for (size_t p = salida.find("Fantasma("); p != std::string::npos; p = salida.find("Fantasma(", p + 1))
            if (salida.find('\n', p) != std::string::npos) ++completos;
        if (completos >= n) break;
        Game::sleepSeconds(0.1);
    }
    return salida;
}

// The pellet count of the last dump in `salida`, -1 if none.
int bolasDelUltimoVolcado(const std::string& salida)
{
    const size_t p = salida.rfind("cantidad bolas= ");
    return p == std::string::npos ? -1 : std::atoi(salida.c_str() + p + 16);
}

// The pop-up menu opens with its top-left corner where it is clicked: 11 entries of 25 pixels, about 240
// pixels wide; a submenu opens at its right, its first entry level with its parent. On the screenshots
// of the game's window an open menu shows as a black box.
const int MENU_X = 300, MENU_Y = 100, ENTRADA = 25, SUBMENU_X = 590;
const Rect MENU = {MENU_X + 10, MENU_Y + 10, 200, 250};

int centroEntrada(int y0, int i)
{
    return y0 + 2 + ENTRADA * i + ENTRADA / 2;
}

bool cubierto(const Image& img, Rect r)
{
    return countPixels(img, r, colour::black) > r.w * r.h * 95 / 100;
}

void mover(Game& game, int x0, int y0, int x1, int y1)
{
    for (int k = 1; k <= 10; ++k) {
        game.mouseMove(x0 + (x1 - x0) * k / 10, y0 + (y1 - y0) * k / 10);
        Game::sleepSeconds(0.03);
    }
}

// Right click, then entry `principal` of the main menu, or entry `sub` of its submenu when sub >= 0.
// Each menu is waited for before the pointer moves on, since pointer events go to the window that is
// under the pointer when they happen. False when a menu did not show.
bool elegir(Game& game, int principal, int sub = -1)
{
    game.click(3, MENU_X, MENU_Y);
    const Image abierto = game.screenshotUntil([](const Image& img) { return cubierto(img, MENU); });
    if (!keepIfFailed(cubierto(abierto, MENU), abierto, "maze4_menu_not_open")) return false;
    const int y = centroEntrada(MENU_Y, principal);
    mover(game, MENU_X + 10, MENU_Y + 10, MENU_X + 100, y);
    int x = MENU_X + 100;
    if (sub >= 0) {
        const Rect submenu = {SUBMENU_X - 40, y - 8, 100, 40};
        const Image conSub = game.screenshotUntil([&](const Image& img) { return cubierto(img, submenu); });
        if (!keepIfFailed(cubierto(conSub, submenu), conSub, "maze4_submenu_not_open")) return false;
        mover(game, x, y, SUBMENU_X, y);
        const int ySub = y + ENTRADA * sub;
        mover(game, SUBMENU_X, y, SUBMENU_X, ySub);
        game.click(1, SUBMENU_X, ySub);
    } else {
        game.click(1, x, y);
    }
    return true;
}

// A folder of its own, removed with what the test put in it.
class Carpeta {
   public:
    Carpeta()
    {
        char plantilla[] = "/tmp/maze4_e2eXXXXXX";
        if (mkdtemp(plantilla)) ruta_ = plantilla;
    }
    // With a board file of 24 lines of 23 characters, each ended by CR LF.
    explicit Carpeta(const std::string* filas) : Carpeta()
    {
        if (ruta_.empty()) return;
        std::ofstream f(ruta_ + "/level1.txt", std::ios::binary);
        for (int k = 0; k < 24; ++k) f << filas[k] << "\r\n";
        puestos_.emplace_back("level1.txt", -1);
    }
    ~Carpeta()
    {
        for (const auto& p : puestos_) {
            if (p.second < 0)
                unlink((ruta_ + "/" + p.first).c_str());
            else
                m4::quitarNoRegular(static_cast<m4::ClaseNoRegular>(p.second), ruta_ + "/" + p.first);
        }
        if (!ruta_.empty()) rmdir(ruta_.c_str());
    }
    // Puts `nombre` in the folder as a thing that is not a regular file.
    bool poner(const std::string& nombre, m4::ClaseNoRegular clase)
    {
        if (!m4::crearNoRegular(clase, ruta_ + "/" + nombre)) return false;
        puestos_.emplace_back(nombre, clase);
        return true;
    }
    const std::string& ruta() const { return ruta_; }

   private:
    std::string ruta_;
    std::vector<std::pair<std::string, int>> puestos_;  // name, and its class (-1 a regular file)
};

// A board on which only the Nomper moves: it starts in a tunnel row (row 20) and, sent west, runs
// through it for ever; every ghost, the house cell and the one pellet (which keeps the board from being
// cleared) are walled in on row 5. Every other cell is a straight east-west pipe.
std::string filaDe(char c)
{
    return std::string(23, c);
}
const std::string TABLERO_TUNEL[24] = {
    filaDe('x'), filaDe('x'), filaDe('x'),
    filaDe('x'), filaDe('x'), "x0x1x2x3xnxBxxxxxxxxxxx",
    filaDe('x'), filaDe('x'), filaDe('x'),
    filaDe('x'), filaDe('x'), filaDe('x'),
    filaDe('x'), filaDe('x'), filaDe('x'),
    filaDe('x'), filaDe('x'), filaDe('x'),
    filaDe('x'), filaDe('x'), "S          P          s",
    filaDe('x'), filaDe('x'), filaDe('x'),
};

}  // namespace

TEST(Maze4EndToEnd, WindowHelpTextSceneArrowDumpAndEsc)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    EXPECT_EQ(TITULO, game.title());
    EXPECT_EQ(game.geometry(), (Geometry{150, 150, 800, 600}));

    const Image inicio = quieta(game, hayEscena);
    keepScreenshot(inicio, "maze4_start");
    ASSERT_TRUE(keepIfFailed(hayEscena(inicio), inicio, "maze4_start"));
    EXPECT_EQ(AYUDA, game.output());

    // The free camera as the start-up places it from the Nomper's start (44, 3, 64): the eye at
    // (44, 83, 164), looking at (45.5, -17, 32). Through the 800 by 600 frustum the Nomper's centre falls
    // on (392, 324) of the window, and the lives of a new game, three icons upright from (12, 6, -3) and
    // 8 units apart, on (230, 103), (270, 103) and (310, 103); the place of a fourth, (350, 103), is empty.
    struct Sitio {
        const char* que;
        int x, y, lado;  // expected centre, and the side of the square searched around it
        int minimo;      // yellow pixels there at least
    };
    const Sitio sitios[] = {{"the Nomper", 392, 324, 90, 600},
                            {"life 1", 230, 103, 30, 150},
                            {"life 2", 270, 103, 30, 150},
                            {"life 3", 310, 103, 30, 150}};
    bool enSuSitio = true;
    for (const Sitio& s : sitios) {
        const Spot m = spotOf(inicio, {s.x - s.lado / 2, s.y - s.lado / 2, s.lado, s.lado}, colour::yellow);
        const bool bien = m.count >= s.minimo && std::abs(m.x - s.x) <= 6 && std::abs(m.y - s.y) <= 6;
        EXPECT_TRUE(bien) << s.que << ": " << m.count << " yellow pixels centred on (" << m.x << ", " << m.y
                          << "), expected on (" << s.x << ", " << s.y << ")";
        enSuSitio = enSuSitio && bien;
    }
    const bool sinCuarta = countPixels(inicio, {335, 88, 30, 30}, colour::yellow) == 0;
    EXPECT_TRUE(sinCuarta) << "a fourth life";
    keepIfFailed(enSuSitio && sinCuarta, inicio, "maze4_start_camera");

    // Nothing moves until an arrow key releases the halt, though the tick redraws all the time (the
    // only thing that turns while halted, the cherry, is not out at the start).
    Image quieto;
    EXPECT_TRUE(keepIfFailed(sigueIgual(game, inicio, {0, 0, 0, 0}, &quieto), quieto, "maze4_still"));

    game.key(XK_Home);
    const int bolas = bolasDelUltimoVolcado(esperarVolcados(game, 1));
    ASSERT_GT(bolas, 0) << game.output();

    game.key(XK_Left);
    const auto cambio = [&](const Image& img) { return countDifferent(inicio, img, TODO) > 300; };
    const Image jugando = game.screenshotUntil(cambio);
    keepScreenshot(jugando, "maze4_playing");
    EXPECT_TRUE(keepIfFailed(cambio(jugando), jugando, "maze4_playing"));

    // The Nomper went west along its row of pellets: some are eaten, and eaten pellets stay eaten.
    game.key(XK_Home);
    const std::string salida = esperarVolcados(game, 2);
    const size_t segundo = salida.rfind("MAPA LOGICO:\n");
    ASSERT_NE(segundo, std::string::npos) << salida;
    ASSERT_NE(salida.find("MAPA LOGICO:\n"), segundo) << salida;
    const int quedan = bolasDelUltimoVolcado(salida);
    EXPECT_LT(quedan, bolas);
    EXPECT_GE(quedan, 0);

    EXPECT_EQ(0, game.escape());
}

TEST(Maze4EndToEnd, MenuTurnsOnWireframeAndTheClassicCameraAndPFreezesPlay)
{
    Carpeta carpeta(TABLERO_TUNEL);
    ASSERT_FALSE(carpeta.ruta().empty());
    Game game(MAZE_BIN, carpeta.ruta());
    ASSERT_TRUE(game.waitWindow(TITULO));
    const auto escena = [](const Image& img) {
        return countPixels(img, TODO, colour::blue) > 5000 && countPixels(img, TODO, colour::yellow) > 200;
    };
    const Image inicio = quieta(game, escena);
    ASSERT_TRUE(keepIfFailed(escena(inicio), inicio, "maze4_menu_start"));
    const int azulLleno = countPixels(inicio, TODO, colour::blue);

    // The game waits for an arrow key all through the menu choices.
    ASSERT_TRUE(elegir(game, 4));  // "Wireframe (on/off)"
    const auto alambre = [&](const Image& img) {
        return !cubierto(img, MENU) && countPixels(img, TODO, colour::blue) < azulLleno / 2;
    };
    const Image lineas = game.screenshotUntil(alambre);
    keepScreenshot(lineas, "maze4_menu_wireframe");
    EXPECT_TRUE(keepIfFailed(alambre(lineas), lineas, "maze4_menu_wireframe"));
    ASSERT_TRUE(elegir(game, 4));
    const auto lleno = [&](const Image& img) {
        return !cubierto(img, MENU) && countPixels(img, TODO, colour::blue) > azulLleno * 9 / 10;
    };
    const Image solido = game.screenshotUntil(lleno);
    EXPECT_TRUE(keepIfFailed(lleno(solido), solido, "maze4_menu_solid"));

    // "Cámara", "Clásica": the board from above, north at the top: the Nomper's row 20 (z = 80) lies
    // 36 units south of the middle of the view, about 206 pixels below the centre of the window.
    const Rect nomperArriba = {370, 476, 60, 60};
    EXPECT_LT(countPixels(inicio, nomperArriba, colour::yellow), 100);
    ASSERT_TRUE(elegir(game, 9, 2));
    const auto clasica = [&](const Image& img) {
        return countPixels(img, nomperArriba, colour::yellow) > 400;
    };
    const Image arriba = quieta(game, clasica);
    keepScreenshot(arriba, "maze4_menu_classic");
    ASSERT_TRUE(keepIfFailed(clasica(arriba), arriba, "maze4_menu_classic"));

    // Playing, the Nomper runs through the tunnel for ever; P halts everything but the cherry, which
    // spins even while halted (above (44, 56), 12 units south of the middle: excluded).
    const Rect cereza = {350, 320, 100, 100};
    game.key(XK_Left);
    const auto movido = [&](const Image& img) { return countDifferent(arriba, img, TODO) > 100; };
    const Image enMarcha = game.screenshotUntil(movido);
    ASSERT_TRUE(keepIfFailed(movido(enMarcha), enMarcha, "maze4_running"));
    game.key('p');
    const Image pausa = quieta(
        game, [](const Image&) { return true; }, cereza);
    Image pausa2;
    EXPECT_TRUE(keepIfFailed(sigueIgual(game, pausa, cereza, &pausa2), pausa2, "maze4_paused"));

    // P again: it goes on.
    game.key('p');
    const auto sigue = [&](const Image& img) { return diferentesFuera(pausa, img, cereza) > 100; };
    const Image otraVez = game.screenshotUntil(sigue);
    EXPECT_TRUE(keepIfFailed(sigue(otraVez), otraVez, "maze4_resumed"));

    EXPECT_EQ(0, game.escape());
}

// Every run-time file missing, or each of them a directory, a FIFO that nobody writes to, or a link to the
// endless /dev/zero: the game starts at once and plays on an empty board with plain ghosts.
TEST(Maze4EndToEnd, MissingBoardAndTexturesKeepTheGameRunning)
{
    const char* const archivos[] = {
        "level1.txt",          "fantasma_skin_r.tga",       "fantasma_head_r.tga",
        "fantasma_skin_t.tga", "fantasma_head_t.tga",       "fantasma_skin_n.tga",
        "fantasma_head_n.tga", "fantasma_skin_p.tga",       "fantasma_head_p.tga",
        "fantasma_ojo1.tga",   "fantasma_skin_comible.tga", "fantasma_head_comible.tga"};
    for (int clase = -1; clase < 3; ++clase) {
        SCOPED_TRACE(clase < 0 ? "missing" : m4::nombreClase(static_cast<m4::ClaseNoRegular>(clase)));
        Carpeta carpeta;
        ASSERT_FALSE(carpeta.ruta().empty());
        for (const char* a : archivos) {
            if (clase >= 0) {
                ASSERT_TRUE(carpeta.poner(a, static_cast<m4::ClaseNoRegular>(clase)));
            }
        }
        Game game(MAZE_BIN, carpeta.ruta());
        ASSERT_TRUE(game.waitWindow(TITULO));
        // An empty board of open cells: the Nomper, untextured ghosts and the three life icons.
        const auto dibujado = [](const Image& img) { return countPixels(img, TODO, colour::yellow) > 200; };
        const Image img = game.screenshotUntil(dibujado);
        EXPECT_TRUE(keepIfFailed(dibujado(img), img, "maze4_missing_files"));

        // With no pellet the first running tick finds the board cleared; the game goes on answering keys.
        game.key(XK_Left);
        game.key(XK_Home);
        EXPECT_EQ(0, bolasDelUltimoVolcado(esperarVolcados(game, 1))) << game.output();
        EXPECT_TRUE(game.running());
        const std::string errores = game.errors();
        EXPECT_NE(std::string::npos, errores.find("level1.txt: ")) << errores;
        if (clase >= 0) {
            EXPECT_NE(std::string::npos, errores.find("fantasma_ojo1.tga: ")) << errores;
        }
        EXPECT_EQ(0, game.escape());
        EXPECT_EQ(0u, game.output().find(AYUDA));
    }
}
