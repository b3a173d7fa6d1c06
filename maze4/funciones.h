// Shape helpers of the models: positions, sphere sections, discs, the life icon and stroke-font text;
// and the opening of run-time files.
#pragma once

#include <cstdio>

// A position or a sphere centre.
struct XYZ {
    float x, y, z;
};

// Section of a sphere between longitudes theta1..theta2 and latitudes phi1..phi2 (radians); metodo 0
// draws quad strips, any other value triangle strips.
void CreateSphere(XYZ c, double r, int n, int metodo, double theta1, double theta2, double phi1, double phi2);
// A disc or disc sector in the xz plane, one polygon of n + 1 vertices from angle a1 to a2.
void crearCirculo(XYZ c, double r, int n, double a1, double a2);
// One life icon: a Nomper with its mouth open, seen from both sides.
void drawVida();
// Text in the stroke Roman font at (x, y), characters tamano units high; "\n" starts a new line.
void drawString(const char* s, double x, double y, double tamano);

// How opening a run-time file went.
enum AperturaArchivo { ARCHIVO_ABIERTO, ARCHIVO_AUSENTE, ARCHIVO_NO_REGULAR };
// Opens a run-time file for binary reading, but only a regular file: a directory, a FIFO or a device
// (such as /dev/zero) is refused without blocking. *f is the open file, or null when it is not
// ARCHIVO_ABIERTO; a file that cannot be opened at all counts as absent.
AperturaArchivo abrirArchivoRegular(const char* nombre, std::FILE** f);
