// Main module: start-up, the GLUT callbacks, the tick, projection and follow camera, texts and the maze.
#include "Tarvesa.h"

#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>

#include "Drawer.h"
#include "GlobalSettings.h"
#include "Menu.h"

// The wall grid over world x and z from -20 to 20, with index = coordinate + 20; drawBlock marks
// it while the maze is drawn, and the Mapa constructor receives it.
bool mapa[LADO_GRILLA][LADO_GRILLA];
int width = 800;  // window size of the last reshape; never 0, so the projection never divides by 0
int height = 600;
float x_rotate = 15;  // tilt of the scene about the world x axis, degrees
float y_rotate = 0;   // turn of the scene about the world y axis, degrees
int x_mouse = 0;      // pointer at the last motion with no button held
int y_mouse = 0;
bool ctrl = false;  // a modifier was held at the last mouse-button event
int tics = 0;       // ticks since the ghosts last stepped
bool ortho = false;
// Timer arming goes through a pointer so it can be replaced; by default it is glutTimerFunc.
void (*armarTimer)(unsigned int, void (*)(int), int) = glutTimerFunc;

static const int TECLA_ESC = 27;
static const float GRADOS_A_RADIANES = 0.017453292f;
static const double ALTO_FUENTE = 153;  // stroke Roman units per text size unit
static const double INTERLINEA = 1.15;  // line spacing in text sizes
static const GLfloat ROJO[4] = {1, 0, 0, 1};
static const GLfloat NEGRO[4] = {0, 0, 0, 1};

// Start-up

void limpiarGrilla()
{
    // Only the rows z = 0 and z = 40 (the back and front limits at world z -20 and 20) start as
    // wall; every other entry is cleared before the maze marks its runs.
    for (int x = 0; x < LADO_GRILLA; x++)
        for (int z = 0; z < LADO_GRILLA; z++) mapa[x][z] = z == 0 || z == LADO_GRILLA - 1;
}

int tarvesaMain(int argc, char** argv)
{
    // The grid must be cleared and then filled by init, which draws the maze, before the Mapa is
    // built from it; the GL calls in init need the window created first.
    limpiarGrilla();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    glutInitWindowSize(800, 600);
    glutInitWindowPosition(0, 0);
    glutCreateWindow("Nomper 3D");
    // Menus are built after the window exists, since GLUT attaches them to the current window.
    crear_menu();
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutMouseFunc(mouse);
    glutMotionFunc(motion);
    glutPassiveMotionFunc(passive_motion);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(special);
    glutIdleFunc(idle);
    GlobalSettings* s = GlobalSettings::getInstance();
    init();
    s->setMapa(new Mapa(mapa));
    glutMainLoop();
    return 0;
}

void init()
{
    const GLenum modo = GlobalSettings::getInstance()->getPolygonMode();
    glPolygonMode(GL_FRONT_AND_BACK, modo);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glShadeModel(GL_SMOOTH);
    Drawer::setLigths();
    Drawer::init32();
    glEnable(GL_LIGHT0);
    glShadeModel(GL_SMOOTH);
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearColor(1, 1, 1, 0.5f);
    // Marks every wall run in the grid; this picture is never shown.
    drawStaticObjects();
}

// The tick and the frame

void timer(int)
{
    GlobalSettings* s = GlobalSettings::getInstance();
    // The tick works only while isPaused() answers true, the same test idle and special use for a
    // running game; when it returns early no redisplay is posted, so ticks stop until another
    // event draws a frame.
    if (!s->isPaused()) return;
    Mapa* m = s->getMapa();
    m->decNomperTimer();
    s->setAnguloBocaNomper();
    tics++;
    // With velocidad 2, the Nomper's timer and mouth advance on every tick but the ghosts step on
    // every second tick; tics then starts over.
    if (tics >= s->getVelocidad()) {
        m->moverFantasmas();
        tics = 0;
    }
    glutPostRedisplay();
}

