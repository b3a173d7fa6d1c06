// maze6 end to end: the window, silence on standard output, pause and resume, Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace e2e;

namespace {

// Takes two screenshots a second apart.
std::pair<Image, Image> dosTomas(Game& g)
{
    Image a = g.screenshot();
    Game::sleepSeconds(1.0);
    return {a, g.screenshot()};
}

const Rect TODO = {0, 0, 800, 600};

}  // namespace

TEST(Maze6E2e, WindowPauseAndEscape)
{
    Game g(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(g.waitWindow("NOMPER 3D"));
    EXPECT_EQ(g.geometry(), (Geometry{0, 0, 800, 600}));
    EXPECT_EQ(g.title(), "NOMPER 3D");

    // The game starts paused: nothing moves.
    Image primera = g.screenshotUntil([](const Image& i) { return countPixels(i, colour::yellow) > 500; });
    EXPECT_TRUE(keepIfFailed(countPixels(primera, colour::yellow) > 500, primera, "maze6-start"));
    auto quieto = dosTomas(g);
    EXPECT_TRUE(
        keepIfFailed(countDifferent(quieto.first, quieto.second, TODO) == 0, quieto.second, "maze6-paused"));

    g.key('p');  // play: the mouth and the ghosts move
    Image inicio = g.screenshot();
    Image movido = g.screenshotUntil([&](const Image& i) { return countDifferent(inicio, i, TODO) > 50; }, 5);
    EXPECT_TRUE(keepIfFailed(countDifferent(inicio, movido, TODO) > 50, movido, "maze6-playing"));

    g.key('P');  // paused again; a busy machine may still be drawing the last frames
    Image antes = g.screenshot();
    g.screenshotUntil([&](const Image& i) {
        bool quieta = countDifferent(antes, i, TODO) == 0;
        antes = i;
        return quieta;
    });
    auto pausado = dosTomas(g);
    EXPECT_TRUE(keepIfFailed(countDifferent(pausado.first, pausado.second, TODO) == 0, pausado.second,
                             "maze6-paused-again"));

    EXPECT_EQ(g.escape(), 0);
    EXPECT_EQ(g.output(), "");
}

TEST(Maze6E2e, StartViewAndReadyFromAfar)
{
    Game g(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(g.waitWindow("NOMPER 3D"));
    auto amarillo = [](Rgb c) { return c.r > 100 && c.g > 100 && c.b < 60 && std::abs(c.r - c.g) < 40; };
    auto listo = [&](const Image& i) { return countPixels(i, {300, 200, 200, 200}, amarillo) > 1500; };
    Image inicio = g.screenshotUntil(listo);
    EXPECT_TRUE(keepIfFailed(listo(inicio), inicio, "maze6-nomper-centre"));
    EXPECT_TRUE(keepIfFailed(countPixels(inicio, colour::blue) > 20000, inicio, "maze6-walls"));
    auto suelo = [](Rgb c) { return c.g > 80 && c.b > 70 && c.r < c.g / 2 + 10 && c.b < c.g + 10; };
    EXPECT_TRUE(keepIfFailed(countPixels(inicio, suelo) > 50000, inicio, "maze6-floor"));

    for (int i = 0; i < 8; ++i) g.key('-');  // back off until the top edge and its text show
    // Stroke lines lit by the ambient light alone: a plain grey.
    auto texto = [](Rgb c) { return c.r > 60 && std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 20; };
    const Rect sobreElTablero = {300, 40, 200, 55};
    auto hayTexto = [&](const Image& i) { return countPixels(i, sobreElTablero, texto) > 100; };
    Image lejos = g.screenshotUntil(hayTexto, 5);
    EXPECT_TRUE(keepIfFailed(hayTexto(lejos), lejos, "maze6-ready"));
    EXPECT_EQ(g.escape(), 0);
}
