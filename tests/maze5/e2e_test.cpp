// The real maze5 program: window, help text, first picture, arrows, pause, textured walls and Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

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

}  // namespace

TEST(Maze5EndToEnd, OpensItsWindowPrintsTheHelpEatsOnAnArrowAndQuits)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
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
    const Image despues = game.screenshotUntil(comio, 5.0);
    EXPECT_TRUE(keepIfFailed(comio(despues), despues, "maze5_e2e_after_left"));

    EXPECT_EQ(0, game.escape());
    EXPECT_EQ(AYUDA, game.output());
}

TEST(Maze5EndToEnd, PauseStopsThePictureAndTexturedWallsShowWhilePaused)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    game.screenshotUntil([](const Image& img) { return countPixels(img, TABLERO, azulPared) > 20000; });
    game.key('p');
    const auto pausa = [](const Image& img) {
        return countPixels(img, {450, 60, 250, 120}, naranjaPausa) > 80;
    };
    const Image marca = game.screenshotUntil(pausa, 5.0);
    EXPECT_TRUE(keepIfFailed(pausa(marca), marca, "maze5_e2e_paused"));
    // The timer armed before the pause still fires once; after that nothing moves.
    Game::sleepSeconds(0.2);
    const Image enPausa = game.screenshot();
    Game::sleepSeconds(0.3);
    EXPECT_EQ(0, countDifferent(enPausa, game.screenshot(), {0, 0, 800, 600}));

    // The first texture (red-brown bricks) replaces the blue outlines; the display keys redraw while paused.
    game.key('z');
    game.key('t');
    const auto ladrillos = [](const Image& img) {
        return countPixels(img, TABLERO, colour::red) > 20000 && countPixels(img, TABLERO, azulPared) < 1000;
    };
    const Image texturada = game.screenshotUntil(ladrillos, 5.0);
    EXPECT_TRUE(keepIfFailed(ladrillos(texturada), texturada, "maze5_e2e_textured"));

    // Resumed: the pause mark goes.
    game.key('p');
    const Image sigue = game.screenshotUntil([&](const Image& img) { return !pausa(img); }, 5.0);
    EXPECT_TRUE(keepIfFailed(!pausa(sigue), sigue, "maze5_e2e_resumed"));
    EXPECT_EQ(0, game.escape());
}

namespace {

// The menu opens with its top-left corner at the pointer; entries are stacked about 25 pixels apart.
const int MENU_X = 100, MENU_Y = 100, ALTO_ENTRADA = 25;

int centroEntrada(int arriba, int i)
{
    return arriba + 14 + ALTO_ENTRADA * i;
}

void abrirMenu(Game& game)
{
    game.click(3, MENU_X, MENU_Y);
    Game::sleepSeconds(0.3);
}

}  // namespace

// "Pausa" pauses; "Cambiar Tablero" loads the chosen board (and clears the pause); "Salir" ends with 0.
TEST(Maze5EndToEnd, MenuPausesChangesTheBoardAndQuits)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    game.screenshotUntil([](const Image& img) { return countPixels(img, TABLERO, azulPared) > 20000; });
    abrirMenu(game);
    game.click(1, MENU_X + 40, centroEntrada(MENU_Y, 0));
    game.key(XK_Home);  // a redisplay while paused draws the pause mark
    const auto pausa = [](const Image& img) {
        return countPixels(img, {450, 60, 250, 120}, naranjaPausa) > 80;
    };
    const Image enPausa = game.screenshotUntil(pausa, 5.0);
    EXPECT_TRUE(keepIfFailed(pausa(enPausa), enPausa, "maze5_e2e_menu_paused"));

    // Third board of "Cambiar Tablero" (the ninth entry; its submenu opens beside it).
    abrirMenu(game);
    game.mouseMove(MENU_X + 40, centroEntrada(MENU_Y, 8));
    Game::sleepSeconds(0.4);
    const Image conSubmenu = game.screenshot();
    game.click(1, MENU_X + 230, centroEntrada(MENU_Y + ALTO_ENTRADA * 8, 2));
    const auto otroTablero = [&](const Image& img) {
        return !pausa(img) && countDifferent(enPausa, img, {100, 200, 600, 300}) > 5000;
    };
    const Image tablero3 = game.screenshotUntil(otroTablero, 5.0);
    EXPECT_TRUE(keepIfFailed(otroTablero(tablero3), tablero3, "maze5_e2e_menu_board3") ||
                keepIfFailed(false, conSubmenu, "maze5_e2e_menu_open"));

    abrirMenu(game);
    game.click(1, MENU_X + 40, centroEntrada(MENU_Y, 10));
    EXPECT_EQ(0, game.waitExit());
}
