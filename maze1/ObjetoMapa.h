// The root of the board pieces and the collision protocol through which they meet.
#ifndef MAZE1_OBJETOMAPA_H
#define MAZE1_OBJETOMAPA_H

enum TipoObjeto { TIPO_NOMPER = 0, TIPO_FANTASMA = 1, TIPO_OJOS = 2, TIPO_PARED = 3, TIPO_BOLA = 4 };

// What the occupant of a cell answers when another piece tries to enter it.
enum ResultadoColision {
    PASA = 2,
    BLOQUEA = 3,
    MUERE_NOMPER = 4,
    FANTASMA_COMIDO = 5,
    NOMPER_MUERTO = 6,
    BOLA_COMIDA = 7,
    BOLA_MAGICA_COMIDA = 8
};

class Object {
   public:
    virtual ~Object() {}
};

class ObjetoMapa : public Object {
   public:
    virtual ~ObjetoMapa() {}
    virtual void destruirObjetoMapa() = 0;
    virtual void draw() = 0;
    // Called on the occupant of a cell when `mover` tries to enter it.
    virtual ResultadoColision colision(ObjetoMapa* mover) = 0;
    virtual TipoObjeto getTipo() = 0;
};

#endif
