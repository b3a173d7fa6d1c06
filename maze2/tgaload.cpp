// TGA image loader: reads true-colour and greyscale TGA files and uploads them as textures.
#include "tgaload.h"

#include <GL/glu.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "util.h"

// tgaUploadImage picks compressed internal formats only while this is true; tgaGetExtensions sets
// it on each load.
bool tgaCompressedTexSupport = false;

namespace {

const int TGA_HEADER_BYTES = 18;
const int CHECKER_SIZE = 128;   // pixels per side of the fallback image
const int CHECKER_SQUARE = 16;  // pixels per side of one of its squares
// A packet header's low seven bits plus one give its pixel count, so a packet holds 1 to 128
// pixels.
const int MAX_PACKET_PIXELS = 128;

const char* const MSG_NOT_FOUND = "File not found";
const char* const MSG_COLOUR_MAPPED = "8-bit colour no longer supported";
const char* const MSG_RGB = "Unsupported RGB format";
const char* const MSG_GREY_FLAGS = "Must be LUMINANCE or ALPHA greyscale";
const char* const MSG_RLE_RGB = "Unsupported compressed RGB format";
// Failures the format leaves open; each still ends in the checkerboard.
const char* const MSG_TYPE = "Unsupported image type";
const char* const MSG_GREY_DEPTH = "Unsupported greyscale format";
const char* const MSG_SIZE = "Bad image size";
const char* const MSG_COLOUR_MAP = "Bad colour map";
const char* const MSG_TRUNCATED = "Unexpected end of file";
const char* const MSG_RLE_CORRUPT = "Run-length data past the end of the image";
const char* const MSG_MEMORY = "Out of memory";

// On end of file, ok becomes false and 0 is returned; ok is never set back to true, so one flag
// covers a whole run of reads.
int readByte(FILE* file, bool& ok)
{
    int c = fgetc(file);
    if (c == EOF) {
        ok = false;
        return 0;
    }
    return c;
}

// Little-endian: bytes 0x00, 0x02 give 512, and 0xFF, 0xFF wrap to -1, which the size check in
// tgaGetImageHeader then rejects.
short readShort(FILE* file, bool& ok)
{
    int lo = readByte(file, ok);
    int hi = readByte(file, ok);
    return static_cast<short>(static_cast<uint16_t>(lo | (hi << 8)));
}

// Bytes from the current position to the end of the file, or -1 when it cannot be told.
long bytesLeft(FILE* file)
{
    // The position is restored, so reading continues where it was.
    long here = ftell(file);
    if (here < 0 || fseek(file, 0, SEEK_END) != 0) return -1;
    long end = ftell(file);
    if (end < 0 || fseek(file, here, SEEK_SET) != 0) return -1;
    return end - here;
}

}  // namespace

void tgaGetExtensions()
{
    tgaCompressedTexSupport = false;
}

// False only when the file ends inside the header; unusable dimensions instead leave imageSize at
// 0, which tgaGetImageData reports as a bad size.
bool tgaGetImageHeader(FILE* file, tgaHeader_t* header)
{
    bool ok = true;
    header->idLength = static_cast<unsigned char>(readByte(file, ok));
    header->colorMapType = static_cast<unsigned char>(readByte(file, ok));
    header->imageType = static_cast<unsigned char>(readByte(file, ok));
    header->colorMapOrigin = readShort(file, ok);
    header->colorMapLength = readShort(file, ok);
    header->colorMapDepth = static_cast<unsigned char>(readByte(file, ok));
    header->xOrigin = readShort(file, ok);
    header->yOrigin = readShort(file, ok);
    header->imageWidth = readShort(file, ok);
    header->imageHeight = readShort(file, ok);
    header->pixelDepth = static_cast<unsigned char>(readByte(file, ok));
    header->imageDescriptor = static_cast<unsigned char>(readByte(file, ok));
    // Integer division: 24 bits give 3 bytes and 32 give 4.
    header->bytesPerPixel = header->pixelDepth / 8;
    // Computed in 64 bits, so 32767×32767×4 does not overflow; anything above INT_MAX is marked
    // unusable.
    int64_t size = int64_t(header->imageWidth) * header->imageHeight * header->bytesPerPixel;
    bool usable = header->imageWidth > 0 && header->imageHeight > 0 && size > 0 && size <= INT_MAX;
    header->imageSize = usable ? static_cast<int>(size) : 0;
    return ok;
}

