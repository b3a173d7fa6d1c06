// The logical board built from the board text, and the rules of movement of the Nomper and the ghosts.
#include "logica.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Every pick in estrategiaRandom2 goes through this pointer, so replacing it makes the ghosts'
// steering repeatable.
int (*aleatorio)() = std::rand;

namespace {

// Characters listed here become CELDA_PARED in cargarInfo; any character that cargarInfo does not
// match becomes CELDA_ABIERTA.
const char* const CARACTERES_PARED = "-<>ATaotxy|";
const float ALTURA_BOLA = 3;
const float LEJOS = 65536.0f;  // farther than any two cells
const float RADIO_CAZA = 12;   // cells within which ghost 0 chases the Nomper

// A no-pellet region of the board: rows and columns, both ends included.
struct Region {
    int fila1, fila2, columna1, columna2;
};
// Cells in these rectangles get no pellet even when the board text marks them 'n' or 'm'; e.g. row
// 11, column 10 falls in the first rectangle.
const Region SIN_BOLAS[] = {{10, 12, 9, 13}, {8, 9, 0, 3}, {8, 9, 19, 22}, {13, 14, 0, 3}, {13, 14, 19, 22}};

bool esPared(char c)
{
    // strchr also finds the terminator of CARACTERES_PARED, so without the '\0' test a NUL
    // character would count as a wall.
    return c != '\0' && std::strchr(CARACTERES_PARED, c) != nullptr;
}

// NINGUNO and any out-of-range value give NINGUNO, which matches no direction in the loop of
// estrategiaPersigue.
PuntoCardinal contraria(int d)
{
    switch (d) {
        case NORTE:
            return SUR;
        case SUR:
            return NORTE;
        case ESTE:
            return OESTE;
        case OESTE:
            return ESTE;
        default:
            return NINGUNO;
    }
}

// The result is a reference so that estrategiaPersigue can close a move in place; NINGUNO and any
// other value fall to oeste.
bool& abierto(Mov_posible& p, PuntoCardinal d)
{
    switch (d) {
        case NORTE:
            return p.norte;
        case SUR:
            return p.sur;
        case ESTE:
            return p.este;
        default:
            return p.oeste;
    }
}

int vecina(const Info_pos* info, Int_coord c, PuntoCardinal d)
{
    return celda(info, darNuevaCoordenada(c, d));
}

}  // namespace

int celda(const Info_pos* info, Int_coord c)
{
    // Because off-board cells read as walls, edge and tunnel cells can ask for their neighbours
    // without their own bounds check.
    if (c.y < 0 || c.y >= MAPA_FILAS || c.x < 0 || c.x >= MAPA_COLUMNAS) return CELDA_PARED;
    return info->celdas[c.y][c.x];
}

// Gives false inside any SIN_BOLAS rectangle, both ends included, and true everywhere else.
bool posValida(int fila, int columna)
{
    for (const Region& r : SIN_BOLAS)
        if (fila >= r.fila1 && fila <= r.fila2 && columna >= r.columna1 && columna <= r.columna2)
            return false;
    return true;
}

bool igualesIntCoord(const Int_coord& a, const Int_coord& b)
{
    return a.x == b.x && a.y == b.y;
}

