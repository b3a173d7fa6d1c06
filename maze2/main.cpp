// The game: start-up, the frame that draws and steps, the rules, the movement, the camera, input and menus.
#include "main.h"

#include <GL/freeglut.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "tgaload.h"

// Game state.
int estadoJuego = ESTADO_INICIO;
bool animating = false;  // the characters step only while true
int nivel = 0;           // number of the board file being played
int puntos = 0;
int tiempoPoderes = 0;       // frames counted in the current power mode
int tiempoMaxPoderes = 500;  // frames of a power mode; a tenth shorter after every board won
int fantasmasComidos = 0;    // ghosts eaten in the current power mode
int changeDir = 0;           // an arrow key asked for a new direction in this frame
int nomperNextDir = LEFT;    // direction asked by the arrow keys
int drawType = TEXTURA;
// Indexed board[x][y] and holding CELDA_* values. accion empties eaten cells in place, and
// reiniciarJuego refills the array from the level file.
int board[TAM_BOARD][TAM_BOARD];
Tablero* tablero = nullptr;
Nomper* nomper = nullptr;
Fantasma* fantasmas[NUM_FANTASMAS] = {nullptr, nullptr, nullptr, nullptr};
const float ladox = 10.0f;  // placement of the texts and the characters

// Lights and material.
float luzAmbiente[4] = {0.4f, 0.4f, 0.4f, 1};
float luzDifusa[4] = {0.8f, 0.8f, 0.8f, 1};
float luzEspecular[4] = {1, 1, 1, 1};
// w = 1 makes LIGHT1 a positional light. The number keys move it by PASO_LUZ per press, and
// display re-sends it every frame.
float luzPos[4] = {40, 20, 40, 1};
float materialAmbiente[4] = {0.4f, 0.4f, 0.4f, 1};
float materialDifuso[4] = {0.2f, 0.6f, 0.9f, 1};
float materialEspecular[4] = {0.3f, 0.3f, 0.3f, 1};
float materialBrillo = 0.5f;

// Offset change per step, in cells.
float avance = 0.5f;

// Rows and cells per row of the pellet pass.
int ancho = 30;
int alto = 30;

// View and input.
int width = 0, height = 0;  // window size in pixels
float rotY = 45;            // tilt about x, degrees
float rotX = 0;             // turn about the vertical axis, degrees
float escala = 1.4f;        // scale of the whole scene
bool moverTablero = false;  // a left-button drag is in progress
int mousePrevX = -1, mousePrevY = -1;
bool lightS = true;  // specular highlights on

// The ghost moves, display and the ESC key call these pointers instead of the library functions,
// so another function with the same signature can be assigned in their place.
time_t (*reloj)(time_t*) = time;
void (*sembrar)(unsigned) = srand;
int (*aleatorio)() = rand;
void (*armarTimer)(unsigned, void (*)(int), int) = glutTimerFunc;
void (*salir)(int) = exit;

