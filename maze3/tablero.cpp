// The board module: maze, Nomper moves and rules, ghost footprint steering and moves, the frame pass.
#include "tablero.h"

#include <GL/freeglut.h>

#include <climits>

#include "fantasma.h"
#include "nomper_list.h"
#include "pared.h"

// x from 0 to 14 by rows, z from 0 to 14 across; never written.
const int tablero_base[TAM_TABLERO][TAM_TABLERO] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 5, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 5, 1},
    {1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1}, {1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1},
    {1, 1, 2, 1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 1, 1}, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1},
    {1, 2, 2, 1, 2, 2, 1, 2, 1, 2, 2, 1, 2, 2, 1}, {1, 2, 1, 1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 2, 1},
    {1, 2, 2, 1, 2, 2, 1, 1, 1, 2, 2, 1, 2, 2, 1}, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1},
    {1, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1, 1, 2, 1, 1}, {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
    {1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1}, {1, 5, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 5, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};

// Working copy of the maze in TAB_* codes; reiniciar refills it from tablero_base, and play writes
// only TAB_VACIA and TAB_NOMPER into it, so the walls never change.
int tablero[TAM_TABLERO][TAM_TABLERO];
int huellas[TAM_TABLERO][TAM_TABLERO];  // ghost way from each cell towards where the Nomper was seen
int pasadas[TAM_TABLERO][TAM_TABLERO];  // how often ghosts chose to enter each cell
DatosFantasma fantasmas[NUM_FANTASMAS];

// The Nomper's cell; dibujar_tablero also rewrites it each frame from wherever it finds
// TAB_NOMPER.
int x_nomper = 11, z_nomper = 7;
// The Nomper's offset from its cell centre, in cells; avanzar zeroes the axis it is not moving on,
// so after a move at most one of the two is nonzero.
double rel_x = 0, rel_z = 0;
int estado_nomper = NOMPER_NORMAL;
int poder = 0;  // frames of power left; runs on below 0
int vidas = 5;
const int nomx_ini = 11, nomz_ini = 7;
const int fanx_ini = 7, fanz_ini = 7;

int DURACION = 200;       // power period, frames
double AVANCE = 0.2;      // Nomper step per tick, cells
double AVANCE_FAN = 0.2;  // ghost step per tick, cells
// Taken off AVANCE_FAN for a frightened ghost's step, so at the start values such a ghost moves
// 0.15 cells per tick.
double ATRASO_FAN = 0.05;

// Display lists holding the two ball materials; iniListas takes their ids from glGenLists on the
// first dibujar_tablero, which then sets inicializadas.
static GLuint MAT_BOLA_COMUN = 0;
static GLuint MAT_BOLA_MAGICA = 0;
static bool inicializadas = false;

static const int DURACION_INICIAL = 200;
static const double AVANCE_INICIAL = 0.2;
static const double ATRASO_INICIAL = 0.05;
static const int VIDAS_INICIALES = 5;
// Level steps: each cleared board shortens the power by 20 frames, adds 0.025 cells to both steps
// and adds 0.01 to the frightened delay.
static const int PASO_DURACION = 20;
static const double PASO_AVANCE = 0.025;
static const double PASO_ATRASO = 0.01;
static const double AVANCE_MINIMO = 0.05;  // no slower step is taken below this
static const int SESGO_EJE = 10;           // favours going on, penalises turning back

// Resets and speed

static void limpiar_rastros()
{
    // Clears visit counts and footprints, so after a death or reset no ghost steers by marks left
    // from the Nomper's earlier position.
    for (int x = 0; x < TAM_TABLERO; x++)
        for (int z = 0; z < TAM_TABLERO; z++) {
            pasadas[x][z] = 0;
            huellas[x][z] = DIR_NINGUNA;
        }
}

// Puts a ghost back in the home cell, centred, facing DIR_ARRIBA and chasing, with no way
// forbidden for the walk home; angulo is left alone, so murio keeps it and reiniciar sets it to 0
// itself.
static void fantasma_a_casa(DatosFantasma& f)
{
    f.x = fanx_ini;
    f.z = fanz_ini;
    f.dx = 0;
    f.dz = 0;
    f.dir = DIR_ARRIBA;
    f.estado = FAN_CAZANDO;
    f.prohibida_x = DIR_NINGUNA;
    f.prohibida_z = DIR_NINGUNA;
}

// The full reset; a cleared board keeps the speeds it has reached.
static void reiniciar(bool velocidades_iniciales)
{
    for (DatosFantasma& f : fantasmas) {
        fantasma_a_casa(f);
        f.angulo = 0;
    }
    // Copying the base board brings back every ball eaten so far.
    for (int x = 0; x < TAM_TABLERO; x++)
        for (int z = 0; z < TAM_TABLERO; z++) tablero[x][z] = tablero_base[x][z];
    limpiar_rastros();
    // The start cell holds a common ball in tablero_base; writing the Nomper code over it removes
    // that ball, so it never counts towards quedan_bolas.
    tablero[nomx_ini][nomz_ini] = TAB_NOMPER;
    estado_nomper = NOMPER_NORMAL;
    x_nomper = nomx_ini;
    z_nomper = nomz_ini;
    rel_x = 0;
    rel_z = 0;
    // Lives are refilled on every reset, including the one that follows a cleared board.
    vidas = VIDAS_INICIALES;
    // Only a full reset returns power length and speeds to their start values; reiniciar(false)
    // keeps what aumentar_velocidad has reached.
    if (velocidades_iniciales) {
        DURACION = DURACION_INICIAL;
        AVANCE = AVANCE_INICIAL;
        AVANCE_FAN = AVANCE_INICIAL;
        ATRASO_FAN = ATRASO_INICIAL;
    }
}

// The full reset with start speeds; fin_de_cuadro also calls it once vidas reaches 0.
void inicializar_tab()
{
    reiniciar(true);
}

// Called from dibujar_tablero when the dying Nomper's drawing reports done: the Nomper goes back
// to the start cell and the ghosts home, while the balls eaten so far stay eaten.
void murio()
{
    tablero[x_nomper][z_nomper] = TAB_VACIA;
    tablero[nomx_ini][nomz_ini] = TAB_NOMPER;
    x_nomper = nomx_ini;
    z_nomper = nomz_ini;
    rel_x = 0;
    rel_z = 0;
    // If this brings vidas to 0, fin_de_cuadro at the end of the same frame resets the whole game.
    vidas--;
    limpiar_rastros();
    estado_nomper = NOMPER_NORMAL;
    for (DatosFantasma& f : fantasmas) fantasma_a_casa(f);
}

// There is no upper limit: each call shortens the power by PASO_DURACION whatever value it has.
void aumentar_velocidad()
{
    DURACION -= PASO_DURACION;
    AVANCE += PASO_AVANCE;
    AVANCE_FAN += PASO_AVANCE;
    ATRASO_FAN += PASO_ATRASO;
}

void disminuir_velocidad()
{
    // The check comes before the step, so AVANCE stops at the first value at or below
    // AVANCE_MINIMO.
    if (AVANCE <= AVANCE_MINIMO) return;
    DURACION += PASO_DURACION;
    AVANCE -= PASO_AVANCE;
    AVANCE_FAN -= PASO_AVANCE;
    ATRASO_FAN -= PASO_ATRASO;
}

// The Nomper

static bool es_pared(int x, int z)
{
    return tablero[x][z] == TAB_PARED;
}

// Power lasts DURACION frames, counted down by contar_poder; a ghost already going home keeps
// going home and does not become frightened.
void comio_la_pastilla()
{
    estado_nomper = NOMPER_PODEROSO;
    poder = DURACION;
    for (DatosFantasma& f : fantasmas)
        if (f.estado != FAN_REGRESANDO) f.estado = FAN_ASUSTADO;
}

// Enters the neighbouring cell: the cell left is empty, what lies in the new one is eaten.
static void entrar(int x, int z)
{
    tablero[x_nomper][z_nomper] = TAB_VACIA;
    x_nomper = x;
    z_nomper = z;
    // The magic ball is checked before the cell is overwritten with TAB_NOMPER, which would hide
    // it.
    if (tablero[x][z] == TAB_BOLA_MAGICA) comio_la_pastilla();
    tablero[x][z] = TAB_NOMPER;
    // Each entry renews the footprints along the four straight lines out from the new cell.
    procesar_huellas(x, z);
}

// One step along an axis: `rel` is the offset on it, `otro` the other axis's offset, (vx, vz) the
// neighbouring cell in the direction of travel and `signo` that direction's sense, +1 or -1.
static void avanzar(double& rel, double& otro, int vx, int vz, int signo)
{
    // The other axis's offset is dropped even when the step is blocked, so the Nomper snaps onto
    // the line it is moving along.
    otro = 0;
    if (es_pared(vx, vz)) return;
    rel += signo * AVANCE;
    // rel*signo turns a negative offset into a distance; with AVANCE 0.225, rel goes 0.225, 0.45,
    // 0.675, 0.9, 1.125, and that fifth tick enters the cell and drops the 0.125 overshoot.
    if (rel * signo >= 1) {
        rel = 0;
        entrar(vx, vz);
    }
}

void mover_arriba()
{
    avanzar(rel_z, rel_x, x_nomper, z_nomper + 1, 1);
}

void mover_derecha()
{
    avanzar(rel_x, rel_z, x_nomper - 1, z_nomper, -1);
}

void mover_izquierda()
{
    avanzar(rel_x, rel_z, x_nomper + 1, z_nomper, 1);
}

void mover_abajo()
{
    avanzar(rel_z, rel_x, x_nomper, z_nomper - 1, -1);
}

// A turn along the x axis: free while moving along x or standing, otherwise only at a cell centre.
static bool puedo_girar_x(int d, int x)
{
    // `d` is the direction the Nomper is moving in now, and `x` the column it wants to enter.
    if (es_pared(x, z_nomper)) return false;
    if (d == DIR_NINGUNA || d == DIR_DERECHA || d == DIR_IZQUIERDA) return true;
    // During a z move the turn waits until rel_z is exactly 0, which happens when avanzar enters a
    // cell or a move along x clears it.
    return (d == DIR_ARRIBA || d == DIR_ABAJO) && rel_z == 0;
}

static bool puedo_girar_z(int d, int z)
{
    if (es_pared(x_nomper, z)) return false;
    if (d == DIR_NINGUNA || d == DIR_ARRIBA || d == DIR_ABAJO) return true;
    return (d == DIR_DERECHA || d == DIR_IZQUIERDA) && rel_x == 0;
}

bool puedo_mover_der(int d)
{
    return puedo_girar_x(d, x_nomper - 1);
}

bool puedo_mover_izq(int d)
{
    return puedo_girar_x(d, x_nomper + 1);
}

bool puedo_mover_up(int d)
{
    return puedo_girar_z(d, z_nomper + 1);
}

bool puedo_mover_down(int d)
{
    return puedo_girar_z(d, z_nomper - 1);
}

float dame_posx()
{
    // The drawn position in cells, offset included: x_nomper 11 with rel_x -0.4 gives 10.6.
    return (float)(x_nomper + rel_x);
}

float dame_posz()
{
    return (float)(z_nomper + rel_z);
}

// A ghost in the Nomper's cell: a chasing one kills it, any other is eaten by a powered Nomper.
static void contacto(DatosFantasma& f)
{
    // Only whole cells are compared and offsets are ignored; a ghost going home passes through the
    // Nomper untouched.
    if (f.x != x_nomper || f.z != z_nomper || f.estado == FAN_REGRESANDO) return;
    // A ghost that got home during the power is chasing again, so it kills even a powered Nomper.
    if (f.estado == FAN_CAZANDO)
        estado_nomper = NOMPER_MURIENDO;
    else if (estado_nomper == NOMPER_PODEROSO)
        f.estado = FAN_REGRESANDO;
}

void procesar_nomper(int d)
{
    // A dying Nomper neither moves nor collides; proximo_frame_muerto is called in place of
    // proximo_frame_vivo.
    if (estado_nomper == NOMPER_MURIENDO) {
        proximo_frame_muerto();
        return;
    }
    switch (d) {
        case DIR_IZQUIERDA:
            mover_izquierda();
            break;
        case DIR_DERECHA:
            mover_derecha();
            break;
        case DIR_ARRIBA:
            mover_arriba();
            break;
        case DIR_ABAJO:
            mover_abajo();
            break;
        default:
            break;
    }
    // Contact is checked here after the Nomper moves and again in procesar_fantasmas after each
    // ghost moves, so a meeting counts whichever side entered the cell.
    for (DatosFantasma& f : fantasmas) contacto(f);
    proximo_frame_vivo();
}

// The frame pass

void contar_poder()
{
    // Counting on below INT_MIN would overflow; any value that low stays away from 0 all the same.
    if (poder > INT_MIN) poder--;
    // Power ends only on the frame where poder reaches exactly 0 while powered, and ghosts going
    // home keep going.
    if (poder == 0 && estado_nomper == NOMPER_PODEROSO) {
        estado_nomper = NOMPER_NORMAL;
        for (DatosFantasma& f : fantasmas)
            if (f.estado != FAN_REGRESANDO) f.estado = FAN_CAZANDO;
    }
}

void fin_de_cuadro(bool quedan_bolas)
{
    // Only common balls set quedan_bolas, so a board whose last remaining balls are magic ones
    // counts as cleared.
    if (!quedan_bolas) {
        aumentar_velocidad();
        reiniciar(false);
    }
    // This runs after the cleared-board reset, which refills vidas, so it fires only when the last
    // life went while balls remain.
    if (vidas == 0) inicializar_tab();
}

// glGenLists needs a current GL context; dibujar_tablero runs this once, on its first call.
static void iniListas()
{
    static const GLfloat magica[4] = {1, 0.3f, 0.3f, 1};
    static const GLfloat comun[4] = {0.3f, 0.3f, 1, 1};
    MAT_BOLA_COMUN = glGenLists(1);
    MAT_BOLA_MAGICA = glGenLists(1);
    glNewList(MAT_BOLA_MAGICA, GL_COMPILE);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, magica);
    glMaterialfv(GL_FRONT, GL_SPECULAR, magica);
    glMaterialf(GL_FRONT, GL_SHININESS, 100);
    glEndList();
    glNewList(MAT_BOLA_COMUN, GL_COMPILE);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, comun);
    glMaterialfv(GL_FRONT, GL_SPECULAR, comun);
    glMaterialf(GL_FRONT, GL_SHININESS, 100);
    glEndList();
}