unsigned char* tgaAllocMem(const tgaHeader_t& header)
{
    if (header.imageSize <= 0) return nullptr;
    return static_cast<unsigned char*>(calloc(static_cast<size_t>(header.imageSize), 1));
}

// The file stores blue, green, red; they are written as red, green, blue, and a fourth alpha byte
// is copied as is.
void tgaPutPacketTuples(image_t* image, const unsigned char* pixel, int& pos)
{
    unsigned char* d = image->data;
    d[pos] = pixel[2];
    d[pos + 1] = pixel[1];
    d[pos + 2] = pixel[0];
    if (image->info.bytesPerPixel == 4) d[pos + 3] = pixel[3];
    pos += image->info.bytesPerPixel;
}

// A set high bit means one pixel repeated count times, otherwise count literal pixels follow;
// header 0x85 is a run of 6.
const char* tgaGetAPacket(int& pos, image_t* image, FILE* file)
{
    const int bpp = image->info.bytesPerPixel;
    int header = fgetc(file);
    if (header == EOF) return MSG_TRUNCATED;
    int count = (header & 0x7F) + 1;
    // A packet that would write past the buffer is refused; with imageSize 12, bpp 3 and pos 9,
    // count 2 needs 6 bytes but only 3 remain.
    if (int64_t(count) * bpp > int64_t(image->info.imageSize) - pos) return MSG_RLE_CORRUPT;
    unsigned char pixel[4];
    if (header & 0x80) {
        if (fread(pixel, 1, static_cast<size_t>(bpp), file) != static_cast<size_t>(bpp)) return MSG_TRUNCATED;
        for (int k = 0; k < count; ++k) tgaPutPacketTuples(image, pixel, pos);
    } else {
        for (int k = 0; k < count; ++k) {
            if (fread(pixel, 1, static_cast<size_t>(bpp), file) != static_cast<size_t>(bpp))
                return MSG_TRUNCATED;
            tgaPutPacketTuples(image, pixel, pos);
        }
    }
    return nullptr;
}

const char* tgaGetPackets(image_t* image, FILE* file)
{
    int pos = 0;
    // Since each packet is bounded by the check in tgaGetAPacket, pos stops exactly at imageSize.
    while (pos < image->info.imageSize) {
        if (const char* error = tgaGetAPacket(pos, image, file)) return error;
    }
    return nullptr;
}

