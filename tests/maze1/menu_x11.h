// Drives maze1's pop-up menu through the X server: waits for each menu window to open and to close.
#pragma once

#include <vector>

#include "e2e.h"

namespace maze1test {

// The pop-up menus that are open now, as rectangles of the screen. freeglut gives every menu window the
// name "freeglut menu" and maps it only while that menu is shown.
std::vector<e2e::Rect> menusAbiertos();

// Polls until exactly `n` menus are open; false after the deadline.
bool esperarMenus(size_t n, double timeoutSec = 30.0);

// The main menu opens with its top-left corner at the pointer; its entries are 25 pixels high and a
// submenu opens at its right edge with its first entry level with the entry that opened it.
const int MENU_X = 100, MENU_Y = 100, ALTO_ENTRADA = 25, CENTRO_ENTRADA = 14;

// Opens the main menu with the right button and waits until it is shown.
bool abrirMenu(e2e::Game& game);

// With the main menu open, clicks entry `entrada` of it, or entry `sub` of the submenu that it opens when
// sub >= 0, and returns at once: events sent next reach the game after the entry's handler. False when the
// submenu does not open.
bool pulsarEntrada(e2e::Game& game, int entrada, int sub = -1);

// Clicks entry `entrada` of the main menu, or entry `sub` of the submenu that it opens when sub >= 0, and
// waits until every menu has closed, by which time the entry's handler has run.
bool elegir(e2e::Game& game, int entrada, int sub = -1);

}  // namespace maze1test
