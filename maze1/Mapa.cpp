// Board rules: building the cells from the wall grid, moving the pieces by the collision protocol, resets.
#include "Mapa.h"

#include "Bola.h"
#include "Fantasma.h"
#include "Nomper.h"
#include "Pared.h"

// The y of every piece on the board.
static const float ALTURA_PIEZAS = 1.25f;
static const float X_TUNEL = 22;  // one cell beyond either end of the tunnel row z = 0
static const float X_BOCA_TUNEL = 20;
static const float RADIO_COMUN = 0.5f;
static const float RADIO_MAGICA = 0.75f;
// The points for eating a frightened ghost.
static const int PUNTOS_FANTASMA = 200;

// Not const because the Fantasma constructor takes float*; it reads only the first three values of
// each row.
static float colorFantasma[NUM_FANTASMAS][4] = {
    {0.308f, 0.615f, 0.824f, 1.0f},
    {0.956f, 0.588f, 0.176f, 1.0f},
    {0.678f, 1.0f, 0.356f, 1.0f},
    {0.501f, 1.0f, 1.0f, 1.0f},
};
// Three ghosts start in the house row z = -2 and one on the exit cell; these are the cells that
// posBolaValida keeps free of pellets.
static const Posicion INICIO_FANTASMA[NUM_FANTASMAS] = {
    {0, ALTURA_PIEZAS, -2}, {-2, ALTURA_PIEZAS, -2}, {2, ALTURA_PIEZAS, -2}, {0, ALTURA_PIEZAS, -4}};
static float colorNomper[4] = {0.925f, 0.988f, 0.486f, 1.0f};
static const Posicion INICIO_NOMPER = {0, ALTURA_PIEZAS, 2};

// The two ends of the tunnel lead to the cells at the other side of the row z = 0.
static Posicion envolverTunel(Posicion p)
{
    // Only the row z = 0 wraps: x = 22 becomes -20 and -22 becomes 20, so a step past one end
    // lands on the cell at the other.
    if (p.z == 0 && p.x == X_TUNEL)
        p.x = -X_BOCA_TUNEL;
    else if (p.z == 0 && p.x == -X_TUNEL)
        p.x = X_BOCA_TUNEL;
    return p;
}

Mapa::Mapa(bool mapa[LADO_GRILLA][LADO_GRILLA])
{
    // One Pared object fills every wall cell, so wall cells share it and compare equal to pared.
    pared = new Pared();
    // casa and salidaCasa are set before the ghosts exist, because each ghost's constructor asks
    // for the exit.
    casa = Posicion{0, ALTURA_PIEZAS, -2};
    salidaCasa = Posicion{0, ALTURA_PIEZAS, -4};
    bolasRestantes = BOLAS_COMUNES;
    for (int i = 0; i < LADO_MAPA; i++) {
        for (int j = 0; j < LADO_MAPA; j++) {
            const Posicion p = {(float)log2Graf(i, 'x'), ALTURA_PIEZAS, (float)log2Graf(j, 'z')};
            // Cell (i, j) reads entry (2i, 2j) of the wall grid, that is, every second row and
            // column.
            if (mapa[2 * i][2 * j])
                grilla[i][j] = pared;
            else if (posBolaValida(i, j))
                grilla[i][j] =
                    posBolaMagica(i, j) ? new Bola(MAGICA, RADIO_MAGICA, p) : new Bola(COMUN, RADIO_COMUN, p);
            else
                grilla[i][j] = nullptr;
        }
    }
    estadoJuego = JUGANDO;
    for (int f = 0; f < NUM_FANTASMAS; f++)
        fantasmas[f] = new Fantasma(colorFantasma[f], INICIO_FANTASMA[f], ARRIBA, this);
    nomper = new Nomper(colorNomper, INICIO_NOMPER, this);
}

Mapa::~Mapa()
{
    for (Fantasma*& f : fantasmas) {
        delete f;
        f = nullptr;
    }
    // The ghosts and the Nomper are freed first; the shared pared is skipped in the cell loop and
    // deleted once, after it.
    delete nomper;
    for (auto& columna : grilla)
        for (ObjetoMapa* o : columna)
            if (o != nullptr && o != pared) delete o;
    delete pared;
}

