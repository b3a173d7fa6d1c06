// Shared set-up of maze5's tests: the state at start, grids drawn from text, a scratch working directory.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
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

// Empties the board but for its walls: no pellet or power pellet left.
inline void vaciarGrilla()
{
    for (auto& columna : grilla)
        for (int& c : columna) c = c == PARED ? PARED : VACIO;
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
    // Files that are not regular files: a directory, a FIFO with no writer, a link to an endless device.
    std::string directorio(const std::string& nombre) const
    {
        const std::string camino = ruta_ + "/" + nombre;
        EXPECT_EQ(0, mkdir(camino.c_str(), 0755));
        return camino;
    }
    std::string fifo(const std::string& nombre) const
    {
        const std::string camino = ruta_ + "/" + nombre;
        EXPECT_EQ(0, mkfifo(camino.c_str(), 0644));
        return camino;
    }
    std::string enlaceACeros(const std::string& nombre) const
    {
        const std::string camino = ruta_ + "/" + nombre;
        EXPECT_EQ(0, symlink("/dev/zero", camino.c_str()));
        return camino;
    }
    const std::string& ruta() const { return ruta_; }

   private:
    std::string ruta_;
};

// Ends the test program when what it guards has not returned in time: a reader waiting on a FIFO or
// reading an endless file would otherwise hold the test until the harness gives up.
class Plazo {
   public:
    explicit Plazo(unsigned segundos)
    {
        error() = dup(2);  // standard error as it is now, before a test captures it
        std::signal(SIGALRM, vencido);
        alarm(segundos);
    }
    ~Plazo()
    {
        alarm(0);
        close(error());
    }
    Plazo(const Plazo&) = delete;
    Plazo& operator=(const Plazo&) = delete;

   private:
    static int& error()
    {
        static int fd = 2;
        return fd;
    }
    static void vencido(int)
    {
        const char mensaje[] = "maze5 test: a call did not return within its time limit\n";
        if (write(error(), mensaje, sizeof mensaje - 1) < 0) _exit(2);
        _exit(1);
    }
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
