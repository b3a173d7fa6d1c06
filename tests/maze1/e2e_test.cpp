// The real maze1 program: its window and start picture, an arrow key, game over, the menu and Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "menu_x11.h"

using namespace e2e;
using namespace maze1test;

namespace {

const char* const TITULO = "Nomper 3D";
const Rect TODO = {0, 0, 800, 600};

// Entries of the main menu, top to bottom, and of two of its submenus.
const int VELOCIDAD = 0, VISUALIZACION = 1, PAUSA = 6, REINICIAR = 7;
const int ALTA = 0;       // first entry of "Velocidad": the ghosts step on every tick
const int WIREFRAME = 1;  // second entry of "Visualizacion"

// The game left alone lasts some 70 frames, and a busy machine draws a sanitizer build at a few frames a
// second.
const double FIN_DEL_JUEGO_SEG = 90;

// The game runs as fast as it draws and, left alone, ends within a few seconds; so each test first
// pauses it and restarts the board, which then stands still in its start state until resumed.
bool pausarEnElInicio(Game& game)
{
    return elegir(game, PAUSA) && elegir(game, REINICIAR);
}

// The start view: the white background above the board, the grey maze across the lower half, the red
// score above the far edge.
bool tableroALaVista(const Image& img)
{
    const auto rojizo = [](Rgb c) { return c.r > c.g + 40 && c.r > c.b + 40; };
    return countPixels(img, {0, 0, 60, 40}, colour::white) > 60 * 40 * 9 / 10 &&
           countPixels(img, {0, 300, 800, 300}, colour::grey) > 800 * 300 / 5 &&
           countPixels(img, {260, 195, 290, 35}, rojizo) > 150;
}

// The Nomper's own yellow, in which red and green stay close; the orange and green ghosts beside it do
// not pass, nor do their lit shades.
bool amarilloNomper(Rgb c)
{
    return colour::yellow(c) && std::abs(c.r - c.g) <= std::max(c.r, c.g) * 15 / 100;
}

// Where the Nomper stands in the start view, on (0, 2) just below the ghost house.
const Rect NOMPER = {370, 270, 60, 50};

// The game-over screen: black, with the dim red text that keeps the last playing frame's material.
bool rojoTenue(Rgb c)
{
    return c.r > 12 && c.g < 4 && c.b < 4;
}

bool finDelJuego(const Image& img)
{
    return countPixels(img, colour::black) > 800 * 600 * 8 / 10 && countPixels(img, rojoTenue) > 300;
}

// Right of the "0" that a score of 0 shows on the game-over screen's second line: empty unless the score
// has two digits or more.
const Rect SEGUNDA_CIFRA = {505, 320, 80, 55};

// The score text in the orthographic view stands large near the top of the window.
bool vistaOrtogonal(const Image& img)
{
    const auto rojizo = [](Rgb c) { return c.r > c.g + 40 && c.r > c.b + 40; };
    return countPixels(img, {100, 55, 600, 70}, rojizo) > 300;
}

}  // namespace

TEST(Maze1EndToEnd, OpensItsWindowDrawsTheMazeMovesAndQuits)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    EXPECT_EQ(TITULO, game.title());
    EXPECT_EQ(game.geometry(), (Geometry{0, 0, 800, 600}));

    // Paused on a fresh board; "x" at zoom 0 only redraws, and that frame's light goes in under the start
    // view's camera, as in every later frame of play.
    ASSERT_TRUE(pausarEnElInicio(game));
    game.key('x');
    const auto inicio = [](const Image& img) {
        return tableroALaVista(img) && countPixels(img, NOMPER, amarilloNomper) > 150;
    };
    const Image primera = game.screenshotUntil(inicio);
    EXPECT_TRUE(keepIfFailed(inicio(primera), primera, "maze1_start_picture"));

    // Resume and step left in the same breath: the Nomper eats the pellet beside it (15 points). Left
    // alone after that, the ghosts (at the highest speed, to be quick) take the three lives, and the
    // game-over screen keeps the score.
    ASSERT_TRUE(elegir(game, VELOCIDAD, ALTA));
    ASSERT_TRUE(abrirMenu(game));
    ASSERT_TRUE(pulsarEntrada(game, PAUSA));
    game.key(XK_Left, 0.01);
    ASSERT_TRUE(esperarMenus(0));
    const Image fin = game.screenshotUntil(finDelJuego, FIN_DEL_JUEGO_SEG);
    const bool comio = finDelJuego(fin) && countPixels(fin, SEGUNDA_CIFRA, rojoTenue) > 20;
    EXPECT_TRUE(keepIfFailed(comio, fin, "maze1_score_after_left"));

    EXPECT_EQ(0, game.escape());
    EXPECT_EQ("", game.output());
}

