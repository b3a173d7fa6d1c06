// Hunting strategy: step toward the Nomper's cell.
#ifndef MAZE1_ESTRATEGIACOMERNOMPER_H
#define MAZE1_ESTRATEGIACOMERNOMPER_H

#include "EstrategiaFantasma.h"

class EstrategiaComerNomper : public EstrategiaFantasma {
   public:
    explicit EstrategiaComerNomper(Fantasma* f) : EstrategiaFantasma(f) {}
    Movimiento getMovimiento() override;
};

#endif
