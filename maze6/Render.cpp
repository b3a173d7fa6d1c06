// The frame, the rules of play, the timed sequences and the ghosts' and Nomper's moves.
#include "Render.h"

#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

int puntos = 0;
int racha = 0;
int pantalla = 0;
int pastillas_comidas = 0;
bool fin_pastilla = false;
bool esperando = false;
int tiempo_especial = 26000;
int resto = 0;
char msg[20];
char msg2[20];
int actual = 0;

// For example, paso_nom 2 moves the Nomper 0.6 units a frame, half a cell, and paso_pink 6 moves
// the pink ghost 0.2.
int paso_nom = 2, paso_cyan = 3, paso_red = 4, paso_orange = 5, paso_pink = 6;

static void armarTimerGlut(unsigned int ms, TimerCallback callback, int valor)
{
    glutTimerFunc(ms, callback, valor);
}

static void salirReal(int estado)
{
    std::exit(estado);
}

void (*armarTimer)(unsigned int, TimerCallback, int) = armarTimerGlut;
void (*salir)(int) = salirReal;

// Gathers pointers to one ghost's globals from World, so that loops can index the four ghosts;
// writes through these pointers change those globals.
struct Fantasma {
    float* pos;
    Direccion* dir;
    bool* out;
    bool* trancado;
    float* coef;
    int* paso;
    GhostType tipo;
    // The coef that finPeriodo restores; each value matches that ghost's starting coef in World.
    float coefReposo;
    bool saleSubiendo;  // also leaves the house when a move up ends at z <= 13
};

// The order must match the estado_ghost indices, because every loop uses i for both arrays.
static const Fantasma FANTASMAS[NUM_FANTASMAS] = {
    {cyan_pos, &cyan_dir, &cyan_out, &cyan_trancado, &cyan_coef, &paso_cyan, CYAN_GHOST, 0.7f, false},
    {red_pos, &red_dir, &red_out, &red_trancado, &red_coef, &paso_red, RED_GHOST, 0.8f, true},
    {orange_pos, &orange_dir, &orange_out, &orange_trancado, &orange_coef, &paso_orange, ORANGE_GHOST, 0.9f,
     true},
    {pink_pos, &pink_dir, &pink_out, &pink_trancado, &pink_coef, &paso_pink, PINK_GHOST, 1.0f, true},
};

static const int ESTADO_CAZANDO = 0;
static const int ESTADO_ASUSTADO = 1;
static const int ESTADO_COMIDO = 2;

static const int PUNTOS_PELOTA = 10;
static const int PUNTOS_PASTILLA = 50;
// Worked example: the first to fourth ghosts eaten on one pill give 200, 400, 800 and 1600 points.
static const int PUNTOS_FANTASMA = 100;  // times 2 to the power of racha

static const unsigned ESPERA_MUERTE = 3000;  // ms
static const unsigned ESPERA_TABLERO = 3000;
static const unsigned ESPERA_LISTO = 3000;
static const unsigned ESPERA_FIN = 6000;
static const unsigned SEGUNDO = 1000;

static const int FILA_SALIDA = 10;  // reaching it takes a ghost out of the house
static const float Z_SALIDA = 13;
static const double CELDA = 1.2;
static const int MAX_SORTEOS = 1000;  // bound of every "draw again" loop

GhostType tipoFantasma(int indice)
{
    return FANTASMAS[indice].tipo;
}

GhostType modeloFantasma(int indice)
{
    switch (estado_ghost[indice]) {
        case ESTADO_ASUSTADO:
            return TRANSP_GHOST;
        case ESTADO_COMIDO:
            return OJOS_GHOST;
        default:
            return FANTASMAS[indice].tipo;
    }
}

float* posicionFantasma(int indice)
{
    return FANTASMAS[indice].pos;
}

static Direccion opuesta(Direccion d)
{
    // Direcciones run clockwise, so adding 2 modulo 4 reverses them: ARRIBA (0) gives ABAJO (2),
    // and IZQUIERDA (3) gives DERECHA (1).
    return static_cast<Direccion>((d + 2) % 4);
}

