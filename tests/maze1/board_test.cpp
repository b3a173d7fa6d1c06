// The wall grid marked by the maze drawing, the board built from it, and the Nomper's steps on it.
#include <GL/gl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Bola.h"
#include "Drawer.h"
#include "maze1_fixture.h"

using namespace maze1test;

namespace {

const std::vector<std::string> PLANO = {
    "#####################", "#O.................O#", "#.###.###.#.###.###.#", "#.#...#...#...#...#.#",
    "#.#.#.#.#####.#.#.#.#", "#.#.#.#.......#.#.#.#", "#.#.#.#.#####.#.#.#.#", "#.#.#.#.......#.#.#.#",
    "#...#...##E##...#...#", "###.###.#HHH#.###.###", "........#####........", "###.###...N...###.###",
    "#...#...#####...#...#", "#.#.#.#.......#.#.#.#", "#.#.#.#.#####.#.#.#.#", "#.#.#.#.#...#.#.#.#.#",
    "#.#.#.#.#.#.#.#.#.#.#", "#.#...#...#...#...#.#", "#.###.###.#.###.###.#", "#O.................O#",
    "#####################",
};

char simbolo(ObjetoMapa* o)
{
    if (o == nullptr) return '-';
    if (o->getTipo() == TIPO_PARED) return '#';
    if (o->getTipo() != TIPO_BOLA) return 'P';
    return static_cast<Bola*>(o)->getTipoBola() == MAGICA ? 'O' : '.';
}

}  // namespace

using BoardTest = Maze1Test;

TEST_F(BoardTest, DrawingTheMazeMarksExactlyThePlannedWalls)
{
    int paredes = 0;
    for (int j = 0; j < LADO_MAPA; j++) {
        std::string fila;
        for (int i = 0; i < LADO_MAPA; i++) {
            fila += mapa[2 * i][2 * j] ? '#' : '.';
            paredes += mapa[2 * i][2 * j];
        }
        std::string esperado = PLANO[j];
        for (char& c : esperado)
            if (c != '#') c = '.';
        EXPECT_EQ(esperado, fila) << "row z = " << 2 * j - 20;
    }
    EXPECT_EQ(222, paredes);
    EXPECT_FALSE(mapa[0][20]);
    EXPECT_FALSE(mapa[40][20]);

    // A second drawing marks the same cells again and nothing else.
    bool antes[LADO_GRILLA][LADO_GRILLA];
    std::copy(&mapa[0][0], &mapa[0][0] + LADO_GRILLA * LADO_GRILLA, &antes[0][0]);
    drawStaticObjects();
    EXPECT_TRUE(std::equal(&mapa[0][0], &mapa[0][0] + LADO_GRILLA * LADO_GRILLA, &antes[0][0]));
}

TEST_F(BoardTest, BoardHoldsWallsPelletsAndTheFiveEmptyCells)
{
    int comunes = 0, magicas = 0;
    for (int j = 0; j < LADO_MAPA; j++) {
        std::string fila;
        for (int i = 0; i < LADO_MAPA; i++) {
            const char c = simbolo(board->obtengoElemento(celda(2 * i - 20, 2 * j - 20)));
            // Pieces stand on some cells; look at the grid beneath them.
            fila += c;
            comunes += c == '.';
            magicas += c == 'O';
        }
        std::string esperado = PLANO[j];
        for (char& c : esperado)
            if (c == 'H' || c == 'E' || c == 'N') c = '-';
        if (j == 9 || j == 8 || j == 11)
            continue;  // the rows of the house and the Nomper: pieces stand there, checked below
        EXPECT_EQ(esperado, fila) << "row z = " << 2 * j - 20;
    }
    EXPECT_EQ(4, magicas);
    EXPECT_EQ(BOLAS_COMUNES, board->getBolasRestantes());
    EXPECT_EQ(JUGANDO, board->getEstadoJuego());

    struct Pieza {
        Posicion p;
        float x, z;
    };
    const Pieza piezas[] = {{fantasma(0)->getPosicion(), 0, -2},
                            {fantasma(1)->getPosicion(), -2, -2},
                            {fantasma(2)->getPosicion(), 2, -2},
                            {fantasma(3)->getPosicion(), 0, -4},
                            {nomper()->getPosicion(), 0, 2}};
    for (const Pieza& p : piezas) EXPECT_TRUE(en(p.p, p.x, p.z)) << p.x << "," << p.z;
    for (int i = 0; i < NUM_FANTASMAS; i++) {
        EXPECT_EQ(SALIENDO, fantasma(i)->getEstado());
        EXPECT_EQ(ARRIBA, fantasma(i)->getDireccion());
    }
    EXPECT_EQ(IZQUIERDA, nomper()->getDireccion());
    EXPECT_EQ(NORMAL, nomper()->getEstado());
    EXPECT_EQ(3, board->getVidas());
    EXPECT_EQ(0, board->getPuntaje());
}

