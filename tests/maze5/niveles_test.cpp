// maze5's levels, keys, mouse, menus and lights: what each changes in the game and display state.
#include <GL/freeglut.h>

#include "maze5_fixture.h"

using namespace maze5test;

namespace {

void vaciarGrilla()
{
    for (auto& columna : grilla) {
        for (int& c : columna) c = c == PARED ? PARED : VACIO;
    }
}

// Three boards told apart by the cell (1, 1): a wall, a power pellet, empty.
void tresTableros(const CarpetaTemporal& carpeta)
{
    carpeta.escribir("tab1.txt", "\nPP\n");
    carpeta.escribir("tab2.txt", "\nPB\n");
    carpeta.escribir("tab3.txt", "\nP \n");
    listaTableros = buscarTableros();
}

}  // namespace

TEST_F(Maze5Test, ClearingTheOnlyBoardWinsAndLoadsNothing)
{
    vaciarGrilla();
    posNomper[0] = 5.0f;
    const Cuadro cuadro = flujoNivel();
    EXPECT_EQ(RAMA_NIVEL_COMPLETO, cuadro.rama);
    EXPECT_TRUE(ganador);
    EXPECT_GT(cuadro.nomper.h, 0.0f);  // the flight home has begun
    for (int k = 0; k < 300; k++) flujoNivel();
    EXPECT_TRUE(nivelCompleto());
    EXPECT_EQ(0, tableroActual);
    EXPECT_EQ(301, esperaNivel);
}

// The 101st frame with the board cleared loads the next board, which starts with esperaNivel 1; score,
// lives, speeds and looks carry over, positions, directions, power mode and pause do not.
TEST_F(Maze5Test, ClearedBoardLeadsToTheNextOnThe101stFrame)
{
    CarpetaTemporal carpeta;
    tresTableros(carpeta);
    ASSERT_EQ(3, cantTableros);
    cargarNivel(listaTableros[0]);
    EXPECT_EQ(PARED, grilla[1][1]);
    vaciarGrilla();
    puntaje = 1230;
    vidasRestantes = 2;
    velocidadNomper = 0.3f;
    modoAlambre = true;
    posNomper[0] = 5.0f;
    dirNomper[ACTUAL] = DERECHA;
    for (int k = 0; k < 100; k++) flujoNivel();
    EXPECT_EQ(0, tableroActual);
    EXPECT_TRUE(nivelCompleto());
    flujoNivel();
    EXPECT_EQ(1, tableroActual);
    EXPECT_EQ(BOLA, grilla[1][1]);
    EXPECT_EQ(1, esperaNivel);
    EXPECT_EQ(QUIETO, dirNomper[ACTUAL]);
    EXPECT_EQ(1230, puntaje);
    EXPECT_EQ(2, vidasRestantes);
    EXPECT_EQ(0.3f, velocidadNomper);
    EXPECT_TRUE(modoAlambre);
    EXPECT_FALSE(ganador);

    // The last board: cleared, it wins.
    tableroActual = 2;
    vaciarGrilla();
    flujoNivel();
    EXPECT_TRUE(ganador);
}

// A cleared board is looked at before the lives: clearing it with the last catch still counts as cleared.
TEST_F(Maze5Test, ClearedBoardTakesPrecedenceOverALostGame)
{
    vaciarGrilla();
    vidasRestantes = 0;
    EXPECT_EQ(RAMA_NIVEL_COMPLETO, flujoNivel().rama);
    EXPECT_TRUE(ganador);
    EXPECT_EQ(1, esperaNivel);
}