namespace {

const int VENTANA_ANCHO = 800, VENTANA_ALTO = 600;
const int VENTANA_X = 50, VENTANA_Y = 50;
const unsigned PERIODO_TIMER = 60;  // ms
const unsigned FLAGS_TEXTURA = TGA_FREE | TGA_LUMINANCE | TGA_LOW_QUALITY;
// cargarTexturas loads entry k into texture name k, in this order.
const char* const ARCHIVOS_TEXTURA[MAX_NO_TEXTURES] = {"Texturas/BRICK.tga", "Texturas/PARED.tga",
                                                       "Texturas/NOMPER.tga", "Texturas/FANTASMA.tga"};
const int NOMPER_X = 2, NOMPER_Y = 2;      // start cell of the Nomper
const int FANTASMA_X = 8, FANTASMA_Y = 9;  // start cell of ghost 0; ghost i starts i cells further along x
const int PUNTOS_PASTILLA = 10;
// Indexed by fantasmasComidos, the number of ghosts already eaten in this power mode. The first
// ghost is worth 200, the fourth 1600, and any later one 1600 again.
const int PUNTOS_FANTASMA[NUM_FANTASMAS] = {200, 400, 800, 1600};
const int LISTA_TABLERO = 2, LISTA_NOMPER = 3,
          LISTA_FANTASMA = 4;  // names reserved per list (ghost: + number)

// Camera.
const double CERCA = 30, LEJOS = 100, MEDIO_LADO = 10;
const double OJO_X = -10, OJO_Y = 0, OJO_Z = 50;

// Texts.
const double TAMANO_TEXTO = 0.2;
const float GROSOR_TEXTO = 3;
// Indexed by estadoJuego. dibujarTextos reads only the entries above ESTADO_INICIO up to
// ESTADO_PODER.
const char* const MENSAJES[6] = {
    "", "J U G A N D O ...", "P E R D E D O R ", "G A N A D O R !!!", "P A U S A D O ", "J U G A N D O ..."};

// Keys.
const unsigned char TECLA_ESC = 27;
const float PASO_LUZ = 3;
const float PASO_ESCALA = 0.1f, ESCALA_MAX = 5.0f;
const double ESCALA_MIN = 0.2;

// Display lists that the rules asked to rebuild, compiled by the frame before it draws them.
bool tableroPendiente = false;
int fantasmaPendiente[NUM_FANTASMAS] = {-1, -1, -1, -1};  // game state to compile with; -1 none

// The drawing mode is applied at once, but compiling waits for actualizarListas. A second request
// in the same frame replaces the game state of the first.
void pedirListaFantasma(int i, int estadoLista)
{
    fantasmas[i]->setTipoDibujo(drawType);
    fantasmaPendiente[i] = estadoLista;
}

void sumarPuntos(int p)
{
    // Saturates instead of wrapping. With puntos at INT_MAX - 5 and p = 10 the test holds and
    // puntos stays at INT_MAX. This assumes p is not negative.
    puntos = puntos > INT_MAX - p ? INT_MAX : puntos + p;
}

bool enCentro(float xT, float yT)
{
    // An exact comparison works here because darPaso and every reset store a literal 0 when a cell
    // is reached, and partial offsets only move away from 0 until then.
    return xT == 0 && yT == 0;
}

// UP raises y and DOWN lowers it, matching darPaso. QUIET or any other value gives back (x, y)
// itself.
void vecino(int x, int y, int d, int& nx, int& ny)
{
    nx = x;
    ny = y;
    switch (d) {
        case RIGHT:
            nx = x + 1;
            break;
        case LEFT:
            nx = x - 1;
            break;
        case UP:
            ny = y + 1;
            break;
        case DOWN:
            ny = y - 1;
            break;
        default:
            break;
    }
}

bool vecinoAbierto(int x, int y, int d)
{
    int nx, ny;
    vecino(x, y, d, nx, ny);
    return celdaAbierta(board, nx, ny);
}

// One step along d; an offset that reaches a whole cell moves to the next cell and is dropped.
void darPaso(int d, int& xPos, int& yPos, float& xT, float& yT)
{
    switch (d) {
        case LEFT:
            // With avance 0.5 going LEFT from xT 0, the first step gives -0.5. The second gives
            // -1, which resets xT to 0 and moves xPos one cell left. The <= and >= tests still
            // fire when float sums land slightly past 1.
            xT -= avance;
            if (xT <= -1) {
                xT = 0;
                --xPos;
            }
            break;
        case RIGHT:
            xT += avance;
            if (xT >= 1) {
                xT = 0;
                ++xPos;
            }
            break;
        case UP:
            yT += avance;
            if (yT >= 1) {
                yT = 0;
                ++yPos;
            }
            break;
        case DOWN:
            yT -= avance;
            if (yT <= -1) {
                yT = 0;
                --yPos;
            }
            break;
        default:
            break;
    }
}

int opuesta(int d)
{
    switch (d) {
        case LEFT:
            return RIGHT;
        case RIGHT:
            return LEFT;
        case UP:
            return DOWN;
        case DOWN:
            return UP;
        default:
            return d;
    }
}

// Places a character's model: cell (x, y) with offsets, turned by its direction.
void colocarPersonaje(int x, int y, float xT, float yT, int d)
{
    // Offsets start from the matrix that dibujarPastillas leaves, which is shifted by (1, 1, -1).
    // Cell (2, 2) thus lands at x = 1 - 10 + 3 = -6 and z = -1 + 10 - 2 = 7, the same spot as that
    // cell's pellet, at height 0.5.
    glTranslatef(-ladox, -0.5f, 10);
    glTranslatef(x + 1 + xT, 0, -(y + yT));
    // RIGHT needs no turn, since the ghost's eyes already sit on its +x side.
    switch (d) {
        case LEFT:
            glRotatef(180, 0, 1, 0);
            break;
        case DOWN:
            glRotatef(270, 0, 1, 0);
            break;
        case UP:
            glRotatef(90, 0, 1, 0);
            break;
        default:
            break;
    }
}

void cargarTexturas()
{
    for (int k = 0; k < MAX_NO_TEXTURES; ++k) {
        // Names 0..3 are bound directly, without glGenTextures. dibujar binds TEX_FANTASMA as a
        // texture name, so each TEX_ constant must equal the index of its file in
        // ARCHIVOS_TEXTURA.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(k));
        image_t imagen{};
        tgaLoad(ARCHIVOS_TEXTURA[k], &imagen, FLAGS_TEXTURA);
    }
}

}  // namespace

