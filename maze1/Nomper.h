// The Nomper: the player's piece with its score, multiplier, lives and power state.
#ifndef MAZE1_NOMPER_H
#define MAZE1_NOMPER_H

#include "BiblioFunciones.h"
#include "ObjetoMapa.h"

class Mapa;

// PODEROSO lasts for the power countdown; leaving it restores the colour and the multiplier.
enum EstadoNomper { NORMAL = 0, PODEROSO = 1 };

class Nomper : public ObjetoMapa {
   public:
    Nomper(float* color, Posicion posicion, Mapa* mapa);

    Posicion getPosicion() const { return posicion; }
    void setPosicion(Posicion p, DireccionMov d);
    DireccionMov getDireccion() const { return direccion; }
    void setColor(float* c);
    const float* getColor() const { return color; }
    EstadoNomper getEstado() const { return estado; }
    void setEstado(EstadoNomper e);
    // Sets the countdown only; setEstado(PODEROSO) is what starts power.
    void setTimer(int t) { timer = t; }
    int getTimer() const { return timer; }
    void decTimer();
    void changeColor();
    int getPuntaje() const { return puntaje; }
    int getVidas() const { return vidas; }
    int getContador() const { return contador; }
    void addPuntaje(int puntos);
    void addContador() { contador++; }
    // True once decVidas has brought lives to 0; they never go below that.
    bool estaMuerto() const { return vidas == 0; }
    void decVidas();
    void reiniciarNomper();
    void resetearNomper();

    void destruirObjetoMapa() override {}
    void draw() override;
    ResultadoColision colision(ObjetoMapa* mover) override;
    TipoObjeto getTipo() override { return TIPO_NOMPER; }

   private:
    Posicion posicion;
    Mapa* mapa;
    float color[3];
    // The colour given at construction, put back whenever the Nomper leaves PODEROSO.
    float colorOriginal[3];
    int puntaje;
    int umbralVidaExtra;  // k: the next extra life comes above 3000 * k
    int vidas;
    DireccionMov direccion;
    EstadoNomper estado;
    int contador;  // score multiplier
    int timer;     // power ticks left
    // changeColor flips this before choosing, true giving blue and false white.
    bool colorAlternado;
    // Where reiniciarNomper and resetearNomper put the Nomper back.
    Posicion posicionInicial;
};

#endif