static void setMaterialBolaComun()
{
    glCallList(MAT_BOLA_COMUN);
}

static void setMaterialBolaMagica()
{
    glCallList(MAT_BOLA_MAGICA);
}

static void girar_nomper(int d)
{
    // Turns the model about y to face d: 90° for abajo, 270° for arriba, 180° for derecha;
    // izquierda (x+1) gets no turn.
    switch (d) {
        case DIR_ABAJO:
            glRotatef(90, 0, 1, 0);
            break;
        case DIR_ARRIBA:
            glRotatef(270, 0, 1, 0);
            break;
        case DIR_DERECHA:
            glRotatef(180, 0, 1, 0);
            break;
        default:
            break;
    }
}

void dibujar_tablero(int d)
{
    if (!inicializadas) {
        iniListas();
        inicializadas = true;
    }
    // The power counts down once per drawn frame, before the board is drawn.
    contar_poder();
    bool quedan_bolas = false;
    // Each cell is drawn at (x, 0, z): a cube for a wall, otherwise a floor square with its
    // content raised by 0.5.
    for (int x = 0; x < TAM_TABLERO; x++)
        for (int z = 0; z < TAM_TABLERO; z++) {
            glPushMatrix();
            glTranslatef((float)x, 0, (float)z);
            if (tablero[x][z] == TAB_PARED) {
                glColor3f(1, 0, 0);
                npDrawCube();
            } else {
                npDrawSquare();
                glTranslatef(0, 0.5f, 0);
                switch (tablero[x][z]) {
                    case TAB_BOLA:
                        setMaterialBolaComun();
                        glutSolidSphere(0.1, 10, 10);
                        quedan_bolas = true;
                        break;
                    case TAB_BOLA_MAGICA:
                        setMaterialBolaMagica();
                        glutSolidSphere(0.2, 10, 10);
                        break;
                    case TAB_NOMPER:
                        // The Nomper is drawn at its in-between position, 0.7 above the floor in
                        // all and scaled to a tenth.
                        glTranslatef((float)rel_x, 0.2f, (float)rel_z);
                        glColor3f(0.4f, 0, 0.1f);
                        x_nomper = x;
                        z_nomper = z;
                        glScalef(0.1f, 0.1f, 0.1f);
                        girar_nomper(d);
                        // Once the death drawing reports done, murio moves the Nomper code to the
                        // start cell in the middle of this scan.
                        if (estado_nomper != NOMPER_MURIENDO)
                            dibujar_nom_vivo();
                        else if (dibujar_nom_muerto())
                            murio();
                        break;
                    default:
                        break;
                }
            }
            glPopMatrix();
        }
    // The end-of-frame rules run after all drawing, using the ball count gathered in the scan.
    dibujar_fantasmas();
    fin_de_cuadro(quedan_bolas);
}

