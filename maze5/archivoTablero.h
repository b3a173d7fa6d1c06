// Board of maze5: cell codes, grid dimensions and the reader of the board text files.
#pragma once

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

// Fills the grid from the board file at ruta (pellets where the file says nothing or cannot be
// opened), then imposes the ghost house.
void leerTablero(Grilla grilla, const char* ruta);
