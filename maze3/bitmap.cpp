// The BMP reader: uncompressed 24-bit images, checked field by field since the files come from outside.
#include "bitmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

const size_t TAM_CABECERA_ARCHIVO = 14;
const uint32_t TAM_CABECERA_INFO = 40;  // the smallest information header that holds every field read
const uint16_t BITS_RGB = 24;
const uint32_t SIN_COMPRESION = 0;

struct Cerrar {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

uint16_t leer16(const unsigned char* p)
{
    return (uint16_t)(p[0] | p[1] << 8);
}

uint32_t leer32(const unsigned char* p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

// Opens only a regular file: a FIFO would block the start-up until a writer comes, a device such as
// /dev/zero never ends and a directory holds no bytes. Non-blocking, so that opening a FIFO returns at once.
std::FILE* abrirArchivo(const char* path, std::string& error)
{
    const int fd = open(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot open the file";
        return nullptr;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        error = "not a regular file";
        return nullptr;
    }
    std::FILE* f = fdopen(fd, "rb");
    if (!f) {
        close(fd);
        error = "cannot open the file";
    }
    return f;
}

}  // namespace

std::vector<unsigned char> LoadDIBitmap(const char* path, InfoBMP& info, std::string& error)
{
    std::vector<unsigned char> vacio;
    std::unique_ptr<std::FILE, Cerrar> f(abrirArchivo(path, error));
    if (!f) return vacio;
    if (std::fseek(f.get(), 0, SEEK_END) != 0) {
        error = "cannot read the file";
        return vacio;
    }
    const long largo = std::ftell(f.get());
    std::rewind(f.get());
    unsigned char cab[TAM_CABECERA_ARCHIVO + TAM_CABECERA_INFO];
    if (largo < (long)sizeof cab || std::fread(cab, 1, sizeof cab, f.get()) != sizeof cab) {
        error = "file too short for its headers";
        return vacio;
    }
    const uint32_t desplazamiento = leer32(cab + 10);
    const unsigned char* p = cab + TAM_CABECERA_ARCHIVO;
    info.tam_cabecera = leer32(p);
    info.ancho = (int32_t)leer32(p + 4);
    info.alto = (int32_t)leer32(p + 8);
    info.planos = leer16(p + 12);
    info.bits = leer16(p + 14);
    info.compresion = leer32(p + 16);
    info.tam_imagen = leer32(p + 20);
    if (info.tam_cabecera < TAM_CABECERA_INFO) {
        error = "unsupported information header size " + std::to_string(info.tam_cabecera);
        return vacio;
    }
    if (info.bits != BITS_RGB) {
        error = "unsupported depth of " + std::to_string(info.bits) + " bits per pixel (24 needed)";
        return vacio;
    }
    if (info.compresion != SIN_COMPRESION) {
        error = "compressed images are not supported";
        return vacio;
    }
    // Negative heights (top row first) are taken; the most negative value has no positive counterpart.
    if (info.ancho <= 0 || info.ancho > BMP_LADO_MAXIMO || info.alto == 0 || info.alto < -BMP_LADO_MAXIMO ||
        info.alto > BMP_LADO_MAXIMO) {
        error = "bad image size " + std::to_string(info.ancho) + " x " + std::to_string(info.alto);
        return vacio;
    }
    const size_t ancho = (size_t)info.ancho;
    const size_t filas = (size_t)(info.alto < 0 ? -(int64_t)info.alto : info.alto);
    const size_t fila = (ancho * 3 + 3) / 4 * 4;  // rows are stored padded to 4 bytes
    const size_t bytes = fila * filas;
    // The image size field, where given, also says how much the file must hold; only whole rows are kept.
    const uint64_t declarados = std::max<uint64_t>(bytes, info.tam_imagen);
    if (desplazamiento < TAM_CABECERA_ARCHIVO + info.tam_cabecera || desplazamiento > (uint64_t)largo ||
        declarados > (uint64_t)largo - desplazamiento) {
        error = "pixel rows lie outside the file";
        return vacio;
    }
    std::vector<unsigned char> pixeles(bytes);
    if (std::fseek(f.get(), (long)desplazamiento, SEEK_SET) != 0 ||
        std::fread(pixeles.data(), 1, bytes, f.get()) != bytes) {
        error = "cannot read the pixel rows";
        return vacio;
    }
    // Blue-green-red becomes red-green-blue within each row's pixels; padding stays as it is.
    for (size_t r = 0; r < filas; r++) {
        unsigned char* q = &pixeles[r * fila];
        for (size_t x = 0; x < ancho; x++) std::swap(q[3 * x], q[3 * x + 2]);
    }
    if (info.alto < 0) {
        // Top row first in the file: turn it into the bottom-up order of the upload.
        for (size_t r = 0; r < filas / 2; r++)
            std::swap_ranges(pixeles.begin() + (long)(r * fila), pixeles.begin() + (long)((r + 1) * fila),
                             pixeles.begin() + (long)((filas - 1 - r) * fila));
    }
    return pixeles;
}
