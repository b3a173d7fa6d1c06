// The Nomper's score, lives and power, and the ghosts' states, strategies and steps on the real board.
#include <vector>

#include "maze1_fixture.h"

using namespace maze1test;

using NomperTest = Maze1Test;
using FantasmaTest = Maze1Test;

TEST_F(NomperTest, ExtraLifeComesOnlyAboveEachMultipleOfThreeThousand)
{
    // Awards `puntos` until the score reaches `puntaje`; false when a thousand awards do not get there.
    const auto puntuarHasta = [this](int puntaje, int puntos) {
        for (int n = 0; n < 1000 && nomper()->getPuntaje() < puntaje; n++) nomper()->addPuntaje(puntos);
        return nomper()->getPuntaje() >= puntaje;
    };
    struct Paso {
        int puntos;  // awarded until the score reaches `puntaje`
        int puntaje, vidas;
    };
    const Paso pasos[] = {{15, 3000, 3}, {15, 3015, 4}, {15, 6000, 4}, {15, 6015, 5}};
    for (const Paso& p : pasos) {
        ASSERT_TRUE(puntuarHasta(p.puntaje, p.puntos))
            << "awards of " << p.puntos << " never reach " << p.puntaje;
        EXPECT_EQ(p.puntaje, nomper()->getPuntaje());
        EXPECT_EQ(p.vidas, nomper()->getVidas()) << "at " << p.puntaje;
    }
    // A new game starts the extra-life steps over.
    nomper()->resetearNomper();
    EXPECT_EQ(3, nomper()->getVidas());
    ASSERT_TRUE(puntuarHasta(3000, 15)) << "awards of 15 never reach 3000";
    EXPECT_EQ(3, nomper()->getVidas());
    nomper()->addPuntaje(15);
    EXPECT_EQ(4, nomper()->getVidas());

    for (int i = 0; i < 6; i++) nomper()->decVidas();
    EXPECT_EQ(0, nomper()->getVidas());
    EXPECT_TRUE(nomper()->estaMuerto());
}

TEST_F(NomperTest, GhostsEatenInOnePowerPeriodScoreMoreEachTime)
{
    // The Nomper walking into a frightened ghost and a frightened ghost walking into the Nomper score alike.
    for (bool nomperEntra : {true, false}) {
        board->resetearJuego();
        nomper()->setPosicion(celda(-10, -6), ARRIBA);
        nomper()->setEstado(PODEROSO);
        std::vector<int> ganados;
        for (int i = 0; i < NUM_FANTASMAS; i++) {
            Fantasma* f = fantasma(i);
            f->setEstado(ASUSTADO);
            const int antes = board->getPuntaje();
            if (nomperEntra) {
                f->setPosicion(celda(-10, -8), ABAJO);
                board->moverNomper(ARRIBA);
                EXPECT_TRUE(en(nomper()->getPosicion(), -10, -8));
                nomper()->setPosicion(celda(-10, -6), ARRIBA);
            } else {
                f->setPosicion(celda(-10, -8), ABAJO);
                board->moverFantasma(f, Movimiento{ABAJO, celda(-10, -6)});
                EXPECT_TRUE(en(f->getPosicion(), -10, -8));  // eyes on the cell it came from
            }
            EXPECT_EQ(COMIDO, f->getEstado());
            f->setPosicion(celda(-10, -14), ABAJO);
            ganados.push_back(board->getPuntaje() - antes);
            if (i == 1) {
                const int p = board->getPuntaje();
                board->moverNomper(ABAJO);  // the pellet at (-10, -4), multiplied by 3
                EXPECT_EQ(45, board->getPuntaje() - p);
                nomper()->setPosicion(celda(-10, -6), ARRIBA);
            }
        }
        EXPECT_EQ((std::vector<int>{400, 600, 800, 1000}), ganados) << "Nomper enters: " << nomperEntra;
        board->reiniciarBolas();
    }
}