// Draws rand() mod 4 until the direction is open at (x, z) and differs from `excluida` (-1: none).
// False, without drawing, when no direction qualifies; the draws are bounded either way.
static bool sortearDireccion(float x, float z, int excluida, Direccion* d)
{
    // The scan first confirms that some direction qualifies, so a cell with none skips the 1000
    // draws and leaves *d as it was.
    bool alguna = false;
    for (int r = 0; r < 4; ++r)
        if (r != excluida && puedeIr(x, z, static_cast<Direccion>(r))) alguna = true;
    if (!alguna) return false;
    for (int n = 0; n < MAX_SORTEOS; ++n) {
        int r = std::rand() % 4;
        if (r != excluida && puedeIr(x, z, static_cast<Direccion>(r))) {
            *d = static_cast<Direccion>(r);
            return true;
        }
    }
    // All 1000 draws missed; the lowest-numbered qualifying direction is taken, and the first scan
    // guarantees there is one.
    for (int r = 0; r < 4; ++r)
        if (r != excluida && puedeIr(x, z, static_cast<Direccion>(r))) {
            *d = static_cast<Direccion>(r);
            break;
        }
    return true;
}

bool enDiagonal(Coordenada a, Coordenada b)
{
    // The same cell counts too, since both distances are then 0.
    return std::abs(a.fila - b.fila) == std::abs(a.columna - b.columna);
}

static Direccion rnd(Direccion a, Direccion b)
{
    return std::rand() % 2 != 0 ? a : b;
}

// The choice of the steering tables, before the disturbance.
static Direccion eleccion(float gx, float gz, Coordenada g, Coordenada t, Direccion cur, bool* trancado)
{
    auto P = [&](Direccion d) { return puedeIr(gx, gz, d); };
    int dr = std::abs(g.fila - t.fila);
    int dc = std::abs(g.columna - t.columna);
    // During a detour the ghost keeps going until it reaches the target's line or the side towards
    // the target opens. Taking that side, or reversing at a dead end, ends the detour.
    if (*trancado) {
        bool vertical = cur == ARRIBA || cur == ABAJO;
        bool enLinea = vertical ? g.columna == t.columna : g.fila == t.fila;
        // Keeping cur towards a closed side would carry the ghost into a wall.
        if (enLinea && P(cur)) return cur;
        Direccion s =
            vertical ? (g.columna < t.columna ? DERECHA : IZQUIERDA) : (g.fila < t.fila ? ABAJO : ARRIBA);
        if (P(s)) {
            *trancado = false;
            return s;
        }
        if (P(cur)) return cur;
        *trancado = false;
        return opuesta(cur);
    }
    if (dc > dr) {
        Direccion h = g.columna < t.columna ? DERECHA : IZQUIERDA;
        if (P(h)) return h;
        if (g.fila < t.fila) {
            if (P(ABAJO)) return ABAJO;
            *trancado = true;
            return ARRIBA;
        }
        if (g.fila > t.fila) {
            if (P(ARRIBA)) return ARRIBA;
            *trancado = true;
            return ABAJO;
        }
        *trancado = true;
        if (P(ARRIBA) && P(ABAJO)) return rnd(ARRIBA, ABAJO);
        return P(ARRIBA) ? ARRIBA : ABAJO;
    }
    if (dc < dr) {
        Direccion v = g.fila < t.fila ? ABAJO : ARRIBA;
        if (P(v)) return v;
        if (g.columna < t.columna) {
            if (P(DERECHA)) return DERECHA;
            *trancado = true;
            return IZQUIERDA;
        }
        if (g.columna > t.columna) {
            if (P(IZQUIERDA)) return IZQUIERDA;
            *trancado = true;
            return DERECHA;
        }
        *trancado = true;
        if (P(DERECHA) && P(IZQUIERDA)) return rnd(DERECHA, IZQUIERDA);
        if (g.fila < t.fila) return P(IZQUIERDA) ? IZQUIERDA : DERECHA;
        return P(DERECHA) ? DERECHA : IZQUIERDA;
    }
    Direccion h = g.columna < t.columna ? DERECHA : IZQUIERDA;
    Direccion v = g.fila < t.fila ? ABAJO : ARRIBA;
    if (P(h) && P(v)) return rnd(h, v);
    if (!P(h) && !P(v)) {
        *trancado = true;
        // With both sides towards the target closed, the ghost draws one of the two directions
        // that lead away from it.
        return rnd(opuesta(h), opuesta(v));
    }
    return P(h) ? h : v;
}

