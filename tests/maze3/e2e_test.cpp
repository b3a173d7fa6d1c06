// The real maze3 program: its window, its help text, its first picture, keys and mouse, and Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace e2e;

namespace {

const char* const TITULO = "Tarvesa ";
const char* const AYUDA =
    "\nInstrucciones:\n"
    "   Las teclas de flecha rotan el objeto.\n"
    "   La tecla de Inicio restaura el objeto a su orientacion original.\n"
    "   La tecla 'A' comienza y detiene la animacion.\n"
    "        (Las teclas Arrow y Home no funcionan durante la animacion.)\n"
    "   La tecla 'P' cambia entre proyeccci\xf3n en perspectiva y ortografica.\n"
    "   The Escape key ends the program.\n\n";

const Rect TODO = {0, 0, 600, 400};
const Rect CENTRO = {250, 130, 100, 100};

bool tablero(const Image& img)
{
    // The wood of the default texture pair covers much of the window; the Nomper's yellow is at the centre.
    return countPixels(img, TODO, [](Rgb c) { return c.r > c.b + 15 && c.r > 40; }) > 600 * 400 / 5 &&
           countPixels(img, CENTRO, colour::yellow) > 100;
}

// The wireframe view: the textured wood is gone, red wire walls remain.
bool alambre(const Image& img)
{
    return countPixels(img, TODO, [](Rgb c) { return c.r > c.b + 15 && c.r > 40; }) < 600 * 400 / 20 &&
           countPixels(img, TODO, colour::red) > 500;
}

}  // namespace

TEST(Maze3EndToEnd, OpensItsWindowPrintsTheHelpAndShowsTheBoard)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    EXPECT_EQ(TITULO, game.title());
    EXPECT_EQ(game.geometry(), (Geometry{0, 0, 600, 400}));
    const Image img = game.screenshotUntil(tablero);
    EXPECT_TRUE(keepIfFailed(tablero(img), img, "maze3_first_picture"));
    // The top-left corner looks past the board into the black.
    EXPECT_GT(countPixels(img, {0, 0, 60, 40}, colour::black), 60 * 40 * 9 / 10);
    EXPECT_EQ(0, game.escape());
    EXPECT_EQ(AYUDA, game.output());
}

TEST(Maze3EndToEnd, ArrowsMoveTheNomperViewKeysAndMouseActAndEscQuits)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    const Image inicio = game.screenshotUntil(tablero);
    ASSERT_TRUE(keepIfFailed(tablero(inicio), inicio, "maze3_start"));

    // Up moves the Nomper along z; the camera keeps it centred, so the board below shifts under it.
    game.key(XK_Up);
    const auto movido = [&](const Image& img) {
        return countDifferent(inicio, img, {0, 250, 600, 150}) > 600 * 150 / 10 &&
               countPixels(img, CENTRO, colour::yellow) > 100;
    };
    const Image despues = game.screenshotUntil(movido, 5.0);
    EXPECT_TRUE(keepIfFailed(movido(despues), despues, "maze3_after_up"));

    // V to the wireframe view.
    game.key('v');
    const Image wire = game.screenshotUntil(alambre, 5.0);
    EXPECT_TRUE(keepIfFailed(alambre(wire), wire, "maze3_wireframe"));

    // A middle-button press says so on standard output, once per press.
    game.click(2, 300, 200);
    game.click(2, 300, 200);
    std::string salida;
    for (int i = 0; i < 50 && salida.find("HOLAHOLA") == std::string::npos; i++) {
        Game::sleepSeconds(0.1);
        salida = game.output();
    }
    EXPECT_NE(std::string::npos, salida.find("\n\nHOLAHOLA")) << salida;

    // A left drag turns the board about the Nomper, which stays at the centre.
    const Image antes = game.screenshot();
    game.mouseMove(300, 200);
    game.mouseDown(1);
    game.mouseMove(250, 200);
    Game::sleepSeconds(0.5);
    game.mouseUp(1);
    const Image girado = game.screenshot();
    EXPECT_GT(countDifferent(antes, girado, TODO), 600 * 400 / 10);
    EXPECT_TRUE(keepIfFailed(countPixels(girado, CENTRO, colour::yellow) > 100, girado, "maze3_turned"));

    EXPECT_EQ(0, game.escape());
}

TEST(Maze3EndToEnd, TheMenuTurnsTheBoardToWireframe)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    game.screenshotUntil(tablero);
    // The menu opens with its top-left corner at the pointer, entries about 26 pixels apart; pointing at
    // "Ajustar Visualizacion" opens its submenu at the right edge, 230 pixels on, where "Alambrado" comes
    // first.
    game.click(3, 100, 100);
    Game::sleepSeconds(0.3);
    game.mouseMove(150, 113);
    Game::sleepSeconds(0.3);
    game.mouseMove(300, 113);
    Game::sleepSeconds(0.3);
    game.click(1, 400, 113);
    const Image img = game.screenshotUntil(alambre, 5.0);
    EXPECT_TRUE(keepIfFailed(alambre(img), img, "maze3_menu_wireframe"));
    EXPECT_EQ(0, game.escape());
}
