// Ghost steering and moves: tables, disturbance, way home, the house, diagonal jump, a long soak.
#include <GL/freeglut.h>

#include <cstdlib>
#include <random>
#include <set>

#include "maze6_fixture.h"

using namespace maze6test;

namespace {

Direccion letra(char c)
{
    switch (c) {
        case 'U':
            return ARRIBA;
        case 'R':
            return DERECHA;
        case 'D':
            return ABAJO;
        default:
            return IZQUIERDA;
    }
}

void abrir(int f, int c, const char* lados)
{
    for (bool& p : tablero[f][c].puede) p = false;
    for (const char* l = lados; *l; ++l) tablero[f][c].puede[letra(*l)] = true;
}

struct Caso {
    const char* lados;  // open sides of the ghost's cell (4, 4)
    Coordenada t;
    Direccion cur;
    bool trancado;
    const char* esperado;  // one letter, or the two that rnd chooses between
    bool trancadoDespues;
};

}  // namespace

TEST_F(Juego, SteeringTablesRowByRow)
{
    const Caso casos[] = {
        // Greedy, target mainly to the side (right).
        {"RL", {5, 10}, ARRIBA, false, "R", false},
        {"DL", {5, 10}, ARRIBA, false, "D", false},
        {"UL", {5, 10}, ARRIBA, false, "U", true},
        {"UL", {3, 10}, ARRIBA, false, "U", false},
        {"DL", {3, 10}, ARRIBA, false, "D", true},
        {"UDL", {4, 10}, ARRIBA, false, "UD", true},
        {"UL", {4, 10}, ARRIBA, false, "U", true},
        {"DL", {4, 10}, ARRIBA, false, "D", true},
        {"RD", {5, 6}, ARRIBA, false, "R", false},  // one column more than rows
        // Greedy, target mainly below or above.
        {"DU", {10, 5}, ARRIBA, false, "D", false},
        {"RU", {10, 5}, ARRIBA, false, "R", false},
        {"LU", {10, 5}, ARRIBA, false, "L", true},
        {"LU", {10, 3}, ARRIBA, false, "L", false},
        {"RU", {10, 3}, ARRIBA, false, "R", true},
        {"RLU", {10, 4}, ARRIBA, false, "RL", true},
        {"LU", {10, 4}, ARRIBA, false, "L", true},
        {"RU", {10, 4}, ARRIBA, false, "R", true},
        {"RD", {0, 4}, ARRIBA, false, "R", true},
        {"LD", {0, 4}, ARRIBA, false, "L", true},
        {"RD", {6, 5}, ARRIBA, false, "D", false},  // one row more than columns
        // Greedy, on a diagonal (right and down), and the target in the same cell (left and up).
        {"RD", {6, 6}, ARRIBA, false, "RD", false},
        {"UL", {6, 6}, ARRIBA, false, "LU", true},
        {"RUL", {6, 6}, ARRIBA, false, "R", false},
        {"DU", {6, 6}, ARRIBA, false, "D", false},
        {"LU", {4, 4}, ARRIBA, false, "LU", false},
        // Detour under way, moving up or down.
        {"DL", {10, 4}, ABAJO, true, "D", true},
        {"RL", {10, 4}, ARRIBA, true, "L", false},  // in line but up is closed: not into the wall
        {"RD", {10, 4}, ARRIBA, true, "D", false},
        {"RU", {10, 8}, ARRIBA, true, "R", false},
        {"UL", {10, 8}, ARRIBA, true, "U", true},
        {"LD", {10, 8}, ARRIBA, true, "D", false},
        // Detour under way, moving right or left.
        {"RU", {4, 10}, DERECHA, true, "R", true},
        {"UD", {4, 10}, DERECHA, true, "U", false},  // in line but right is closed
        {"DR", {10, 10}, DERECHA, true, "D", false},
        {"RU", {10, 10}, DERECHA, true, "R", true},
        {"LU", {10, 10}, DERECHA, true, "L", false},
    };
    const float gx = centroColumna(4), gz = centroFila(4);
    for (const Caso& k : casos) {
        std::set<Direccion> vistos;
        for (int semilla = 0; semilla < 16; ++semilla) {
            segundos = semilla;
            initTablero();
            abrir(4, 4, k.lados);
            bool trancado = k.trancado;
            std::srand(semilla + 1000);  // a state that the steering's own reseed replaces
            Direccion d = getMejorDireccion(gx, gz, centroColumna(k.t.columna), centroFila(k.t.fila), 1.0f,
                                            k.cur, &trancado);
            vistos.insert(d);
            // rnd(a, b): the first draw after the reseed from the clock, a when odd.
            std::srand(semilla);
            int r = std::rand();
            Direccion esperada = letra(k.esperado[k.esperado[1] && r % 2 == 0 ? 1 : 0]);
            EXPECT_EQ(d, esperada) << k.lados << " seed " << semilla;
            EXPECT_EQ(trancado, k.trancadoDespues) << k.lados << " cur " << k.cur;
            EXPECT_TRUE(tablero[4][4].puede[d]) << k.lados << " chose a closed side " << d;
        }
        std::set<Direccion> esperados;
        for (const char* l = k.esperado; *l; ++l) esperados.insert(letra(*l));
        EXPECT_EQ(vistos, esperados) << k.lados << " target " << k.t.fila << "," << k.t.columna;
    }
    EXPECT_TRUE(tablero[13][5].puede[IZQUIERDA]);  // the tunnel entrances open again
    EXPECT_TRUE(tablero[13][20].puede[DERECHA]);
}

