// The pop-up menu as crearMenu builds it: handlers, labels, values, submenu order and the button.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main.h"

// The test is linked with the four menu calls wrapped, so that it sees each call before GLUT does.
extern "C" {
// With the link wrapping these four names, each __real_ declaration reaches the GLUT function
// itself, while the program's calls land in the __wrap_ functions below.
int __real_glutCreateMenu(void (*callback)(int));
void __real_glutAddMenuEntry(const char* label, int value);
void __real_glutAddSubMenu(const char* label, int menu);
void __real_glutAttachMenu(int button);
}

namespace {

// Recording is off except around the one crearMenu call, so only the menus made there are logged
// and numbered.
bool grabando = false;
// One string per wrapped call, in call order; the test compares the whole list, so both the order
// and the count matter.
std::vector<std::string> llamadas;
std::vector<int> menus;  // ids of the menus created while recording, in order

// Turns a callback pointer back into the name of one of the five handlers; any other pointer gives
// "?", which can never match the expected list.
std::string manejador(void (*f)(int))
{
    if (f == setVelocidad) return "setVelocidad";
    if (f == setWireframe) return "setWireframe";
    if (f == setLuzColor) return "setLuzColor";
    if (f == setSombreado) return "setSombreado";
    if (f == controlMenu) return "controlMenu";
    return "?";
}

}  // namespace

extern "C" {
int __wrap_glutCreateMenu(void (*callback)(int))
{
    // The real call comes first so the id GLUT hands out can be recorded and passed back to the
    // program unchanged.
    const int id = __real_glutCreateMenu(callback);
    if (grabando) {
        llamadas.push_back("menu " + manejador(callback));
        menus.push_back(id);
    }
    return id;
}
void __wrap_glutAddMenuEntry(const char* label, int value)
{
    if (grabando) llamadas.push_back(std::string(label) + " = " + std::to_string(value));
    __real_glutAddMenuEntry(label, value);
}
void __wrap_glutAddSubMenu(const char* label, int menu)
{
    if (grabando) {
        // A submenu is named by its 1-based place among the recorded menus, so the second menu
        // created shows as "menu 2"; an id not recorded gives one past the count.
        int k = 0;
        while (k < int(menus.size()) && menus[size_t(k)] != menu) ++k;
        llamadas.push_back(std::string(label) + " -> menu " + std::to_string(k + 1));
    }
    __real_glutAddSubMenu(label, menu);
}
void __wrap_glutAttachMenu(int button)
{
    if (grabando) llamadas.push_back("attach " + std::to_string(button));
    __real_glutAttachMenu(button);
}
}

namespace {

TEST(Maze2Menu, SubmenusFirstThenTheMainMenuOnTheRightButton)
{
    const int ventana = glutGetWindow();
    // GLUT adds menus to the current window, so the test stops here when there is none.
    ASSERT_NE(ventana, 0);
    grabando = true;
    crearMenu();
    grabando = false;
    // The four submenus are created and filled before the controlMenu menu, because the main menu
    // can only add them once their ids exist.
    const std::vector<std::string> esperado = {
        "menu setVelocidad",
        "Muy lento = 1",
        "Lento = 2",
        "Normal = 3",
        "R\xe1pido = 4",
        "Muy r\xe1pido = 5",
        "menu setWireframe",
        "Wireframe = 1",
        "Facetado = 2",
        "Interpolado = 3",
        "Textura = 4",
        "menu setLuzColor",
        "Blanca = 1",
        "Roja = 2",
        "Verde = 3",
        "Azul = 4",
        "menu setSombreado",
        "Ambiente = 1",
        "Difusa = 2",
        "Especular = 3",
        "menu controlMenu",
        "Jugar = 1",
        "Velocidad -> menu 1",
        "Tipo de dibujo -> menu 2",
        "Color de la luz -> menu 3",
        "Tipo de sombra -> menu 4",
        "attach " + std::to_string(GLUT_RIGHT_BUTTON),
    };
    EXPECT_EQ(llamadas, esperado);
    // The right button is freed so this binding does not carry into later tests.
    glutDetachMenu(GLUT_RIGHT_BUTTON);
}

}  // namespace