// ---------------------------------------------------------------- start-up

void arrancar(int argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(VENTANA_ANCHO, VENTANA_ALTO);
    glutInitWindowPosition(VENTANA_X, VENTANA_Y);
    glutCreateWindow("NOMPER");
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutMouseFunc(mouse);
    glutMotionFunc(motion);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(special);
    // display is also the idle callback, so frames are drawn whenever GLUT is idle, not only when
    // the timer posts a redisplay.
    glutIdleFunc(display);
    crearMenu();
    glEnable(GL_LIGHTING);
    init();
    glutMainLoop();
    exit(0);
}

void init()
{
    // Level 1 reads Tablero/board1.txt. The board is cleared first, so any cell the file leaves
    // unset stays empty.
    nivel = 1;
    for (auto& columna : board) {
        for (int& celda : columna) celda = CELDA_VACIA;
    }
    leerArchivo();

    glClearColor(1, 1, 1, 1);
    glEnable(GL_LIGHTING);
    glLightfv(GL_LIGHT1, GL_POSITION, luzPos);
    glLightfv(GL_LIGHT1, GL_AMBIENT, luzAmbiente);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, luzDifusa);
    glLightfv(GL_LIGHT1, GL_SPECULAR, luzEspecular);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, luzAmbiente);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, materialAmbiente);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, materialDifuso);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, materialEspecular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, materialBrillo);
    glEnable(GL_BLEND);
    glEnable(GL_LINE_SMOOTH);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHT1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    cargarTexturas();

    // Texturing stays off between models. The TEXTURA modes enable it around each model, and
    // restaurar turns it off again.
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    tablero = new Tablero();
    tablero->setTipoDibujo(drawType);
    tablero->setTexture(TEX_TABLERO);
    // Needs the board already read, which is why it comes after leerArchivo.
    tablero->crearDisplayList(LISTA_TABLERO, board);

    nomper = new Nomper(NOMPER_X, NOMPER_Y);
    nomper->setTipoDibujo(drawType);
    nomper->setTexture(TEX_NOMPER);
    nomper->crearDisplayList(LISTA_NOMPER);

    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        fantasmas[i] = new Fantasma(i);
        fantasmas[i]->setTipoDibujo(drawType);
        fantasmas[i]->setEstado(FANTASMA_ACTIVO);
        // LISTA_FANTASMA + i reserves 4 to 7 names for ghosts 0 to 3. The list does not depend on
        // the cell, so it can be compiled before the positions are set; colocarPersonaje places it
        // each frame.
        fantasmas[i]->crearDisplayList(LISTA_FANTASMA + i, estadoJuego);
        fantasmas[i]->setXPos(FANTASMA_X + i);
        fantasmas[i]->setYPos(FANTASMA_Y);
        fantasmas[i]->setInitXPos(FANTASMA_X + i);
        fantasmas[i]->setInitYPos(FANTASMA_Y);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glClearDepth(1);
}

int leerArchivo()
{
    char nombre[64];
    snprintf(nombre, sizeof nombre, "Tablero/board%d.txt", nivel);
    return leerTablero(nombre, board);
}

// ---------------------------------------------------------------- frame

void display()
{
    // While animating, each frame arms the next one-shot timer. Once animating is false, no
    // further timer is armed.
    if (animating) armarTimer(PERIODO_TIMER, timer, 1);
    // Set before the camera, so the position follows the matrix the previous frame left behind.
    glLightfv(GL_LIGHT1, GL_POSITION, luzPos);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    initTransformation();
    drawObjects();
    glFlush();
}

void timer(int)
{
    // A pause ends the timer chain at the next tick rather than at once.
    if (estadoJuego == ESTADO_PAUSADO) {
        animating = false;
    } else {
        glutPostRedisplay();
    }
}

