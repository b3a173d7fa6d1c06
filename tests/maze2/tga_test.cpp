// TGA loader: pixel order, run-length packets, formats by flag, rejected and hostile files, the fallback.
#include <GL/gl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "tgaload.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds the 18-byte TGA header: id length, map type and image type at bytes 0 to 2, the
// colour-map length little-endian at bytes 5 and 6, its entry depth at 7, then width and height
// little-endian at 12 to 15 and pixel depth at 16; origins and descriptor stay 0. For example, a
// width of 300 is written as 0x2C, 0x01.
Bytes cabecera(int type, int w, int h, int depth, int idLength = 0, int mapType = 0, int mapLength = 0,
               int mapDepth = 0)
{
    return {uint8_t(idLength),
            uint8_t(mapType),
            uint8_t(type),
            0,
            0,
            uint8_t(mapLength & 0xFF),
            uint8_t((mapLength >> 8) & 0xFF),
            uint8_t(mapDepth),
            0,
            0,
            0,
            0,
            uint8_t(w & 0xFF),
            uint8_t((w >> 8) & 0xFF),
            uint8_t(h & 0xFF),
            uint8_t((h >> 8) & 0xFF),
            uint8_t(depth),
            0};
}

// Takes the left operand by value, so a chain such as header + pixels + padding builds a new
// vector and leaves every named operand unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Tga : public ::testing::Test {
   protected:
    void SetUp() override
    {
        // Tight packing lets rows of odd byte length, such as the 7-pixel RGB run case, go up and
        // come back from glGetTexImage without row padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Each test gets its own bound texture, so the level queries in nivel0 and esTablero read
        // what the loader uploaded into it.
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        image = image_t{};
    }
    void TearDown() override
    {
        tgaFree(&image);
        glDeleteTextures(1, &tex);
        // Only cargar sets path, so tests that never write a file leave nothing to remove.
        if (!path.empty()) unlink(path.c_str());
    }
    // Writes the bytes to a file and loads it; answers what tgaLoad answers, the printed text in `out`.
    int cargar(const Bytes& bytes, unsigned flags)
    {
        if (!path.empty()) unlink(path.c_str());  // the file of the previous case
        char nombre[] = "/tmp/maze2_tgaXXXXXX";
        // mkstemp rewrites the XXXXXX in nombre in place, so path takes the real name, which the
        // failure messages must contain.
        int fd = mkstemp(nombre);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions
        // returning void.
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(fd);
        path = nombre;
        ::testing::internal::CaptureStdout();
        int r = tgaLoad(path.c_str(), &image, flags);
        out = ::testing::internal::GetCapturedStdout();
        return r;
    }
    GLint nivel0(GLenum que) const
    {
        // Starts at 0, which the caller sees if the query sets nothing.
        GLint v = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, que, &v);
        return v;
    }
    // The fallback after any failure: no pixel data kept, and a 128 by 128 4-bit luminance board
    // of 16-pixel squares. Texel (127, 112) is square (7, 7), an even sum, so white; (127, 111) is
    // square (7, 6), odd, so black.
    void esTablero() const
    {
        EXPECT_EQ(image.data, nullptr);
        EXPECT_EQ(nivel0(GL_TEXTURE_WIDTH), 128);
        EXPECT_EQ(nivel0(GL_TEXTURE_HEIGHT), 128);
        EXPECT_EQ(nivel0(GL_TEXTURE_INTERNAL_FORMAT), GL_LUMINANCE4);
        // The whole mipmap chain, so that the default filters show it.
        GLint w = 0;
        // 128 halved seven times is 1, so level 7 existing means all eight levels were built.
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 7, GL_TEXTURE_WIDTH, &w);
        EXPECT_EQ(w, 1);
        std::vector<uint8_t> texels(128 * 128);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, texels.data());
        auto en = [&](int fila, int col) { return texels[size_t(fila * 128 + col)]; };
        EXPECT_EQ(en(0, 0), 255);
        EXPECT_EQ(en(0, 15), 255);
        EXPECT_EQ(en(0, 16), 0);
        EXPECT_EQ(en(16, 0), 0);
        EXPECT_EQ(en(16, 16), 255);
        EXPECT_EQ(en(127, 127), 255);
        EXPECT_EQ(en(127, 112), 255);
        EXPECT_EQ(en(127, 111), 0);
    }

    GLuint tex = 0;
    image_t image{};
    std::string path;
    std::string out;
};

