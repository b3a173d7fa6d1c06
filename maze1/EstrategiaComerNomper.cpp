// Hunting strategy: toward the Nomper, staying put once on its cell.
#include "EstrategiaComerNomper.h"

#include "Fantasma.h"
#include "Mapa.h"

Movimiento EstrategiaComerNomper::getMovimiento()
{
    const Posicion objetivo = fantasma->getMapa()->getPosicionNomper();
    const Posicion g = fantasma->getPosicion();
    if (objetivo.x == g.x && objetivo.z == g.z) return Movimiento{fantasma->getDireccion(), g};
    return elegirPaso(objetivo, false);
}
