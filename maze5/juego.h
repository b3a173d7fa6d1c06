// The game maze5: state, start-up, levels, tick, ghosts, scene, input and menus.
#pragma once

#include <string>
#include <vector>

#include "archivoTablero.h"

// Direction codes, for the Nomper and the ghosts alike.
enum Direccion { ARRIBA = 0, ABAJO = 1, DERECHA = 2, IZQUIERDA = 3, QUIETO = 4 };

// Index of the current and of the previous direction in dirNomper and dirFantasma[g].
enum { ACTUAL = 0, ANTERIOR = 1 };

// ---- Game state ----
extern int puntaje;
extern int vidasRestantes;
extern bool ganador;
extern int tableroActual;
extern int esperaNivel;
extern bool enPausa;
extern bool muriendo;
extern bool modoPoder;
extern int tickPoder;
extern int tickIA;
extern int parpadeo;
extern float posNomper[2];
extern float posFantasma[3][2];
extern int dirNomper[2];
extern int dirFantasma[3][2];
extern bool comido[3];
extern bool regresando[3];
extern bool fueraDeCasa[3];
extern float alturaRegreso[8];  // rise and descent heights: Nomper, ghost 1, ghost 2, ghost 3
extern float velocidadNomper;
extern float velocidadFantasmas;
extern int puntosPastilla, puntosBola, puntosFantasma;
extern std::vector<std::string> listaTableros;
extern int cantTableros;
extern std::vector<std::string> listaTexturas;
extern int cantTexturas;
extern int texturaActual;
extern int anchoVentana, altoVentana;
extern Grilla grilla;

// ---- Display settings ----
extern bool sombreadoSuave;
extern bool modoAlambre;
extern bool conTextura;
extern bool soloPiso;
extern bool soloBordes;
extern float colorCubos[4];
extern bool proyeccionOrtografica;
extern float anguloX, anguloY;
extern int ultimoMouse[2];

// Arms the one-shot timer of the game clock; glutTimerFunc, replaced by tests.
extern void (*programarTimer)(unsigned int ms, void (*callback)(int), int valor);

// ---- Start-up, levels ----
int juegoMain(int argc, char** argv);
void iniciarJuego();
void cargarNivel(const std::string& nombre);
bool nivelCompleto();
void nuevoJuego();
void mostrarPantalla();
void redimensionar(int ancho, int alto);

// ---- Board files and grid ----
std::vector<std::string> buscarTableros();
std::vector<std::string> buscarTexturas();
void ordenarNombres(std::vector<std::string>& lista, int n);
int columnaMas(float x);
int columnaMenos(float x);
int filaMenos(float y);
int filaMas(float y);
float valorAbsoluto(float v);
// The cell (i, j); a place outside the grid reads as a wall.
int celda(int i, int j);

// ---- Tick and player ----
void avanzarJuego(int valor);
// One tick without the redisplay request: what avanzarJuego does to the game.
void avanzarTick();
float distancia(float x1, float y1, float x2, float y2);

// ---- Ghosts ----
void decidirFantasmas();
void desplazarFantasma(float& x, float& y, int& dir, int& anterior);

// Where a character is drawn in a frame; an eaten ghost shows only its eyes.
struct Figura {
    float x, y, h;
    bool soloOjos;
};
// One frame of the return flight of the character named "NP", "F1", "F2" or "F3" toward
// (casaX, casaY); false for any other name. Moves the character and says how to draw it.
bool animarRegreso(float casaX, float casaY, float& x, float& y, const char* nombre, Figura& figura);

// ---- Level flow (run once per frame by the scene) ----
enum RamaCuadro { RAMA_NIVEL_COMPLETO, RAMA_JUGANDO, RAMA_PERDIDO };
struct Cuadro {
    RamaCuadro rama;
    Figura fantasmas[3];
    Figura nomper;
};
Cuadro flujoNivel();

// ---- Scene ----
void ubicarCamara();
void dibujarJuego();
void dibujarNomper(float x, float y, float h);
// Ghosts 1, 2 and 3; soloOjos leaves out the body of an eaten ghost.
void dibujarFantasmaRojo(float x, float y, float h, bool soloOjos);
void dibujarFantasmaVerde(float x, float y, float h, bool soloOjos);
void dibujarFantasmaCeleste(float x, float y, float h, bool soloOjos);
void dibujarCubo(bool derecha, bool izquierda, bool abajo, bool arriba);
void dibujarTexto(const char* texto, float x, float y, float tamano);
std::string digitoATexto(int n);
std::string enteroATexto(int n);

// ---- Textures ----
void cargarTextura(const std::string& nombre);

// ---- Input and menus ----
void teclado(unsigned char tecla, int x, int y);
void teclasEspeciales(int tecla, int x, int y);
void presionarMouse(int boton, int estado, int x, int y);
void arrastrarMouse(int x, int y);
void crearMenus();
void menuJuego(int valor);
void menuVelocidadNomper(int valor);
void menuVelocidadFantasmas(int valor);
void menuApariencia(int valor);
void menuTexturas(int valor);
void menuProyeccion(int valor);
void menuConfigurarTablero(int valor);
void menuColorCubos(int valor);
void menuTableros(int valor);