TEST_F(NomperTest, PowerLastsOneHundredTicksAndFlashes)
{
    nomper()->setPosicion(celda(-16, -18), IZQUIERDA);
    board->moverNomper(IZQUIERDA);  // the magic pellet at (-18, -18)
    ASSERT_EQ(PODEROSO, nomper()->getEstado());
    nomper()->addContador();

    nomper()->changeColor();
    EXPECT_EQ((std::vector<float>{1, 1, 1}),
              std::vector<float>(nomper()->getColor(), nomper()->getColor() + 3));
    nomper()->changeColor();
    EXPECT_EQ((std::vector<float>{0, 0, 1}),
              std::vector<float>(nomper()->getColor(), nomper()->getColor() + 3));

    // Ghost 0, first in the order, is eaten meanwhile: its eyes are still walking home when the power ends.
    fantasma(0)->setEstado(COMIDO);
    for (int t = 0; t < 100; t++) board->decNomperTimer();
    EXPECT_EQ(PODEROSO, nomper()->getEstado());
    EXPECT_EQ(ASUSTADO, fantasma(1)->getEstado());
    board->decNomperTimer();
    EXPECT_EQ(NORMAL, nomper()->getEstado());
    EXPECT_EQ(1, nomper()->getContador());
    EXPECT_EQ((std::vector<float>{0.925f, 0.988f, 0.486f}),
              std::vector<float>(nomper()->getColor(), nomper()->getColor() + 3));
    // The eyes walk on; every frightened ghost after them hunts again.
    const EstadoFantasma despues[NUM_FANTASMAS] = {COMIDO, CAZANDO, CAZANDO, CAZANDO};
    for (int i = 0; i < NUM_FANTASMAS; i++) EXPECT_EQ(despues[i], fantasma(i)->getEstado()) << "ghost " << i;

    // A second magic pellet while powered renews the time, not the multiplier.
    nomper()->setEstado(PODEROSO);
    nomper()->addContador();
    for (int t = 0; t < 60; t++) board->decNomperTimer();
    nomper()->setPosicion(celda(16, -18), DERECHA);
    board->moverNomper(DERECHA);
    EXPECT_EQ(100, nomper()->getTimer());
    EXPECT_EQ(2, nomper()->getContador());
}

TEST_F(NomperTest, DeathsResetThePiecesAndTheLastOneEndsTheGame)
{
    // A ghost walking into the unpowered Nomper takes a life and sends everyone home.
    fantasma(1)->setPosicion(celda(-10, -4), ABAJO);
    fantasma(1)->setEstado(CAZANDO);
    nomper()->setPosicion(celda(-10, -2), ARRIBA);
    board->moverFantasma(fantasma(1), Movimiento{ABAJO, celda(-10, -2)});
    EXPECT_EQ(2, board->getVidas());
    EXPECT_TRUE(en(nomper()->getPosicion(), 0, 2));
    EXPECT_TRUE(en(fantasma(1)->getPosicion(), -2, -2));
    EXPECT_EQ(SALIENDO, fantasma(1)->getEstado());

    // The Nomper walking into a leaving ghost does the same.
    board->moverNomper(DERECHA);
    fantasma(0)->setPosicion(celda(4, 2), IZQUIERDA);
    board->moverNomper(DERECHA);
    EXPECT_EQ(1, board->getVidas());
    EXPECT_TRUE(en(nomper()->getPosicion(), 0, 2));

    // The last life: the game ends and every piece stays where it was.
    fantasma(2)->setPosicion(celda(4, 2), IZQUIERDA);
    nomper()->setPosicion(celda(2, 2), DERECHA);
    board->moverNomper(DERECHA);
    EXPECT_EQ(0, board->getVidas());
    EXPECT_EQ(FIN_JUEGO, board->getEstadoJuego());
    EXPECT_TRUE(en(nomper()->getPosicion(), 2, 2));
    EXPECT_TRUE(en(fantasma(2)->getPosicion(), 4, 2));
    // After the end a ghost reaching the Nomper takes nothing more.
    fantasma(2)->setEstado(CAZANDO);
    board->moverFantasma(fantasma(2), Movimiento{IZQUIERDA, celda(2, 2)});
    EXPECT_EQ(0, board->getVidas());
    EXPECT_EQ(FIN_JUEGO, board->getEstadoJuego());
}

