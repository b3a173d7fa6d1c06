// The menu module: builds the pop-up menu tree and handles its entries.
#include "menu.h"

#include <GL/freeglut.h>

#include "luces.h"
#include "pared.h"
#include "tablero.h"

// Written only by menuLuz, with 0 to 7; menuEncenderApagar and menuAjustar branch on it.
int luz = LUZ_AMBIENTE_GLOBAL;  // selected light 0 to 7, or the global ambient light
int parametro = 23;             // 23 ambient, 24 diffuse, 25 specular, 26 position
int componente = 20;            // 0, 1 or 2; the start value selects none
// Each id is the value glutCreateMenu returned, so a later glutAddSubMenu can hang that menu under
// a parent.
int menuPrincipalId, menuVisualizacionId, menuTexturaId, menuVelocidadId, menuAmbienteId, menuVistaId,
    menuSombrasId, menuParametrosId, menuParametroId, menuComponenteId, menuAjustarId, menuLucesId, menuLuzId,
    menuEncenderApagarId;

// Entry values.
static const int CANCELAR = 0;
static const int PRIMERA_VISTA = 1;
static const int ULTIMA_VISTA = 4;
// AUMENTAR and DISMINUIR serve both the speed and the adjust menus; each menu has its own
// callback, so the shared values do not clash.
static const int AUMENTAR = 14;
static const int DISMINUIR = 15;
static const int ILUMINACION_LOCAL = 16;
static const int ILUMINACION_INFINITA = 17;
static const int SOMBRA_PLANA_V = 18;
static const int SOMBRA_SUAVE_V = 19;
// Subtracted from the component entry values 20, 21 and 22 to give the indices 0, 1 and 2.
static const int PRIMER_COMPONENTE = 20;
static const int AMBIENTE = 23;
static const int DIFUSO = 24;
static const int ESPECULAR = 25;
static const int POSICION = 26;
static const int ENCENDER = 27;
static const int APAGAR = 28;
static const float PASO_AJUSTE = 0.5f;

// glutCreateMenu makes the new menu current, so each glutAddMenuEntry and glutAddSubMenu goes to
// the menu created just before it; submenus are therefore built before the parents that name their
// ids, the main menu last, and glutAttachMenu binds that last, current menu to the right button of
// the current window, so a window must already exist.
void npCrearMenus()
{
    menuVisualizacionId = glutCreateMenu(menuVisualizacion);
    glutAddMenuEntry("Alambrado", 1);
    glutAddMenuEntry("Facetado", 2);
    glutAddMenuEntry("Interpolado", 3);
    glutAddMenuEntry("Texturado", 4);
    // Entry value 0 lies outside 1 to 4, so menuVisualizacion ignores it and the menu just closes.
    glutAddMenuEntry("Cancelar", CANCELAR);

    menuTexturaId = glutCreateMenu(menuTextura);
    glutAddMenuEntry("Espacial", 5);
    glutAddMenuEntry("Flores", 6);
    glutAddMenuEntry("Fuego", 7);
    glutAddMenuEntry("Madera", 8);
    glutAddMenuEntry("Adoquin", 9);
    glutAddMenuEntry("Ladrillo", 10);
    glutAddMenuEntry("Metal", 11);
    glutAddMenuEntry("Hielo", 12);
    glutAddMenuEntry("Queso", 13);
    glutAddMenuEntry("Cancelar", CANCELAR);

    menuVelocidadId = glutCreateMenu(menuVelocidad);
    glutAddMenuEntry("Incrementar", AUMENTAR);
    glutAddMenuEntry("Disminuir", DISMINUIR);

    menuVistaId = glutCreateMenu(menuVista);
    glutAddMenuEntry("Iluminacion Local", ILUMINACION_LOCAL);
    glutAddMenuEntry("Iluminacion Infinita", ILUMINACION_INFINITA);

    menuSombrasId = glutCreateMenu(menuSombras);
    glutAddMenuEntry("Sombra Plana", SOMBRA_PLANA_V);
    glutAddMenuEntry("Sombra Suave", SOMBRA_SUAVE_V);

    // This menu and the component menu are each hung under two parents, the ambient parameters and
    // the individual lights, so both paths share componente and the same callbacks.
    menuAjustarId = glutCreateMenu(menuAjustar);
    glutAddMenuEntry("Aumentar", AUMENTAR);
    glutAddMenuEntry("Disminuir", DISMINUIR);

    menuComponenteId = glutCreateMenu(menuComponente);
    glutAddMenuEntry("Componente 1 (R o X)", 20);
    glutAddMenuEntry("Componente 2 (G o Y)", 21);
    glutAddMenuEntry("Componente 3 (B o Z)", 22);

    menuParametrosId = glutCreateMenu(menuParametros);
    glutAddSubMenu("Seleccionar Componente (R,G,B)", menuComponenteId);
    glutAddSubMenu("Ajustar Componente", menuAjustarId);

    menuAmbienteId = glutCreateMenu(menuAmbiente);
    glutAddSubMenu("Seleccionar Vista", menuVistaId);
    glutAddSubMenu("Seleccionar Sombras", menuSombrasId);
    glutAddSubMenu("Ajustar Parametros", menuParametrosId);

    menuLuzId = glutCreateMenu(menuLuz);
    glutAddMenuEntry("Luz #0", 0);
    glutAddMenuEntry("Luz #1", 1);
    glutAddMenuEntry("Luz #2", 2);
    glutAddMenuEntry("Luz #3", 3);
    glutAddMenuEntry("Luz #4", 4);
    glutAddMenuEntry("Luz #5", 5);
    glutAddMenuEntry("Luz #6", 6);
    glutAddMenuEntry("Luz #7", 7);

    menuParametroId = glutCreateMenu(menuParametro);
    glutAddMenuEntry("Ambiente", AMBIENTE);
    glutAddMenuEntry("Difuso", DIFUSO);
    glutAddMenuEntry("Especular", ESPECULAR);
    glutAddMenuEntry("Posicion", POSICION);

    menuEncenderApagarId = glutCreateMenu(menuEncenderApagar);
    glutAddMenuEntry("Encender", ENCENDER);
    glutAddMenuEntry("Apagar", APAGAR);

    menuLucesId = glutCreateMenu(menuLuces);
    glutAddSubMenu("Seleccionar Luz", menuLuzId);
    glutAddSubMenu("Encender/Apagar Luz", menuEncenderApagarId);
    glutAddSubMenu("Seleccionar Parametro", menuParametroId);
    glutAddSubMenu("Seleccionar Componente", menuComponenteId);
    glutAddSubMenu("Ajustar", menuAjustarId);

    menuPrincipalId = glutCreateMenu(menuPrincipal);
    glutAddSubMenu("Ajustar Visualizacion", menuVisualizacionId);
    glutAddSubMenu("Seleccionar Textura", menuTexturaId);
    glutAddSubMenu("Ajustar Velocidad", menuVelocidadId);
    glutAddSubMenu("Ajustar Ambiente", menuAmbienteId);
    glutAddSubMenu("Ajustar Luces Individuales", menuLucesId);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}

