// The built-in board, its passage flags, the cell mapping, the world reset and the mouth clock.
#include <set>

#include "maze6_fixture.h"

using namespace maze6test;

namespace {

// Tallies every cell of the board by kind; muros counts the cells that celdaAbierta rejects, and
// the other three split the open cells by content.
struct Cuenta {
    int pelotas = 0, pastillas = 0, vacias = 0, muros = 0;
};

// Visits each cell exactly once, so the four counts always add up to the whole board. A closed
// cell must also hold VACIO; that check fails without stopping the count. An open cell holding
// neither PELOTA nor PASTILLA counts as empty.
Cuenta contar()
{
    Cuenta n;
    for (int f = 0; f < FILAS; ++f)
        for (int c = 0; c < COLUMNAS; ++c) {
            if (!celdaAbierta({f, c})) {
                ++n.muros;
                EXPECT_EQ(tablero[f][c].contenido, VACIO) << f << "," << c;
            } else if (tablero[f][c].contenido == PELOTA) {
                ++n.pelotas;
            } else if (tablero[f][c].contenido == PASTILLA) {
                ++n.pastillas;
            } else {
                ++n.vacias;
            }
        }
    return n;
}

// Collects the open sides of a cell as letters. The letter at index d names side d, so the string
// always reads in U, R, D, L order: a cell open only to the right and left gives "RL", never "LR".
std::string lados(int f, int c)
{
    std::string s;
    const char* nombres = "URDL";
    for (int d = 0; d < 4; ++d)
        if (tablero[f][c].puede[d]) s += nombres[d];
    return s;
}

}  // namespace

// The four totals are 240 + 4 + 74 + 436 = 754 cells, which is 29 rows of 26 columns. The four
// PASTILLA cells sit in rows 2 and 22 at both edge columns.
TEST_F(Juego, BoardHoldsTheLayoutsCounts)
{
    Cuenta n = contar();
    EXPECT_EQ(n.pelotas, 240);
    EXPECT_EQ(n.pastillas, 4);
    EXPECT_EQ(n.vacias, 74);
    EXPECT_EQ(n.muros, 436);
    for (Coordenada p : {Coordenada{2, 0}, {2, 25}, {22, 0}, {22, 25}})
        EXPECT_EQ(tablero[p.fila][p.columna].contenido, PASTILLA);
}

// The expected strings follow lados' U, R, D, L order, so each one must list its letters in that
// order to match.
TEST_F(Juego, PassageFlagsOfHouseDoorTunnelAndStart)
{
    struct Caso {
        int f, c;
        const char* lados;
    } casos[] = {
        {22, 12, "RL"},                  // the Nomper's start
        {11, 12, "U"},   {11, 13, "U"},  // the one-way door
        {10, 12, "RL"},  {10, 13, "RL"},   {10, 11, "URL"}, {10, 14, "URL"}, {12, 10, "R"},
        {12, 12, "URL"}, {12, 14, "L"},    {13, 11, "UR"},  {14, 14, "UL"},  {14, 15, "L"},
        {13, 0, "RL"},   {13, 25, "RL"},  // the tunnel ends open off the board
        {13, 5, "URDL"}, {13, 20, "URDL"}, {0, 0, "RD"},    {28, 25, "UL"},  {9, 11, "UD"},
    };
    for (const Caso& k : casos) EXPECT_EQ(lados(k.f, k.c), k.lados) << "cell " << k.f << "," << k.c;
}

TEST_F(Juego, NoOpenSideLeadsIntoAWallOrOffTheBoardButTheTunnel)
{
    // Row and column steps per direction index: index 0 moves one row up, index 1 one column
    // right, index 2 one row down and index 3 one column left.
    const int df[4] = {-1, 0, 1, 0}, dc[4] = {0, 1, 0, -1};
    for (int f = 0; f < FILAS; ++f)
        for (int c = 0; c < COLUMNAS; ++c)
            for (int d = 0; d < 4; ++d) {
                if (!tablero[f][c].puede[d]) continue;
                Coordenada n = {f + df[d], c + dc[d]};
                // The only open side allowed to leave the board is in row 13, stepping to column
                // -1 or to COLUMNAS.
                bool tunel = f == 13 && (n.columna == -1 || n.columna == COLUMNAS);
                EXPECT_TRUE(tunel || celdaAbierta(n)) << f << "," << c << " side " << d;
            }
}

