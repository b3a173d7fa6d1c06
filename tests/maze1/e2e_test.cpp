// The real maze1 program: its window, its first picture, an arrow key and Esc.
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
    const Geometry g = game.geometry();
    EXPECT_EQ(800, g.width);
    EXPECT_EQ(600, g.height);
    EXPECT_EQ(0, g.x);

    // White background at the top corners, the grey maze below, the Nomper's yellow near the centre.
    const Image primera = game.screenshotUntil([](const Image& img) {
        return countPixels(img, {0, 0, 800, 600}, colour::grey) > 800 * 600 / 10;
    });
    const bool dibujo = countPixels(primera, {0, 0, 60, 40}, colour::white) > 60 * 40 * 9 / 10 &&
                        countPixels(primera, {0, 300, 800, 300}, colour::grey) > 800 * 300 / 5 &&
                        countPixels(primera, {300, 200, 200, 200}, colour::yellow) > 200;
    EXPECT_TRUE(keepIfFailed(dibujo, primera, "maze1_first_picture"));

    // Three steps left: the camera follows the Nomper, so the whole lower maze shifts.
    for (int i = 0; i < 3; i++) game.key(XK_Left);
    const Image despues = game.screenshotUntil([&](const Image& img) {
        return countDifferent(primera, img, {0, 350, 800, 250}) > 800 * 250 / 20;
    });
    EXPECT_TRUE(keepIfFailed(countDifferent(primera, despues, {0, 350, 800, 250}) > 800 * 250 / 20, despues,
                             "maze1_after_left"));

    EXPECT_EQ(0, game.escape());
    EXPECT_EQ("", game.output());
}
