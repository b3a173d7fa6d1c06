// The BMP reader: pixel order, row padding and row order, and clean failure on malformed files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bitmap.h"
#include "bmp_bytes.h"
#include "temporal.h"

namespace {

using bmpbytes::bmp;
using bmpbytes::put16;
using bmpbytes::put32;

std::string escribir(const std::string& nombre, const std::vector<unsigned char>& b)
{
    return bmpbytes::write(maze3test::temporal(nombre + ".bmp"), b);
}

// Reads `ruta` in a child process, so that a read that blocks or never ends fails the test instead of
// hanging it. True when the reader gave up within the deadline with a reason, which lands in `error`.
bool fallaPronto(const std::string& ruta, std::string& error)
{
    int tubo[2];
    if (pipe(tubo) != 0) return false;
    std::fflush(nullptr);
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        InfoBMP info;
        std::string e;
        const bool vacio = LoadDIBitmap(ruta.c_str(), info, e).empty();
        if (write(tubo[1], e.data(), e.size()) < 0) _exit(2);
        _exit(vacio && !e.empty() ? 0 : 1);
    }
    close(tubo[1]);
    int estado = -1;
    bool terminado = false;
    // Generous: a reader that gives up does so at once, one that blocks never does.
    for (int i = 0; i < 300 && !terminado; i++) {
        terminado = waitpid(hijo, &estado, WNOHANG) == hijo;
        if (!terminado) usleep(100 * 1000);
    }
    if (!terminado) {
        kill(hijo, SIGKILL);
        waitpid(hijo, &estado, 0);
        error = "still reading after 30 s";
    } else {
        char buf[256];
        ssize_t n;
        while ((n = read(tubo[0], buf, sizeof buf)) > 0) error.append(buf, (size_t)n);
    }
    close(tubo[0]);
    return terminado && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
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

TEST(Bmp3, FilesThatAreNotRegularFailAtOnce)
{
    // A directory, a FIFO with no writer and a device that never ends, also reached through a link.
    const std::string dir = maze3test::temporal("dir.bmp");
    const std::string fifo = maze3test::temporal("fifo.bmp");
    const std::string enlace = maze3test::temporal("zero.bmp");
    rmdir(dir.c_str());
    unlink(fifo.c_str());
    unlink(enlace.c_str());
    ASSERT_EQ(0, mkdir(dir.c_str(), 0755));
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0644));
    ASSERT_EQ(0, symlink("/dev/zero", enlace.c_str()));
    for (const std::string& ruta : {dir, fifo, std::string("/dev/zero"), enlace}) {
        std::string error;
        EXPECT_TRUE(fallaPronto(ruta, error)) << ruta << ": " << error;
        EXPECT_FALSE(error.empty()) << ruta;
    }
    rmdir(dir.c_str());
    unlink(fifo.c_str());
    unlink(enlace.c_str());
}