TEST_F(FantasmaTest, FirstTwoStepsFromTheStart)
{
    struct Esperado {
        float x, z;
        EstadoFantasma estado;
        DireccionMov dir;
    };
    const Esperado paso1[] = {{0, -2, SALIENDO, ARRIBA},
                              {-2, -2, SALIENDO, ARRIBA},
                              {2, -2, SALIENDO, ARRIBA},
                              {0, -6, SALIENDO, ARRIBA}};
    const Esperado paso2[] = {{0, -4, CAZANDO, ARRIBA},
                              {0, -2, SALIENDO, DERECHA},
                              {2, -2, SALIENDO, ARRIBA},
                              {2, -6, SALIENDO, DERECHA}};
    for (const Esperado* paso : {paso1, paso2}) {
        board->moverFantasmas();
        for (int i = 0; i < NUM_FANTASMAS; i++) {
            EXPECT_TRUE(en(fantasma(i)->getPosicion(), paso[i].x, paso[i].z))
                << "ghost " << i << " at " << fantasma(i)->getPosicion().x << ","
                << fantasma(i)->getPosicion().z;
            EXPECT_EQ(paso[i].estado, fantasma(i)->getEstado()) << "ghost " << i;
            EXPECT_EQ(paso[i].dir, fantasma(i)->getDireccion()) << "ghost " << i;
        }
    }
}

TEST_F(FantasmaTest, StrategiesChooseByAxisOrderWithoutTurningBack)
{
    struct Caso {
        const char* nombre;
        EstadoFantasma estado;
        float gx, gz;
        DireccionMov dir;
        float nx, nz;  // the Nomper
        DireccionMov esperadaDir;
        float ex, ez;
    };
    const Caso casos[] = {
        {"hunter below the exit does not turn back", CAZANDO, 0, -4, ARRIBA, 0, 2, ARRIBA, 0, -6},
        {"frightened ghost flees sideways into the house", ASUSTADO, 0, -2, ARRIBA, 0, -10, IZQUIERDA, -2,
         -2},
        {"hunter facing away from its first choice takes the other axis", CAZANDO, -18, -18, IZQUIERDA, -10,
         -16, ABAJO, -18, -16},
        {"hunter on the Nomper's cell stays, keeping its direction", CAZANDO, -10, -6, DERECHA, -10, -6,
         DERECHA, -10, -6},
        {"leaving ghost on its target tries right, then down", SALIENDO, 0, -4, ABAJO, 0, 2, ABAJO, 0, -2},
        {"frightened ghost runs down the corridor", ASUSTADO, -18, -10, ABAJO, -18, -16, ABAJO, -18, -8},
        // The Nomper level with it, further along x: it flees on z first, the Nomper's row counting as below.
        {"frightened ghost flees across the Nomper's row", ASUSTADO, -14, 0, ARRIBA, -18, 0, ARRIBA, -14, -2},
        {"hunter with both ways toward the Nomper shut goes away on the first axis", CAZANDO, -10, -14,
         ARRIBA, -6, -6, ARRIBA, -10, -16},
        {"frightened ghost cornered turns toward the Nomper on the second axis", ASUSTADO, -18, -18,
         IZQUIERDA, -14, -10, ABAJO, -18, -16},
        {"ghost at the tunnel mouth steps out of the board", CAZANDO, -20, 0, IZQUIERDA, 10, 0, IZQUIERDA,
         -22, 0},
        // Equal distances on both axes: x comes first, for hunting and for fleeing alike.
        {"hunter at equal distances tries x first", CAZANDO, -10, -14, ABAJO, -14, -10, IZQUIERDA, -12, -14},
        {"frightened ghost at equal distances tries x first", ASUSTADO, -10, -14, ABAJO, -14, -10, IZQUIERDA,
         -12, -14},
    };
    for (const Caso& c : casos) {
        Fantasma* f = fantasma(0);
        f->setEstado(c.estado);
        f->setPosicion(celda(c.gx, c.gz), c.dir);
        nomper()->setPosicion(celda(c.nx, c.nz), IZQUIERDA);
        const Movimiento m = f->getMovimiento();
        EXPECT_EQ(c.esperadaDir, m.direccion) << c.nombre;
        EXPECT_TRUE(en(m.posicion, c.ex, c.ez)) << c.nombre << ": " << m.posicion.x << "," << m.posicion.z;
    }
    // The tunnel step lands on the other side.
    fantasma(0)->setPosicion(celda(-20, 0), IZQUIERDA);
    board->moverFantasma(fantasma(0), fantasma(0)->getMovimiento());
    EXPECT_TRUE(en(fantasma(0)->getPosicion(), 20, 0));
}

