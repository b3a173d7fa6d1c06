// The real maze3 program: its window, its help text, its first picture, keys and mouse, the menu and Esc.
#include "e2e.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "temporal.h"

// After gtest, whose names the X headers' macros (None, Bool ...) would clash with.
#include <X11/Xlib.h>
#include <X11/keysym.h>

using namespace e2e;

namespace {

const char* const TITULO = "Tarvesa ";
const char* const AYUDA =
    "\nInstrucciones:\n"
    "   Las teclas de flecha rotan el objeto.\n"
    "   La tecla de Inicio restaura el objeto a su orientacion original.\n"
    "   La tecla 'A' comienza y detiene la animacion.\n"
    "        (Las teclas Arrow y Home no funcionan durante la animacion.)\n"
    "   La tecla 'P' cambia entre proyeccci\xf3n en perspectiva y ortografica.\n"
    "   The Escape key ends the program.\n\n";

// Generous deadlines: a sanitizer build on a busy two-core machine draws a frame in a fraction of a second
// at best and starts and ends slowly.
const double VENTANA = 60;
const double ESPERA = 60;
const double SALIDA = 60;

const Rect TODO = {0, 0, 600, 400};
const Rect CENTRO = {250, 130, 100, 100};

bool madera(Rgb c)
{
    return c.r > c.b + 15 && c.r > 40;
}

// A power pellet's lit red; the wood's browns have much more green than blue.
bool bolaMagica(Rgb c)
{
    return c.r >= 100 && c.g < c.r * 0.45 && std::abs(c.g - c.b) <= 8;
}

bool tablero(const Image& img)
{
    // The wood of the default texture pair covers much of the window; the Nomper's yellow is at the centre.
    return countPixels(img, TODO, madera) > 600 * 400 / 5 && countPixels(img, CENTRO, colour::yellow) > 100;
}

// The wireframe view: the textured wood is gone, red wire walls remain.
bool alambre(const Image& img)
{
    return countPixels(img, TODO, madera) < 600 * 400 / 20 && countPixels(img, TODO, colour::red) > 500;
}

// Two pictures of a still scene: only the ghosts' bob and skirt change from frame to frame.
bool quieto(const Image& a, const Image& b)
{
    return countDifferent(a, b, TODO) < 600 * 400 / 50;
}

// Waits until two screenshots some frames apart show a still scene; returns the later one.
Image esperarQuieto(const Game& game, bool& logrado)
{
    Image previa = game.screenshot();
    Image actual;
    logrado = false;
    for (double t = 0; t < ESPERA && !logrado; t += 0.3) {
        Game::sleepSeconds(0.3);
        actual = game.screenshot();
        logrado = quieto(previa, actual);
        previa = actual;
    }
    return actual;
}

// The top-level window at a point of the game window, as the X server stacks them: tells whether a
// pop-up menu is open there before the pointer moves into it.
class Pantalla {
   public:
    Pantalla() : d_(XOpenDisplay(nullptr)) {}
    ~Pantalla()
    {
        if (d_) XCloseDisplay(d_);
    }
    Pantalla(const Pantalla&) = delete;
    Pantalla& operator=(const Pantalla&) = delete;

    unsigned long ventanaEn(const Game& game, int x, int y) const
    {
        if (!d_) return 0;
        const Geometry g = game.geometry();
        const Window raiz = DefaultRootWindow(d_);
        int rx, ry;
        Window hijo = 0;
        XTranslateCoordinates(d_, raiz, raiz, g.x + x, g.y + y, &rx, &ry, &hijo);
        return hijo;
    }

    // Waits until a window other than `fondo` covers the point.
    bool esperarOtraVentana(const Game& game, int x, int y, unsigned long fondo) const
    {
        for (double t = 0; t < ESPERA; t += 0.1) {
            const unsigned long w = ventanaEn(game, x, y);
            if (w != 0 && w != fondo) return true;
            Game::sleepSeconds(0.1);
        }
        return false;
    }

