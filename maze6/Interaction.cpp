// Keys, mouse dragging, speed presets and the pop-up menus.
#include "Interaction.h"

#include <GL/freeglut.h>

#include "Camera.h"
#include "Render.h"
#include "World.h"

// cam_state is 1 only while the left button is held. last_x and last_y hold the previous mouse
// position, which drag deltas are measured from.
int cam_state = 0;
int last_x = 0, last_y = 0;

static const unsigned char TECLA_ESC = 27;
static const float PASO_ZOOM = 3;
static const float GRADOS_POR_PIXEL = 0.4f;
static const float PASO_LUZ = 5;
static const float BOCA_RECHAZO = 15;  // mouth half open when an arrow is refused

// One row of speeds, copied by aplicarPreset into World's paso_* variables and tiempo_especial.
struct ValoresPreset {
    int nom, cyan, red, orange, pink, especial;
};

// Indexed by the menu value minus one.
static const ValoresPreset PRESETS[3] = {
    {1, 2, 3, 4, 5, 16000},
    {2, 3, 4, 5, 6, 21000},
    {4, 5, 6, 7, 8, 26000},
};

// These start at 4, above the three values aplicarPreset accepts. It indexes p − 1 into three
// rows, so 1 to 3. This keeps both sets apart in menuHandler.
enum ValorMenu {
    LUZ_IZQUIERDA = 4,
    LUZ_DERECHA = 5,
    LUZ_ARRIBA = 6,
    LUZ_ABAJO = 7,
    MODELO_INTERPOLADO = 8,
    MODELO_FACETADO = 9,
    LUCES_SI = 10,
    LUCES_NO = 11,
    ALAMBRES_SI = 12,
    ALAMBRES_NO = 13,
};

void aplicarPreset(Preset p)
{
    // p = 2 picks the middle row: nom 2, cyan 3, red 4, orange 5, pink 6, especial 21000. A value
    // outside 1 to 3 would index outside PRESETS.
    const ValoresPreset& v = PRESETS[p - 1];
    paso_nom = v.nom;
    paso_cyan = v.cyan;
    paso_red = v.red;
    paso_orange = v.orange;
    paso_pink = v.pink;
    tiempo_especial = v.especial;
}

static void luces(bool encendidas)
{
    if (encendidas) {
        // Normalizing accompanies lighting because the wall pieces are drawn under glScalef, which
        // alters normal lengths.
        glEnable(GL_NORMALIZE);
        glEnable(GL_LIGHTING);
    } else {
        glDisable(GL_NORMALIZE);
        glDisable(GL_LIGHTING);
    }
}

static void ponerAlambres(bool si)
{
    // Wireframe turns lighting off, and leaving it turns lighting back on even if the Luces menu
    // had switched it off.
    luces(!si);
    alambres = si;
}

void keyboardfunc(unsigned char tecla, int, int)
{
    switch (tecla) {
        case TECLA_ESC:
            salir(0);
            break;
        case 'A':
        case 'a':
            ponerAlambres(!alambres);
            break;
        case '+':
            // '+' shortens cam_dist by 3 and '−' lengthens it by 3. No bound is applied here.
            zoomCamera(-PASO_ZOOM);
            break;
        case '-':
            zoomCamera(PASO_ZOOM);
            break;
        case '1':
            aplicarPreset(PRESET_LENTO);
            break;
        case '2':
            aplicarPreset(PRESET_NORMAL);
            break;
        case '3':
            aplicarPreset(PRESET_RAPIDO);
            break;
        case 'P':
        case 'p':
            pausa = !pausa;
            break;
        default:
            break;
    }
}

