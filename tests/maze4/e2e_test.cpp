// The real maze4 program: window, help text, the scene, an arrow starting play, the Home dump, Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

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

}  // namespace

TEST(Maze4EndToEnd, WindowHelpTextSceneArrowDumpAndEsc)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    EXPECT_EQ(TITULO, game.title());
    const Geometry g = game.geometry();
    EXPECT_EQ(800, g.width);
    EXPECT_EQ(600, g.height);
    EXPECT_EQ(150, g.x);
    EXPECT_EQ(150, g.y);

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
