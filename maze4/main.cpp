// The game: start-up, the tick and its rules, the frame, the camera and input, the lights and the menu.
#include "main.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// Game state.
EstadoJuego estadoJuego = {0, 0, false, false, false, {0, 0, 0}};
// The same values that inicioNuestroNomper sets from POS_CEREZA and ESPERA_CEREZA.
Fruta cereza = {0, 44, 4, 56, 600};
MovNomper movnomper = {NORTE, false};
// The menu sets it to 50, 28 or 11; pasoTick also uses it to size the frightened period.
int milliseconds_per_frame = 28;  // tick period
// Doubled after each ghost eaten in one frightened period, so the ghosts give 200, 400, 800 and
// 1600 points; estadoMatanza resets it to 1.
int fantasmasComidos = 1;         // ghost score multiplier
int contadorComiendo = 0;         // ticks of the current frightened period
int angulo_bola_z = 0;            // spin of the cherry, degrees
int mostrarPuntos = 0;            // value of the score pop-up
// Also sets how far the pop-up has risen: drawObjects draws it contadorMostrarPuntos / 10 units up
// and then counts it up by one.
int contadorMostrarPuntos = 0;    // frames the pop-up has shown; 0 none
XYZ posicionPuntos = {0, 0, 0};
nomper_char* nomper = nullptr;
fantasma_char* fantasma[NUM_FANTASMAS] = {nullptr, nullptr, nullptr, nullptr};
mapa_data* mapa = nullptr;
Info_pos* infop = nullptr;
Info_pos infop2;  // the logical board as built at the start of a game; a lost life restores cells from it

// View and display switches.
int width = 0, height = 0;
bool ortho = false;
int camara = 0;  // 0 free, 1 third person, 2 classic (top view)
float camx = 0, camy = 0, camz = 0;
float x_rotate = 0, y_rotate = 0;  // degrees
// It is -2 before any press; a right-button release sets 2, which also stops the dragging.
int boton = -2;                    // 0 after a left press: dragging rotates
int x_prev = 0, y_prev = 0;
int wireframe = 0;
bool flat = false;
bool luces = true;
bool texturas = true;
bool detalle = true;

// Lights and materials: indices into the colour table.
int iLuzDifusa = 4, iLuzAmbiente = 3, iLuzEspecular = 4;
int iMaterialDifuso = 6, iMaterialAmbiente = 5, iMaterialEspecular = 3, iMaterialEmision = 3;
float brillo = 90;
bool luz_posicional = true;
int pos_luz_x = 40, pos_luz_y = 40, pos_luz_z = 40;
int dir_luz_x = 0, dir_luz_y = 0, dir_luz_z = 1;
float luzdifusa[4], luzambiente[4], luzspecular[4], posicion[4];
float material_difuso[4], material_ambiente[4], material_specular[4], material_emission[4];

// The timers and the exit go through these pointers, so something else can stand in for
// glutTimerFunc and exit.
void (*armarTimer)(unsigned int, void (*)(int), int) = glutTimerFunc;
void (*salir)(int) = std::exit;