// Ghosts: footprints

void procesar_huellas(int x, int z)
{
    // Walks each straight line out from (x, z) until a wall, marking every cell with the ghost way
    // back towards (x, z); the border walls stop every walk. From the start cell (11, 7) both x
    // walks stop at once, (11, 8) to (11, 13) get DIR_ABAJO and (11, 6) to (11, 1) get DIR_ARRIBA.
    // Marks elsewhere stay until consumed or cleared.
    for (int k = x + 1; tablero[k][z] != TAB_PARED; k++) huellas[k][z] = DIR_IZQUIERDA;
    for (int k = x - 1; tablero[k][z] != TAB_PARED; k--) huellas[k][z] = DIR_DERECHA;
    for (int k = z + 1; tablero[x][k] != TAB_PARED; k++) huellas[x][k] = DIR_ABAJO;
    for (int k = z - 1; tablero[x][k] != TAB_PARED; k--) huellas[x][k] = DIR_ARRIBA;
}

// Ghosts: steering

// The neighbour of (x, z) in ghost direction d; false for a code that names no way.
static bool vecino(int x, int z, int d, int& vx, int& vz)
{
    // Ghost sense, derecha being x+1; for an unknown code (vx, vz) is left equal to (x, z).
    vx = x;
    vz = z;
    switch (d) {
        case DIR_ARRIBA:
            vz++;
            return true;
        case DIR_ABAJO:
            vz--;
            return true;
        case DIR_DERECHA:
            vx++;
            return true;
        case DIR_IZQUIERDA:
            vx--;
            return true;
        default:
            return false;
    }
}

