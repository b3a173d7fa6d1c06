// Fleeing strategy of a frightened ghost: step away from the Nomper's cell.
#ifndef MAZE1_ESTRATEGIAALEJARNOMPER_H
#define MAZE1_ESTRATEGIAALEJARNOMPER_H

#include "EstrategiaFantasma.h"

class EstrategiaAlejarNomper : public EstrategiaFantasma {
   public:
    explicit EstrategiaAlejarNomper(Fantasma* f) : EstrategiaFantasma(f) {}
    Movimiento getMovimiento() override;
};

#endif
