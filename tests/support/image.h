// Screenshots and frame read-backs as RGB images, colour classes and region pixel counts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

struct Rgb {
    uint8_t r, g, b;
};

// An RGB image, top row first (as on screen).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    Rgb at(int x, int y) const;
    bool operator==(const Image& o) const { return width == o.width && height == o.height && rgb == o.rgb; }
    bool operator!=(const Image& o) const { return !(*this == o); }
};

// A rectangle in image pixels: x, y of the top-left corner, then width and height.
struct Rect {
    int x, y, w, h;
};

using ColourClass = std::function<bool(Rgb)>;

// Colour classes for region checks; loose on purpose, since lighting shades every surface.
namespace colour {
bool white(Rgb c);                              // all channels high
bool black(Rgb c);                              // all channels low
bool grey(Rgb c);                               // channels close to one another, neither white nor black
bool red(Rgb c);                                // red clearly dominant
bool green(Rgb c);                              // green clearly dominant
bool blue(Rgb c);                               // blue clearly dominant
bool yellow(Rgb c);                             // red and green high, blue clearly lower
bool cyan(Rgb c);                               // green and blue high, red clearly lower
bool magenta(Rgb c);                            // red and blue high, green clearly lower
bool notColour(Rgb c, Rgb ref, int tolerance);  // differs from ref by more than tolerance in a channel
ColourClass near(Rgb ref, int tolerance);       // within tolerance of ref in every channel
}  // namespace colour

// Pixels of the class inside the rectangle (clipped to the image).
int countPixels(const Image& img, Rect r, const ColourClass& cls);
// Whole image.
int countPixels(const Image& img, const ColourClass& cls);

// The pixels of a class inside the rectangle (clipped to the image): how many, and the mean of their
// column and row indices (0 when there are none). A pixel's centre lies 0.5 further on either axis.
struct Spot {
    int count = 0;
    double x = 0, y = 0;
};
Spot spotOf(const Image& img, Rect r, const ColourClass& cls);
// Pixels that differ between two images of the same size inside the rectangle (any channel > tolerance).
int countDifferent(const Image& a, const Image& b, Rect r, int tolerance = 8);

// Writes the image as a PNG file; false if the file cannot be written.
bool savePng(const Image& img, const std::string& path);

// Saves the image as <MAZE_SHOT_DIR>/<name>.png, prints the path on stderr and returns it.
std::string keepScreenshot(const Image& img, const std::string& name);

}  // namespace e2e