TEST_F(Juego, DisturbanceThresholdPerCoefficient)
{
    // In (4, 4) only right and left are open; the greedy choice towards (4, 10) is right, and
    // the disturbance's first draw k turns it left when k / 100 exceeds the coefficient.
    struct Umbral {
        float coef;
        int primeroQueGira;  // 100: never
    } umbrales[] = {{0.7f, 70}, {0.8f, 81}, {0.9f, 90}, {1.0f, 100}, {0.0f, 1}};
    for (const Umbral& u : umbrales) {
        std::set<int> giran, siguen;
        for (int semilla = 0; semilla < 3000; ++semilla) {
            std::srand(semilla);
            int k = std::rand() % 100;
            segundos = semilla;
            bool trancado = false;
            Direccion d = getMejorDireccion(centroColumna(4), centroFila(4), centroColumna(10), centroFila(4),
                                            u.coef, DERECHA, &trancado);
            (d == IZQUIERDA ? giran : siguen).insert(k);
            EXPECT_NE(d, ARRIBA);
        }
        int primero = giran.empty() ? 100 : *giran.begin();
        EXPECT_EQ(primero, u.primeroQueGira) << u.coef;
        if (!siguen.empty()) {
            EXPECT_EQ(*siguen.rbegin(), u.primeroQueGira - 1) << u.coef;
        }
    }
}

TEST_F(Juego, DisturbanceDrawsAgainUntilAnotherOpenSide)
{
    // Frightened (coefficient 0) in (4, 4) with up, right and left open, the target to the right: the
    // greedy choice is right, then k = rand() % 100, and for k above 0 the draws rand() % 4 go on until
    // one is open and not right.
    abrir(4, 4, "URL");
    for (int semilla = 0; semilla < 40; ++semilla) {
        segundos = semilla;
        std::srand(semilla);
        int k = std::rand() % 100;
        Direccion esperada = DERECHA;
        if (k > 0) {
            int r;
            do r = std::rand() % 4;
            while (r == DERECHA || r == ABAJO);
            esperada = static_cast<Direccion>(r);
        }
        std::srand(semilla + 1000);
        bool trancado = false;
        Direccion d = getMejorDireccion(centroColumna(4), centroFila(4), centroColumna(10), centroFila(4),
                                        0.0f, DERECHA, &trancado);
        EXPECT_EQ(d, esperada) << "seed " << semilla;
    }
}

TEST_F(Juego, SteeringNeverEntersTheTunnel)
{
    for (int semilla = 0; semilla < 50; ++semilla) {
        segundos = semilla;
        bool trancado = false;
        Direccion d = getMejorDireccion(centroColumna(5), centroFila(13), centroColumna(0), centroFila(13),
                                        0.0f, IZQUIERDA, &trancado);
        EXPECT_NE(d, IZQUIERDA);
    }
}