// Straight-line distance in cells; e.g. from (0,0) to (3,4) it is 5.
float darDistancia(Int_coord a, Int_coord b)
{
    const int dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

Int_coord darNuevaCoordenada(Int_coord c, PuntoCardinal d)
{
    switch (d) {
        case NORTE:
            return {c.x, c.y - 1};
        case ESTE:
            return {c.x + 1, c.y};
        case SUR:
            return {c.x, c.y + 1};
        case OESTE:
            return {c.x - 1, c.y};
        default:
            return c;
    }
}

// The order north, east, south, west decides diagonal steps; e.g. from (5,5) to (6,4) gives NORTE,
// to (6,6) gives ESTE, and equal cells give NINGUNO.
PuntoCardinal darDireccion(Int_coord a, Int_coord b)
{
    if (b.y < a.y) return NORTE;
    if (b.x > a.x) return ESTE;
    if (b.y > a.y) return SUR;
    if (b.x < a.x) return OESTE;
    return NINGUNO;
}

void cargarInfo(Info_pos* info, mapa_data* mapa)
{
    if (!mapa) return;
    // The ticks start staggered at 0..3, so with equal ticksPorCelda the ghosts reach their cell
    // change on different ticks.
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        info->tick[i] = i;
        info->dirFantasma[i] = NINGUNO;
    }
    int bolas = 0;
    for (int fila = 0; fila < MAPA_FILAS; ++fila) {
        for (int columna = 0; columna < MAPA_COLUMNAS; ++columna) {
            const char c = mapa->filas[fila][columna];
            const Int_coord aqui = {columna, fila};
            // 'B', 'P', the ghost digits and pellet cells keep this value, so they are open cells;
            // only their coordinates or pellets are recorded.
            int valor = CELDA_ABIERTA;
            if (esPared(c)) {
                valor = CELDA_PARED;
            } else if (c == '_') {
                valor = CELDA_PUERTA;
            } else if (c == 'S') {
                valor = CELDA_TUNEL_OESTE;
                info->tunelOeste = aqui;
            } else if (c == 's') {
                valor = CELDA_TUNEL_ESTE;
                info->tunelEste = aqui;
            } else if (c == 'B') {
                info->casa = aqui;
            } else if (c == 'P') {
                info->posNomper = aqui;
                info->dirNomper = OESTE;
            } else if (c >= '0' && c <= '3') {
                // actual and siguiente both start on the ghost's own cell, with dirFantasma
                // NINGUNO, so the first step of movimiento takes its direction from afterNext.
                info->actual[c - '0'] = aqui;
                info->siguiente[c - '0'] = aqui;
            } else if ((c == 'n' || c == 'm') && posValida(fila, columna)) {
                // The pellet sits at the cell centre in world units, ALTURA_BOLA high; e.g. row 2,
                // column 5 gives x 20 and z 8; 'm' makes a power pellet.
                info->bolas[bolas++] = {c == 'm' ? 1 : 0, 0, LADO_CELDA * columna, ALTURA_BOLA,
                                        LADO_CELDA * fila};
            }
            info->celdas[fila][columna] = valor;
        }
    }
    // Both counts start equal; cantidadBolas then falls as pellets are eaten, while totalBolas
    // stays the bound of the drawing loop.
    info->totalBolas = info->cantidadBolas = bolas;
    info->cuentaPersecucion = CUENTA_PERSECUCION;
}

// True only for a quarter turn; a reversal, the same direction, or NINGUNO as the current
// direction is not a change.
bool cambiaDireccion(PuntoCardinal actual, PuntoCardinal nueva)
{
    if (actual == NORTE || actual == SUR) return nueva == ESTE || nueva == OESTE;
    if (actual == ESTE || actual == OESTE) return nueva == NORTE || nueva == SUR;
    return false;
}

bool puedeMover(Info_pos* info, nomper_char* n, PuntoCardinal d)
{
    const Int_coord c = info->posNomper;
    // An exact comparison: the Nomper moves in whole world units and the cell centres lie
    // LADO_CELDA units apart, so it lands exactly on each centre.
    const bool enCentro = n->pos.x == LADO_CELDA * c.x && n->pos.z == LADO_CELDA * c.y;
    // Between centres only moves along the current axis are allowed; e.g. heading ESTE the Nomper
    // may turn OESTE but not NORTE.
    if (!enCentro) return !cambiaDireccion(static_cast<PuntoCardinal>(info->dirNomper), d);
    const int aqui = celda(info, c);
    // On a tunnel cell only east and west are open.
    if (aqui == CELDA_TUNEL_OESTE || aqui == CELDA_TUNEL_ESTE) return d == ESTE || d == OESTE;
    switch (d) {
        case NORTE:
            return vecina(info, c, NORTE) != CELDA_PARED;
        case SUR: {
            const int sur = vecina(info, c, SUR);
            // South into a door is closed to the Nomper, while north only checks for a wall.
            return sur != CELDA_PARED && sur != CELDA_PUERTA;
        }
        case ESTE:
        case OESTE:
            return vecina(info, c, d) != CELDA_PARED;
        default:
            return false;
    }
}

// Moves by the whole of v in x and z, leaving y as it is; with the unit vectors of vectorDe that
// is one world unit per call.
void nomperMover(XYZ v, float, nomper_char* n)
{
    n->pos.x += v.x;
    n->pos.z += v.z;
}