bool puedo_mover(int x, int z, int d)
{
    int vx, vz;
    // False for DIR_NINGUNA or any unknown code, as well as for a wall.
    return vecino(x, z, d, vx, vz) && tablero[vx][vz] != TAB_PARED;
}

// Counts a decision made at (x, z) against the cell chosen, not the cell left; menos_visitada
// reads these counts.
void pase(int x, int z, int d)
{
    int vx, vz;
    // A count that has reached the top stays there instead of overflowing.
    if (vecino(x, z, d, vx, vz) && pasadas[vx][vz] < INT_MAX) pasadas[vx][vz]++;
}

int dame_mejor_dir(int i)
{
    // Chasing: takes the first neighbour, in the order of caminos, whose footprint leads on
    // towards the Nomper, and consumes that mark so it steers only once.
    const DatosFantasma& f = fantasmas[i];
    // Per neighbour: its way, and the mark that points back at the ghost's own cell.
    static const int caminos[4][2] = {{DIR_ARRIBA, DIR_ABAJO},
                                      {DIR_ABAJO, DIR_ARRIBA},
                                      {DIR_DERECHA, DIR_IZQUIERDA},
                                      {DIR_IZQUIERDA, DIR_DERECHA}};
    // Marks lie only on open cells, since procesar_huellas stops at walls. With the Nomper seen
    // from (11, 7) and a ghost at (11, 9), (11, 10) holds DIR_ABAJO, which points back at the
    // ghost, and is skipped; (11, 8) also holds DIR_ABAJO and is taken.
    for (const auto& c : caminos) {
        int vx, vz;
        vecino(f.x, f.z, c[0], vx, vz);
        int& marca = huellas[vx][vz];
        if (marca != DIR_NINGUNA && marca != c[1]) {
            marca = DIR_NINGUNA;
            return c[0];
        }
    }
    return DIR_NINGUNA;
}

