// The board of cells with its passage flags, the characters' state and the animation clock.
#include "World.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "Camera.h"
#include "Render.h"

// Indexed as [fila][columna]. Static storage starts every passage flag false, and wall cells never
// get any flags set.
Casilla tablero[FILAS][COLUMNAS];

float nom_pos[3];
Direccion nom_dir = IZQUIERDA;
float nom_ang;
int nom_mouth_dir = 0;
float nom_mouth_vel = 10.0f;
int anim_base = 100;
int last_anim;

float cyan_pos[3], red_pos[3], orange_pos[3], pink_pos[3];
Direccion cyan_dir, red_dir, orange_dir, pink_dir;
bool cyan_out, red_out, orange_out, pink_out;
bool cyan_trancado, red_trancado, orange_trancado, pink_trancado;
// Starting values equal the coefReposo values that finPeriodo restores.
float cyan_coef = 0.7f, red_coef = 0.8f, orange_coef = 0.9f, pink_coef = 1.0f;
int estado_ghost[4];

// Starts true, so no moves are made until something clears it.
bool pausa = true;
bool alambres = false;
int vidas = 3;
float sun_pos[4] = {-1, 1, 1, 1};

static int elapsedGlut()
{
    return glutGet(GLUT_ELAPSED_TIME);
}

static std::time_t relojReal()
{
    return std::time(nullptr);
}

int (*tiempoTranscurrido)() = elapsedGlut;
std::time_t (*relojSegundos)() = relojReal;

static const float ANGULO_MAX_BOCA = 30.0f;

// The built-in layout: '#' wall, '.' pellet, 'o' power pill, '_' open and empty.
static const char* const DISENO[FILAS] = {
    "............##............", ".####.#####.##.#####.####.", "o####.#####.##.#####.####o",
    ".####.#####.##.#####.####.", "..........................", ".####.##.########.##.####.",
    ".####.##.########.##.####.", "......##....##....##......", "#####.#####_##_#####.#####",
    "#####.#####_##_#####.#####", "#####.##__________##.#####", "#####.##_###__###_##.#####",
    "#####.##_#______#_##.#####", "_____.___#______#___._____", "#####.##_#______#_##.#####",
    "#####.##_########_##.#####", "#####.##__________##.#####", "#####.##_########_##.#####",
    "#####.##_########_##.#####", "............##............", ".####.#####.##.#####.####.",
    ".####.#####.##.#####.####.", "o..##.......__.......##..o", "##.##.##.########.##.##.##",
    "##.##.##.########.##.##.##", "......##....##....##......", ".##########.##.##########.",
    ".##########.##.##########.", "..........................",
};

// Open sides of the ghost house block, rows 10 to 14, columns 10 to 15 (U, R, D, L); "" is a wall.
static const int CASA_FILA = 10;
static const int CASA_COLUMNA = 10;
// No entry contains 'D', so no cell in this block opens downward. These entries replace the sides
// taken from DISENO.
static const char* const CASA[5][6] = {
    {"RL", "URL", "RL", "RL", "URL", "RL"}, {"", "", "U", "U", "", ""},
    {"R", "R", "URL", "URL", "L", "L"},     {"R", "UR", "URL", "URL", "UL", "L"},
    {"R", "UR", "URL", "URL", "UL", "L"},
};
static const int FILA_TUNEL = 13;

static bool esMuro(int fila, int columna)
{
    // Off-board positions count as walls, so edge cells stay closed outward except at the two
    // tunnel ends.
    return fila < 0 || fila >= FILAS || columna < 0 || columna >= COLUMNAS || DISENO[fila][columna] == '#';
}

static bool tiene(const char* lados, char lado)
{
    for (; *lados; ++lados)
        if (*lados == lado) return true;
    return false;
}

float centroColumna(int columna)
{
    // Column 0 has its centre at 1.0 and column 25 at 31.0, the positions the tunnel wrap uses.
    return (columna + 1) * 1.2 - 0.2;
}

float centroFila(int fila)
{
    return (fila + 1) * 1.2 - 0.2;
}

Casilla* casillaEn(Coordenada c)
{
    if (c.fila < 0 || c.fila >= FILAS || c.columna < 0 || c.columna >= COLUMNAS) return nullptr;
    return &tablero[c.fila][c.columna];
}

void insertarInfo(int i, int j, Contenido contenido, bool arriba, bool derecha, bool abajo, bool izquierda)
{
    // i and j are 1-based; an out-of-range pair is ignored.
    Casilla* c = casillaEn({i - 1, j - 1});
    if (!c) return;
    c->contenido = contenido;
    c->puede[ARRIBA] = arriba;
    c->puede[DERECHA] = derecha;
    c->puede[ABAJO] = abajo;
    c->puede[IZQUIERDA] = izquierda;
}

void anular(int i, int j)
{
    Casilla* c = casillaEn({i - 1, j - 1});
    if (c) c->contenido = VACIO;
}

