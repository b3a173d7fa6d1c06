// Main module: start-up, frame and tick, the fixed camera that keeps the Nomper centred, keyboard and mouse.
#include "main.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "luces.h"
#include "menu.h"
#include "nomper_list.h"
#include "pared.h"
#include "tablero.h"

int direccion = DIR_NINGUNA;  // the Nomper's current direction
int ultima_flecha = 0;        // direction last requested with an arrow key; 0 none yet
bool pausa = false;
int lejania_y = 30;    // eye height
int lejania_z = -20;   // eye z
float angulo_y = 0;    // yaw of the board about the Nomper, degrees
float angulo_z = 0;    // pitch of the board about the Nomper, degrees
int dir_rotacion = 0;  // spin in progress: 1 yaw up, 2 yaw down, 3 pitch down, 4 pitch up; other values none
int estado_boton = 0;  // drag mode: 0 none, 1 left button (yaw), 2 middle button (pitch)
int x_m = 0, z_m = 0;  // pointer at the last mouse-button event
int width = 0, height = 0;
void (*armarTimer)(unsigned int, void (*)(int), int) = glutTimerFunc;
void (*terminar)(int) = std::exit;
void (*pedirCuadro)() = glutPostRedisplay;

static const int TECLA_ESC = 27;
static const float PASO_GIRO = 4;  // degrees per frame of a drag spin
static const double FOV_Y = 40;
static const double CERCA = 1;
static const double LEJOS = 100;
static const float ESCALA_TABLERO = 2.5f;

static const char* const AYUDA[] = {
    "\nInstrucciones:\n",
    "   Las teclas de flecha rotan el objeto.\n",
    "   La tecla de Inicio restaura el objeto a su orientacion original.\n",
    "   La tecla 'A' comienza y detiene la animacion.\n",
    "        (Las teclas Arrow y Home no funcionan durante la animacion.)\n",
    "   La tecla 'P' cambia entre proyeccci\xf3n en perspectiva y ortografica.\n",
    "   The Escape key ends the program.\n\n",
};

// Start-up

void arrancar(int argc, char** argv)
{
    for (const char* linea : AYUDA) std::fputs(linea, stdout);
    std::fflush(stdout);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(600, 400);
    glutInitWindowPosition(0, 0);
    glutCreateWindow("Tarvesa ");
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutMouseFunc(mouse);
    glutMotionFunc(motion);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(special);
    init();
    glutMainLoop();
}

void init()
{
    inicializar_tab();
    glEnable(GL_BLEND);
    glEnable(GL_LINE_SMOOTH);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_MAP2_VERTEX_3);
    glMapGrid2f(20, 0, 1, 20, 0, 1);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    npIniciarEscenario();
    npCrearMenus();
    ini_nom_list();
}

// The frame and the tick

void display()
{
    armarTimer(milliseconds_per_frame, timer, 1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    initTransformation();
    luces();
    drawObjects();
    glFlush();
    glutSwapBuffers();
}

void probar_flecha()
{
    if (ultima_flecha == DIR_IZQUIERDA && puedo_mover_izq(direccion))
        direccion = DIR_IZQUIERDA;
    else if (ultima_flecha == DIR_DERECHA && puedo_mover_der(direccion))
        direccion = DIR_DERECHA;
    else if (ultima_flecha == DIR_ARRIBA && puedo_mover_up(direccion))
        direccion = DIR_ARRIBA;
    else if (ultima_flecha == DIR_ABAJO && puedo_mover_down(direccion))
        direccion = DIR_ABAJO;
}

void timer(int)
{
    probar_flecha();
    if (!pausa) {
        procesar_nomper(direccion);
        procesar_fantasmas();
    }
    pedirCuadro();
}

void reshape(int w, int h)
{
    glViewport(0, 0, w, h);
    width = w;
    height = h;
}

// The camera

static float envolver(float a)
{
    if (a > 360) a = 1;
    if (a < 0) a += 360;
    return a;
}

void girar()
{
    switch (dir_rotacion) {
        case 1:
            angulo_y += PASO_GIRO;
            break;
        case 2:
            angulo_y -= PASO_GIRO;
            break;
        case 4:
            angulo_z += PASO_GIRO;
            break;
        case 3:
            angulo_z -= PASO_GIRO;
            break;
        default:
            break;
    }
    angulo_y = envolver(angulo_y);
    angulo_z = envolver(angulo_z);
}

void initTransformation()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Before the first reshape, or for a window of no height, the view keeps a square aspect.
    const double aspecto = width > 0 && height > 0 ? (double)width / height : 1.0;
    gluPerspective(FOV_Y, aspecto, CERCA, LEJOS);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float px = dame_posx();
    const float pz = dame_posz();
    gluLookAt(0, lejania_y, lejania_z, px, 0, pz, 0, 1, 0);
    girar();
    glTranslatef(px, 0, pz);
    glScalef(ESCALA_TABLERO, ESCALA_TABLERO, ESCALA_TABLERO);
    glRotatef(angulo_y, 0, 1, 0);
    glRotatef(angulo_z, 1, 0, 0);
    glTranslatef(-px, 0, -pz);
}

