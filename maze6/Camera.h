// Orbit camera around the followed point, and the projection set on reshape.
#pragma once

extern float cam_dist;    // distance of the eye from the followed point
extern float cam_ang1;    // azimuth in degrees; 0 puts the eye on the +z side
extern float cam_ang2;    // elevation in degrees
extern float cam_pos[3];  // eye relative to the followed point
extern float cam_vec[3];  // view vector, the negation of cam_pos
extern float cam_vup[3];
extern float cam_orig[3];  // the followed point

void rotateCamera(float dAzimut, float dElevacion);
void zoomCamera(float d);
void setCameraOrigin(float x, float y, float z);
void moveCameraOrigin();
void adjustCamera(int ancho, int alto);
// The aspect ratio that adjustCamera uses for a window of that size.
double aspectoVentana(int ancho, int alto);
// Recomputes cam_pos and cam_vec from the angles and distance (no GL).
void calcularOrbita();