   private:
    Display* d_;
};

}  // namespace

TEST(Maze3EndToEnd, OpensItsWindowPrintsTheHelpAndShowsTheBoard)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO, VENTANA));
    EXPECT_EQ(TITULO, game.title());
    EXPECT_EQ(game.geometry(), (Geometry{0, 0, 600, 400}));
    const Image img = game.screenshotUntil(tablero, ESPERA);
    ASSERT_TRUE(keepIfFailed(tablero(img), img, "maze3_first_picture"));
    // The top-left corner looks past the board into the black.
    EXPECT_TRUE(keepIfFailed(countPixels(img, {0, 0, 60, 40}, colour::black) > 60 * 40 * 9 / 10, img,
                             "maze3_first_picture_corner"));
    // The red power pellets of the two far corners in view lie where the start view puts them: the centre of
    // their pixels within a pixel and a half of the projected centre of the ball.
    for (const auto& bola : {std::pair<double, double>{310.9, 71.1}, {126.4, 330.6}}) {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = (int)bola.second - 15; y <= (int)bola.second + 15; y++)
            for (int x = (int)bola.first - 15; x <= (int)bola.first + 15; x++)
                if (bolaMagica(img.at(x, y))) {
                    sx += x + 0.5;
                    sy += y + 0.5;
                    n++;
                }
        const bool bien =
            n > 40 && std::abs(sx / n - bola.first) <= 1.5 && std::abs(sy / n - bola.second) <= 1.5;
        EXPECT_TRUE(keepIfFailed(bien, img, "maze3_first_picture_pellets"))
            << "expected near " << bola.first << ", " << bola.second << "; " << n << " pixels centred at "
            << (n ? sx / n : 0) << ", " << (n ? sy / n : 0);
    }
    EXPECT_EQ(0, game.escape(SALIDA));
    EXPECT_EQ(AYUDA, game.output());
}

TEST(Maze3EndToEnd, ArrowsMoveTheNomperViewKeysAndMouseActAndEscQuits)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO, VENTANA));
    const Image inicio = game.screenshotUntil(tablero, ESPERA);
    ASSERT_TRUE(keepIfFailed(tablero(inicio), inicio, "maze3_start"));

    // Up moves the Nomper along z; the camera keeps it centred, so the board below shifts under it.
    game.key(XK_Up);
    const auto movido = [&](const Image& img) {
        return countDifferent(inicio, img, {0, 250, 600, 150}) > 600 * 150 / 10 &&
               countPixels(img, CENTRO, colour::yellow) > 100;
    };
    const Image despues = game.screenshotUntil(movido, ESPERA);
    ASSERT_TRUE(keepIfFailed(movido(despues), despues, "maze3_after_up"));

    // P pauses: the Nomper and the ghosts stand, frames go on.
    game.key('p');
    bool pausado = false;
    const Image antes = esperarQuieto(game, pausado);
    ASSERT_TRUE(keepIfFailed(pausado, antes, "maze3_paused"));

    // A left drag turns the board about the Nomper, which stays at the centre, for as long as the button is
    // held; the release stops the spin.
    game.mouseMove(300, 200);
    game.mouseDown(1);
    game.mouseMove(250, 200);
    const auto girado = [&](const Image& img) {
        return countDifferent(antes, img, TODO) > 600 * 400 / 10 &&
               countPixels(img, CENTRO, colour::yellow) > 100;
    };
    const Image vuelta = game.screenshotUntil(girado, ESPERA);
    game.mouseUp(1);
    EXPECT_TRUE(keepIfFailed(girado(vuelta), vuelta, "maze3_turned"));
    bool parado = false;
    const Image tras_soltar = esperarQuieto(game, parado);
    EXPECT_TRUE(keepIfFailed(parado, tras_soltar, "maze3_spin_stopped"));

    // V to the wireframe view.
    game.key('v');
    const Image wire = game.screenshotUntil(alambre, ESPERA);
    EXPECT_TRUE(keepIfFailed(alambre(wire), wire, "maze3_wireframe"));

    // A middle-button press says so on standard output, once per press.
    game.click(2, 300, 200);
    game.click(2, 300, 200);
    std::string salida;
    for (double t = 0; t < ESPERA && salida.find("HOLAHOLA") == std::string::npos; t += 0.1) {
        Game::sleepSeconds(0.1);
        salida = game.output();
    }
    EXPECT_NE(std::string::npos, salida.find("\n\nHOLAHOLA")) << salida;

    EXPECT_EQ(0, game.escape(SALIDA));
}