namespace {

// arrancar prints these pieces to stdout once, in order.
const char* const AYUDA[] = {
    "\n    _____________3D NOMPER______________\n",
    "\nAYUDA:\n",
    "   Clic IZQ + el mouse rota el mapa.\n\n",
    "   La tecla  F2  inicia un nuevo juego.\n",
    "   La tecla  F4  pone en pausa.\n",
    "   La tecla  F5  reinicia la vista.\n",
    "   La tecla 'W'  cambia a modo wireframe.\n",
    "   La tecla 'L'  deshabilita la luz.\n",
    "   La tecla 'F'  setea el material en Flat.\n",
    "   La tecla 'T'  deshabilita las texturas.\n",
};

const int VIDAS_INICIALES = 3;
const int ESPERA_CEREZA = 600;  // ticks before the cherry comes out
const XYZ POS_CEREZA = {44, 4, 56};
const float ALTURA_NOMPER = 3;
// The world x of the last column, where a Nomper leaving on the west side reappears.
const float X_TUNEL_ESTE = LADO_CELDA * (MAPA_COLUMNAS - 1);
const int ULTIMA_COLUMNA = MAPA_COLUMNAS - 1;
const int PUNTOS_BOLA = 10, PUNTOS_PODER = 50, PUNTOS_CEREZA = 100, PUNTOS_FANTASMA = 200;
const int POCAS_BOLAS = 24;  // at most this many left: the frightened period is shorter
// The upper jaw opens in steps of 12.5 up to 55 and then closes back to 0; the lower jaw moves by
// the same amount the opposite way.
const float PASO_MANDIBULA = 12.5f, MANDIBULA_ABIERTA = 55;
const int GIRO_CEREZA = 10;  // degrees per tick
// Milliseconds for the death pause, the pause after a ghost is eaten, the cherry pop-up, and the
// wait before a cleared board is reloaded.
const int MS_MUERTE = 2000, MS_COMIDA = 1000, MS_PUNTOS = 1000, MS_PANTALLA = 3000;
const int BRILLO_MAX = 128;
const int PASO_LUZ_POSICION = 2, PASO_LUZ_DIRECCION = 1;
const float PASO_ZOOM = 4;

// Row i gives the colour of ghost i, which goes with the texture files at index i of the two lists
// below.
const float COLOR_FANTASMA[NUM_FANTASMAS][3] = {
    {1, 0.3f, 0.3f}, {0.1f, 0.8f, 0.85f}, {1, 0.8f, 0.1f}, {1, 0.7f, 0.7f}};
const char* const PIEL_FANTASMA[NUM_FANTASMAS] = {"fantasma_skin_r.tga", "fantasma_skin_t.tga",
                                                  "fantasma_skin_n.tga", "fantasma_skin_p.tga"};
const char* const CABEZA_FANTASMA[NUM_FANTASMAS] = {"fantasma_head_r.tga", "fantasma_head_t.tga",
                                                    "fantasma_head_n.tga", "fantasma_head_p.tga"};

// The colour table of lights and materials.
const float COLORES[7][3] = {{1, 0, 0}, {0, 1, 0},          {0, 0, 1},         {0, 0, 0},
                             {1, 1, 1}, {0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}};

GLUquadric* cuadricaFruta = nullptr;  // the cherry's stems, made once

// Both differences, truncated toward zero, lie within -alcance..alcance.
bool cerca(float dx, float dz, int alcance)
{
    // Truncation widens the window: alcance 1 accepts any difference strictly between -2 and 2;
    // e.g. 1.9 truncates to 1 and counts as near.
    const int ix = static_cast<int>(dx), iz = static_cast<int>(dz);
    return ix >= -alcance && ix <= alcance && iz >= -alcance && iz <= alcance;
}

// The logical cell is updated at once, so the next call to puedeMover or contactoFantasmas sees
// the cell the Nomper has just entered.
void moverEn(PuntoCardinal d)
{
    nomper->moviendo = true;
    orientacionDe(d, nomper->orientacion);
    nomperMover(vectorDe(d), 1, nomper);
    ActualizarPosicionLogica(nomper, infop);
}

// Goes on in the current direction, or stops on the centre when that way is closed.
void seguirRecto()
{
    const PuntoCardinal d = static_cast<PuntoCardinal>(infop->dirNomper);
    if (puedeMover(infop, nomper, d))
        moverEn(d);
    else
        nomper->moviendo = false;
}

void colorDeTabla(float destino[4], int indice)
{
    for (int k = 0; k < 3; ++k) destino[k] = COLORES[indice][k];
    destino[3] = 1;
}

void alternarWireframe()
{
    wireframe = !wireframe;
    glPolygonMode(GL_FRONT_AND_BACK, wireframe ? GL_LINE : GL_FILL);
}

void alternarFlat()
{
    flat = !flat;
    glShadeModel(flat ? GL_FLAT : GL_SMOOTH);
}

// Every ghost's conLuz follows this switch, since fantasmaDraw switches lighting on again after
// the eyebrows only when conLuz is set.
void alternarLuces()
{
    luces = !luces;
    if (luces)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    for (fantasma_char* f : fantasma)
        if (f) f->conLuz = luces;
}

void alternarTexturas()
{
    texturas = !texturas;
    for (fantasma_char* f : fantasma)
        if (f) f->conTextura = texturas;
}

void ponerDetalle(bool alto)
{
    detalle = alto;
    if (nomper) nomper->detalleAlto = alto;
    for (fantasma_char* f : fantasma)
        if (f) f->detalleAlto = alto;
    if (mapa) mapa->detalleAlto = alto;
}

// One step of the light along the chosen axes: 2 units of position, or 1 of direction.
void moverLuz(int sentido, bool enY, bool enZ, bool enX)
{
    // Each pointer selects the position or the direction, depending on the kind of light, so a
    // step moves whichever one is in use.
    int* y = luz_posicional ? &pos_luz_y : &dir_luz_y;
    int* z = luz_posicional ? &pos_luz_z : &dir_luz_z;
    int* x = luz_posicional ? &pos_luz_x : &dir_luz_x;
    const int paso = sentido * (luz_posicional ? PASO_LUZ_POSICION : PASO_LUZ_DIRECCION);
    if (enY) *y += paso;
    if (enZ) *z += paso;
    if (enX) *x += paso;
}

// Each ghost's textures and quadric are released before its record is deleted, as fantasmaLiberar
// requires; null entries are only deleted and cleared.
void liberarPersonajes()
{
    delete nomper;
    nomper = nullptr;
    for (fantasma_char*& f : fantasma) {
        if (f) fantasmaLiberar(f);
        delete f;
        f = nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- start-up

void arrancar(int argc, char** argv)
{
    for (const char* trozo : AYUDA) std::fputs(trozo, stdout);
    std::fflush(stdout);
    // Seeds rand, which aleatorio points to by default, so each run steers the ghosts differently.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(800, 600);
    glutInitWindowPosition(150, 150);
    glutCreateWindow("3D NOMPER.");
    // GLUT menus belong to the current window, so the menu is built after the window exists.
    creacionMenu();
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutMouseFunc(mouse);
    glutMotionFunc(motion);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(special);
    glutIdleFunc(idle);
    // init sets the GL state, inicioVariables builds the board and empty characters, and
    // inicioNuestroNomper places them; nomper must exist before its position is read below.
    init();
    inicioVariables();
    inicioNuestroNomper(0, VIDAS_INICIALES);
    const XYZ p = nomper->pos;
    // The free camera starts 80 units above and 100 units south of the Nomper's starting point.
    camx = p.x;
    camy = p.y + 80;
    camz = p.z + 100;
    estadoJuego.centro[0] = (p.x + 138) / 4;
    estadoJuego.centro[1] = p.y - 20;
    estadoJuego.centro[2] = (p.z + 96) / 5;
    // Arms the first tick; from then on timer arms itself again on every tick.
    armarTimer(milliseconds_per_frame, timer, 0);
    glutMainLoop();
}

// ---------------------------------------------------------------- tick and rules

void timer(int)
{
    // Arming comes first, so a new milliseconds_per_frame takes effect from the next tick.
    armarTimer(milliseconds_per_frame, timer, 0);
    pasoTick();
    glutPostRedisplay();
}

void pasoTick()
{
    // espera counts down only while the game runs; once it is below zero the cherry comes out and
    // the countdown restarts from ESPERA_CEREZA.
    if (cereza.espera < 0) {
        cereza.activa = 1;
        cereza.espera = ESPERA_CEREZA;
    } else if (!estadoJuego.detenido) {
        --cereza.espera;
    }
    // Kept within one turn so that the angle never overflows in a long session.
    angulo_bola_z = (angulo_bola_z + GIRO_CEREZA) % 360;
    timerMovimientos();
    // The jaws animate only while the Nomper is moving and the game is not stopped.
    if (nomper->moviendo && !estadoJuego.detenido) {
        if (nomper->abriendo && nomper->mandibulaSuperior < MANDIBULA_ABIERTA) {
            nomper->mandibulaSuperior += PASO_MANDIBULA;
            nomper->mandibulaInferior -= PASO_MANDIBULA;
        } else {
            nomper->abriendo = false;
            if (nomper->mandibulaSuperior > 0) {
                nomper->mandibulaSuperior -= PASO_MANDIBULA;
                nomper->mandibulaInferior += PASO_MANDIBULA;
            } else {
                nomper->abriendo = true;
            }
        }
    }
    if (estadoJuego.matanza && !estadoJuego.detenido) {
        ++contadorComiendo;
        // The frightened period in ticks: 7 * 28 = 196 at medium speed, or 4 * 28 = 112 with
        // POCAS_BOLAS or fewer pellets left. The last sixth blinks, e.g. from tick 164 of 196.
        const int largo = (faltaPoco() ? 4 : 7) * milliseconds_per_frame;
        if (contadorComiendo >= largo)
            estadoNormal();
        else if (contadorComiendo >= largo - largo / 6)
            estadoTransicion();
    }
}

void timerMovimientos()
{
    if (estadoJuego.detenido) return;
    // A cleared board stops the game; after MS_PANTALLA, timer_avanzoPantalla reloads it and keeps
    // the score and lives.
    if (infop->cantidadBolas == 0) {
        estadoJuego.detenido = true;
        armarTimer(MS_PANTALLA, timer_avanzoPantalla, 0);
        return;
    }
    timernomperMover();
    pasoFantasmas();
}

void timernomperMover()
{
    // A logical column before the first or past the last means the Nomper went through a tunnel,
    // so it is moved to the far side.
    if (infop->posNomper.x < 0) {
        nomper->pos.x = X_TUNEL_ESTE;
        ActualizarPosicionLogica(nomper, infop);
    }
    if (infop->posNomper.x > ULTIMA_COLUMNA) {
        nomper->pos.x = 0;
        ActualizarPosicionLogica(nomper, infop);
    }
    contactoFantasmas();
    // A pending turn is taken as soon as puedeMover allows it, e.g. on reaching a cell centre;
    // until then the Nomper keeps straight and the turn stays pending.
    if (movnomper.pendiente && puedeMover(infop, nomper, movnomper.direccion)) {
        moverEn(movnomper.direccion);
        movnomper.pendiente = false;
        infop->dirNomper = movnomper.direccion;
    } else {
        seguirRecto();
    }
}

void contactoFantasmas()
{
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        fantasma_char* f = fantasma[i];
        if (!cerca(nomper->pos.x - f->pos.x, nomper->pos.z - f->pos.z, 1)) continue;
        if (f->estado == FANTASMA_NORMAL) {
            // Touching a normal ghost stops the game and sets the Nomper's estado to 0, which
            // hides the ghosts in drawObjects; timer_anim_muerte runs after MS_MUERTE.
            estadoJuego.detenido = true;
            estadoJuego.listo = false;
            nomper->estado = 0;
            armarTimer(MS_MUERTE, timer_anim_muerte, 0);
        } else if (f->estado == FANTASMA_ASUSTADO || f->estado == FANTASMA_PARPADEANDO) {
            // Ghosts already reduced to eyes fall through both branches and can be crossed.
            estadoJuego.detenido = true;
            estadoJuego.listo = false;
            mostrarPuntos = PUNTOS_FANTASMA * fantasmasComidos;
            estadoJuego.puntos += mostrarPuntos;
            f->estado = FANTASMA_OJOS;
            infop->ticksPorCelda[i] = TICKS_A_CASA;
            infop->modo[i] = MODO_A_CASA;
            // Doubled after scoring, so the next ghost in this period is worth twice as much.
            fantasmasComidos *= 2;
            contadorMostrarPuntos = 1;
            posicionPuntos = nomper->pos;
            armarTimer(MS_COMIDA, timer_comida, 0);
        }
    }
}

void pasoFantasmas()
{
    Info_pos* info = infop;
    bool alguno = false;
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        // Eaten ghosts plan on every tick so they turn toward casa at once; the others plan when
        // their tick reaches ticksPorCelda - 2, before movimiento changes their cell.
        if (info->modo[i] == MODO_A_CASA) movimientoFantasmas(info, i);
        if (info->tick[i] < info->ticksPorCelda[i]) {
            ++info->tick[i];
            moverFantasma(static_cast<PuntoCardinal>(info->dirFantasma[i]), fantasma[i]);
        }
        const bool enCasa = igualesIntCoord(info->actual[i], info->casa);
        if (enCasa && info->modo[i] == MODO_A_CASA) {
            fantasma[i]->estado = FANTASMA_NORMAL;
            info->ticksPorCelda[i] = TICKS_NORMAL;
        }
        // A ghost at casa outside a frightened period returns to normal mode; during one it keeps
        // its mode.
        if (enCasa && !estadoJuego.matanza) {
            info->modo[i] = MODO_NORMAL;
            fantasma[i]->estado = FANTASMA_NORMAL;
        }
        if (info->tick[i] == info->ticksPorCelda[i] - 2) movimientoFantasmas(info, i);
    }
    // movimiento runs once for all ghosts when any of them has finished its cell, and advances
    // only those that have.
    for (int i = 0; i < NUM_FANTASMAS; ++i) alguno = alguno || info->tick[i] >= info->ticksPorCelda[i];
    if (alguno) movimiento(info);
}

void moverNomper(PuntoCardinal d)
{
    movnomper.direccion = d;
    // NINGUNO is stored but never marked pending.
    if (d >= NORTE && d <= OESTE) movnomper.pendiente = true;
    // The arrow also restarts a stopped game while listo is set, as at the start of a life or
    // after a pause; during the death and ghost-eaten pauses listo is false, so the arrow only
    // queues the turn.
    if (estadoJuego.listo && estadoJuego.detenido) estadoJuego.detenido = false;
}

bool comerCereza()
{
    // drawObjects calls this once a frame; alcance 2 accepts differences strictly between -3 and
    // 3.
    if (cereza.activa != 1 || !cerca(nomper->pos.x - cereza.x, nomper->pos.z - cereza.z, 2)) return false;
    cereza.activa = 0;
    estadoJuego.puntos += PUNTOS_CEREZA;
    mostrarPuntos = PUNTOS_CEREZA;
    contadorMostrarPuntos = 1;
    posicionPuntos = {cereza.x - 3, cereza.y, cereza.z};
    armarTimer(MS_PUNTOS, timer_mostrarPuntos, 0);
    return true;
}

bool comerBola(Bola* b)
{
    // A pellet is eaten at most once, since comida stays set until cargarInfo builds the board
    // again.
    if (b->comida || !cerca(nomper->pos.x - b->x, nomper->pos.z - b->z, 2)) return false;
    b->comida = 1;
    if (b->tipo == 1) {
        estadoJuego.puntos += PUNTOS_PODER;
        estadoMatanza();
    } else {
        estadoJuego.puntos += PUNTOS_BOLA;
    }
    --infop->cantidadBolas;
    return true;
}

// Starts or restarts a frightened period from tick 0 and resets the score multiplier.
void estadoMatanza()
{
    fantasmasComidos = 1;
    estadoJuego.matanza = true;
    contadorComiendo = 0;
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        // Normal and blinking ghosts are frightened, reversed and slowed to TICKS_ASUSTADO; eyes
        // keep heading for casa.
        if (fantasma[i]->estado != FANTASMA_NORMAL && fantasma[i]->estado != FANTASMA_PARPADEANDO) continue;
        infop->invertir[i] = true;
        infop->modo[i] = MODO_ASUSTADO;
        fantasma[i]->estado = FANTASMA_ASUSTADO;
        infop->ticksPorCelda[i] = TICKS_ASUSTADO;
    }
}