TEST_F(Juego, EatenGhostIsRebornRevivedOrSteeredHome)
{
    paso_cyan = 2;  // the fastest preset: a step of half a cell
    std::set<int> filas, columnas;
    for (int semilla = 0; semilla < 40; ++semilla) {
        segundos = semilla;
        std::srand(semilla);
        // Reborn from the door zone: a house cell, chasing again, first move open.
        ponerEn(red_pos, 10, 13);
        ponerEn(cyan_pos, 4, 4);
        estado_ghost[1] = 2;
        red_out = red_trancado = true;
        Direccion d = getCam(RED_GHOST);
        Coordenada k = mundo2tablero(red_pos[0], red_pos[2]);
        EXPECT_TRUE(k.fila >= 12 && k.fila <= 14 && k.columna >= 10 && k.columna <= 15);
        filas.insert(k.fila);
        columnas.insert(k.columna);
        EXPECT_TRUE(puedeIr(red_pos[0], red_pos[2], d));
        EXPECT_EQ(estado_ghost[1], 0);
        EXPECT_FALSE(red_out);
        EXPECT_FALSE(red_trancado);
        EXPECT_FLOAT_EQ(cyan_pos[0], centroColumna(4));  // the other ghosts stay where they are

        // Revived along the house's lower wall, where down is closed.
        ponerEn(cyan_pos, 16, 11);
        estado_ghost[0] = 2;
        cyan_out = true;
        d = getCam(CYAN_GHOST);
        EXPECT_NE(d, ABAJO);
        EXPECT_TRUE(puedeIr(cyan_pos[0], cyan_pos[2], d));
        EXPECT_EQ(estado_ghost[0], 0);
        EXPECT_FALSE(cyan_out);
    }
    EXPECT_EQ(filas, (std::set<int>{12, 13, 14}));  // any cell of the house, its edges too
    EXPECT_EQ(columnas, (std::set<int>{10, 11, 12, 13, 14, 15}));
    ponerEn(pink_pos, 16, 17);
    estado_ghost[3] = 2;
    EXPECT_EQ(getCam(PINK_GHOST), ABAJO);

    // Elsewhere the eyes are steered, undisturbed, towards (10, 12).
    ponerEn(orange_pos, 4, 9);  // down closed, home to the right
    orange_dir = IZQUIERDA;
    estado_ghost[2] = 2;
    for (int semilla = 0; semilla < 20; ++semilla) {
        segundos = semilla;
        orange_trancado = false;
        EXPECT_EQ(getCam(ORANGE_GHOST), DERECHA);
    }
}

TEST_F(Juego, EyesComeHomeOnlyInTheDoorZoneOrTheCorridorsBelowAndRight)
{
    // The eyes are reborn in rows 10 to 12, columns 12 to 14, and revived in rows 13 to 16, columns
    // 10 to 17; the open cells at each end of those ranges, and those one step past them, on the ways
    // that the eyes take home.
    enum Llegada { SIGUE, RENACE, REVIVE };
    struct Caso {
        int fila, columna;
        Llegada llega;
    } casos[] = {
        {10, 12, RENACE}, {10, 14, RENACE}, {10, 11, SIGUE},  {10, 15, SIGUE},
        {9, 14, SIGUE},   {13, 17, REVIVE}, {16, 17, REVIVE}, {16, 10, REVIVE},
        {12, 17, SIGUE},  {17, 17, SIGUE},  {16, 9, SIGUE},   {13, 18, SIGUE},
    };
    for (const Caso& k : casos) {
        ponerEn(red_pos, k.fila, k.columna);
        red_dir = IZQUIERDA;
        estado_ghost[1] = 2;
        red_out = true;
        red_trancado = false;
        getCam(RED_GHOST);
        const Coordenada donde = mundo2tablero(red_pos[0], red_pos[2]);
        EXPECT_EQ(estado_ghost[1], k.llega == SIGUE ? 2 : 0) << k.fila << "," << k.columna;
        EXPECT_EQ(red_out, k.llega == SIGUE) << k.fila << "," << k.columna;
        if (k.llega == RENACE)
            EXPECT_GE(donde.fila, 12) << k.fila << "," << k.columna;  // in the house
        else
            EXPECT_TRUE(donde.fila == k.fila && donde.columna == k.columna) << k.fila << "," << k.columna;
    }
}