TEST(Maze3EndToEnd, TheMenuTurnsTheBoardToWireframe)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO, VENTANA));
    const Image inicio = game.screenshotUntil(tablero, ESPERA);
    ASSERT_TRUE(keepIfFailed(tablero(inicio), inicio, "maze3_menu_start"));
    const Pantalla pantalla;
    const unsigned long juego = pantalla.ventanaEn(game, 590, 390);
    ASSERT_NE(0u, juego);

    // The menu opens with its top-left corner at the pointer, entries about 26 pixels apart; pointing at
    // "Ajustar Visualizacion" opens its submenu, whose first entry "Alambrado" lies at the same height.
    // Each step waits until the window it points into is on the screen, so that the pointer lands in it.
    game.click(3, 100, 100);
    ASSERT_TRUE(
        keepIfFailed(pantalla.esperarOtraVentana(game, 110, 110, juego), game.screenshot(), "maze3_menu"))
        << "the pop-up menu did not open";
    game.mouseMove(150, 113);
    ASSERT_TRUE(
        keepIfFailed(pantalla.esperarOtraVentana(game, 400, 113, juego), game.screenshot(), "maze3_submenu"))
        << "the view submenu did not open";
    game.mouseMove(300, 113);
    game.click(1, 400, 113);
    const Image img = game.screenshotUntil(alambre, ESPERA);
    EXPECT_TRUE(keepIfFailed(alambre(img), img, "maze3_menu_wireframe"));
    EXPECT_EQ(0, game.escape(SALIDA));
}

TEST(Maze3EndToEnd, TextureFilesThatAreNotRegularLeaveTheGameRunning)
{
    // A copy of the game's folder where three texture files are a FIFO with no writer, a directory and a link
    // to a device that never ends.
    namespace fs = std::filesystem;
    const fs::path carpeta = fs::path(maze3test::temporal("raros"));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    fs::copy(fs::path(MAZE_DIR) / "texturas", carpeta / "texturas", fs::copy_options::recursive);
    const char* const fifo = "texturas/pared/default.bmp";
    const char* const directorio = "texturas/piso/pasto.bmp";
    const char* const cero = "texturas/pared/fuego.bmp";
    for (const char* r : {fifo, directorio, cero}) fs::remove(carpeta / r);
    ASSERT_EQ(0, mkfifo((carpeta / fifo).c_str(), 0644));
    fs::create_directory(carpeta / directorio);
    fs::create_symlink("/dev/zero", carpeta / cero);

    Game game(MAZE_BIN, carpeta.string());
    ASSERT_TRUE(game.waitWindow(TITULO, VENTANA));
    // The default pair is intact, so the board looks as usual.
    const Image img = game.screenshotUntil(tablero, ESPERA);
    EXPECT_TRUE(keepIfFailed(tablero(img), img, "maze3_odd_texture_files"));
    // One line on standard error for each file, naming it.
    const std::string err = game.errors();
    for (const char* r : {fifo, directorio, cero}) {
        const size_t en = err.find(r);
        EXPECT_NE(std::string::npos, en) << r;
        EXPECT_EQ(std::string::npos, err.find(r, en + 1)) << r;
    }
    EXPECT_EQ(0, game.escape(SALIDA));
    fs::remove_all(carpeta);
}