// Every board load clears the pause and the state of the level, whoever asks for it.
TEST_F(Maze5Test, BoardLoadClearsThePauseAndTheLevelState)
{
    enPausa = muriendo = modoPoder = true;
    esperaNivel = 40;
    comido[0] = regresando[1] = fueraDeCasa[2] = true;
    alturaRegreso[5] = 0.6f;
    posNomper[0] = 3.0f;
    posFantasma[2][1] = -6.0f;
    dirNomper[ACTUAL] = DERECHA;
    dirFantasma[1][ACTUAL] = ARRIBA;
    cargarNivel("no-existe.txt");
    EXPECT_FALSE(enPausa);
    EXPECT_FALSE(muriendo);
    EXPECT_FALSE(modoPoder);
    EXPECT_EQ(0, esperaNivel);
    EXPECT_FALSE(comido[0] || regresando[1] || fueraDeCasa[2]);
    EXPECT_EQ(0.0f, alturaRegreso[5]);
    EXPECT_EQ(0.0f, posNomper[0]);
    EXPECT_EQ(-7.5f, posNomper[1]);
    EXPECT_EQ(2.0f, posFantasma[2][0]);
    EXPECT_EQ(1.5f, posFantasma[2][1]);
    EXPECT_EQ(QUIETO, dirNomper[ACTUAL]);
    EXPECT_EQ(ABAJO, dirFantasma[1][ACTUAL]);
}

TEST_F(Maze5Test, LostGameDrawsEveryoneWhereTheyStand)
{
    vidasRestantes = 0;
    muriendo = true;
    posFantasma[0][0] = 7.0f;
    const Cuadro cuadro = flujoNivel();
    EXPECT_EQ(RAMA_PERDIDO, cuadro.rama);
    EXPECT_EQ(7.0f, cuadro.fantasmas[0].x);
    EXPECT_EQ(0.0f, cuadro.nomper.h);
    EXPECT_EQ(0.0f, alturaRegreso[0]);
}

TEST_F(Maze5Test, WhileTheNomperDiesEveryGhostFliesHomeToo)
{
    muriendo = true;
    comido[1] = false;
    const Cuadro cuadro = flujoNivel();
    EXPECT_EQ(RAMA_JUGANDO, cuadro.rama);
    for (int g = 0; g < 3; g++) EXPECT_FLOAT_EQ(0.15f, cuadro.fantasmas[g].h) << g;
    EXPECT_FLOAT_EQ(0.15f, cuadro.nomper.h);
    muriendo = false;
    EXPECT_EQ(0.0f, flujoNivel().fantasmas[0].h);
    EXPECT_FLOAT_EQ(0.15f, alturaRegreso[2]);  // the partial rise is kept for the next flight
}

// A board load ends power mode; the ghosts get back the speed it halved (they kept half speed for good).
TEST_F(Maze5Test, LoadingABoardInPowerModeRestoresTheGhostSpeed)
{
    modoPoder = true;
    velocidadFantasmas = 0.075f;
    cargarNivel("no-existe.txt");
    EXPECT_FALSE(modoPoder);
    EXPECT_FLOAT_EQ(0.15f, velocidadFantasmas);
    cargarNivel("no-existe.txt");
    EXPECT_FLOAT_EQ(0.15f, velocidadFantasmas);
}

TEST_F(Maze5Test, NewGameByKeyOrMenuStartsOverRunning)
{
    for (bool porMenu : {false, true}) {
        SCOPED_TRACE(porMenu);
        puntaje = 500;
        vidasRestantes = 0;
        ganador = true;
        enPausa = true;
        tableroActual = 0;
        grilla[1][1] = VACIO;
        if (porMenu) {
            menuJuego(2);
        } else {
            teclado('N', 0, 0);
        }
        EXPECT_EQ(0, puntaje);
        EXPECT_EQ(3, vidasRestantes);
        EXPECT_FALSE(ganador);
        EXPECT_FALSE(enPausa);
        EXPECT_EQ(PASTILLA, grilla[1][1]);
    }
}

TEST_F(Maze5Test, BoardMenuRestartsAfterAWinButNotAfterALoss)
{
    CarpetaTemporal carpeta;
    tresTableros(carpeta);
    ganador = true;
    puntaje = 900;
    vidasRestantes = 1;
    menuTableros(1);
    EXPECT_EQ(1, tableroActual);
    EXPECT_EQ(BOLA, grilla[1][1]);
    EXPECT_EQ(0, puntaje);
    EXPECT_EQ(3, vidasRestantes);
    EXPECT_FALSE(ganador);

    vidasRestantes = 0;
    puntaje = 40;
    menuTableros(2);
    EXPECT_EQ(VACIO, grilla[1][1]);
    EXPECT_EQ(0, vidasRestantes);
    EXPECT_EQ(40, puntaje);
    menuTableros(7);  // no such entry
    EXPECT_EQ(2, tableroActual);
}

