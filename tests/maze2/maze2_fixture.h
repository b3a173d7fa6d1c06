// Test fixture of maze2: the game set up once in the test window, with every rule global reset per test.
#pragma once

#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "main.h"

namespace m2 {

// Fixed random numbers, clock and timer for the steering and the frame.
inline std::deque<int> azar;  // next answers of rand; once used up, 0, 1, 2, 3, 0, ... from the last srand
inline int sembrados = 0;     // calls of srand
inline unsigned ultimaSemilla = 0;
inline int sacadosTrasSemilla = 0;  // numbers drawn since the last srand
inline int pasoDelPaseo = 0;        // where the walk after the queue stands
inline int salidas = -1;            // status given to exit, -1 none

// A ghost step seeds once and then draws a handful of numbers: a step that draws this many has a loop that
// would never end.
const int MAX_SACADOS_POR_SEMILLA = 1000;

// The queued answers in order; after them a walk through every remainder mod 4, so that a draw-until-open
// loop ends as soon as any way is open, whichever way the game wants. Like the real generator, the walk
// starts again at every srand. A step that draws too many ends the test with an exception.
inline int azarFijo()
{
    if (++sacadosTrasSemilla > MAX_SACADOS_POR_SEMILLA)
        throw std::runtime_error("a ghost step drew more than " + std::to_string(MAX_SACADOS_POR_SEMILLA) +
                                 " random numbers after one srand: its draw-until-open loop never ends");
    if (azar.empty()) return pasoDelPaseo++ % 4;
    int r = azar.front();
    azar.pop_front();
    return r;
}
inline void sembrarFijo(unsigned s)
{
    ++sembrados;
    ultimaSemilla = s;
    sacadosTrasSemilla = 0;
    pasoDelPaseo = 0;
}
inline time_t relojFijo(time_t*)
{
    return 1234;
}
inline void timerNulo(unsigned, void (*)(int), int) {}
inline void salirFijo(int status)
{
    salidas = status;
}

// Fills the board: every cell closed (2), then the picture with row y = line y from the top of the list:
// '#' wall, '.' pellet, 'o' power pellet, ' ' empty.
inline void ponerTablero(const std::vector<std::string>& filas)
{
    for (auto& columna : board)
        for (int& c : columna) c = 2;
    for (size_t y = 0; y < filas.size(); ++y) {
        for (size_t x = 0; x < filas[y].size(); ++x) {
            const char ch = filas[y][x];
            board[x][y] = ch == '#' ? 4 : ch == '.' ? 1 : ch == 'o' ? 9 : 0;
        }
    }
}

// Whether `board` holds every cell that the game's file Tablero/board<n>.txt gives, read here by a plain
// split at line feeds and commas; with `restoEnCero`, also whether every cell that the file does not give
// holds 0.
inline ::testing::AssertionResult tieneTablero(int n, bool restoEnCero = false)
{
    const std::string nombre = std::string(MAZE_DIR) + "/Tablero/board" + std::to_string(n) + ".txt";
    std::ifstream archivo(nombre);
    if (!archivo) return ::testing::AssertionFailure() << "cannot read " << nombre;
    std::string linea;
    int celdas = 0;
    std::vector<std::vector<bool>> dada(TAM_BOARD, std::vector<bool>(TAM_BOARD, false));
    for (int y = 0; std::getline(archivo, linea); ++y) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        std::istringstream campos(linea);
        std::string campo;
        for (int x = 0; std::getline(campos, campo, ','); ++x, ++celdas) {
            if (board[x][y] != std::atoi(campo.c_str()))
                return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") holds "
                                                     << board[x][y] << ", " << nombre << " gives " << campo;
            dada[x][y] = true;
        }
    }
    if (celdas == 0) return ::testing::AssertionFailure() << nombre << " gives no cell";
    for (int x = 0; restoEnCero && x < TAM_BOARD; ++x)
        for (int y = 0; y < TAM_BOARD; ++y)
            if (!dada[x][y] && board[x][y] != 0)
                return ::testing::AssertionFailure() << "cell (" << x << ", " << y << "), which " << nombre
                                                     << " does not give, holds " << board[x][y] << ", not 0";
    return ::testing::AssertionSuccess();
}