TEST_F(FantasmaTest, FrightenedGhostInAHouseDeadEndTurnsBack)
{
    // Facing outward in the side cell every way is a wall or a reversal: it turns back and keeps moving.
    nomper()->setPosicion(celda(-2, -10), IZQUIERDA);
    Fantasma* f = fantasma(1);
    f->setEstado(ASUSTADO);
    f->setPosicion(celda(-2, -2), IZQUIERDA);
    const Movimiento m = f->getMovimiento();
    EXPECT_EQ(DERECHA, m.direccion);
    EXPECT_TRUE(en(m.posicion, 0, -2));
    fantasma(0)->setPosicion(celda(10, 10), ARRIBA);
    for (int paso = 0; paso < 200; paso++) {
        board->moverFantasma(f, f->getMovimiento());
        ASSERT_TRUE(board->posicionOcupable(f->getPosicion())) << "step " << paso;
    }
}

TEST_F(FantasmaTest, StateChangesOnTheHouseAndOnMagicPellets)
{
    const float lila[3] = {0.773f, 0.482f, 0.866f};
    auto color = [](Fantasma* f) { return std::vector<float>(f->getColor(), f->getColor() + 3); };
    Fantasma* f = fantasma(0);
    const std::vector<float> propio = color(f);

    // A hunter stepping onto the house turns to leaving, facing up.
    f->setEstado(CAZANDO);
    f->setPosicion(celda(0, -4), ABAJO);
    board->moverFantasma(f, Movimiento{ABAJO, celda(0, -2)});
    EXPECT_EQ(SALIENDO, f->getEstado());
    EXPECT_EQ(ARRIBA, f->getDireccion());

    // A leaving ghost that comes down onto the exit starts to hunt and keeps its direction.
    fantasma(3)->setPosicion(celda(10, 10), ARRIBA);  // off the exit, where it starts
    f->setEstado(SALIENDO);
    f->setPosicion(celda(0, -6), ABAJO);
    board->moverFantasma(f, Movimiento{ABAJO, celda(0, -4)});
    EXPECT_EQ(CAZANDO, f->getEstado());
    EXPECT_EQ(ABAJO, f->getDireccion());

    // A frightened ghost stepping onto the house stays frightened.
    f->setEstado(ASUSTADO);
    f->setPosicion(celda(0, -4), ABAJO);
    board->moverFantasma(f, Movimiento{ABAJO, celda(0, -2)});
    EXPECT_EQ(ASUSTADO, f->getEstado());
    EXPECT_EQ(std::vector<float>(lila, lila + 3), color(f));

    // Eyes keep the colour they had and come home frightened while the Nomper is powered, leaving otherwise.
    for (EstadoNomper poder : {PODEROSO, NORMAL}) {
        nomper()->setEstado(poder);
        f->setEstado(COMIDO);
        EXPECT_EQ(TIPO_OJOS, f->getTipo());
        f->setPosicion(celda(0, -4), ABAJO);
        board->moverFantasma(f, f->getMovimiento());
        EXPECT_TRUE(en(f->getPosicion(), 0, -2));
        EXPECT_EQ(poder == PODEROSO ? ASUSTADO : SALIENDO, f->getEstado());
        EXPECT_EQ(ARRIBA, f->getDireccion());
    }
    EXPECT_EQ(propio, color(f));

    // A second magic pellet renews the flight without moving or recolouring anyone.
    nomper()->setPosicion(celda(-16, -18), IZQUIERDA);
    board->moverNomper(IZQUIERDA);
    const Posicion antes = fantasma(2)->getPosicion();
    nomper()->setPosicion(celda(16, -18), DERECHA);
    board->moverNomper(DERECHA);
    EXPECT_EQ(ASUSTADO, fantasma(2)->getEstado());
    EXPECT_TRUE(posIguales(antes, fantasma(2)->getPosicion()));
    EXPECT_EQ(std::vector<float>(lila, lila + 3), color(fantasma(2)));
}

