// Wall and floor cells in the four view modes, and the nine wall and floor texture pairs.
#pragma once

#include <GL/gl.h>

enum np_vista { VISTA_ALAMBRADO = 0, VISTA_FACETADO = 1, VISTA_INTERPOLADO = 2, VISTA_TEXTURADO = 3 };
enum np_casilla { CASILLA_PARED = 0, CASILLA_PISO = 1 };

const int NUM_TEXTURAS = 9;
// Display lists with fixed ids, compiled before any id is generated.
const GLuint LISTA_CUBO = 1;
const GLuint LISTA_CUADRADO_ALAMBRE = 2;
const GLuint LISTA_CUADRADO = 3;

extern int vista;
extern int textura_actual;
extern GLuint texPared[NUM_TEXTURAS];
extern GLuint texPiso[NUM_TEXTURAS];
extern const char* const archivosPared[NUM_TEXTURAS];
extern const char* const archivosPiso[NUM_TEXTURAS];

void npIniciarEscenario();
void npSetVista(int v);
void npSiguienteVista();
void npSetTextura(int t);
void npSiguienteTextura();
void npActivarTextura(int c);
void npDrawCube();
void npDrawSquare();
void npDrawSolidCube();
void npDrawWireSquare();
void npDrawSolidSquare();
// Uploads an image with its mipmaps; gluBuild2DMipmaps unless a test replaces it.
extern GLint (*construirMipmaps)(GLenum destino, GLint componentes, GLsizei ancho, GLsizei alto,
                                 GLenum formato, GLenum tipo, const void* datos);
// Binds `tex` and loads the image file into it; a file that cannot be read leaves a plain grey texture.
void cargarTextura(GLuint tex, const char* archivo);
