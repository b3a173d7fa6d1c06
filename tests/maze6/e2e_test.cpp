// maze6 end to end: the window, silence on standard output, the first view, pause and resume,
// the overlay from afar, deaths and the end of the game when left alone, Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace e2e;

namespace {

const Rect TODO = {0, 0, 800, 600};

double ahora()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Waits until the picture has stayed exactly the same over `quietoSeg` seconds and at least five
// screenshots while showing what `muestra` asks for, and returns it. Only a game that draws the same frame
// again and again passes: a moving one changes every frame.
struct Quieta {
    bool ok;
    Image img;  // the still picture, or the last one taken
};

template <class Pred>
Quieta esperarQuieto(Game& g, Pred muestra, double quietoSeg = 1.5, double plazo = 60)
{
    double inicio = ahora(), desde = inicio;
    Image ref = g.screenshot();
    int iguales = 0;
    while (ahora() - inicio < plazo) {
        Game::sleepSeconds(0.1);
        Image img = g.screenshot();
        if (img != ref || !muestra(img)) {
            ref = img;
            desde = ahora();
            iguales = 0;
        } else if (++iguales >= 5 && ahora() - desde >= quietoSeg) {
            return {true, ref};
        }
    }
    return {false, ref};
}

// Where a point of the world shows in the 800 by 600 window, seen by the game's camera at its start
// angles (azimuth 0, elevation 40 degrees) from `dist` away, looking at the Nomper on its start cell
// (15.4, 0.8, 27.4), with a vertical field of view of 45 degrees. Column and row, top row 0.
struct Pixel {
    double columna, fila;
};

Pixel enPantalla(double dist, double x, double y, double z)
{
    const double PI = 3.14159265358979;
    const double e = 40 * PI / 180, nomX = 15.4, nomY = 0.8, nomZ = 27.4;
    double ojoY = nomY + dist * std::sin(e), ojoZ = nomZ + dist * std::cos(e);
    double vx = x - nomX, vy = y - ojoY, vz = z - ojoZ;
    double profundidad = -vy * std::sin(e) - vz * std::cos(e);
    double arriba = vy * std::cos(e) - vz * std::sin(e);
    double foco = 1 / std::tan(22.5 * PI / 180);
    return {(1 + vx / profundidad * foco * 600 / 800) / 2 * 800, (1 - arriba / profundidad * foco) / 2 * 600};
}

int filaEnPantalla(double dist, double y, double z)
{
    return static_cast<int>(enPantalla(dist, 0, y, z).fila);
}

// Stroke lines lit by the ambient light and light 0: a plain grey.
bool gris(Rgb c)
{
    return c.r > 60 && std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 20;
}

// The main overlay line stands on the top edge of the board (z = 0) from y = 1.5 up; its capitals
// are about 3.3 units high at size 5. Returns the width in pixels of the grey text in those rows,
// 0 when there is none. Zoomed out by `dist`, nothing else grey reaches those rows.
int anchoDelTexto(const Image& img, double dist)
{
    int arriba = filaEnPantalla(dist, 1.5 + 3.3, 0), abajo = filaEnPantalla(dist, 1.5, 0);
    int izquierda = img.width, derecha = -1;
    for (int y = arriba; y <= abajo; ++y)
        for (int x = 0; x < img.width; ++x)
            if (gris(img.at(x, y))) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
            }
    return derecha < 0 ? 0 : derecha - izquierda + 1;
}

// The Nomper's lit yellow.
bool amarillo(Rgb c)
{
    return c.r > 100 && c.g > 100 && c.b < 60 && std::abs(c.r - c.g) < 40;
}

// A lit pellet: a plain grey, lighter than the stroke text.
bool pelota(Rgb c)
{
    return std::min({c.r, c.g, c.b}) > 90 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30;
}

// At the start: the Nomper in the middle of the picture, the two pellets to its left not eaten.
bool alInicio(const Image& i)
{
    return countPixels(i, {300, 200, 200, 200}, amarillo) > 1500 &&
           countPixels(i, {270, 278, 92, 40}, pelota) > 250;
}

