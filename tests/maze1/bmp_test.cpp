// The BMP reader behind the textures: pixel order and padding, and clean failure on malformed files.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "textures.h"

namespace {

using bmpbytes::bmp;
using bmpbytes::put16;
using bmpbytes::put32;

std::string escribir(const std::string& nombre, const std::vector<unsigned char>& b)
{
    return bmpbytes::write(::testing::TempDir() + "maze1_" + nombre + ".bmp", b);
}

}  // namespace

TEST(Bmp, OddWidthRowsAreUnpaddedAndBottomRowComesFirst)
{
    for (int h : {2, -2}) {
        ImagenRGB img;
        std::string error;
        ASSERT_TRUE(leerImagenBMP(escribir("odd", bmp(3, h)).c_str(), img, error)) << error;
        ASSERT_EQ(3, img.ancho);
        ASSERT_EQ(2, img.alto);
        ASSERT_EQ(18u, img.pixeles.size());
        for (int fila = 0; fila < 2; fila++)
            for (int x = 0; x < 3; x++) {
                const unsigned char* p = &img.pixeles[(fila * 3 + x) * 3];
                // Bottom-up files store the bottom row first; top-down files store it last.
                const int filaArchivo = h > 0 ? fila : 1 - fila;
                EXPECT_EQ(200, p[0]);
                EXPECT_EQ(filaArchivo, p[1]);
                EXPECT_EQ(x, p[2]);
            }
    }
}

TEST(Bmp, MalformedFilesFailCleanly)
{
    struct Caso {
        const char* nombre;
        std::vector<unsigned char> datos;
    };
    std::vector<Caso> casos;
    auto con = [](std::vector<unsigned char> b, size_t o, uint32_t v, int ancho = 4) {
        if (ancho == 2)
            put16(b, o, (uint16_t)v);
        else
            put32(b, o, v);
        return b;
    };
    const std::vector<unsigned char> bueno = bmp(5, 4);
    casos.push_back({"empty", {}});
    casos.push_back({"short_header", std::vector<unsigned char>(bueno.begin(), bueno.begin() + 30)});
    casos.push_back({"magic", con(bueno, 0, 0x4D42 + 1, 2)});
    casos.push_back({"small_info_header", con(bueno, 14, 12)});
    casos.push_back({"depth_32", con(bueno, 28, 32, 2)});
    casos.push_back({"depth_8", con(bueno, 28, 8, 2)});
    casos.push_back({"compressed", con(bueno, 30, 1)});
    casos.push_back({"width_zero", con(bueno, 18, 0)});
    casos.push_back({"width_negative", con(bueno, 18, (uint32_t)-5)});
    casos.push_back({"height_zero", con(bueno, 22, 0)});
    casos.push_back({"height_min", con(bueno, 22, 0x80000000u)});
    casos.push_back({"width_huge", con(bueno, 18, 0x7FFFFFFFu)});
    casos.push_back({"height_huge", con(bueno, 22, 100000)});
    casos.push_back({"truncated_pixels", std::vector<unsigned char>(bueno.begin(), bueno.end() - 1)});
    casos.push_back({"offset_past_end", con(bueno, 10, 0xFFFFFFF0u)});
    for (const Caso& c : casos) {
        ImagenRGB img;
        std::string error;
        EXPECT_FALSE(leerImagenBMP(escribir(c.nombre, c.datos).c_str(), img, error)) << c.nombre;
        EXPECT_FALSE(error.empty()) << c.nombre;
    }
    ImagenRGB img;
    std::string error;
    EXPECT_FALSE(leerImagenBMP((::testing::TempDir() + "maze1_no_such_file.bmp").c_str(), img, error));
    EXPECT_TRUE(leerImagenBMP(escribir("good", bueno).c_str(), img, error)) << error;
}

TEST(Bmp, UnreadableTextureFileLeavesAnEmptyTexture)
{
    COGLTexture t;
    ::testing::internal::CaptureStderr();
    t.LoadFromFile("maze1_missing_texture.bmp");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(0u, t.GetID());
    EXPECT_NE(std::string::npos, err.find("maze1_missing_texture.bmp")) << err;
    t.SetActive();  // binds no image: surfaces keep their material colour
}

TEST(Bmp, GameTexturesLoadAsMipmappedImages)
{
    for (const char* nombre : {"ojos.bmp", "woodfloor.bmp", "vestido1.bmp"}) {
        COGLTexture t;
        t.LoadFromFile((std::string(MAZE_DIR) + "/" + nombre).c_str());
        ASSERT_NE(0u, t.GetID()) << nombre;
        t.SetActive();
        GLint w = 0, w1 = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &w1);
        EXPECT_EQ(128, w) << nombre;
        EXPECT_EQ(64, w1) << nombre;
    }
}