// Empties every cell and flips one passage flag. initTablero must then restore both the contents
// (244 = 240 pellets + 4 pills) and the flags, with (5, 5) back to "UD". It must leave the score
// alone.
TEST_F(Juego, RebuildingAClearedBoardRestoresIt)
{
    for (auto& fila : tablero)
        for (Casilla& k : fila) k.contenido = VACIO;
    tablero[5][5].puede[ARRIBA] = !tablero[5][5].puede[ARRIBA];
    puntos = 1234;
    initTablero();
    Cuenta n = contar();
    EXPECT_EQ(n.pelotas + n.pastillas, 244);
    EXPECT_EQ(lados(5, 5), "UD");
    EXPECT_EQ(puntos, 1234);
}

// Any point within ±0.49 of a cell centre maps back to that cell. The second table probes the
// edges and the tunnel row, where x = -1.1 already maps to column -1.
TEST_F(Juego, CellMappingBothWays)
{
    for (int f = 0; f < FILAS; ++f)
        for (int c = 0; c < COLUMNAS; ++c)
            for (float dx : {-0.49f, 0.0f, 0.49f})
                for (float dz : {-0.49f, 0.0f, 0.49f}) {
                    Coordenada k = mundo2tablero(centroColumna(c) + dx, centroFila(f) + dz);
                    ASSERT_EQ(k.fila, f);
                    ASSERT_EQ(k.columna, c) << dx;
                }
    struct Caso {
        float x, z;
        int fila, columna;
    } casos[] = {
        {-0.2f, 1.0f, 0, 0},    {1.5f, 1.0f, 0, 0},      {-0.7f, 16.6f, 13, 0},
        {31.9f, 16.6f, 13, 25}, {32.19f, 16.6f, 13, 25}, {-1.1f, 16.6f, 13, -1},
    };
    for (const Caso& k : casos) {
        Coordenada r = mundo2tablero(k.x, k.z);
        EXPECT_EQ(r.fila, k.fila) << k.x;
        EXPECT_EQ(r.columna, k.columna) << k.x;
    }
    // These two values agree with centres spaced 1.2 apart starting at 1.0: 1.0 + 12 × 1.2 = 15.4
    // and 1.0 + 13 × 1.2 = 16.6.
    EXPECT_FLOAT_EQ(centroColumna(12), 15.4f);
    EXPECT_FLOAT_EQ(centroFila(13), 16.6f);
}

TEST_F(Juego, OffTheBoardAnswersAsAWall)
{
    // Past the tunnel's left end (a speed change in mid-move), and far off every side.
    for (auto p : {std::pair<float, float>{-1.1f, 16.6f}, {-5, 16.6f}, {40, 16.6f}, {10, -3}, {10, 50}})
        for (int d = 0; d < 4; ++d) EXPECT_FALSE(puedeIr(p.first, p.second, static_cast<Direccion>(d)));
    // Cells outside the array have no Casilla, and comer on such cells must not change the score.
    EXPECT_EQ(casillaEn({13, -1}), nullptr);
    EXPECT_EQ(casillaEn({29, 0}), nullptr);
    int antes = puntos;
    comer({13, -1});
    comer({-1, 30});
    EXPECT_EQ(puntos, antes);
}