TEST_F(BoardTest, LookupsOffTheBoardAnswerAsWallsExceptTheTunnelMouths)
{
    const struct {
        float x, z;
        bool ocupable;
    } casos[] = {{22, 0, true},   {-22, 0, true},  {22, 2, false}, {-22, -2, false}, {0, 22, false},
                 {0, -22, false}, {40, 40, false}, {-20, 0, true}, {20, 0, true}};
    for (const auto& c : casos) {
        EXPECT_EQ(c.ocupable, board->posicionOcupable(celda(c.x, c.z))) << c.x << "," << c.z;
        if (!(c.z == 0 && (c.x == 22 || c.x == -22)) && !c.ocupable) {
            ObjetoMapa* o = board->obtengoElemento(celda(c.x, c.z));
            ASSERT_NE(nullptr, o);
            EXPECT_EQ(TIPO_PARED, o->getTipo());
        }
    }
}

TEST_F(BoardTest, NomperStepsBlockWrapAndEat)
{
    // Into a wall: nothing changes, facing included.
    board->moverNomper(ARRIBA);
    EXPECT_TRUE(en(nomper()->getPosicion(), 0, 2));
    EXPECT_EQ(IZQUIERDA, nomper()->getDireccion());
    EXPECT_EQ(0, board->getPuntaje());

    // Onto a pellet: 15 points, one pellet fewer, facing the step.
    board->moverNomper(DERECHA);
    EXPECT_TRUE(en(nomper()->getPosicion(), 2, 2));
    EXPECT_EQ(DERECHA, nomper()->getDireccion());
    EXPECT_EQ(15, board->getPuntaje());
    EXPECT_EQ(BOLAS_COMUNES - 1, board->getBolasRestantes());

    // Back over the emptied start cell and onto the eaten pellet, which lets it pass: no points.
    board->moverNomper(IZQUIERDA);
    EXPECT_TRUE(en(nomper()->getPosicion(), 0, 2));
    EXPECT_EQ(IZQUIERDA, nomper()->getDireccion());
    board->moverNomper(DERECHA);
    EXPECT_TRUE(en(nomper()->getPosicion(), 2, 2));
    EXPECT_EQ(DERECHA, nomper()->getDireccion());
    EXPECT_EQ(15, board->getPuntaje());

    // Through the tunnel both ways; the cell landed on is eaten in the same step.
    nomper()->setPosicion(celda(-20, 0), IZQUIERDA);
    board->moverNomper(IZQUIERDA);
    EXPECT_TRUE(en(nomper()->getPosicion(), 20, 0));
    EXPECT_EQ(30, board->getPuntaje());
    board->moverNomper(DERECHA);
    EXPECT_TRUE(en(nomper()->getPosicion(), -20, 0));
    EXPECT_EQ(45, board->getPuntaje());
    EXPECT_EQ(BOLAS_COMUNES - 3, board->getBolasRestantes());
}