int dame_otra_dir(int i)
{
    // Frightened: a neighbour whose footprint points away from the ghost shows that the Nomper
    // lies beyond it; the ghost flees the other way, or sideways into an unmarked cell, and
    // consumes the triggering mark. Blocks are tried in order and the first that yields a way
    // wins.
    const DatosFantasma& f = fantasmas[i];
    const int x = f.x, z = f.z;
    struct Bloque {
        int tx, tz, marca;  // triggering neighbour and its mark
        int opciones[3];    // ways tried in order; the last two need an unmarked neighbour
    };
    static const Bloque bloques[4] = {
        {0, 1, DIR_ARRIBA, {DIR_ABAJO, DIR_IZQUIERDA, DIR_DERECHA}},
        {0, -1, DIR_ABAJO, {DIR_ARRIBA, DIR_IZQUIERDA, DIR_DERECHA}},
        {-1, 0, DIR_IZQUIERDA, {DIR_DERECHA, DIR_ABAJO, DIR_ARRIBA}},
        {1, 0, DIR_DERECHA, {DIR_IZQUIERDA, DIR_ABAJO, DIR_ARRIBA}},
    };
    for (const Bloque& b : bloques) {
        int& disparo = huellas[x + b.tx][z + b.tz];
        if (disparo != b.marca) continue;
        // With the Nomper seen from (11, 7) and a ghost at (11, 9), (11, 8) holds DIR_ABAJO, so
        // the second block fires and DIR_ARRIBA into (11, 10) is returned; the first option is
        // checked only for walls, not for marks.
        for (int k = 0; k < 3; k++) {
            const int d = b.opciones[k];
            if (!puedo_mover(x, z, d)) continue;
            int vx, vz;
            vecino(x, z, d, vx, vz);
            if (k > 0 && huellas[vx][vz] != DIR_NINGUNA) continue;
            disparo = DIR_NINGUNA;
            return d;
        }
    }
    return DIR_NINGUNA;
}

