// The real maze2 program: window, start picture, play, the menu, arrows, pause, missing textures, Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace e2e;

namespace {

const char* const TITULO = "NOMPER";
const Rect TODO = {0, 0, 800, 600};
// Deadlines, in seconds: generous, since a sanitizer build on a busy machine draws few frames a second.
const double PLAZO_VENTANA = 60;
const double PLAZO = 60;
const double PLAZO_SALIDA = 30;

// Board and characters in the middle of the window, against the white background.
bool hayEscena(const Image& img)
{
    return countPixels(img, {0, 0, 80, 60}, colour::white) > 80 * 60 * 9 / 10 &&
           countPixels(img, {200, 150, 400, 300}, [](Rgb c) { return !colour::white(c); }) > 400 * 300 / 4;
}

double segundosDesde(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Waits until the region has shown the same picture for `segundos` on end; the still picture goes to
// `quieta`. False when it kept changing up to the deadline.
bool esperarQuieto(const Game& game, Rect r, Image& quieta, double segundos = 1.0)
{
    const auto inicio = std::chrono::steady_clock::now();
    quieta = game.screenshot();
    auto desde = std::chrono::steady_clock::now();
    while (segundosDesde(inicio) < PLAZO) {
        Game::sleepSeconds(0.1);
        const Image img = game.screenshot();
        if (countDifferent(quieta, img, r) != 0) {
            quieta = img;
            desde = std::chrono::steady_clock::now();
        } else if (segundosDesde(desde) >= segundos) {
            return true;
        }
    }
    return false;
}

// A menu window shows as a black rectangle in the screenshots.
bool negro(const Image& img, Rect r)
{
    return countPixels(img, r, colour::black) > r.w * r.h * 9 / 10;
}

// Opens the menu with a right click, goes to entry `principal` of the main menu and to entry `sub` of its
// submenu and clicks there, waiting at each stage until the menu shows what the next move needs. Entries
// are 25 pixels high; a submenu opens at the right of the main menu, its first entry level with its
// parent. On failure the last screenshot is kept.
bool elegir(Game& game, int principal, int sub)
{
    const std::string nombre = "maze2_menu_" + std::to_string(principal) + "_" + std::to_string(sub);
    const int x = 300, y = 150, alto = 25, centro = 12, submenuX = 190;
    const Rect principalR = {x + 10, y + 10, 100, 4 * alto};
    const int ey = y + centro + alto * principal;
    const Rect submenuR = {x + 165, ey - centro + 5, 40, 2 * alto};
    game.click(3, x, y);
    Image img = game.screenshotUntil([&](const Image& i) { return negro(i, principalR); }, PLAZO);
    if (!negro(img, principalR)) return keepIfFailed(false, img, nombre + "_main");
    // The submenu opens when the pointer moves over its entry; a small back and forth keeps moving it.
    for (int dx = 10; dx <= 60; dx += 10) game.mouseMove(x + dx, ey);
    int vaiven = 0;
    img = game.screenshotUntil(
        [&](const Image& i) {
            game.mouseMove(x + 60 + (++vaiven % 2), ey);
            return negro(i, submenuR);
        },
        PLAZO);
    if (!negro(img, submenuR)) return keepIfFailed(false, img, nombre + "_submenu");
    for (int dx = 70; dx <= submenuX; dx += 20) game.mouseMove(x + dx, ey);
    for (int dy = 0; dy <= alto * sub; dy += 5) game.mouseMove(x + submenuX, ey + dy);
    game.click(3, x + submenuX, ey + alto * sub);
    img = game.screenshotUntil([&](const Image& i) { return !negro(i, principalR) && !negro(i, submenuR); },
                               PLAZO);
    return keepIfFailed(!negro(img, principalR) && !negro(img, submenuR), img, nombre + "_closed");
}

// A copy of the game's folder whose level 1 is `tablero`, the textures shared with the game's own.
struct Carpeta {
    std::string ruta;
    explicit Carpeta(const std::string& tablero)
    {
        char nombre[] = "/tmp/maze2_e2eXXXXXX";
        if (mkdtemp(nombre) == nullptr) return;
        ruta = nombre;
        mkdir((ruta + "/Tablero").c_str(), 0700);
        std::ofstream(ruta + "/Tablero/board1.txt") << tablero;
        if (symlink(MAZE_DIR "/Texturas", (ruta + "/Texturas").c_str()) != 0) ruta.clear();
    }
    ~Carpeta()
    {
        if (ruta.empty()) return;
        unlink((ruta + "/Tablero/board1.txt").c_str());
        rmdir((ruta + "/Tablero").c_str());
        unlink((ruta + "/Texturas").c_str());
        rmdir(ruta.c_str());
    }
};

// Level 1 of the game with the ghosts shut in their row of four cells, so that they cannot reach the
// Nomper however long a test takes, and a wall above cell (1, 3), so that an up arrow at (1, 2) takes
// the Nomper one cell on.
const char* const TABLERO_CERRADO =
    "2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2\n"
    "5,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,6\n"
    "3,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,3\n"
    "3,1,3,1,4,4,6,1,3,1,1,3,1,5,4,4,1,3,1,3\n"
    "3,4,3,1,1,1,3,1,3,1,1,3,1,3,1,1,1,3,1,3\n"
    "3,1,8,4,4,1,3,1,3,1,1,3,1,3,1,4,4,7,1,3\n"
    "3,9,1,1,1,1,3,1,1,1,1,1,1,3,1,1,1,1,9,3\n"
    "11,4,4,1,3,1,8,4,4,4,4,4,4,7,1,3,1,4,4,10\n"
    "3,1,1,1,3,1,1,1,4,4,4,4,1,1,1,3,1,1,1,3\n"
    "3,1,3,1,8,4,4,3,0,0,0,0,3,4,4,7,1,3,1,3\n"
    "3,1,3,1,1,1,1,1,4,4,4,4,1,1,1,1,1,3,1,3\n"
    "3,1,3,1,5,4,4,1,3,1,1,3,1,4,4,6,1,3,1,3\n"
    "3,1,3,1,3,1,1,1,3,1,1,3,1,1,1,3,1,3,1,3\n"
    "3,1,1,1,3,1,4,4,7,1,1,8,4,4,1,3,1,1,1,3\n"
    "11,4,4,1,3,1,1,1,1,1,1,1,1,1,1,3,1,4,4,10\n"
    "3,1,1,1,1,1,3,1,3,1,1,3,1,3,1,1,1,1,1,3\n"
    "3,1,4,4,4,1,3,1,3,1,1,3,1,3,1,4,4,4,1,3\n"
    "3,9,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,9,3\n"
    "8,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,7\n";

// Where the state and score texts stand, the state text's line alone, and the Nomper's start corner.
const Rect TEXTOS = {140, 50, 420, 90};
const Rect MENSAJE = {150, 55, 400, 32};
const Rect NOMPER = {180, 390, 120, 90};

}  // namespace

TEST(Maze2EndToEnd, WindowStartPictureAndPlay)
{
    Game game(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(game.waitWindow(TITULO, PLAZO_VENTANA));
    EXPECT_EQ(TITULO, game.title());
    EXPECT_EQ(game.geometry(), (Geometry{50, 50, 800, 600}));

    const Image escena = game.screenshotUntil(hayEscena, PLAZO);
    EXPECT_TRUE(keepIfFailed(hayEscena(escena), escena, "maze2_start"));
    // Nothing moves before E: the picture settles (the very first frame is lit by a light placed before
    // any camera) and then stays as it is.
    Image inicio;
    EXPECT_TRUE(keepIfFailed(esperarQuieto(game, TODO, inicio), inicio, "maze2_start_moving"));
    EXPECT_EQ(0, countPixels(inicio, TEXTOS, colour::black));

    game.key('e');
    const auto cambio = [&](const Image& img) {
        return countDifferent(inicio, img, TODO) > 500 && countPixels(img, TEXTOS, colour::black) > 300;
    };
    const Image jugando = game.screenshotUntil(cambio, PLAZO);
    EXPECT_TRUE(keepIfFailed(cambio(jugando), jugando, "maze2_playing"));

    EXPECT_EQ(0, game.escape(PLAZO_SALIDA));
    EXPECT_EQ("", game.output());
}

TEST(Maze2EndToEnd, MissingTexturesAreReportedAndTheGameRuns)
{
    char carpeta[] = "/tmp/maze2_e2eXXXXXX";
    ASSERT_NE(mkdtemp(carpeta), nullptr);
    const std::string tablero = std::string(carpeta) + "/Tablero";
    ASSERT_EQ(symlink(MAZE_DIR "/Tablero", tablero.c_str()), 0);
    {
        Game game(MAZE_BIN, carpeta);
        ASSERT_TRUE(game.waitWindow(TITULO, PLAZO_VENTANA));
        const Image img = game.screenshotUntil(hayEscena, PLAZO);
        EXPECT_TRUE(keepIfFailed(hayEscena(img), img, "maze2_without_textures"));
        EXPECT_TRUE(game.running());
        EXPECT_EQ(0, game.escape(PLAZO_SALIDA));
        EXPECT_EQ(
            "File not found - Texturas/BRICK.tga\n"
            "File not found - Texturas/PARED.tga\n"
            "File not found - Texturas/NOMPER.tga\n"
            "File not found - Texturas/FANTASMA.tga\n",
            game.output());
    }
    unlink(tablero.c_str());
    rmdir(carpeta);
}

TEST(Maze2EndToEnd, FilesThatAreNotRegularReadAsMissing)
{
    // A FIFO for the board, a directory, the endless /dev/zero and a FIFO for textures: start-up neither
    // blocks nor reads for ever, and each texture is reported as a missing one.
    char carpeta[] = "/tmp/maze2_e2eXXXXXX";
    ASSERT_NE(mkdtemp(carpeta), nullptr);
    const std::string ruta = carpeta;
    const std::string tablero = ruta + "/Tablero", texturas = ruta + "/Texturas";
    ASSERT_EQ(mkdir(tablero.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(texturas.c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((tablero + "/board1.txt").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((texturas + "/BRICK.tga").c_str(), 0700), 0);
    ASSERT_EQ(symlink("/dev/zero", (texturas + "/PARED.tga").c_str()), 0);
    ASSERT_EQ(mkfifo((texturas + "/NOMPER.tga").c_str(), 0600), 0);
    {
        Game game(MAZE_BIN, ruta);
        ASSERT_TRUE(game.waitWindow(TITULO, PLAZO_VENTANA));
        EXPECT_EQ(0, game.escape(PLAZO_SALIDA));
        EXPECT_EQ(
            "File not found - Texturas/BRICK.tga\n"
            "File not found - Texturas/PARED.tga\n"
            "File not found - Texturas/NOMPER.tga\n"
            "File not found - Texturas/FANTASMA.tga\n",
            game.output());
    }
    unlink((tablero + "/board1.txt").c_str());
    rmdir((texturas + "/BRICK.tga").c_str());
    unlink((texturas + "/PARED.tga").c_str());
    unlink((texturas + "/NOMPER.tga").c_str());
    rmdir(tablero.c_str());
    rmdir(texturas.c_str());
    rmdir(carpeta);
}

TEST(Maze2EndToEnd, MenuTextsArrowsPauseAndDrawingMode)
{
    const Carpeta carpeta(TABLERO_CERRADO);
    ASSERT_FALSE(carpeta.ruta.empty());
    Game game(MAZE_BIN, carpeta.ruta);
    ASSERT_TRUE(game.waitWindow(TITULO, PLAZO_VENTANA));
    const Image escena = game.screenshotUntil(hayEscena, PLAZO);
    ASSERT_TRUE(keepIfFailed(hayEscena(escena), escena, "maze2_menu_start"));
    Image inicio;
    ASSERT_TRUE(esperarQuieto(game, TODO, inicio));
    EXPECT_EQ(0, countPixels(inicio, TEXTOS, colour::black));

    game.key('e');
    const auto textos = [](const Image& img) { return countPixels(img, TEXTOS, colour::black) > 300; };
    const Image jugando = game.screenshotUntil(textos, PLAZO);
    ASSERT_TRUE(keepIfFailed(textos(jugando), jugando, "maze2_menu_texts"));

    // The Nomper runs to the wall at its left and stops there.
    Image parado;
    ASSERT_TRUE(keepIfFailed(esperarQuieto(game, NOMPER, parado), parado, "maze2_menu_running"));
    EXPECT_GT(countDifferent(inicio, parado, NOMPER), 50);

    // "Velocidad", "Lento": a cell in 201 frames. The up arrow sends the Nomper on, and P, pressed as soon
    // as it is seen moving, holds it within the cell (at the start speed it would stand in the next one).
    ASSERT_TRUE(elegir(game, 1, 1));
    const Image antes = game.screenshot();
    game.key(XK_Up);
    const auto movido = [&](const Image& img) { return countDifferent(antes, img, NOMPER) > 50; };
    const Image arrancado = game.screenshotUntil(movido, PLAZO);
    game.key('p');
    EXPECT_TRUE(keepIfFailed(movido(arrancado), arrancado, "maze2_menu_up"));

    // Paused, the state text changes and nothing moves on the screen.
    Image pausa;
    EXPECT_TRUE(keepIfFailed(esperarQuieto(game, TODO, pausa), pausa, "maze2_menu_paused"));
    EXPECT_TRUE(keepIfFailed(countDifferent(jugando, pausa, MENSAJE) > 300, pausa, "maze2_menu_paused_text"));

    // "Velocidad", "Muy rápido", and P again: the Nomper ends its cell in two frames and stops at the wall
    // above it, away from where the pause held it.
    ASSERT_TRUE(elegir(game, 1, 4));
    game.key('p');
    Image llegada;
    EXPECT_TRUE(keepIfFailed(esperarQuieto(game, NOMPER, llegada), llegada, "maze2_menu_arrival"));
    EXPECT_GT(countDifferent(pausa, llegada, NOMPER), 100);
    EXPECT_GT(countDifferent(parado, llegada, NOMPER), 50);

    // "Tipo de dibujo", "Wireframe": blue outlines on white in place of the textured floor.
    const auto azules = [](const Image& img) { return countPixels(img, TODO, colour::blue); };
    const int azulAntes = azules(llegada);
    ASSERT_TRUE(elegir(game, 2, 0));
    const auto alambre = [&](const Image& img) { return azules(img) > azulAntes + 5000; };
    const Image lineas = game.screenshotUntil(alambre, PLAZO);
    EXPECT_TRUE(keepIfFailed(alambre(lineas), lineas, "maze2_menu_wireframe"));

    EXPECT_EQ(0, game.escape(PLAZO_SALIDA));
}