TEST(Maze1EndToEnd, LeftAloneTheGameEndsOnTheBlackGameOverScreen)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    // Nobody steers: the ghosts take the three lives, then the screen turns black with red text. The text
    // keeps the last playing frame's material under a light and normal it was not made for, so it is dim.
    const Image img = game.screenshotUntil(finDelJuego, FIN_DEL_JUEGO_SEG);
    EXPECT_TRUE(keepIfFailed(finDelJuego(img), img, "maze1_game_over"));
    // Two lines of text across the middle of the window, nothing in the corners; nothing was eaten, so
    // the score is the single digit 0.
    EXPECT_GT(countPixels(img, {0, 150, 800, 300}, rojoTenue), 300);
    EXPECT_EQ(0, countPixels(img, {0, 0, 100, 100}, rojoTenue));
    EXPECT_EQ(0, countPixels(img, SEGUNDA_CIFRA, rojoTenue));
    EXPECT_EQ(0, game.escape());
}

TEST(Maze1EndToEnd, MenuPausesRestartsAndTurnsTheMazeToOutlines)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO));
    ASSERT_TRUE(pausarEnElInicio(game));
    game.key('x');
    const Rect abajo = {0, 350, 800, 250};
    const Image solido = game.screenshotUntil(tableroALaVista);
    const int grisSolido = countPixels(solido, abajo, colour::grey);
    EXPECT_TRUE(
        keepIfFailed(tableroALaVista(solido) && grisSolido > 800 * 250 / 4, solido, "maze1_menu_solid"));

    // "Wireframe": the floor and walls turn to outlines, the pieces stay solid. A menu entry does not
    // redraw by itself, and the game is paused, so "x" redraws.
    ASSERT_TRUE(elegir(game, VISUALIZACION, WIREFRAME));
    game.key('x');
    const auto alambre = [&](const Image& img) {
        return countPixels(img, {0, 0, 60, 40}, colour::white) > 60 * 40 * 9 / 10 &&
               countPixels(img, abajo, colour::grey) < grisSolido / 3 &&
               countPixels(img, NOMPER, amarilloNomper) > 150;
    };
    const Image lineas = game.screenshotUntil(alambre);
    EXPECT_TRUE(keepIfFailed(alambre(lineas), lineas, "maze1_menu_wireframe"));

    // Paused: nothing moves between redraws. "p" switches to the orthographic view and back, each time
    // with a redraw; the picture that comes back is the one before.
    game.key('p');
    const Image orto = game.screenshotUntil(vistaOrtogonal);
    EXPECT_TRUE(keepIfFailed(vistaOrtogonal(orto), orto, "maze1_menu_ortho"));
    game.key('p');
    const Image vuelta = game.screenshotUntil([](const Image& img) { return !vistaOrtogonal(img); });
    EXPECT_TRUE(keepIfFailed(countDifferent(lineas, vuelta, TODO) == 0, vuelta, "maze1_menu_paused"));
    EXPECT_EQ(0, game.escape());
}

// Texture names taken by things that are no images: a directory, a FIFO that nobody writes and an endless
// device. The game starts at once all the same, says so in one line per file, draws the maze untextured
// and ends with Esc.
TEST(Maze1EndToEnd, TexturesThatAreNoImagesLeaveTheGameRunning)
{
    char plantilla[] = "/tmp/maze1_e2e_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(plantilla));
    const std::string dir = plantilla;
    ASSERT_EQ(0, mkdir((dir + "/ojos.bmp").c_str(), 0755));
    ASSERT_EQ(0, mkfifo((dir + "/woodfloor.bmp").c_str(), 0644));
    ASSERT_EQ(0, symlink("/dev/zero", (dir + "/vestido1.bmp").c_str()));
    {
        Game game(MAZE_BIN, dir);
        ASSERT_TRUE(game.waitWindow(TITULO, 60.0));
        ASSERT_TRUE(pausarEnElInicio(game));
        game.key('x');
        const Image img = game.screenshotUntil(tableroALaVista);
        EXPECT_TRUE(keepIfFailed(tableroALaVista(img), img, "maze1_no_image_files"));
        EXPECT_EQ(0, game.escape());
        // One line per file, in the order of loading.
        const std::string err = game.errors();
        std::vector<std::string> lineas;
        for (size_t i = 0, fin; i < err.size(); i = fin + 1) {
            fin = err.find('\n', i);
            if (fin == std::string::npos) fin = err.size();
            lineas.push_back(err.substr(i, fin - i));
        }
        ASSERT_EQ(3u, lineas.size()) << err;
        EXPECT_EQ(0u, lineas[0].find("ojos.bmp: ")) << err;
        EXPECT_EQ(0u, lineas[1].find("woodfloor.bmp: ")) << err;
        EXPECT_EQ(0u, lineas[2].find("vestido1.bmp: ")) << err;
    }
    unlink((dir + "/vestido1.bmp").c_str());
    unlink((dir + "/woodfloor.bmp").c_str());
    rmdir((dir + "/ojos.bmp").c_str());
    rmdir(dir.c_str());
}