// pasoTick calls this on every tick of the last sixth; only ghosts still frightened start
// blinking.
void estadoTransicion()
{
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        if (fantasma[i]->estado != FANTASMA_ASUSTADO) continue;
        infop->modo[i] = MODO_ASUSTADO;
        fantasma[i]->estado = FANTASMA_PARPADEANDO;
    }
}

void estadoNormal()
{
    estadoJuego.matanza = false;
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        if (fantasma[i]->estado != FANTASMA_ASUSTADO && fantasma[i]->estado != FANTASMA_PARPADEANDO) continue;
        infop->modo[i] = MODO_NORMAL;
        fantasma[i]->estado = FANTASMA_NORMAL;
        infop->ticksPorCelda[i] = TICKS_NORMAL;
        // Plans again at once so that the ghost leaves its frightened route.
        movimientoFantasmas(infop, i);
    }
}

bool faltaPoco()
{
    return infop->cantidadBolas <= POCAS_BOLAS;
}

// A fresh board and logical board, with infop2 as the copy that a lost life restores from, and
// empty characters; inicioNuestroNomper must run next to fill them.
void inicioVariables()
{
    delete mapa;
    mapa = new mapa_data();
    mapaInit(mapa);
    delete infop;
    infop = new Info_pos();
    cargarInfo(infop, mapa);
    infop2 = *infop;
    liberarPersonajes();
    nomper = new nomper_char();
    for (fantasma_char*& f : fantasma) f = new fantasma_char();
    // Every new game brings back its own lights and materials; the kind of light is kept.
    brillo = 9;
    pos_luz_x = 48;
    pos_luz_y = 28;
    pos_luz_z = 78;
    iLuzDifusa = 4;
    iLuzAmbiente = 3;
    iLuzEspecular = 1;
    iMaterialDifuso = 6;
    iMaterialAmbiente = 5;
    iMaterialEspecular = 1;
    iMaterialEmision = 3;
}