// Walking home: an x step towards the home cell is preferred, then a z step; a preferred way that
// is blocked or forbidden is marked forbidden, and each step taken forbids its own reverse.
int dame_regreso_dir(int i)
{
    DatosFantasma& f = fantasmas[i];
    const int hx = fanx_ini, hz = fanz_ini;
    // At home the ghost chases again and no way is returned, so dir_fantasma leaves the first step
    // out to menos_visitada.
    if (f.x == hx && f.z == hz) {
        f.estado = FAN_CAZANDO;
        f.dx = 0;
        f.dz = 0;
        f.prohibida_x = DIR_NINGUNA;
        f.prohibida_z = DIR_NINGUNA;
        return DIR_NINGUNA;
    }
    // A ban on one axis is dropped when the last move ran along the other axis.
    if (f.dir == DIR_ARRIBA || f.dir == DIR_ABAJO)
        f.prohibida_x = DIR_NINGUNA;
    else
        f.prohibida_z = DIR_NINGUNA;
    // From (11, 9) towards (7, 7), izquierda into (10, 9) is a wall, so prohibida_x becomes
    // DIR_IZQUIERDA; abajo into (11, 8) is then returned, forbidding arriba next and lifting the x
    // ban.
    if (hx > f.x) {
        if (puedo_mover(f.x, f.z, DIR_DERECHA) && f.prohibida_x != DIR_DERECHA) {
            f.prohibida_x = DIR_IZQUIERDA;
            f.prohibida_z = DIR_NINGUNA;
            return DIR_DERECHA;
        }
        f.prohibida_x = DIR_DERECHA;
    }
    if (hx < f.x) {
        if (puedo_mover(f.x, f.z, DIR_IZQUIERDA) && f.prohibida_x != DIR_IZQUIERDA) {
            f.prohibida_x = DIR_DERECHA;
            f.prohibida_z = DIR_NINGUNA;
            return DIR_IZQUIERDA;
        }
        f.prohibida_x = DIR_IZQUIERDA;
    }
    if (hz < f.z) {
        if (puedo_mover(f.x, f.z, DIR_ABAJO) && f.prohibida_z != DIR_ABAJO) {
            f.prohibida_z = DIR_ARRIBA;
            f.prohibida_x = DIR_NINGUNA;
            return DIR_ABAJO;
        }
        f.prohibida_z = DIR_ABAJO;
    }
    if (hz > f.z) {
        if (puedo_mover(f.x, f.z, DIR_ARRIBA) && f.prohibida_z != DIR_ARRIBA) {
            f.prohibida_z = DIR_ABAJO;
            f.prohibida_x = DIR_NINGUNA;
            return DIR_ARRIBA;
        }
        f.prohibida_z = DIR_ARRIBA;
    }
    // When every way is blocked or forbidden, the choice falls to menos_visitada.
    return DIR_NINGUNA;
}

