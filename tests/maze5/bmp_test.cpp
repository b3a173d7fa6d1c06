// maze5's BMP reader and wall texture: good images of every row width, malformed files that fail cleanly.
#include <GL/gl.h>

#include <algorithm>
#include <cstdint>

#include "archivoBMP.h"
#include "maze5_fixture.h"

using namespace maze5test;

namespace {

void poner32(std::string& s, size_t at, uint32_t v)
{
    for (int k = 0; k < 4; k++) s[at + k] = char((v >> (8 * k)) & 0xff);
}

void poner16(std::string& s, size_t at, unsigned v)
{
    s[at] = char(v & 0xff);
    s[at + 1] = char((v >> 8) & 0xff);
}

// A 24-bit BMP whose stored rows (bottom row first unless alto < 0) hold blue, green, red triples made
// by pixel(x, stored row); each row padded to 4 bytes.
template <class F>
std::string imagenBMP(int ancho, int alto, F pixel, int bits = 24, int compresion = 0)
{
    const int filas = alto < 0 ? -alto : alto;
    const int bytesFila = (ancho * 3 + 3) / 4 * 4;
    std::string s(54 + size_t(bytesFila) * filas, '\0');
    s[0] = 'B';
    s[1] = 'M';
    poner32(s, 2, uint32_t(s.size()));
    poner32(s, 10, 54);
    poner32(s, 14, 40);
    poner32(s, 18, uint32_t(ancho));
    poner32(s, 22, uint32_t(alto));
    poner16(s, 26, 1);
    poner16(s, 28, unsigned(bits));
    poner32(s, 30, uint32_t(compresion));
    for (int f = 0; f < filas; f++) {
        for (int x = 0; x < ancho; x++) {
            const uint32_t rgb = pixel(x, f);
            const size_t at = 54 + size_t(f) * bytesFila + size_t(x) * 3;
            s[at] = char(rgb & 0xff);
            s[at + 1] = char((rgb >> 8) & 0xff);
            s[at + 2] = char((rgb >> 16) & 0xff);
        }
    }
    return s;
}

const uint32_t ROJO = 0xff0000, VERDE = 0x00ff00, AZUL = 0x0000ff;

std::string rojo(int ancho, int alto, int bits = 24, int compresion = 0)
{
    return imagenBMP(
        ancho, alto, [](int, int) { return ROJO; }, bits, compresion);
}

// A red 4 by 4 image with one 32-bit header field changed.
std::string conCampo(size_t at, uint32_t v)
{
    std::string s = rojo(4, 4);
    poner32(s, at, v);
    return s;
}

}  // namespace

TEST(Maze5Bmp, ReadsRgbRowsOfAnyWidthAndAnyCaseOfExtension)
{
    CarpetaTemporal carpeta;
    // Width 5: rows of 15 bytes stored padded to 16; every pixel must come out in place, not sheared.
    const auto patron = [](int x, int f) { return x == f ? AZUL : (x + f) % 2 ? VERDE : ROJO; };
    const struct {
        const char* nombre;
        int ancho, alto;
    } casos[] = {{"texmuro.bmp", 64, 64}, {"texmuro.BMP", 4, 4}, {"tex5.Bmp", 5, 3}, {"texabajo.bmp", 6, -2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = carpeta.escribir(c.nombre, imagenBMP(c.ancho, c.alto, patron));
        int ancho = 0, alto = 0;
        const auto datos = cargarBMP(ruta.c_str(), ancho, alto);
        ASSERT_TRUE(datos);
        EXPECT_EQ(c.ancho, ancho);
        EXPECT_EQ(c.alto, alto);
        const int filas = c.alto < 0 ? -c.alto : c.alto;
        for (int f = 0; f < filas; f++) {
            for (int x = 0; x < c.ancho; x++) {
                const unsigned char* p = &datos[(size_t(f) * c.ancho + x) * 3];
                EXPECT_EQ(patron(x, f), uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]) << x << "," << f;
            }
        }
    }
}

