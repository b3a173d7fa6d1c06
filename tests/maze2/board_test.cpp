// Board files: fields, line ends, short and long rows, missing files, values past the limits.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tablero.h"

namespace {

const int ANTES = 77;  // code every cell holds before a file is read

struct Grid {
    // Heap-allocated to the exact size, so a write past the grid shows under the sanitizers.
    std::unique_ptr<int[][TAM_BOARD]> g{new int[TAM_BOARD][TAM_BOARD]};
    Grid()
    {
        for (int x = 0; x < TAM_BOARD; ++x)
            for (int y = 0; y < TAM_BOARD; ++y) g[x][y] = ANTES;
    }
};

std::string escribir(const std::string& contenido)
{
    char nombre[] = "/tmp/maze2_boardXXXXXX";
    int fd = mkstemp(nombre);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, contenido.data(), contenido.size()), static_cast<ssize_t>(contenido.size()));
    close(fd);
    return nombre;
}

int leer(const std::string& contenido, Grid& grid)
{
    std::string nombre = escribir(contenido);
    int r = leerTablero(nombre.c_str(), grid.g.get());
    unlink(nombre.c_str());
    return r;
}

struct Caso {
    const char* nombre;
    std::string contenido;
    int y;                  // row looked at
    std::vector<int> fila;  // expected codes from x = 0; the cell after them keeps ANTES
};

