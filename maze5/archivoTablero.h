// Board of maze5: cell codes, grid dimensions and the reader of the board text files.
#pragma once

#include <cstdio>

// Cell codes of the grid.
enum CodigoCelda { PARED = 0, VACIO = 1, PASTILLA = 2, BOLA = 3 };

constexpr int COLUMNAS = 28;  // grid width, columns left to right
constexpr int FILAS = 30;     // grid height, lines top to bottom

// The reader's own dimensions: the grid size times the integer part of a scale that never changes.
constexpr float factorEscala = 1.0f;
constexpr int cantColumnas = COLUMNAS * static_cast<int>(factorEscala);
constexpr int cantFilas = FILAS * static_cast<int>(factorEscala);
static_assert(cantColumnas == COLUMNAS && cantFilas == FILAS, "the reader fills exactly the grid");

// Indexed [column][line].
using Grilla = int[COLUMNAS][FILAS];

// Opens the file at ruta for reading in the stdio mode given, only when it is a regular file, and
// stores its size in bytes in tamano. A FIFO, a device or a directory is refused, with one line on
// standard error, without ever waiting on it; a file that cannot be opened is refused silently.
std::FILE* abrirArchivoRegular(const char* ruta, const char* modo, long long& tamano);

// Fills the grid from the board file at ruta (pellets where the file says nothing or cannot be
// opened), then imposes the ghost house.
void leerTablero(Grilla grilla, const char* ruta);