TEST(Maze5Bmp, MalformedFilesFailAndLeaveTheSizesAlone)
{
    CarpetaTemporal carpeta;
    std::string sinMagia = rojo(4, 4);
    sinMagia[0] = 'X';
    const struct {
        const char* caso;
        std::string nombre;
        std::string contenido;
    } casos[] = {
        {"missing file", "", ""},
        {"no extension", "texmuro", rojo(4, 4)},
        {"other extension", "texmuro.bmpx", rojo(4, 4)},
        {"name of four characters", ".bmp", rojo(4, 4)},
        {"empty", "a.bmp", ""},
        {"header cut short", "a.bmp", rojo(4, 4).substr(0, 30)},
        {"wrong magic", "a.bmp", sinMagia},
        {"32 bits", "a.bmp", rojo(4, 4, 32)},
        {"8 bits", "a.bmp", rojo(4, 4, 8)},
        {"compressed", "a.bmp", rojo(4, 4, 24, 1)},
        {"pixels cut short", "a.bmp", rojo(8, 8).substr(0, 54 + 100)},
        {"last row missing", "a.bmp", rojo(4, 4).substr(0, 54 + 36)},
        {"zero width", "a.bmp", rojo(0, 4)},
        {"zero height", "a.bmp", rojo(4, 0)},
        {"negative width", "a.bmp", conCampo(18, uint32_t(-4))},
        {"huge width", "a.bmp", conCampo(18, 0x7fffffffu)},
        {"lowest height", "a.bmp", conCampo(22, 0x80000000u)},
        {"huge height", "a.bmp", conCampo(22, 0x10000u)},
        {"offset past the end", "a.bmp", conCampo(10, 0xfffffff0u)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Names relative to the scratch folder, the working directory.
        const std::string ruta = c.nombre.empty() ? "falta.bmp" : c.nombre;
        if (!c.nombre.empty()) carpeta.escribir(c.nombre, c.contenido);
        int ancho = -7, alto = -9;
        EXPECT_FALSE(cargarBMP(ruta.c_str(), ancho, alto));
        EXPECT_EQ(-7, ancho);
        EXPECT_EQ(-9, alto);
    }
}

// A FIFO with no writer, a directory and a link to /dev/zero named like textures: the search lists all
// but the directory, and the loader refuses each at once, with one line on standard error that names it.
TEST_F(Maze5Test, TexturesThatAreNotRegularFilesAreRefusedAtOnce)
{
    CarpetaTemporal carpeta;
    carpeta.fifo("texA.bmp");
    carpeta.directorio("texB.bmp");
    carpeta.enlaceACeros("texC.bmp");
    Plazo plazo(30);
    EXPECT_EQ((std::vector<std::string>{"texA.bmp", "texC.bmp"}), buscarTexturas());
    for (const char* nombre : {"texA.bmp", "texB.bmp", "texC.bmp"}) {
        SCOPED_TRACE(nombre);
        int ancho = -7, alto = -9;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(cargarBMP((carpeta.ruta() + "/" + nombre).c_str(), ancho, alto));
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(-7, ancho);
        EXPECT_EQ(-9, alto);
        EXPECT_NE(std::string::npos, error.find(nombre)) << error;
        EXPECT_EQ(1, std::count(error.begin(), error.end(), '\n')) << error;
    }
}

namespace {

struct Textura {
    int ancho, alto;
    std::vector<unsigned char> rgb;
};

Textura texturaActualGL()
{
    Textura t;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &t.ancho);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &t.alto);
    t.rgb.resize(size_t(t.ancho) * t.alto * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!t.rgb.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, t.rgb.data());
    return t;
}

}  // namespace

// The chosen texture is uploaded as read: red stays red, odd widths stay in line, a top-down image stands
// upright; a name that cannot be read keeps the image there was.
TEST_F(Maze5Test, TextureMenuUploadsTheImageAndKeepsItOnFailure)
{
    CarpetaTemporal carpeta;
    carpeta.escribir("tex1.bmp", rojo(64, 64));
    // Stored row f of 5 by 3: pixel x is blue on the stored first row (the bottom), green elsewhere.
    carpeta.escribir("tex2.bmp", imagenBMP(5, 3, [](int, int f) { return f == 0 ? AZUL : VERDE; }));
    carpeta.escribir("tex3.bmp", imagenBMP(4, -2, [](int, int f) { return f == 0 ? AZUL : VERDE; }));
    carpeta.escribir("tex4.bmp", "BM");
    listaTexturas = buscarTexturas();
    ASSERT_EQ(4, cantTexturas);

    menuTexturas(0);
    EXPECT_TRUE(conTextura);
    Textura t = texturaActualGL();
    ASSERT_EQ(64, t.ancho);
    ASSERT_EQ(64, t.alto);
    EXPECT_EQ(255, t.rgb[0]);
    EXPECT_EQ(0, t.rgb[1]);
    EXPECT_EQ(0, t.rgb[2]);

    menuTexturas(1);
    t = texturaActualGL();
    ASSERT_EQ(5, t.ancho);
    ASSERT_EQ(3, t.alto);
    for (int x = 0; x < 5; x++) {
        EXPECT_EQ(255, t.rgb[x * 3 + 2]) << x;            // texture row 0 (the bottom) blue
        EXPECT_EQ(255, t.rgb[(2 * 5 + x) * 3 + 1]) << x;  // top row green
    }

    menuTexturas(2);
    t = texturaActualGL();
    ASSERT_EQ(2, t.alto);
    EXPECT_EQ(255, t.rgb[1]);          // bottom row green: the image's last stored row
    EXPECT_EQ(255, t.rgb[4 * 3 + 2]);  // top row blue: its first stored row

    menuTexturas(3);
    EXPECT_EQ(2, texturaActualGL().alto);
    EXPECT_EQ(3, texturaActual);
    // Linear both ways, no mipmaps; repeated both ways.
    const struct {
        GLenum parametro;
        GLint valor;
    } parametros[] = {{GL_TEXTURE_MIN_FILTER, GL_LINEAR},
                      {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
                      {GL_TEXTURE_WRAP_S, GL_REPEAT},
                      {GL_TEXTURE_WRAP_T, GL_REPEAT}};
    for (const auto& p : parametros) {
        GLint valor = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, p.parametro, &valor);
        EXPECT_EQ(p.valor, valor) << p.parametro;
    }
    EXPECT_EQ(0, glGetError());
}