// The flags the game passes: pixels freed after upload, greyscale read as luminance, and the 4-bit
// internal formats checked below.
const unsigned JUEGO = TGA_FREE | TGA_LUMINANCE | TGA_LOW_QUALITY;

TEST_F(Tga, PixelsComeInRgbOrder)
{
    struct Caso {
        const char* nombre;
        Bytes archivo;
        Bytes esperado;
    };
    // 24-bit pixels come in blue-green-red and are swapped, so 10, 20, 30 becomes 30, 20, 10. In a
    // packet byte, a set high bit means a run of (byte & 0x7F) + 1 copies of one pixel, a clear
    // one that many raw pixels: 0x83 gives four copies, 0x02 three raw pixels, seven in all. In
    // the last case the 2-byte id and the 2-entry 24-bit map, 6 bytes, are skipped.
    const Caso casos[] = {
        {"24-bit", cabecera(2, 2, 1, 24) + Bytes{10, 20, 30, 1, 2, 3}, {30, 20, 10, 3, 2, 1}},
        {"32-bit", cabecera(2, 1, 1, 32) + Bytes{10, 20, 30, 40}, {30, 20, 10, 40}},
        {"greyscale unchanged", cabecera(3, 3, 1, 8) + Bytes{10, 20, 30}, {10, 20, 30}},
        {"run 0x83 then raw 0x02",
         cabecera(10, 7, 1, 24) + Bytes{0x83, 1, 2, 3, 0x02, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}},
        {"32-bit runs",
         cabecera(10, 3, 1, 32) + Bytes{0x81, 1, 2, 3, 4, 0x00, 5, 6, 7, 8},
         {3, 2, 1, 4, 3, 2, 1, 4, 7, 6, 5, 8}},
        {"id field and colour map skipped",
         cabecera(2, 1, 1, 24, 2, 1, 2, 24) + Bytes{99, 99, 0, 0, 0, 0, 0, 0, 7, 8, 9},
         {9, 8, 7}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without TGA_FREE the pixel buffer is kept, so it can be compared here.
        ASSERT_EQ(cargar(c.archivo, TGA_NO_PASS | TGA_LUMINANCE), 1) << out;
        ASSERT_NE(image.data, nullptr);
        EXPECT_EQ(Bytes(image.data, image.data + image.info.imageSize), c.esperado);
        EXPECT_EQ(out, "");
        // Freed inside the loop so that the next case starts without the previous buffer; TearDown
        // frees the last.
        tgaFree(&image);
    }
}

TEST_F(Tga, FormatsByDepthAndFlag)
{
    struct Caso {
        Bytes archivo;
        unsigned flags;
        GLenum formato;
        GLint interno;  // with the game's 4-bit flag
    };
    // Pixel counts are 4 x 4 times the bytes per pixel: 48, 64 and 16. With both ALPHA and
    // LUMINANCE, luminance is chosen, and without LOW_QUALITY the internal format equals the
    // format.
    const Caso casos[] = {
        {cabecera(2, 4, 4, 24) + Bytes(48, 200), JUEGO, GL_RGB, GL_RGB4},
        {cabecera(2, 4, 4, 32) + Bytes(64, 200), JUEGO, GL_RGBA, GL_RGBA4},
        {cabecera(3, 4, 4, 8) + Bytes(16, 200), JUEGO, GL_LUMINANCE, GL_LUMINANCE4},
        {cabecera(3, 4, 4, 8) + Bytes(16, 200), TGA_ALPHA | TGA_LOW_QUALITY, GL_ALPHA, GL_ALPHA4},
        {cabecera(3, 4, 4, 8) + Bytes(16, 200), TGA_ALPHA | TGA_LUMINANCE, GL_LUMINANCE, GL_LUMINANCE},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(cargar(c.archivo, c.flags), 1) << out;
        EXPECT_EQ(image.info.format, c.formato);
        EXPECT_EQ(nivel0(GL_TEXTURE_INTERNAL_FORMAT), c.interno);
        // A full mipmap chain down to 1 by 1.
        GLint w = 0;
        // A 4-wide texture reaches 1 at level 2.
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 2, GL_TEXTURE_WIDTH, &w);
        EXPECT_EQ(w, 1);
        // Pixel data is dropped exactly when TGA_FREE is passed.
        EXPECT_EQ(image.data == nullptr, (c.flags & TGA_FREE) != 0);
        tgaFree(&image);
    }
}

