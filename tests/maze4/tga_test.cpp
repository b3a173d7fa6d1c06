// TGA loader: pixel order and formats, the texture it builds, and files it refuses.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "no_regular.h"
#include "texturas.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Lays out the 18-byte TGA header: ID length, colour-map type and image type in bytes 0 to 2, the
// low byte of the x origin in byte 8, then width and height as little-endian 16-bit values in
// bytes 12 to 15, the pixel depth in byte 16 and a zero descriptor. Type 2 is uncompressed
// true-colour, so each refused case differs from a good header in one field.
Bytes cabecera(int w, int h, int depth, int type = 2, int idLength = 0, int mapType = 0, int originX = 0)
{
    return {uint8_t(idLength),
            uint8_t(mapType),
            uint8_t(type),
            0,
            0,
            0,
            0,
            0,
            uint8_t(originX),
            0,
            0,
            0,
            uint8_t(w & 0xFF),
            uint8_t(w >> 8),
            uint8_t(h & 0xFF),
            uint8_t(h >> 8),
            uint8_t(depth),
            0};
}

// Pixels of a w x h image in file order (blue, green, red[, alpha]): pixel i has red i, green 100 + i,
// blue 200 - i and alpha 50 + i.
Bytes imagen(int w, int h, int depth)
{
    // With the default ID length of 0, pixel data follows the header directly. Values are cut to 8
    // bits, which the small images used here never reach.
    Bytes b = cabecera(w, h, depth);
    for (int i = 0; i < w * h; ++i) {
        b.push_back(uint8_t(200 - i));
        b.push_back(uint8_t(100 + i));
        b.push_back(uint8_t(i));
        if (depth == 32) b.push_back(uint8_t(50 + i));
    }
    return b;
}

class Tga : public ::testing::Test {
   protected:
    // Frees the record, removes the last scratch file and checks that the test left no pending GL
    // error.
    void TearDown() override
    {
        liberarTextura(&t);
        if (!ruta.empty()) unlink(ruta.c_str());
        EXPECT_EQ(GL_NO_ERROR, glGetError());
    }
    bool cargar(const Bytes& bytes)
    {
        // mkstemp rewrites the XXXXXX in place, so the name must be a writable array, not a string
        // literal.
        char nombre[] = "/tmp/maze4_tgaXXXXXX";
        const int fd = mkstemp(nombre);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(static_cast<ssize_t>(bytes.size()), write(fd, bytes.data(), bytes.size()));
        close(fd);
        // The path is kept so that TearDown can remove the file whether or not the load succeeds.
        ruta = nombre;
        return cargarTGA(ruta.c_str(), &t);
    }
    GLint nivel0(GLenum que) const
    {
        GLint v = 0;
        // Queries level 0 of whatever t.id names; with an id of 0 that is the default texture.
        glBindTexture(GL_TEXTURE_2D, t.id);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, que, &v);
        return v;
    }
    textura t{};
    std::string ruta;
};

TEST_F(Tga, TwentyFourBitImageBecomesAnRgbTextureWithPackedRows)
{
    // 1 x 2: three bytes a row, fewer than the four the default unpack alignment would skip to.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    ASSERT_TRUE(cargar(imagen(1, 2, 24)));
    EXPECT_NE(0u, t.id);
    EXPECT_EQ(24, t.bpp);
    EXPECT_EQ(1, t.ancho);
    EXPECT_EQ(2, t.alto);
    // The loader swaps the file's blue-green-red order to RGB. Pixel 0 is stored 200,100,0 and
    // becomes 0,100,200; pixel 1 is stored 199,101,1 and becomes 1,101,199.
    const uint8_t rgb[6] = {0, 100, 200, 1, 101, 199};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rgb[i], t.datos[i]) << i;
    EXPECT_EQ(1, nivel0(GL_TEXTURE_WIDTH));
    EXPECT_EQ(2, nivel0(GL_TEXTURE_HEIGHT));
    EXPECT_EQ(0, nivel0(GL_TEXTURE_ALPHA_SIZE));
    std::vector<uint8_t> texeles(6);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texeles.data());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rgb[i], texeles[i]) << i;
    GLint v = 0;
    // The loader must put back the unpack alignment of 4 it found, after uploading the 3-byte
    // rows.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &v);
    EXPECT_EQ(4, v);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v);
    EXPECT_EQ(GL_LINEAR, v);
}

TEST_F(Tga, ThirtyTwoBitImageKeepsItsAlpha)
{
    ASSERT_TRUE(cargar(imagen(4, 2, 32)));
    EXPECT_EQ(32, t.bpp);
    // Pixel 2 starts at byte 2*4 = 8: red 2, then blue 200-2 = 198 at byte 10 and alpha 50+2 = 52
    // at byte 11.
    EXPECT_EQ(2, t.datos[8]);
    EXPECT_EQ(198, t.datos[10]);
    EXPECT_EQ(52, t.datos[11]);
    EXPECT_GT(nivel0(GL_TEXTURE_ALPHA_SIZE), 0);
    EXPECT_EQ(4, nivel0(GL_TEXTURE_WIDTH));
    EXPECT_EQ(2, nivel0(GL_TEXTURE_HEIGHT));
}

