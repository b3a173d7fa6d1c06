// The board: its 21 by 21 cells, the pieces it owns, the moves of the Nomper and ghosts, the game state.
#ifndef MAZE1_MAPA_H
#define MAZE1_MAPA_H

#include "BiblioFunciones.h"
#include "ObjetoMapa.h"

class Fantasma;
class Nomper;
class Pared;

enum EstadoJuego { JUGANDO = 0, FIN_JUEGO = 1 };

const int LADO_GRILLA = 41;  // wall grid entries per side: world -20 to 20
const int LADO_MAPA = 21;    // board cells per side
const int NUM_FANTASMAS = 4;
const int BOLAS_COMUNES = 210;

class Mapa {
   public:
    explicit Mapa(bool mapa[LADO_GRILLA][LADO_GRILLA]);
    ~Mapa();
    Mapa(const Mapa&) = delete;
    Mapa& operator=(const Mapa&) = delete;

    void moverNomper(DireccionMov d);
    void moverFantasmas();
    void moverFantasma(Fantasma* g, Movimiento m);
    ObjetoMapa* obtengoElemento(Posicion p);
    bool posicionOcupable(Posicion p);
    void decNomperTimer();
    void reiniciarBolas();
    void reiniciarJuego();
    void pasarPantalla();
    void resetearJuego();
    bool posBolaValida(int i, int j);
    bool posBolaMagica(int i, int j);

    Posicion getPosicionNomper();
    Nomper* getNomper() { return nomper; }
    Fantasma* getFantasma(int i) { return fantasmas[i]; }
    int getPuntaje();
    int getVidas();
    int getBolasRestantes() const { return bolasRestantes; }
    EstadoJuego getEstadoJuego() const { return estadoJuego; }
    void setEstadoJuego(EstadoJuego e) { estadoJuego = e; }
    Posicion getCasa() const { return casa; }
    Posicion getSalidaCasa() const { return salidaCasa; }

    void drawAllObjects();
    void drawBalls();

   private:
    // The grid entry of a board cell; cells off the board answer as the wall.
    ObjetoMapa* celda(Posicion p);

    Fantasma* fantasmas[NUM_FANTASMAS];
    Nomper* nomper;
    Pared* pared;
    EstadoJuego estadoJuego;
    Posicion casa;
    Posicion salidaCasa;
    int bolasRestantes;
    ObjetoMapa* grilla[LADO_MAPA][LADO_MAPA];
};

#endif
