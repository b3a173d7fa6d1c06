// BMP image reading and the OpenGL texture built from one image file.
#ifndef MAZE1_TEXTURES_H
#define MAZE1_TEXTURES_H

#include <string>
#include <vector>

// A decoded image: 24-bit RGB pixels, rows packed without gaps, bottom row first.
struct ImagenRGB {
    int ancho = 0;
    int alto = 0;
    std::vector<unsigned char> pixeles;
};

// Reads an uncompressed 24-bit BMP file; only a regular file is read, never beyond what its headers and its
// size allow. On failure returns false and describes the problem in `error`.
bool leerImagenBMP(const char* archivo, ImagenRGB& imagen, std::string& error);

class COGLTexture {
   public:
    // Reads the file and builds a mipmapped texture; an unreadable file is reported on standard error
    // and leaves the texture empty (name 0), so surfaces keep their material colour.
    void LoadFromFile(const char* archivo);
    void SetActive();
    unsigned int GetID() const { return id; }

   private:
    int ancho = 0;
    int alto = 0;
    unsigned int id = 0;
};

#endif
