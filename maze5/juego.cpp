// The game maze5: state, start-up, levels, tick, ghosts, scene, input and menus over module globals.
#include "juego.h"

#include <GL/freeglut.h>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "archivoBMP.h"
#include "iluminacion.h"

// ---- Game state ----
int puntaje = 0;
// Lowered once per catch in avanzarTick; at 0, flujoNivel shows the lost game and the tick stops.
int vidasRestantes = 3;
bool ganador = false;   // the last board of the list has been cleared
int tableroActual = 0;  // index in listaTableros of the board being played
int esperaNivel = 0;    // frames drawn since the board was cleared
bool enPausa = false;
bool muriendo = false;   // caught: the Nomper flies back to its start
bool modoPoder = false;  // ghosts flee and can be eaten
// Power mode ends on the tick that finds this at TICKS_PODER; a new power pellet sets it back to
// 0.
int tickPoder = 0;       // ticks since the last power pellet
// Counts the calls of decidirFantasmas: the door rule runs on every seventh, and each ghost
// decides once per cycle of CICLO_IA.
int tickIA = 0;          // ghost decision counter
// Advanced by each call that reads it for a blink (ghosts in power mode, messages, the solid
// mouth), so its pace depends on what a frame draws.
int parpadeo = 0;        // animation counter 0 to 15: blinking and the mouth
// World coordinates on the board plane: cell (i, j) is centred at x = i − 13.5, y = 14.5 − j.
float posNomper[2] = {0.0f, -7.5f};
float posFantasma[3][2] = {{-2.0f, 1.5f}, {0.0f, 1.5f}, {2.0f, 1.5f}};
// ACTUAL is the direction in use and ANTERIOR the one before the last key; a blocked turn falls
// back on ANTERIOR.
int dirNomper[2] = {QUIETO, QUIETO};
int dirFantasma[3][2] = {{IZQUIERDA, IZQUIERDA}, {ABAJO, ABAJO}, {DERECHA, DERECHA}};
bool comido[3] = {false, false, false};      // eaten: flying home as a pair of eyes
bool regresando[3] = {false, false, false};  // reached the top of its return flight
bool fueraDeCasa[3] = {false, false, false};
// Two heights per character, the rise at 2k and the descent at 2k + 1, with k from
// indicePersonaje: 0 is the Nomper, 1 to 3 are the ghosts.
float alturaRegreso[8] = {0, 0, 0, 0, 0, 0, 0, 0};
float velocidadNomper = 0.15f;     // world units per tick
// Halved on entering power mode and doubled on leaving it; every way out of power mode doubles it,
// cargarNivel included.
float velocidadFantasmas = 0.15f;  // world units per tick, halved in power mode
int puntosPastilla = 10, puntosBola = 1000, puntosFantasma = 10000;
// File names only; each use prefixes the working directory.
std::vector<std::string> listaTableros;
// At least 1 after buscarTableros, even when no file matched.
int cantTableros = 0;
std::vector<std::string> listaTexturas;
int cantTexturas = 0;
int texturaActual = 0;  // last texture chosen in the menu
int anchoVentana = 0, altoVentana = 0;
Grilla grilla;

// ---- Display settings ----
bool sombreadoSuave = false;
bool modoAlambre = false;
bool conTextura = false;
bool soloPiso = false;
// Starts true: walls show only their side faces.
bool soloBordes = true;
float colorCubos[4] = {0.0f, 0.0f, 0.8f, 1.0f};
bool proyeccionOrtografica = false;
float anguloX = 0.0f, anguloY = 0.0f;  // degrees, from mouse drags
int ultimoMouse[2] = {0, 0};           // last drag position, window pixels

// mostrarPantalla schedules each tick through this pointer.
void (*programarTimer)(unsigned int, void (*)(int), int) = glutTimerFunc;

namespace {

const char* const TITULO = ":: Nomper 3D ::";
const int ANCHO_INICIAL = 800, ALTO_INICIAL = 600;
const int X_INICIAL = 50, Y_INICIAL = 50;
// One tick is scheduled per frame drawn while the game is not paused.
const unsigned PERIODO_TICK = 50;  // ms
const int TECLA_ESC = 27;

const char* const TEXTO_AYUDA =
    "\n"
    "Controles:\n"
    "   Movimiento: Flechas\n"
    "   Velocidad del Nomper: Aumentar \"+\", Reducir \"-\", Default \"*\"\n"
    "   Velocidad de los Fantasmas: Aumentar \"9\", Reducir \"6\", Default \"3\"\n"
    "   Pausa: \"P\"\n"
    "   Girar el punto de vista: Click y Arrastrar\n"
    "   Volver al punto de vista original: \"Home\"\n"
    "   Cambio entre proyecccion en perspectiva y ortografica: \"O\"\n"
    "   Menu: Click Derecho\n"
    "   Juego Nuevo: \"N\"\n"
    "   Salir: \"Esc\"\n";

const char* const SIN_TEXTURAS = "No Existen Texturas";
const char* const PATRON_TABLEROS = "*.txt";
const char* const PREFIJO_TABLEROS = "tab";
const char* const PATRON_TEXTURAS = "*.bmp";
const char* const PREFIJO_TEXTURAS = "tex";
const size_t TAM_ENTRADA = 250;  // a name list entry holds at most 249 characters

const float RADIO = 0.35f;  // every character is a circle of this radius on the board plane
const float INICIO_NOMPER[2] = {0.0f, -7.5f};
const float INICIO_FANTASMA[3][2] = {{-2.0f, 1.5f}, {0.0f, 1.5f}, {2.0f, 1.5f}};
const int DIR_INICIAL_FANTASMA[3] = {IZQUIERDA, ABAJO, DERECHA};
const float UN_TERCIO = 1.0f / 3.0f;
const float PASO_REINTENTO = 0.23333333f;  // shorter step tried against a wall at high speed
// Ticks of power mode after the last power pellet.
const int TICKS_PODER = 200;
const int VIDAS_INICIALES = 3;
const int ESPERA_NIVEL = 100;  // frames between a cleared board and the next
// Height of the return flight; animarRegreso tests it with ==, so heights are clamped to exactly
// this value.
const float ALTURA_VUELO = 1.5f;

// Ghost house box (outer edge of its walls) and the door rule's thresholds.
const float CASA_DERECHA = 4.0f, CASA_IZQUIERDA = -4.0f, CASA_ABAJO = -1.0f, CASA_ARRIBA = 4.0f;
// Inside the house, a ghost heads left when x ≥ 0.5, right when x ≤ −0.5, and up through the door
// in between.
const float PUERTA_MEDIA = 0.5f;
// The door rule runs when tickIA % 7 is 6.
const int CICLO_PUERTA = 7;
// Each ghost outside the house decides on its own tick of the cycle, so the three never turn on
// the same tick.
const int TICK_DECIDE[3] = {15, 30, 45};
// tickIA is set to 0 when it equals 45 and then increased, so after the first pass it runs from 1
// to 45, and tick 45 comes once per cycle.
const int CICLO_IA = 45;

const float VELOCIDAD_DEFAULT = 0.15f;
// An increase is taken only below VELOCIDAD_TOPE and a decrease only above one step, so a speed
// never reaches zero.
const float PASO_VELOCIDAD = 0.075f;
const float VELOCIDAD_TOPE = 0.9f;

// ---- Directory listing: the entries of one folder whose names match a pattern ----

struct EntradaDirectorio {
    std::string nombre;
    // Comes from stat, which follows links; false when stat fails.
    bool esDirectorio;
};

// Yields, entry by entry in the folder's own order, the names that match "<folder>/<pattern>"
// (the extension compared without regard to case).
class ListadoDirectorio {
   public:
    explicit ListadoDirectorio(const std::string& patron)
    {
        const size_t barra = patron.rfind('/');
        // The folder keeps its trailing slash, so appending an entry name gives its path.
        carpeta_ = barra == std::string::npos ? "." : patron.substr(0, barra + 1);
        patron_ = barra == std::string::npos ? patron : patron.substr(barra + 1);
        // Null when the folder cannot be opened; siguiente then yields nothing.
        dir_ = opendir(carpeta_.c_str());
    }
    ~ListadoDirectorio() { cerrar(); }
    ListadoDirectorio(const ListadoDirectorio&) = delete;
    ListadoDirectorio& operator=(const ListadoDirectorio&) = delete;