// After a lost life, puts the Nomper and the ghosts back on their starting cells from infop2;
// eaten pellets stay eaten, and the ticks restart at 0.
void inicioPosicionesLogicas()
{
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        infop->ticksPorCelda[i] = TICKS_NORMAL;
        infop->tick[i] = 0;
        infop->actual[i] = infop2.actual[i];
        infop->siguiente[i] = infop2.siguiente[i];
        infop->afterNext[i] = infop2.afterNext[i];
        infop->dirFantasma[i] = infop2.dirFantasma[i];
    }
    infop->posNomper = infop2.posNomper;
    infop->dirNomper = infop2.dirNomper;
    infop->cuentaPersecucion = CUENTA_PERSECUCION;
}

void inicioNuestroNomper(int puntos, int vidas)
{
    cereza = {0, POS_CEREZA.x, POS_CEREZA.y, POS_CEREZA.z, ESPERA_CEREZA};
    // Each life starts stopped with listo set, so the first arrow press starts play.
    estadoJuego.listo = true;
    estadoJuego.detenido = true;
    estadoJuego.puntos = puntos;
    estadoJuego.vidas = vidas;
    estadoJuego.matanza = false;
    fantasmasComidos = 1;
    nomperInit(nomper, {LADO_CELDA * infop->posNomper.x, ALTURA_NOMPER, LADO_CELDA * infop->posNomper.y});
    movnomper.pendiente = false;
    infop->dirNomper = OESTE;
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        infop->invertir[i] = false;
        infop->ticksPorCelda[i] = TICKS_NORMAL;
        infop->modo[i] = MODO_NORMAL;
        const Int_coord c = infop->actual[i];
        // Each ghost is placed one cell south of its logical cell; posicionFantasma overwrites x
        // and z before every draw.
        fantasmaInit(fantasma[i], {LADO_CELDA * c.x, 0, LADO_CELDA * c.y + LADO_CELDA}, COLOR_FANTASMA[i],
                     PIEL_FANTASMA[i], CABEZA_FANTASMA[i]);
    }
    // The ghost records and their textures are filled again on each life, so the current detail,
    // texture and light switches are applied to them again.
    if (!detalle) ponerDetalle(false);
    for (fantasma_char* f : fantasma) {
        if (!texturas) f->conTextura = false;
        if (!luces) f->conLuz = false;
    }
    // Gives every ghost an afterNext before the first move.
    for (int i = 0; i < NUM_FANTASMAS; ++i) movimientoFantasmas(infop, i);
}