void drawObjects()
{
    relojPoderes();

    // Counted before any move, so the frame that eats the last pellet does not win. The count
    // reads 0 only at the start of the next frame, whose finDeCuadro declares the win.
    const int pastillas = contarPastillas();
    glScalef(escala, escala, escala);
    glClearColor(1, 1, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    dibujarTextos();
    dibujarPastillas();
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    // Compiles the lists that the previous frame's rules or reiniciarJuego asked for, before the
    // board list is called.
    actualizarListas();
    glPushMatrix();
    glTranslatef(0, -1, 0);
    glCallList(static_cast<GLuint>(tablero->getCallList()));
    glPopMatrix();

    // Each character steps just before it is drawn, so the ghosts in the loop below already meet
    // the Nomper on its new cell.
    pasoNomper();
    glPushMatrix();
    colocarPersonaje(nomper->getXPos(), nomper->getYPos(), nomper->getXTranslate(), nomper->getYTranslate(),
                     nomper->getDir());
    glCallList(static_cast<GLuint>(nomper->getCallList()));
    glPopMatrix();

    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        pasoFantasma(i);
        // Runs again for each ghost, so a ghost eaten in its own step is drawn with its rebuilt,
        // empty list in this same frame.
        actualizarListas();
        const Fantasma* f = fantasmas[i];
        glPushMatrix();
        colocarPersonaje(f->getXPos(), f->getYPos(), f->getXTranslate(), f->getYTranslate(), f->getDir());
        glCallList(static_cast<GLuint>(f->getCallList()));
        glPopMatrix();
    }

    finDeCuadro(pastillas);
    glutSwapBuffers();
}

void actualizarListas()
{
    if (tableroPendiente) {
        tablero->crearDisplayList(LISTA_TABLERO, board);
        tableroPendiente = false;
    }
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        if (fantasmaPendiente[i] >= 0) {
            fantasmas[i]->crearDisplayList(LISTA_FANTASMA + i, fantasmaPendiente[i]);
            fantasmaPendiente[i] = -1;
        }
    }
}

void dibujarTextos()
{
    // Unlit, so the strokes come out black: the text's scale (size / 15 across, 1 in depth) stretches the
    // normal the last model left many times over, and lit, the material's specular part then turns black
    // strokes grey or white.
    const GLboolean luz = glIsEnabled(GL_LIGHTING);
    glDisable(GL_LIGHTING);
    glColor3f(0, 0, 0);
    glPushMatrix();
    glLineWidth(GROSOR_TEXTO);
    // The start state shows no text at all.
    if (estadoJuego > ESTADO_INICIO && estadoJuego <= ESTADO_PODER) {
        dibujarMensaje(MENSAJES[estadoJuego], -ladox, 0, -15, TAMANO_TEXTO);
        char texto[16];
        snprintf(texto, sizeof texto, "%d", puntos);
        dibujarMensaje("Puntaje:", -ladox, -2, -15, TAMANO_TEXTO);
        dibujarMensaje(texto, -ladox / 3, -2, -15, TAMANO_TEXTO);
    }
    glLineWidth(1);
    glPopMatrix();
    if (luz) glEnable(GL_LIGHTING);
}

void dibujarPastillas()
{
    switch (drawType) {
        case WIREFRAME:
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glColor3f(0, 0, 1);
            break;
        case FACETADO:
            glShadeModel(GL_FLAT);
            glColor4f(1, 1, 1, 1);
            break;
        case INTERPOLADO:
            glColor4f(1, 1, 1, 1);
            break;
        case TEXTURA:
            glColor3f(0.8f, 0.8f, 1.8f);
            break;
        default:
            break;
    }
    // Rows start at x = -9, z = 9, and each cell first moves +1 along x, so cell (0, 0) is drawn
    // at x = -8.
    glTranslatef(-9, 0, 9);
    for (int y = 0; y < ancho; ++y) {
        for (int x = 0; x < alto; ++x) {
            glTranslatef(1, 0, 0);
            glPushMatrix();
            // Each cell draws at most one sphere: radius 0.1 for a pellet, 0.3 for a power pellet.
            if (board[x][y] == CELDA_PASTILLA) glutSolidSphere(0.1, 5, 5);
            if (board[x][y] == CELDA_PODER) glutSolidSphere(0.3, 8, 8);
            glPopMatrix();
        }
        // Takes back the row's alto steps along x (exactly, when ancho equals alto) and moves one
        // row toward -z.
        glTranslatef(static_cast<float>(-ancho), 0, -1);
    }
    // After 30 rows the matrix stands at (-9, 0, -21). This moves it to (1, 1, -1) from where the
    // pass began, the offset that the board and colocarPersonaje build on.
    glTranslatef(10, 1, 20);
}

// ---------------------------------------------------------------- rules

void relojPoderes()
{
    if (estadoJuego != ESTADO_PODER) return;
    ++tiempoPoderes;
    // Counts frames, not time. With tiempoMaxPoderes at 500, power mode ends on the 500th frame
    // after the power pellet; terminarPoderes then resets the count to 0.
    if (tiempoPoderes == tiempoMaxPoderes) {
        estadoJuego = ESTADO_JUGANDO;
        // The lists are rebuilt for ESTADO_JUGANDO, so the ghosts take back their own colours.
        terminarPoderes(ESTADO_JUGANDO);
    }
}

