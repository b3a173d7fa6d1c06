// BMP loader of maze5: 24-bit, uncompressed, little-endian headers, rows padded to 4 bytes.
#include "archivoBMP.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "archivoTablero.h"

namespace {

// The file header is 14 bytes: the signature BM in its first two bytes and, at offset 10, where
// the pixels start.
const int TAM_CABECERA_ARCHIVO = 14;
// The info header follows it: width at offset 4, height at 8, bits per pixel at 14 and compression
// at 16, all little-endian.
const int TAM_CABECERA_INFO = 40;
const int BITS_POR_PIXEL = 24;
const int BYTES_POR_PIXEL = 3;

// Little-endian: bytes 32, 3, 0, 0 give 32 + 3 × 256 = 800.
uint32_t leer32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The bits of the unsigned value are read as signed through memcpy: bytes 255, 255, 255, 255 give
// −1, which as a height is a top-down image of one row.
int32_t leer32ConSigno(const unsigned char* p)
{
    const uint32_t v = leer32(p);
    int32_t r;
    std::memcpy(&r, &v, sizeof r);
    return r;
}

unsigned leer16(const unsigned char* p)
{
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

// Compares the last four characters in upper case: wall.bmp and WALL.BMP pass, while .bmp alone
// (length 4) does not, since a name must come before the extension.
bool extensionBMP(const char* ruta)
{
    const size_t n = std::strlen(ruta);
    if (n <= 4) return false;
    char ext[5];
    for (int k = 0; k < 4; k++) ext[k] = char(std::toupper(static_cast<unsigned char>(ruta[n - 4 + k])));
    ext[4] = '\0';
    return std::strcmp(ext, ".BMP") == 0;
}

// Deleter of the unique_ptr below, so every early return closes the file.
struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::unique_ptr<unsigned char[]> cargarBMP(const char* ruta, int& ancho, int& alto)
{
    if (!ruta || !extensionBMP(ruta)) return nullptr;
    long long tamano = 0;
    std::unique_ptr<std::FILE, CerrarArchivo> archivo(abrirArchivoRegular(ruta, "rb", tamano));
    if (!archivo) return nullptr;

    unsigned char cabecera[TAM_CABECERA_ARCHIVO];
    if (std::fread(cabecera, 1, sizeof cabecera, archivo.get()) != sizeof cabecera) return nullptr;
    if (cabecera[0] != 'B' || cabecera[1] != 'M') return nullptr;
    unsigned char info[TAM_CABECERA_INFO];
    if (std::fread(info, 1, sizeof info, archivo.get()) != sizeof info) return nullptr;
    // Only 24 bits per pixel with compression 0 is read.
    if (leer16(info + 14) != BITS_POR_PIXEL || leer32(info + 16) != 0) return nullptr;

    const int32_t w = leer32ConSigno(info + 4);
    const int32_t h = leer32ConSigno(info + 8);
    // Sizes come from outside: reject what no image can have before anything is allocated.
    if (w <= 0 || h == 0 || w > BMP_LADO_MAXIMO || h > BMP_LADO_MAXIMO || h < -BMP_LADO_MAXIMO)
        return nullptr;
    const size_t filas = size_t(h < 0 ? -int64_t(h) : h);
    const size_t bytesFila = size_t(w) * BYTES_POR_PIXEL;
    // Example: width 5 gives 15 bytes of pixels per row and 1 byte of padding, a stored row of 16.
    const size_t relleno = (4 - bytesFila % 4) % 4;  // every stored row is padded to 4 bytes

    const uint32_t desplazamiento = leer32(cabecera + 10);
    // Nothing is allocated for pixels that the file does not hold.
    const int64_t necesarios =
        int64_t(desplazamiento) + int64_t(filas - 1) * int64_t(bytesFila + relleno) + int64_t(bytesFila);
    // With offset 54, width 5 and 2 rows, the file must hold 54 + 16 + 15 = 85 bytes: the last row
    // counts without its padding.
    if (necesarios > tamano || std::fseek(archivo.get(), long(desplazamiento), SEEK_SET) != 0) return nullptr;
    // The buffer keeps rows without their padding: filas × bytesFila bytes.
    std::unique_ptr<unsigned char[]> datos(new unsigned char[filas * bytesFila]);
    for (size_t f = 0; f < filas; f++) {
        if (std::fread(datos.get() + f * bytesFila, 1, bytesFila, archivo.get()) != bytesFila) return nullptr;
        // The last row may lack its padding in files written by careless tools.
        if (relleno && f + 1 < filas && std::fseek(archivo.get(), long(relleno), SEEK_CUR) != 0)
            return nullptr;
    }
    // Stored pixels are blue, green, red; swapping the first and third byte of each triple gives
    // red, green, blue.
    for (size_t k = 0; k < filas * bytesFila; k += BYTES_POR_PIXEL) std::swap(datos[k], datos[k + 2]);
    ancho = w;
    alto = h;
    return datos;
}