TEST_F(Juego, PuedeIrAtTheStartAndTheDoor)
{
    // (15.4, 27.4) is the centre of the start cell (22, 12), which is open only to the left and
    // right.
    EXPECT_TRUE(puedeIr(15.4f, 27.4f, IZQUIERDA));
    EXPECT_TRUE(puedeIr(15.4f, 27.4f, DERECHA));
    EXPECT_FALSE(puedeIr(15.4f, 27.4f, ARRIBA));
    EXPECT_FALSE(puedeIr(15.4f, 27.4f, ABAJO));
    // From row 10 above the door, down is closed, so the one-way door cannot be entered from
    // outside.
    EXPECT_FALSE(puedeIr(centroColumna(12), centroFila(10), ABAJO));
}

// Each seed sets segundos before initWorld. Across 20 seeds the ghosts must land on every house
// row and column and face all four ways, so their placement varies with the clock.
TEST_F(Juego, InitWorldPlacesEveryoneAtTheStart)
{
    std::set<int> filas, columnas, direcciones;
    for (int semilla = 0; semilla < 20; ++semilla) {
        segundos = semilla;
        cyan_out = red_trancado = true;
        estado_ghost[2] = 2;
        initWorld();
        EXPECT_FLOAT_EQ(nom_pos[0], 15.4f);
        EXPECT_FLOAT_EQ(nom_pos[2], 27.4f);
        EXPECT_EQ(nom_dir, IZQUIERDA);
        EXPECT_FLOAT_EQ(cam_orig[0], 16);
        for (int i = 0; i < NUM_FANTASMAS; ++i) {
            float* p = posicionFantasma(i);
            Coordenada k = mundo2tablero(p[0], p[2]);
            EXPECT_TRUE(k.fila >= 12 && k.fila <= 14 && k.columna >= 10 && k.columna <= 15);
            EXPECT_FLOAT_EQ(p[0], centroColumna(k.columna));
            EXPECT_FLOAT_EQ(p[2], centroFila(k.fila));
            // The value checked in p[1] is the ghost's height above the board, which initWorld
            // must also reset.
            EXPECT_FLOAT_EQ(p[1], 0.8f);
            EXPECT_EQ(estado_ghost[i], 0);
            filas.insert(k.fila);
            columnas.insert(k.columna);
        }
        for (Direccion d : {cyan_dir, red_dir, orange_dir, pink_dir}) direcciones.insert(d);
        EXPECT_FALSE(cyan_out);
        EXPECT_FALSE(red_trancado);
    }
    // Any cell of the house, its edges too, facing any way.
    EXPECT_EQ(filas, (std::set<int>{12, 13, 14}));
    EXPECT_EQ(columnas, (std::set<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(direcciones, (std::set<int>{0, 1, 2, 3}));
}

// The angle moves 0.1 per elapsed millisecond: 200 ms opens it to 20. At 300 ms it reaches the cap
// of 30 and is still opening. The next call caps it and turns the mouth to closing, so 50 more ms
// gives 30 - 5 = 25.
TEST_F(Juego, MouthFollowsTheClockNotTheFrames)
{
    startWorld();
    advanceTime(static_cast<int>(ahora));
    EXPECT_FLOAT_EQ(nom_ang, 0);  // same time twice: dt 0
    advanceTime(200);
    EXPECT_FLOAT_EQ(nom_ang, 20);
    advanceTime(300);
    EXPECT_FLOAT_EQ(nom_ang, 30);  // fully open, still opening
    EXPECT_EQ(nom_mouth_dir, 0);
    advanceTime(310);
    EXPECT_FLOAT_EQ(nom_ang, 30);  // capped, now closing
    EXPECT_EQ(nom_mouth_dir, 1);
    advanceTime(360);
    EXPECT_FLOAT_EQ(nom_ang, 25);
    EXPECT_FLOAT_EQ(cam_orig[0], nom_pos[0]);

    pausa = true;
    advanceTime(60000);  // a long pause: the clock runs, the mouth stands
    EXPECT_FLOAT_EQ(nom_ang, 25);
    pausa = false;
    // Only 50 ms have passed since the last call at 60000, so the mouth closes by 5 to 20. The
    // paused minute does not count as elapsed time.
    advanceTime(60050);  // no jump after the pause
    EXPECT_FLOAT_EQ(nom_ang, 20);
}