// Tenth increase from 0.15 gives 0.8999999, still below 0.9: the speeds run from 0.075 to 0.975.
TEST_F(Maze5Test, SpeedKeysStepBetweenTheirBounds)
{
    const struct {
        unsigned char subir, bajar, defecto;
        float* velocidad;
    } casos[] = {{'+', '-', '*', &velocidadNomper}, {'9', '6', '3', &velocidadFantasmas}};
    for (const auto& c : casos) {
        for (int k = 0; k < 10; k++) teclado(c.subir, 0, 0);
        EXPECT_LT(*c.velocidad, 0.9f);
        teclado(c.subir, 0, 0);
        EXPECT_FLOAT_EQ(0.975f, *c.velocidad);
        teclado(c.subir, 0, 0);
        EXPECT_FLOAT_EQ(0.975f, *c.velocidad);
        for (int k = 0; k < 20; k++) teclado(c.bajar, 0, 0);
        EXPECT_FLOAT_EQ(0.075f, *c.velocidad);
        teclado(c.defecto, 0, 0);
        EXPECT_EQ(0.15f, *c.velocidad);
    }
}

TEST_F(Maze5Test, DisplayKeysAndMenusSwitchTheLooks)
{
    struct Estado {
        bool suave, alambre, textura;
    };
    const struct {
        void (*accion)();
        Estado despues;
    } pasos[] = {
        {[] { teclado('t', 0, 0); }, {false, false, true}},
        {[] { teclado('W', 0, 0); }, {false, true, true}},
        {[] { teclado('w', 0, 0); }, {false, false, true}},
        {[] { teclado('I', 0, 0); }, {true, false, false}},
        {[] { teclado('w', 0, 0); }, {true, true, false}},
        {[] { teclado('T', 0, 0); }, {false, false, true}},
        {[] { menuApariencia(0); }, {true, false, false}},
        {[] { menuTexturas(0); }, {true, false, true}},
        {[] { menuApariencia(2); }, {true, true, true}},
        {[] { teclado('f', 0, 0); }, {false, false, false}},
        {[] {
             teclado('i', 0, 0);
             teclado('i', 0, 0);
         },
         {false, false, false}},
    };
    listaTexturas = {"No Existen Texturas"};
    cantTexturas = 1;
    int k = 0;
    for (const auto& p : pasos) {
        p.accion();
        EXPECT_EQ(p.despues.suave, sombreadoSuave) << k;
        EXPECT_EQ(p.despues.alambre, modoAlambre) << k;
        EXPECT_EQ(p.despues.textura, conTextura) << k;
        k++;
    }

    // Board look: borders only, floor only, full cubes, borders only.
    const bool bordes[] = {false, false, true}, piso[] = {true, false, false};
    for (int v = 0; v < 3; v++) {
        teclado('z', 0, 0);
        EXPECT_EQ(bordes[v], soloBordes) << v;
        EXPECT_EQ(piso[v], soloPiso) << v;
    }
    menuConfigurarTablero(0);
    EXPECT_TRUE(soloPiso && !soloBordes);
    menuConfigurarTablero(1);
    EXPECT_TRUE(!soloPiso && !soloBordes);

    teclado('o', 0, 0);
    EXPECT_TRUE(proyeccionOrtografica);
    menuProyeccion(0);
    EXPECT_FALSE(proyeccionOrtografica);
    menuProyeccion(1);
    EXPECT_TRUE(proyeccionOrtografica);

    menuColorCubos(4);
    EXPECT_FLOAT_EQ(1.0f, colorCubos[2]);
    menuColorCubos(0);
    EXPECT_FLOAT_EQ(0.2f, colorCubos[0]);
    for (int k = 0; k < 5; k++) menuColorCubos(5);
    EXPECT_EQ(3.27825553e-8f, colorCubos[2]);
    menuColorCubos(5);
    EXPECT_EQ(0.0f, colorCubos[2]);
}