TEST_F(BoardTest, MagicPelletScoresFiftyAndFrightensEveryGhostButEyes)
{
    fantasma(2)->setEstado(COMIDO);
    nomper()->setPosicion(celda(-14, -18), IZQUIERDA);
    board->moverNomper(IZQUIERDA);
    EXPECT_EQ(15, board->getPuntaje());
    board->moverNomper(IZQUIERDA);
    EXPECT_TRUE(en(nomper()->getPosicion(), -18, -18));
    EXPECT_EQ(65, board->getPuntaje());
    EXPECT_EQ(BOLAS_COMUNES - 1, board->getBolasRestantes());
    EXPECT_EQ(PODEROSO, nomper()->getEstado());
    const EstadoFantasma esperado[] = {ASUSTADO, ASUSTADO, COMIDO, ASUSTADO};
    for (int i = 0; i < NUM_FANTASMAS; i++) EXPECT_EQ(esperado[i], fantasma(i)->getEstado()) << "ghost " << i;
}

// The normal pellets of the board, in board order.
static std::vector<Posicion> pastillasComunes(Mapa* board)
{
    std::vector<Posicion> comunes;
    for (int i = 0; i < LADO_MAPA; i++)
        for (int j = 0; j < LADO_MAPA; j++) {
            ObjetoMapa* o = board->obtengoElemento(celda(2 * i - 20, 2 * j - 20));
            if (o != nullptr && o->getTipo() == TIPO_BOLA && static_cast<Bola*>(o)->getTipoBola() == COMUN)
                comunes.push_back(celda(2 * i - 20, 2 * j - 20));
        }
    return comunes;
}

// Steps the Nomper onto `p` from an open neighbour.
static void comer(Mapa* board, Posicion p)
{
    for (DireccionMov d : {ARRIBA, ABAJO, IZQUIERDA, DERECHA}) {
        const Posicion vecino = moverPosicion(p, dirOpuesta(d));
        if (vecino.x < -20 || vecino.x > 20 || !board->posicionOcupable(vecino)) continue;
        board->getNomper()->setPosicion(vecino, d);
        board->moverNomper(d);
        return;
    }
}

TEST_F(BoardTest, EatingTheLastNormalPelletRefillsTheBoard)
{
    // Every ghost hunting, facing down, on another ghost's start cell.
    const float otraCasilla[NUM_FANTASMAS][2] = {{0, -4}, {2, -2}, {-2, -2}, {0, -2}};
    for (int i = 0; i < NUM_FANTASMAS; i++) {
        fantasma(i)->setEstado(CAZANDO);
        fantasma(i)->setPosicion(celda(otraCasilla[i][0], otraCasilla[i][1]), ABAJO);
    }
    const std::vector<Posicion> comunes = pastillasComunes(board);
    ASSERT_EQ(210u, comunes.size());

    // A magic pellet and all the normal ones but the last: the score passed 3000 once, and the board is not
    // cleared while one normal pellet is left.
    comer(board, celda(-18, -18));
    for (size_t k = 0; k + 1 < comunes.size(); k++) comer(board, comunes[k]);
    EXPECT_EQ(50 + 209 * 15, board->getPuntaje());
    EXPECT_EQ(4, board->getVidas());
    EXPECT_EQ(1, board->getBolasRestantes());

    // The last one, eaten at a multiplier of 2 as after a ghost, scores before the board comes back whole.
    nomper()->addContador();
    comer(board, comunes.back());
    EXPECT_EQ(50 + 209 * 15 + 30, board->getPuntaje());
    EXPECT_EQ(4, board->getVidas());
    EXPECT_EQ(210, board->getBolasRestantes());
    EXPECT_TRUE(en(nomper()->getPosicion(), 0, 2));
    EXPECT_EQ(IZQUIERDA, nomper()->getDireccion());
    EXPECT_EQ(NORMAL, nomper()->getEstado());
    const float inicio[NUM_FANTASMAS][2] = {{0, -2}, {-2, -2}, {2, -2}, {0, -4}};
    for (int i = 0; i < NUM_FANTASMAS; i++) {
        EXPECT_TRUE(en(fantasma(i)->getPosicion(), inicio[i][0], inicio[i][1])) << "ghost " << i;
        EXPECT_EQ(SALIENDO, fantasma(i)->getEstado()) << "ghost " << i;
        EXPECT_EQ(ARRIBA, fantasma(i)->getDireccion()) << "ghost " << i;
    }

    // The magic pellet is back as well as the normal ones, at the multiplier of 1 again.
    const int antes = board->getPuntaje();
    comer(board, celda(-18, -18));
    EXPECT_EQ(antes + 50, board->getPuntaje());
    EXPECT_EQ(PODEROSO, nomper()->getEstado());
    board->moverNomper(DERECHA);
    EXPECT_EQ(antes + 65, board->getPuntaje());
    EXPECT_EQ(209, board->getBolasRestantes());
}