void terminarPoderes(int estadoLista)
{
    tiempoPoderes = 0;
    fantasmasComidos = 0;
    // Eaten ghosts become active again from the start cells where accion left them.
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        fantasmas[i]->setEstado(FANTASMA_ACTIVO);
        pedirListaFantasma(i, estadoLista);
    }
}

int contarPastillas()
{
    int cuenta = 0;
    for (int y = 0; y < ancho; ++y) {
        for (int x = 0; x < alto; ++x) {
            // Power pellets are not counted, so a board with only power pellets left counts as
            // won.
            if (board[x][y] == CELDA_PASTILLA) ++cuenta;
        }
    }
    return cuenta;
}

void pasoNomper()
{
    if (!animating) return;
    calcularDireccionNomper();
    // At a cell centre with a wall ahead, the Nomper stops and accion is skipped for that frame.
    if (!hacerMovimientoNomper()) return;
    accion();
    // A loss in accion has put the Nomper back on its start cell; it must not move from there unchecked.
    if (animating) calcularCoordenadasNomper();
}

void pasoFantasma(int i)
{
    // accion runs after each ghost step too, so a ghost walking onto the Nomper's cell counts as a
    // meeting.
    if (!animating || fantasmas[i]->getEstado() != FANTASMA_ACTIVO) return;
    calcularCoordenadasFantasma(i);
    accion();
}

void finDeCuadro(int pastillas)
{
    // An arrow press counts for one frame only. Ghosts 1 and 2 read changeDir during the frame
    // that follows the key.
    changeDir = 0;
    if (pastillas != 0) return;
    const bool enPoder = estadoJuego == ESTADO_PODER;
    estadoJuego = ESTADO_GANADO;
    animating = false;
    // The restart below loads the next board file. nivel stops at INT_MAX.
    if (nivel < INT_MAX) ++nivel;
    // Power mode shortens by a tenth, rounded down: 500, 450, 405, 365, 329 and so on. It stops
    // shrinking at 9, since 9 / 10 is 0.
    tiempoMaxPoderes -= tiempoMaxPoderes / 10;
    // Ends a power mode still running, so no ghost stays eaten into the next board. The lists are
    // compiled for ESTADO_GANADO, which means the ghosts' own colours.
    if (enPoder) terminarPoderes(ESTADO_GANADO);
    reiniciarJuego();
}

void accion()
{
    const int nx = nomper->getXPos(), ny = nomper->getYPos();
    // Bounds are checked before board is indexed. Outside the board nothing is eaten, but meetings
    // are still tested.
    const bool dentro = nx >= 0 && ny >= 0 && nx < TAM_BOARD && ny < TAM_BOARD;
    // Items are eaten only on the exact cell centre, and only once, since the cell then becomes
    // CELDA_VACIA.
    if (dentro && enCentro(nomper->getXTranslate(), nomper->getYTranslate())) {
        int& celda = board[nx][ny];
        if (celda == CELDA_PASTILLA) {
            sumarPuntos(PUNTOS_PASTILLA);
            celda = CELDA_VACIA;
        } else if (celda == CELDA_PODER) {
            estadoJuego = ESTADO_PODER;
            celda = CELDA_VACIA;
            // tiempoPoderes is not reset here, so a second power pellet during power mode does not
            // lengthen it.
            for (int i = 0; i < NUM_FANTASMAS; ++i) pedirListaFantasma(i, ESTADO_PODER);
        }
    }
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        Fantasma* f = fantasmas[i];
        if (f->getEstado() == FANTASMA_COMIDO) continue;
        // Meetings compare cells only and ignore offsets, so a character half a step past its
        // centre still meets another on the same cell.
        if (f->getXPos() != nomper->getXPos() || f->getYPos() != nomper->getYPos()) continue;
        if (estadoJuego == ESTADO_PODER) {
            sumarPuntos(
                PUNTOS_FANTASMA[fantasmasComidos < NUM_FANTASMAS ? fantasmasComidos : NUM_FANTASMAS - 1]);
            // The eaten ghost goes back to its start cell and stays still until terminarPoderes
            // revives it.
            f->setXPos(f->getInitXPos());
            f->setYPos(f->getInitYPos());
            f->setXTranslate(0);
            f->setYTranslate(0);
            ++fantasmasComidos;
            f->setEstado(FANTASMA_COMIDO);
            pedirListaFantasma(i, estadoJuego);
        } else {
            // A loss sends play back to board 1 and stops the steps. The loop goes on over the
            // remaining ghosts, which now stand at their reset positions.
            estadoJuego = ESTADO_PERDIDO;
            nivel = 1;
            animating = false;
            reiniciarJuego();
        }
    }
}