TEST_F(Maze5Test, ArrowsAndHomeAreIgnoredWhilePaused)
{
    teclado('p', 0, 0);
    ASSERT_TRUE(enPausa);
    anguloX = 30.0f;
    teclasEspeciales(GLUT_KEY_LEFT, 0, 0);
    teclasEspeciales(GLUT_KEY_HOME, 0, 0);
    EXPECT_EQ(QUIETO, dirNomper[ACTUAL]);
    EXPECT_EQ(30.0f, anguloX);
    menuJuego(1);
    EXPECT_FALSE(enPausa);
    teclasEspeciales(GLUT_KEY_LEFT, 0, 0);
    teclasEspeciales(GLUT_KEY_HOME, 0, 0);
    EXPECT_EQ(0.0f, anguloX);
    // Home copies the direction into the previous one like every special key.
    EXPECT_EQ(IZQUIERDA, dirNomper[ACTUAL]);
    EXPECT_EQ(IZQUIERDA, dirNomper[ANTERIOR]);
}

TEST_F(Maze5Test, DragsTurnTheViewInWholeDegrees)
{
    presionarMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 300);
    for (int k = 1; k <= 10; k++) arrastrarMouse(400 - 2 * k, 300 - 3 * k);
    EXPECT_EQ(0.0f, anguloY);
    EXPECT_EQ(0.0f, anguloX);
    arrastrarMouse(380 - 250, 270 + 600);
    EXPECT_EQ(90.0f, anguloY);
    EXPECT_EQ(-180.0f, anguloX);
    presionarMouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, 0, 0);
    EXPECT_EQ(130, ultimoMouse[0]);
}

// "Rojo -" five times from 1 leaves 3.3e-8 in single precision; the sixth reaches 0.
TEST_F(Maze5Test, LightColourStepsAndMovesOnlyWhereTheyApply)
{
    elegirLuz(0);
    EXPECT_EQ(LUZ_DIFUSA, tipoLuz);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING) && glIsEnabled(GL_LIGHT0) && !glIsEnabled(GL_LIGHT1));
    cambiarColorLuz(0);
    EXPECT_EQ(1.0f, colorLuz[0]);
    for (int k = 0; k < 5; k++) cambiarColorLuz(1);
    EXPECT_EQ(3.27825553e-8f, colorLuz[0]);  // steps of the double 0.2, each result a float
    EXPECT_EQ(3.27825553e-8f, colorEspecular[0]);
    cambiarColorLuz(1);
    EXPECT_EQ(0.0f, colorLuz[0]);
    float difuso[4];
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, difuso);
    EXPECT_EQ(0.0f, difuso[0]);
    EXPECT_EQ(1.0f, difuso[1]);

    moverLuz(0);
    moverLuz(0);
    EXPECT_EQ(1.0f, posicionLuz[0]);
    moverLuz(4);
    EXPECT_FLOAT_EQ(-1.0f, posicionLuz[2]);

    // The ambient light starts from its own colour, whatever was changed before; moves do nothing there.
    elegirLuz(1);
    EXPECT_EQ(LUZ_AMBIENTE, tipoLuz);
    EXPECT_FLOAT_EQ(0.2f, colorLuz[0]);
    EXPECT_FLOAT_EQ(0.8f, colorLuz[2]);
    moverLuz(1);
    EXPECT_EQ(1.0f, posicionLuz[0]);
    cambiarColorLuz(3);
    EXPECT_FLOAT_EQ(0.2f, colorLuz[1]);
    elegirLuz(0);
    EXPECT_EQ(1.0f, colorLuz[0]);

    elegirLuz(2);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING) || glIsEnabled(GL_LIGHT0) || glIsEnabled(GL_COLOR_MATERIAL));
    cambiarColorLuz(0);
    moverLuz(1);
    EXPECT_EQ(1.0f, posicionLuz[0]);
    posicionLuz[0] = 0.5f;
    posicionLuz[2] = -0.7f;
    EXPECT_EQ(0, glGetError());
}