// Reloads the logical board from the same board and characters, with score 0 and VIDAS_INICIALES.
void nuevoJuego()
{
    cargarInfo(infop, mapa);
    inicioNuestroNomper(0, VIDAS_INICIALES);
}

void timer_anim_muerte(int)
{
    estadoJuego.listo = false;
    estadoJuego.detenido = true;
    --estadoJuego.vidas;
    // At zero lives the whole session is rebuilt with score 0; otherwise only the positions are
    // reset and the score is kept.
    if (estadoJuego.vidas == 0) {
        inicioVariables();
        inicioNuestroNomper(0, VIDAS_INICIALES);
    } else {
        inicioPosicionesLogicas();
        inicioNuestroNomper(estadoJuego.puntos, estadoJuego.vidas);
    }
}

// Ends the ghost-eaten pause: the pop-up goes and the game resumes by itself.
void timer_comida(int)
{
    contadorMostrarPuntos = 0;
    estadoJuego.detenido = false;
    estadoJuego.listo = true;
}

void timer_mostrarPuntos(int)
{
    contadorMostrarPuntos = 0;
}

// A new board after a cleared one: every pellet comes back, and score and lives are kept.
void timer_avanzoPantalla(int)
{
    cargarInfo(infop, mapa);
    inicioNuestroNomper(estadoJuego.puntos, estadoJuego.vidas);
}

// ---------------------------------------------------------------- window, camera and frame

void init()
{
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glLineWidth(0.01f);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    // With GL_COLOR_MATERIAL, each glColor sets the front ambient and diffuse material, so the
    // models are coloured by glColor even with lighting on.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHT0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void display()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Lights and materials first, then the projection and view, then the scene.
    displayLuces();
    initTransformation();
    drawObjects();
    glFlush();
    glutSwapBuffers();
}

void reshape(int w, int h)
{
    glViewport(0, 0, w, h);
    width = w;
    height = h;
}

