// Reader of the uncompressed 24-bit BMP images that maze5 uses as wall textures.
#pragma once

#include <memory>

// Largest width or height accepted, in pixels: far above any wall texture, small enough that a
// corrupt header never makes the reader allocate more than a few hundred megabytes.
constexpr int BMP_LADO_MAXIMO = 8192;

// Reads the BMP file at ruta. On success returns width × |height| red, green, blue triples, rows
// from the first stored to the last, and stores the width and height (negative for an image stored
// top-down) in ancho and alto; on failure returns nothing and leaves ancho and alto unchanged.
std::unique_ptr<unsigned char[]> cargarBMP(const char* ruta, int& ancho, int& alto);
