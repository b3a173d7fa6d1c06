// Pop-up menu: speed, view, shading, light place and colour, zoom, pause, restart and quit.
#include "Menu.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "GlobalSettings.h"
#include "Mapa.h"

void (*salirPrograma)(int) = std::exit;

void terminarJuego()
{
    GlobalSettings* s = GlobalSettings::getInstance();
    // The board is deleted and the pointer cleared before exiting, so if salirPrograma returns,
    // getMapa answers null instead of a freed board; menu_principal checks for that null before
    // restarting.
    delete s->getMapa();
    s->setMapa(nullptr);
    salirPrograma(0);
}

void menu_velocidad(int value)
{
    // Each entry is how many ticks pass between ghost steps, read by timer through getVelocidad:
    // "Alta" (0) moves the ghosts on every tick, "Baja" (2) on every third tick. Values outside
    // 0..2 leave the speed unchanged.
    static const int divisores[3] = {1, 2, 3};
    if (value >= 0 && value < 3) GlobalSettings::getInstance()->setVelocidad(divisores[value]);
}

void menu_estado(int value)
{
    GlobalSettings* s = GlobalSettings::getInstance();
    // Each view pairs a polygon mode with exactly one of texture and colour: solid and wireframe
    // draw in colour, and the textured view fills polygons and turns colour off. Unknown values
    // change nothing.
    switch (value) {
        case 0:
            s->setPolygonMode(GL_FILL);
            s->enableAspect(ASPECT_TEXTURE, false);
            s->enableAspect(ASPECT_COLOR, true);
            break;
        case 1:
            s->setPolygonMode(GL_LINE);
            s->enableAspect(ASPECT_TEXTURE, false);
            s->enableAspect(ASPECT_COLOR, true);
            break;
        case 2:
            s->setPolygonMode(GL_FILL);
            s->enableAspect(ASPECT_TEXTURE, true);
            s->enableAspect(ASPECT_COLOR, false);
            break;
        default:
            break;
    }
}

void menu_sombreado(int value)
{
    // The shading mode is kept to 0..2 because it indexes three-entry tables such as the Nomper's
    // shininess and picks the branches of drawObjects.
    if (value >= 0 && value <= 2) GlobalSettings::getInstance()->setSombreado(value);
}

void menu_dir_luz(int value)
{
    // Each row is a light position at height 20 over one corner of the 40 by 40 board; the fourth
    // component 0 makes OpenGL treat it as a direction rather than a point.
    static const float posiciones[4][4] = {
        {-20, 20, -20, 0}, {-20, 20, 20, 0}, {20, 20, -20, 0}, {20, 20, 20, 0}};
    if (value >= 0 && value < 4) GlobalSettings::getInstance()->setPosicionLuz(posiciones[value]);
}

void menu_color_luz(int value)
{
    // Rows are opaque RGBA colours (white, red, green, blue) in the order of the menu entries.
    static const float colores[4][4] = {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    if (value >= 0 && value < 4) GlobalSettings::getInstance()->setColorLuz(colores[value]);
}

void menu_zoom(int value)
{
    GlobalSettings* s = GlobalSettings::getInstance();
    // "Acercar" (0) and "Alejar" (1) make the same zoom steps as the z and x keys.
    if (value == 0)
        s->addZoom();
    else if (value == 1)
        s->decZoom();
}

void menu_principal(int value)
{
    GlobalSettings* s = GlobalSettings::getInstance();
    switch (value) {
        case 0:
            s->setPaused(!s->isPaused());
            break;
        case 1:
            // Restart also works from the game-over screen: the board resets the game, refills the
            // balls and returns to JUGANDO, so display draws the maze again; with no board nothing
            // happens.
            if (Mapa* m = s->getMapa()) {
                m->resetearJuego();
                m->reiniciarBolas();
                m->setEstadoJuego(JUGANDO);
            }
            break;
        case 2:
            terminarJuego();
            break;
        default:
            break;
    }
}

void crear_menu()
{
    // Submenus are created before the main menu because glutAddSubMenu takes their identifiers;
    // the last menu created is current, so the main menu is the one attached to the right button.
    const int velocidad = glutCreateMenu(menu_velocidad);
    glutAddMenuEntry("Alta", 0);
    glutAddMenuEntry("Media", 1);
    glutAddMenuEntry("Baja", 2);

    const int estado = glutCreateMenu(menu_estado);
    glutAddMenuEntry("Solido", 0);
    glutAddMenuEntry("Wireframe", 1);
    glutAddMenuEntry("Texturado", 2);

    const int sombreado = glutCreateMenu(menu_sombreado);
    glutAddMenuEntry("Ambiente", 0);
    glutAddMenuEntry("Difusa", 1);
    glutAddMenuEntry("Especular", 2);

    const int dirLuz = glutCreateMenu(menu_dir_luz);
    glutAddMenuEntry("Esquina sup. izquierda al fondo", 0);
    glutAddMenuEntry("Esquina sup. izquierda al frente", 1);
    glutAddMenuEntry("Esquina sup. derecha al fondo", 2);
    glutAddMenuEntry("Esquina sup. derecha al frente", 3);

    const int colorLuz = glutCreateMenu(menu_color_luz);
    glutAddMenuEntry("Blanca", 0);
    glutAddMenuEntry("Roja", 1);
    glutAddMenuEntry("Verde", 2);
    glutAddMenuEntry("Azul", 3);

    const int zoom = glutCreateMenu(menu_zoom);
    glutAddMenuEntry("Acercar", 0);
    glutAddMenuEntry("Alejar", 1);

    glutCreateMenu(menu_principal);
    glutAddSubMenu("Velocidad", velocidad);
    glutAddSubMenu("Visualizacion", estado);
    glutAddSubMenu("Sombreado", sombreado);
    glutAddSubMenu("Ubicacion luz", dirLuz);
    glutAddSubMenu("Color luz", colorLuz);
    glutAddSubMenu("Zoom", zoom);
    glutAddMenuEntry("Pausa", 0);
    glutAddMenuEntry("Reiniciar", 1);
    glutAddMenuEntry("Salir", 2);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}