    bool siguiente(EntradaDirectorio& entrada)
    {
        if (!dir_) return false;
        while (const dirent* d = readdir(dir_)) {
            // FNM_CASEFOLD matches the whole name without regard to case: *.txt accepts TAB1.TXT.
            if (fnmatch(patron_.c_str(), d->d_name, FNM_CASEFOLD) != 0) continue;
            struct stat info;
            const std::string ruta = carpeta_ + d->d_name;
            entrada.nombre = d->d_name;
            entrada.esDirectorio = stat(ruta.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
            return true;
        }
        return false;
    }
    // Can be called more than once; the destructor calls it again.
    void cerrar()
    {
        if (dir_) closedir(dir_);
        dir_ = nullptr;
    }

   private:
    std::string carpeta_, patron_;
    DIR* dir_ = nullptr;
};

// The working directory as the system reports it; "." (with a line on standard error) when it cannot.
std::string directorioActual()
{
    // With a null buffer and size 0, getcwd allocates the string, which is freed below.
    char* actual = getcwd(nullptr, 0);
    if (!actual) {
        std::perror("maze5: working directory");
        return ".";
    }
    std::string r = actual;
    std::free(actual);
    return r;
}

bool esCandidato(const EntradaDirectorio& e, const char* prefijo)
{
    // The prefix is compared on the first three characters, with case: tab1.txt passes and
    // Tab1.txt does not. Directories are left out.
    return !e.esDirectorio && e.nombre.compare(0, 3, prefijo) == 0 && e.nombre.size() < TAM_ENTRADA;
}

// Both listings of the board and texture searches: count, then copy at most that many names.
std::vector<std::string> buscarArchivos(const char* patron, const char* prefijo, int& cantidad,
                                        bool& encontrados)
{
    // Two passes over the folder: one to count, one to copy.
    const std::string ruta = directorioActual() + "/" + patron;
    cantidad = 0;
    {
        ListadoDirectorio listado(ruta);
        EntradaDirectorio e;
        while (listado.siguiente(e)) {
            if (esCandidato(e, prefijo)) cantidad++;
        }
    }
    encontrados = cantidad > 0;
    // With no match, the list holds one empty name. For boards, its path is the working directory
    // followed by a slash, which abrirArchivoRegular refuses, so the board is all pellets plus the
    // ghost house.
    if (cantidad == 0) cantidad = 1;
    std::vector<std::string> lista(cantidad);
    int copiados = 0;
    ListadoDirectorio listado(ruta);
    EntradaDirectorio e;
    // If the folder changes between passes, at most cantidad names are copied, and slots not
    // reached stay empty.
    while (copiados < cantidad && listado.siguiente(e)) {
        if (esCandidato(e, prefijo)) lista[copiados++] = e.nombre;
    }
    return lista;
}

// ---- Grid access ----

bool dentroDeGrilla(int i, int j)
{
    return i >= 0 && i < COLUMNAS && j >= 0 && j < FILAS;
}

// ---- Movement shared by the Nomper and the ghosts ----

// One step of v in direction dir with the tunnel wrap; QUIETO does not move.
void moverConTunel(int dir, float v, float& x, float& y)
{
    switch (dir) {
        case DERECHA:
            x = x + v;
            if (columnaMas(x) == COLUMNAS) x = -x;
            break;
        case IZQUIERDA:
            x = x - v;
            if (columnaMas(-x) == COLUMNAS) x = -x;
            break;
        case ARRIBA:
            y = y + v;
            // Moving up, the wrap comes once y reaches 14.65; moving down, once y falls to −14.65.
            if (filaMas(-y) == FILAS) y = -y;
            break;
        case ABAJO:
            y = y - v;
            if (filaMas(y) == FILAS) y = -y;
            break;
        default:
            break;
    }
}

// The shorter step tried by a fast Nomper against a wall, applied to the moved coordinate.
void reintentar(int dir, float v, float& x, float& y)
{
    switch (dir) {
        case DERECHA:
            x = x + PASO_REINTENTO - v;
            break;
        case IZQUIERDA:
            x = x - PASO_REINTENTO + v;
            break;
        case ARRIBA:
            y = y + PASO_REINTENTO - v;
            break;
        case ABAJO:
            y = y - PASO_REINTENTO + v;
            break;
        default:
            break;
    }
}

// True when one of the two cells of the leading edge at (x, y) is a wall; QUIETO is always blocked.
bool bloqueado(int dir, float x, float y)
{
    switch (dir) {
        case DERECHA:
            return celda(columnaMas(x), filaMenos(y)) == PARED || celda(columnaMas(x), filaMas(y)) == PARED;
        case IZQUIERDA:
            return celda(columnaMenos(x), filaMenos(y)) == PARED ||
                   celda(columnaMenos(x), filaMas(y)) == PARED;
        case ARRIBA:
            return celda(columnaMas(x), filaMenos(y)) == PARED ||
                   celda(columnaMenos(x), filaMenos(y)) == PARED;
        case ABAJO:
            return celda(columnaMas(x), filaMas(y)) == PARED || celda(columnaMenos(x), filaMas(y)) == PARED;
        default:
            return true;
    }
}

// Eats what lies in cell (i, j); a place outside the grid holds nothing.
void comer(int i, int j)
{
    if (!dentroDeGrilla(i, j)) return;
    if (grilla[i][j] == PASTILLA) {
        grilla[i][j] = VACIO;
        puntaje += puntosPastilla;
    }
    if (grilla[i][j] == BOLA) {
        grilla[i][j] = VACIO;
        puntaje += puntosBola;
        if (!modoPoder) velocidadFantasmas = velocidadFantasmas / 2;
        modoPoder = true;
        tickPoder = 0;
    }
}

// The Nomper's step: moves it when the way is free, eats in any case; true when blocked.
bool pasoNomper()
{
    const int dir = dirNomper[ACTUAL];
    // Standing, or any value that is not one of the four directions, counts as blocked, and
    // nothing is eaten.
    if (dir != DERECHA && dir != IZQUIERDA && dir != ARRIBA && dir != ABAJO) return true;
    const float px = posNomper[0];
    float x = posNomper[0], y = posNomper[1];
    const float v = velocidadNomper;
    moverConTunel(dir, v, x, y);
    bool bloqueo = bloqueado(dir, x, y);
    // The shorter retry is tried only above a third of a unit per tick.
    if (bloqueo && velocidadNomper > UN_TERCIO) {
        reintentar(dir, v, x, y);
        bloqueo = bloqueado(dir, x, y);
    }
    // Horizontal moves eat by the position before the step, vertical ones by the moved one.
    switch (dir) {
        case DERECHA:
            comer(columnaMenos(px), filaMenos(y));
            break;
        case IZQUIERDA:
            comer(columnaMas(px), filaMas(y));
            break;
        case ARRIBA:
            comer(columnaMas(px), filaMas(y));
            break;
        default:
            comer(columnaMenos(px), filaMenos(y));
            break;
    }
    // A blocked step keeps the old position.
    if (!bloqueo) {
        posNomper[0] = x;
        posNomper[1] = y;
    }
    return bloqueo;
}

// A square test: the distance on each axis must be at most RADIO, 0.35.
bool tocaNomper(int g)
{
    const float dx = valorAbsoluto((posFantasma[g][0] + 28.0f) - (posNomper[0] + 28.0f));
    const float dy = valorAbsoluto((posFantasma[g][1] + 30.0f) - (posNomper[1] + 30.0f));
    return dx <= RADIO && dy <= RADIO;
}

// Chase: toward the Nomper on the axis where it is farther away; flee: away on the nearer one.
int direccionDecidida(float gx, float gy, float px, float py, bool huir)
{
    const float dx = valorAbsoluto(gx - px);
    const float dy = valorAbsoluto(gy - py);
    if (!huir) {
        if (dy < dx) return gx > px ? IZQUIERDA : DERECHA;
        return gy > py ? ABAJO : ARRIBA;
    }
    if (dy > dx) return gx > px ? DERECHA : IZQUIERDA;
    return gy > py ? ARRIBA : ABAJO;
}

// ---- Return flight ----

int indicePersonaje(const char* nombre)
{
    static const char* const NOMBRES[4] = {"NP", "F1", "F2", "F3"};
    for (int k = 0; k < 4; k++) {
        if (nombre && std::strcmp(nombre, NOMBRES[k]) == 0) return k;
    }
    return -1;
}

// ---- Scene ----

const float C1[4] = {0.0f, 0.0f, 0.8f, 1.0f};
const float C2[4] = {0.8f, 0.8f, 0.8f, 1.0f};
const float C3[4] = {0.0f, 1.0f, 0.8f, 1.0f};
const float C4[4] = {0.5f, 0.5f, 0.0f, 1.0f};

// One face of the wall cell: four corners (±1 for ±0.5), the smooth colour set before each corner
// (nullptr: keep the colour in effect) and texture coordinates.
struct Cara {
    float vertice[4][3];
    const float* color[4];
    float textura[4][2];
};
enum { CARA_ARRIBA, CARA_ABAJO, CARA_IZQ, CARA_DER, CARA_SUPERIOR, CARA_INFERIOR };
const Cara CARAS[6] = {
    {{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}, {C1, C2, C3, C4}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {{{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}},
     {C1, nullptr, nullptr, nullptr},
     {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},
     {nullptr, C1, C4, nullptr},
     {{1, 0}, {1, 1}, {0, 1}, {0, 0}}},
    {{{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}},
     {C2, nullptr, nullptr, C3},
     {{0, 1}, {0, 0}, {1, 0}, {1, 1}}},
    {{{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}},
     {C4, C3, nullptr, nullptr},
     {{1, 1}, {0, 1}, {0, 0}, {1, 0}}},
    {{{1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {-1, -1, -1}},
     {nullptr, C2, C1, nullptr},
     {{1, 0}, {1, 1}, {0, 1}, {0, 0}}},
};

enum EstiloCubo { ESTILO_SUAVE, ESTILO_TEXTURA, ESTILO_PLANO };

// A null colour keeps the one in effect, so a smooth face also depends on the last colour set by
// the face drawn before it.
void dibujarCara(const Cara& cara, EstiloCubo estilo)
{
    glBegin(GL_QUADS);
    for (int k = 0; k < 4; k++) {
        if (estilo == ESTILO_SUAVE && cara.color[k]) glColor4fv(cara.color[k]);
        if (estilo == ESTILO_TEXTURA) glTexCoord2fv(cara.textura[k]);
        glVertex3f(0.5f * cara.vertice[k][0], 0.5f * cara.vertice[k][1], 0.5f * cara.vertice[k][2]);
    }
    glEnd();
}

void avanzarParpadeo()
{
    // Counts 0 to 15; parpadeoEncendido is true from 8 to 15, half of each cycle.
    parpadeo = (parpadeo + 1) % 16;
}

bool parpadeoEncendido()
{
    return parpadeo > 7;
}

void esfera(float radio, int divisiones)
{
    if (modoAlambre) {
        glutWireSphere(radio, divisiones, divisiones);
    } else {
        glutSolidSphere(radio, divisiones, divisiones);
    }
}

// Models face −y; the turn follows the current direction, or the previous one while standing.
void girarPorDireccion(const int dir[2])
{
    const int d = dir[ACTUAL] == QUIETO ? dir[ANTERIOR] : dir[ACTUAL];
    switch (d) {
        case ARRIBA:
            glRotatef(180.0f, 0, 0, 1);
            break;
        case DERECHA:
            glRotatef(90.0f, 0, 0, 1);
            break;
        case IZQUIERDA:
            glRotatef(-90.0f, 0, 0, 1);
            break;
        default:
            break;
    }
}

const int DIVISIONES_FINAS = 50;    // slices and stacks of the Nomper's spheres, eyes and lives mark
const int DIVISIONES_GRUESAS = 12;  // slices and stacks of pellets and ghost bodies
const float RADIO_OJO = 0.11666667f;
const float RADIO_PUPILA = 0.07f;

// Two white ellipsoids, stretched 1.5 times along z, at x = ±0.14 and 0.175 ahead on −y, each with
// a black pupil 0.0875 further ahead and 0.07 higher.
void dibujarOjos(float alturaOjos)
{
    glPushMatrix();
    glColor4f(1.0f, 1.0f, 1.0f, 0.8f);
    glTranslatef(0.14f, -0.175f, alturaOjos);
    glPushMatrix();
    glScalef(1.0f, 1.0f, 1.5f);
    esfera(RADIO_OJO, DIVISIONES_FINAS);
    glPopMatrix();
    glTranslatef(-0.28f, 0.0f, 0.0f);
    glPushMatrix();
    glScalef(1.0f, 1.0f, 1.5f);
    esfera(RADIO_OJO, DIVISIONES_FINAS);
    glPopMatrix();
    glColor4f(0.0f, 0.0f, 0.0f, 0.9f);
    glTranslatef(0.0f, -0.0875f, 0.07f);
    esfera(RADIO_PUPILA, DIVISIONES_FINAS);
    glTranslatef(0.28f, 0.0f, 0.0f);
    esfera(RADIO_PUPILA, DIVISIONES_FINAS);
    glPopMatrix();
}

// In power mode, each ghost turns translucent white while the counter is on, and each one moves
// the counter a step, so the three ghosts blink out of step.
void dibujarFantasma(int g, const float color[4], float x, float y, float h, bool soloOjos)
{
    glColor4fv(color);
    if (modoPoder) {
        if (parpadeoEncendido()) glColor4f(1.0f, 1.0f, 1.0f, 0.4f);
        avanzarParpadeo();
    }
    glPushMatrix();
    glTranslatef(x, y, h);
    girarPorDireccion(dirFantasma[g]);
    // The body is a cone of radius RADIO and height 2·RADIO along +z; soloOjos leaves only the
    // eyes, at height RADIO.
    if (!soloOjos) {
        if (modoAlambre) {
            glutWireCone(RADIO, 2 * RADIO, DIVISIONES_GRUESAS, DIVISIONES_GRUESAS);
        } else {
            glutSolidCone(RADIO, 2 * RADIO, DIVISIONES_GRUESAS, DIVISIONES_GRUESAS);
        }
    }
    dibujarOjos(RADIO);
    glPopMatrix();
}

const float ROJO[4] = {1.0f, 0.0f, 0.0f, 0.9f};
const float VERDE[4] = {0.0f, 1.0f, 0.0f, 0.9f};
const float CELESTE[4] = {0.0f, 1.0f, 1.0f, 0.9f};

void dibujarMensaje(const char* texto, float x, float r, float g, float b)
{
    // Shown only while the counter is on, 2 units above the board; the counter moves even while
    // the text is hidden.
    if (parpadeoEncendido()) {
        glPushMatrix();
        glTranslatef(0.0f, 0.0f, 2.0f);
        glLineWidth(4.0f);
        glColor4f(r, g, b, 0.7f);
        dibujarTexto(texto, x, 0.0f, 3.0f);
        glLineWidth(1.0f);
        glPopMatrix();
    }
    avanzarParpadeo();
}

void dibujarTablero()
{
    for (int i = 0; i < COLUMNAS; i++) {
        for (int j = 0; j < FILAS; j++) {
            glPushMatrix();
            glTranslatef(i - 13.5f, 14.5f - j, 0.0f);
            switch (grilla[i][j]) {
                case PARED:
                    glColor4fv(colorCubos);
                    if (modoAlambre) {
                        glutWireCube(1.0);
                    } else {
                        // Each side face is drawn only toward the grid edge or a cell that is not
                        // a wall; the edge test comes first, so no neighbour outside the grid is
                        // read.
                        dibujarCubo(i == COLUMNAS - 1 || grilla[i + 1][j] != PARED,
                                    i == 0 || grilla[i - 1][j] != PARED,
                                    j == FILAS - 1 || grilla[i][j + 1] != PARED,
                                    j == 0 || grilla[i][j - 1] != PARED);
                    }
                    break;
                case PASTILLA:
                    glColor3f(1.0f, 1.0f, 0.8f);
                    esfera(0.125f, DIVISIONES_GRUESAS);
                    break;
                case BOLA:
                    glColor3f(1.0f, 0.0f, 1.0f);
                    esfera(2.0f / 7.0f, DIVISIONES_GRUESAS);
                    break;
                default:
                    break;
            }
            glPopMatrix();
        }
    }
}

void dibujarPuntajeYPausa()
{
    glColor4f(0.0f, 1.0f, 1.0f, 1.0f);
    glPushMatrix();
    glTranslatef(0.0f, 16.0f, 0.0f);
    glRotatef(90.0f, 1, 0, 0);
    glLineWidth(3.0f);
    // enteroATexto gives nothing for 0, so zero is drawn as 00; other scores are centred by half
    // their digit count.
    if (puntaje != 0) {
        const std::string texto = enteroATexto(puntaje);
        dibujarTexto(texto.c_str(), -float(texto.size()) / 2.0f, 0.0f, 2.0f);
    } else {
        dibujarTexto("00", -1.0f, 0.0f, 2.0f);
    }
    if (enPausa) {
        glColor3f(1.0f, 0.2f, 0.0f);
        glTranslatef(9.3f, 0.0f, 0.0f);
        dibujarTexto("PAUSA", -1.0f, 0.0f, 2.0f);
    }
    glLineWidth(1.0f);
    glPopMatrix();
}

void dibujarVidas()
{
    glPushMatrix();
    glColor4f(1.0f, 1.0f, 0.0f, 0.6f);
    glTranslatef(-13.5f, 16.0f, 0.5f);
    glRotatef(90.0f, 1, 0, 0);
    glutSolidSphere(RADIO / 1.1f, DIVISIONES_FINAS, DIVISIONES_FINAS);
    glLineWidth(3.0f);
    dibujarTexto("x", 0.8f, -0.3f, 1.5f);
    // The count is drawn only above 0, for the same reason.
    if (vidasRestantes > 0) {
        dibujarTexto(enteroATexto(vidasRestantes).c_str(), 1.7f, -0.3f, 1.5f);
    } else {
        dibujarTexto("0", 1.7f, -0.3f, 1.5f);
    }
    glLineWidth(1.0f);
    glPopMatrix();
}

void ajustarVelocidad(float& velocidad, int valor)
{
    // valor 0 raises the speed, 1 lowers it, 2 resets it; other values change nothing.
    switch (valor) {
        case 0:
            if (velocidad < VELOCIDAD_TOPE) velocidad = velocidad + PASO_VELOCIDAD;
            break;
        case 1:
            if (velocidad > PASO_VELOCIDAD) velocidad = velocidad - PASO_VELOCIDAD;
            break;
        case 2:
            velocidad = VELOCIDAD_DEFAULT;
            break;
        default:
            break;
    }
}

void redibujarSiPausa()
{
    // A running game redraws on every tick, but a paused one has no timer, so a change of view
    // needs its own redisplay.
    if (enPausa) glutPostRedisplay();
}

// The entries of both colour menus, the light's and the walls'.
void agregarEntradasColor()
{
    glutAddMenuEntry("Rojo +", 0);
    glutAddMenuEntry("Rojo -", 1);
    glutAddMenuEntry("Verde +", 2);
    glutAddMenuEntry("Verde -", 3);
    glutAddMenuEntry("Azul +", 4);
    glutAddMenuEntry("Azul -", 5);
}

}  // namespace

// ---- Start-up, loop and levels ----

int juegoMain(int argc, char** argv)
{
    std::fputs(TEXTO_AYUDA, stdout);
    std::fflush(stdout);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(ANCHO_INICIAL, ALTO_INICIAL);
    glutInitWindowPosition(X_INICIAL, Y_INICIAL);
    glutCreateWindow(TITULO);
    glutDisplayFunc(mostrarPantalla);
    glutReshapeFunc(redimensionar);
    glutMouseFunc(presionarMouse);
    glutMotionFunc(arrastrarMouse);
    glutKeyboardFunc(teclado);
    glutSpecialFunc(teclasEspeciales);
    // Comes after the window exists, since iniciarJuego makes OpenGL calls and builds the menus.
    iniciarJuego();
    glutMainLoop();
    return 0;
}

void iniciarJuego()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    listaTableros = buscarTableros();
    listaTexturas = buscarTexturas();
    // Both lists hold at least one name, so index 0 is always valid here.
    cargarNivel(listaTableros[0]);
    cargarTextura(listaTexturas[0]);
    // The menus list the names found, so they are built after the searches.
    crearMenus();
}

void cargarNivel(const std::string& nombre)
{
    // Resets the characters and flags of one board; score, lives, speeds, tickIA and tickPoder are
    // left as they are.
    for (int g = 0; g < 3; g++) {
        regresando[g] = false;
        fueraDeCasa[g] = false;
        comido[g] = false;
        posFantasma[g][0] = INICIO_FANTASMA[g][0];
        posFantasma[g][1] = INICIO_FANTASMA[g][1];
        dirFantasma[g][ACTUAL] = DIR_INICIAL_FANTASMA[g];
        dirFantasma[g][ANTERIOR] = DIR_INICIAL_FANTASMA[g];
    }
    for (float& h : alturaRegreso) h = 0.0f;
    muriendo = false;
    // Power mode ends here without its own end: give the ghosts back the speed it halved.
    if (modoPoder) velocidadFantasmas = velocidadFantasmas * 2;
    modoPoder = false;
    posNomper[0] = INICIO_NOMPER[0];
    posNomper[1] = INICIO_NOMPER[1];
    dirNomper[ACTUAL] = QUIETO;
    dirNomper[ANTERIOR] = QUIETO;
    enPausa = false;
    esperaNivel = 0;
    const std::string ruta = directorioActual() + "/" + nombre;
    leerTablero(grilla, ruta.c_str());
}

bool nivelCompleto()
{
    // A full scan of the 840 cells, run on every tick and every frame.
    for (int i = 0; i < COLUMNAS; i++) {
        for (int j = 0; j < FILAS; j++) {
            if (grilla[i][j] == PASTILLA || grilla[i][j] == BOLA) return false;
        }
    }
    return true;
}

void nuevoJuego()
{
    // Speeds set by the player are kept.
    tableroActual = 0;
    cargarNivel(listaTableros[0]);
    puntaje = 0;
    ganador = false;
    enPausa = false;
    vidasRestantes = VIDAS_INICIALES;
}

void mostrarPantalla()
{
    // Scheduled before drawing: each frame drawn while running asks for one tick, and the tick
    // asks for the next frame. Pausing breaks this chain, and a redisplay restarts it.
    if (!enPausa) programarTimer(PERIODO_TICK, avanzarJuego, 1);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ubicarCamara();
    dibujarJuego();
    glFlush();
    glutSwapBuffers();
}

void redimensionar(int ancho, int alto)
{
    glViewport(0, 0, ancho, alto);
    // Kept for the aspect ratio in ubicarCamara.
    anchoVentana = ancho;
    altoVentana = alto;
}

Cuadro flujoNivel()
{
    // Names that indicePersonaje maps to ghosts 1 to 3.
    static const char* const NOMBRE_FANTASMA[3] = {"F1", "F2", "F3"};
    Cuadro cuadro;
    // Called once per frame by dibujarJuego, so the return flights and the change of board advance
    // per frame, not per tick.
    for (int g = 0; g < 3; g++) cuadro.fantasmas[g] = {posFantasma[g][0], posFantasma[g][1], 0.0f, comido[g]};
    cuadro.nomper = {posNomper[0], posNomper[1], 0.0f, false};
    if (nivelCompleto()) {
        cuadro.rama = RAMA_NIVEL_COMPLETO;
        // On the last board, ganador is set and no further board is loaded; esperaNivel keeps
        // counting.
        if (tableroActual == cantTableros - 1) ganador = true;
        // After ESPERA_NIVEL frames the next board loads; cargarNivel resets esperaNivel, and the
        // increment below makes it 1.
        if (esperaNivel == ESPERA_NIVEL && !ganador) {
            tableroActual++;
            cargarNivel(listaTableros[tableroActual]);
        }
        esperaNivel++;
        // Meanwhile every character flies back to its start.
        for (int g = 0; g < 3; g++) {
            animarRegreso(INICIO_FANTASMA[g][0], INICIO_FANTASMA[g][1], posFantasma[g][0], posFantasma[g][1],
                          NOMBRE_FANTASMA[g], cuadro.fantasmas[g]);
        }
        animarRegreso(INICIO_NOMPER[0], INICIO_NOMPER[1], posNomper[0], posNomper[1], "NP", cuadro.nomper);
    } else if (vidasRestantes > 0) {
        cuadro.rama = RAMA_JUGANDO;
        for (int g = 0; g < 3; g++) {
            // A ghost flies while eaten, while at the top of its flight, or while the Nomper is
            // dying, in which case all three fly home.
            if (comido[g] || regresando[g] || muriendo) {
                animarRegreso(INICIO_FANTASMA[g][0], INICIO_FANTASMA[g][1], posFantasma[g][0],
                              posFantasma[g][1], NOMBRE_FANTASMA[g], cuadro.fantasmas[g]);
            }
        }
        if (muriendo) {
            animarRegreso(INICIO_NOMPER[0], INICIO_NOMPER[1], posNomper[0], posNomper[1], "NP",
                          cuadro.nomper);
        }
    } else {
        // With no lives left nothing moves, and the positions are drawn as they are.
        cuadro.rama = RAMA_PERDIDO;
    }
    return cuadro;
}

// ---- Board files and grid ----

std::vector<std::string> buscarTableros()
{
    bool encontrados = false;
    // With no board file, the list holds one empty name and no placeholder text.
    std::vector<std::string> lista =
        buscarArchivos(PATRON_TABLEROS, PREFIJO_TABLEROS, cantTableros, encontrados);
    ordenarNombres(lista, cantTableros);
    return lista;
}

std::vector<std::string> buscarTexturas()
{
    bool encontrados = false;
    std::vector<std::string> lista =
        buscarArchivos(PATRON_TEXTURAS, PREFIJO_TEXTURAS, cantTexturas, encontrados);
    // With no texture, the menu shows a single SIN_TEXTURAS entry, which cargarBMP refuses because
    // it lacks the .bmp ending.
    if (!encontrados) {
        lista.assign(1, SIN_TEXTURAS);
        return lista;
    }
    ordenarNombres(lista, cantTexturas);
    return lista;
}

void ordenarNombres(std::vector<std::string>& lista, int n)
{
    // Exchange sort of the first n names by strcmp, in byte order: tab10.txt comes before
    // tab2.txt. n is limited to the list's size.
    n = std::min<int>(n, int(lista.size()));
    for (int i = 0; i < n - 1; i++) {
        for (int j = i + 1; j < n; j++) {
            if (std::strcmp(lista[i].c_str(), lista[j].c_str()) > 0) lista[i].swap(lista[j]);
        }
    }
}

int columnaMas(float x)
{
    // Column under the right edge of a character's circle: x = 0 gives int(14.35) = 14, and
    // columnaMenos gives int(13.65) = 13, so a character at the centre spans columns 13 and 14.
    return int(double(x) + 14.0 + double(RADIO));
}

int columnaMenos(float x)
{
    return int(double(x) + 14.0 - double(RADIO));
}

// On the board 15 - y is |y - 15|. Above the top edge the lines count on below 0, outside the grid as
// past the other three edges: folded back onto lines 0, 1, 2 they would let a character that turns just
// after a wrap run up off the board.
int filaMenos(float y)
{
    return int(15.0 - double(y) - double(RADIO));
}

int filaMas(float y)
{
    return int(15.0 - double(y) + double(RADIO));
}

float valorAbsoluto(float v)
{
    return v < 0 ? -v : v;
}

int celda(int i, int j)
{
    // A place outside the grid reads as a wall.
    return dentroDeGrilla(i, j) ? grilla[i][j] : PARED;
}

// ---- Tick and player ----

void avanzarJuego(int)
{
    // GLUT timer callback; the value passed is not used.
    avanzarTick();
    glutPostRedisplay();
}

void avanzarTick()
{
    // A cleared board, a lost game or a dying Nomper freezes the tick; flujoNivel then drives what
    // moves.
    if (nivelCompleto() || vidasRestantes <= 0 || muriendo) return;
    for (int g = 2; g >= 0; g--) {
        if (!tocaNomper(g)) continue;
        // In power mode, each touching ghost scores once, since comido is already set on later
        // touches.
        if (modoPoder) {
            if (!comido[g]) puntaje += puntosFantasma;
            comido[g] = true;
        } else if (!comido[g]) {
            // Several ghosts touching at once cost only one life, because the first one sets
            // muriendo.
            if (!muriendo) vidasRestantes--;
            muriendo = true;
        }
    }
    // Power mode ends on the tick that finds tickPoder at 200, and the ghosts get back the speed
    // it halved.
    if (tickPoder == TICKS_PODER && modoPoder) {
        modoPoder = false;
        velocidadFantasmas = velocidadFantasmas * 2;
    }
    tickPoder++;
    if (pasoNomper()) {
        // Blocked while still on its previous direction, the Nomper stops.
        if (dirNomper[ACTUAL] == dirNomper[ANTERIOR]) {
            dirNomper[ACTUAL] = QUIETO;
        } else {
            // A turn against a wall falls back on the previous direction at once, in a nested tick.
            dirNomper[ACTUAL] = dirNomper[ANTERIOR];
            // The nested tick finds ACTUAL equal to ANTERIOR, so a second block stops the Nomper
            // and the recursion goes no deeper. It is a whole tick, so the ghosts also step twice
            // on this one.
            avanzarTick();
        }
    }
    // Ghosts keep their directions while the Nomper dies.
    if (!muriendo) decidirFantasmas();
    for (int g = 0; g < 3; g++) {
        // Eaten or returning ghosts are moved by animarRegreso instead.
        if (!comido[g] && !regresando[g] && !muriendo) {
            desplazarFantasma(posFantasma[g][0], posFantasma[g][1], dirFantasma[g][ACTUAL],
                              dirFantasma[g][ANTERIOR]);
        }
    }
}

float distancia(float x1, float y1, float x2, float y2)
{
    // Computed in double and rounded once to float.
    const double dx = double(x1) - double(x2), dy = double(y1) - double(y2);
    return float(std::sqrt(dx * dx + dy * dy));
}

// ---- Ghosts ----

void decidirFantasmas()
{
    for (int g = 0; g < 3; g++) {
        const float x = posFantasma[g][0], y = posFantasma[g][1];
        // Recomputed each tick from the position: outside the box from −4 to 4 across and from −1
        // to 4 up.
        fueraDeCasa[g] = x > CASA_DERECHA || x < CASA_IZQUIERDA || y < CASA_ABAJO || y > CASA_ARRIBA;
    }
    if (tickIA % CICLO_PUERTA == CICLO_PUERTA - 1) {
        for (int g = 0; g < 3; g++) {
            // Only ghosts inside the house and not in flight follow the door rule.
            if (fueraDeCasa[g] || comido[g] || regresando[g]) continue;
            dirFantasma[g][ANTERIOR] = dirFantasma[g][ACTUAL];
            const float x = posFantasma[g][0];
            dirFantasma[g][ACTUAL] = x >= PUERTA_MEDIA ? IZQUIERDA : x <= -PUERTA_MEDIA ? DERECHA : ARRIBA;
        }
    }
    for (int g = 0; g < 3; g++) {
        // Each ghost outside the house decides only on its own tick, chasing or, in power mode,
        // fleeing.
        if (tickIA != TICK_DECIDE[g] || !fueraDeCasa[g] || comido[g] || regresando[g]) continue;
        dirFantasma[g][ANTERIOR] = dirFantasma[g][ACTUAL];
        dirFantasma[g][ACTUAL] =
            direccionDecidida(posFantasma[g][0], posFantasma[g][1], posNomper[0], posNomper[1], modoPoder);
    }
    if (tickIA == CICLO_IA) tickIA = 0;
    tickIA++;
}

void desplazarFantasma(float& x, float& y, int& dir, int& anterior)
{
    float nx = x, ny = y;
    moverConTunel(dir, velocidadFantasmas, nx, ny);
    // A blocked ghost stays where it is, and its direction changes for the next tick.
    if (!bloqueado(dir, nx, ny)) {
        x = nx;
        y = ny;
    } else if (dir == anterior) {
        dir = (dir + 2) % 4;  // a quarter turn
    } else {
        dir = anterior;
    }
}

bool animarRegreso(float casaX, float casaY, float& x, float& y, const char* nombre, Figura& figura)
{
    // Three phases, one step of s per call: rise to ALTURA_VUELO, fly straight home at that
    // height, and descend to 0 once home is within s.
    const int k = indicePersonaje(nombre);
    if (k < 0) return false;
    // Steps use the Nomper's or the ghosts' speed, applied once per frame.
    const float s = k == 0 ? velocidadNomper : velocidadFantasmas;
    float& subida = alturaRegreso[2 * k];
    float& bajada = alturaRegreso[2 * k + 1];
    // Drawn as it is before a landing in this frame clears its flags.
    const bool ojos = k > 0 && comido[k - 1];
    if (subida == ALTURA_VUELO) {
        figura = {x, y, ALTURA_VUELO, ojos};
        const float d = distancia(casaX, casaY, x, y);
        // Skipped when already at home, where the division would be by zero.
        if (d != 0.0f) {
            // Components of a step of s toward home: from (3, 5.5) to (0, 1.5), d is 5, and s 0.15
            // gives mx 0.09 and my 0.12.
            const float mx = valorAbsoluto(casaX - x) * s / d;
            const float my = valorAbsoluto(casaY - y) * s / d;
            x = x < casaX ? x + mx : x - mx;
            y = y < casaY ? y + my : y - my;
        }
        if (distancia(casaX, casaY, x, y) < s) {
            // Within one step of home, the descent starts from ALTURA_VUELO.
            bajada = ALTURA_VUELO;
            subida = 0.0f;
        }
    } else if (bajada == 0.0f) {
        subida = subida + s;
        // With s 0.15 the rise takes 10 calls; the height is clamped to exactly ALTURA_VUELO, so
        // the == test picks the flight on the next call.
        if (subida >= ALTURA_VUELO) {
            subida = ALTURA_VUELO;
            // At the top a ghost is marked regresando, which keeps flujoNivel flying it home even
            // after muriendo ends.
            if (k > 0) regresando[k - 1] = true;
        }
        figura = {x, y, subida, ojos};
    } else {
        bajada = bajada - s;
        if (bajada < 0.0f) bajada = 0.0f;
        figura = {x, y, bajada, ojos};
        if (bajada == 0.0f) {
            if (k == 0) {
                // The Nomper's landing ends muriendo, and the ticks resume.
                muriendo = false;
            } else {
                comido[k - 1] = false;
                regresando[k - 1] = false;
            }
        }
    }
    return true;
}

// ---- Scene ----

void ubicarCamara()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A window of no width or height has no aspect: take it as square until a real size comes.
    const double r = (anchoVentana > 0 && altoVentana > 0) ? double(altoVentana) / double(anchoVentana) : 1.0;
    // Half size 16 for orthographic and 10 for perspective, applied to the shorter side of the
    // window.
    const double mitad = proyeccionOrtografica ? 16.0 : 10.0;
    // Example: 800 × 600 gives r 0.75, so in perspective the half width is 10 / 0.75 ≈ 13.3 and
    // the half height is 10.
    const double ancho = r >= 1 ? mitad : mitad / r;
    const double alto = r >= 1 ? mitad * r : mitad;
    if (proyeccionOrtografica) {
        // Near plane 30 and far plane 70: the camera at z = 50 sees the board at distance 50.
        glOrtho(-ancho, ancho, -alto, alto, 30.0, 70.0);
    } else {
        glFrustum(-ancho, ancho, -alto, alto, 30.0, 70.0);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 50, 0, 0, 0, 0, 1, 0);
    // A tilt of 45° about x, applied before the mouse angles.
    glRotatef(anguloX - 45.0f, 1, 0, 0);
    glRotatef(anguloY, 0, 1, 0);
}

void dibujarJuego()
{
    glEnable(GL_DEPTH_TEST);
    // The board is drawn before flujoNivel, so on the frame that loads the next board the walls
    // and pellets are still the old ones.
    dibujarTablero();
    const Cuadro cuadro = flujoNivel();
    const Figura* f = cuadro.fantasmas;
    dibujarFantasmaRojo(f[0].x, f[0].y, f[0].h, f[0].soloOjos);
    dibujarFantasmaVerde(f[1].x, f[1].y, f[1].h, f[1].soloOjos);
    dibujarFantasmaCeleste(f[2].x, f[2].y, f[2].h, f[2].soloOjos);
    dibujarNomper(cuadro.nomper.x, cuadro.nomper.y, cuadro.nomper.h);
    if (cuadro.rama == RAMA_NIVEL_COMPLETO) {
        if (ganador) {
            dibujarMensaje("GANADOR!!", -6.0f, 1.0f, 1.0f, 0.0f);
        } else {
            dibujarMensaje("PROX NIVEL!!", -7.0f, 1.0f, 0.5f, 0.0f);
        }
    } else if (cuadro.rama == RAMA_PERDIDO) {
        dibujarMensaje("PERDEDOR!!", -7.0f, 0.5f, 0.5f, 0.0f);
    }
    dibujarPuntajeYPausa();
    dibujarVidas();
}

void dibujarNomper(float x, float y, float h)
{
    glPushMatrix();
    glColor4f(1.0f, 1.0f, 0.0f, 0.9f);
    glTranslatef(x, y, h);
    girarPorDireccion(dirNomper);
    esfera(RADIO, DIVISIONES_FINAS);
    // The eyes sit higher than a ghost's, at 0.2333.
    dibujarOjos(0.23333333f);
    glPushMatrix();
    glColor4f(0.8f, 0.2f, 0.7f, 0.8f);
    glTranslatef(0.0f, -0.175f, -0.058333334f);
    // The mouth is an ellipsoid ahead of and below the centre. In solid mode it grows by 1.3 along
    // y while the counter is on; wire mode leaves the counter alone.
    if (modoAlambre) {
        glScalef(1.5f, 1.0f, 1.0f);
        glutWireSphere(0.175, DIVISIONES_FINAS, DIVISIONES_FINAS);
    } else {
        glScalef(1.5f, parpadeoEncendido() ? 1.3f : 1.0f, 1.0f);
        avanzarParpadeo();
        glutSolidSphere(0.175, DIVISIONES_FINAS, DIVISIONES_FINAS);
    }
    glPopMatrix();
    glPopMatrix();
}

void dibujarFantasmaRojo(float x, float y, float h, bool soloOjos)
{
    dibujarFantasma(0, ROJO, x, y, h, soloOjos);
}

void dibujarFantasmaVerde(float x, float y, float h, bool soloOjos)
{
    dibujarFantasma(1, VERDE, x, y, h, soloOjos);
}

void dibujarFantasmaCeleste(float x, float y, float h, bool soloOjos)
{
    dibujarFantasma(2, CELESTE, x, y, h, soloOjos);
}

void dibujarCubo(bool derecha, bool izquierda, bool abajo, bool arriba)
{
    // Style priority: smooth over texture over flat. The texture style leaves the shade model as
    // it was last set.
    EstiloCubo estilo = ESTILO_PLANO;
    if (sombreadoSuave) {
        estilo = ESTILO_SUAVE;
        glShadeModel(GL_SMOOTH);
    } else if (conTextura) {
        estilo = ESTILO_TEXTURA;
        glColor3f(1.0f, 1.0f, 1.0f);
        glEnable(GL_TEXTURE_2D);
    } else {
        glShadeModel(GL_FLAT);
        glColor4fv(colorCubos);
    }
    // soloBordes draws the side faces only, soloPiso the floor face only, and neither draws all
    // six.
    if (!soloPiso && !soloBordes) dibujarCara(CARAS[CARA_ARRIBA], estilo);
    if (!soloBordes) dibujarCara(CARAS[CARA_ABAJO], estilo);
    if (!soloPiso) {
        // Side faces are drawn only toward the grid edge or a neighbour that is not a wall, as
        // dibujarTablero decides.
        if (izquierda) dibujarCara(CARAS[CARA_IZQ], estilo);
        if (derecha) dibujarCara(CARAS[CARA_DER], estilo);
        if (arriba) dibujarCara(CARAS[CARA_SUPERIOR], estilo);
        if (abajo) dibujarCara(CARAS[CARA_INFERIOR], estilo);
    }
    // Turned off after each cube, so pellets and characters are not textured.
    if (estilo == ESTILO_TEXTURA) glDisable(GL_TEXTURE_2D);
}

void dibujarTexto(const char* texto, float x, float y, float tamano)
{
    const float escala = tamano / 153.0f;  // the stroke font's characters are about 153 units high
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    glScalef(escala, escala, 1.0f);
    int saltos = 0;
    for (const char* c = texto; *c; c++) {
        if (*c == '\n') {
            saltos++;
            glPopMatrix();
            glPushMatrix();
            glTranslatef(x, y - 1.15f * tamano * saltos, 0.0f);
            glScalef(escala, escala, 1.0f);
        } else {
            glutStrokeCharacter(GLUT_STROKE_ROMAN, static_cast<unsigned char>(*c));
        }
    }
    glPopMatrix();
}

std::string digitoATexto(int n)
{
    // The last decimal digit of n.
    return std::string(1, char('0' + n % 10));
}

std::string enteroATexto(int n)
{
    // Digits are taken least significant first and then reversed: 305 gives 503 and then 305. 0 or
    // a negative n gives an empty string.
    std::string texto;
    while (n > 0) {
        texto += digitoATexto(n);
        n /= 10;
    }
    std::reverse(texto.begin(), texto.end());
    return texto;
}

// ---- Textures ----

void cargarTextura(const std::string& nombre)
{
    // Uploads into the texture bound at the time; no texture name is generated here. If loading
    // fails, the previous image stays and only the parameters are set again.
    const std::string ruta = directorioActual() + "/" + nombre;
    int ancho = 0, alto = 0;
    std::unique_ptr<unsigned char[]> imagen = cargarBMP(ruta.c_str(), ancho, alto);
    if (imagen) {
        const int filas = alto < 0 ? -alto : alto;
        const size_t bytesFila = size_t(ancho) * 3;
        if (alto < 0) {
            // Stored top-down: turn the rows over so that the picture stands the right way up.
            for (int f = 0; f < filas / 2; f++) {
                // Five rows swap 0 with 4 and 1 with 3; the middle row stays.
                std::swap_ranges(imagen.get() + f * bytesFila, imagen.get() + (f + 1) * bytesFila,
                                 imagen.get() + (filas - 1 - f) * bytesFila);
            }
        }
        // Rows are packed without padding: any width reads exactly the buffer.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A positive height is stored bottom-up, which is OpenGL's row order, so such an image
        // goes up as read.
        glTexImage2D(GL_TEXTURE_2D, 0, 3, ancho, filas, 0, GL_RGB, GL_UNSIGNED_BYTE, imagen.get());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// ---- Input and menus ----

void teclado(unsigned char tecla, int, int)
{
    // The keys of the help text plus display switches: I, T and F pick a shading style, W toggles
    // wire frame, and Z cycles the walls' faces.
    switch (tecla) {
        case TECLA_ESC:
            std::exit(0);
        case 'p':
        case 'P':
            enPausa = !enPausa;
            // Always redisplays, since resuming needs a frame to schedule the first tick again.
            glutPostRedisplay();
            break;
        case 'o':
        case 'O':
            proyeccionOrtografica = !proyeccionOrtografica;
            redibujarSiPausa();
            break;
        case '+':
            menuVelocidadNomper(0);
            break;
        case '-':
            menuVelocidadNomper(1);
            break;
        case '*':
            menuVelocidadNomper(2);
            break;
        case '9':
            menuVelocidadFantasmas(0);
            break;
        case '6':
            menuVelocidadFantasmas(1);
            break;
        case '3':
            menuVelocidadFantasmas(2);
            break;
        case 'i':
        case 'I':
            sombreadoSuave = !sombreadoSuave;
            // Smooth shading excludes texturing and wire frame, and so does texturing.
            if (sombreadoSuave) {
                conTextura = false;
                modoAlambre = false;
            }
            redibujarSiPausa();
            break;
        case 'w':
        case 'W':
            modoAlambre = !modoAlambre;
            redibujarSiPausa();
            break;
        case 't':
        case 'T':
            conTextura = !conTextura;
            if (conTextura) {
                modoAlambre = false;
                sombreadoSuave = false;
            }
            redibujarSiPausa();
            break;
        case 'f':
        case 'F':
            conTextura = false;
            modoAlambre = false;
            sombreadoSuave = false;
            redibujarSiPausa();
            break;
        case 'z':
        case 'Z':
            // Cycle: edges, then floor, then whole cubes, then edges again.
            if (soloBordes) {
                soloBordes = false;
                soloPiso = true;
            } else if (soloPiso) {
                soloPiso = false;
            } else {
                soloBordes = true;
            }
            redibujarSiPausa();
            break;
        case 'n':
        case 'N':
            nuevoJuego();
            glutPostRedisplay();
            break;
        default:
            break;
    }
}

void teclasEspeciales(int tecla, int, int)
{
    // While paused, neither the arrows nor Home do anything.
    if (enPausa) return;
    // Saved before any key, Home included, so Home also makes ANTERIOR equal to ACTUAL.
    dirNomper[ANTERIOR] = dirNomper[ACTUAL];
    switch (tecla) {
        case GLUT_KEY_LEFT:
            dirNomper[ACTUAL] = IZQUIERDA;
            break;
        case GLUT_KEY_RIGHT:
            dirNomper[ACTUAL] = DERECHA;
            break;
        case GLUT_KEY_UP:
            dirNomper[ACTUAL] = ARRIBA;
            break;
        case GLUT_KEY_DOWN:
            dirNomper[ACTUAL] = ABAJO;
            break;
        case GLUT_KEY_HOME:
            anguloX = 0.0f;
            anguloY = 0.0f;
            glutPostRedisplay();
            break;
        default:
            break;
    }
}

void presionarMouse(int boton, int estado, int x, int y)
{
    if (boton == GLUT_LEFT_BUTTON && estado == GLUT_DOWN) {
        ultimoMouse[0] = x;
        ultimoMouse[1] = y;
    }
}

void arrastrarMouse(int x, int y)
{
    // Whole degrees: 180 for a drag of 500 pixels across or 600 pixels down.
    anguloY += float(180 * (ultimoMouse[0] - x) / 500);
    // Integer division: a motion event of 3 pixels down gives 540 / 600 = 0 degrees, and 4 pixels
    // give 1.
    anguloX += float(180 * (ultimoMouse[1] - y) / 600);
    // Each event measures from the previous one.
    ultimoMouse[0] = x;
    ultimoMouse[1] = y;
    redibujarSiPausa();
}

void crearMenus()
{
    // Submenus are built before the menus that hold them, since glutAddSubMenu takes their ids;
    // entry values are the cases of each handler.
    const int velocidadNomper = glutCreateMenu(menuVelocidadNomper);
    glutAddMenuEntry("Incrementar\t(+)", 0);
    glutAddMenuEntry("Decrementar\t(-)", 1);
    glutAddMenuEntry("Default\t(*)", 2);
    const int velocidadFantasmasMenu = glutCreateMenu(menuVelocidadFantasmas);
    glutAddMenuEntry("Incrementar\t(9)", 0);
    glutAddMenuEntry("Decrementar\t(6)", 1);
    glutAddMenuEntry("Default\t(3)", 2);
    const int luz = glutCreateMenu(elegirLuz);
    glutAddMenuEntry("Luz Difusa", 0);
    glutAddMenuEntry("Luz Ambiente", 1);
    glutAddMenuEntry("Apagar Luz", 2);
    const int colorLuzMenu = glutCreateMenu(cambiarColorLuz);
    agregarEntradasColor();
    const int moverLuzMenu = glutCreateMenu(moverLuz);
    glutAddMenuEntry("Derecha", 0);
    glutAddMenuEntry("Izquierda", 1);
    glutAddMenuEntry("Arriba", 2);
    glutAddMenuEntry("Abajo", 3);
    glutAddMenuEntry("Atras", 4);
    glutAddMenuEntry("Adelante", 5);
    const int configurarLuz = glutCreateMenu(menuConfigurarLuz);
    glutAddSubMenu("Cambiar Color", colorLuzMenu);
    glutAddSubMenu("Mover Luz", moverLuzMenu);
    const int texturas = glutCreateMenu(menuTexturas);
    // Entry values are indices into listaTexturas, checked again by menuTexturas.
    for (int k = 0; k < cantTexturas && k < int(listaTexturas.size()); k++) {
        glutAddMenuEntry(listaTexturas[k].c_str(), k);
    }
    const int apariencia = glutCreateMenu(menuApariencia);
    glutAddMenuEntry("Interpolacion\t(I)", 0);
    glutAddMenuEntry("Sombreado constante\t(F)", 1);
    glutAddMenuEntry("Wireframe\t(W)", 2);
    glutAddSubMenu("Textura\t(T)", texturas);
    const int proyeccion = glutCreateMenu(menuProyeccion);
    glutAddMenuEntry("Perspectiva\t(O)", 0);
    glutAddMenuEntry("Ortografica\t(O)", 1);
    const int colorCubosMenu = glutCreateMenu(menuColorCubos);
    agregarEntradasColor();
    const int configurarTablero = glutCreateMenu(menuConfigurarTablero);
    glutAddMenuEntry("Piso\t(Z)", 0);
    // Values follow menuConfigurarTablero: 0 floor, 2 edges, 1 whole cubes.
    glutAddMenuEntry("Bordes\t(Z)", 2);
    glutAddMenuEntry("Cubos\t(Z)", 1);
    glutAddSubMenu("Color", colorCubosMenu);
    const int tableros = glutCreateMenu(menuTableros);
    for (int k = 0; k < cantTableros && k < int(listaTableros.size()); k++) {
        glutAddMenuEntry(listaTableros[k].c_str(), k);
    }
    // Created last, so it is the current menu that glutAttachMenu puts on the right button.
    glutCreateMenu(menuJuego);
    glutAddMenuEntry("Pausa\t(P)", 1);
    glutAddSubMenu("Velocidad Nomper", velocidadNomper);
    glutAddSubMenu("Velocidad Fantasmas", velocidadFantasmasMenu);
    glutAddSubMenu("Luz", luz);
    glutAddSubMenu("Configurar Luz", configurarLuz);
    glutAddSubMenu("Apariencia", apariencia);
    glutAddSubMenu("Proyeccion", proyeccion);
    glutAddSubMenu("Configurar Tablero", configurarTablero);
    glutAddSubMenu("Cambiar Tablero", tableros);
    glutAddMenuEntry("Nuevo Juego\t(N)", 2);
    glutAddMenuEntry("Salir\t(Esc)", 0);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}

void menuJuego(int valor)
{
    switch (valor) {
        case 0:
            std::exit(0);
        case 1:
            // The same toggle as the P key.
            enPausa = !enPausa;
            break;
        case 2:
            nuevoJuego();
            break;
        default:
            break;
    }
}

void menuVelocidadNomper(int valor)
{
    ajustarVelocidad(velocidadNomper, valor);
}

void menuVelocidadFantasmas(int valor)
{
    ajustarVelocidad(velocidadFantasmas, valor);
}

void menuApariencia(int valor)
{
    switch (valor) {
        case 0:
            sombreadoSuave = true;
            conTextura = false;
            modoAlambre = false;
            break;
        case 1:
            sombreadoSuave = false;
            conTextura = false;
            modoAlambre = false;
            break;
        case 2:
            modoAlambre = true;
            break;
        default:
            break;
    }
    redibujarSiPausa();
}

void menuTexturas(int valor)
{
    // With no texture found, the single SIN_TEXTURAS entry still passes this check: texturing
    // turns on, and cargarTextura loads no image.
    if (valor < 0 || valor >= int(listaTexturas.size())) return;
    conTextura = true;
    modoAlambre = false;
    texturaActual = valor;
    cargarTextura(listaTexturas[valor]);
}

void menuProyeccion(int valor)
{
    // Any value other than 0 chooses orthographic.
    proyeccionOrtografica = valor != 0;
}

void menuConfigurarTablero(int valor)
{
    switch (valor) {
        case 0:
            soloPiso = true;
            soloBordes = false;
            break;
        case 1:
            soloPiso = false;
            soloBordes = false;
            break;
        case 2:
            soloBordes = true;
            soloPiso = false;
            break;
        default:
            break;
    }
}

void menuColorCubos(int valor)
{
    // The same steps as the light colour: 0.2 per entry, limited to 0 and 1.
    ajustarColor(colorCubos, valor);
}

void menuTableros(int valor)
{
    if (valor < 0 || valor >= int(listaTableros.size())) return;
    tableroActual = valor;
    cargarNivel(listaTableros[valor]);
    // Score and lives start over only after a win; otherwise the game goes on with them.
    if (ganador) {
        puntaje = 0;
        ganador = false;
        vidasRestantes = VIDAS_INICIALES;
    }
}
