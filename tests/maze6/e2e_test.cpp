// maze6 end to end: the window, silence on standard output, pause and resume, Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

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
    Geometry geo = g.geometry();
    EXPECT_EQ(geo.width, 800);
    EXPECT_EQ(geo.height, 600);
    EXPECT_EQ(geo.x, 0);
    EXPECT_EQ(geo.y, 0);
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

    g.key('P');  // paused again
    Game::sleepSeconds(0.3);
    auto pausado = dosTomas(g);
    EXPECT_TRUE(keepIfFailed(countDifferent(pausado.first, pausado.second, TODO) == 0, pausado.second,
                             "maze6-paused-again"));

    EXPECT_EQ(g.escape(), 0);
    EXPECT_EQ(g.output(), "");
}
