// Builds small 24-bit BMP files byte by byte, for the tests of the games' BMP readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace bmpbytes {

// Little-endian fields at byte offset o.
inline void put32(std::vector<unsigned char>& b, size_t o, uint32_t v)
{
    for (int i = 0; i < 4; i++) b.at(o + i) = static_cast<unsigned char>(v >> (8 * i));
}

inline void put16(std::vector<unsigned char>& b, size_t o, uint16_t v)
{
    b.at(o) = static_cast<unsigned char>(v);
    b.at(o + 1) = static_cast<unsigned char>(v >> 8);
}

// A 24-bit BMP of w by h pixels with a 40-byte header (h < 0: rows stored top-down); pixel x of stored
// row r is blue x, green r, red 200. Padding bytes are 0xEE.
inline std::vector<unsigned char> bmp(int w, int h)
{
    const int filas = h < 0 ? -h : h;
    const size_t fila = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
    std::vector<unsigned char> b(54 + fila * filas, 0xEE);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<uint32_t>(b.size()));
    put32(b, 6, 0);
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, static_cast<uint32_t>(w));
    put32(b, 22, static_cast<uint32_t>(h));
    put16(b, 26, 1);
    put16(b, 28, 24);
    for (size_t k = 30; k < 54; k++) b[k] = 0;
    for (int r = 0; r < filas; r++)
        for (int x = 0; x < w; x++) {
            unsigned char* p = &b[54 + r * fila + 3 * x];
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(r);
            p[2] = 200;
        }
    return b;
}

// Writes the bytes to path and returns it.
inline std::string write(const std::string& path, const std::vector<unsigned char>& b)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return path;
}

}  // namespace bmpbytes
