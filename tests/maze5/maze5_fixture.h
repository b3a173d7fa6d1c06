// Shared set-up of maze5's tests: the state at start, grids drawn from text, a scratch working directory.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "iluminacion.h"
#include "juego.h"

namespace maze5test {

inline void sinTimer(unsigned int, void (*)(int), int) {}

// Every item of the game state and the display settings back at its value at start; the grid all
// pellets around the ghost house (the board of a missing file).
inline void estadoInicial()
{
    programarTimer = sinTimer;
    puntaje = 0;
    vidasRestantes = 3;
    ganador = false;
    tableroActual = 0;
    tickPoder = 0;
    tickIA = 0;
    parpadeo = 0;
    modoPoder = false;
    velocidadNomper = 0.15f;
    velocidadFantasmas = 0.15f;
    listaTableros = {"no-existe.txt"};
    cantTableros = 1;
    sombreadoSuave = modoAlambre = conTextura = soloPiso = proyeccionOrtografica = false;
    soloBordes = true;
    colorCubos[0] = colorCubos[1] = 0.0f;
    colorCubos[2] = 0.8f;
    colorCubos[3] = 1.0f;
    anguloX = anguloY = 0.0f;
    ultimoMouse[0] = ultimoMouse[1] = 0;
    cargarNivel("no-existe.txt");
}

// Fills the grid from lines of text as the board files write them ('P' wall, ' ' empty, 'B' power
// pellet, anything else a pellet); lines or columns not given are walls. No ghost house. The corner cell
// (0, 0) gets a pellet so that the board never counts as cleared.
inline void ponerGrilla(const std::vector<std::string>& lineas)
{
    for (int i = 0; i < COLUMNAS; i++) {
        for (int j = 0; j < FILAS; j++) {
            const char c = j < int(lineas.size()) && i < int(lineas[j].size()) ? lineas[j][i] : 'P';
            grilla[i][j] = c == 'P' ? PARED : c == ' ' ? VACIO : c == 'B' ? BOLA : PASTILLA;
        }
    }
    grilla[0][0] = PASTILLA;
}

// A grid of walls with one horizontal corridor of empty cells in line j, columns 1 to 26.
inline void pasilloHorizontal(int j)
{
    std::vector<std::string> lineas(FILAS, std::string(COLUMNAS, 'P'));
    lineas[j] = "P" + std::string(COLUMNAS - 2, ' ') + "P";
    ponerGrilla(lineas);
}

// Ghosts parked inside the walls of the top-left corner, where they neither move nor touch anybody.
inline void apartarFantasmas()
{
    for (int g = 0; g < 3; g++) {
        posFantasma[g][0] = -13.5f;
        posFantasma[g][1] = 14.5f;
    }
}

inline float centroX(int i)
{
    return i - 13.5f;
}

inline float centroY(int j)
{
    return 14.5f - j;
}

// A scratch folder made the working directory for the test's life; the game folder afterwards.
class CarpetaTemporal {
   public:
    CarpetaTemporal()
    {
        char plantilla[] = "/tmp/maze5-test-XXXXXX";
        ruta_ = mkdtemp(plantilla);
        EXPECT_EQ(0, chdir(ruta_.c_str()));
    }
    ~CarpetaTemporal()
    {
        EXPECT_EQ(0, chdir(MAZE_DIR));
        const std::string borrar = "rm -rf '" + ruta_ + "'";
        EXPECT_EQ(0, std::system(borrar.c_str()));
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    std::string escribir(const std::string& nombre, const std::string& contenido) const
    {
        const std::string camino = ruta_ + "/" + nombre;
        std::ofstream(camino, std::ios::binary) << contenido;
        return camino;
    }
    const std::string& ruta() const { return ruta_; }

   private:
    std::string ruta_;
};

class Maze5Test : public ::testing::Test {
   protected:
    void SetUp() override
    {
        ASSERT_EQ(0, chdir(MAZE_DIR));
        estadoInicial();
    }
};

}  // namespace maze5test
