// A ghost: a board piece whose steps come from the strategy object that its state selects.
#ifndef MAZE1_FANTASMA_H
#define MAZE1_FANTASMA_H

#include "BiblioFunciones.h"
#include "ObjetoMapa.h"

class Mapa;
class EstrategiaFantasma;

// SALIENDO becomes CAZANDO at the exit, ASUSTADO becomes COMIDO when the Nomper walks in, and
// COMIDO heads back to the house.
enum EstadoFantasma { CAZANDO = 0, COMIDO = 1, ASUSTADO = 2, SALIENDO = 3 };

class Fantasma : public ObjetoMapa {
   public:
    Fantasma(float* color, Posicion posicion, DireccionMov direccion, Mapa* mapa);
    ~Fantasma() override;
    // Copying is forbidden because each ghost deletes its own strategy.
    Fantasma(const Fantasma&) = delete;
    Fantasma& operator=(const Fantasma&) = delete;

    Movimiento getMovimiento();
    Posicion getPosicion() const { return posicion; }
    void setPosicion(Posicion p, DireccionMov d);
    DireccionMov getDireccion() const { return direccion; }
    void setDireccion(DireccionMov d) { direccion = d; }
    EstadoFantasma getEstado() const { return estado; }
    void setEstado(EstadoFantasma e);
    Mapa* getMapa() const { return mapa; }
    const float* getColor() const { return color; }
    void reiniciarFantasma();

    void destruirObjetoMapa() override {}
    void draw() override;
    ResultadoColision colision(ObjetoMapa* mover) override;
    TipoObjeto getTipo() override;

   private:
    Posicion posicion;
    float color[3];
    // colorOriginal is restored by every setEstado except ASUSTADO and COMIDO.
    float colorOriginal[3];
    EstadoFantasma estado;
    DireccionMov direccion;
    // The start position and direction, restored by reiniciarFantasma.
    DireccionMov direccionInicial;
    Posicion posicionInicial;
    // The ghost owns this strategy; each setEstado replaces it.
    EstrategiaFantasma* estrategia;
    // The ghost never deletes the map.
    Mapa* mapa;
};

#endif
