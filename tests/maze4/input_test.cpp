// Keys, mouse and menu: what each changes, the Home dump and Esc.
#include <GL/freeglut.h>

#include <string>
#include <vector>

#include "glut_anotado.h"
#include "maze4_fixture.h"

namespace {

namespace regla = m4::regla;

using m4::Juego;

class Entrada : public Juego {
   protected:
    // Puts back every global these tests change, since all tests share one process. Wireframe and
    // flat are switched back through keyboard, so GL's polygon and shade modes are restored along
    // with the flags.
    void TearDown() override
    {
        x_rotate = y_rotate = 0;
        boton = -2;
        if (wireframe) keyboard('w', 0, 0);
        if (flat) keyboard('f', 0, 0);
        luz_posicional = true;
        camara = 0;
        ortho = false;
    }
};

TEST_F(Entrada, MenuValuesSetColoursLightDetailSpeedAndCamera)
{
    struct Caso {
        int valor;
        int* global;
        int esperado;
    };
    // Colour groups take four values: Rojo, Verde and Azul set 0, 1 and 2, while "Por defecto"
    // sets a per-group value, e.g. 3 gives diffuse light 4 but 27 gives emission 3. Speed tries 35
    // before 34 because the fixture starts at 28, Medio's value. Camera goes 41, 40, 39 because
    // TearDown leaves it at 0.
    const Caso casos[] = {
        {0, &iLuzDifusa, 0},
        {3, &iLuzDifusa, 4},
        {5, &iLuzAmbiente, 1},
        {7, &iLuzAmbiente, 3},
        {10, &iLuzEspecular, 2},
        {11, &iLuzEspecular, 4},
        {12, &iMaterialEspecular, 0},
        {15, &iMaterialEspecular, 3},
        {17, &iMaterialDifuso, 1},
        {19, &iMaterialDifuso, 6},
        {22, &iMaterialAmbiente, 2},
        {23, &iMaterialAmbiente, 5},
        {24, &iMaterialEmision, 0},
        {27, &iMaterialEmision, 3},
        {33, &milliseconds_per_frame, 50},
        {35, &milliseconds_per_frame, 11},
        {34, &milliseconds_per_frame, 28},
        {41, &camara, 2},
        {40, &camara, 1},
        {39, &camara, 0},
    };
    for (const Caso& c : casos) {
        onMenu(c.valor);
        EXPECT_EQ(c.esperado, *c.global) << c.valor;
    }
    // The fixture starts with detail on, so Bajo comes first to show a change.
    onMenu(38);
    EXPECT_FALSE(detalle);
    EXPECT_FALSE(nomper->detalleAlto || mapa->detalleAlto || fantasma[3]->detalleAlto);
    onMenu(37);
    EXPECT_TRUE(detalle && nomper->detalleAlto && mapa->detalleAlto && fantasma[3]->detalleAlto);
    // A non-zero rotation is needed for the reset (42) to be seen.
    x_rotate = 5;
    onMenu(42);
    EXPECT_EQ(0, x_rotate);

    // Values outside the menu change no setting, but still redraw.
    const auto ajustes = [] {
        return std::vector<float>{float(iLuzDifusa),
                                  float(iLuzAmbiente),
                                  float(iLuzEspecular),
                                  float(iMaterialDifuso),
                                  float(iMaterialAmbiente),
                                  float(iMaterialEspecular),
                                  float(iMaterialEmision),
                                  float(luz_posicional),
                                  float(wireframe),
                                  float(flat),
                                  float(luces),
                                  float(texturas),
                                  float(detalle),
                                  float(milliseconds_per_frame),
                                  float(camara),
                                  x_rotate,
                                  y_rotate,
                                  brillo};
    };
    // A stray value that reset the rotation would show up as a change here.
    x_rotate = 5;
    const std::vector<float> antes = ajustes();
    // The values are just below the first entry (0), just past the last (42), and far out.
    for (int valor : {-1, 43, 99}) {
        const int redibujos = m4::redibujos;
        onMenu(valor);
        EXPECT_EQ(antes, ajustes()) << valor;
        EXPECT_EQ(redibujos + 1, m4::redibujos) << valor;
    }
}

// The menu tree as text: one line per entry, "label = value" or "label:" followed by its submenu indented.
std::string arbol(int menu, const std::string& sangria = "")
{
    // Looks up every recorded menu with this id and prints nothing for an unknown id. A submenu's
    // entries follow its "label:" line two spaces deeper, so "Color de luces:" is followed by "
    // Color difusa:" and then four lines at four spaces.
    std::string s;
    for (const m4::MenuAnotado& m : m4::menusAnotados()) {
        if (m.id != menu) continue;
        for (const m4::EntradaMenu& e : m.entradas) {
            if (e.submenu)
                s += sangria + e.etiqueta + ":\n" + arbol(e.submenu, sangria + "  ");
            else
                s += sangria + e.etiqueta + " = " + std::to_string(e.valor) + "\n";
        }
    }
    return s;
}

TEST_F(Entrada, MenuTreeHasItsEntriesInOrderWithTheirValues)
{
    // The fixture's init already built a menu set, so only menus from here on belong to this call.
    const size_t antes = m4::menusAnotados().size();
    creacionMenu();
    const std::string colores[] = {"Rojo", "Verde", "Azul", "Por defecto"};
    const auto cuatro = [&](int primero) {
        std::string s;
        // Entries at the third level of the tree, e.g. cuatro(4) gives "    Rojo = 4" through "
        // Por defecto = 7".
        for (int k = 0; k < 4; ++k) s += "    " + colores[k] + " = " + std::to_string(primero + k) + "\n";
        return s;
    };
    // The entries are checked in menu order, not value order: the materials list difuso 16,
    // ambiente 20 and especular 12.
    const std::string esperado =
        "Luces (on/off) = 32\n"
        "Color de luces:\n"
        "  Color difusa:\n" +
        cuatro(0) + "  Color ambiente:\n" + cuatro(4) + "  Color especular:\n" + cuatro(8) +
        "Color de materiales:\n"
        "  Color difuso:\n" +
        cuatro(16) + "  Color ambiente:\n" + cuatro(20) + "  Color especular:\n" + cuatro(12) +
        "  Color de emision:\n" + cuatro(24) +
        "Posici\xf3n/direcci\xf3n de la luz:\n"
        "  luz posicional = 28\n"
        "  luz direccional = 29\n"
        "Wireframe (on/off) = 30\n"
        "Texturas (on/off) = 36\n"
        "Flat/Smooth = 31\n"
        "Nivel de Detalle:\n"
        "  Alto = 37\n"
        "  Bajo = 38\n"
        "Velocidad:\n"
        "  Lento = 33\n"
        "  Medio = 34\n"
        "  R\xe1pido = 35\n"
        "C\xe1mara:\n"
        "  Libre = 39\n"
        "  Tercera Persona = 40\n"
        "  Cl\xe1sica = 41\n"
        "Reset C\xe1mara = 42\n";
    EXPECT_EQ(esperado, arbol(m4::menuAdjunto));
    EXPECT_EQ(2, m4::botonAdjunto) << "the right button";
    // Every menu and submenu calls onMenu.
    const std::vector<m4::MenuAnotado>& menus = m4::menusAnotados();
    // The 13 submenus are the lights group and its 3 colours, the materials group and its 4, plus
    // light position, detail, speed and camera.
    ASSERT_EQ(antes + 14, menus.size()) << "the main menu and its 13 submenus";
    // Compares function pointers, so each menu must have been created with onMenu itself.
    for (size_t k = antes; k < menus.size(); ++k) EXPECT_EQ(onMenu, menus[k].callback);
}

TEST_F(Entrada, MenuLightAndMaterialChoicesLastUntilTheNextNewGame)
{
    struct Caso {
        int valor;  // the menu's "Rojo" of the colour
        int* global;
        int juegoNuevo;  // the value after a new game
    };
    // Rojo sets each global to 0. The values after a new game from the file are not always the
    // menu's defaults: specular light is 1 there but 4 from "Por defecto".
    const Caso casos[] = {
        {0, &iLuzDifusa, 4},          {4, &iLuzAmbiente, 3},     {8, &iLuzEspecular, 1},
        {12, &iMaterialEspecular, 1}, {16, &iMaterialDifuso, 6}, {20, &iMaterialAmbiente, 5},
        {24, &iMaterialEmision, 3},
    };
    for (const Caso& c : casos) onMenu(c.valor);
    keyboard('u', 0, 0);  // the light's position up
    onMenu(29);           // "luz direccional"
    // Brightness goes down by one here (9 to 8), and the file's 9 comes back only with the new
    // game from the file.
    keyboard('v', 0, 0);
    special(GLUT_KEY_F2, 0, 0);  // a new game on the board already read keeps them
    for (const Caso& c : casos) EXPECT_EQ(0, *c.global) << c.valor;
    EXPECT_EQ(8, brillo);

    // With one life left, the death animation's timer starts a new game that reads the file again.
    estadoJuego.vidas = 1;
    timer_anim_muerte(0);  // the last life: a new game from the file
    for (const Caso& c : casos) EXPECT_EQ(c.juegoNuevo, *c.global) << c.valor;
    EXPECT_EQ(9, brillo);
    // The light position, moved by 'u', is back at the file's values, but directional light stays
    // chosen.
    EXPECT_EQ(48, pos_luz_x);
    EXPECT_EQ(28, pos_luz_y);
    EXPECT_EQ(78, pos_luz_z);
    EXPECT_FALSE(luz_posicional) << "the kind of light is kept";
}

TEST_F(Entrada, DrawingSwitchesByKeyAndMenu)
{
    // Each switch is turned off by a key and back on by the menu, and GL's own state is read back,
    // so changing a flag without touching GL fails.
    GLint modo[2];
    keyboard('W', 0, 0);
    glGetIntegerv(GL_POLYGON_MODE, modo);
    EXPECT_EQ(GL_LINE, modo[0]);
    onMenu(30);
    glGetIntegerv(GL_POLYGON_MODE, modo);
    EXPECT_EQ(GL_FILL, modo[0]);

    GLint sombra;
    keyboard('f', 0, 0);
    glGetIntegerv(GL_SHADE_MODEL, &sombra);
    EXPECT_EQ(GL_FLAT, sombra);
    onMenu(31);
    glGetIntegerv(GL_SHADE_MODEL, &sombra);
    EXPECT_EQ(GL_SMOOTH, sombra);

    keyboard('l', 0, 0);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(fantasma[2]->conLuz);
    onMenu(32);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(fantasma[2]->conLuz);

    keyboard('T', 0, 0);
    EXPECT_FALSE(texturas || fantasma[0]->conTextura);
    onMenu(36);
    EXPECT_TRUE(texturas && fantasma[0]->conTextura);

    // Here the case of the key matters: 'a' sets the orthographic view and 'A' clears it.
    keyboard('a', 0, 0);
    EXPECT_TRUE(ortho);
    keyboard('A', 0, 0);
    EXPECT_FALSE(ortho);
}

TEST_F(Entrada, ShininessStaysWithinRangeAndLightKeysStepPositionOrDirection)
{
    // Two raises from 127 stop at 128, and two lowers from 1 stop at 0, so brightness stays within
    // 0 to 128.
    brillo = 127;
    keyboard('b', 0, 0);
    keyboard('B', 0, 0);
    EXPECT_EQ(128, brillo);
    brillo = 1;
    keyboard('v', 0, 0);
    keyboard('v', 0, 0);
    EXPECT_EQ(0, brillo);

    struct Caso {
        unsigned char tecla;
        int dx, dy, dz;  // in steps
    };
    // 'u' and 'j' move all three axes up or down, 'i' and 'k' move x and z, and 'y' and 'h' move x
    // only.
    const Caso casos[] = {{'u', 1, 1, 1},    {'i', 1, 0, 1},   {'y', 1, 0, 0},
                          {'j', -1, -1, -1}, {'k', -1, 0, -1}, {'h', -1, 0, 0}};
    for (bool posicional : {true, false}) {
        luz_posicional = posicional;
        // A positional light moves 2 per key and a direction moves 1. For example, 'u' takes a
        // position (x, y, z) to (x+2, y+2, z+2).
        const int paso = posicional ? 2 : 1;
        for (const Caso& c : casos) {
            // Read before each key so every case checks only its own step. The six cases cancel
            // out, ending where they began.
            const int x = posicional ? pos_luz_x : dir_luz_x, y = posicional ? pos_luz_y : dir_luz_y,
                      z = posicional ? pos_luz_z : dir_luz_z;
            keyboard(c.tecla, 0, 0);
            EXPECT_EQ(x + c.dx * paso, posicional ? pos_luz_x : dir_luz_x) << c.tecla;
            EXPECT_EQ(y + c.dy * paso, posicional ? pos_luz_y : dir_luz_y) << c.tecla;
            EXPECT_EQ(z + c.dz * paso, posicional ? pos_luz_z : dir_luz_z) << c.tecla;
        }
    }
}

TEST_F(Entrada, ZoomPauseAndRotationResets)
{
    // '+' moves camy and camz by -4 each, giving 79 and 160; two '-' presses from 79 give 87.
    camy = 83;
    camz = 164;
    keyboard('+', 0, 0);
    EXPECT_EQ(79, camy);
    EXPECT_EQ(160, camz);
    keyboard('-', 0, 0);
    keyboard('-', 0, 0);
    EXPECT_EQ(87, camy);

    // Lower and upper case are both tried, each flipping the pause from the state left before it.
    estadoJuego.detenido = false;
    keyboard('p', 0, 0);
    EXPECT_TRUE(estadoJuego.detenido);
    keyboard('P', 0, 0);
    EXPECT_FALSE(estadoJuego.detenido);

    x_rotate = y_rotate = 30;
    keyboard('r', 0, 0);
    EXPECT_EQ(0, x_rotate + y_rotate);
    x_rotate = y_rotate = 30;
    // F5 also stores the mouse position (17, 23) as the start of the next drag.
    special(GLUT_KEY_F5, 17, 23);
    EXPECT_EQ(0, x_rotate + y_rotate);
    EXPECT_EQ(17, x_prev);
    EXPECT_EQ(23, y_prev);
}

TEST_F(Entrada, DragRotatesAfterOneLeftPressUntilARightRelease)
{
    // Motion before any press must not rotate.
    motion(50, 50);
    EXPECT_EQ(0, x_rotate + y_rotate) << "no press yet";
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
    // From (100,100) to (110,103): x_rotate takes dy = 3 and y_rotate takes dx = 10.
    motion(110, 103);
    EXPECT_EQ(3, x_rotate);
    EXPECT_EQ(10, y_rotate);
    mouse(GLUT_LEFT_BUTTON, GLUT_UP, 110, 103);
    mouse(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 110, 103);
    // The previous point is (110,103), so dy = 10 and dx = -5 give 13 and 5.
    motion(105, 113);
    EXPECT_EQ(13, x_rotate) << "the drag state outlives the left button";
    EXPECT_EQ(5, y_rotate);
    mouse(GLUT_RIGHT_BUTTON, GLUT_UP, 105, 113);
    // After the right button's release, even a large move leaves the rotation alone.
    motion(0, 0);
    EXPECT_EQ(13, x_rotate);
}

TEST_F(Entrada, EachArrowAsksForItsWayAndReleasesTheHalt)
{
    struct Caso {
        int tecla;
        PuntoCardinal d;
    };
    const Caso casos[] = {
        {GLUT_KEY_UP, NORTE}, {GLUT_KEY_RIGHT, ESTE}, {GLUT_KEY_DOWN, SUR}, {GLUT_KEY_LEFT, OESTE}};
    // Direction, pending flag and halt are reset before each key so every arrow is checked on its
    // own.
    for (const Caso& c : casos) {
        movnomper.direccion = NINGUNO;
        movnomper.pendiente = false;
        estadoJuego.detenido = estadoJuego.listo = true;
        special(c.tecla, 0, 0);
        EXPECT_EQ(c.d, movnomper.direccion) << c.tecla;
        EXPECT_TRUE(movnomper.pendiente) << c.tecla;
        EXPECT_FALSE(estadoJuego.detenido) << c.tecla;
    }
}

TEST_F(Entrada, F2StartsANewGameOnTheBoardAlreadyRead)
{
    estadoJuego.puntos = 900;
    estadoJuego.vidas = 1;
    // The text row changed below is not read again, so cell (1,1) must stay a wall.
    infop->bolas[3].comida = 1;
    mapa->filas[1][1] = '-';  // the text is not read again: this wall stays
    special(GLUT_KEY_F2, 0, 0);
    EXPECT_EQ(0, estadoJuego.puntos);
    EXPECT_EQ(3, estadoJuego.vidas);
    EXPECT_EQ(regla::PARED, infop->celdas[1][1]);
    EXPECT_TRUE(estadoJuego.detenido && estadoJuego.listo);
}

TEST_F(Entrada, HomeDumpsTheLogicalBoard)
{
    m4::ponerFantasma(1, 11, 16);  // shares the Nomper's cell: the Nomper wins
    m4::ponerFantasma(0, 5, 3);
    m4::ponerFantasma(2, 5, 3);  // shares ghost 0's cell: "A" wins
    m4::ponerFantasma(3, 7, 3);
    m4::ponerFantasma(0, 5, 3);
    // Ghost 0's logical cell moves to (6,3) while its drawn place stays at (5,3). The dump
    // therefore shows 'R' at column 6, and 'A' for ghosts 2 and 3 at columns 5 and 7.
    infop->actual[0] = {6, 3};
    ::testing::internal::CaptureStdout();
    special(GLUT_KEY_HOME, 0, 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Builds the expected map from celdas: wall or door is 'X', the two tunnel ends are '<' and
    // '>', anything else is a space.
    std::string esperado = "MAPA LOGICO:\n";
    for (int f = 0; f < 24; ++f) {
        std::string linea;
        for (int c = 0; c < 23; ++c) {
            const int v = infop->celdas[f][c];
            linea += v == 0 || v == 6 ? 'X' : v == 4 ? '<' : v == 5 ? '>' : ' ';
        }
        if (f == 16) linea[11] = 'G';
        if (f == 3) linea[5] = 'A', linea[7] = 'A', linea[6] = 'R';
        esperado += linea + "\n";
    }
    esperado += "cantidad bolas= " + std::to_string(infop->cantidadBolas) + "\n";
    // The Nomper's drawn position is 4 times its cell, (11,16) giving (44,64). The ghost's line
    // shows its logical cell (6,3).
    esperado += "Nomper(11,16) \nNomper(44.000000,64.000000) \nFantasma(6.000000,3.000000) \n";
    EXPECT_EQ(esperado, out);
    // The header is 13 characters and each row is 24 (23 cells plus a newline), so this is row 11,
    // column 0: the west end of the tunnel.
    EXPECT_EQ('<', out[13 + 11 * 24]);
}

TEST_F(Entrada, EscFreesTheRecordsAndExitsWithZero)
{
    // Exit goes through the fixture's hook, so the process keeps running and the freed records can
    // be checked.
    keyboard(27, 0, 0);
    EXPECT_EQ(0, m4::salida);
    EXPECT_EQ(nullptr, nomper);
    EXPECT_EQ(nullptr, infop);
    EXPECT_EQ(nullptr, mapa);
    EXPECT_EQ(nullptr, fantasma[0]);
}

TEST_F(Entrada, OtherKeysDoNothing)
{
    const EstadoJuego antes = estadoJuego;
    const float brilloAntes = brillo;
    for (unsigned char k : {'q', 'z', '1', ' ', 'x'}) keyboard(k, 0, 0);
    special(GLUT_KEY_F1, 0, 0);
    special(GLUT_KEY_END, 0, 0);
    EXPECT_EQ(antes.detenido, estadoJuego.detenido);
    EXPECT_EQ(brilloAntes, brillo);
    EXPECT_FALSE(ortho);
    // The exit status is still -1, so none of these keys asked to exit.
    EXPECT_EQ(0, m4::salida + 1);
}

}  // namespace
