// The main module: start-up, the frame, the tick, the camera that keeps the Nomper centred, keys and mouse.
#pragma once

extern int direccion;
extern int ultima_flecha;
extern bool pausa;
extern int lejania_y;
extern int lejania_z;
extern float angulo_y;
extern float angulo_z;
extern int dir_rotacion;
extern int estado_boton;
extern int x_m, z_m;
extern int width, height;
const int milliseconds_per_frame = 60;

// Arms the one-shot tick timer; glutTimerFunc unless a test replaces it.
extern void (*armarTimer)(unsigned int ms, void (*funcion)(int), int valor);
// Asks for a frame; glutPostRedisplay unless a test replaces it.
extern void (*pedirCuadro)();
// Ends the process; std::exit unless a test replaces it.
extern void (*terminar)(int estado);

// Prints the help text, opens the window, registers the callbacks, runs init and the GLUT loop.
void arrancar(int argc, char** argv);
void init();
void display();
void reshape(int w, int h);
void timer(int value);
void initTransformation();
void drawObjects();
void mouse(int button, int state, int x, int y);
void motion(int x, int y);
void keyboard(unsigned char key, int x, int y);
void special(int key, int x, int y);
int dame_direccion(int key);
// The drag spin of one frame and the wrap of both angles.
void girar();
// The retry of the requested direction (tick) and the immediate try (arrow key), in the order 3, 2, 1, 4.
void probar_flecha();