// Returns false only on the Nomper's start, the three house cells and the exit; every other open
// cell gets a pellet.
bool Mapa::posBolaValida(int i, int j)
{
    const int x = log2Graf(i, 'x');
    const int z = log2Graf(j, 'z');
    const bool inicioNomper = x == 0 && z == 2;
    const bool casaFantasmas = z == -2 && (x == -2 || x == 0 || x == 2);
    const bool salida = x == 0 && z == -4;
    return !(inicioNomper || casaFantasmas || salida);
}

// The four corner cells, at x and z of ±18.
bool Mapa::posBolaMagica(int i, int j)
{
    const int x = log2Graf(i, 'x');
    const int z = log2Graf(j, 'z');
    return (x == 18 || x == -18) && (z == 18 || z == -18);
}

// Anything outside -20 to 20 counts as wall. The float test is needed because at x = -21 graf2Log
// gives (-21 + 20) / 2 = 0 by truncation, which would pass the index test.
ObjetoMapa* Mapa::celda(Posicion p)
{
    const int i = graf2Log((int)p.x, 'x');
    const int j = graf2Log((int)p.z, 'z');
    const bool dentro = p.x >= -20 && p.x <= 20 && p.z >= -20 && p.z <= 20;
    if (!dentro || i < 0 || i >= LADO_MAPA || j < 0 || j >= LADO_MAPA) return pared;
    return grilla[i][j];
}

// Checks the ghosts first in array order, then the Nomper, then the cell, so when two ghosts share
// a cell the first one answers.
ObjetoMapa* Mapa::obtengoElemento(Posicion p)
{
    for (Fantasma* f : fantasmas) {
        if (posIguales(f->getPosicion(), p)) {
            // Eyes never meet anything: the cell answers as if no later piece stood there.
            if (f->getEstado() == COMIDO) return celda(p);
            return f;
        }
    }
    if (posIguales(nomper->getPosicion(), p)) return nomper;
    return celda(p);
}

bool Mapa::posicionOcupable(Posicion p)
{
    // The two tunnel ends beyond the board count as open, although celda would report them as
    // wall.
    if (p.z == 0 && (p.x == X_TUNEL || p.x == -X_TUNEL)) return true;
    ObjetoMapa* o = celda(p);
    // Empty cells and pellets, eaten or not, are open.
    return !(o != nullptr && o->getTipo() == TIPO_PARED);
}

void Mapa::moverNomper(DireccionMov d)
{
    // For example, at (20, 1.25, 0) moving DERECHA, x = 22 wraps to -20.
    const Posicion destino = envolverTunel(moverPosicion(nomper->getPosicion(), d));
    ObjetoMapa* e = obtengoElemento(destino);
    if (e == nullptr) {
        nomper->setPosicion(destino, d);
        return;
    }
    switch (e->colision(nomper)) {
        case PASA:
            nomper->setPosicion(destino, d);
            break;
        // On death the Nomper does not move; reiniciarJuego then either resets the pieces or ends
        // the game.
        case MUERE_NOMPER:
            nomper->decVidas();
            reiniciarJuego();
            break;
        case FANTASMA_COMIDO:
            nomper->setPosicion(destino, d);
            nomper->addContador();
            nomper->addPuntaje(PUNTOS_FANTASMA);
            break;
        case BOLA_COMIDA: {
            // Only common pellets are counted down, so the screen is passed with the last common
            // pellet.
            bolasRestantes--;
            nomper->setPosicion(destino, d);
            nomper->addPuntaje(static_cast<Bola*>(e)->getPuntaje());
            if (bolasRestantes == 0) pasarPantalla();
            break;
        }
        case BOLA_MAGICA_COMIDA:
            nomper->setPosicion(destino, d);
            nomper->addPuntaje(static_cast<Bola*>(e)->getPuntaje());
            nomper->setEstado(PODEROSO);
            // Ghosts that are already eyes stay COMIDO and keep heading home.
            for (Fantasma* f : fantasmas)
                if (f->getEstado() != COMIDO) f->setEstado(ASUSTADO);
            break;
        default:
            break;
    }
}

