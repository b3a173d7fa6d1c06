// The BMP reader behind the textures: pixel order and padding, and clean failure on malformed files.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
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

// Runs f on a thread of its own and waits at most `segundos` for it. A reader that blocks or reads for ever
// ends the test program at once with a message, instead of hanging until the test's time runs out.
template <class F>
void terminaEnPlazo(const std::string& que, F f, double segundos = 20)
{
    auto tarea = std::make_shared<std::packaged_task<void()>>(f);
    std::future<void> hecho = tarea->get_future();
    std::thread([tarea] { (*tarea)(); }).detach();
    if (hecho.wait_for(std::chrono::duration<double>(segundos)) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not finish within %g s\n", que.c_str(), segundos);
        std::_Exit(1);
    }
    hecho.get();  // passes on what f threw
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

// A missing file, a directory, a FIFO with no writer and an endless device, each under a texture's name:
// each is refused at once with one line on standard error that names it, and leaves an empty texture.
TEST(Bmp, FilesThatAreNoImagesLeaveAnEmptyTextureAndOneLine)
{
    char plantilla[] = "/tmp/maze1_bmp_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(plantilla));
    const std::string dir = plantilla;
    const std::string faltante = dir + "/missing.bmp", carpeta = dir + "/carpeta.bmp",
                      fifo = dir + "/fifo.bmp", cero = dir + "/cero.bmp";
    ASSERT_EQ(0, mkdir(carpeta.c_str(), 0755));
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0644));
    ASSERT_EQ(0, symlink("/dev/zero", cero.c_str()));
    for (const std::string& archivo : {faltante, carpeta, fifo, cero}) {
        ImagenRGB img;
        std::string error;
        bool leida = true;
        terminaEnPlazo(archivo, [&] { leida = leerImagenBMP(archivo.c_str(), img, error); });
        EXPECT_FALSE(leida) << archivo;
        EXPECT_FALSE(error.empty()) << archivo;
        EXPECT_TRUE(img.pixeles.empty()) << archivo;

        COGLTexture t;
        ::testing::internal::CaptureStderr();
        terminaEnPlazo(archivo, [&] { t.LoadFromFile(archivo.c_str()); });
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(0u, t.GetID()) << archivo;
        EXPECT_EQ(0u, err.find(archivo + ": ")) << err;
        EXPECT_EQ(err.size() - 1, err.find('\n')) << err;
        t.SetActive();  // binds no image: surfaces keep their material colour
    }
    unlink(cero.c_str());
    unlink(fifo.c_str());
    rmdir(carpeta.c_str());
    rmdir(dir.c_str());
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
