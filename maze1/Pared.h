// The wall piece: one shared object fills every wall cell of the board.
#ifndef MAZE1_PARED_H
#define MAZE1_PARED_H

#include "ObjetoMapa.h"

class Pared : public ObjetoMapa {
   public:
    void destruirObjetoMapa() override {}
    // Walls are drawn with the maze, not as pieces.
    void draw() override {}
    ResultadoColision colision(ObjetoMapa*) override { return BLOQUEA; }
    TipoObjeto getTipo() override { return TIPO_PARED; }
};

#endif
