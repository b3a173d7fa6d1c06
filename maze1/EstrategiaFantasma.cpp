// The ghost strategies' shared step choice: four candidates ordered by the target, the first open one wins.
#include "EstrategiaFantasma.h"

#include <cmath>

#include "Fantasma.h"
#include "Mapa.h"

Movimiento EstrategiaFantasma::elegirPaso(Posicion objetivo, bool huir)
{
    Mapa* mapa = fantasma->getMapa();
    const DireccionMov d = fantasma->getDireccion();
    const Posicion g = fantasma->getPosicion();
    const float dz = objetivo.z - g.z;
    const float dx = objetivo.x - g.x;

    Posicion zMas, zMenos, xMas, xMenos;
    llenarCoords(zMas, zMenos, g, 1, 'z');
    llenarCoords(xMas, xMenos, g, 1, 'x');
    const Movimiento haciaZ = dz >= 0 ? Movimiento{ABAJO, zMas} : Movimiento{ARRIBA, zMenos};
    const Movimiento lejosZ = dz >= 0 ? Movimiento{ARRIBA, zMenos} : Movimiento{ABAJO, zMas};
    const Movimiento haciaX = dx >= 0 ? Movimiento{DERECHA, xMas} : Movimiento{IZQUIERDA, xMenos};
    const Movimiento lejosX = dx >= 0 ? Movimiento{IZQUIERDA, xMenos} : Movimiento{DERECHA, xMas};

    Movimiento candidatos[4];
    if (!huir) {
        const bool primeroZ = std::fabs(dz) > std::fabs(dx);
        candidatos[0] = primeroZ ? haciaZ : haciaX;
        candidatos[1] = primeroZ ? haciaX : haciaZ;
        candidatos[2] = primeroZ ? lejosZ : lejosX;
        candidatos[3] = primeroZ ? lejosX : lejosZ;
    } else {
        const bool primeroZ = std::fabs(dx) > std::fabs(dz);
        candidatos[0] = primeroZ ? lejosZ : lejosX;
        candidatos[1] = primeroZ ? lejosX : lejosZ;
        candidatos[2] = primeroZ ? haciaZ : haciaX;
        candidatos[3] = primeroZ ? haciaX : haciaZ;
    }

    const DireccionMov reversa = dirOpuesta(d);
    for (const Movimiento& c : candidatos) {
        if (c.direccion != reversa && mapa->posicionOcupable(c.posicion)) return c;
    }
    // A dead end: turning back is the only way out; with no way at all the ghost waits in place.
    const Posicion atras = moverPosicion(g, reversa);
    if (mapa->posicionOcupable(atras)) return Movimiento{reversa, atras};
    return Movimiento{d, g};
}
