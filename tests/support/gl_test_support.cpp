// Helpers for tests that draw into the GL test window.
#include "gl_test_support.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

namespace gltest {

// The size and origin come from the current viewport, so the image covers exactly what a test set
// with glViewport; an 800x600 viewport gives 800*600*3 = 1,440,000 bytes.
e2e::Image readBackBuffer()
{
    e2e::Image img;
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    img.width = vp[2];
    img.height = vp[3];
    std::vector<uint8_t> raw(static_cast<size_t>(img.width) * img.height * 3);
    // Pack alignment 1 keeps the read rows tightly packed; with the default of 4, a width whose
    // width*3 bytes is not a multiple of four would get row padding that the row copy below does
    // not allow for.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(vp[0], vp[1], img.width, img.height, GL_RGB, GL_UNSIGNED_BYTE, raw.data());
    img.rgb.resize(raw.size());
    const size_t row = static_cast<size_t>(img.width) * 3;
    // Image row y takes GL row height-1-y; for height 600, image row 0 is GL row 599.
    for (int y = 0; y < img.height; ++y)  // GL rows run bottom-up
        std::copy(raw.begin() + (img.height - 1 - y) * row, raw.begin() + (img.height - y) * row,
                  img.rgb.begin() + y * row);
    return img;
}

void pumpEvents(int rounds)
{
    for (int i = 0; i < rounds; ++i) glutMainLoopEvent();
}

int drainGlErrors(std::string* first)
{
    int n = 0;
    // Counting stops after 100 errors, so the result never exceeds 100.
    for (GLenum e; (e = glGetError()) != GL_NO_ERROR && n < 100; ++n)
        if (first && n == 0) *first = reinterpret_cast<const char*>(gluErrorString(e));
    return n;
}

std::string keep(const e2e::Image& img, const std::string& name)
{
    return e2e::keepScreenshot(img, name);
}

}  // namespace gltest