void display()
{
    // The light goes in before the camera, under the previous frame's modelview matrix.
    Drawer::setLigths();
    // Each frame arms the next tick, so ticks go on only while frames are drawn.
    armarTimer(milliseconds_per_frame, timer, 1);
    GlobalSettings* s = GlobalSettings::getInstance();
    Mapa* m = s->getMapa();
    // Outside JUGANDO the maze is not drawn; a fixed camera looks at the game-over text on black.
    if (m->getEstadoJuego() == JUGANDO) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        initTransformation();
        glPolygonMode(GL_FRONT_AND_BACK, s->getPolygonMode());
        drawStaticObjects();
        drawObjects();
    } else {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 5, 50, 0, 0, 0, 0, 1, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        char texto[48];
        std::snprintf(texto, sizeof texto, "GAME OVER\nPuntaje: %d", m->getPuntaje());
        drawString(texto, -15, 0, 0, 6);
    }
    glFlush();
    glutSwapBuffers();
}

void initTransformation()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The longer window side gets the wider range: an 800 × 600 window (r = 0.75) in orthographic
    // view spans x ±21.3 and y ±16.
    const double r = (double)height / (double)width;
    const int z = GlobalSettings::getInstance()->getZoom();
    if (ortho) {
        if (r >= 1)
            glOrtho(-16, 16, -16 * r, 16 * r, 20, 100);
        else
            glOrtho(-16 / r, 16 / r, -16, 16, 20, 100);
    } else {
        // Zoom narrows the frustum more than it moves the near plane in: zoom 0 with r = 0.75
        // gives x ±13.3, y ±10 and near 16, while zoom 5 gives x ±6.7, y ±5 and near 11, a
        // narrower angle, so the view closes in.
        if (r >= 1)
            glFrustum(z - 10, 10 - z, (z - 10) * r, (10 - z) * r, 16 - z, z + 100);
        else
            glFrustum((z - 10) / r, (10 - z) / r, z - 10, 10 - z, 16 - z, z + 100);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const Posicion p = GlobalSettings::getInstance()->getMapa()->getPosicionNomper();
    const float a = y_rotate * GRADOS_A_RADIANES;
    const float c = std::cos(a);
    const float sn = std::sin(a);
    // The camera follows the Nomper: with y_rotate 0 the eye sits at (0, 5, p.z + 40) looking at
    // the Nomper itself, and other turns blend its x and z by the cosine and sine. The mouse
    // angles then tilt and turn the scene about the world axes.
    gluLookAt(0, 5, p.z * c + 40, p.x * c + p.z * sn, p.y, p.z * c + p.x * sn, 0, 1, 0);
    glRotatef(x_rotate, 1, 0, 0);
    glRotatef(y_rotate, 0, 1, 0);
}

void drawObjects()
{
    // Pieces are always drawn filled, whatever polygon mode the maze used.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    GlobalSettings* s = GlobalSettings::getInstance();
    Mapa* m = s->getMapa();
    m->drawAllObjects();
    const int puntaje = m->getPuntaje();
    const int vidas = m->getVidas();
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ROJO);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, ROJO);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, ROJO);
    // The score text is red; in ambient mode it also glows red through emission, while in the
    // other modes emission is black and only lighting colours it.
    switch (s->getSombreado()) {
        case 0:
            glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
            glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, ROJO);
            break;
        case 1:
            glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
            glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, NEGRO);
            break;
        default:
            // A shininess of 1000 would be refused by OpenGL; the last one set stays, so none is sent.
            glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, NEGRO);
            break;
    }
    char texto[64];
    std::snprintf(texto, sizeof texto, "Puntaje: %d Vidas: %d", puntaje, vidas);
    drawString(texto, -16, 3, -24, 4);
}

void drawString(const char* text, double x, double y, double z, double size)
{
    // Size is in world units: size 6 gives a scale of 6 / 153 ≈ 0.039. z is left unscaled because
    // the strokes are flat.
    const double escala = size / ALTO_FUENTE;
    glPushMatrix();
    glTranslated(x, y, z);
    glScaled(escala, escala, 1);
    int linea = 0;
    for (const char* c = text; *c != '\0'; c++) {
        if (*c == '\n') {
            linea++;
            // The matrix is popped and pushed again so that the pen returns to x, one line lower,
            // after the characters advanced it; for size 6 each line is 6.9 below the last.
            glPopMatrix();
            glPushMatrix();
            glTranslated(x, y - INTERLINEA * size * linea, z);
            glScaled(escala, escala, 1);
        } else {
            glutStrokeCharacter(GLUT_STROKE_ROMAN, (unsigned char)*c);
        }
    }
    glPopMatrix();
}

