// Checks of the shared test support: GL read-back, PNG output and the end-to-end driver.
#include <GL/freeglut.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "e2e.h"
#include "gl_test_support.h"

using namespace e2e;

TEST(GlSupport, BackBufferReadsWhatWasDrawnTopRowFirst)
{
    // With identity matrices the rectangle's y from 0 to 1 covers the upper half of the viewport,
    // so the top rows come out red only if readBackBuffer flips the GL rows.
    glViewport(0, 0, gltest::kWidth, gltest::kHeight);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1, 0, 0);
    glRectf(-1, 0, 1, 1);  // upper half red
    Image img = gltest::readBackBuffer();
    ASSERT_EQ(img.width, gltest::kWidth);
    ASSERT_EQ(img.height, gltest::kHeight);
    // In top-first order rows 0 to 299 are the upper half, so row 100 must be red and row 500
    // white.
    EXPECT_TRUE(colour::red(img.at(400, 100)));
    EXPECT_TRUE(colour::white(img.at(400, 500)));
    EXPECT_EQ(countPixels(img, {0, 0, 800, 300}, colour::red), 800 * 300);
    EXPECT_EQ(gltest::drainGlErrors(), 0);
}

TEST(ImageSupport, PngHasSignatureAndStoredData)
{
    Image img;
    img.width = 3;
    img.height = 2;
    img.rgb.assign(18, 200);
    std::string path = std::string(MAZE_SHOT_DIR) + "/support-probe.png";
    ASSERT_TRUE(savePng(img, path));
    std::ifstream f(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The file must be longer than the 8-byte signature, the 25-byte IHDR chunk and the 12-byte
    // IEND chunk together.
    ASSERT_GT(bytes.size(), 8u + 25 + 12);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_NE(bytes.find("IDAT"), std::string::npos);
    // The last 12 bytes are IEND's length, type and CRC, so its type starts 8 bytes from the end.
    EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND");
    std::remove(path.c_str());
}

TEST(E2eSupport, DrivesARealWindow)
{
    Game g(PROBE_BIN, ".");
    ASSERT_TRUE(g.waitWindow("probe window", 15));
    // These are the position and size the probe passes to glutInitWindowPosition and
    // glutInitWindowSize.
    EXPECT_EQ(g.geometry(), (Geometry{40, 30, 320, 200}));
    EXPECT_EQ(g.title(), "probe window");
    EXPECT_EQ(g.output(), "probe ready\n");

    Image white = g.screenshot();
    EXPECT_EQ(countPixels(white, colour::white), 320 * 200);

    struct Step {
        const char* what;
        unsigned long keysym;
        ColourClass expected;
    } steps[] = {
        {"plain key", 'r', colour::red},
        {"shifted key", 'E', colour::blue},
        {"special key", XK_Left, colour::yellow},
    };
    // Each key must turn the whole 320x200 window the chosen colour; on failure the last
    // screenshot is kept as probe-key.
    for (const Step& s : steps) {
        g.key(s.keysym);
        Image img =
            g.screenshotUntil([&](const Image& i) { return countPixels(i, s.expected) == 320 * 200; });
        EXPECT_TRUE(keepIfFailed(countPixels(img, s.expected) == 320 * 200, img, "probe-key")) << s.what;
    }

    g.click(1, 10, 20);
    Image img = g.screenshotUntil([](const Image& i) { return countPixels(i, colour::green) == 320 * 200; });
    EXPECT_EQ(countPixels(img, colour::green), 320 * 200);
    // The click line can arrive after the colour change shows, so output is polled for up to
    // 50*0.05 = 2.5 seconds.
    for (int i = 0; i < 50 && g.output().find("click") == std::string::npos; ++i) Game::sleepSeconds(0.05);
    EXPECT_NE(g.output().find("click 10 20\n"), std::string::npos) << g.output();

    // The probe exits with status 0 on Esc.
    EXPECT_EQ(g.escape(), 0);
}

TEST(E2eSupport, ReportsExitStatusAndMissingWindow)
{
    Game g(PROBE_BIN, ".");
    ASSERT_TRUE(g.waitWindow("probe window", 15));
    g.key('q');
    // On q the probe writes to standard error and exits with status 3.
    EXPECT_EQ(g.waitExit(10), 3);
    EXPECT_EQ(g.errors(), "probe quits\n");

    Game none(PROBE_BIN, ".");
    // This probe never creates a window with that title, so waitWindow must give up after one
    // second and return false.
    EXPECT_FALSE(none.waitWindow("no such title", 1.0));
}
