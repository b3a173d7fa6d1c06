// Reader of uncompressed 24-bit Windows BMP files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The file's information header (the fields after the 14-byte file header).
struct InfoBMP {
    uint32_t tam_cabecera = 0;
    int32_t ancho = 0;
    int32_t alto = 0;  // the file's value: below 0 the rows are stored top row first
    uint16_t planos = 0;
    uint16_t bits = 0;
    uint32_t compresion = 0;
    uint32_t tam_imagen = 0;
};

// Largest width or height accepted.
const int32_t BMP_LADO_MAXIMO = 8192;

// Reads the image at `path`. On success returns its pixels as RGB rows, bottom row first, each row padded
// to a multiple of 4 bytes (the default unpack alignment), and fills `info`. On failure returns an empty
// vector and says why in `error`.
std::vector<unsigned char> LoadDIBitmap(const char* path, InfoBMP& info, std::string& error);
