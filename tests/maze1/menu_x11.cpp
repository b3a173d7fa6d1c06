// Pop-up menu driver of maze1's end-to-end tests (see menu_x11.h).
#include "menu_x11.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace maze1test {

std::vector<e2e::Rect> menusAbiertos()
{
    // Opened once per process; when no display can be opened every call returns an empty list, so
    // waiting for zero menus succeeds at once and waiting for any other count runs out the
    // deadline.
    static Display* const d = XOpenDisplay(nullptr);
    std::vector<e2e::Rect> abiertos;
    if (d == nullptr) return abiertos;
    Window root = DefaultRootWindow(d), padre = 0, *hijos = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, root, &root, &padre, &hijos, &n)) return abiertos;
    for (unsigned int i = 0; i < n; i++) {
        char* nombre = nullptr;
        XWindowAttributes a;
        if (XFetchName(d, hijos[i], &nombre) && nombre != nullptr) {
            if (std::strcmp(nombre, "freeglut menu") == 0 && XGetWindowAttributes(d, hijos[i], &a) &&
                a.map_state == IsViewable)
                abiertos.push_back({a.x, a.y, a.width, a.height});
            XFree(nombre);
        }
    }
    if (hijos != nullptr) XFree(hijos);
    return abiertos;
}

bool esperarMenus(size_t n, double timeoutSec)
{
    // Polls every 0.02 s and counts only the sleeps, so the default 30 s allows about 1500 checks
    // and the real wait can run longer.
    for (double esperado = 0; esperado <= timeoutSec; esperado += 0.02) {
        if (menusAbiertos().size() == n) return true;
        e2e::Game::sleepSeconds(0.02);
    }
    return false;
}

bool abrirMenu(e2e::Game& game)
{
    game.mouseMove(MENU_X, MENU_Y);
    game.mouseDown(3);
    game.mouseUp(3);
    return esperarMenus(1);
}

bool pulsarEntrada(e2e::Game& game, int entrada, int sub)
{
    const std::vector<e2e::Rect> abiertos = menusAbiertos();
    if (abiertos.empty()) return false;
    const e2e::Geometry ventana = game.geometry();
    const e2e::Rect principal = abiertos.front();
    // The pointer goes to the middle of the main menu, in window coordinates; entry 6 lies 14 + 25
    // * 6 = 164 pixels below the menu's top.
    int x = principal.x - ventana.x + principal.w / 2;
    int y = principal.y - ventana.y + CENTRO_ENTRADA + ALTO_ENTRADA * entrada;
    game.mouseMove(x, y);
    if (sub >= 0) {
        if (!esperarMenus(2)) return false;
        // Straight across into the submenu, then down to the entry.
        x = principal.x - ventana.x + principal.w + 40;
        game.mouseMove(x, y);
        y += ALTO_ENTRADA * sub;
        game.mouseMove(x, y);
    }
    game.mouseDown(1);
    game.mouseUp(1);
    return true;
}

bool elegir(e2e::Game& game, int entrada, int sub)
{
    // Each step runs only after the one before has succeeded.
    return abrirMenu(game) && pulsarEntrada(game, entrada, sub) && esperarMenus(0);
}

}  // namespace maze1test
