// Fleeing strategy: away from the Nomper, the other axis first when it lies further along one.
#include "EstrategiaAlejarNomper.h"

#include "Fantasma.h"
#include "Mapa.h"

Movimiento EstrategiaAlejarNomper::getMovimiento()
{
    return elegirPaso(fantasma->getMapa()->getPosicionNomper(), true);
}