void initTransformation()
{
    // A window of no width or height (minimised) keeps a square view instead of dividing by zero.
    const float a = (width > 0 && height > 0) ? static_cast<float>(height) / width : 1.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (ortho) {
        // The shorter side spans ±16 (orthographic) or ±10 (perspective) and the longer one is
        // stretched by the aspect ratio; e.g. 800x600 gives a = 0.75 and x within ±21.3.
        if (a >= 1)
            glOrtho(-16, 16, -16 * a, 16 * a, 30, 70);
        else
            glOrtho(-16 / a, 16 / a, -16, 16, 30, 70);
    } else {
        if (a >= 1)
            glFrustum(-10, 10, -10 * a, 10 * a, 30, 470);
        else
            glFrustum(-10 / a, 10 / a, -10, 10, 30, 470);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const XYZ p = nomper->pos;
    float* centro = estadoJuego.centro;
    switch (camara) {
        case 0:
            // The free camera's target follows the Nomper's position again on every frame; its eye
            // stays where the keys put it.
            centro[0] = (p.x + 138) / 4;
            centro[2] = (p.z + 96) / 5;
            gluLookAt(camx, camy, camz, centro[0], centro[1], centro[2], 0, 1, 0);
            break;
        case 1:
            gluLookAt(p.x, p.y + 25, p.z + 40, p.x, p.y, p.z, 0, 1, 0);
            break;
        case 2:
            // A top view with -z as up, so row 0 of the board is at the top of the screen.
            gluLookAt(44, 160, 44, 44, 0, 44, 0, 0, -1);
            break;
        default:
            break;
    }
    // Mouse rotation: the x rotation acts first, about the line y 0, z 48; then the y rotation
    // acts about the vertical line x 46, z 48.
    glTranslatef(0, 0, 48);
    glTranslatef(46, 0, 0);
    glRotatef(y_rotate, 0, 1, 0);
    glTranslatef(-46, 0, 0);
    glRotatef(x_rotate, 1, 0, 0);
    glTranslatef(0, 0, -48);
}

void drawBola(Bola b)
{
    glPushMatrix();
    glTranslatef(b.x, b.y, b.z);
    if (b.tipo == 1) {
        glColor3f(1, 1, 0.3f);
        glutSolidSphere(1.2, 6, 6);
    } else {
        glColor3f(1, 1, 1);
        glutSolidCube(0.55);
    }
    glPopMatrix();
}

void drawFruta(Fruta f)
{
    // The stems' quadric is made on the first draw and kept for the rest of the run.
    if (!cuadricaFruta) {
        cuadricaFruta = gluNewQuadric();
        gluQuadricNormals(cuadricaFruta, GLU_SMOOTH);
        gluQuadricTexture(cuadricaFruta, GL_TRUE);
    }
    glColor3f(0, 0.5f, 0);
    glPushMatrix();
    glTranslatef(f.x, f.y, f.z);
    glRotatef(90, 0, 1, 0);
    glRotatef(90, 1, 0, 0);
    glRotatef(static_cast<float>(angulo_bola_z), 0, 0, 1);
    gluCylinder(cuadricaFruta, 0.3, 0.3, 3, 5, 1);
    // The second stem is tilted 40 degrees from the first; each stem has a ball at its end.
    glRotatef(40, 1, 0, 0);
    gluCylinder(cuadricaFruta, 0.3, 0.3, 3, 5, 1);
    glColor3f(0.8f, 0, 0.9f);
    glPushMatrix();
    glTranslatef(0, 0, 3);
    glutSolidSphere(0.9, 8, 8);
    glPopMatrix();
    glRotatef(-40, 1, 0, 0);
    glTranslatef(0, 0, 3);
    glutSolidSphere(0.9, 8, 8);
    glPopMatrix();
}

void drawObjects()
{
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        // Ghost positions are recomputed from the logical board on every frame, before drawing and
        // before the next tick's contact test.
        posicionFantasma(infop, i, fantasma[i]);
        glPushMatrix();
        // The ghosts are hidden while the Nomper's estado is 0, during the death pause.
        if (nomper->estado != 0) fantasmaDraw(fantasma[i]);
        glPopMatrix();
    }
    glPushMatrix();
    mapaDraw(mapa);
    glPopMatrix();
    char texto[32];
    if (contadorMostrarPuntos != 0) {
        std::snprintf(texto, sizeof texto, "%i", mostrarPuntos);
        glColor3f(1, 1, 1);
        glPushMatrix();
        glTranslatef(posicionPuntos.x, posicionPuntos.y, posicionPuntos.z);
        glLineWidth(3);
        drawString(texto, 0, contadorMostrarPuntos / 10.0, 4);
        glLineWidth(1);
        glPopMatrix();
        ++contadorMostrarPuntos;
    }
    // The Nomper is hidden while a score pop-up shows during a pause.
    if (!(contadorMostrarPuntos != 0 && estadoJuego.detenido)) nomperDraw(nomper);
    // Eating is checked here, once a frame, so an item eaten in this frame is not drawn.
    if (cereza.activa == 1 && !comerCereza()) drawFruta(cereza);
    for (int k = 0; k < infop->totalBolas; ++k) {
        Bola* b = &infop->bolas[k];
        if (!b->comida && !comerBola(b)) drawBola(*b);
    }
    // Score and lives are drawn unlit, in world space under the current view.
    glDisable(GL_LIGHTING);
    std::snprintf(texto, sizeof texto, "     SCORE %i", estadoJuego.puntos);
    glColor3f(1, 1, 1);
    glLineWidth(3);
    glPushMatrix();
    glTranslatef(0, 0, -8);
    drawString(texto, 10, 3, 8);
    glPopMatrix();
    glLineWidth(1);
    glPushMatrix();
    glRotatef(90, 1, 0, 0);
    glTranslatef(12, -3, -6);
    for (int v = 0; v < estadoJuego.vidas; ++v) {
        drawVida();
        glTranslatef(8, 0, 0);
    }
    glPopMatrix();
    // Lighting comes back on if it is enabled, and every ghost's conLuz is set again for the next
    // frame.
    if (luces) {
        glEnable(GL_LIGHTING);
        for (fantasma_char* f : fantasma) f->conLuz = true;
    }
}

// ---------------------------------------------------------------- input

void mouse(int button, int state, int x, int y)
{
    // A left press starts a drag from the press point; a right-button release sets boton to 2,
    // which ends dragging.
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN) {
        x_prev = x;
        y_prev = y;
        boton = 0;
    } else if (button == GLUT_RIGHT_BUTTON && state == GLUT_UP) {
        boton = 2;
    }
}

void motion(int x, int y)
{
    if (boton != 0) return;
    // Vertical mouse movement turns about x and horizontal movement about y, one degree per pixel.
    x_rotate += y - y_prev;
    y_rotate += x - x_prev;
    glutPostRedisplay();
    x_prev = x;
    y_prev = y;
}

