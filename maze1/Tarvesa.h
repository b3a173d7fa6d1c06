// The main module: start-up, GLUT callbacks, tick, camera, texts, and the maze with its wall grid.
#ifndef MAZE1_TARVESA_H
#define MAZE1_TARVESA_H

#include "BiblioFunciones.h"
#include "Mapa.h"

// Wall grid, indexed [x + 20][z + 20]; true is a wall. Marked by the maze drawing.
extern bool mapa[LADO_GRILLA][LADO_GRILLA];
extern int width, height;
extern float x_rotate, y_rotate;
extern int x_mouse, y_mouse;
extern bool ctrl;
extern int tics;
extern bool ortho;
const int milliseconds_per_frame = 60;

// Arms the one-shot tick timer; glutTimerFunc unless a test replaces it.
extern void (*armarTimer)(unsigned int ms, void (*funcion)(int), int valor);

int tarvesaMain(int argc, char** argv);
void init();
void display();
void reshape(int w, int h);
void timer(int value);
void idle();
void keyboard(unsigned char key, int x, int y);
void special(int key, int x, int y);
void mouse(int button, int state, int x, int y);
void motion(int x, int y);
void passive_motion(int x, int y);
void initTransformation();
void drawObjects();
void drawString(const char* text, double x, double y, double z, double size);

// The maze: every wall run is marked in `mapa` by the call that draws it.
void drawLimits(const float position[3], const float scale[3]);
void drawBlock(float x, float z, DireccionMov d, float l);
void drawLBlock(float x, float z, DireccionMov d1, float l1, DireccionMov d2, float l2);
void drawLab();
void drawStaticObjects();

// Fills the grid's two end rows and clears the rest, as the start-up does before the maze is drawn.
void limpiarGrilla();

#endif
