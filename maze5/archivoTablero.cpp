// Reader of maze5's board text files: one character per cell, up to 30 lines of 28 characters.
#include "archivoTablero.h"

#include <cstdio>

namespace {

// Ghost house: columns 10 to 17, lines 11 to 15, door in columns 13 and 14 of the top wall.
const int CASA_IZQ = 10, CASA_DER = 17, CASA_ARRIBA = 11, CASA_ABAJO = 15;
const int PUERTA_IZQ = 13, PUERTA_DER = 14;

int codigoDeCaracter(int c, int actual)
{
    switch (c) {
        case 'P':
        case 'p':
            return PARED;
        case ' ':
            return VACIO;
        case 'B':
            return BOLA;
        default:
            return actual;
    }
}

void imponerCasa(Grilla grilla)
{
    for (int i = CASA_IZQ; i <= CASA_DER; i++) {
        grilla[i][CASA_ARRIBA] = (i == PUERTA_IZQ || i == PUERTA_DER) ? VACIO : PARED;
        grilla[i][CASA_ABAJO] = PARED;
        for (int j = CASA_ARRIBA + 1; j < CASA_ABAJO; j++) {
            grilla[i][j] = (i == CASA_IZQ || i == CASA_DER) ? PARED : VACIO;
        }
    }
}

}  // namespace

void leerTablero(Grilla grilla, const char* ruta)
{
    for (int i = 0; i < cantColumnas; i++) {
        for (int j = 0; j < cantFilas; j++) grilla[i][j] = PASTILLA;
    }
    std::FILE* archivo = std::fopen(ruta, "r");
    if (archivo) {
        int c = std::fgetc(archivo);
        // The end of the file ends the reading: a last long line without a line feed must not be
        // skipped forever.
        for (int j = 0; j < cantFilas && c != EOF; j++) {
            int i = 0;
            for (; i < cantColumnas && c != '\n' && c != EOF; i++) {
                grilla[i][j] = codigoDeCaracter(c, grilla[i][j]);
                c = std::fgetc(archivo);
            }
            if (i == cantColumnas) {
                while (c != '\n' && c != EOF) c = std::fgetc(archivo);
            }
            if (c != EOF) c = std::fgetc(archivo);
        }
        std::fclose(archivo);
    }
    imponerCasa(grilla);
}
