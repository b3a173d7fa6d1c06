// Helpers for tests that draw into the test window that the GL test main creates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

namespace gltest {

// Size of the window that the test main creates.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Left edge of the test window: beyond the right edge of the 1280-pixel-wide test screen.
constexpr int kOffscreenX = 1400;

// Reads the back buffer (where a frame is drawn before the swap) into an image, top row first.
e2e::Image readBackBuffer();

// Lets GLUT handle pending window events (and call the callbacks a test registered).
void pumpEvents(int rounds = 5);

// Number of OpenGL errors pending (and clears them); names the first in `first` when given.
int drainGlErrors(std::string* first = nullptr);

// Keeps the image as a PNG under the build tree and returns the path (for failure messages).
std::string keep(const e2e::Image& img, const std::string& name);

}  // namespace gltest