TEST_F(FantasmaTest, CellSharingFollowsGhostOrder)
{
    // Two live ghosts never share a cell.
    fantasma(1)->setEstado(CAZANDO);
    fantasma(1)->setPosicion(celda(-10, -6), ABAJO);
    fantasma(2)->setPosicion(celda(-10, -4), ARRIBA);
    board->moverFantasma(fantasma(1), Movimiento{ABAJO, celda(-10, -4)});
    EXPECT_TRUE(en(fantasma(1)->getPosicion(), -10, -6));
    EXPECT_EQ(ABAJO, fantasma(1)->getDireccion());

    // Eyes of ghost 0 hide live ghost 2 on the same cell: the Nomper walks in and eats the pellet.
    fantasma(0)->setEstado(COMIDO);
    fantasma(0)->setPosicion(celda(-10, -4), ARRIBA);
    nomper()->setPosicion(celda(-10, -2), ARRIBA);
    board->moverNomper(ARRIBA);
    EXPECT_TRUE(en(nomper()->getPosicion(), -10, -4));
    EXPECT_EQ(15, board->getPuntaje());
    EXPECT_EQ(3, board->getVidas());
    // Into the same cell again, its pellet now eaten: the eyes walking home still let the Nomper pass.
    nomper()->setPosicion(celda(-10, -6), ABAJO);
    board->moverNomper(ABAJO);
    EXPECT_TRUE(en(nomper()->getPosicion(), -10, -4));
    EXPECT_EQ(15, board->getPuntaje());
    EXPECT_EQ(3, board->getVidas());

    // Live ghost 0 with the eyes of ghost 2: the Nomper meets ghost 0.
    fantasma(0)->setEstado(CAZANDO);
    fantasma(2)->setEstado(COMIDO);
    fantasma(0)->setPosicion(celda(-10, -6), ARRIBA);
    fantasma(2)->setPosicion(celda(-10, -6), ARRIBA);
    board->moverNomper(ARRIBA);
    EXPECT_EQ(2, board->getVidas());
    EXPECT_TRUE(en(nomper()->getPosicion(), 0, 2));
}

// Plays ticks with no key until the game ends; returns the ticks taken, the ticks on which a life was lost
// and the ghosts' cells on the way.
static int jugarSolo(Mapa* board, std::vector<int>& muertes, std::vector<float>& recorrido)
{
    const int LIMITE = 5000;
    for (int t = 1; t <= LIMITE; t++) {
        const int vidas = board->getVidas();
        timer(1);
        if (board->getVidas() < vidas) muertes.push_back(t);
        for (int i = 0; i < NUM_FANTASMAS; i++) {
            recorrido.push_back(board->getFantasma(i)->getPosicion().x);
            recorrido.push_back(board->getFantasma(i)->getPosicion().z);
        }
        if (board->getEstadoJuego() == FIN_JUEGO) return t;
    }
    return -1;
}

TEST_F(FantasmaTest, LeftAloneTheGameEndsTheSameWayEveryTime)
{
    // With the start divisor 2 the ghosts step on every second tick. Ghost 0 reaches the Nomper on its start
    // cell at the 13th step; after each reset, with the others already one step out, at the 12th after that:
    // lives go at ticks 26, 50 and 74, and the last one ends the game with every piece where it stood.
    std::vector<int> muertes;
    std::vector<float> primero, segundo;
    EXPECT_EQ(74, jugarSolo(board, muertes, primero));
    EXPECT_EQ((std::vector<int>{26, 50, 74}), muertes);
    EXPECT_EQ(0, board->getVidas());
    EXPECT_EQ(0, board->getPuntaje());
    struct Final {
        float x, z;
        EstadoFantasma estado;
    };
    const Final finales[NUM_FANTASMAS] = {
        {2, 2, CAZANDO}, {4, 2, CAZANDO}, {6, 2, CAZANDO}, {14, -4, SALIENDO}};
    for (int i = 0; i < NUM_FANTASMAS; i++) {
        EXPECT_TRUE(en(fantasma(i)->getPosicion(), finales[i].x, finales[i].z)) << "ghost " << i;
        EXPECT_EQ(finales[i].estado, fantasma(i)->getEstado()) << "ghost " << i;
    }
    EXPECT_TRUE(en(nomper()->getPosicion(), 0, 2));

    // The menu's restart, then the same ticks again.
    board->resetearJuego();
    board->reiniciarBolas();
    board->setEstadoJuego(JUGANDO);
    tics = 0;
    muertes.clear();
    EXPECT_EQ(74, jugarSolo(board, muertes, segundo));
    EXPECT_EQ((std::vector<int>{26, 50, 74}), muertes);
    EXPECT_EQ(primero, segundo);
}
