// The real maze5 program: window, help text, first picture, arrows, pause, textured walls and Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

// After the test framework, whose names Xlib's macros would hide.
#include <X11/Xlib.h>

using namespace e2e;

namespace {

const char* const TITULO = ":: Nomper 3D ::";

const char* const AYUDA =
    "\nControles:\n"
    "   Movimiento: Flechas\n"
    "   Velocidad del Nomper: Aumentar \"+\", Reducir \"-\", Default \"*\"\n"
    "   Velocidad de los Fantasmas: Aumentar \"9\", Reducir \"6\", Default \"3\"\n"
    "   Pausa: \"P\"\n"
    "   Girar el punto de vista: Click y Arrastrar\n"
    "   Volver al punto de vista original: \"Home\"\n"
    "   Cambio entre proyecccion en perspectiva y ortografica: \"O\"\n"
    "   Menu: Click Derecho\n"
    "   Juego Nuevo: \"N\"\n"
    "   Salir: \"Esc\"\n";

bool azulPared(Rgb c)
{
    return c.b > 150 && c.r < 60 && c.g < 60;
}

bool naranjaPausa(Rgb c)
{
    return c.r > 200 && c.g > 20 && c.g < 110 && c.b < 40;
}

const Rect PUNTAJE = {330, 90, 140, 60};
const Rect TABLERO = {100, 150, 600, 400};

bool marcaPausa(const Image& img)
{
    return countPixels(img, {450, 60, 250, 120}, naranjaPausa) > 80;
}

double ahora()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Waits until the picture has stayed exactly the same for a whole second (a running game animates the
// Nomper's mouth in every frame, so it never does); the last screenshot, or an empty image on timeout.
Image esperarQuieto(const Game& game, double timeoutSec = 30.0)
{
    const double fin = ahora() + timeoutSec;
    Image referencia = game.screenshot();
    double desde = ahora();
    while (ahora() < fin) {
        Game::sleepSeconds(0.1);
        const Image img = game.screenshot();
        if (img != referencia) {
            referencia = img;
            desde = ahora();
        } else if (ahora() - desde >= 1.0) {
            return img;
        }
    }
    return Image();
}

}  // namespace

TEST(Maze5EndToEnd, OpensItsWindowPrintsTheHelpEatsOnAnArrowAndQuits)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO, 60.0));
    EXPECT_EQ(TITULO, game.title());
    EXPECT_EQ(game.geometry(), (Geometry{50, 50, 800, 600}));

    const auto tablero = [](const Image& img) {
        return countPixels(img, TABLERO, azulPared) > 20000 && countPixels(img, colour::yellow) > 40 &&
               countPixels(img, PUNTAJE, colour::cyan) > 100;
    };
    const Image primera = game.screenshotUntil(tablero);
    EXPECT_TRUE(keepIfFailed(tablero(primera), primera, "maze5_e2e_first"));

    // Running left along line 22 eats pellets: the score's digits change.
    game.key(XK_Left);
    const auto comio = [&](const Image& img) { return countDifferent(primera, img, PUNTAJE) > 50; };
    const Image despues = game.screenshotUntil(comio);
    EXPECT_TRUE(keepIfFailed(comio(despues), despues, "maze5_e2e_after_left"));

    EXPECT_EQ(0, game.escape(30.0));
    EXPECT_EQ(AYUDA, game.output());
}

TEST(Maze5EndToEnd, PauseStopsThePictureAndTexturedWallsShowWhilePaused)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO, 60.0));
    const Image jugando =
        game.screenshotUntil([](const Image& img) { return countPixels(img, TABLERO, azulPared) > 20000; });
    ASSERT_FALSE(marcaPausa(jugando));
    game.key('p');
    const Image marca = game.screenshotUntil(marcaPausa);
    EXPECT_TRUE(keepIfFailed(marcaPausa(marca), marca, "maze5_e2e_paused"));
    // The timer armed before the pause still fires once; after that nothing moves.
    const Image quieto = esperarQuieto(game);
    EXPECT_TRUE(keepIfFailed(!quieto.empty() && marcaPausa(quieto), game.screenshot(), "maze5_e2e_still"));

    // The first texture (red-brown bricks) replaces the blue outlines; the display keys redraw while paused.
    game.key('z');
    game.key('t');
    const auto ladrillos = [](const Image& img) {
        return countPixels(img, TABLERO, colour::red) > 20000 && countPixels(img, TABLERO, azulPared) < 1000;
    };
    const Image texturada = game.screenshotUntil(ladrillos);
    EXPECT_TRUE(keepIfFailed(ladrillos(texturada), texturada, "maze5_e2e_textured"));

    // Resumed: the pause mark goes.
    game.key('p');
    const Image sigue = game.screenshotUntil([](const Image& img) { return !marcaPausa(img); });
    EXPECT_TRUE(keepIfFailed(!marcaPausa(sigue), sigue, "maze5_e2e_resumed"));
    EXPECT_EQ(0, game.escape(30.0));
}