// The two entrances of the tunnel, closed while the steering runs.
static const Coordenada ENTRADA_IZQUIERDA = {13, 5};
static const Coordenada ENTRADA_DERECHA = {13, 20};

Direccion getMejorDireccion(double gx, double gz, double tx, double tz, float coef, Direccion cur,
                            bool* trancado)
{
    // Seeding from relojSegundos makes the draws follow that clock seam, so a replaced clock gives
    // repeatable steering.
    std::srand(static_cast<unsigned>(relojSegundos()));
    Casilla& izquierda = tablero[ENTRADA_IZQUIERDA.fila][ENTRADA_IZQUIERDA.columna];
    Casilla& derecha = tablero[ENTRADA_DERECHA.fila][ENTRADA_DERECHA.columna];
    // These flags are cleared only for the steering below and restored before return, so the
    // Nomper still passes through these cells.
    izquierda.puede[IZQUIERDA] = false;
    derecha.puede[DERECHA] = false;
    Coordenada g = mundo2tablero(gx, gz);
    Coordenada t = mundo2tablero(tx, tz);
    Direccion best = eleccion(gx, gz, g, t, cur, trancado);
    // k runs from 0 to 99. With coef 0.7, k from 71 to 99 (29 in 100) swaps best for another open
    // direction. With coef 1.0 there is never a swap, and with coef 0 any k above 0 swaps. If no
    // other direction is open, best stays.
    int k = std::rand() % 100;
    if (k / 100.0 > coef) sortearDireccion(gx, gz, best, &best);
    izquierda.puede[IZQUIERDA] = true;
    derecha.puede[DERECHA] = true;
    return best;
}

static int indiceDe(GhostType tipo)
{
    for (int i = 0; i < NUM_FANTASMAS; ++i)
        if (FANTASMAS[i].tipo == tipo) return i;
    // -1 for a type absent from FANTASMAS, which getCam answers with ARRIBA.
    return -1;
}

// Target of the eyes going home: the centre of cell (10, 12), above the left door cell.
static const double CASA_X = 15.4;
static const double CASA_Z = 13.0;

Direccion getCam(GhostType tipo)
{
    int i = indiceDe(tipo);
    if (i < 0) return ARRIBA;
    const Fantasma& f = FANTASMAS[i];
    Coordenada g = mundo2tablero(f.pos[0], f.pos[2]);
    // The eyes have reached the home area. The ghost is reborn at the centre of a random cell in
    // columns 10 to 15 and rows 12 to 14, the same spread colocarFantasma uses, and it chases
    // again.
    if (g.fila >= 10 && g.fila <= 12 && g.columna >= 12 && g.columna <= 14) {
        f.pos[0] = (std::rand() % 6 + 11) * CELDA - 0.2;
        f.pos[2] = (std::rand() % 3 + 13) * CELDA - 0.2;
        // Drawn until open: the first move after the rebirth makes no passage test.
        Direccion d = ARRIBA;
        sortearDireccion(f.pos[0], f.pos[2], -1, &d);
        *f.out = false;
        *f.trancado = false;
        estado_ghost[i] = ESTADO_CAZANDO;
        return d;
    }
    // Eyes that end up in the lower house area recover there as well, and head down when that side
    // is open.
    if (g.fila >= 13 && g.fila <= 16 && g.columna >= 10 && g.columna <= 17) {
        *f.out = false;
        estado_ghost[i] = ESTADO_CAZANDO;
        if (puedeIr(f.pos[0], f.pos[2], ABAJO)) return ABAJO;
        // Down is closed along the house's lower wall; a fast ghost would step into it.
        Direccion d = ABAJO;
        sortearDireccion(f.pos[0], f.pos[2], -1, &d);
        return d;
    }
    // coef 1.0 disables the random swap, so the eyes always take the steering choice home.
    return getMejorDireccion(f.pos[0], f.pos[2], CASA_X, CASA_Z, 1.0f, *f.dir, f.trancado);
}