void keyboard(unsigned char tecla, int, int)
{
    // Letters are lowered first, so upper-case keys act the same.
    switch (std::tolower(tecla)) {
        case 'a':
            ortho = !ortho;
            break;
        case 27:
            // Quit frees the board and characters before the program exits.
            Quit();
            salir(0);
            break;
        case 'w':
            alternarWireframe();
            break;
        case 'f':
            alternarFlat();
            break;
        case 'l':
            alternarLuces();
            break;
        case 't':
            alternarTexturas();
            break;
        case 'b':
            // Shininess is kept within 0..BRILLO_MAX, the range OpenGL accepts.
            if (brillo + 1 <= BRILLO_MAX) brillo += 1;
            break;
        case 'v':
            if (brillo - 1 >= 0) brillo -= 1;
            break;
        case 'u':
            // u and j move the light along all three axes, i and k along z and x, y and h along x
            // only.
            moverLuz(1, true, true, true);
            break;
        case 'i':
            moverLuz(1, false, true, true);
            break;
        case 'y':
            moverLuz(1, false, false, true);
            break;
        case 'j':
            moverLuz(-1, true, true, true);
            break;
        case 'k':
            moverLuz(-1, false, true, true);
            break;
        case 'h':
            moverLuz(-1, false, false, true);
            break;
        case 'r':
            x_rotate = y_rotate = 0;
            break;
        case 'p':
            // Same as F4; an arrow key also resumes play while listo is set.
            estadoJuego.detenido = !estadoJuego.detenido;
            break;
        case '+':
            // Zoom moves the free camera's eye down and forward together, PASO_ZOOM units a step.
            camy -= PASO_ZOOM;
            camz -= PASO_ZOOM;
            glutPostRedisplay();
            break;
        case '-':
            camy += PASO_ZOOM;
            camz += PASO_ZOOM;
            glutPostRedisplay();
            break;
        default:
            break;
    }
}

void special(int tecla, int x, int y)
{
    switch (tecla) {
        case GLUT_KEY_F2:
            // Starts a new game on the same board and characters, with the score reset.
            nuevoJuego();
            break;
        case GLUT_KEY_F4:
            estadoJuego.detenido = !estadoJuego.detenido;
            break;
        case GLUT_KEY_F5:
            x_prev = x;
            y_prev = y;
            x_rotate = y_rotate = 0;
            glutPostRedisplay();
            break;
        case GLUT_KEY_UP:
            moverNomper(NORTE);
            break;
        case GLUT_KEY_RIGHT:
            moverNomper(ESTE);
            break;
        case GLUT_KEY_DOWN:
            moverNomper(SUR);
            break;
        case GLUT_KEY_LEFT:
            moverNomper(OESTE);
            break;
        case GLUT_KEY_HOME:
            imprimirMapaLogico();
            break;
        default:
            break;
    }
}

void idle() {}

void imprimirMapaLogico()
{
    std::printf("MAPA LOGICO:\n");
    for (int fila = 0; fila < MAPA_FILAS; ++fila) {
        for (int columna = 0; columna < MAPA_COLUMNAS; ++columna) {
            const Int_coord c = {columna, fila};
            char marca = ' ';
            // Walls and doors print as X, the tunnel ends as < and >; on open cells the Nomper
            // shows as G, ghosts 1 to 3 as A and ghost 0 as R, and the Nomper wins a shared cell.
            switch (infop->celdas[fila][columna]) {
                case CELDA_PARED:
                case CELDA_PUERTA:
                    marca = 'X';
                    break;
                case CELDA_TUNEL_OESTE:
                    marca = '<';
                    break;
                case CELDA_TUNEL_ESTE:
                    marca = '>';
                    break;
                case CELDA_ABIERTA:
                    if (igualesIntCoord(c, infop->posNomper))
                        marca = 'G';
                    else if (igualesIntCoord(c, infop->actual[3]) || igualesIntCoord(c, infop->actual[1]) ||
                             igualesIntCoord(c, infop->actual[2]))
                        marca = 'A';
                    else if (igualesIntCoord(c, infop->actual[0]))
                        marca = 'R';
                    break;
                default:
                    break;
            }
            std::putchar(marca);
        }
        std::putchar('\n');
    }
    std::printf("cantidad bolas= %i\n", infop->cantidadBolas);
    std::printf("Nomper(%i,%i) \n", infop->posNomper.x, infop->posNomper.y);
    if (nomper) std::printf("Nomper(%f,%f) \n", nomper->pos.x, nomper->pos.z);
    // Ghost 0 by its cell, column and row, in the line's real-number format.
    std::printf("Fantasma(%f,%f) \n", static_cast<double>(infop->actual[0].x),
                static_cast<double>(infop->actual[0].y));
    std::fflush(stdout);
}

// Frees the board, the logical board and the characters, leaving the pointers null.
void Quit()
{
    delete mapa;
    mapa = nullptr;
    delete infop;
    infop = nullptr;
    liberarPersonajes();
}

// ---------------------------------------------------------------- lights, materials and menu

void displayLuces()
{
    colorDeTabla(luzdifusa, iLuzDifusa);
    colorDeTabla(luzambiente, iLuzAmbiente);
    colorDeTabla(luzspecular, iLuzEspecular);
    colorDeTabla(material_difuso, iMaterialDifuso);
    colorDeTabla(material_ambiente, iMaterialAmbiente);
    colorDeTabla(material_specular, iMaterialEspecular);
    colorDeTabla(material_emission, iMaterialEmision);
    // w = 1 makes light 0 positional and w = 0 directional, so the same array serves both kinds.
    if (luz_posicional) {
        posicion[0] = pos_luz_x, posicion[1] = pos_luz_y, posicion[2] = pos_luz_z, posicion[3] = 1;
    } else {
        posicion[0] = dir_luz_x, posicion[1] = dir_luz_y, posicion[2] = dir_luz_z, posicion[3] = 0;
    }
    glLightfv(GL_LIGHT0, GL_DIFFUSE, luzdifusa);
    glLightfv(GL_LIGHT0, GL_AMBIENT, luzambiente);
    glLightfv(GL_LIGHT0, GL_SPECULAR, luzspecular);
    glLightfv(GL_LIGHT0, GL_POSITION, posicion);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, material_difuso);
    glMaterialfv(GL_FRONT, GL_AMBIENT, material_ambiente);
    glMaterialfv(GL_FRONT, GL_SPECULAR, material_specular);
    glMaterialfv(GL_FRONT, GL_EMISSION, material_emission);
    glMaterialf(GL_FRONT, GL_SHININESS, brillo);
}