void initTablero()
{
    for (int f = 0; f < FILAS; ++f) {
        for (int c = 0; c < COLUMNAS; ++c) {
            char celda = DISENO[f][c];
            if (celda == '#') {
                // Wall cells only get VACIO; their passage flags are not touched.
                anular(f + 1, c + 1);
                continue;
            }
            Contenido contenido = celda == '.' ? PELOTA : celda == 'o' ? PASTILLA : VACIO;
            bool arriba = !esMuro(f - 1, c);
            bool derecha = !esMuro(f, c + 1);
            bool abajo = !esMuro(f + 1, c);
            bool izquierda = !esMuro(f, c - 1);
            if (f == FILA_TUNEL && c == 0) izquierda = true;
            if (f == FILA_TUNEL && c == COLUMNAS - 1) derecha = true;
            int fc = f - CASA_FILA, cc = c - CASA_COLUMNA;
            if (fc >= 0 && fc < 5 && cc >= 0 && cc < 6) {
                const char* lados = CASA[fc][cc];
                arriba = tiene(lados, 'U');
                derecha = tiene(lados, 'R');
                abajo = tiene(lados, 'D');
                izquierda = tiene(lados, 'L');
            }
            insertarInfo(f + 1, c + 1, contenido, arriba, derecha, abajo, izquierda);
        }
    }
}

Coordenada mundo2tablero(float x, float z)
{
    // z in single precision on purpose: the moves leave it exactly at the float centre of the tunnel row.
    if (z == 16.6f && x > 31 && x <= 32.2) x = 31;
    Coordenada c;
    // Row r covers z from 1.2r + 0.4 up to 1.2r + 1.6. For example, z = 13.0 gives 10.5, so row
    // 10. Casting truncates towards zero, so any value just below 0 still gives index 0.
    c.fila = static_cast<int>((z + 0.2) / 1.2 - 0.5);
    c.columna = static_cast<int>((x + 0.2) / 1.2 - 0.5);
    return c;
}

bool puedeIr(float x, float z, Direccion d)
{
    // Off the board (the tunnel's left end after a speed change) answers as a wall.
    Casilla* c = casillaEn(mundo2tablero(x, z));
    return c && c->puede[d];
}

static void colocarFantasma(float* pos, Direccion* dir, bool* out, bool* trancado)
{
    // The ghost is placed at the centre of a random cell in columns 10 to 15 and rows 12 to 14,
    // with a random direction.
    pos[0] = (std::rand() % 6 + 11) * 1.2 - 0.2;
    pos[1] = 0.8f;
    pos[2] = (std::rand() % 3 + 13) * 1.2 - 0.2;
    *dir = static_cast<Direccion>(std::rand() % 4);
    *out = false;
    *trancado = false;
}

void initWorld()
{
    nom_pos[0] = 15.4f;
    nom_pos[1] = 0.8f;
    nom_pos[2] = 27.4f;
    nom_dir = IZQUIERDA;
    nom_ang = 0;
    setCameraOrigin(16, 4.8f, 27.4f);
    // The draws for the ghosts' placement follow the clock seam.
    std::srand(static_cast<unsigned>(relojSegundos()));
    colocarFantasma(cyan_pos, &cyan_dir, &cyan_out, &cyan_trancado);
    colocarFantasma(red_pos, &red_dir, &red_out, &red_trancado);
    colocarFantasma(orange_pos, &orange_dir, &orange_out, &orange_trancado);
    colocarFantasma(pink_pos, &pink_dir, &pink_out, &pink_trancado);
    // Every ghost starts in state 0, chasing.
    for (int& e : estado_ghost) e = 0;
}

void startWorld()
{
    // Sets the baseline for the first advanceTime, so dt does not span the whole start-up.
    last_anim = tiempoTranscurrido();
}

void animarBoca(float dt)
{
    if (nom_mouth_dir == 0) {
        // For example, dt 0.5 at 10 degrees per tenth of a second opens the mouth 5 degrees;
        // passing 30 clamps it and turns it back.
        nom_ang += dt * nom_mouth_vel;
        if (nom_ang > ANGULO_MAX_BOCA) {
            nom_ang = ANGULO_MAX_BOCA;
            nom_mouth_dir = 1;
        }
    } else {
        nom_ang -= dt * nom_mouth_vel;
        if (nom_ang < 0) {
            nom_ang = 0;
            nom_mouth_dir = 0;
        }
    }
}

void advanceTime(int ms)
{
    // abs keeps dt positive even if the clock goes backwards. For example, 16 ms gives 0.16
    // tenths, which moves the mouth 1.6 degrees.
    float dt = static_cast<float>(std::abs(last_anim - ms)) / anim_base;
    last_anim = ms;
    if (!pausa && !esperando) animarBoca(dt);
    // The camera follows the Nomper even while the game is paused or waiting.
    setCameraOrigin(nom_pos[0], nom_pos[1], nom_pos[2]);
}
