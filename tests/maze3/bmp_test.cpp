// The BMP reader: pixel order, row padding and row order, and clean failure on malformed files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bitmap.h"
#include "bmp_bytes.h"

namespace {

using bmpbytes::bmp;
using bmpbytes::put16;
using bmpbytes::put32;

std::string escribir(const std::string& nombre, const std::vector<unsigned char>& b)
{
    return bmpbytes::write(::testing::TempDir() + "maze3_" + nombre + ".bmp", b);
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