static void moverFantasma(int i, Coordenada p)
{
    const Fantasma& f = FANTASMAS[i];
    float& x = f.pos[0];
    float& z = f.pos[2];
    Coordenada g = mundo2tablero(x, z);
    // An eaten ghost crossing the exit row stays inside, so its eyes keep heading home.
    if (g.fila == FILA_SALIDA && estado_ghost[i] != ESTADO_COMIDO) *f.out = true;
    // On a diagonal with the Nomper, an outside ghost jumps a whole cell. For example, row 5
    // moving up gives z = 5.49 * 1.2 - 0.2 = 6.388, which maps to row 4, near that row's lower
    // edge.
    bool diag = enDiagonal(g, p) && *f.out;
    double s = CELDA / *f.paso;
    switch (*f.dir) {
        case ARRIBA:
            x = centroColumna(g.columna);
            z = diag ? (g.fila + 0.49) * CELDA - 0.2 : z - s;
            if (f.saleSubiendo && !*f.out && z <= Z_SALIDA) *f.out = true;
            break;
        case ABAJO:
            x = centroColumna(g.columna);
            z = diag ? (g.fila + 1.51) * CELDA - 0.2 : z + s;
            break;
        case DERECHA:
            z = centroFila(g.fila);
            if (diag)
                x = (g.columna + 1.51) * CELDA - 0.2;
            else
                x = x >= 31 ? -0.2 : x + s;
            break;
        case IZQUIERDA:
            z = centroFila(g.fila);
            if (diag)
                x = (g.columna + 0.49) * CELDA - 0.2;
            else
                x = x < 0 ? 31 : x - s;
            break;
    }
}

// Chooses the ghost's direction; false when it has no open side and stands still.
static bool elegirDireccion(int i)
{
    const Fantasma& f = FANTASMAS[i];
    if (*f.out) {
        if (estado_ghost[i] == ESTADO_COMIDO)
            *f.dir = getCam(f.tipo);
        else
            *f.dir =
                getMejorDireccion(f.pos[0], f.pos[2], nom_pos[0], nom_pos[2], *f.coef, *f.dir, f.trancado);
        return true;
    }
    return sortearDireccion(f.pos[0], f.pos[2], -1, f.dir);
}

// A whole-cell step taken from off the centre (after a speed change) can round past the next cell,
// into a wall the Nomper could never leave; such a step ends at the next cell's centre instead.
static void quedarseEnElVecino(Coordenada g, Direccion d)
{
    // Offsets indexed by Direccion in the order up, right, down, left.
    static const int DF[4] = {-1, 0, 1, 0}, DC[4] = {0, 1, 0, -1};
    Coordenada n = {g.fila + DF[d], g.columna + DC[d]};
    Coordenada c = mundo2tablero(nom_pos[0], nom_pos[2]);
    if (!casillaEn(c) || !casillaEn(n)) return;  // the tunnel's ends
    bool enG = c.fila == g.fila && c.columna == g.columna;
    bool enN = c.fila == n.fila && c.columna == n.columna;
    // Still in the start cell or its neighbour: the step stayed within one cell, so nothing needs
    // correcting.
    if (enG || enN) return;
    nom_pos[0] = centroColumna(n.columna);
    nom_pos[2] = centroFila(n.fila);
}

