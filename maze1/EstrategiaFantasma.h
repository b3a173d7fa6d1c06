// The ghost strategy interface and the choosing scheme that the three strategies share.
#ifndef MAZE1_ESTRATEGIAFANTASMA_H
#define MAZE1_ESTRATEGIAFANTASMA_H

#include "BiblioFunciones.h"

class Fantasma;

class EstrategiaFantasma {
   public:
    virtual ~EstrategiaFantasma() {}
    virtual Movimiento getMovimiento() = 0;

   protected:
    explicit EstrategiaFantasma(Fantasma* f) : fantasma(f) {}
    // First open, non-reversing candidate toward (huir false) or away from (huir true) the target.
    Movimiento elegirPaso(Posicion objetivo, bool huir);

    Fantasma* fantasma;
};

#endif
