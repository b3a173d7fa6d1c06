// maze6 end to end: the window, silence on standard output, pause and resume, the overlay from afar,
// deaths and the end of the game when left alone, Esc.
#include "e2e.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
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
// screenshots, and returns it; an empty image if that never happens before the deadline. Only a game
// that draws the same frame again and again passes: a moving one changes every frame.
Image esperarQuieto(Game& g, double quietoSeg = 1.5, double plazo = 60)
{
    double inicio = ahora(), desde = inicio;
    Image ref = g.screenshot();
    int iguales = 0;
    while (ahora() - inicio < plazo) {
        Game::sleepSeconds(0.1);
        Image img = g.screenshot();
        if (img != ref) {
            ref = img;
            desde = ahora();
            iguales = 0;
        } else if (++iguales >= 5 && ahora() - desde >= quietoSeg) {
            return ref;
        }
    }
    return Image();
}

// The camera of the game at its start angles (azimuth 0, elevation 40 degrees), `dist` from the
// Nomper on the row it starts in, projected into the 800 by 600 window with a vertical field of
// view of 45 degrees. Only the rows of the overlay matter here, which do not depend on the Nomper's x.
int filaEnPantalla(double dist, double y, double z)
{
    const double PI = 3.14159265358979;
    const double e = 40 * PI / 180, nomY = 0.8, nomZ = 27.4;
    double ojoY = nomY + dist * std::sin(e), ojoZ = nomZ + dist * std::cos(e);
    double vy = y - ojoY, vz = z - ojoZ;
    double profundidad = -vy * std::sin(e) - vz * std::cos(e);
    double arriba = vy * std::cos(e) - vz * std::sin(e);
    double ndc = arriba / profundidad / std::tan(22.5 * PI / 180);
    return static_cast<int>((1 - ndc) / 2 * 600);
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

    // The game starts paused: the picture settles and stays, the Nomper in the middle of it.
    Image quieta = esperarQuieto(g);
    ASSERT_FALSE(quieta.empty()) << "the picture never stood still at start";
    EXPECT_TRUE(
        keepIfFailed(countPixels(quieta, {300, 200, 200, 200}, amarillo) > 1500, quieta, "maze6-start"));
    // Still at its start cell: the two pellets to its left are not eaten.
    EXPECT_TRUE(
        keepIfFailed(countPixels(quieta, {270, 278, 92, 40}, pelota) > 250, quieta, "maze6-start-pellets"));

    g.key('p');  // play: the Nomper runs left and its mouth moves
    Image movido = g.screenshotUntil([&](const Image& i) { return countDifferent(quieta, i, TODO) > 50; });
    EXPECT_TRUE(keepIfFailed(countDifferent(quieta, movido, TODO) > 50, movido, "maze6-playing"));

    // Paused again: once the key is taken, every frame is the same, for longer than the 6 s that the
    // frame of a death would stand.
    g.key('P');
    Image pausada = esperarQuieto(g, 7);
    EXPECT_FALSE(pausada.empty()) << "the picture never stood still after the second pause";
    EXPECT_GT(countDifferent(quieta, pausada, TODO), 50);

    g.key('p');  // and it plays on from there
    Image otra = g.screenshotUntil([&](const Image& i) { return countDifferent(pausada, i, TODO) > 50; });
    EXPECT_TRUE(keepIfFailed(countDifferent(pausada, otra, TODO) > 50, otra, "maze6-resumed"));

    EXPECT_EQ(g.escape(60), 0);
    EXPECT_EQ(g.output(), "");
}

TEST(Maze6E2e, StartViewAndReadyFromAfar)
{
    Game g(MAZE_BIN, MAZE_DIR);
    ASSERT_TRUE(g.waitWindow("NOMPER 3D"));
    Image inicio = esperarQuieto(g);
    ASSERT_FALSE(inicio.empty()) << "the picture never stood still at start";
    EXPECT_TRUE(keepIfFailed(countPixels(inicio, {300, 200, 200, 200}, amarillo) > 1500, inicio,
                             "maze6-nomper-centre"));
    EXPECT_TRUE(keepIfFailed(countPixels(inicio, colour::blue) > 20000, inicio, "maze6-walls"));
    auto suelo = [](Rgb c) { return c.g > 80 && c.b > 70 && c.r < c.g / 2 + 10 && c.b < c.g + 10; };
    EXPECT_TRUE(keepIfFailed(countPixels(inicio, suelo) > 50000, inicio, "maze6-floor"));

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
    Image listo = g.screenshotUntil(hayTexto);
    ASSERT_TRUE(keepIfFailed(hayTexto(listo), listo, "maze6-alone-ready"));
    listo = esperarQuieto(g);
    ASSERT_FALSE(listo.empty());
    const int anchoListo = anchoDelTexto(listo, LEJOS);  // "READY!"

    // Play, then follow the picture: each span in which it stands still for seconds is a frozen frame.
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
    ASSERT_EQ(quietos.size(), 2u);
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