// Any frame of the game from its start distance: the walls show.
bool muestraEscena(const Image& i)
{
    return countPixels(i, colour::blue) > 20000;
}

const double LEJOS = 20 + 8 * 3;  // the start distance and eight presses of the minus key

void alejar(Game& g)
{
    for (int i = 0; i < 8; ++i) g.key('-');
}

}  // namespace

TEST(Maze6E2e, WindowPauseAndEscape)
{
    Game g(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(g.waitWindow("NOMPER 3D"));
    EXPECT_EQ(g.geometry(), (Geometry{0, 0, 800, 600}));
    EXPECT_EQ(g.title(), "NOMPER 3D");

    // The game starts paused: the picture settles and stays, the Nomper in the middle of it and still
    // at its start cell (the two pellets to its left not eaten).
    Quieta quieta = esperarQuieto(g, alInicio);
    ASSERT_TRUE(keepIfFailed(quieta.ok, quieta.img, "maze6-start")) << "no still start picture";

    g.key('p');  // play: the Nomper runs left and its mouth moves
    Image movido =
        g.screenshotUntil([&](const Image& i) { return countDifferent(quieta.img, i, TODO) > 50; });
    EXPECT_TRUE(keepIfFailed(countDifferent(quieta.img, movido, TODO) > 50, movido, "maze6-playing"));

    // Paused again: once the key is taken, every frame is the same, for longer than the 6 s that the
    // frame of a death would stand.
    g.key('P');
    Quieta pausada = esperarQuieto(g, muestraEscena, 7);
    EXPECT_TRUE(keepIfFailed(pausada.ok, pausada.img, "maze6-paused")) << "no still picture after the pause";
    EXPECT_GT(countDifferent(quieta.img, pausada.img, TODO), 50);

    g.key('p');  // and it plays on from there
    Image otra = g.screenshotUntil([&](const Image& i) { return countDifferent(pausada.img, i, TODO) > 50; });
    EXPECT_TRUE(keepIfFailed(countDifferent(pausada.img, otra, TODO) > 50, otra, "maze6-resumed"));

    EXPECT_EQ(g.escape(60), 0);
    EXPECT_EQ(g.output(), "");
}

TEST(Maze6E2e, StartViewAndReadyFromAfar)
{
    Game g(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(g.waitWindow("NOMPER 3D"));
    Quieta inicio = esperarQuieto(g, alInicio);
    ASSERT_TRUE(keepIfFailed(inicio.ok, inicio.img, "maze6-start-view")) << "no still start picture";
    EXPECT_TRUE(keepIfFailed(countPixels(inicio.img, colour::blue) > 20000, inicio.img, "maze6-walls"));
    auto suelo = [](Rgb c) { return c.g > 80 && c.b > 70 && c.r < c.g / 2 + 10 && c.b < c.g + 10; };
    EXPECT_TRUE(keepIfFailed(countPixels(inicio.img, suelo) > 50000, inicio.img, "maze6-floor"));

    // The game shows the board from the orbit's start: 20 away, azimuth 0, elevation 40. Pellets on the
    // Nomper's row, three rows nearer and six rows farther, left and right, stand where that camera puts
    // them; another distance or angle moves some of them by many pixels.
    const int celdas[][2] = {{22, 5}, {22, 20}, {25, 9}, {25, 16}, {16, 5}, {16, 20}};
    bool enSuSitio = true;
    for (const auto& celda : celdas) {
        const int fila = celda[0], columna = celda[1];
        Pixel p = enPantalla(20, (columna + 1) * 1.2 - 0.2, 0.8, (fila + 1) * 1.2 - 0.2);
        const int radio = 10;
        const int x0 = static_cast<int>(p.columna) - radio, y0 = static_cast<int>(p.fila) - radio;
        Spot m = spotOf(inicio.img, {x0, y0, 2 * radio + 1, 2 * radio + 1}, pelota);
        double centroX = m.x + 0.5, centroY = m.y + 0.5;  // the mean of the pixels' centres
        bool aqui = m.count > 60 && std::abs(centroX - p.columna) < 2 && std::abs(centroY - p.fila) < 2;
        EXPECT_TRUE(aqui) << "pellet (" << fila << ", " << columna << ") expected at (" << p.columna << ", "
                          << p.fila << "), seen " << m.count << " pixels centred at (" << centroX << ", "
                          << centroY << ")";
        enSuSitio = enSuSitio && aqui;
    }
    keepIfFailed(enSuSitio, inicio.img, "maze6-start-orbit");

    alejar(g);  // back off until the top edge and its text show
    auto hayTexto = [&](const Image& i) { return anchoDelTexto(i, LEJOS) > 100; };
    Image lejos = g.screenshotUntil(hayTexto);
    EXPECT_TRUE(keepIfFailed(hayTexto(lejos), lejos, "maze6-ready"));
    EXPECT_EQ(g.escape(60), 0);
}

TEST(Maze6E2e, LeftAloneItLosesThreeLivesAndEndsByItself)
{
    Game g(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(g.waitWindow("NOMPER 3D"));
    alejar(g);
    auto hayTexto = [&](const Image& i) { return anchoDelTexto(i, LEJOS) > 100; };
    Quieta listo = esperarQuieto(g, hayTexto);
    ASSERT_TRUE(keepIfFailed(listo.ok, listo.img, "maze6-alone-ready")) << "no still picture from afar";
    const int anchoListo = anchoDelTexto(listo.img, LEJOS);  // "READY!"

    // Play at the fast preset (the ghosts catch the Nomper sooner; the sequences keep their times),
    // then follow the picture: each span in which it stands still for seconds is a frozen frame.
    g.key('3');
    g.key('p');
    struct Quieto {
        double segundos;
        Image img;
    };
    std::vector<Quieto> quietos;
    Image ultima = g.screenshot();
    bool seMovio = false;
    double desde = ahora(), inicio = desde;
    const double plazo = 100;  // within the harness's limit for one test; a quiet machine needs about 30 s
    while (g.running() && ahora() - inicio < plazo) {
        Game::sleepSeconds(0.05);
        Image img = g.screenshot();
        double t = ahora();
        if (img.empty()) continue;  // the window is going away with the program
        if (img != ultima) {
            // A frame that still shows the score is play on a machine too busy to draw.
            bool jugando = anchoDelTexto(ultima, LEJOS) < anchoListo / 2;
            if (t - desde >= 4 && seMovio && !jugando) quietos.push_back({t - desde, ultima});
            seMovio = true;
            ultima = img;
            desde = t;
        }
    }
    int estado = g.waitExit(60);
    double finalQuieto = ahora() - desde;
    ASSERT_EQ(estado, 0) << "the game did not end by itself within " << plazo << " s";
    EXPECT_EQ(g.output(), "");

    // Two deaths with lives left, each frame held about 6 s with "READY!"; then the last death holds
    // "GAME OVER" about 6 s until the program ends. A busy machine only makes the holds longer.
    std::string vistos;
    for (const Quieto& q : quietos) {
        vistos += " " + std::to_string(q.segundos) + " s (text " +
                  std::to_string(anchoDelTexto(q.img, LEJOS)) + " px)";
        keepIfFailed(quietos.size() == 2, q.img, "maze6-still-" + std::to_string(&q - quietos.data()));
    }
    ASSERT_EQ(quietos.size(), 2u) << "still frames:" << vistos << "; READY! is " << anchoListo << " px";
    for (const Quieto& q : quietos) {
        EXPECT_GE(q.segundos, 5.0);
        EXPECT_LT(q.segundos, 60.0);
        int ancho = anchoDelTexto(q.img, LEJOS);
        EXPECT_TRUE(keepIfFailed(std::abs(ancho - anchoListo) < anchoListo / 8, q.img, "maze6-death"))
            << ancho << " against " << anchoListo;
    }
    EXPECT_GE(finalQuieto, 5.0);
    EXPECT_LT(finalQuieto, 60.0);
    int ancho = anchoDelTexto(ultima, LEJOS);
    EXPECT_TRUE(keepIfFailed(ancho > anchoListo * 1.3, ultima, "maze6-game-over"))
        << ancho << " against " << anchoListo;
}
