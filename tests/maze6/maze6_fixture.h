// Test fixture for maze6: a fake clock for the timers, the elapsed time and time(), and a fresh game.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Camera.h"
#include "Geometry.h"
#include "Interaction.h"
#include "Render.h"
#include "World.h"

namespace maze6test {

struct Armado {
    long vence;  // fake ms at which it fires
    long orden;  // arming order, to break ties
    TimerCallback callback;
    int valor;
    unsigned ms;
};

inline long ahora = 0;
inline long ordenSiguiente = 0;
inline std::time_t segundos = 1000;
inline std::vector<Armado> pendientes;
inline int estadoSalida = -1;

inline void armarFalso(unsigned ms, TimerCallback cb, int valor)
{
    pendientes.push_back({ahora + static_cast<long>(ms), ordenSiguiente++, cb, valor, ms});
}
inline void salirFalso(int estado)
{
    estadoSalida = estado;
}
inline int elapsedFalso()
{
    return static_cast<int>(ahora);
}
inline std::time_t relojFalso()
{
    return segundos;
}

// Advances the fake clock by ms, firing every timer that falls due on the way, in order. A game that
// re-arms a timer without letting the clock move would fire for ever: past a bound far above any real
// run, that fails the test instead.
inline void avanzar(long ms)
{
    const int MAX_DISPAROS = 100000;
    long fin = ahora + ms;
    for (int disparos = 0;; ++disparos) {
        if (disparos == MAX_DISPAROS) {
            ADD_FAILURE() << MAX_DISPAROS << " timers fired within " << ms << " ms at " << ahora << " ms";
            break;
        }
        auto it =
            std::min_element(pendientes.begin(), pendientes.end(), [](const Armado& a, const Armado& b) {
                return a.vence != b.vence ? a.vence < b.vence : a.orden < b.orden;
            });
        if (it == pendientes.end() || it->vence > fin) break;
        Armado a = *it;
        pendientes.erase(it);
        ahora = a.vence;
        a.callback(a.valor);
    }
    ahora = fin;
}

inline int armadosDe(TimerCallback cb)
{
    return static_cast<int>(std::count_if(pendientes.begin(), pendientes.end(),
                                          [&](const Armado& a) { return a.callback == cb; }));
}

// Every global back to its start value, the board full and the world placed; play running.
inline void juegoNuevo()
{
    ahora = 0;
    ordenSiguiente = 0;
    segundos = 1000;
    pendientes.clear();
    estadoSalida = -1;
    armarTimer = armarFalso;
    salir = salirFalso;
    tiempoTranscurrido = elapsedFalso;
    relojSegundos = relojFalso;

    puntos = racha = pantalla = pastillas_comidas = 0;
    fin_pastilla = esperando = false;
    tiempo_especial = 26000;
    resto = 0;
    msg[0] = msg2[0] = '\0';
    actual = 0;
    paso_nom = 2;
    paso_cyan = 3;
    paso_red = 4;
    paso_orange = 5;
    paso_pink = 6;
    cyan_coef = 0.7f;
    red_coef = 0.8f;
    orange_coef = 0.9f;
    pink_coef = 1.0f;
    vidas = 3;
    pausa = false;
    alambres = false;
    nom_mouth_dir = 0;
    cam_state = 0;
    initTablero();
    initWorld();
    startWorld();
}

// The display lists and the quadric, made once per test program as start-up makes them once.
inline void geometria()
{
    static bool hecha = false;
    if (!hecha) initGeometry();
    hecha = true;
}

class Juego : public ::testing::Test {
   protected:
    void SetUp() override { juegoNuevo(); }
};

inline void ponerEn(float* pos, int fila, int columna)
{
    pos[0] = centroColumna(columna);
    pos[2] = centroFila(fila);
}

inline bool celdaAbierta(Coordenada c)
{
    Casilla* k = casillaEn(c);
    return k && (k->puede[0] || k->puede[1] || k->puede[2] || k->puede[3]);
}

}  // namespace maze6test