// Where the rule gives nothing: the least-visited open neighbour, biased towards going on.
static int menos_visitada(const DatosFantasma& f)
{
    const int x = f.x, z = f.z;
    int resultado = DIR_NINGUNA;
    // Starts above any count a cell can reach, also after a bias, so that an open neighbour is always found
    // however often the cells around have been passed.
    long long mejor = (long long)INT_MAX + SESGO_EJE + 1;
    // Ways are weighed in the order arriba, abajo, derecha, izquierda, and a later one wins only
    // with a strictly lower count, so ties go to the earlier way.
    if (puedo_mover(x, z, DIR_ARRIBA)) {
        resultado = DIR_ARRIBA;
        mejor = pasadas[x][z + 1];
    }
    // The bias shifts the best count so far, so it also makes sideways turns harder; moving arriba
    // with counts arriba 3, abajo 0, derecha 2, izquierda 5, the best drops to -7, nothing beats
    // it, and arriba is kept.
    if (f.dir == DIR_ABAJO) mejor += SESGO_EJE;
    if (f.dir == DIR_ARRIBA) mejor -= SESGO_EJE;
    if (puedo_mover(x, z, DIR_ABAJO) && pasadas[x][z - 1] < mejor) {
        resultado = DIR_ABAJO;
        mejor = pasadas[x][z - 1];
    }
    if (puedo_mover(x, z, DIR_DERECHA) && pasadas[x + 1][z] < mejor) {
        resultado = DIR_DERECHA;
        mejor = pasadas[x + 1][z];
    }
    // The same bias for izquierda, set against whichever count is best so far.
    if (f.dir == DIR_IZQUIERDA) mejor += SESGO_EJE;
    if (f.dir == DIR_DERECHA) mejor -= SESGO_EJE;
    if (puedo_mover(x, z, DIR_IZQUIERDA) && pasadas[x - 1][z] < mejor) resultado = DIR_IZQUIERDA;
    return resultado;
}

int dir_fantasma(int i)
{
    int d = DIR_NINGUNA;
    // Chasing follows footprints, frightened flees them, and going home walks towards the home
    // cell; an unknown state has no rule and goes straight to the fallback.
    switch (fantasmas[i].estado) {
        case FAN_CAZANDO:
            d = dame_mejor_dir(i);
            break;
        case FAN_ASUSTADO:
            d = dame_otra_dir(i);
            break;
        case FAN_REGRESANDO:
            d = dame_regreso_dir(i);
            break;
        default:
            break;
    }
    return d != DIR_NINGUNA ? d : menos_visitada(fantasmas[i]);
}

// Ghosts: movement

void mover_fantasma(int d, int i, double paso)
{
    DatosFantasma& f = fantasmas[i];
    int sx, sz;  // the step's sense on each axis
    // vecino from (0, 0) yields the unit step, e.g. (-1, 0) for DIR_IZQUIERDA; DIR_NINGUNA leaves
    // the ghost and its dir untouched.
    if (!vecino(0, 0, d, sx, sz)) return;
    f.dir = d;
    double& offset = sx != 0 ? f.dx : f.dz;
    (sx != 0 ? f.dz : f.dx) = 0;
    // One of sx and sz is 0, so their sum is the sense, +1 or -1.
    const int signo = sx + sz;
    offset += signo * paso;
    // This is the same crossing rule as avanzar, but with no wall check, so the way passed in must
    // already be open.
    if (offset * signo >= 1) {
        offset = 0;
        f.x += sx;
        f.z += sz;
    }
}

void procesar_fantasmas()
{
    // While the Nomper is dying, every ghost stands still.
    if (estado_nomper == NOMPER_MURIENDO) return;
    for (int i = 0; i < NUM_FANTASMAS; i++) {
        DatosFantasma& f = fantasmas[i];
        int d = f.dir;
        // A new way is chosen, and counted by pase, only at a cell centre, when both offsets are
        // exactly 0 after a crossing; between cells the ghost keeps f.dir.
        if (f.dx == 0 && f.dz == 0) {
            d = dir_fantasma(i);
            pase(f.x, f.z, d);
        }
        // At the start values a frightened ghost steps 0.15 per tick and crosses a cell on the
        // seventh tick, at 1.05.
        const double paso = f.estado == FAN_ASUSTADO ? AVANCE_FAN - ATRASO_FAN : AVANCE_FAN;
        mover_fantasma(d, i, paso);
        contacto(f);
    }
}
