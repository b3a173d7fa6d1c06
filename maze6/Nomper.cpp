// Start-up of the game: window, callbacks, GL state, models and world, then the GLUT loop.
#include "Nomper.h"

#include <GL/freeglut.h>

#include "Camera.h"
#include "Geometry.h"
#include "Interaction.h"
#include "Render.h"
#include "World.h"

// The window starts at 800 by 600 pixels; adjustCamera is the reshape callback and receives any
// later size.
static const int VENTANA_ANCHO = 800;
static const int VENTANA_ALTO = 600;
static const GLfloat LUZ_AMBIENTE[4] = {0.4f, 0.4f, 0.4f, 1};

int iniciarNomper(int argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(VENTANA_ANCHO, VENTANA_ALTO);
    // The GL state calls below need the current context, and glutCreateWindow is the call that
    // creates it, so it must come first.
    glutCreateWindow("NOMPER 3D");

    glutKeyboardFunc(keyboardfunc);
    glutSpecialFunc(specialfuncup);
    glutDisplayFunc(drawScene);
    glutReshapeFunc(adjustCamera);
    glutMouseFunc(cameraState);
    glutMotionFunc(cameraMotion);
    glutIdleFunc(idle);

    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_DEPTH_TEST);
    // Keeps normals at unit length after glScalf, which drawScene uses to draw the spare lives at
    // half size.
    glEnable(GL_NORMALIZE);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, LUZ_AMBIENTE);

    // startWorld reads the clock after the models and world are built, so the first advanceTime
    // step measures only the time spent since then.
    initGeometry();
    initTablero();
    initWorld();
    startWorld();
    buildMenus();

    glutMainLoop();
    return 0;
}