const char* tgaGetImageData(image_t* image, FILE* file)
{
    const tgaHeader_t& h = image->info;
    if (h.imageSize <= 0) return MSG_SIZE;
    // The ID field and any colour map are skipped; map entries round up to whole bytes, so 256
    // entries of 24 bits skip 768.
    long skip = h.idLength;
    if (h.colorMapType == 1) {
        if (h.colorMapLength < 0) return MSG_COLOUR_MAP;
        skip += long(h.colorMapLength) * ((h.colorMapDepth + 7) / 8);
    }
    if (fseek(file, skip, SEEK_CUR) != 0) return MSG_TRUNCATED;

    // Refuse a header whose pixels cannot all be in the file before allocating for them.
    int64_t needed = h.imageSize;
    if (h.imageType == 10) {
        int64_t pixels = h.imageSize / h.bytesPerPixel;
        // Each packet costs at least 1+bpp bytes for up to 128 pixels; 100×100 at 3 bytes needs 79
        // packets, so at least 316 bytes.
        needed = (pixels + MAX_PACKET_PIXELS - 1) / MAX_PACKET_PIXELS * (1 + h.bytesPerPixel);
    }
    long left = bytesLeft(file);
    // A length that cannot be told is treated as too short.
    if (left < 0 || left < needed) return MSG_TRUNCATED;

    image->data = tgaAllocMem(h);
    if (image->data == nullptr) return MSG_MEMORY;

    if (h.imageType == 10) return tgaGetPackets(image, file);

    size_t size = static_cast<size_t>(h.imageSize);
    if (fread(image->data, 1, size, file) != size) return MSG_TRUNCATED;
    // Uncompressed true-colour is swapped in place from BGR(A) to RGB(A); greyscale bytes stay
    // untouched.
    if (h.bytesPerPixel == 3 || h.bytesPerPixel == 4) {
        for (size_t p = 0; p + 2 < size; p += static_cast<size_t>(h.bytesPerPixel)) {
            unsigned char t = image->data[p];
            image->data[p] = image->data[p + 2];
            image->data[p + 2] = t;
        }
    }
    return nullptr;
}

void tgaFree(image_t* image)
{
    // Nulling the pointer makes a second call harmless.
    if (image->data != nullptr) {
        free(image->data);
        image->data = nullptr;
    }
}

// Rewrites the header as a 128×128 one-byte luminance image and uploads it into the currently
// bound texture.
void tgaChecker(image_t* image)
{
    tgaHeader_t& h = image->info;
    h.imageType = 3;
    h.imageWidth = CHECKER_SIZE;
    h.imageHeight = CHECKER_SIZE;
    h.pixelDepth = 8;
    h.bytesPerPixel = 1;
    h.imageSize = CHECKER_SIZE * CHECKER_SIZE;
    h.format = GL_LUMINANCE;
    std::vector<unsigned char> pixels(static_cast<size_t>(h.imageSize));
    for (int i = 0; i < CHECKER_SIZE; ++i) {
        for (int j = 0; j < CHECKER_SIZE; ++j) {
            // Bit 4 of i^j flips every 16 pixels: (0,16) is black and (16,16) is white.
            pixels[static_cast<size_t>(i * CHECKER_SIZE + j)] = ((i ^ j) & CHECKER_SQUARE) ? 0 : 255;
        }
    }
    // With the whole mipmap chain, so that the texture is complete under the default filters and shows.
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_LUMINANCE4, CHECKER_SIZE, CHECKER_SIZE, GL_LUMINANCE,
                      GL_UNSIGNED_BYTE, pixels.data());
    // The pixels live in a local vector freed on return, so no data is handed to the caller.
    image->data = nullptr;
}

// The caller still gets 0, but the bound texture now shows the checkerboard.
void tgaError(const char* message, const char* path, FILE* file, image_t* image)
{
    printf("%s - %s\n", message, path);
    fflush(stdout);
    tgaFree(image);
    if (file != nullptr) fclose(file);
    tgaChecker(image);
}