namespace {

struct Caja {
    float x0, x1, y0, y1, z0, z1;
};

// Runs `dibujar` in feedback mode under a top-down orthographic view of the board and returns the box
// that its vertices span, in world units.
Caja cajaDibujada(const std::function<void()>& dibujar)
{
    const float L = 25;  // half the side of the viewed volume
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-L, L, -L, L, -L, L);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRotatef(90, 1, 0, 0);  // world -z to window up, world y to depth
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    std::vector<GLfloat> buf(1 << 16);
    glFeedbackBuffer((GLsizei)buf.size(), GL_3D, buf.data());
    glRenderMode(GL_FEEDBACK);
    dibujar();
    const GLint n = glRenderMode(GL_RENDER);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);

    Caja c = {1e9f, -1e9f, 1e9f, -1e9f, 1e9f, -1e9f};
    for (GLint i = 0; i < n;) {
        const int token = (int)buf[i++];
        if (token != GL_POLYGON_TOKEN) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
        const int vertices = (int)buf[i++];
        for (int v = 0; v < vertices; v++, i += 3) {
            const float x = (buf[i] - vp[0]) / vp[2] * 2 * L - L;
            const float z = -((buf[i + 1] - vp[1]) / vp[3] * 2 * L - L);
            const float y = L * (1 - 2 * buf[i + 2]);
            c = {std::min(c.x0, x), std::max(c.x1, x), std::min(c.y0, y),
                 std::max(c.y1, y), std::min(c.z0, z), std::max(c.z1, z)};
        }
    }
    return c;
}

}  // namespace

TEST_F(BoardTest, WallPiecesSpanTheirRunsHalfACellWideAtPieceHeight)
{
    const float fondo[3] = {0, 1, -20}, escalaLimite[3] = {40, 2, 1};
    struct Caso {
        const char* nombre;
        std::function<void()> dibujar;
        Caja esperada;
    };
    const Caso casos[] = {
        {"down from (0, 12)", [] { drawBlock(0, 12, ABAJO, 4); }, {-0.5f, 0.5f, 1.125f, 1.375f, 12, 16}},
        {"up from (0, -12)", [] { drawBlock(0, -12, ARRIBA, 4); }, {-0.5f, 0.5f, 1.125f, 1.375f, -16, -12}},
        {"right from (-4, -12)",
         [] { drawBlock(-4, -12, DERECHA, 8); },
         {-4, 4, 1.125f, 1.375f, -12.5f, -11.5f}},
        {"left from (4, -4)", [] { drawBlock(4, -4, IZQUIERDA, 2); }, {2, 4, 1.125f, 1.375f, -4.5f, -3.5f}},
        {"far end wall", [&] { drawLimits(fondo, escalaLimite); }, {-20, 20, 1.125f, 1.375f, -20.5f, -19.5f}},
        {"floor", [] { Drawer::drawPlatform32(); }, {-20, 20, 0, 0.5f, -20, 20}},
    };
    const float tol = 0.05f;
    for (const Caso& c : casos) {
        const Caja b = cajaDibujada(c.dibujar);
        const Caja& e = c.esperada;
        EXPECT_NEAR(e.x0, b.x0, tol) << c.nombre;
        EXPECT_NEAR(e.x1, b.x1, tol) << c.nombre;
        EXPECT_NEAR(e.y0, b.y0, tol) << c.nombre;
        EXPECT_NEAR(e.y1, b.y1, tol) << c.nombre;
        EXPECT_NEAR(e.z0, b.z0, tol) << c.nombre;
        EXPECT_NEAR(e.z1, b.z1, tol) << c.nombre;
    }
}