inline void ponerNomper(int x, int y, int dir, float xT = 0, float yT = 0)
{
    nomper->setXPos(x);
    nomper->setYPos(y);
    nomper->setXTranslate(xT);
    nomper->setYTranslate(yT);
    nomper->setDir(dir);
}

inline void ponerFantasma(int i, int x, int y, int dir, float xT = 0, float yT = 0)
{
    Fantasma* f = fantasmas[i];
    f->setXPos(x);
    f->setYPos(y);
    f->setXTranslate(xT);
    f->setYTranslate(yT);
    f->setDir(dir);
}

// What the program holds as it starts: its globals before init, then what init leaves; taken once, before
// any test changes a thing.
struct Arranque {
    int estadoJuego, nivel, puntos, tiempoPoderes, tiempoMaxPoderes, fantasmasComidos, changeDir,
        nomperNextDir, drawType, width, height, mousePrevX, mousePrevY, ancho, alto;
    bool animating, moverTablero, lightS;
    float avance, rotY, rotX, escala;
    float luzAmbiente[4], luzDifusa[4], luzEspecular[4], luzPos[4], materialAmbiente[4], materialDifuso[4],
        materialEspecular[4], materialBrillo;
    // After init.
    int nivelTrasInit;
    bool tablero1;
    bool restoEnCero;  // every cell that level 1's file does not give holds 0
    int nomperX, nomperY, nomperDir, fantasmaX[4], fantasmaY[4], fantasmaInitX[4], fantasmaInitY[4],
        fantasmaDir[4], fantasmaEstado[4];
    GLint fantasmaTextura[4];  // texture object that ghost i's list leaves bound when run, 0 for none
    GLboolean luces, luz0, luz1, colorMaterial, blend, lineSmooth, textura2D, profundidad;
    GLint caraColorMaterial, modoColorMaterial, sombreado, funcionProfundidad, blendSrc, blendDst,
        perspectiva, alineacion;
    GLfloat posicionLuz[4], ambienteLuz[4], difusaLuz[4], especularLuz[4], ambienteGlobal[4],
        especularMaterial[2][4], brilloMaterial[2], colorFondo[4], profundidadFondo;
};
inline Arranque arranque;

inline void tomarArranque()
{
    Arranque& a = arranque;
    a.estadoJuego = estadoJuego;
    a.nivel = nivel;
    a.puntos = puntos;
    a.tiempoPoderes = tiempoPoderes;
    a.tiempoMaxPoderes = tiempoMaxPoderes;
    a.fantasmasComidos = fantasmasComidos;
    a.changeDir = changeDir;
    a.nomperNextDir = nomperNextDir;
    a.drawType = drawType;
    a.width = width;
    a.height = height;
    a.mousePrevX = mousePrevX;
    a.mousePrevY = mousePrevY;
    a.ancho = ancho;
    a.alto = alto;
    a.animating = animating;
    a.moverTablero = moverTablero;
    a.lightS = lightS;
    a.avance = avance;
    a.rotY = rotY;
    a.rotX = rotX;
    a.escala = escala;
    for (int k = 0; k < 4; ++k) {
        a.luzAmbiente[k] = luzAmbiente[k];
        a.luzDifusa[k] = luzDifusa[k];
        a.luzEspecular[k] = luzEspecular[k];
        a.luzPos[k] = luzPos[k];
        a.materialAmbiente[k] = materialAmbiente[k];
        a.materialDifuso[k] = materialDifuso[k];
        a.materialEspecular[k] = materialEspecular[k];
    }
    a.materialBrillo = materialBrillo;
}