// A FIFO named like a board and another named like a texture: start-up goes on with the board of a missing
// file (pellets around the ghost house), says which files it ignored, and Esc still ends the program.
TEST(Maze5EndToEnd, FifosNamedLikeABoardAndATextureDoNotHoldUpTheStart)
{
    char plantilla[] = "/tmp/maze5-e2e-XXXXXX";
    const std::string carpeta = mkdtemp(plantilla);
    ASSERT_EQ(0, mkfifo((carpeta + "/tab1.txt").c_str(), 0644));
    ASSERT_EQ(0, mkfifo((carpeta + "/texA.bmp").c_str(), 0644));
    {
        Game game(MAZE_BIN, carpeta);
        ASSERT_TRUE(game.waitWindow(TITULO, 60.0));
        const auto pastillas = [](const Image& img) {
            return countPixels(img, TABLERO, colour::near({255, 255, 204}, 24)) > 8000 &&
                   countPixels(img, PUNTAJE, colour::cyan) > 100;
        };
        const Image img = game.screenshotUntil(pastillas);
        EXPECT_TRUE(keepIfFailed(pastillas(img), img, "maze5_e2e_fifos"));
        EXPECT_EQ(0, game.escape(30.0));
        const std::string errores = game.errors();
        EXPECT_NE(std::string::npos, errores.find("tab1.txt")) << errores;
        EXPECT_NE(std::string::npos, errores.find("texA.bmp")) << errores;
    }
    EXPECT_EQ(0, std::system(("rm -rf '" + carpeta + "'").c_str()));
}

namespace {

// The pop-up menus on the screen, in window coordinates: freeglut shows each menu as a window of its
// own that bypasses the window manager, mapped only while it is open.
std::vector<Rect> menusAbiertos(const Game& game)
{
    std::vector<Rect> menus;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return menus;
    const Geometry juego = game.geometry();
    Window raiz, padre, *hijos = nullptr;
    unsigned n = 0;
    if (XQueryTree(d, DefaultRootWindow(d), &raiz, &padre, &hijos, &n)) {
        for (unsigned k = 0; k < n; k++) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, hijos[k], &a) && a.override_redirect && a.map_state == IsViewable)
                menus.push_back({a.x - juego.x, a.y - juego.y, a.width, a.height});
        }
    }
    if (hijos) XFree(hijos);
    XCloseDisplay(d);
    return menus;
}

// Waits until exactly `cuantos` menus are open; returns them, the last opened last.
std::vector<Rect> esperarMenus(const Game& game, size_t cuantos, double timeoutSec = 30.0)
{
    std::vector<Rect> menus;
    for (double esperado = 0; esperado <= timeoutSec; esperado += 0.1) {
        menus = menusAbiertos(game);
        if (menus.size() == cuantos) break;
        Game::sleepSeconds(0.1);
    }
    return menus;
}

// The middle of entry i of a menu of n entries of equal height.
int centroEntrada(const Rect& menu, int n, int i)
{
    return menu.y + menu.h * (2 * i + 1) / (2 * n);
}

const int ENTRADAS_MENU = 11;

// Right click at the same place each time; the main menu opens with its top-left corner there.
Rect abrirMenu(Game& game)
{
    game.click(3, 100, 100);
    const std::vector<Rect> menus = esperarMenus(game, 1);
    return menus.size() == 1 ? menus[0] : Rect{0, 0, 0, 0};
}

// Clicks entry i of the open main menu and waits until the menus are closed.
bool elegirEntrada(Game& game, const Rect& menu, int i)
{
    game.click(1, menu.x + menu.w / 2, centroEntrada(menu, ENTRADAS_MENU, i));
    return esperarMenus(game, 0).empty();
}

}  // namespace

// "Pausa" pauses; "Cambiar Tablero" loads the chosen board (and clears the pause); "Salir" ends with 0.
TEST(Maze5EndToEnd, MenuPausesChangesTheBoardAndQuits)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO, 60.0));
    game.screenshotUntil([](const Image& img) { return countPixels(img, TABLERO, azulPared) > 20000; });
    Rect menu = abrirMenu(game);
    ASSERT_GT(menu.h, 0) << "the menu did not open";
    ASSERT_TRUE(elegirEntrada(game, menu, 0));
    // The timer armed before the pause still draws one frame, now with the pause mark.
    const Image enPausa = game.screenshotUntil(marcaPausa);
    EXPECT_TRUE(keepIfFailed(marcaPausa(enPausa), enPausa, "maze5_e2e_menu_paused"));
    const Image quieto = esperarQuieto(game);
    ASSERT_FALSE(quieto.empty()) << "the game still moves after the pause";

    // Third board of "Cambiar Tablero", the ninth entry; its submenu opens beside it.
    menu = abrirMenu(game);
    ASSERT_GT(menu.h, 0) << "the menu did not open";
    const int y = centroEntrada(menu, ENTRADAS_MENU, 8);
    for (int x = menu.x + 20; x < menu.x + menu.w; x += 20) {
        game.mouseMove(x, y);
        Game::sleepSeconds(0.03);
    }
    const std::vector<Rect> menus = esperarMenus(game, 2);
    ASSERT_EQ(2u, menus.size()) << "the board submenu did not open";
    const Rect submenu = menus[0].x == menu.x ? menus[1] : menus[0];
    for (int dy = 0; dy <= 50; dy += 10) {
        game.mouseMove(submenu.x + submenu.w / 2, submenu.y + 12 + dy);
        Game::sleepSeconds(0.03);
    }
    game.click(1, submenu.x + submenu.w / 2, centroEntrada(submenu, 3, 2));
    ASSERT_TRUE(esperarMenus(game, 0).empty());
    const auto otroTablero = [&](const Image& img) {
        return !marcaPausa(img) && countDifferent(quieto, img, {100, 200, 600, 300}) > 5000;
    };
    const Image tablero3 = game.screenshotUntil(otroTablero);
    EXPECT_TRUE(keepIfFailed(otroTablero(tablero3), tablero3, "maze5_e2e_menu_board3"));

    menu = abrirMenu(game);
    ASSERT_GT(menu.h, 0) << "the menu did not open";
    game.click(1, menu.x + menu.w / 2, centroEntrada(menu, ENTRADAS_MENU, 10));
    EXPECT_EQ(0, game.waitExit(30.0));
}