static void moverNomper()
{
    double s = CELDA / paso_nom;
    float& x = nom_pos[0];
    float& z = nom_pos[2];
    Coordenada g = mundo2tablero(x, z);
    switch (nom_dir) {
        case ARRIBA:
            // The passage test uses the cell being left. The move also recentres the cross axis,
            // so turns line up with the corridor.
            if (puedeIr(x, z, ARRIBA)) {
                comer(g);
                x = centroColumna(g.columna);
                z = z - s;
                quedarseEnElVecino(g, ARRIBA);
            } else if (puedeIr(x, z + s, ARRIBA)) {
                comer(g);
                z = centroFila(g.fila);
            }
            break;
        case ABAJO:
            if (puedeIr(x, z, ABAJO)) {
                comer(g);
                x = centroColumna(g.columna);
                z = z + s;
                quedarseEnElVecino(g, ABAJO);
            } else if (puedeIr(x, z - s, ABAJO)) {
                comer(g);
                z = centroFila(g.fila);
            }
            break;
        case IZQUIERDA:
            if (puedeIr(x, z, IZQUIERDA)) {
                comer(g);
                z = centroFila(g.fila);
                // Past the left edge of the tunnel row, the Nomper reappears at 31, the centre of
                // column 25.
                if (x < 0) {
                    x = 31;
                } else {
                    x = x - s;
                    quedarseEnElVecino(g, IZQUIERDA);
                }
            } else if (puedeIr(x + s, z, IZQUIERDA)) {
                comer(g);
                x = x < 0 ? 31 : centroColumna(g.columna);
            }
            break;
        case DERECHA:
            if (puedeIr(x, z, DERECHA)) {
                comer(g);
                z = centroFila(g.fila);
                if (x >= 31) {
                    x = -0.2;
                } else {
                    x = x + s;
                    quedarseEnElVecino(g, DERECHA);
                }
            } else if (puedeIr(x - s, z, DERECHA)) {
                comer(g);
                x = centroColumna(g.columna);
            }
            break;
    }
}

void pasoLogico()
{
    std::srand(static_cast<unsigned>(relojSegundos()));
    // The Nomper's cell is read before anyone moves, so the ghosts' diagonal jump uses his
    // position from before this frame's step.
    Coordenada p = mundo2tablero(nom_pos[0], nom_pos[2]);
    for (int i = 0; i < NUM_FANTASMAS; ++i)
        if (elegirDireccion(i)) moverFantasma(i, p);
    moverNomper();
}

void comer(Coordenada g)
{
    Casilla* c = casillaEn(g);
    if (!c) return;
    if (c->contenido == PELOTA) {
        puntos += PUNTOS_PELOTA;
        c->contenido = VACIO;
    } else if (c->contenido == PASTILLA) {
        // A new pill restarts the ghost points, so the next ghost eaten is worth 200 again.
        racha = 0;
        puntos += PUNTOS_PASTILLA;
        pastillas_comidas += 1;
        c->contenido = VACIO;
        // A period that ended unseen by idle must not cancel this new one.
        fin_pastilla = false;
        for (int i = 0; i < NUM_FANTASMAS; ++i) {
            if (estado_ghost[i] == ESTADO_COMIDO) continue;
            estado_ghost[i] = ESTADO_ASUSTADO;
            // The inner loop zeroes all four coefs whenever any ghost is not eaten, so every
            // ghost, eaten ones included, steers almost at random.
            for (const Fantasma& f : FANTASMAS) *f.coef = 0;
        }
        // Each pill arms its own period timer and raises pastillas_comidas; only the timer that
        // brings the count to 0 ends the period.
        armarTimer(tiempo_especial, timer, 1);
        // The value identifies this countdown chain; for example, board 1 with a pill at (2, 25)
        // gives 127.
        armarTimer(SEGUNDO, contador, pantalla * 100 + g.fila + g.columna);
        // With tiempo_especial 26000, the countdown starts at 26 - 3 = 23 seconds.
        resto = tiempo_especial / 1000 - 3;
        std::snprintf(msg2, sizeof msg2, "%d", resto);
    }
}

