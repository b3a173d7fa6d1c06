// A pellet of the board, normal or magic; an eaten pellet stays in its cell, passable and unseen.
#ifndef MAZE1_BOLA_H
#define MAZE1_BOLA_H

#include "BiblioFunciones.h"
#include "ObjetoMapa.h"

enum TipoBola { COMUN = 0, MAGICA = 1 };

class Bola : public ObjetoMapa {
   public:
    Bola(TipoBola tipo, float radio, Posicion posicion);
    int getPuntaje() const;
    void reiniciarBola();
    TipoBola getTipoBola() const { return tipo; }
    int getEstado() const { return estado; }

    void destruirObjetoMapa() override {}
    void draw() override;
    ResultadoColision colision(ObjetoMapa* mover) override;
    TipoObjeto getTipo() override { return TIPO_BOLA; }

   private:
    Posicion posicion;
    TipoBola tipo;
    float radio;
    int estado;  // 0 not eaten, 1 eaten
};

#endif