void ActualizarPosicionLogica(nomper_char* n, Info_pos* info)
{
    // Rounds to the nearest cell; e.g. x 22 gives column 6 (5.5 rounds away from zero), x 21 gives
    // 5, and x -2 gives -1, which timernomperMover takes as a tunnel exit.
    info->posNomper.x = static_cast<int>(std::round(n->pos.x / LADO_CELDA));
    info->posNomper.y = static_cast<int>(std::round(n->pos.z / LADO_CELDA));
}

// NINGUNO leaves the facing as it was.
void orientacionDe(PuntoCardinal d, float orientacion[2])
{
    switch (d) {
        case NORTE:
            orientacion[0] = 0, orientacion[1] = 0;
            break;
        case ESTE:
            orientacion[0] = 0, orientacion[1] = -1;
            break;
        case SUR:
            orientacion[0] = -1, orientacion[1] = 0;
            break;
        case OESTE:
            orientacion[0] = 0, orientacion[1] = 1;
            break;
        default:
            break;
    }
}

XYZ vectorDe(PuntoCardinal d)
{
    switch (d) {
        case NORTE:
            return {0, 0, -1};
        case ESTE:
            return {1, 0, 0};
        case SUR:
            return {0, 0, 1};
        case OESTE:
            return {-1, 0, 0};
        default:
            return {0, 0, 0};
    }
}

void moverFantasma(PuntoCardinal d, fantasma_char* f)
{
    orientacionDe(d, f->orientacion);
}

// For each ghost whose tick has reached ticksPorCelda, the ghost arrives at siguiente and takes
// afterNext, planned earlier by movimientoFantasmas, as its next cell; ghosts still between cells
// are skipped.
void movimiento(Info_pos* info)
{
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        if (info->tick[i] < info->ticksPorCelda[i]) continue;
        info->invertir[i] = false;
        info->tick[i] = 0;
        info->actual[i] = info->siguiente[i];
        // Leaving through the west tunnel end heading west jumps to the cell just west of the east
        // end, and the reverse; dirFantasma is kept for the jump.
        if (igualesIntCoord(info->actual[i], info->tunelOeste) && info->dirFantasma[i] == OESTE) {
            info->siguiente[i] = darNuevaCoordenada(info->tunelEste, OESTE);
        } else if (igualesIntCoord(info->actual[i], info->tunelEste) && info->dirFantasma[i] == ESTE) {
            info->siguiente[i] = darNuevaCoordenada(info->tunelOeste, ESTE);
        } else {
            info->siguiente[i] = info->afterNext[i];
            // The direction is derived from the two cells, so afterNext must be next to siguiente;
            // otherwise darDireccion picks by its order.
            info->dirFantasma[i] = darDireccion(info->actual[i], info->siguiente[i]);
        }
    }
}

// A door directly north allows only north and south, not sideways; south into a door is always
// closed here, and estrategiaPersigue reopens it for the trip home.
Mov_posible movimientosPosibles(Info_pos* info, Int_coord c)
{
    const bool puertaAlNorte = vecina(info, c, NORTE) == CELDA_PUERTA;
    const int sur = vecina(info, c, SUR);
    Mov_posible p;
    p.norte = vecina(info, c, NORTE) != CELDA_PARED;
    p.sur = sur != CELDA_PARED && sur != CELDA_PUERTA;
    p.este = vecina(info, c, ESTE) != CELDA_PARED && !puertaAlNorte;
    p.oeste = vecina(info, c, OESTE) != CELDA_PARED && !puertaAlNorte;
    return p;
}

// Tries the four moves in a random order: it starts at a random index and steps on to the next
// untried one. The first open move that does not reverse dirFantasma is stored in afterNext; if
// none qualifies, afterNext keeps its old value.
void estrategiaRandom2(Info_pos* info, int i, Mov_posible posibles)
{
    const Int_coord s = info->siguiente[i];
    const int dir = info->dirFantasma[i];
    bool probado[4] = {false, false, false, false};
    for (int vez = 0; vez < 4; ++vez) {
        // The cast to unsigned keeps the index in 0..3 even if a replaced aleatorio returns a
        // negative value.
        int k = static_cast<int>(static_cast<unsigned>(aleatorio()) % 4);
        while (probado[k]) k = (k + 1) % 4;
        probado[k] = true;
        // Index order of the pick: 0 west, 1 east, 2 north, 3 south.
        if (k == 0 && posibles.oeste && dir != ESTE) {
            info->afterNext[i] = {s.x - 1, s.y};
            return;
        }
        if (k == 1 && posibles.este && dir != OESTE) {
            info->afterNext[i] = {s.x + 1, s.y};
            return;
        }
        if (k == 2 && posibles.norte && dir != SUR) {
            info->afterNext[i] = {s.x, s.y - 1};
            return;
        }
        if (k == 3 && posibles.sur && dir != NORTE) {
            info->afterNext[i] = {s.x, s.y + 1};
            return;
        }
    }
}