void reiniciarJuego()
{
    // Reloads the board file for the current nivel, refilling the pellets, and asks for the board
    // list to be recompiled. Ghost states and the score are left as they are.
    leerArchivo();
    nomper->setXPos(NOMPER_X);
    nomper->setYPos(NOMPER_Y);
    nomper->setXTranslate(0);
    nomper->setYTranslate(0);
    for (Fantasma* f : fantasmas) {
        f->setXPos(f->getInitXPos());
        f->setYPos(f->getInitYPos());
        f->setXTranslate(0);
        f->setYTranslate(0);
    }
    tableroPendiente = true;
}

void empezarJuego()
{
    const bool enPoder = estadoJuego == ESTADO_PODER;
    estadoJuego = ESTADO_JUGANDO;
    // The score restarts from 0 on every start, including after a won board.
    puntos = 0;
    animating = true;
    // Starting a game during power mode ends that mode and revives any eaten ghosts.
    if (enPoder) terminarPoderes(ESTADO_JUGANDO);
}

// ---------------------------------------------------------------- movement

void calcularDireccionNomper()
{
    // Turns happen only at a cell centre. A request made between cells, a reversal included, waits
    // for the next centre.
    if (enCentro(nomper->getXTranslate(), nomper->getYTranslate()) && nomper->getDir() != nomperNextDir)
        nomper->setDir(nomperNextDir);
}

bool hacerMovimientoNomper()
{
    // Between cells the move always goes on; at a centre it goes on only toward an open neighbour.
    if (!enCentro(nomper->getXTranslate(), nomper->getYTranslate())) return true;
    return vecinoAbierto(nomper->getXPos(), nomper->getYPos(), nomper->getDir());
}

void calcularCoordenadasNomper()
{
    int x = nomper->getXPos(), y = nomper->getYPos();
    float xT = nomper->getXTranslate(), yT = nomper->getYTranslate();
    darPaso(nomper->getDir(), x, y, xT, yT);
    nomper->setXPos(x);
    nomper->setYPos(y);
    nomper->setXTranslate(xT);
    nomper->setYTranslate(yT);
}

bool puedeMoverFantasma(int i, int d)
{
    const Fantasma* f = fantasmas[i];
    if (d == QUIET) return false;
    // At a centre any open direction is allowed. Between cells only the current direction is, so a
    // ghost never turns or reverses mid-cell.
    if (enCentro(f->getXTranslate(), f->getYTranslate())) return vecinoAbierto(f->getXPos(), f->getYPos(), d);
    return d == f->getDir();
}

void calcularCoordenadasFantasma(int i)
{
    Fantasma* f = fantasmas[i];
    int d = f->getDir();
    sembrar(static_cast<unsigned>(reloj(nullptr)));
    switch (f->getNumero()) {
        case 0: {
            const int dx = std::abs(nomper->getXPos() - f->getXPos());
            const int dy = std::abs(nomper->getYPos() - f->getYPos());
            // Ghost 0 heads for the Nomper on two draws out of three, along the axis with the
            // larger gap; ties go vertical. From (8, 9) with the Nomper at (2, 2), dx 6 < dy 7
            // gives DOWN.
            if (aleatorio() % 3 != 0) {
                if (dx > dy) {
                    d = nomper->getXPos() < f->getXPos() ? LEFT : RIGHT;
                } else {
                    d = nomper->getYPos() < f->getYPos() ? DOWN : UP;
                }
            }
            break;
        }
        case 1:
            // Ghosts 1 and 2 take the opposite of the arrow and the arrow itself, but only in a
            // frame where a key changed the wanted direction; otherwise they keep their course.
            if (changeDir) d = opuesta(nomperNextDir);
            break;
        case 2:
            if (changeDir) d = nomperNextDir;
            break;
        case 3:
            d = aleatorio() % 4;
            break;
        default:
            break;
    }
    // A ghost boxed in on all four sides stays where it is instead of drawing for ever.
    bool salida = false;
    for (int k = LEFT; k <= UP; ++k) salida = salida || puedeMoverFantasma(i, k);
    if (!salida) {
        // With QUIET, darPaso leaves the ghost in place.
        d = QUIET;
    } else {
        while (!puedeMoverFantasma(i, d)) d = aleatorio() % 4;
    }
    f->setDir(d);
    int x = f->getXPos(), y = f->getYPos();
    float xT = f->getXTranslate(), yT = f->getYTranslate();
    darPaso(d, x, y, xT, yT);
    f->setXPos(x);
    f->setYPos(y);
    f->setXTranslate(xT);
    f->setYTranslate(yT);
}

