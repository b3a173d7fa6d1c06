// The real maze1 program: its window and first picture, an arrow key, game over, the menu and Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace e2e;

namespace {

const char* const TITULO = "Nomper 3D";

}  // namespace

TEST(Maze1EndToEnd, OpensItsWindowDrawsTheMazeMovesAndQuits)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    EXPECT_EQ(TITULO, game.title());
    EXPECT_EQ(game.geometry(), (Geometry{0, 0, 800, 600}));

    // White background at the top corners, the grey maze below, the Nomper's yellow near the centre.
    const Image primera = game.screenshotUntil([](const Image& img) {
        return countPixels(img, {0, 0, 800, 600}, colour::grey) > 800 * 600 / 10;
    });
    const bool dibujo = countPixels(primera, {0, 0, 60, 40}, colour::white) > 60 * 40 * 9 / 10 &&
                        countPixels(primera, {0, 300, 800, 300}, colour::grey) > 800 * 300 / 5 &&
                        countPixels(primera, {300, 200, 200, 200}, colour::yellow) > 200;
    EXPECT_TRUE(keepIfFailed(dibujo, primera, "maze1_first_picture"));

    // Steps left: the camera follows the Nomper, so the whole lower maze shifts, which the ghosts alone never
    // do. The game runs as fast as it draws and ends in about a second, so check while it is still playing.
    const auto jugando = [](const Image& img) {
        return countPixels(img, {0, 0, 60, 40}, colour::white) > 2000;
    };
    bool movido = false;
    Image despues;
    // The very first frame is lit differently (its light goes in before any camera), so compare with a later
    // one.
    Game::sleepSeconds(0.05);
    const Image antes = game.screenshot();
    for (int i = 0; i < 20 && !movido; i++) {
        game.key(XK_Left, 0.01);
        despues = game.screenshot();
        movido = jugando(despues) && countDifferent(antes, despues, {0, 350, 800, 250}) > 800 * 250 / 20;
    }
    EXPECT_TRUE(keepIfFailed(movido, despues, "maze1_after_left"));

    EXPECT_EQ(0, game.escape());
    EXPECT_EQ("", game.output());
}

TEST(Maze1EndToEnd, LeftAloneTheGameEndsOnTheBlackGameOverScreen)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    // Nobody steers: the ghosts take the three lives, then the screen turns black with red text. The text
    // keeps the last playing frame's material under a light and normal it was not made for, so it is dim.
    const auto rojoTenue = [](Rgb c) { return c.r > 12 && c.g < 4 && c.b < 4; };
    const auto finDelJuego = [&](const Image& img) {
        return countPixels(img, colour::black) > 800 * 600 * 8 / 10 && countPixels(img, rojoTenue) > 300;
    };
    const Image img = game.screenshotUntil(finDelJuego, 40.0);
    EXPECT_TRUE(keepIfFailed(finDelJuego(img), img, "maze1_game_over"));
    // Two lines of text across the middle of the window, nothing in the corners.
    EXPECT_GT(countPixels(img, {0, 150, 800, 300}, rojoTenue), 300);
    EXPECT_EQ(0, countPixels(img, {0, 0, 100, 100}, rojoTenue));
    EXPECT_EQ(0, game.escape());
}

namespace {

// The menu opens with its top-left corner at the pointer; entries are stacked about 25 pixels apart.
const int MENU_X = 100, MENU_Y = 100, ALTO_ENTRADA = 25;

int centroEntrada(int arriba, int i)
{
    return arriba + 14 + ALTO_ENTRADA * i;
}

void elegir(Game& game, int entrada)
{
    game.click(3, MENU_X, MENU_Y);
    Game::sleepSeconds(0.3);
    game.click(1, MENU_X + 50, centroEntrada(MENU_Y, entrada));
    Game::sleepSeconds(0.3);
}

}  // namespace

TEST(Maze1EndToEnd, MenuPausesRestartsAndTurnsTheMazeToOutlines)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    elegir(game, 6);  // "Pausa"
    elegir(game, 7);  // "Reiniciar": back to play (the game may have ended meanwhile), still paused
    const auto jugando = [](const Image& img) {
        return countPixels(img, {0, 0, 60, 40}, colour::white) > 2000;
    };
    const e2e::Rect abajo = {0, 350, 800, 250};
    const Image solido = game.screenshotUntil(jugando, 5.0);
    const int grisSolido = countPixels(solido, abajo, colour::grey);
    EXPECT_TRUE(keepIfFailed(jugando(solido) && grisSolido > 800 * 250 / 4, solido, "maze1_menu_solid"));

    // "Visualizacion" opens its submenu beside the main menu; "Wireframe" is its second entry.
    game.click(3, MENU_X, MENU_Y);
    Game::sleepSeconds(0.3);
    game.mouseMove(MENU_X + 50, centroEntrada(MENU_Y, 1));
    Game::sleepSeconds(0.3);
    game.click(1, MENU_X + 170, centroEntrada(MENU_Y + ALTO_ENTRADA, 1));
    const auto alambre = [&](const Image& img) {
        return jugando(img) && countPixels(img, abajo, colour::grey) < grisSolido / 3;
    };
    const Image img = game.screenshotUntil(alambre, 5.0);
    EXPECT_TRUE(keepIfFailed(alambre(img), img, "maze1_menu_wireframe"));

    // Paused: the picture stands still.
    Game::sleepSeconds(0.3);
    EXPECT_EQ(0, countDifferent(img, game.screenshot(), {0, 0, 800, 600}));
    EXPECT_EQ(0, game.escape());
}
