// The real maze4 program: window, help text, the scene, an arrow starting play, the Home dump, Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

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

// The pop-up menu opens where it is clicked; entries are 25 pixels high and a submenu opens at the right
// of the main menu (about 240 pixels wide), its entries level with its parent's.
const int MENU_X = 300, MENU_Y = 100, ENTRADA = 25, SUBMENU_X = 590;

int centroEntrada(int y0, int i)
{
    return y0 + 2 + ENTRADA * i + ENTRADA / 2;
}

void mover(Game& game, int x0, int y0, int x1, int y1)
{
    for (int k = 1; k <= 10; ++k) {
        game.mouseMove(x0 + (x1 - x0) * k / 10, y0 + (y1 - y0) * k / 10);
        Game::sleepSeconds(0.03);
    }
}

// Right click, then entry `principal` of the main menu, or entry `sub` of its submenu when sub >= 0.
void elegir(Game& game, int principal, int sub = -1)
{
    game.click(3, MENU_X, MENU_Y);
    Game::sleepSeconds(0.3);
    const int y = centroEntrada(MENU_Y, principal);
    mover(game, MENU_X + 10, MENU_Y + 10, MENU_X + 100, y);
    Game::sleepSeconds(0.3);
    int x = MENU_X + 100;
    if (sub >= 0) {
        mover(game, x, y, SUBMENU_X, y);
        Game::sleepSeconds(0.3);
        const int ySub = y + ENTRADA * sub;
        mover(game, SUBMENU_X, y, SUBMENU_X, ySub);
        x = SUBMENU_X;
        Game::sleepSeconds(0.3);
        game.click(1, x, ySub);
    } else {
        game.click(1, x, y);
    }
    Game::sleepSeconds(0.3);
}

}  // namespace

TEST(Maze4EndToEnd, WindowHelpTextSceneArrowDumpAndEsc)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    EXPECT_EQ(TITULO, game.title());
    EXPECT_EQ(game.geometry(), (Geometry{150, 150, 800, 600}));

    const Image inicio = game.screenshotUntil(hayEscena);
    keepScreenshot(inicio, "maze4_start");
    ASSERT_TRUE(keepIfFailed(hayEscena(inicio), inicio, "maze4_start"));
    EXPECT_EQ(AYUDA, game.output());

    // Nothing moves until an arrow key releases the halt.
    Game::sleepSeconds(0.3);
    const Image quieto = game.screenshot();
    EXPECT_TRUE(keepIfFailed(countDifferent(inicio, quieto, TODO) == 0, quieto, "maze4_still"));

    game.key(XK_Left);
    const auto cambio = [&](const Image& img) { return countDifferent(inicio, img, TODO) > 300; };
    const Image jugando = game.screenshotUntil(cambio, 5);
    keepScreenshot(jugando, "maze4_playing");
    EXPECT_TRUE(keepIfFailed(cambio(jugando), jugando, "maze4_playing"));

    game.key(XK_Home);
    std::string salida;
    for (int k = 0; k < 50 && salida.find("Fantasma(") == std::string::npos; ++k) {
        Game::sleepSeconds(0.1);
        salida = game.output();
    }
    const size_t dump = salida.find("MAPA LOGICO:\n");
    ASSERT_NE(dump, std::string::npos) << salida;
    EXPECT_NE(salida.find("cantidad bolas= ", dump), std::string::npos);

    EXPECT_EQ(0, game.escape());
}

TEST(Maze4EndToEnd, MenuTurnsOnWireframeAndTheClassicCamera)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    const Image inicio = game.screenshotUntil(hayEscena);
    ASSERT_TRUE(keepIfFailed(hayEscena(inicio), inicio, "maze4_menu_start"));
    const int azulLleno = countPixels(inicio, TODO, colour::blue);

    elegir(game, 4);  // "Wireframe (on/off)"
    const auto alambre = [&](const Image& img) {
        return countPixels(img, TODO, colour::blue) < azulLleno / 2;
    };
    const Image lineas = game.screenshotUntil(alambre, 5);
    keepScreenshot(lineas, "maze4_menu_wireframe");
    EXPECT_TRUE(keepIfFailed(alambre(lineas), lineas, "maze4_menu_wireframe"));
    elegir(game, 4);

    // "Cámara", "Clásica": the board from above, the Nomper below the middle of the window.
    const Rect nomperArriba = {370, 385, 60, 60};
    EXPECT_LT(countPixels(inicio, nomperArriba, colour::yellow), 100);
    elegir(game, 9, 2);
    const auto clasica = [&](const Image& img) {
        return countPixels(img, nomperArriba, colour::yellow) > 400;
    };
    const Image arriba = game.screenshotUntil(clasica, 5);
    keepScreenshot(arriba, "maze4_menu_classic");
    EXPECT_TRUE(keepIfFailed(clasica(arriba), arriba, "maze4_menu_classic"));

    // Paused after the start, nothing moves.
    game.key(XK_Left);
    Game::sleepSeconds(0.3);
    game.key('p');
    Game::sleepSeconds(0.2);
    const Image pausa = game.screenshot();
    Game::sleepSeconds(0.4);
    const Image pausa2 = game.screenshot();
    EXPECT_TRUE(keepIfFailed(countDifferent(pausa, pausa2, TODO) == 0, pausa2, "maze4_paused"));

    EXPECT_EQ(0, game.escape());
}

TEST(Maze4EndToEnd, MissingBoardAndTexturesKeepTheGameRunning)
{
    char carpeta[] = "/tmp/maze4_e2eXXXXXX";
    ASSERT_NE(mkdtemp(carpeta), nullptr);
    {
        Game game(MAZE_BIN, carpeta);
        ASSERT_TRUE(game.waitWindow(TITULO));
        game.key(XK_Left);
        Game::sleepSeconds(0.5);
        const Image img = game.screenshot();
        EXPECT_TRUE(game.running());
        EXPECT_GT(countPixels(img, TODO, colour::yellow), 200) << "the Nomper and its lives";
        EXPECT_EQ(0, game.escape());
        EXPECT_EQ(AYUDA, game.output());
    }
    rmdir(carpeta);
}