inline void tomarTrasInit()
{
    Arranque& a = arranque;
    a.nivelTrasInit = nivel;
    a.tablero1 = tieneTablero(1);
    a.restoEnCero = tieneTablero(1, true);
    a.nomperX = nomper->getXPos();
    a.nomperY = nomper->getYPos();
    a.nomperDir = nomper->getDir();
    for (int i = 0; i < 4; ++i) {
        a.fantasmaX[i] = fantasmas[i]->getXPos();
        a.fantasmaY[i] = fantasmas[i]->getYPos();
        a.fantasmaInitX[i] = fantasmas[i]->getInitXPos();
        a.fantasmaInitY[i] = fantasmas[i]->getInitYPos();
        a.fantasmaDir[i] = fantasmas[i]->getDir();
        a.fantasmaEstado[i] = fantasmas[i]->getEstado();
    }
    a.luces = glIsEnabled(GL_LIGHTING);
    a.luz0 = glIsEnabled(GL_LIGHT0);
    a.luz1 = glIsEnabled(GL_LIGHT1);
    a.colorMaterial = glIsEnabled(GL_COLOR_MATERIAL);
    a.blend = glIsEnabled(GL_BLEND);
    a.lineSmooth = glIsEnabled(GL_LINE_SMOOTH);
    a.textura2D = glIsEnabled(GL_TEXTURE_2D);
    a.profundidad = glIsEnabled(GL_DEPTH_TEST);
    glGetIntegerv(GL_COLOR_MATERIAL_FACE, &a.caraColorMaterial);
    glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &a.modoColorMaterial);
    glGetIntegerv(GL_SHADE_MODEL, &a.sombreado);
    glGetIntegerv(GL_DEPTH_FUNC, &a.funcionProfundidad);
    glGetIntegerv(GL_BLEND_SRC, &a.blendSrc);
    glGetIntegerv(GL_BLEND_DST, &a.blendDst);
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &a.perspectiva);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &a.alineacion);
    glGetLightfv(GL_LIGHT1, GL_POSITION, a.posicionLuz);
    glGetLightfv(GL_LIGHT1, GL_AMBIENT, a.ambienteLuz);
    glGetLightfv(GL_LIGHT1, GL_DIFFUSE, a.difusaLuz);
    glGetLightfv(GL_LIGHT1, GL_SPECULAR, a.especularLuz);
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, a.ambienteGlobal);
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, a.especularMaterial[0]);
    glGetMaterialfv(GL_BACK, GL_SPECULAR, a.especularMaterial[1]);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &a.brilloMaterial[0]);
    glGetMaterialfv(GL_BACK, GL_SHININESS, &a.brilloMaterial[1]);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, a.colorFondo);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &a.profundidadFondo);
    // Each ghost's list run once, writing no pixel: one made in the textured mode binds the ghosts' texture
    // object and leaves it bound. Every state it changes is given back.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    for (int i = 0; i < 4; ++i) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glCallList(static_cast<GLuint>(fantasmas[i]->getCallList()));
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &a.fantasmaTextura[i]);
    }
    glPopAttrib();
}

class Juego : public ::testing::Test {
   protected:
    void SetUp() override
    {
        static bool listo = false;
        if (!listo) {
            ASSERT_EQ(chdir(MAZE_DIR), 0);
            tomarArranque();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            init();
            tomarTrasInit();
            listo = true;
        }
        reloj = relojFijo;
        sembrar = sembrarFijo;
        aleatorio = azarFijo;
        armarTimer = timerNulo;
        salir = salirFijo;
        azar.clear();
        sembrados = 0;
        sacadosTrasSemilla = 0;
        pasoDelPaseo = 0;
        salidas = -1;
        estadoJuego = ESTADO_INICIO;
        animating = false;
        nivel = 1;
        puntos = 0;
        tiempoPoderes = 0;
        tiempoMaxPoderes = 500;
        fantasmasComidos = 0;
        changeDir = 0;
        nomperNextDir = LEFT;
        setVelocidad(5);
        setWireframe(TEXTURA);
        ponerNomper(2, 2, LEFT);
        for (int i = 0; i < NUM_FANTASMAS; ++i) {
            fantasmas[i]->setEstado(FANTASMA_ACTIVO);
            fantasmas[i]->setInitXPos(8 + i);
            fantasmas[i]->setInitYPos(9);
            ponerFantasma(i, 8 + i, 9, QUIET);
        }
        // Rebuild lists left pending by an earlier test.
        actualizarListas();
    }
};

}  // namespace m2