void specialfuncup(int tecla, int, int)
{
    // While paused the arrows are ignored, and so is any other special key.
    if (pausa) return;
    Direccion d;
    switch (tecla) {
        case GLUT_KEY_UP:
            d = ARRIBA;
            break;
        case GLUT_KEY_RIGHT:
            d = DERECHA;
            break;
        case GLUT_KEY_DOWN:
            d = ABAJO;
            break;
        case GLUT_KEY_LEFT:
            d = IZQUIERDA;
            break;
        default:
            return;
    }
    // A turn is taken only if puedeIr allows it from the current position. Otherwise the mouth is
    // set half open as a visible refusal.
    if (puedeIr(nom_pos[0], nom_pos[2], d))
        nom_dir = d;
    else
        nom_ang = BOCA_RECHAZO;
}

void cameraState(int boton, int estado, int x, int y)
{
    if (boton != GLUT_LEFT_BUTTON) return;
    // Storing the press position makes the first drag step measure from it rather than from an old
    // position.
    if (estado == GLUT_DOWN) {
        cam_state = 1;
        last_x = x;
        last_y = y;
    } else {
        cam_state = 0;
    }
}

void cameraMotion(int x, int y)
{
    if (cam_state != 1) return;
    // Dragging 10 px left adds 4° of azimuth. Dragging 10 px down adds 4° of elevation.
    rotateCamera((last_x - x) * GRADOS_POR_PIXEL, (y - last_y) * GRADOS_POR_PIXEL);
    last_x = x;
    last_y = y;
}

void menuHandler(int valor)
{
    switch (valor) {
        case PRESET_RAPIDO:
        case PRESET_NORMAL:
        case PRESET_LENTO:
            aplicarPreset(static_cast<Preset>(valor));
            break;
        case LUZ_IZQUIERDA:
            // The light moves in steps of 5 along x or z of sun_pos. Nothing here clamps it.
            sun_pos[0] -= PASO_LUZ;
            break;
        case LUZ_DERECHA:
            sun_pos[0] += PASO_LUZ;
            break;
        case LUZ_ARRIBA:
            sun_pos[2] -= PASO_LUZ;
            break;
        case LUZ_ABAJO:
            sun_pos[2] += PASO_LUZ;
            break;
        case MODELO_INTERPOLADO:
            glShadeModel(GL_SMOOTH);
            break;
        case MODELO_FACETADO:
            glShadeModel(GL_FLAT);
            break;
        case LUCES_SI:
            luces(true);
            break;
        case LUCES_NO:
            luces(false);
            break;
        case ALAMBRES_SI:
            ponerAlambres(true);
            break;
        case ALAMBRES_NO:
            ponerAlambres(false);
            break;
        default:
            break;
    }
}

void buildMenus()
{
    // Submenus must exist before the parent adds them. The last menu created is current, so it is
    // the one glutAttachMenu ties to the right button.
    int velocidad = glutCreateMenu(menuHandler);
    glutAddMenuEntry("m\xe1xima", PRESET_RAPIDO);
    glutAddMenuEntry("normal", PRESET_NORMAL);
    glutAddMenuEntry("m\xednima", PRESET_LENTO);
    int menuLuces = glutCreateMenu(menuHandler);
    glutAddMenuEntry("Izquierda", LUZ_IZQUIERDA);
    glutAddMenuEntry("Derecha", LUZ_DERECHA);
    glutAddMenuEntry("Arriba", LUZ_ARRIBA);
    glutAddMenuEntry("Abajo", LUZ_ABAJO);
    glutAddMenuEntry("Habilitar", LUCES_SI);
    glutAddMenuEntry("Deshabilitar", LUCES_NO);
    int modelo = glutCreateMenu(menuHandler);
    glutAddMenuEntry("Interpolado", MODELO_INTERPOLADO);
    glutAddMenuEntry("Facetado", MODELO_FACETADO);
    int wireframe = glutCreateMenu(menuHandler);
    glutAddMenuEntry("Habilitar", ALAMBRES_SI);
    glutAddMenuEntry("Deshabilitar", ALAMBRES_NO);
    glutCreateMenu(menuHandler);
    glutAddSubMenu("Velocidad", velocidad);
    glutAddSubMenu("Luces", menuLuces);
    glutAddSubMenu("Modelo", modelo);
    glutAddSubMenu("Wireframe", wireframe);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}
