// TGA textures of the ghosts: the loader of uncompressed true-colour files and texture switching.
#pragma once

#include <GL/gl.h>

// A loaded TGA image and its OpenGL texture.
struct textura {
    unsigned char* datos;  // pixels as loaded, RGB or RGBA, rows in file order
    int bpp;               // bits per pixel, 24 or 32
    int ancho;
    int alto;
    GLuint id;  // 0 until an image has been loaded
};

// Builds the mipmaps of the bound texture: gluBuild2DMipmaps, which tests may replace; 0 on success.
extern GLint (*construirMipmaps)(GLenum, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*);

// Loads an uncompressed 24- or 32-bit TGA file into t as a mipmapped texture; false when the file is
// missing, truncated or of another kind (t then has no image). A file that is not a regular file, or an
// image whose mipmaps cannot be built, leaves t without an image too and says so on standard error.
bool cargarTGA(const char* archivo, textura* t);
void initTextura(textura* t, const char* archivo);
// Texturing on with t's image (none when it has no image), or off.
void habilitarTextura(textura* t);
void deshabilitarTextura();
// Releases t's pixels and texture; t is then without an image.
void liberarTextura(textura* t);
