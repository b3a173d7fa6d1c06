// The real maze2 program: its window, its start picture, starting play, missing textures and Esc.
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

}  // namespace

TEST(Maze2EndToEnd, WindowStartPictureAndPlay)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    EXPECT_EQ(TITULO, game.title());
    const Geometry g = game.geometry();
    EXPECT_EQ(800, g.width);
    EXPECT_EQ(600, g.height);
    EXPECT_EQ(50, g.x);
    EXPECT_EQ(50, g.y);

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
