// Reader of maze5's board text files: one character per cell, up to 30 lines of 28 characters.
#include "archivoTablero.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::FILE* abrirArchivoRegular(const char* ruta, const char* modo, long long& tamano)
{
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const int fd = open(ruta, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fprintf(stderr, "maze5: %s: not a regular file, ignored\n", ruta);
        close(fd);
        return nullptr;
    }
    std::FILE* archivo = fdopen(fd, modo);
    if (!archivo) {
        close(fd);
        return nullptr;
    }
    tamano = info.st_size;
    return archivo;
}

void leerTablero(Grilla grilla, const char* ruta)
{
    for (int i = 0; i < cantColumnas; i++) {
        for (int j = 0; j < cantFilas; j++) grilla[i][j] = PASTILLA;
    }
    long long tamano = 0;
    std::FILE* archivo = abrirArchivoRegular(ruta, "r", tamano);
    if (archivo) {
        // No more characters than the file held when opened: a file that keeps growing ends too.
        long long leidos = 0;
        const auto leer = [&] { return leidos++ < tamano ? std::fgetc(archivo) : EOF; };
        int c = leer();
        // The end of the file ends the reading: a last long line without a line feed must not be
        // skipped forever.
        for (int j = 0; j < cantFilas && c != EOF; j++) {
            int i = 0;
            for (; i < cantColumnas && c != '\n' && c != EOF; i++) {
                grilla[i][j] = codigoDeCaracter(c, grilla[i][j]);
                c = leer();
            }
            if (i == cantColumnas) {
                while (c != '\n' && c != EOF) c = leer();
            }
            if (c != EOF) c = leer();
        }
        std::fclose(archivo);
    }
    imponerCasa(grilla);
}