void drawObjects()
{
    dibujar_tablero(direccion);
}

// Input

void mouse(int button, int state, int x, int y)
{
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN) {
        estado_boton = 1;
    } else if (button == GLUT_MIDDLE_BUTTON && state == GLUT_DOWN) {
        std::fputs("HOLA", stdout);
        std::fflush(stdout);
        estado_boton = 2;
    } else {
        estado_boton = 0;
        dir_rotacion = 5;
    }
    x_m = x;
    z_m = y;
}

void motion(int x, int y)
{
    if (estado_boton == 1 && (x < x_m || dir_rotacion == 1))
        dir_rotacion = 1;
    else if (estado_boton == 1 && (x > x_m || dir_rotacion == 2))
        dir_rotacion = 2;
    else if (estado_boton == 2 && y < z_m)
        dir_rotacion = 3;
    else if (estado_boton == 2 && y > z_m)
        dir_rotacion = 4;
    pedirCuadro();
}

void keyboard(unsigned char key, int, int)
{
    switch (key) {
        case TECLA_ESC:
            terminar(0);
            break;
        case '1':
            lejania_y--;
            break;
        case '2':
            lejania_y++;
            break;
        case '3':
            lejania_z--;
            break;
        case '4':
            lejania_z++;
            break;
        case 't':
        case 'T':
            npSiguienteTextura();
            break;
        case 'v':
        case 'V':
            npSiguienteVista();
            break;
        case 'p':
        case 'P':
            pausa = !pausa;
            break;
        default:
            break;
    }
    pedirCuadro();
}

int dame_direccion(int key)
{
    // Per yaw band, the board direction of Left, Up, Right and Down.
    static const int bandas[4][4] = {
        {DIR_IZQUIERDA, DIR_ARRIBA, DIR_DERECHA, DIR_ABAJO},
        {DIR_ARRIBA, DIR_DERECHA, DIR_ABAJO, DIR_IZQUIERDA},
        {DIR_DERECHA, DIR_ABAJO, DIR_IZQUIERDA, DIR_ARRIBA},
        {DIR_ABAJO, DIR_IZQUIERDA, DIR_ARRIBA, DIR_DERECHA},
    };
    int flecha;
    switch (key) {
        case GLUT_KEY_LEFT:
            flecha = 0;
            break;
        case GLUT_KEY_UP:
            flecha = 1;
            break;
        case GLUT_KEY_RIGHT:
            flecha = 2;
            break;
        case GLUT_KEY_DOWN:
            flecha = 3;
            break;
        default:
            return DIR_NINGUNA;
    }
    const float a = angulo_y;
    int banda;
    if (a < 45 || a > 315)
        banda = 0;
    else if (a > 45 && a < 135)
        banda = 1;
    else if (a > 135 && a < 225)
        banda = 2;
    else if (a > 225 && a < 315)
        banda = 3;
    else
        return DIR_NINGUNA;  // exactly on a band limit
    return bandas[banda][flecha];
}

// The keys that freeglut reports on their own while they only modify others; none of them is a request.
static bool es_modificador(int key)
{
    switch (key) {
        case GLUT_KEY_SHIFT_L:
        case GLUT_KEY_SHIFT_R:
        case GLUT_KEY_CTRL_L:
        case GLUT_KEY_CTRL_R:
        case GLUT_KEY_ALT_L:
        case GLUT_KEY_ALT_R:
        case GLUT_KEY_SUPER_L:
        case GLUT_KEY_SUPER_R:
            return true;
        default:
            return false;
    }
}

void special(int key, int, int)
{
    if (es_modificador(key)) return;
    // A key that names no direction (another special key, a yaw on a band limit) requests none, which also
    // drops an arrow still waiting for its way to open.
    ultima_flecha = dame_direccion(key);
    probar_flecha();
}