// Window and input

void reshape(int w, int h)
{
    glViewport(0, 0, w, h);
    // The viewport takes the raw size; only the stored values are kept at 1 or more.
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

void idle()
{
    // Frames are drawn continuously while isPaused() is true; otherwise they come only from
    // events.
    if (GlobalSettings::getInstance()->isPaused()) glutPostRedisplay();
}

void keyboard(unsigned char key, int, int)
{
    GlobalSettings* s = GlobalSettings::getInstance();
    switch (key) {
        case TECLA_ESC:
            terminarJuego();
            break;
        case 'p':
        case 'P':
            ortho = !ortho;
            // While running, the idle callback redraws anyway.
            if (!s->isPaused()) glutPostRedisplay();
            break;
        case 'z':
        case 'Z':
            s->addZoom();
            glutPostRedisplay();
            break;
        case 'x':
        case 'X':
            s->decZoom();
            glutPostRedisplay();
            break;
        default:
            break;
    }
}

void special(int key, int, int)
{
    GlobalSettings* s = GlobalSettings::getInstance();
    Mapa* m = s->getMapa();
    // Arrow keys and Home act only while the game runs and is JUGANDO; each accepted key is
    // followed by a redraw.
    if (!s->isPaused() || m->getEstadoJuego() != JUGANDO) return;
    switch (key) {
        case GLUT_KEY_LEFT:
            m->moverNomper(IZQUIERDA);
            break;
        case GLUT_KEY_RIGHT:
            m->moverNomper(DERECHA);
            break;
        case GLUT_KEY_UP:
            m->moverNomper(ARRIBA);
            break;
        case GLUT_KEY_DOWN:
            m->moverNomper(ABAJO);
            break;
        case GLUT_KEY_HOME:
            x_rotate = 0;
            y_rotate = 0;
            break;
        default:
            break;
    }
    glutPostRedisplay();
}

void mouse(int, int, int, int)
{
    // Any modifier (Shift, Ctrl or Alt) counts; glutGetModifiers may only be called inside input
    // callbacks, so the state is captured at the press.
    ctrl = glutGetModifiers() != 0;
}

void motion(int x, int y)
{
    // With no modifier at the last press, dragging does nothing.
    if (!ctrl) return;
    // The offset is taken from the position before the press, so a steady drag turns ever faster.
    x_rotate = std::fmod(x_rotate + (y - y_mouse), 360.0f);
    // fmod keeps the tilt within (-360, 360), while the turn is unbounded; dragging 10 pixels down
    // adds 10 degrees of tilt.
    y_rotate = y_rotate + (x - x_mouse);
    glutPostRedisplay();
}

void passive_motion(int x, int y)
{
    // Kept up to date only while no button is held, so these stay at the pointer position before a
    // drag starts.
    x_mouse = x;
    y_mouse = y;
}

// The maze

void drawLimits(const float position[3], const float scale[3])
{
    glPushMatrix();
    glTranslatef(position[0], position[1], position[2]);
    glScalef(scale[0], scale[1], scale[2]);
    Drawer::drawCube();
    glPopMatrix();
}

void drawBlock(float x, float z, DireccionMov d, float l)
{
    // World coordinates map to grid indices by adding 20: x = -4 gives 16.
    const int xi = (int)x + 20;
    const int zi = (int)z + 20;
    float cx = x, cz = z, sx = 1, sz = 1;
    // Each run marks every second grid entry from the start through l, both ends included:
    // drawBlock(-4, -12, DERECHA, 8) marks x indices 16, 18, 20, 22 and 24 on z index 8, and
    // centres the cube at x = 0, scaled 8 long, 2 high and 1 thick, at height 1.
    switch (d) {
        case ARRIBA:
            for (int k = zi; k >= zi - l; k -= 2) mapa[xi][k] = true;
            cz = z - l / 2;
            sz = l;
            break;
        case ABAJO:
            for (int k = zi; k <= zi + l; k += 2) mapa[xi][k] = true;
            cz = z + l / 2;
            sz = l;
            break;
        case IZQUIERDA:
            for (int k = xi; k >= xi - l; k -= 2) mapa[k][zi] = true;
            cx = x - l / 2;
            sx = l;
            break;
        case DERECHA:
            for (int k = xi; k <= xi + l; k += 2) mapa[k][zi] = true;
            cx = x + l / 2;
            sx = l;
            break;
    }
    glPushMatrix();
    glTranslatef(cx, 1, cz);
    glScalef(sx, 2, sz);
    Drawer::drawCube();
    glPopMatrix();
}

void drawLBlock(float x, float z, DireccionMov d1, float l1, DireccionMov d2, float l2)
{
    // The first leg is drawn only when it runs along z; both legs start at (x, z), which makes the
    // corner.
    if (d1 == ARRIBA || d1 == ABAJO) drawBlock(x, z, d1, l1);
    drawBlock(x, z, d2, l2);
}

void drawLab()
{
    // The limit walls span the full width of 40 at z = -20 and 20, matching the grid rows
    // limpiarGrilla set as wall.
    static const float ESCALA_LIMITE[3] = {40, 2, 1};
    static const float LIMITE_FONDO[3] = {0, 1, -20};
    static const float LIMITE_FRENTE[3] = {0, 1, 20};
    Drawer::drawPlatform32();
    drawLimits(LIMITE_FONDO, ESCALA_LIMITE);
    drawLimits(LIMITE_FRENTE, ESCALA_LIMITE);

    // The outer walls, open at the tunnel mouths of the row z = 0, then the long walls of both halves.
    drawLBlock(-20, -2, ARRIBA, 18, DERECHA, 4);
    drawLBlock(-20, 2, ABAJO, 18, DERECHA, 4);
    drawLBlock(20, -2, ARRIBA, 18, IZQUIERDA, 4);
    drawLBlock(20, 2, ABAJO, 18, IZQUIERDA, 4);
    drawLBlock(-12, -2, ARRIBA, 10, DERECHA, 4);
    drawLBlock(-12, 2, ABAJO, 10, DERECHA, 4);
    drawLBlock(12, -2, ARRIBA, 10, IZQUIERDA, 4);
    drawLBlock(12, 2, ABAJO, 10, IZQUIERDA, 4);
    drawLBlock(-16, -16, ABAJO, 10, DERECHA, 4);
    drawLBlock(16, -16, ABAJO, 10, IZQUIERDA, 4);
    drawLBlock(-16, 16, ARRIBA, 10, DERECHA, 4);
    drawLBlock(16, 16, ARRIBA, 10, IZQUIERDA, 4);
    drawLBlock(-8, -16, ABAJO, 10, DERECHA, 4);
    drawLBlock(8, -16, ABAJO, 10, IZQUIERDA, 4);
    drawLBlock(-8, 16, ARRIBA, 10, DERECHA, 4);
    drawLBlock(8, 16, ARRIBA, 10, IZQUIERDA, 4);
    // The centre: bars above the house, the house itself and the bars below.
    drawBlock(-4, -12, DERECHA, 8);
    drawBlock(-4, -8, DERECHA, 8);
    drawBlock(0, -12, ARRIBA, 4);
    drawLBlock(-4, -4, ABAJO, 4, DERECHA, 2);
    drawLBlock(4, -4, ABAJO, 4, IZQUIERDA, 2);
    drawBlock(-4, 0, DERECHA, 8);
    drawBlock(-4, 4, DERECHA, 8);
    drawBlock(-4, 8, DERECHA, 8);
    drawBlock(-4, 8, ABAJO, 4);
    drawBlock(4, 8, ABAJO, 4);
    drawBlock(0, 12, ABAJO, 4);
}

void drawStaticObjects()
{
    // Texturing is switched on around the maze only in the textured view and switched off
    // afterwards, so the pieces start untextured.
    if (GlobalSettings::getInstance()->isEnabled(ASPECT_TEXTURE)) {
        glEnable(GL_TEXTURE_2D);
        drawLab();
        glDisable(GL_TEXTURE_2D);
    } else {
        drawLab();
    }
}
