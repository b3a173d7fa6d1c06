// The pop-up menus as the game builds them: five menus, their labels, values and order, the right button.
#include <GL/freeglut.h>

#include <map>
#include <string>
#include <vector>

#include "maze6_fixture.h"

namespace {

struct Entrada {
    std::string etiqueta;
    // For a submenu entry this holds the id of the menu it opens, so the test can look that menu
    // up in menus.
    int valor;  // the value passed to the callback, or the submenu's id
    bool submenu;
};

struct MenuVisto {
    // Set by the create wrapper; the test requires it to be menuHandler for every menu.
    void (*callback)(int) = nullptr;
    std::vector<Entrada> entradas;
    int boton = -1;  // the mouse button it is attached to, -1 none
};

// Menus are keyed by the id GLUT returns. menuActual follows GLUT's current menu so that each
// entry and attachment lands on the right record.
std::map<int, MenuVisto> menus;
int menuActual = 0;

}  // namespace

// The link wraps these GLUT calls (see CMakeLists.txt): each is recorded, then made for real.
extern "C" {
// The real GLUT functions, which the link's wrapping routes these wrappers to.
int __real_glutCreateMenu(void (*callback)(int));
void __real_glutSetMenu(int menu);
void __real_glutAddMenuEntry(const char* label, int value);
void __real_glutAddSubMenu(const char* label, int subMenu);
void __real_glutAttachMenu(int button);

// A newly created menu becomes GLUT's current menu, so the record follows it.
int __wrap_glutCreateMenu(void (*callback)(int))
{
    menuActual = __real_glutCreateMenu(callback);
    menus[menuActual].callback = callback;
    return menuActual;
}
void __wrap_glutSetMenu(int menu)
{
    menuActual = menu;
    __real_glutSetMenu(menu);
}
void __wrap_glutAddMenuEntry(const char* label, int value)
{
    menus[menuActual].entradas.push_back({label, value, false});
    __real_glutAddMenuEntry(label, value);
}
void __wrap_glutAddSubMenu(const char* label, int subMenu)
{
    menus[menuActual].entradas.push_back({label, subMenu, true});
    __real_glutAddSubMenu(label, subMenu);
}
// The button is stored on the current menu's record; attaching that menu twice overwrites its own
// entry.
void __wrap_glutAttachMenu(int button)
{
    menus[menuActual].boton = button;
    __real_glutAttachMenu(button);
}
}

TEST(Maze6Menus, FiveMenusWithTheirEntriesOnTheRightButton)
{
    // The record is cleared first, so only the menus that buildMenus makes are counted.
    menus.clear();
    buildMenus();
    ASSERT_EQ(menus.size(), 5u);
    int principal = 0;
    for (const auto& [id, m] : menus) {
        EXPECT_EQ(m.callback, menuHandler) << id;
        // Exactly one menu may carry a button; any second one fails with "attached twice".
        if (m.boton != -1) {
            EXPECT_EQ(principal, 0) << "attached twice";
            principal = id;
        }
    }
    ASSERT_NE(principal, 0);
    EXPECT_EQ(menus[principal].boton, GLUT_RIGHT_BUTTON);

    struct Esperado {
        const char* nombre;
        std::vector<std::pair<std::string, int>> entradas;
    } submenus[] = {
        {"Velocidad", {{"m\xe1xima", 1}, {"normal", 2}, {"m\xednima", 3}}},
        {"Luces",
         {{"Izquierda", 4},
          {"Derecha", 5},
          {"Arriba", 6},
          {"Abajo", 7},
          {"Habilitar", 10},
          {"Deshabilitar", 11}}},
        {"Modelo", {{"Interpolado", 8}, {"Facetado", 9}}},
        {"Wireframe", {{"Habilitar", 12}, {"Deshabilitar", 13}}},
    };
    // The main menu must hold exactly the four submenus in this order, and each one's value must
    // name a recorded menu.
    const std::vector<Entrada>& lista = menus[principal].entradas;
    ASSERT_EQ(lista.size(), 4u);
    for (size_t i = 0; i < lista.size(); ++i) {
        EXPECT_TRUE(lista[i].submenu) << i;
        EXPECT_EQ(lista[i].etiqueta, submenus[i].nombre) << i;
        ASSERT_EQ(menus.count(lista[i].valor), 1u) << submenus[i].nombre;
        const std::vector<Entrada>& sub = menus[lista[i].valor].entradas;
        ASSERT_EQ(sub.size(), submenus[i].entradas.size()) << submenus[i].nombre;
        for (size_t k = 0; k < sub.size(); ++k) {
            EXPECT_FALSE(sub[k].submenu);
            EXPECT_EQ(sub[k].etiqueta, submenus[i].entradas[k].first) << submenus[i].nombre << " " << k;
            EXPECT_EQ(sub[k].valor, submenus[i].entradas[k].second) << submenus[i].nombre << " " << k;
        }
    }
    // GLUT holds them as recorded.
    __real_glutSetMenu(principal);
    // The real glutSetMenu is called here so menuActual stays as it is, while GLUT's own item
    // count for that menu is checked against the four recorded entries.
    EXPECT_EQ(glutGet(GLUT_MENU_NUM_ITEMS), 4);
}
