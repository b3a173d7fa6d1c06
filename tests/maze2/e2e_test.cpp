// The real maze2 program: window, start picture, play, the menu, arrows, pause, missing textures, Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

using namespace e2e;

namespace {

const char* const TITULO = "NOMPER";
const Rect TODO = {0, 0, 800, 600};

// Board and characters in the middle of the window, against the white background.
bool hayEscena(const Image& img)
{
    return countPixels(img, {0, 0, 80, 60}, colour::white) > 80 * 60 * 9 / 10 &&
           countPixels(img, {200, 150, 400, 300}, [](Rgb c) { return !colour::white(c); }) > 400 * 300 / 4;
}

// Opens the menu with a right click, goes to entry `principal` of the main menu and to entry `sub` of its
// submenu and clicks there. The pointer moves in small steps, as a hand would, so that the menus follow.
// Entries are 25 pixels high; a submenu opens at the right of the main menu, its first entry level with
// its parent.
void elegir(Game& game, int principal, int sub)
{
    const int x = 300, y = 150, alto = 25, centro = 12, submenuX = 190;
    game.click(3, x, y);
    Game::sleepSeconds(0.3);
    const int ey = y + centro + alto * principal;
    for (int dx = 10; dx <= 60; dx += 10) {
        game.mouseMove(x + dx, ey);
        Game::sleepSeconds(0.03);
    }
    Game::sleepSeconds(0.3);
    for (int dx = 70; dx <= submenuX; dx += 20) {
        game.mouseMove(x + dx, ey);
        Game::sleepSeconds(0.03);
    }
    for (int dy = 0; dy <= alto * sub; dy += 5) {
        game.mouseMove(x + submenuX, ey + dy);
        Game::sleepSeconds(0.03);
    }
    Game::sleepSeconds(0.3);
    game.click(3, x + submenuX, ey + alto * sub);
    Game::sleepSeconds(0.3);
}

// Where the state and score texts stand, and the Nomper's start corner.
const Rect TEXTOS = {140, 50, 420, 90};
const Rect NOMPER = {180, 390, 120, 90};

bool quieto(Game& game, Rect r)
{
    const Image a = game.screenshot();
    Game::sleepSeconds(0.3);
    return countDifferent(a, game.screenshot(), r) == 0;
}

}  // namespace

TEST(Maze2EndToEnd, WindowStartPictureAndPlay)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    EXPECT_EQ(TITULO, game.title());
    EXPECT_EQ(game.geometry(), (Geometry{50, 50, 800, 600}));

    const Image inicio = game.screenshotUntil(hayEscena);
    EXPECT_TRUE(keepIfFailed(hayEscena(inicio), inicio, "maze2_start"));
    // Nothing moves before E.
    Game::sleepSeconds(0.3);
    EXPECT_EQ(0, countDifferent(inicio, game.screenshot(), TODO));

    game.key('e');
    const auto cambio = [&](const Image& img) { return countDifferent(inicio, img, TODO) > 500; };
    const Image jugando = game.screenshotUntil(cambio);
    EXPECT_TRUE(keepIfFailed(cambio(jugando), jugando, "maze2_playing"));

    EXPECT_EQ(0, game.escape());
    EXPECT_EQ("", game.output());
}

TEST(Maze2EndToEnd, MissingTexturesAreReportedAndTheGameRuns)
{
    char carpeta[] = "/tmp/maze2_e2eXXXXXX";
    ASSERT_NE(mkdtemp(carpeta), nullptr);
    const std::string tablero = std::string(carpeta) + "/Tablero";
    ASSERT_EQ(symlink(MAZE_DIR "/Tablero", tablero.c_str()), 0);
    {
        Game game(MAZE_BIN, carpeta);
        ASSERT_TRUE(game.waitWindow(TITULO));
        const Image img = game.screenshotUntil(hayEscena);
        EXPECT_TRUE(keepIfFailed(hayEscena(img), img, "maze2_without_textures"));
        EXPECT_TRUE(game.running());
        EXPECT_EQ(0, game.escape());
        EXPECT_EQ(
            "File not found - Texturas/BRICK.tga\n"
            "File not found - Texturas/PARED.tga\n"
            "File not found - Texturas/NOMPER.tga\n"
            "File not found - Texturas/FANTASMA.tga\n",
            game.output());
    }
    unlink(tablero.c_str());
    rmdir(carpeta);
}

TEST(Maze2EndToEnd, MenuTextsArrowsPauseAndDrawingMode)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    const Image inicio = game.screenshotUntil(hayEscena);
    ASSERT_TRUE(keepIfFailed(hayEscena(inicio), inicio, "maze2_menu_start"));
    EXPECT_EQ(0, countPixels(inicio, TEXTOS, colour::black));

    elegir(game, 1, 1);  // "Velocidad", "Lento": a cell in 201 frames
    game.key('e');
    const auto textos = [](const Image& img) { return countPixels(img, TEXTOS, colour::black) > 300; };
    const Image jugando = game.screenshotUntil(textos);
    EXPECT_TRUE(keepIfFailed(textos(jugando), jugando, "maze2_menu_texts"));

    // The Nomper runs to the wall at its left and stops there; the up arrow sends it on.
    bool parado = false;
    for (int k = 0; k < 40 && !parado; ++k) parado = quieto(game, NOMPER);
    ASSERT_TRUE(parado);
    const Image antes = game.screenshot();
    game.key(XK_Up);
    const auto movido = [&](const Image& img) { return countDifferent(antes, img, NOMPER) > 50; };
    const Image despues = game.screenshotUntil(movido, 5);
    EXPECT_TRUE(keepIfFailed(movido(despues), despues, "maze2_menu_up"));

    // Paused, nothing changes on the screen.
    game.key('p');
    Game::sleepSeconds(0.2);
    const Image pausa = game.screenshot();
    Game::sleepSeconds(0.5);
    const Image pausa2 = game.screenshot();
    EXPECT_TRUE(keepIfFailed(countDifferent(pausa, pausa2, TODO) == 0, pausa2, "maze2_menu_paused"));
    EXPECT_GT(countPixels(pausa2, TEXTOS, colour::black), 300);

    // "Tipo de dibujo", "Wireframe": blue outlines on white in place of the textured floor.
    const auto azules = [](const Image& img) { return countPixels(img, TODO, colour::blue); };
    const int azulAntes = azules(pausa2);
    elegir(game, 2, 0);
    const auto alambre = [&](const Image& img) { return azules(img) > azulAntes + 5000; };
    const Image lineas = game.screenshotUntil(alambre, 5);
    EXPECT_TRUE(keepIfFailed(alambre(lineas), lineas, "maze2_menu_wireframe"));

    EXPECT_EQ(0, game.escape());
}