// Menus that hold only submenus: GLUT never calls these.
void menuPrincipal(int) {}
void menuAmbiente(int) {}
void menuParametros(int) {}
void menuLuces(int) {}

void menuVisualizacion(int v)
{
    // Entries 1 to 4 become view modes 0 to 3; for example, Texturado (4) calls npSetVista(3).
    if (v >= PRIMERA_VISTA && v <= ULTIMA_VISTA) npSetVista(v - 1);
}

void menuTextura(int v)
{
    // Entry values 5 to 13 in menu order; "Metal" and "Hielo" sit in the other order than their pairs.
    static const int pares[9] = {0, 1, 2, 3, 4, 5, 7, 6, 8};
    // For example, Metal (value 11) reads pares[6] = 7, the index of metal.bmp; Hielo (12) reads
    // 6, hielo.bmp.
    if (v >= 5 && v <= 13) npSetTextura(pares[v - 5]);
}

void menuVelocidad(int v)
{
    if (v == AUMENTAR)
        aumentar_velocidad();
    else if (v == DISMINUIR)
        disminuir_velocidad();
}

void menuVista(int v)
{
    if (v == ILUMINACION_LOCAL)
        npSetVistaLocalInfinito(VISTA_LOCAL);
    else if (v == ILUMINACION_INFINITA)
        npSetVistaLocalInfinito(VISTA_INFINITO);
}

void menuSombras(int v)
{
    if (v == SOMBRA_PLANA_V)
        npSetSombra(SOMBRA_PLANA);
    else if (v == SOMBRA_SUAVE_V)
        npSetSombra(SOMBRA_SUAVE);
}

void menuComponente(int v)
{
    // Entries 20 to 22 give 0 to 2; the index picks the red or x, green or y, or blue or z slot in
    // menuAjustar.
    componente = v - PRIMER_COMPONENTE;
}

void menuLuz(int v)
{
    luz = v;
}

void menuParametro(int v)
{
    parametro = v;
}

void menuEncenderApagar(int v)
{
    // The global ambient light has no on/off state here, so the entry does nothing while it is
    // selected.
    if (luz == LUZ_AMBIENTE_GLOBAL) return;
    if (v == ENCENDER)
        npPrenderLuces(luz);
    else if (v == APAGAR)
        npApagarLuces(luz);
}

void menuAjustar(int v)
{
    // Until a component is chosen, componente keeps its start value 20 and every adjustment is
    // skipped.
    if (componente < 0 || componente > 2) return;
    float paso[3] = {0, 0, 0};
    // Only the chosen slot is non-zero: componente 1 with Aumentar gives {0, 0.5, 0}, and with
    // Disminuir {0, -0.5, 0}.
    paso[componente] = v == AUMENTAR ? PASO_AJUSTE : -PASO_AJUSTE;
    // While luz holds LUZ_AMBIENTE_GLOBAL, parametro is ignored and the step goes to the lighting
    // model's ambient colour.
    if (luz == LUZ_AMBIENTE_GLOBAL) {
        npCambiarModeloLuzAmbiente(paso[0], paso[1], paso[2]);
        return;
    }
    // parametro holds the entry value of the parameter menu, 23 to 26, so the cases compare
    // against those same constants.
    switch (parametro) {
        case AMBIENTE:
            npCambiarLuzAmbiente(luz, paso[0], paso[1], paso[2]);
            break;
        case DIFUSO:
            npCambiarLuzDiffuse(luz, paso[0], paso[1], paso[2]);
            break;
        case ESPECULAR:
            npCambiarLuzSpecular(luz, paso[0], paso[1], paso[2]);
            break;
        case POSICION:
            npCambiarLuzPosition(luz, paso[0], paso[1], paso[2]);
            break;
        default:
            break;
    }
}