void colisiones()
{
    Coordenada n = mundo2tablero(nom_pos[0], nom_pos[2]);
    Coordenada g[NUM_FANTASMAS];
    // All ghost cells are read before any state changes, so a ghost eaten here does not affect the
    // tests for the others.
    for (int i = 0; i < NUM_FANTASMAS; ++i) g[i] = mundo2tablero(FANTASMAS[i].pos[0], FANTASMAS[i].pos[2]);
    bool vidaPerdida = false;
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        if (g[i].fila != n.fila || g[i].columna != n.columna) continue;
        if (estado_ghost[i] == ESTADO_ASUSTADO) {
            racha += 1;
            puntos += PUNTOS_FANTASMA * static_cast<int>(std::pow(2.0, racha));
            estado_ghost[i] = ESTADO_COMIDO;
        } else if (estado_ghost[i] == ESTADO_CAZANDO && !vidaPerdida) {
            muerte();
            // vidaPerdida limits the loss to one life per frame, even when several chasing ghosts
            // share the Nomper's cell.
            vidaPerdida = true;
        }
    }
}

double componerTexto()
{
    if (vidas <= 0) {
        std::snprintf(msg, sizeof msg, "GAME OVER");
        return 3;
    }
    if (esperando || puntos == 0 || pausa) {
        std::snprintf(msg, sizeof msg, "READY!");
        return 9;
    }
    std::snprintf(msg, sizeof msg, "%d", puntos);
    // The x shifts left by about one unit per digit. For example, 10 points gives 15 - 1.04 =
    // 13.96, and 990 gives about 12.0.
    return 15 - std::log10(puntos + 1.0);
}

void comprobarTableroLimpio()
{
    // esperando stays true until separador runs, so a cleared board adds only one life and one
    // board while that timer is pending.
    if (!comioTodo() || esperando) return;
    armarTimer(ESPERA_TABLERO, separador, 1);
    vidas += 1;
    pantalla += 1;
    esperando = true;
}

void finPeriodo()
{
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        // Eaten ghosts keep state 2, so their eyes still go home after the period ends.
        if (estado_ghost[i] != ESTADO_COMIDO) estado_ghost[i] = ESTADO_CAZANDO;
        *FANTASMAS[i].coef = FANTASMAS[i].coefReposo;
    }
    fin_pastilla = false;
}

bool comioTodo()
{
    for (int r = 0; r < FILAS; ++r)
        for (int c = 0; c < COLUMNAS; ++c)
            if (tablero[r][c].contenido != VACIO) return false;
    return true;
}

void muerte()
{
    vidas -= 1;
    // The last life starts the 6-second game-over wait; the ghosts and positions are left as they
    // are.
    if (vidas == 0) {
        armarTimer(ESPERA_FIN, separador3, 1);
        esperando = true;
        return;
    }
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        estado_ghost[i] = ESTADO_CAZANDO;
        *FANTASMAS[i].out = false;
    }
    armarTimer(ESPERA_MUERTE, separador4, 1);
    esperando = true;
    pausa = true;
    drawScene();
}

void timer(int)
{
    // Each period timer removes its own pill from the count; the final one sets fin_pastilla, and
    // idle applies it through finPeriodo.
    pastillas_comidas -= 1;
    if (pastillas_comidas == 0) {
        fin_pastilla = true;
        racha = 0;
    }
}

void contador(int valor)
{
    // The first tick claims the countdown. A second pill's chain stops at its first tick while the
    // older chain keeps counting down the resto that the second pill reset.
    if (actual == 0) actual = valor;
    if (actual != valor) return;
    resto -= 1;
    // Each tick re-arms itself one second later; drawScene shows msg2 only while resto is 0 or
    // more.
    armarTimer(SEGUNDO, contador, valor);
    std::snprintf(msg2, sizeof msg2, "%d", resto);
    if (resto < 0) actual = 0;
}

