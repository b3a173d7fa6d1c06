// What the game asks of GLUT's menus and redisplay, noted on the way: the GL test binary is linked with
// these GLUT calls wrapped (see CMakeLists.txt), and every call still reaches GLUT.
#pragma once

#include <string>
#include <vector>

namespace m4 {

// One entry of a menu: a label with its value, or a label that opens the submenu `submenu`.
struct EntradaMenu {
    std::string etiqueta;
    int valor;    // for a plain entry
    int submenu;  // the menu it opens, 0 for a plain entry
};

// A menu made with glutCreateMenu: its callback and its entries in order.
struct MenuAnotado {
    int id;
    void (*callback)(int);
    std::vector<EntradaMenu> entradas;
};

// Every menu made since the program started, in the order made.
std::vector<MenuAnotado>& menusAnotados();
// The menu attached last and the button it was attached to (-1 none).
extern int menuAdjunto, botonAdjunto;
// Redisplay requests so far.
extern int redibujos;

}  // namespace m4
