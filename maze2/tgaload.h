// TGA image loader: reads true-colour and greyscale TGA files and uploads them as textures.
#pragma once

#include <GL/gl.h>

#include <cstdio>

// Flags of tgaLoad.
const unsigned TGA_FREE = 0x1;              // free the pixel bytes after the upload
const unsigned TGA_NO_PASS = 0x10;          // read only, do not upload
const unsigned TGA_ALPHA = 0x100;           // greyscale as ALPHA (without TGA_LUMINANCE)
const unsigned TGA_LUMINANCE = 0x1000;      // greyscale as LUMINANCE
const unsigned TGA_NO_MIPMAPS = 0x10000;    // base level only
const unsigned TGA_LOW_QUALITY = 0x100000;  // 4-bit internal formats
const unsigned TGA_COMPRESSED = 0x1000000;  // compressed internal formats when supported

struct tgaHeader_t {
    unsigned char idLength;
    unsigned char colorMapType;
    unsigned char imageType;
    short colorMapOrigin;
    short colorMapLength;
    unsigned char colorMapDepth;
    short xOrigin;
    short yOrigin;
    short imageWidth;
    short imageHeight;
    unsigned char pixelDepth;
    unsigned char imageDescriptor;
    int bytesPerPixel;
    int imageSize;  // bytes; 0 when the header's size is unusable
    GLenum format;
};

struct image_t {
    tgaHeader_t info;
    unsigned char* data;  // null when no pixels are held
};

extern bool tgaCompressedTexSupport;

int tgaLoad(const char* path, image_t* image, unsigned flags);
int tgaLoadTheImage(const char* path, image_t* image, unsigned flags);
GLuint tgaLoadAndBind(const char* path, unsigned flags);
bool tgaGetImageHeader(FILE* file, tgaHeader_t* header);
// The three readers below answer null on success, else the message of the failure.
const char* tgaGetImageData(image_t* image, FILE* file);
const char* tgaGetPackets(image_t* image, FILE* file);
const char* tgaGetAPacket(int& pos, image_t* image, FILE* file);
void tgaPutPacketTuples(image_t* image, const unsigned char* pixel, int& pos);
unsigned char* tgaAllocMem(const tgaHeader_t& header);
void tgaUploadImage(image_t* image, unsigned flags);
void tgaFree(image_t* image);
void tgaChecker(image_t* image);
void tgaError(const char* message, const char* path, FILE* file, image_t* image);
void tgaGetExtensions();
void tgaSetTexParams(unsigned minFilter, unsigned magFilter, unsigned envMode);