void estrategiaRandom(Info_pos* info, int i)
{
    estrategiaRandom2(info, i, movimientosPosibles(info, info->siguiente[i]));
}

void estrategiaPersigue(Info_pos* info, int i, Int_coord objetivo)
{
    const Int_coord s = info->siguiente[i];
    Mov_posible posibles = movimientosPosibles(info, s);
    if (igualesIntCoord(objetivo, info->casa) && vecina(info, s, SUR) == CELDA_PUERTA) posibles.sur = true;
    // The distance to the target from each of the four neighbours of siguiente, indexed by
    // PuntoCardinal.
    float distancia[4];
    for (int d = NORTE; d <= OESTE; ++d)
        distancia[d] = darDistancia(objetivo, darNuevaCoordenada(s, static_cast<PuntoCardinal>(d)));
    // Two rounds: after the second only the nearest open moves are left.
    const PuntoCardinal orden[] = {NORTE, ESTE, SUR, OESTE, NORTE, ESTE, SUR};
    const PuntoCardinal atras = contraria(info->dirFantasma[i]);
    // A running minimum: an open move farther than the best seen so far is closed. E.g. N 5, E 3,
    // S 4, W 3: the first round keeps N, E and W and closes S; the second round closes N, leaving
    // E and W. The reversal is skipped and left open, and estrategiaRandom2 refuses it anyway.
    float mejor = LEJOS;
    for (PuntoCardinal d : orden) {
        bool& libre = abierto(posibles, d);
        if (!libre || d == atras) continue;
        if (mejor >= distancia[d])
            mejor = distancia[d];
        else
            libre = false;
    }
    // On the door cell a ghost in normal mode is offered north instead of south.
    if (celda(info, s) == CELDA_PUERTA && info->modo[i] == MODO_NORMAL) {
        posibles.sur = false;
        posibles.norte = true;
    }
    estrategiaRandom2(info, i, posibles);
}

// Plans afterNext for ghost i: back to actual when a reversal is pending, toward casa when eaten,
// toward the Nomper for ghost 0 within RADIO_CAZA cells while its count is not zero, and a random
// turn otherwise.
void movimientoFantasmas(Info_pos* info, int i)
{
    if (info->invertir[i]) {
        info->afterNext[i] = info->actual[i];
    } else if (info->modo[i] == MODO_A_CASA) {
        estrategiaPersigue(info, i, info->casa);
    } else if (i == 0 && info->cuentaPersecucion != 0 &&
               darDistancia(info->posNomper, info->actual[0]) < RADIO_CAZA) {
        estrategiaPersigue(info, 0, info->posNomper);
    } else {
        estrategiaRandom(info, i);
    }
    // Ghost 0's count drops on each of its plans; a plan made at 0 skips the chase and resets the
    // count to CUENTA_PERSECUCION.
    if (i == 0) {
        if (info->cuentaPersecucion == 0)
            info->cuentaPersecucion = CUENTA_PERSECUCION;
        else
            --info->cuentaPersecucion;
    }
}

void posicionFantasma(const Info_pos* info, int i, fantasma_char* f)
{
    // How far into its step the ghost is, in world units, because a cell is 4 units wide; e.g.
    // tick 3 of 4 gives 3, and tick 3 of 7 gives 1 by integer division.
    const int s = info->tick[i] * 4 / info->ticksPorCelda[i];
    const XYZ v = vectorDe(static_cast<PuntoCardinal>(info->dirFantasma[i]));
    f->pos.x = LADO_CELDA * info->actual[i].x + s * v.x;
    f->pos.z = LADO_CELDA * info->actual[i].y + s * v.z;
}