TEST_F(Tga, RefusedFilesLeaveTheRecordWithoutAnImage)
{
    const Bytes bueno = imagen(2, 2, 24);
    struct Caso {
        const char* que;
        Bytes bytes;
    };
    // A well-formed file with a 3-byte ID field before the good image's pixels, which skip its own
    // 18-byte header.
    Bytes conId = cabecera(2, 2, 24, 2, 3);
    conId.insert(conId.end(), {1, 2, 3});
    conId.insert(conId.end(), bueno.begin() + 18, bueno.end());
    const Caso casos[] = {
        {"empty", {}},
        {"header cut short", Bytes(bueno.begin(), bueno.begin() + 15)},
        {"pixels cut short", Bytes(bueno.begin(), bueno.end() - 1)},
        {"run-length encoded", cabecera(2, 2, 24, 10)},
        {"greyscale", cabecera(2, 2, 8, 3)},
        {"ID field", conId},
        {"colour map", cabecera(2, 2, 24, 2, 0, 1)},
        {"non-zero origin", cabecera(2, 2, 24, 2, 0, 0, 5)},
        {"zero width", cabecera(0, 2, 24)},
        {"zero height", cabecera(2, 0, 24)},
        {"16 bits", cabecera(2, 2, 16)},
        {"huge and nearly empty", cabecera(65535, 65535, 32)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bytes b = c.bytes;
        // Header-only cases get 64 filler bytes, so the refusal must come from the header field
        // and not from a file that ends at the header. For 65535 x 65535 at 32 bits, those bytes
        // are far fewer than the pixels the header claims.
        if (std::string(c.que) != "pixels cut short" && b.size() == 18) b.resize(18 + 64, 0x7f);
        EXPECT_FALSE(cargar(b));
        EXPECT_EQ(0u, t.id);
        EXPECT_EQ(nullptr, t.datos);
        // Each case's file is removed here because ruta is replaced on the next pass, and TearDown
        // removes only the last one.
        unlink(ruta.c_str());
    }
    EXPECT_FALSE(cargarTGA("/nonexistent/fantasma_ojo1.tga", &t));
    EXPECT_EQ(0u, t.id);
}

TEST_F(Tga, ADirectoryAFifoOrDevZeroIsRefusedAtOnceWithOneLine)
{
    char carpeta[] = "/tmp/maze4_tgaXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(carpeta));
    const std::string nombre = std::string(carpeta) + "/fantasma_ojo1.tga";
    for (const m4::ClaseNoRegular clase : m4::CLASES_NO_REGULARES) {
        SCOPED_TRACE(m4::nombreClase(clase));
        ASSERT_TRUE(m4::crearNoRegular(clase, nombre));
        bool cargado = true;
        ::testing::internal::CaptureStderr();
        // The load runs under m4::aTiempo, so a FIFO or /dev/zero has to be turned away without
        // being read.
        EXPECT_TRUE(m4::aTiempo([&] { cargado = cargarTGA(nombre.c_str(), &t); }, nombre));
        const std::string err = ::testing::internal::GetCapturedStderr();
        m4::quitarNoRegular(clase, nombre);
        EXPECT_FALSE(cargado);
        EXPECT_EQ(0u, t.id);
        EXPECT_EQ(nullptr, t.datos);
        // The message must begin with the path and ": ", and its only newline must be its last
        // character, so it is exactly one line.
        EXPECT_EQ(0u, err.find(nombre + ": ")) << err;
        EXPECT_EQ(err.size() - 1, err.find('\n')) << err;
    }
    rmdir(carpeta);
}

// Stands in for the mipmap builder when it runs out of memory; notes the texture it was handed.
GLint texturaAlFallar = 0;
// Takes the place of construirMipmaps and notes the texture bound when the build fails, so the
// test can check afterwards that it was deleted.
GLint mipmapsSinMemoria(GLenum, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)
{
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texturaAlFallar);
    return GLU_OUT_OF_MEMORY;
}

TEST_F(Tga, MipmapsThatCannotBeBuiltLeaveNoImageAndOneLine)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    construirMipmaps = mipmapsSinMemoria;
    ::testing::internal::CaptureStderr();
    const bool cargado = cargar(imagen(2, 2, 24));
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The real builder is put back before any assertion, so a failed ASSERT cannot leave the stub
    // in place for later loads.
    construirMipmaps = gluBuild2DMipmaps;
    EXPECT_FALSE(cargado);
    EXPECT_EQ(0u, t.id);
    EXPECT_EQ(nullptr, t.datos);
    ASSERT_NE(0, texturaAlFallar);
    EXPECT_FALSE(glIsTexture(texturaAlFallar)) << "the texture made for the image is not kept";
    EXPECT_EQ(0u, err.find(ruta + ": ")) << err;
    EXPECT_EQ(err.size() - 1, err.find('\n')) << err;
    GLint v = -1;
    // After the failure the binding is back at 0 and the unpack alignment is restored.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &v);
    EXPECT_EQ(0, v);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &v);
    EXPECT_EQ(4, v);
    // The same file loads once the mipmaps can be built.
    EXPECT_TRUE(cargarTGA(ruta.c_str(), &t));
    EXPECT_NE(0u, t.id);
}

TEST_F(Tga, RecordWithoutImageBindsNoTexture)
{
    // The path does not exist, so the record has no texture id. Enabling it still turns on
    // GL_TEXTURE_2D but leaves texture 0 bound.
    initTextura(&t, "/nonexistent.tga");
    habilitarTextura(&t);
    GLint atado = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &atado);
    EXPECT_EQ(0, atado);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    deshabilitarTextura();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

}  // namespace