void setVelocidad(int v)
{
    // Values 1 to 5 give 1000, 200, 20, 10 and 2 steps per cell; other values keep the speed. A
    // change mid-cell keeps the offset, and the step that reaches ±1 still moves on to the next
    // cell.
    switch (v) {
        case 1:
            avance = 0.001f;
            break;
        case 2:
            avance = 0.005f;
            break;
        case 3:
            avance = 0.05f;
            break;
        case 4:
            avance = 0.1f;
            break;
        case 5:
            avance = 0.5f;
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- camera, input and menus

void initTransformation()
{
    // Until the window has a size, take the aspect of the size it is created with.
    const double a =
        (width > 0 && height > 0) ? double(height) / width : double(VENTANA_ALTO) / VENTANA_ANCHO;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // a is height over width. For 800 x 600, a = 0.75, so the near plane spans ±13.33 across and
    // ±10 up. A taller window widens the vertical span instead.
    if (a >= 1) {
        glFrustum(-MEDIO_LADO, MEDIO_LADO, -MEDIO_LADO * a, MEDIO_LADO * a, CERCA, LEJOS);
    } else {
        glFrustum(-MEDIO_LADO / a, MEDIO_LADO / a, -MEDIO_LADO, MEDIO_LADO, CERCA, LEJOS);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(OJO_X, OJO_Y, OJO_Z, 0, 0, 0, 0, 1, 0);
    glRotatef(rotY, 1, 0, 0);
    glRotatef(rotX, 0, 1, 0);
}

void reshape(int w, int h)
{
    glViewport(0, 0, w, h);
    // Stored for initTransformation, which reads them on the next frame.
    width = w;
    height = h;
}

void keyboard(unsigned char key, int, int)
{
    switch (key) {
        case TECLA_ESC:
            salir(0);
            break;
        case 'E':
        case 'e':
            empezarJuego();
            break;
        case '6':
            luzPos[0] += PASO_LUZ;
            glutSetCursor(GLUT_CURSOR_LEFT_SIDE);
            break;
        case '4':
            luzPos[0] -= PASO_LUZ;
            glutSetCursor(GLUT_CURSOR_RIGHT_SIDE);
            break;
        case '8':
            luzPos[1] += PASO_LUZ;
            glutSetCursor(GLUT_CURSOR_UP_DOWN);
            break;
        case '2':
            luzPos[1] -= PASO_LUZ;
            glutSetCursor(GLUT_CURSOR_BOTTOM_SIDE);
            break;
        case '1':
            luzPos[2] += PASO_LUZ;
            glutSetCursor(GLUT_CURSOR_NONE);
            break;
        case '3':
            luzPos[2] -= PASO_LUZ;
            glutSetCursor(GLUT_CURSOR_NONE);
            break;
        case '+':
            if (escala < ESCALA_MAX) escala += PASO_ESCALA;
            break;
        case '-':
            if (escala > ESCALA_MIN) escala -= PASO_ESCALA;
            break;
        case 'P':
        case 'p':
            // P toggles only between playing and paused; in any other state it changes nothing. On
            // resume, display, running as the idle callback, arms the timer again.
            if (estadoJuego == ESTADO_JUGANDO) {
                estadoJuego = ESTADO_PAUSADO;
                animating = false;
            } else if (estadoJuego == ESTADO_PAUSADO) {
                estadoJuego = ESTADO_JUGANDO;
                animating = true;
            }
            // A paused frame is requested so that the PAUSADO text shows.
            if (!animating) glutPostRedisplay();
            break;
        default:
            break;
    }
}

void special(int key, int, int)
{
    switch (key) {
        case GLUT_KEY_LEFT:
            nomperNextDir = LEFT;
            break;
        case GLUT_KEY_RIGHT:
            nomperNextDir = RIGHT;
            break;
        case GLUT_KEY_UP:
            nomperNextDir = UP;
            break;
        case GLUT_KEY_DOWN:
            nomperNextDir = DOWN;
            break;
        case GLUT_KEY_HOME:
            // Stops the steps without changing estadoJuego. E restarts them, and so does pausing
            // and resuming with P.
            animating = false;
            break;
        default:
            break;
    }
    // Compares against the current direction, so pressing the arrow the Nomper already follows
    // does not steer ghosts 1 and 2.
    if (nomper->getDir() != nomperNextDir) changeDir = 1;
}

void mouse(int button, int state, int, int)
{
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN) {
        glutSetCursor(GLUT_CURSOR_INFO);
        // Any other button, or a release, ends the drag.
        moverTablero = true;
    } else {
        moverTablero = false;
    }
}

void motion(int x, int y)
{
    if (!moverTablero) return;
    rotX = static_cast<float>(-std::llabs(static_cast<long long>(x) - mousePrevX));
    rotY = static_cast<float>(-std::llabs(static_cast<long long>(y) - mousePrevY));
    glutPostRedisplay();
}

void crearMenu()
{
    // The submenus are created first because glutAddSubMenu needs their ids. The main menu is
    // created last, so it is current when glutAttachMenu binds it to the right button.
    const int velocidad = glutCreateMenu(setVelocidad);
    glutAddMenuEntry("Muy lento", 1);
    glutAddMenuEntry("Lento", 2);
    glutAddMenuEntry("Normal", 3);
    glutAddMenuEntry("R\xe1pido", 4);
    glutAddMenuEntry("Muy r\xe1pido", 5);
    const int dibujo = glutCreateMenu(setWireframe);
    glutAddMenuEntry("Wireframe", WIREFRAME);
    glutAddMenuEntry("Facetado", FACETADO);
    glutAddMenuEntry("Interpolado", INTERPOLADO);
    glutAddMenuEntry("Textura", TEXTURA);
    const int luz = glutCreateMenu(setLuzColor);
    glutAddMenuEntry("Blanca", 1);
    glutAddMenuEntry("Roja", 2);
    glutAddMenuEntry("Verde", 3);
    glutAddMenuEntry("Azul", 4);
    const int sombra = glutCreateMenu(setSombreado);
    glutAddMenuEntry("Ambiente", 1);
    glutAddMenuEntry("Difusa", 2);
    glutAddMenuEntry("Especular", 3);
    glutCreateMenu(controlMenu);
    glutAddMenuEntry("Jugar", 1);
    glutAddSubMenu("Velocidad", velocidad);
    glutAddSubMenu("Tipo de dibujo", dibujo);
    glutAddSubMenu("Color de la luz", luz);
    glutAddSubMenu("Tipo de sombra", sombra);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}

void controlMenu(int value)
{
    // Only entry 1 exists. It reloads the current board and puts every character on its start cell
    // before the game starts.
    if (value != 1) return;
    reiniciarJuego();
    empezarJuego();
}

void setWireframe(int m)
{
    // An out-of-range or unchanged mode only redraws. A change rebuilds every list at once and
    // drops the pending requests, which the new lists replace; the ghosts are compiled with the
    // current estadoJuego.
    if (m >= WIREFRAME && m <= TEXTURA && m != drawType) {
        drawType = m;
        tablero->setTipoDibujo(m);
        tablero->crearDisplayList(LISTA_TABLERO, board);
        tableroPendiente = false;
        nomper->setTipoDibujo(m);
        nomper->crearDisplayList(LISTA_NOMPER);
        for (int i = 0; i < NUM_FANTASMAS; ++i) {
            fantasmas[i]->setTipoDibujo(m);
            fantasmas[i]->crearDisplayList(LISTA_FANTASMA + i, estadoJuego);
            fantasmaPendiente[i] = -1;
        }
    }
    glutPostRedisplay();
}

void setLuzColor(int c)
{
    const float* mascara = nullptr;
    static const float MASCARAS[4][3] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Any other value leaves the colours as they are and only sends them again.
    if (c >= 1 && c <= 4) mascara = MASCARAS[c - 1];
    if (mascara != nullptr) {
        for (int k = 0; k < 3; ++k) {
            // Scaled from the start-up values 0.4, 0.8 and 1, so red keeps only the red part of
            // each term.
            luzAmbiente[k] = 0.4f * mascara[k];
            luzDifusa[k] = 0.8f * mascara[k];
            luzEspecular[k] = 1.0f * mascara[k];
        }
    }
    glLightfv(GL_LIGHT1, GL_AMBIENT, luzAmbiente);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, luzDifusa);
    glLightfv(GL_LIGHT1, GL_SPECULAR, luzEspecular);
    glutPostRedisplay();
}

void setSombreado(int s)
{
    static const float SIN_BRILLO[4] = {0, 0, 0, 1};
    static const float CON_BRILLO[4] = {0.3f, 0.3f, 0.3f, 1};
    switch (s) {
        case 1:
            // With lighting off, plain vertex colours are drawn. dibujarTextos saves and restores
            // this state, so its own switch-off does not undo the choice.
            glDisable(GL_LIGHTING);
            break;
        case 2:
            glEnable(GL_LIGHTING);
            break;
        case 3:
            // Toggles between the start-up specular of 0.3 and none, with shininess 1 or 0.
            lightS = !lightS;
            glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, lightS ? CON_BRILLO : SIN_BRILLO);
            glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, lightS ? 1.0f : 0.0f);
            break;
        default:
            break;
    }
    glutPostRedisplay();
}