void separador(int)
{
    // The board and positions are rebuilt. esperando is cleared so this frame is drawn, and pausa
    // holds the play for three seconds until separador2.
    armarTimer(ESPERA_LISTO, separador2, 1);
    esperando = false;
    pausa = true;
    initTablero();
    initWorld();
    drawScene();
}

void separador2(int)
{
    pausa = false;
    esperando = false;
    drawScene();
}

void separador3(int)
{
    salir(0);
}

void separador4(int)
{
    // After a lost life only the positions are reset; pellets stay eaten. esperando stays true
    // until separador2 clears it.
    armarTimer(ESPERA_LISTO, separador2, 1);
    initWorld();
    drawScene();
}

static const double STROKE_ALTO = 153;  // stroke font units per text size unit
static const double INTERLINEA = 1.15;

void drawString(const char* texto, double x, double y, double tam)
{
    // For example, tam 5 gives scale 5 / 153, and the second line starts 5 * 1.15 = 5.75 units
    // lower.
    float escala = tam / STROKE_ALTO;
    glPushMatrix();
    glTranslatef(x, y, 0);
    glScalef(escala, escala, 1);
    int linea = 0;
    for (const char* c = texto; *c; ++c) {
        if (*c == '\n') {
            ++linea;
            glPopMatrix();
            glPushMatrix();
            // Each line restarts at x, one line lower than the one before.
            glTranslatef(x, y - tam * INTERLINEA * linea, 0);
            glScalef(escala, escala, 1);
        } else {
            glutStrokeCharacter(GLUT_STROKE_ROMAN, *c);
        }
    }
    glPopMatrix();
}

// Overlay and spare-life row placement.
static const double TEXTO_Y = 1.5;
static const double TEXTO_TAM = 5;
static const float CUENTA_Z = 18;
static const double CUENTA_X = 14, CUENTA_Y = 1, CUENTA_TAM = 4;
static const float VIDAS_Y = 0.6f, VIDAS_Z = 37, VIDAS_ESCALA = 0.5f;
static const float BOCA_VIDAS = 15;

void drawScene()
{
    if (esperando) return;
    // Collisions are tested with last frame's positions, before this frame's moves.
    colisiones();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    double x = componerTexto();
    drawString(msg, x, TEXTO_Y, TEXTO_TAM);
    if (resto >= 0) {
        glPushMatrix();
        glTranslatef(0, 0, CUENTA_Z);
        drawString(msg2, CUENTA_X, CUENTA_Y, CUENTA_TAM);
        glPopMatrix();
    }
    glLightfv(GL_LIGHT0, GL_POSITION, sun_pos);
    glPolygonMode(GL_FRONT_AND_BACK, alambres ? GL_LINE : GL_FILL);
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        const Fantasma& f = FANTASMAS[i];
        drawGhost(modeloFantasma(i), f.pos[0], f.pos[1], f.pos[2], *f.dir);
    }
    // The moves run between the two draws: the ghosts appear at their old positions and the Nomper
    // at his new one.
    if (!pausa) pasoLogico();
    drawNomper(nom_ang, nom_pos[0], nom_pos[1], nom_pos[2], nom_dir);
    // One icon per spare life. For example, vidas 3 places two icons, at x 3.4 and 4.6.
    for (int i = 1; i <= vidas - 1; ++i) {
        glPushMatrix();
        glTranslatef(centroColumna(i + 1), VIDAS_Y, VIDAS_Z);
        glScalef(VIDAS_ESCALA, VIDAS_ESCALA, VIDAS_ESCALA);
        drawNomper(BOCA_VIDAS, 0, 0, 0, IZQUIERDA);
        glPopMatrix();
    }
    drawObjects();
    drawPelotas();
    glPopMatrix();
    // Checked after the frame is drawn, so the final pellet is shown eaten before the pause
    // begins.
    comprobarTableroLimpio();
    glutSwapBuffers();
}

void idle()
{
    // The mouth and camera advance before the frame, and an ended power period is applied before
    // that frame's collisions.
    advanceTime(tiempoTranscurrido());
    if (fin_pastilla) finPeriodo();
    drawScene();
}
