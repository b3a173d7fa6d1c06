// Checked reader of uncompressed 24-bit BMP files (outside input) and the texture built from one.
#include "textures.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

static const size_t CABECERA_ARCHIVO = 14;
static const uint32_t CABECERA_INFO_MIN = 40;
static const size_t CABECERA = CABECERA_ARCHIVO + CABECERA_INFO_MIN;  // the fields read: both headers
static const int32_t LADO_MAXIMO = 16384;  // pixels; larger images are refused as corrupt

static uint32_t leer32(const unsigned char* b, size_t o)
{
    return (uint32_t)b[o] | ((uint32_t)b[o + 1] << 8) | ((uint32_t)b[o + 2] << 16) |
           ((uint32_t)b[o + 3] << 24);
}

static uint16_t leer16(const unsigned char* b, size_t o)
{
    return (uint16_t)(b[o] | (b[o + 1] << 8));
}

// Reads exactly n bytes at offset o; false on a read error or an early end of the file.
static bool leerBytes(int fd, off_t o, unsigned char* destino, size_t n)
{
    while (n > 0) {
        const ssize_t r = pread(fd, destino, n, o);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        destino += r;
        o += r;
        n -= (size_t)r;
    }
    return true;
}

// The image file is outside input: only a regular file is read (a FIFO is opened without waiting for a
// writer and then refused), and no more of it than its headers and its own size allow.
static bool leerArchivoBMP(int fd, ImagenRGB& imagen, std::string& error)
{
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return false;
    }
    const uint64_t tamArchivo = (uint64_t)st.st_size;
    unsigned char b[CABECERA];
    if (tamArchivo < CABECERA || !leerBytes(fd, 0, b, CABECERA)) {
        error = "file too short for a BMP header";
        return false;
    }
    if (b[0] != 'B' || b[1] != 'M') {
        error = "not a BMP file (no BM signature)";
        return false;
    }
    const uint32_t inicioPixeles = leer32(b, 10);
    const uint32_t tamInfo = leer32(b, 14);
    const int32_t ancho = (int32_t)leer32(b, 18);
    const int32_t altoFirmado = (int32_t)leer32(b, 22);
    const uint16_t bits = leer16(b, 28);
    const uint32_t compresion = leer32(b, 30);
    if (tamInfo < CABECERA_INFO_MIN) {
        error = "unsupported BMP info header";
        return false;
    }
    if (bits != 24 || compresion != 0) {
        error = "only uncompressed 24-bit BMP images are supported";
        return false;
    }
    if (ancho <= 0 || altoFirmado == 0 || altoFirmado == INT32_MIN || ancho > LADO_MAXIMO ||
        altoFirmado > LADO_MAXIMO || altoFirmado < -LADO_MAXIMO) {
        error = "bad image size";
        return false;
    }
    const bool deArribaAbajo = altoFirmado < 0;
    const size_t alto = (size_t)(deArribaAbajo ? -altoFirmado : altoFirmado);
    const size_t w = (size_t)ancho;
    const size_t bytesFila = (w * 3 + 3) / 4 * 4;
    const uint64_t tamPixeles = (uint64_t)bytesFila * alto;
    if (inicioPixeles > tamArchivo || tamArchivo - inicioPixeles < tamPixeles) {
        error = "pixel data truncated";
        return false;
    }
    std::vector<unsigned char> datos(tamPixeles);
    if (!leerBytes(fd, inicioPixeles, datos.data(), datos.size())) {
        error = "pixel data truncated";
        return false;
    }
    imagen.ancho = ancho;
    imagen.alto = (int)alto;
    imagen.pixeles.assign(w * alto * 3, 0);
    for (size_t fila = 0; fila < alto; fila++) {
        // Rows go out bottom row first whatever the file's order.
        const size_t filaArchivo = deArribaAbajo ? alto - 1 - fila : fila;
        const unsigned char* src = &datos[filaArchivo * bytesFila];
        unsigned char* dst = &imagen.pixeles[fila * w * 3];
        for (size_t x = 0; x < w; x++) {
            dst[3 * x] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x];
        }
    }
    return true;
}

bool leerImagenBMP(const char* archivo, ImagenRGB& imagen, std::string& error)
{
    const int fd = open(archivo, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot open file: ") + std::strerror(errno);
        return false;
    }
    bool leida = false;
    try {
        leida = leerArchivoBMP(fd, imagen, error);
    } catch (const std::bad_alloc&) {
        error = "image too large for the memory";
    }
    close(fd);
    return leida;
}

void COGLTexture::LoadFromFile(const char* archivo)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    ImagenRGB imagen;
    std::string error;
    if (!leerImagenBMP(archivo, imagen, error)) {
        std::fprintf(stderr, "%s: %s\n", archivo, error.c_str());
        return;
    }
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    ancho = imagen.ancho;
    alto = imagen.alto;
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, ancho, alto, GL_RGB, GL_UNSIGNED_BYTE, imagen.pixeles.data());
}

void COGLTexture::SetActive()
{
    glBindTexture(GL_TEXTURE_2D, id);
}
