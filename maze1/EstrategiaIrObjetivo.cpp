// Go-to-target strategy: toward a fixed cell, with no special case on arrival.
#include "EstrategiaIrObjetivo.h"

Movimiento EstrategiaIrObjetivo::getMovimiento()
{
    return elegirPaso(objetivo, false);
}
