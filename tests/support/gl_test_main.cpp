// GoogleTest main for tests that need OpenGL: opens one GLUT window before the tests run.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "gl_test_support.h"

namespace {

void displayNothing() {}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests)) {  // listing happens at build time, with no display
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            std::fprintf(stderr,
                         "%s: no display: these tests need an X server (run them through ./run-tests)\n",
                         argv[0]);
            return 1;
        }
        glutInit(&argc, argv);
        glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
        glutInitWindowSize(gltest::kWidth, gltest::kHeight);
        // Off the visible screen, so that it never covers a game window an end-to-end test looks at.
        glutInitWindowPosition(gltest::kOffscreenX, 0);
        glutCreateWindow("maze-test");
        glutDisplayFunc(displayNothing);
        gltest::pumpEvents();
    }
    return RUN_ALL_TESTS();
}