void Mapa::moverFantasmas()
{
    for (Fantasma* f : fantasmas) moverFantasma(f, f->getMovimiento());
}

// The ghost moves only onto an empty cell or on PASA. Any other answer, BLOQUEA included, leaves
// its position and direction unchanged.
void Mapa::moverFantasma(Fantasma* g, Movimiento m)
{
    const Posicion destino = envolverTunel(m.posicion);
    ObjetoMapa* e = obtengoElemento(destino);
    bool seMovio = false;
    if (e == nullptr) {
        seMovio = true;
    } else {
        switch (e->colision(g)) {
            case PASA:
                seMovio = true;
                break;
            case FANTASMA_COMIDO:
                g->setEstado(COMIDO);
                break;
            case NOMPER_MUERTO:
                reiniciarJuego();
                break;
            default:
                break;
        }
    }
    if (!seMovio) return;
    g->setPosicion(destino, m.direccion);
    // State changes are made after the move, from the cell just entered.
    const bool enCasa = posIguales(destino, casa);
    switch (g->getEstado()) {
        case COMIDO:
            if (enCasa) {
                // Eyes that reach the house come back frightened while the Nomper is still
                // PODEROSO; otherwise they start leaving again, turned ARRIBA.
                g->setEstado(nomper->getEstado() == PODEROSO ? ASUSTADO : SALIENDO);
                g->setDireccion(ARRIBA);
            }
            break;
        case CAZANDO:
            if (enCasa) {
                g->setEstado(SALIENDO);
                g->setDireccion(ARRIBA);
            }
            break;
        case SALIENDO:
            // Reaching the exit cell switches the ghost to hunting.
            if (posIguales(destino, salidaCasa)) g->setEstado(CAZANDO);
            break;
        case ASUSTADO:
            break;
    }
}

// Once the timer has brought the Nomper back to NORMAL, frightened ghosts hunt again; eyes stay
// COMIDO.
void Mapa::decNomperTimer()
{
    nomper->decTimer();
    if (nomper->getEstado() == NORMAL)
        for (Fantasma* f : fantasmas)
            if (f->getEstado() == ASUSTADO) f->setEstado(CAZANDO);
}

// Non-empty, non-wall cells that pass posBolaValida hold the Bola objects built by the
// constructor. The count is reset to the common pellets only.
void Mapa::reiniciarBolas()
{
    for (int i = 0; i < LADO_MAPA; i++)
        for (int j = 0; j < LADO_MAPA; j++)
            if (grilla[i][j] != nullptr && grilla[i][j] != pared && posBolaValida(i, j))
                static_cast<Bola*>(grilla[i][j])->reiniciarBola();
    bolasRestantes = BOLAS_COMUNES;
}

void Mapa::reiniciarJuego()
{
    // With no lives left the game ends and nothing is reset, so the pieces stay where they are.
    if (nomper->estaMuerto()) {
        estadoJuego = FIN_JUEGO;
        return;
    }
    for (Fantasma* f : fantasmas) f->reiniciarFantasma();
    nomper->reiniciarNomper();
}

void Mapa::pasarPantalla()
{
    // Every pellet comes back, the ghosts return to their starts and the Nomper is reset.
    reiniciarBolas();
    for (Fantasma* f : fantasmas) f->reiniciarFantasma();
    nomper->reiniciarNomper();
}

// Unlike pasarPantalla, this leaves the pellets as they are.
void Mapa::resetearJuego()
{
    for (Fantasma* f : fantasmas) f->reiniciarFantasma();
    nomper->resetearNomper();
}

Posicion Mapa::getPosicionNomper()
{
    return nomper->getPosicion();
}

int Mapa::getPuntaje()
{
    return nomper->getPuntaje();
}

int Mapa::getVidas()
{
    return nomper->getVidas();
}

// The shared pared's draw runs once per wall cell; eaten pellets draw nothing.
void Mapa::drawAllObjects()
{
    for (Fantasma* f : fantasmas) f->draw();
    nomper->draw();
    drawBalls();
}

void Mapa::drawBalls()
{
    for (int i = 0; i < LADO_MAPA; i++)
        for (int j = 0; j < LADO_MAPA; j++)
            if (grilla[i][j] != nullptr) grilla[i][j]->draw();
}