TEST_F(Tga, BaseLevelOnlyWithoutMipmaps)
{
    ASSERT_EQ(cargar(cabecera(2, 4, 4, 24) + Bytes(48, 200), TGA_FREE | TGA_NO_MIPMAPS), 1);
    // Starts at -1 so that a query that sets nothing fails the check; width 0 at level 1 means no
    // mipmap was made.
    GLint w = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &w);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(nivel0(GL_TEXTURE_INTERNAL_FORMAT), GL_RGB);
}

TEST_F(Tga, FailuresPrintOneLineAndLeaveTheCheckerboard)
{
    struct Caso {
        const char* nombre;
        Bytes archivo;
        unsigned flags;
        const char* mensaje;
    };
    // Exactly the 12 bytes of a 2 by 2 24-bit image.
    const Bytes rgb4 = Bytes(12, 1);
    // Worked limits: 32767 x 32767 x 4 passes INT_MAX. 20000 x 20000 x 3 fits in an int but meets
    // a 12-byte file. 0xFF is a run of 128 pixels in a 4-pixel image. 0x02 is three raw pixels for
    // a width of 2. After 0x01's two raw pixels, 0x81 needs 3 bytes and finds 2.
    const Caso casos[] = {
        {"16-bit true colour", cabecera(2, 2, 1, 16) + Bytes(4, 1), JUEGO, "Unsupported RGB format"},
        {"colour-mapped", cabecera(1, 2, 1, 8) + Bytes(2, 1), JUEGO, "8-bit colour no longer supported"},
        {"rle colour-mapped", cabecera(9, 2, 1, 8) + Bytes(2, 1), JUEGO, "8-bit colour no longer supported"},
        {"rle 16-bit", cabecera(10, 2, 1, 16) + Bytes(4, 1), JUEGO, "Unsupported compressed RGB format"},
        {"greyscale without flag", cabecera(3, 2, 1, 8) + Bytes(2, 1), TGA_FREE,
         "Must be LUMINANCE or ALPHA greyscale"},
        {"type 0", cabecera(0, 2, 2, 24) + rgb4, JUEGO, "Unsupported image type"},
        {"type 11", cabecera(11, 2, 2, 8) + Bytes(8, 1), JUEGO, "Unsupported image type"},
        {"16-bit greyscale", cabecera(3, 2, 2, 16) + Bytes(8, 1), JUEGO, "Unsupported greyscale format"},
        {"4-bit greyscale", cabecera(3, 2, 2, 4) + Bytes(8, 1), JUEGO, "Unsupported greyscale format"},
        {"zero width", cabecera(2, 0, 2, 24) + rgb4, JUEGO, "Bad image size"},
        {"negative height", cabecera(2, 2, 0xFFFE, 24) + rgb4, JUEGO, "Bad image size"},
        {"size past int", cabecera(2, 32767, 32767, 32) + rgb4, JUEGO, "Bad image size"},
        {"short header", Bytes{0, 0, 2, 0, 0, 0}, JUEGO, "Unexpected end of file"},
        {"short pixels", cabecera(2, 2, 2, 24) + Bytes(11, 1), JUEGO, "Unexpected end of file"},
        {"huge image, short file", cabecera(2, 20000, 20000, 24) + rgb4, JUEGO, "Unexpected end of file"},
        {"colour map past the end", cabecera(2, 2, 2, 24, 0, 1, 1000, 24) + rgb4, JUEGO,
         "Unexpected end of file"},
        {"negative colour map", cabecera(2, 2, 2, 24, 0, 1, 0x8000, 24) + rgb4, JUEGO, "Bad colour map"},
        {"run past the image", cabecera(10, 2, 2, 24) + Bytes{0xFF, 1, 2, 3} + Bytes(40, 0), JUEGO,
         "Run-length data past the end of the image"},
        {"raw packet past the image", cabecera(10, 2, 1, 24) + Bytes{0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9}, JUEGO,
         "Run-length data past the end of the image"},
        {"packets cut short", cabecera(10, 4, 1, 24) + Bytes{0x01, 1, 2, 3, 4, 5, 6, 0x81, 1, 2}, JUEGO,
         "Unexpected end of file"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(cargar(c.archivo, c.flags), 0);
        // Every failure prints one line: the reason, " - ", the path.
        EXPECT_EQ(out, std::string(c.mensaje) + " - " + path + "\n");
        esTablero();
    }
}

TEST_F(Tga, MissingFile)
{
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(tgaLoad("/tmp/maze2-no-such-dir/x.tga", &image, JUEGO), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "File not found - /tmp/maze2-no-such-dir/x.tga\n");
    esTablero();
}

TEST_F(Tga, AnythingButARegularFileReadsAsMissing)
{
    char carpeta[] = "/tmp/maze2_tgaXXXXXX";
    ASSERT_NE(mkdtemp(carpeta), nullptr);
    const std::string dir = std::string(carpeta) + "/dir.tga";
    const std::string fifo = std::string(carpeta) + "/fifo.tga";
    const std::string cero = std::string(carpeta) + "/zero.tga";
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", cero.c_str()), 0);
    for (const std::string& nombre : {dir, fifo, cero}) {
        SCOPED_TRACE(nombre);
        // A loader blocked on the FIFO is let go after the deadline by a writer that opens and closes it.
        std::atomic<bool> hecho{false};
        std::thread guardia([&] {
            const auto inicio = std::chrono::steady_clock::now();
            while (!hecho && std::chrono::steady_clock::now() - inicio < std::chrono::seconds(20))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (hecho) return;
            // With O_NONBLOCK a write-only open fails when no reader holds the FIFO, so the guard
            // never blocks and leaves no writer behind.
            const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        });
        const auto inicio = std::chrono::steady_clock::now();
        ::testing::internal::CaptureStdout();
        const int r = tgaLoad(nombre.c_str(), &image, JUEGO);
        const std::string texto = ::testing::internal::GetCapturedStdout();
        // Set before join so that the guard returns at its next 10 ms check instead of running out
        // its deadline.
        hecho = true;
        guardia.join();
        // The time check is what fails a loader that only returned because the guard let it go.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(), 20);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(texto, "File not found - " + nombre + "\n");
        esTablero();
    }
    // The entries go first, since rmdir only removes an empty directory.
    rmdir(dir.c_str());
    unlink(fifo.c_str());
    unlink(cero.c_str());
    rmdir(carpeta);
}

TEST_F(Tga, LoadAndBindMakesItsOwnTexture)
{
    // Only used to write a valid 2 by 2 file at path; the result is freed and the file is loaded
    // again below.
    cargar(cabecera(2, 2, 2, 24) + Bytes(12, 9), TGA_NO_PASS);
    tgaFree(&image);
    GLuint nombre = tgaLoadAndBind(path.c_str(), TGA_NO_MIPMAPS);
    // A new texture name, left bound, which is why nivel0 now reads its width of 2.
    EXPECT_NE(nombre, tex);
    EXPECT_TRUE(glIsTexture(nombre));
    EXPECT_EQ(nivel0(GL_TEXTURE_WIDTH), 2);
    glDeleteTextures(1, &nombre);
}

}  // namespace
