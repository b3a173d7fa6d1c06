// Go-to-target strategy: the house exit when leaving the house, the house itself when eaten.
#ifndef MAZE1_ESTRATEGIAIROBJETIVO_H
#define MAZE1_ESTRATEGIAIROBJETIVO_H

#include "EstrategiaFantasma.h"

class EstrategiaIrObjetivo : public EstrategiaFantasma {
   public:
    EstrategiaIrObjetivo(Fantasma* f, Posicion objetivo) : EstrategiaFantasma(f), objetivo(objetivo) {}
    Movimiento getMovimiento() override;

   private:
    Posicion objetivo;
};

#endif