TEST_F(Juego, LeavingTheHouse)
{
    // Red, orange and pink also leave when a move up ends at z <= 13; cyan only from row 10.
    paso_cyan = paso_red = 1;
    cyan_pos[0] = red_pos[0] = centroColumna(12);
    cyan_pos[2] = red_pos[2] = 13.65f;  // row 11, the door
    ponerEn(orange_pos, 14, 10);
    ponerEn(pink_pos, 14, 15);
    pasoLogico();
    EXPECT_FLOAT_EQ(red_pos[2], 12.45f);
    EXPECT_TRUE(red_out);
    EXPECT_FALSE(cyan_out);
    EXPECT_FALSE(orange_out);
    pasoLogico();
    EXPECT_TRUE(cyan_out);
}

TEST_F(Juego, GhostsSteerForTheNomperWhereItStoodBeforeItsMove)
{
    // The Nomper runs a whole cell left, into the cyan ghost's cell, in the same step. The ghost, which
    // moves first, still steers right towards the cell that the Nomper is leaving, and is no diagonal
    // from it.
    ponerEn(cyan_pos, 4, 4);
    cyan_out = true;
    cyan_coef = 1.0f;
    cyan_dir = IZQUIERDA;
    ponerEn(nom_pos, 4, 5);
    nom_dir = IZQUIERDA;
    paso_nom = 1;
    pasoLogico();
    EXPECT_FLOAT_EQ(nom_pos[0], centroColumna(4));
    EXPECT_EQ(cyan_dir, DERECHA);
    EXPECT_NEAR(cyan_pos[0], 5.8 + 0.4, 1e-5);  // a step of a third of a cell
}

TEST_F(Juego, GhostOnADiagonalJumpsIntoTheNextCell)
{
    ponerEn(cyan_pos, 4, 4);
    cyan_out = true;
    cyan_coef = 1.0f;
    cyan_dir = DERECHA;
    ponerEn(nom_pos, 7, 1);
    nom_dir = ARRIBA;  // closed: the Nomper stands
    ponerEn(red_pos, 14, 10);
    ponerEn(orange_pos, 14, 11);
    ponerEn(pink_pos, 14, 12);
    pasoLogico();
    EXPECT_EQ(cyan_dir, IZQUIERDA);
    EXPECT_NEAR(cyan_pos[0], 4.49 * 1.2 - 0.2, 1e-5);
    EXPECT_EQ(mundo2tablero(cyan_pos[0], cyan_pos[2]).columna, 3);
}

