// TGA textures of the ghosts: the loader of uncompressed true-colour files and texture switching.
#include "texturas.h"

#include <GL/glu.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "funciones.h"

GLint (*construirMipmaps)(GLenum, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*) = gluBuild2DMipmaps;

namespace {

// The only header start accepted: no ID field, no colour map, uncompressed true colour, origin 0.
const unsigned char CABECERA_TGA[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const int TAM_RESTO_CABECERA = 6;  // width, height, depth, descriptor

// Bytes left in the file from the current position, or -1 when that cannot be told.
long bytesRestantes(FILE* f)
{
    const long aqui = std::ftell(f);
    if (aqui < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long fin = std::ftell(f);
    if (fin < 0 || std::fseek(f, aqui, SEEK_SET) != 0) return -1;
    return fin - aqui;
}

}  // namespace

bool cargarTGA(const char* archivo, textura* t)
{
    FILE* f = nullptr;
    const AperturaArchivo apertura = abrirArchivoRegular(archivo, &f);
    if (apertura == ARCHIVO_NO_REGULAR)
        std::fprintf(stderr, "%s: not a regular file; the ghost is drawn without this texture\n", archivo);
    if (apertura != ARCHIVO_ABIERTO) return false;
    unsigned char cabecera[12];
    unsigned char resto[TAM_RESTO_CABECERA];
    if (std::fread(cabecera, 1, sizeof cabecera, f) != sizeof cabecera ||
        std::memcmp(cabecera, CABECERA_TGA, sizeof cabecera) != 0 ||
        std::fread(resto, 1, sizeof resto, f) != sizeof resto) {
        std::fclose(f);
        return false;
    }
    t->ancho = resto[0] | (resto[1] << 8);
    t->alto = resto[2] | (resto[3] << 8);
    const int profundidad = resto[4];
    if (t->ancho == 0 || t->alto == 0 || (profundidad != 24 && profundidad != 32)) {
        std::fclose(f);
        return false;
    }
    t->bpp = profundidad;
    const int porPixel = profundidad / 8;
    // Up to 65535 x 65535 x 4 bytes: counted in size_t, and never more than the file can hold.
    const size_t tamano = static_cast<size_t>(t->ancho) * t->alto * porPixel;
    const long quedan = bytesRestantes(f);
    if (quedan < 0 || static_cast<unsigned long>(quedan) < tamano) {
        std::fclose(f);
        return false;
    }
    unsigned char* datos = static_cast<unsigned char*>(std::malloc(tamano));
    if (!datos || std::fread(datos, 1, tamano, f) != tamano) {
        std::free(datos);
        std::fclose(f);
        return false;
    }
    std::fclose(f);
    for (size_t i = 0; i < tamano; i += porPixel) std::swap(datos[i], datos[i + 2]);
    std::free(t->datos);
    t->datos = datos;

    glGenTextures(1, &t->id);
    glBindTexture(GL_TEXTURE_2D, t->id);
    // Rows of 24-bit images are packed, whatever their width.
    GLint alineacion = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alineacion);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint error =
        profundidad == 24
            ? construirMipmaps(GL_TEXTURE_2D, 3, t->ancho, t->alto, GL_RGB, GL_UNSIGNED_BYTE, t->datos)
            : construirMipmaps(GL_TEXTURE_2D, 4, t->ancho, t->alto, GL_RGBA, GL_UNSIGNED_BYTE, t->datos);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alineacion);
    if (error != 0) {
        std::fprintf(stderr, "%s: the texture cannot be built (%s); the ghost is drawn without it\n", archivo,
                     reinterpret_cast<const char*>(gluErrorString(error)));
        glBindTexture(GL_TEXTURE_2D, 0);
        liberarTextura(t);
        return false;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
}

void initTextura(textura* t, const char* archivo)
{
    cargarTGA(archivo, t);
}

void habilitarTextura(textura* t)
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, t ? t->id : 0);
}

void deshabilitarTextura()
{
    glDisable(GL_TEXTURE_2D);
}

void liberarTextura(textura* t)
{
    if (!t) return;
    if (t->id) glDeleteTextures(1, &t->id);
    std::free(t->datos);
    *t = textura{};
}