namespace {

// A submenu of the four colour entries "Rojo", "Verde", "Azul", "Por defecto" from value `primero` on.
int menuColores(int primero)
{
    // The four entries carry the values primero..primero + 3; onMenu recovers the group as value /
    // 4 and the entry as value % 4.
    const int id = glutCreateMenu(onMenu);
    glutAddMenuEntry("Rojo", primero);
    glutAddMenuEntry("Verde", primero + 1);
    glutAddMenuEntry("Azul", primero + 2);
    glutAddMenuEntry("Por defecto", primero + 3);
    return id;
}

}  // namespace

void creacionMenu()
{
    // The colour groups take their values in fours: 0 diffuse, 4 ambient and 8 specular light; 12
    // specular, 16 diffuse and 20 ambient material; 24 emission, in the order of grupos in onMenu.
    const int luzDifusa = menuColores(0);
    const int luzAmbiente = menuColores(4);
    const int luzEspecular = menuColores(8);
    const int colorLuces = glutCreateMenu(onMenu);
    glutAddSubMenu("Color difusa", luzDifusa);
    glutAddSubMenu("Color ambiente", luzAmbiente);
    glutAddSubMenu("Color especular", luzEspecular);

    const int matDifuso = menuColores(16);
    const int matAmbiente = menuColores(20);
    const int matEspecular = menuColores(12);
    const int matEmision = menuColores(24);
    const int colorMateriales = glutCreateMenu(onMenu);
    glutAddSubMenu("Color difuso", matDifuso);
    glutAddSubMenu("Color ambiente", matAmbiente);
    glutAddSubMenu("Color especular", matEspecular);
    glutAddSubMenu("Color de emision", matEmision);

    const int tipoLuz = glutCreateMenu(onMenu);
    // Values 28 to 42 go to the switch in onMenu.
    glutAddMenuEntry("luz posicional", 28);
    glutAddMenuEntry("luz direccional", 29);

    const int nivelDetalle = glutCreateMenu(onMenu);
    glutAddMenuEntry("Alto", 37);
    glutAddMenuEntry("Bajo", 38);

    const int velocidad = glutCreateMenu(onMenu);
    glutAddMenuEntry("Lento", 33);
    glutAddMenuEntry("Medio", 34);
    glutAddMenuEntry("R\xe1pido", 35);

    const int camaras = glutCreateMenu(onMenu);
    glutAddMenuEntry("Libre", 39);
    glutAddMenuEntry("Tercera Persona", 40);
    glutAddMenuEntry("Cl\xe1sica", 41);

    glutCreateMenu(onMenu);
    glutAddMenuEntry("Luces (on/off)", 32);
    glutAddSubMenu("Color de luces", colorLuces);
    glutAddSubMenu("Color de materiales", colorMateriales);
    glutAddSubMenu("Posici\xf3n/direcci\xf3n de la luz", tipoLuz);
    glutAddMenuEntry("Wireframe (on/off)", 30);
    glutAddMenuEntry("Texturas (on/off)", 36);
    glutAddMenuEntry("Flat/Smooth", 31);
    glutAddSubMenu("Nivel de Detalle", nivelDetalle);
    glutAddSubMenu("Velocidad", velocidad);
    glutAddSubMenu("C\xe1mara", camaras);
    glutAddMenuEntry("Reset C\xe1mara", 42);
    // The last menu created is the current one, so the top menu is the one attached to the right
    // button.
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}

void onMenu(int valor)
{
    // "Por defecto" of each colour group.
    const int defecto[7] = {4, 3, 4, 3, 6, 5, 3};
    int* const grupos[7] = {&iLuzDifusa,      &iLuzAmbiente,      &iLuzEspecular,   &iMaterialEspecular,
                            &iMaterialDifuso, &iMaterialAmbiente, &iMaterialEmision};
    // For values 0..27, e.g. 14 is group 3 (iMaterialEspecular), entry 2, so the group gets
    // COLORES row 2; entry 3 restores the group's default.
    if (valor >= 0 && valor < 28) {
        const int grupo = valor / 4, entrada = valor % 4;
        *grupos[grupo] = entrada == 3 ? defecto[grupo] : entrada;
    } else {
        switch (valor) {
            case 28:
                luz_posicional = true;
                break;
            case 29:
                luz_posicional = false;
                break;
            case 30:
                alternarWireframe();
                break;
            case 31:
                alternarFlat();
                break;
            case 32:
                alternarLuces();
                break;
            case 33:
                // The new period applies from the next time timer arms itself, and it also changes
                // the length of the frightened period.
                milliseconds_per_frame = 50;
                break;
            case 34:
                milliseconds_per_frame = 28;
                break;
            case 35:
                milliseconds_per_frame = 11;
                break;
            case 36:
                alternarTexturas();
                break;
            case 37:
                ponerDetalle(true);
                break;
            case 38:
                ponerDetalle(false);
                break;
            case 39:
            case 40:
            case 41:
                // Gives camera 0 (free), 1 (third person) or 2 (classic), as switched in
                // initTransformation.
                camara = valor - 39;
                break;
            case 42:
                x_rotate = y_rotate = 0;
                break;
            default:
                break;
        }
    }
    glutPostRedisplay();
}
