// Image access, colour classes, region counts and a small uncompressed PNG writer.
#include "image.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace e2e {

Rgb Image::at(int x, int y) const
{
    // Coordinates outside the image read as black instead of failing, so callers may probe past
    // the edges; colour::black then matches those reads.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0};
    // Pixels are stored row by row, three bytes each: in a 320-wide image, (10, 2) starts at byte
    // (2*320+10)*3 = 1950.
    size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

namespace colour {
namespace {
int maxc(Rgb c)
{
    return std::max({c.r, c.g, c.b});
}
int minc(Rgb c)
{
    return std::min({c.r, c.g, c.b});
}
}  // namespace
bool white(Rgb c)
{
    return minc(c) >= 225;
}
bool black(Rgb c)
{
    return maxc(c) <= 35;
}
bool grey(Rgb c)
{
    // A pixel counts as grey when its channels span at most 24 and it is neither white nor black:
    // (100, 110, 120) is grey, (100, 110, 130) is not.
    return maxc(c) - minc(c) <= 24 && !white(c) && !black(c);
}
bool red(Rgb c)
{
    // Red must be at least 80 and exceed each other channel by 60% plus 10: (200, 100, 100) passes
    // since 200 > 170, while (150, 100, 0) fails since 150 < 170.
    return c.r >= 80 && c.r > c.g * 1.6 + 10 && c.r > c.b * 1.6 + 10;
}
bool green(Rgb c)
{
    return c.g >= 80 && c.g > c.r * 1.4 + 10 && c.g > c.b * 1.4 + 10;
}
bool blue(Rgb c)
{
    return c.b >= 80 && c.b > c.r * 1.4 + 10 && c.b > c.g * 1.4 + 10;
}
bool yellow(Rgb c)
{
    // Blue must stay below 70% of the smaller of red and green: (200, 180, 100) is yellow since
    // 100 < 126.
    return c.r >= 110 && c.g >= 110 && c.b < std::min(c.r, c.g) * 0.7;
}
bool cyan(Rgb c)
{
    return c.g >= 110 && c.b >= 110 && c.r < std::min(c.g, c.b) * 0.7;
}
bool magenta(Rgb c)
{
    return c.r >= 110 && c.b >= 110 && c.g < std::min(c.r, c.b) * 0.7;
}
bool notColour(Rgb c, Rgb ref, int tol)
{
    // The comparison is strict, so a channel exactly tol away still counts as the same colour.
    return std::abs(c.r - ref.r) > tol || std::abs(c.g - ref.g) > tol || std::abs(c.b - ref.b) > tol;
}
ColourClass near(Rgb ref, int tol)
{
    return [ref, tol](Rgb c) { return !notColour(c, ref, tol); };
}
}  // namespace colour

int countPixels(const Image& img, Rect r, const ColourClass& cls)
{
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    // Clipping to the image makes a rectangle that lies wholly outside it count 0.
    int x1 = std::min(r.x + r.w, img.width), y1 = std::min(r.y + r.h, img.height);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (cls(img.at(x, y))) ++n;
    return n;
}

int countPixels(const Image& img, const ColourClass& cls)
{
    return countPixels(img, {0, 0, img.width, img.height}, cls);
}

Spot spotOf(const Image& img, Rect r, const ColourClass& cls)
{
    Spot s;
    // The column and row indices of the matching pixels are summed, then divided by the count for
    // the mean; with no match both stay 0.
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, img.height); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, img.width); ++x)
            if (cls(img.at(x, y))) {
                ++s.count;
                s.x += x;
                s.y += y;
            }
    if (s.count > 0) {
        s.x /= s.count;
        s.y /= s.count;
    }
    return s;
}

int countDifferent(const Image& a, const Image& b, Rect r, int tol)
{
    // Images of different sizes count every pixel of the rectangle as different, without clipping
    // it to either image.
    if (a.width != b.width || a.height != b.height) return r.w * r.h;
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min(r.x + r.w, a.width), y1 = std::min(r.y + r.h, a.height);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (colour::notColour(a.at(x, y), b.at(x, y), tol)) ++n;
    return n;
}

namespace {

uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0)
{
    // The lookup table is built once, on the first call, and shared by all later calls.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The register is inverted before and after the loop, as CRC-32 needs; the default crc of 0
    // starts a fresh checksum.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<uint8_t>& v, uint32_t x)
{
    // Writes the value big-endian, most significant byte first, as PNG lengths, sizes and CRCs are
    // stored.
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

void chunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& data)
{
    put32(file, static_cast<uint32_t>(data.size()));
    // The CRC covers the chunk type and data but not the length field.
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    file.insert(file.end(), body.begin(), body.end());
    put32(file, crc32(body.data(), body.size()));
}

}  // namespace

bool savePng(const Image& img, const std::string& path)
{
    if (img.empty()) return false;
    std::vector<uint8_t> raw;  // filter byte 0 before every row
    const size_t row = static_cast<size_t>(img.width) * 3;
    for (int y = 0; y < img.height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), img.rgb.begin() + y * row, img.rgb.begin() + (y + 1) * row);
    }
    // zlib stream of stored (uncompressed) deflate blocks
    std::vector<uint8_t> z = {0x78, 0x01};
    // Adler-32 of the uncompressed scanlines, appended big-endian after the last block to end the
    // zlib stream.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored deflate block holds at most 65535 bytes, so the data is split; one 320-pixel row
    // takes 961 bytes and fits in a single block.
    for (size_t off = 0; off < raw.size() || raw.empty(); off += 65535) {
        size_t len = std::min<size_t>(65535, raw.size() - off);
        // The first header byte marks the final block; the length follows in little-endian order,
        // then its ones' complement.
        z.push_back(off + len >= raw.size() ? 1 : 0);
        z.push_back(len & 0xFF);
        z.push_back(len >> 8);
        z.push_back(~len & 0xFF);
        z.push_back((~len >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + off, raw.begin() + off + len);
        if (raw.empty()) break;
    }
    put32(z, (b << 16) | a);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, img.width);
    put32(ihdr, img.height);
    // Bit depth 8 and colour type 2 (truecolour), followed by the compression, filter and
    // interlace methods, all 0.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    chunk(file, "IHDR", ihdr);
    chunk(file, "IDAT", z);
    chunk(file, "IEND", {});

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // The fclose result is checked too, since a buffered write can fail only when the file is
    // closed.
    return std::fclose(f) == 0 && ok;
}

std::string keepScreenshot(const Image& img, const std::string& name)
{
    std::string path = std::string(MAZE_SHOT_DIR) + "/" + name + ".png";
    if (savePng(img, path))
        std::fprintf(stderr, "screenshot kept: %s\n", path.c_str());
    else
        std::fprintf(stderr, "could not write screenshot %s\n", path.c_str());
    // The path is returned even when writing failed, so a failure message can still name it.
    return path;
}

}  // namespace e2e
