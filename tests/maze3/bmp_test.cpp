// The BMP reader: pixel order, row padding and row order, and clean failure on malformed files.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "bitmap.h"

namespace {

void put32(std::vector<unsigned char>& b, size_t o, uint32_t v)
{
    for (int i = 0; i < 4; i++) b.at(o + i) = (unsigned char)(v >> (8 * i));
}

void put16(std::vector<unsigned char>& b, size_t o, uint16_t v)
{
    b[o] = (unsigned char)v;
    b[o + 1] = (unsigned char)(v >> 8);
}

// A 24-bit BMP of w by h pixels (h < 0: top row first); pixel x of stored row r is blue x, green r, red 200.
// Padding bytes are 0xEE.
std::vector<unsigned char> bmp(int w, int h)
{
    const int filas = h < 0 ? -h : h;
    const size_t fila = ((size_t)w * 3 + 3) / 4 * 4;
    std::vector<unsigned char> b(54 + fila * filas, 0xEE);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, (uint32_t)b.size());
    put32(b, 6, 0);
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, (uint32_t)w);
    put32(b, 22, (uint32_t)h);
    put16(b, 26, 1);
    put16(b, 28, 24);
    put32(b, 30, 0);
    put32(b, 34, 0);
    for (size_t k = 38; k < 54; k++) b[k] = 0;
    for (int r = 0; r < filas; r++)
        for (int x = 0; x < w; x++) {
            unsigned char* p = &b[54 + r * fila + 3 * x];
            p[0] = (unsigned char)x;
            p[1] = (unsigned char)r;
            p[2] = 200;
        }
    return b;
}

std::string escribir(const std::string& nombre, const std::vector<unsigned char>& b)
{
    const std::string ruta = ::testing::TempDir() + "maze3_" + nombre + ".bmp";
    std::ofstream(ruta, std::ios::binary).write((const char*)b.data(), (std::streamsize)b.size());
    return ruta;
}

}  // namespace

TEST(Bmp3, PixelsComeAsPaddedRgbRowsBottomRowFirst)
{
    for (int h : {2, -2}) {
        InfoBMP info;
        std::string error;
        const std::vector<unsigned char> p = LoadDIBitmap(escribir("bien", bmp(3, h)).c_str(), info, error);
        ASSERT_EQ(24u, p.size()) << error;  // two rows of 9 bytes padded to 12
        EXPECT_EQ(3, info.ancho);
        EXPECT_EQ(h, info.alto);
        EXPECT_EQ(24, info.bits);
        for (int fila = 0; fila < 2; fila++) {
            const int filaArchivo = h > 0 ? fila : 1 - fila;
            for (int x = 0; x < 3; x++) {
                EXPECT_EQ(200, p[fila * 12 + 3 * x]);
                EXPECT_EQ(filaArchivo, p[fila * 12 + 3 * x + 1]);
                EXPECT_EQ(x, p[fila * 12 + 3 * x + 2]);
            }
            // The padding is left as it was, not swapped into the pixels.
            for (int k = 9; k < 12; k++) EXPECT_EQ(0xEE, p[fila * 12 + k]);
        }
    }
}

TEST(Bmp3, MalformedFilesFailCleanly)
{
    struct Caso {
        const char* nombre;
        std::vector<unsigned char> datos;
    };
    std::vector<Caso> casos;
    const std::vector<unsigned char> bueno = bmp(4, 4);
    casos.push_back({"empty", {}});
    casos.push_back({"short_header", std::vector<unsigned char>(bueno.begin(), bueno.begin() + 30)});
    casos.push_back({"truncated_rows", std::vector<unsigned char>(bueno.begin(), bueno.end() - 1)});
    auto cambiar = [&](const char* nombre, auto cambio) {
        std::vector<unsigned char> b = bueno;
        cambio(b);
        casos.push_back({nombre, b});
    };
    cambiar("small_info_header", [](std::vector<unsigned char>& b) { put32(b, 14, 12); });
    cambiar("huge_info_header", [](std::vector<unsigned char>& b) { put32(b, 14, 0xFFFFFFF0u); });
    cambiar("offset_inside_headers", [](std::vector<unsigned char>& b) { put32(b, 10, 4); });
    cambiar("offset_past_end", [](std::vector<unsigned char>& b) { put32(b, 10, 0x7FFFFFFFu); });
    cambiar("depth_8", [](std::vector<unsigned char>& b) { put16(b, 28, 8); });
    cambiar("depth_32", [](std::vector<unsigned char>& b) { put16(b, 28, 32); });
    cambiar("compressed", [](std::vector<unsigned char>& b) { put32(b, 30, 1); });
    cambiar("zero_width", [](std::vector<unsigned char>& b) { put32(b, 18, 0); });
    cambiar("negative_width", [](std::vector<unsigned char>& b) { put32(b, 18, (uint32_t)-4); });
    cambiar("zero_height", [](std::vector<unsigned char>& b) { put32(b, 22, 0); });
    cambiar("most_negative_height", [](std::vector<unsigned char>& b) { put32(b, 22, 0x80000000u); });
    cambiar("huge_width", [](std::vector<unsigned char>& b) { put32(b, 18, 0x7FFFFFFFu); });
    cambiar("huge_height", [](std::vector<unsigned char>& b) { put32(b, 22, 100000); });
    cambiar("rows_beyond_file", [](std::vector<unsigned char>& b) { put32(b, 22, 5); });
    for (const Caso& c : casos) {
        InfoBMP info;
        std::string error;
        EXPECT_TRUE(LoadDIBitmap(escribir(c.nombre, c.datos).c_str(), info, error).empty()) << c.nombre;
        EXPECT_FALSE(error.empty()) << c.nombre;
    }
    InfoBMP info;
    std::string error;
    EXPECT_TRUE(LoadDIBitmap("no/such/file.bmp", info, error).empty());
    EXPECT_EQ("cannot open the file", error);
}

TEST(Bmp3, TheTypeFieldIsNotReadAndTheImageSizeFieldOnlyBoundsTheFile)
{
    // Whatever the first two bytes say, whole rows are read; an image size field of 0 or below the rows' own
    // size reads the rows, one above it needs that many bytes in the file.
    struct Caso {
        const char* tipo;
        uint32_t tam;
        size_t extra;  // bytes after the last row
        bool carga;
    };
    const Caso casos[] = {
        {"BM", 0, 0, true},  {"XY", 0, 0, true},  {"BM", 5, 0, true},
        {"BM", 36, 0, true}, {"BM", 38, 2, true}, {"BM", 38, 1, false},
    };
    for (const Caso& c : casos) {
        std::vector<unsigned char> b = bmp(3, 3);
        b[0] = (unsigned char)c.tipo[0];
        b[1] = (unsigned char)c.tipo[1];
        put32(b, 34, c.tam);
        b.resize(b.size() + c.extra, 0);
        InfoBMP info;
        std::string error;
        const std::vector<unsigned char> p = LoadDIBitmap(escribir("tam", b).c_str(), info, error);
        const std::string caso =
            std::string(c.tipo) + " " + std::to_string(c.tam) + "+" + std::to_string(c.extra);
        if (!c.carga) {
            EXPECT_TRUE(p.empty()) << caso;
            continue;
        }
        ASSERT_EQ(36u, p.size()) << caso << " " << error;
        EXPECT_EQ(200, p[24 + 6]);
        EXPECT_EQ(2, p[24 + 7]);
        EXPECT_EQ(2, p[24 + 8]);
    }
}