TEST(Maze2Board, FieldsAndLineEnds)
{
    const Caso casos[] = {
        {"plain", "3,4,13\n", 0, {3, 4, 13}},
        {"trailing comma", "3,4,13,\n", 0, {3, 4, 13}},
        {"crlf", "3,4,13\r\n", 0, {3, 4, 13}},
        {"crlf with trailing comma", "3,4,13,\r\n", 0, {3, 4, 13}},
        {"no final line feed", "3,4,13", 0, {3, 4, 13}},
        {"tabs before fields", "\t3,\t\t4,13\n", 0, {3, 4, 13}},
        {"atoi-like fields", " -5,abc,7x,+2\n", 0, {-5, 0, 7, 2}},
        {"empty field is 0", "1,,2\n", 0, {1, 0, 2}},
        {"second row", "1,1\n9,0,2\n", 1, {9, 0, 2}},
        {"empty line is a row", "\n1,2\n", 1, {1, 2}},
        {"crlf empty line is a row", "\r\n1,2\r\n", 1, {1, 2}},
        {"huge values clamp", "99999999999999999999,-99999999999999999999\n", 0, {INT_MAX, INT_MIN}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Grid grid;
        ASSERT_EQ(leer(c.contenido, grid), 1);
        for (size_t x = 0; x < c.fila.size(); ++x) EXPECT_EQ(grid.g[x][c.y], c.fila[x]) << "x = " << x;
        EXPECT_EQ(grid.g[c.fila.size()][c.y], ANTES);
    }
}

TEST(Maze2Board, ShortRowsAndFewerLinesKeepOldCodes)
{
    Grid grid;
    ASSERT_EQ(leer("5,5,5,5\n5,5,5,5\n", grid), 1);
    ASSERT_EQ(leer("1,1\n", grid), 1);
    EXPECT_EQ(grid.g[0][0], 1);
    EXPECT_EQ(grid.g[1][0], 1);
    EXPECT_EQ(grid.g[2][0], 5);
    EXPECT_EQ(grid.g[3][1], 5);
}

TEST(Maze2Board, MissingFileLeavesTheGrid)
{
    Grid grid;
    EXPECT_EQ(leerTablero("/tmp/maze2-no-such-dir/board1.txt", grid.g.get()), 0);
    EXPECT_EQ(grid.g[0][0], ANTES);
}

// Reads `nombre` in a child process, so that a reader that blocks or never ends fails the test at the
// deadline instead of hanging it. Answers the reader's result, 2 when the grid changed anyway, -1 when the
// child had not finished after `plazo` seconds.
int leerAparte(const char* nombre, double plazo = 20)
{
    const pid_t hijo = fork();
    if (hijo == 0) {
        Grid grid;
        const int r = leerTablero(nombre, grid.g.get());
        for (int x = 0; x < TAM_BOARD; ++x)
            for (int y = 0; y < TAM_BOARD; ++y)
                if (grid.g[x][y] != ANTES) _exit(2);
        _exit(r);
    }
    const auto inicio = std::chrono::steady_clock::now();
    int estado = 0;
    while (waitpid(hijo, &estado, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - inicio > std::chrono::duration<double>(plazo)) {
            kill(hijo, SIGKILL);
            waitpid(hijo, &estado, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

TEST(Maze2Board, AnythingButARegularFileReadsAsMissing)
{
    char carpeta[] = "/tmp/maze2_boardXXXXXX";
    ASSERT_NE(mkdtemp(carpeta), nullptr);
    const std::string dir = std::string(carpeta) + "/board1.txt";
    const std::string fifo = std::string(carpeta) + "/board2.txt";
    const std::string cero = std::string(carpeta) + "/board3.txt";
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", cero.c_str()), 0);
    for (const std::string& nombre : {dir, fifo, cero}) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(leerAparte(nombre.c_str()), 0);
    }
    rmdir(dir.c_str());
    unlink(fifo.c_str());
    unlink(cero.c_str());
    rmdir(carpeta);
}

TEST(Maze2Board, ExcessBeyondTheLimitsIsIgnored)
{
    // 300 values on a line, 250 lines, a field of 150 digits, a line of 3000 characters.
    std::string linea;
    for (int x = 0; x < 300; ++x) linea += "6,";
    std::string contenido;
    for (int y = 0; y < 250; ++y) contenido += linea + "\n";
    Grid grid;
    ASSERT_EQ(leer(contenido, grid), 1);
    EXPECT_EQ(grid.g[199][199], 6);

    Grid largo;
    ASSERT_EQ(leer(std::string(150, '7') + ",8\n" + std::string(3000, '1') + "\n3\n", largo), 1);
    EXPECT_EQ(largo.g[0][0], INT_MAX);
    EXPECT_EQ(largo.g[1][0], 8);
    EXPECT_EQ(largo.g[0][1], INT_MAX);
    EXPECT_EQ(largo.g[0][2], 3);  // the rest of the long line is not a row of its own
}

TEST(Maze2Board, TokenizerWalksTheLine)
{
    char linea[] = "\t12,x,\n";
    std::vector<std::string> campos;
    for (char* c = getToken(linea, ","); c != nullptr; c = getToken(linea, ",")) campos.push_back(c);
    EXPECT_EQ(campos, (std::vector<std::string>{"12", "x"}));
    char vacia[] = "";
    EXPECT_EQ(getToken(vacia, ","), nullptr);
}

TEST(Maze2Board, OpenCells)
{
    Grid grid;
    const int codigos[] = {-3, 0, 1, 2, 3, 8, 9, 10, 13, 14};
    const bool abierta[] = {true, true, true, false, false, false, true, false, false, false};
    for (size_t k = 0; k < sizeof codigos / sizeof codigos[0]; ++k) {
        grid.g[5][5] = codigos[k];
        EXPECT_EQ(celdaAbierta(grid.g.get(), 5, 5), abierta[k]) << "code " << codigos[k];
    }
    grid.g[0][0] = 0;
    grid.g[TAM_BOARD - 1][TAM_BOARD - 1] = 0;
    EXPECT_FALSE(celdaAbierta(grid.g.get(), -1, 0));
    EXPECT_FALSE(celdaAbierta(grid.g.get(), 0, -1));
    EXPECT_FALSE(celdaAbierta(grid.g.get(), TAM_BOARD, 0));
    EXPECT_FALSE(celdaAbierta(grid.g.get(), 0, TAM_BOARD));
}

}  // namespace
