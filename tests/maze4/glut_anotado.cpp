// Wrappers of GLUT's menu calls and of glutPostRedisplay that note each call and pass it on.
#include "glut_anotado.h"

#include <GL/freeglut.h>

namespace m4 {

// The vector is a function-local static, so it is built on the first call. Menus made before any
// test runs are recorded too.
std::vector<MenuAnotado>& menusAnotados()
{
    static std::vector<MenuAnotado> menus;
    return menus;
}
int menuAdjunto = -1, botonAdjunto = -1;
int redibujos = 0;

}  // namespace m4

extern "C" {

// These names are bound by the linker's --wrap option. GLUT calls in the game reach the __wrap_
// functions below, and each __real_ one reaches GLUT itself.
int __real_glutCreateMenu(void (*callback)(int));
void __real_glutAddMenuEntry(const char* label, int value);
void __real_glutAddSubMenu(const char* label, int submenu);
void __real_glutAttachMenu(int button);
void __real_glutPostRedisplay();

int __wrap_glutCreateMenu(void (*callback)(int))
{
    const int id = __real_glutCreateMenu(callback);
    m4::menusAnotados().push_back({id, callback, {}});
    return id;
}

void __wrap_glutAddMenuEntry(const char* label, int value)
{
    __real_glutAddMenuEntry(label, value);
    // An entry is filed under whatever menu glutGetMenu reports as current, which is the menu GLUT
    // just added it to. If the current menu was made before the wrapper saw it, nothing is
    // recorded.
    for (m4::MenuAnotado& m : m4::menusAnotados())
        if (m.id == glutGetMenu()) m.entradas.push_back({label, value, 0});
}

void __wrap_glutAddSubMenu(const char* label, int submenu)
{
    __real_glutAddSubMenu(label, submenu);
    for (m4::MenuAnotado& m : m4::menusAnotados())
        if (m.id == glutGetMenu()) m.entradas.push_back({label, 0, submenu});
}

void __wrap_glutAttachMenu(int button)
{
    __real_glutAttachMenu(button);
    // The attached menu is the current one at the time of the call, since glutAttachMenu gives no
    // id.
    m4::menuAdjunto = glutGetMenu();
    m4::botonAdjunto = button;
}

void __wrap_glutPostRedisplay()
{
    __real_glutPostRedisplay();
    // The count rises only after GLUT has taken the request.
    ++m4::redibujos;
}
}
