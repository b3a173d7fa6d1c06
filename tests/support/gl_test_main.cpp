// GoogleTest main for tests that need OpenGL: opens one GLUT window before the tests run.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "gl_test_support.h"

namespace {

void displayNothing() {}

}  // namespace

// Default options of the address sanitizer for every test program (unused in plain builds). The leak
// check at exit walks the dynamic thread-local storage that the runtime tracked through __tls_get_addr;
// with this C library it can misread an entry that the GL driver's threads left and crash in its own
// tracer instead of checking. Without that tracking every leak is still checked and reported. Options
// given in ASAN_OPTIONS come on top of these.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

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