int tgaLoadTheImage(const char* path, image_t* image, unsigned flags)
{
    tgaGetExtensions();
    // Cleared first, so the tgaFree inside tgaError never frees a stale pointer.
    image->data = nullptr;
    // Only a regular file can hold an image: a directory, a FIFO or a device reads as a missing file.
    FILE* file = abrirRegular(path, "rb");
    if (file == nullptr) {
        tgaError(MSG_NOT_FOUND, path, nullptr, image);
        return 0;
    }
    tgaHeader_t& h = image->info;
    if (!tgaGetImageHeader(file, &h)) {
        tgaError(MSG_TRUNCATED, path, file, image);
        return 0;
    }

    const char* error = nullptr;
    // Type 2 is true-colour, 10 its run-length form and 3 greyscale; colour-mapped 1 and 9 are
    // refused, and every other type falls to the default.
    switch (h.imageType) {
        case 1:
        case 9:
            error = MSG_COLOUR_MAPPED;
            break;
        case 2:
        case 10:
            if (h.pixelDepth == 24) {
                h.format = GL_RGB;
            } else if (h.pixelDepth == 32) {
                h.format = GL_RGBA;
            } else {
                error = h.imageType == 2 ? MSG_RGB : MSG_RLE_RGB;
            }
            break;
        case 3:
            // When both flags are given, LUMINANCE wins.
            if (flags & TGA_LUMINANCE) {
                h.format = GL_LUMINANCE;
            } else if (flags & TGA_ALPHA) {
                h.format = GL_ALPHA;
            } else {
                error = MSG_GREY_FLAGS;
            }
            // One byte per pixel is what the upload of these formats expects.
            if (error == nullptr && h.pixelDepth != 8) error = MSG_GREY_DEPTH;
            break;
        default:
            error = MSG_TYPE;
            break;
    }
    if (error == nullptr) error = tgaGetImageData(image, file);
    if (error != nullptr) {
        tgaError(error, path, file, image);
        return 0;
    }
    // On success image->data stays allocated and belongs to the caller until tgaFree.
    fclose(file);
    return 1;
}

void tgaUploadImage(image_t* image, unsigned flags)
{
    const tgaHeader_t& h = image->info;
    GLint internal = static_cast<GLint>(h.format);
    // The compressed choice below runs later and overrides these 4-bit formats when both apply.
    if (flags & TGA_LOW_QUALITY) {
        switch (h.format) {
            case GL_RGB:
                internal = GL_RGB4;
                break;
            case GL_RGBA:
                internal = GL_RGBA4;
                break;
            case GL_LUMINANCE:
                internal = GL_LUMINANCE4;
                break;
            case GL_ALPHA:
                internal = GL_ALPHA4;
                break;
            default:
                break;
        }
    }
    if ((flags & TGA_COMPRESSED) && tgaCompressedTexSupport) {
        switch (h.format) {
            case GL_RGB:
                internal = GL_COMPRESSED_RGB;
                break;
            case GL_RGBA:
                internal = GL_COMPRESSED_RGBA;
                break;
            case GL_LUMINANCE:
                internal = GL_COMPRESSED_LUMINANCE;
                break;
            case GL_ALPHA:
                internal = GL_COMPRESSED_ALPHA;
                break;
            default:
                break;
        }
    }
    // Without mipmaps only level 0 is loaded, so the minifying filter must not be a mipmap one for
    // the texture to show.
    if (flags & TGA_NO_MIPMAPS) {
        glTexImage2D(GL_TEXTURE_2D, 0, internal, h.imageWidth, h.imageHeight, 0, h.format, GL_UNSIGNED_BYTE,
                     image->data);
    } else {
        gluBuild2DMipmaps(GL_TEXTURE_2D, internal, h.imageWidth, h.imageHeight, h.format, GL_UNSIGNED_BYTE,
                          image->data);
    }
}

// With TGA_NO_PASS nothing is uploaded; without TGA_FREE the caller must free the data.
int tgaLoad(const char* path, image_t* image, unsigned flags)
{
    if (!tgaLoadTheImage(path, image, flags)) return 0;
    if (!(flags & TGA_NO_PASS)) tgaUploadImage(image, flags);
    if (flags & TGA_FREE) tgaFree(image);
    return 1;
}

GLuint tgaLoadAndBind(const char* path, unsigned flags)
{
    // The name is generated and bound before loading, so either the image or the checkerboard
    // lands in it, and it is returned even on failure.
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    image_t image;
    if (tgaLoadTheImage(path, &image, flags)) {
        tgaUploadImage(&image, flags);
        tgaFree(&image);
    }
    return name;
}

// Filters apply to the currently bound texture; the environment mode is global texture-unit state,
// not part of the texture object.
void tgaSetTexParams(unsigned minFilter, unsigned magFilter, unsigned envMode)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLint>(envMode));
}