TEST_F(Juego, GhostMovesCentreTheCrossCoordinateJumpAndWrap)
{
    // The cyan ghost outside the house, undisturbed, steered towards the Nomper; the others in the house.
    ponerEn(red_pos, 14, 10);
    ponerEn(orange_pos, 14, 11);
    ponerEn(pink_pos, 14, 12);
    cyan_out = true;
    cyan_coef = 1.0f;
    const double s = 1.2 / 3;
    struct Caso {
        int fila, columna;
        float dx;    // off the centre of its column
        int nf, nc;  // the Nomper's cell
        Direccion dir;
        double x, z;
    } casos[] = {
        // Up, in line below the Nomper: x back on the centre, z one step less.
        {7, 0, 0.3f, 0, 0, ARRIBA, 1.0, 9.4 - s},
        // Down, on a diagonal through the Nomper's cell: x centred, z just past the lower boundary.
        {1, 0, 0.2f, 4, 3, ABAJO, 1.0, 2.51 * 1.2 - 0.2},
    };
    for (const Caso& k : casos) {
        ponerEn(cyan_pos, k.fila, k.columna);
        cyan_pos[0] += k.dx;
        ponerEn(nom_pos, k.nf, k.nc);
        pasoLogico();
        EXPECT_EQ(cyan_dir, k.dir) << k.fila << "," << k.columna;
        EXPECT_FLOAT_EQ(cyan_pos[0], static_cast<float>(k.x)) << k.fila << "," << k.columna;
        EXPECT_FLOAT_EQ(cyan_pos[2], static_cast<float>(k.z)) << k.fila << "," << k.columna;
    }

    // The ends of the tunnel, wandering (not yet out): the first draws of the frame after its reseed
    // give left or right; at x >= 31 a move right wraps to -0.2, at x < 0 a move left wraps to 31.
    ponerEn(nom_pos, 22, 12);
    int vistas = 0;
    for (int semilla = 0; semilla < 12; ++semilla)
        for (float x0 : {31.0f, 31.3f, -0.3f, 0.5f}) {
            segundos = semilla;
            std::srand(semilla);
            int r;
            do r = std::rand() % 4;
            while (r != DERECHA && r != IZQUIERDA);
            cyan_out = false;
            cyan_pos[0] = x0;
            cyan_pos[2] = centroFila(13);
            pasoLogico();
            float esperado = r == DERECHA ? (x0 >= 31 ? -0.2f : static_cast<float>(x0 + s))
                                          : (x0 < 0 ? 31.0f : static_cast<float>(x0 - s));
            EXPECT_EQ(cyan_dir, r) << x0 << " seed " << semilla;
            EXPECT_FLOAT_EQ(cyan_pos[0], esperado) << x0 << " seed " << semilla;
            vistas |= 1 << r;
        }
    EXPECT_EQ(vistas, (1 << DERECHA) | (1 << IZQUIERDA));
}

namespace {

bool fantasmaEnCeldaAbierta(int i)
{
    float* p = posicionFantasma(i);
    return celdaAbierta(mundo2tablero(p[0], p[2]));
}

bool nomperEnSuSitio()
{
    Coordenada k = mundo2tablero(nom_pos[0], nom_pos[2]);
    return celdaAbierta(k) || (k.fila == 13 && k.columna == -1);
}

// Random play: arrows, presets when asked, the clock's seconds ticking; the timed sequences are
// cut short so that play goes on.
void jugarAlAzar(int pasos, int preset, unsigned semilla)
{
    std::mt19937 azar(semilla);
    if (preset) aplicarPreset(static_cast<Preset>(preset));
    const int flechas[4] = {GLUT_KEY_UP, GLUT_KEY_RIGHT, GLUT_KEY_DOWN, GLUT_KEY_LEFT};
    for (int paso = 0; paso < pasos; ++paso) {
        if (paso % 40 == 0) ++segundos;
        if (azar() % 12 == 0) specialfuncup(flechas[azar() % 4], 0, 0);
        if (!preset && azar() % 300 == 0) aplicarPreset(static_cast<Preset>(1 + azar() % 3));
        if (!esperando) {
            colisiones();
            if (!pausa) pasoLogico();
            comprobarTableroLimpio();
        }
        if (esperando) {
            for (TimerCallback s : {separador, separador2, separador3, separador4})
                pendientes.erase(std::remove_if(pendientes.begin(), pendientes.end(),
                                                [&](const Armado& a) { return a.callback == s; }),
                                 pendientes.end());
            if (comioTodo()) initTablero();
            if (vidas <= 0) vidas = 3;
            initWorld();
            esperando = pausa = false;
        }
        avanzar(16);
        if (fin_pastilla) finPeriodo();
        for (int i = 0; i < NUM_FANTASMAS; ++i)
            ASSERT_TRUE(fantasmaEnCeldaAbierta(i)) << "ghost " << i << " at step " << paso << ": "
                                                   << posicionFantasma(i)[0] << "," << posicionFantasma(i)[2];
        ASSERT_TRUE(nomperEnSuSitio()) << "step " << paso << ": " << nom_pos[0] << "," << nom_pos[2];
    }
}

}  // namespace

TEST_F(Juego, SoakEveryPresetStaysOutOfTheWalls)
{
    const int pasos = 25000;
    for (int preset : {1, 2, 3, 0}) {
        juegoNuevo();
        jugarAlAzar(pasos, preset, 17u + preset);
        if (HasFatalFailure()) return;
    }
}
