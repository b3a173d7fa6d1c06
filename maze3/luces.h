// The eight lights, the global ambient light, the viewer model and the shading, applied every frame.
#pragma once

enum np_sombra { SOMBRA_PLANA = 0, SOMBRA_SUAVE = 1 };
enum np_vista_local_infinito { VISTA_LOCAL = 0, VISTA_INFINITO = 1 };

const int NUM_LUCES = 8;

extern bool lucesOnOff[NUM_LUCES];
extern float light_ambient[NUM_LUCES][4];
extern float light_diffuse[NUM_LUCES][4];
extern float light_specular[NUM_LUCES][4];
extern float light_position[NUM_LUCES][4];
extern float lmodel_ambient[4];
extern bool local;
extern int sombra;  // GL_SMOOTH or GL_FLAT

void luces();
bool algunaLuz();
void npPrenderLuces(int i);
void npApagarLuces(int i);
void npSetSombra(int s);
void npSetVistaLocalInfinito(int v);
void npCambiarModeloLuzAmbiente(float r, float g, float b);
void npCambiarLuzAmbiente(int i, float r, float g, float b);
void npCambiarLuzDiffuse(int i, float r, float g, float b);
void npCambiarLuzSpecular(int i, float r, float g, float b);
void npCambiarLuzPosition(int i, float x, float y, float z);
