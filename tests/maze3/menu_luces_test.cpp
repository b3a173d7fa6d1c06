// The lights and the pop-up menu: what a frame gives OpenGL, the setters, the menu tree and handlers.
#include <GL/freeglut.h>
#include <dlfcn.h>

#include <string>
#include <vector>

#include "gl_test_support.h"
#include "maze3_fixture.h"

using maze3test::Maze3GlTest;

// The menus as the game builds them, recorded on their way to freeglut: the test binary's own definitions of
// these four GLUT calls take the place of the library's, note each call and hand it on.
namespace {

// One recorded menu entry; the label is copied into a std::string so it outlives the caller's
// buffer, and when submenu is true, valor holds the freeglut id of the menu it opens rather than a
// value passed to a handler.
struct Entrada {
    std::string etiqueta;
    int valor;  // the entry's value, or the id of the submenu it opens
    bool submenu;
};
// A menu as it was created: the handler given to glutCreateMenu, the id freeglut returned, and its
// entries in the order they were added.
struct MenuHecho {
    void (*manejador)(int);
    int id;
    std::vector<Entrada> entradas;
};
// Kept in creation order, because the tree test compares menus by index and names submenus by
// their index in this list.
std::vector<MenuHecho> menusHechos;
// Each call records the menu that was current at the time, so attaching a menu that was not the
// current one would show up here.
std::vector<std::pair<int, int>> adjuntos;  // (menu, button)

template <class F>
F real(const char* nombre)
{
    // RTLD_NEXT skips this binary's own definition and finds the next one in lookup order, which
    // is freeglut's; the result is cast to the wrapper's exact signature F.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nombre));
}

// Finds the record for the current menu with a linear search; it returns nullptr for a menu that
// was not made through the wrapper below, and then the entry is still forwarded but not recorded.
MenuHecho* menuActual()
{
    const int id = glutGetMenu();
    for (MenuHecho& m : menusHechos)
        if (m.id == id) return &m;
    return nullptr;
}

}  // namespace

int glutCreateMenu(void (*manejador)(int))
{
    // The static makes the dlsym lookup happen only on the first call.
    static const auto f = real<int (*)(void (*)(int))>("glutCreateMenu");
    // The call is forwarded first so the recorded id is freeglut's own; GLUT also makes the new
    // menu current, which is how the entries added next find it through menuActual.
    const int id = f(manejador);
    menusHechos.push_back({manejador, id, {}});
    return id;
}

void glutAddMenuEntry(const char* etiqueta, int valor)
{
    static const auto f = real<void (*)(const char*, int)>("glutAddMenuEntry");
    f(etiqueta, valor);
    if (MenuHecho* m = menuActual()) m->entradas.push_back({etiqueta, valor, false});
}

void glutAddSubMenu(const char* etiqueta, int submenu)
{
    static const auto f = real<void (*)(const char*, int)>("glutAddSubMenu");
    f(etiqueta, submenu);
    if (MenuHecho* m = menuActual()) m->entradas.push_back({etiqueta, submenu, true});
}

void glutAttachMenu(int boton)
{
    static const auto f = real<void (*)(int)>("glutAttachMenu");
    f(boton);
    // Read after forwarding, so the pair names the menu that was actually attached.
    adjuntos.push_back({glutGetMenu(), boton});
}
using maze3test::Maze3Test;

TEST_F(Maze3GlTest, LightsAreAppliedUnderTheBoardTurnAndSwitchLightingAsAWhole)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The board turn is applied before luces(), so light positions given inside it come out moved
    // by it: light 1 starts at (7, 3, 7, 1), so its eye x is 7 + 10 = 17.
    glTranslatef(10, 0, 0);
    GLint local_viewer = 0;
    // Set to the opposite of the starting value so the check below shows that luces() writes the
    // local viewer setting on every call.
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    luces();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
    GLfloat p[4];
    glGetLightfv(GL_LIGHT1, GL_POSITION, p);
    EXPECT_FLOAT_EQ(17, p[0]);  // in eye coordinates: the light moves with the board
    EXPECT_FLOAT_EQ(3, p[1]);
    EXPECT_FLOAT_EQ(1, p[3]);
    // Light 2 alone is attenuated: constant 0.2, linear 0.01, quadratic 0.002.
    const struct {
        GLenum que;
        GLfloat luz2;
    } atenuaciones[] = {
        {GL_CONSTANT_ATTENUATION, 0.2f}, {GL_LINEAR_ATTENUATION, 0.01f}, {GL_QUADRATIC_ATTENUATION, 0.002f}};
    for (const auto& a : atenuaciones) {
        GLfloat atenuacion = 0;
        glGetLightfv(GL_LIGHT2, a.que, &atenuacion);
        EXPECT_FLOAT_EQ(a.luz2, atenuacion) << a.que;
    }
    glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &local_viewer);
    EXPECT_EQ(GL_FALSE, local_viewer);

    // Light 1 off at start: no light left, lighting disabled altogether.
    npApagarLuces(1);
    EXPECT_FALSE(algunaLuz());
    luces();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    // Light 1 is still off here, so light 6 alone has to turn lighting back on, while flat shading
    // and the local viewer reach OpenGL on the same call.
    npPrenderLuces(6);
    npSetSombra(SOMBRA_PLANA);
    npSetVistaLocalInfinito(VISTA_LOCAL);
    luces();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT6));
    GLint sombra = 0;
    glGetIntegerv(GL_SHADE_MODEL, &sombra);
    EXPECT_EQ(GL_FLAT, sombra);
    glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &local_viewer);
    EXPECT_EQ(GL_TRUE, local_viewer);

    // The first or the last of the eight alone is enough to light the scene.
    for (int i : {0, 7}) {
        // Every light is switched off first, so the single light turned on next is the only one
        // on.
        for (int k = 0; k < NUM_LUCES; k++) npApagarLuces(k);
        npPrenderLuces(i);
        luces();
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << i;
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0 + i)) << i;
        // Light 6 was enabled in OpenGL by the previous luces() call, so this shows that lights
        // switched off are disabled again and not just left as they were.
        EXPECT_FALSE(glIsEnabled(GL_LIGHT6)) << i;
    }
    // None of the calls above may leave an OpenGL error behind.
    EXPECT_EQ(0, gltest::drainGlErrors());
    glLoadIdentity();
}

TEST_F(Maze3Test, ColourSettersClampToZeroAndOneAndPositionsHaveNoBound)
{
    // Light 0 ambient starts at 0.6: 0.6 + 0.5 = 1.1 is clamped to 1, and 0.6 - 0.5 gives 0.1.
    npCambiarLuzAmbiente(0, 0.5f, -0.5f, 0);  // 0.6 up and down
    EXPECT_FLOAT_EQ(1, light_ambient[0][0]);
    EXPECT_FLOAT_EQ(0.1f, light_ambient[0][1]);
    // Light 1 specular blue starts at 0, so 0 - 0.5 is clamped to 0.
    npCambiarLuzSpecular(1, 0, 0, -0.5f);
    EXPECT_FLOAT_EQ(0, light_specular[1][2]);
    // Light 2 diffuse red: 0.7 + 0.5 = 1.2 is clamped to 1; alpha is never changed by the setter.
    npCambiarLuzDiffuse(2, 0.5f, 0, 0);
    EXPECT_FLOAT_EQ(1, light_diffuse[2][0]);
    EXPECT_FLOAT_EQ(1, light_diffuse[2][3]);
    // Global ambient starts at 0.2 in each channel: 0.2 - 0.5 is clamped to 0, 0.2 + 0.5 gives
    // 0.7, and alpha stays 1.
    npCambiarModeloLuzAmbiente(-0.5f, 0, 0.5f);
    EXPECT_FLOAT_EQ(0, lmodel_ambient[0]);
    EXPECT_FLOAT_EQ(0.7f, lmodel_ambient[2]);
    EXPECT_FLOAT_EQ(1, lmodel_ambient[3]);
    // Light 2 y starts at 2: five steps of 0.5 give 4.5, with no clamp at 1; w stays 1.
    for (int i = 0; i < 5; i++) npCambiarLuzPosition(2, 0, 0.5f, 0);
    EXPECT_FLOAT_EQ(4.5f, light_position[2][1]);
    EXPECT_FLOAT_EQ(1, light_position[2][3]);
}

TEST_F(Maze3GlTest, TheMenuTreeHasItsLabelsValuesAndSubmenusAndHangsOnTheRightButton)
{
    // Created leaves first; a submenu entry names the menu it opens by its place in this list.
    struct Esperado {
        void (*manejador)(int);
        std::vector<Entrada> entradas;
    };
    // The expected creation order; an entry with submenu true holds the index into menusHechos of
    // the menu it opens, not an id. menuAjustar and menuComponente are both reached from
    // menuParametros and from menuLuces.
    const std::vector<Esperado> arbol = {
        {menuVisualizacion,
         {{"Alambrado", 1, false},
          {"Facetado", 2, false},
          {"Interpolado", 3, false},
          {"Texturado", 4, false},
          {"Cancelar", 0, false}}},
        {menuTextura,
         {{"Espacial", 5, false},
          {"Flores", 6, false},
          {"Fuego", 7, false},
          {"Madera", 8, false},
          {"Adoquin", 9, false},
          {"Ladrillo", 10, false},
          {"Metal", 11, false},
          {"Hielo", 12, false},
          {"Queso", 13, false},
          {"Cancelar", 0, false}}},
        {menuVelocidad, {{"Incrementar", 14, false}, {"Disminuir", 15, false}}},
        {menuVista, {{"Iluminacion Local", 16, false}, {"Iluminacion Infinita", 17, false}}},
        {menuSombras, {{"Sombra Plana", 18, false}, {"Sombra Suave", 19, false}}},
        {menuAjustar, {{"Aumentar", 14, false}, {"Disminuir", 15, false}}},
        {menuComponente,
         {{"Componente 1 (R o X)", 20, false},
          {"Componente 2 (G o Y)", 21, false},
          {"Componente 3 (B o Z)", 22, false}}},
        {menuParametros, {{"Seleccionar Componente (R,G,B)", 6, true}, {"Ajustar Componente", 5, true}}},
        {menuAmbiente,
         {{"Seleccionar Vista", 3, true}, {"Seleccionar Sombras", 4, true}, {"Ajustar Parametros", 7, true}}},
        {menuLuz,
         {{"Luz #0", 0, false},
          {"Luz #1", 1, false},
          {"Luz #2", 2, false},
          {"Luz #3", 3, false},
          {"Luz #4", 4, false},
          {"Luz #5", 5, false},
          {"Luz #6", 6, false},
          {"Luz #7", 7, false}}},
        {menuParametro,
         {{"Ambiente", 23, false}, {"Difuso", 24, false}, {"Especular", 25, false}, {"Posicion", 26, false}}},
        {menuEncenderApagar, {{"Encender", 27, false}, {"Apagar", 28, false}}},
        {menuLuces,
         {{"Seleccionar Luz", 9, true},
          {"Encender/Apagar Luz", 11, true},
          {"Seleccionar Parametro", 10, true},
          {"Seleccionar Componente", 6, true},
          {"Ajustar", 5, true}}},
        {menuPrincipal,
         {{"Ajustar Visualizacion", 0, true},
          {"Seleccionar Textura", 1, true},
          {"Ajustar Velocidad", 2, true},
          {"Ajustar Ambiente", 8, true},
          {"Ajustar Luces Individuales", 12, true}}},
    };
    // ASSERT instead of EXPECT so that the indexing below, including menusHechos[quiero.valor],
    // stays in range.
    ASSERT_EQ(arbol.size(), menusHechos.size());
    for (size_t m = 0; m < arbol.size(); m++) {
        EXPECT_EQ(arbol[m].manejador, menusHechos[m].manejador) << "menu " << m;
        ASSERT_EQ(arbol[m].entradas.size(), menusHechos[m].entradas.size()) << "menu " << m;
        for (size_t e = 0; e < arbol[m].entradas.size(); e++) {
            const Entrada& quiero = arbol[m].entradas[e];
            const Entrada& hay = menusHechos[m].entradas[e];
            EXPECT_EQ(quiero.etiqueta, hay.etiqueta) << "menu " << m << " entry " << e;
            EXPECT_EQ(quiero.submenu, hay.submenu) << quiero.etiqueta;
            // Submenu indices are turned into recorded ids: for example, "Ajustar Visualizacion"
            // holds 0, so it must carry menusHechos[0].id.
            EXPECT_EQ(quiero.submenu ? menusHechos[quiero.valor].id : quiero.valor, hay.valor)
                << quiero.etiqueta;
        }
    }
    // The ids the handlers and tests use are those of the menus made.
    EXPECT_EQ(menuPrincipalId, menusHechos.back().id);
    EXPECT_EQ(menuVisualizacionId, menusHechos[0].id);
    // Only the main menu hangs on a button, the right one.
    ASSERT_EQ(1u, adjuntos.size());
    EXPECT_EQ(menusHechos.back().id, adjuntos[0].first);
    EXPECT_EQ(GLUT_RIGHT_BUTTON, adjuntos[0].second);
}

TEST_F(Maze3Test, ViewTextureSpeedAndShadingEntries)
{
    struct Caso {
        int valor, vista;
    };
    // Value 0 ("Cancelar") leaves the view as it was: after 3 gives view 2, 0 keeps it at 2.
    for (const Caso& c : {Caso{1, 0}, Caso{3, 2}, Caso{0, 2}, Caso{4, 3}}) {
        menuVisualizacion(c.valor);
        EXPECT_EQ(c.vista, vista) << c.valor;
    }
    // Values 11 and 12 give textures 7 and 6, not in order, and 0 keeps the texture from 13.
    const int pares[][2] = {{5, 0},  {6, 1},  {7, 2},  {8, 3},  {9, 4},
                            {10, 5}, {11, 7}, {12, 6}, {13, 8}, {0, 8}};
    for (const auto& p : pares) {
        menuTextura(p[0]);
        EXPECT_EQ(p[1], textura_actual) << p[0];
    }
    // Each step adds 0.025: 0.2 + 3 × 0.025 = 0.275.
    for (int i = 0; i < 3; i++) menuVelocidad(14);
    EXPECT_NEAR(0.275, AVANCE, 1e-9);
    // Ten steps down reach 0.025, the same lowest speed that seven steps down from the start
    // reach, and the last two steps leave it there.
    for (int i = 0; i < 12; i++) menuVelocidad(15);
    EXPECT_NEAR(0.025, AVANCE, 1e-9);
    menuVista(16);
    EXPECT_TRUE(local);
    menuVista(17);
    EXPECT_FALSE(local);
    menuSombras(18);
    EXPECT_EQ(GL_FLAT, sombra);
    menuSombras(19);
    EXPECT_EQ(GL_SMOOTH, sombra);
}

TEST_F(Maze3Test, AdjustEntriesActOnTheSelectedLightParameterAndComponent)
{
    // Before a component is chosen "Aumentar" does nothing; then it acts on the global ambient light.
    menuAjustar(14);
    EXPECT_FLOAT_EQ(0.2f, lmodel_ambient[0]);
    menuComponente(22);
    menuAjustar(14);
    EXPECT_FLOAT_EQ(0.7f, lmodel_ambient[2]);
    // "Encender" before any light is chosen does nothing.
    menuEncenderApagar(27);
    // With light 10 selected there is no light to switch on.
    EXPECT_FALSE(lucesOnOff[0]);

    menuLuz(2);
    menuEncenderApagar(27);
    EXPECT_TRUE(lucesOnOff[2]);
    menuParametro(26);
    menuComponente(21);
    // Position y of light 2 goes from 2 to 2 + 3 × 0.5 = 3.5, with no clamp.
    for (int i = 0; i < 3; i++) menuAjustar(14);
    EXPECT_FLOAT_EQ(3.5f, light_position[2][1]);
    menuParametro(24);
    menuComponente(20);
    menuAjustar(15);
    // Diffuse red goes from 0.7 - 0.5 = 0.2; specular red below goes from 0.9 + 0.5, clamped to 1;
    // and ambient red goes from 0.4 - 0.5, clamped to 0.
    EXPECT_FLOAT_EQ(0.2f, light_diffuse[2][0]);
    menuParametro(25);
    menuAjustar(14);
    EXPECT_FLOAT_EQ(1, light_specular[2][0]);
    menuParametro(23);
    menuAjustar(15);
    EXPECT_FLOAT_EQ(0, light_ambient[2][0]);
    menuEncenderApagar(28);
    EXPECT_FALSE(lucesOnOff[2]);
    // Adjustments made while a light is selected leave the global ambient as it was.
    EXPECT_FLOAT_EQ(0.7f, lmodel_ambient[2]);
}

namespace {

// The lights and menu selections as the program starts them, taken before any fixture restores them.
struct LucesInicio : maze3test::Luces {
    int luz, parametro, componente;
};
// Run during static initialization, before any test or fixture SetUp, so it holds the values the
// program starts with.
const LucesInicio lucesInicio = [] {
    LucesInicio l;
    // Assigning through the base reference copies only the Luces part, leaving the three selection
    // fields to be filled in below.
    static_cast<maze3test::Luces&>(l) = maze3test::lucesIniciales();
    l.luz = luz;
    l.parametro = parametro;
    l.componente = componente;
    return l;
}();

}  // namespace

// A plain TEST with no fixture, because it reads only the snapshot taken at start.
TEST(Maze3Inicio, TheLightsAndMenuSelectionsStartAsTheProgramStartsThem)
{
    struct Luz {
        float ambient[4], diffuse[4], specular[4], position[4];
        bool on;
    };
    // The values shared by light 0 and lights 3 to 7: a directional light (w = 0) that starts off.
    const Luz otra = {{0.6f, 0.6f, 0.6f, 1}, {1, 1, 1, 1}, {0.2f, 0.2f, 0.2f, 1}, {1, 1, -1, 0}, false};
    const Luz esperadas[NUM_LUCES] = {
        otra,
        {{0.2f, 0.2f, 0.2f, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, {7, 3, 7, 1}, true},
        {{0.4f, 0.1f, 0.1f, 1}, {0.7f, 0.2f, 0.2f, 1}, {0.9f, 0.4f, 0.4f, 1}, {13, 2, 13, 1}, false},
        otra,
        otra,
        otra,
        otra,
        otra,
    };
    for (int i = 0; i < NUM_LUCES; i++) {
        EXPECT_EQ(esperadas[i].on, lucesInicio.on[i]) << i;
        for (int k = 0; k < 4; k++) {
            EXPECT_FLOAT_EQ(esperadas[i].ambient[k], lucesInicio.ambient[i][k]) << i << " " << k;
            EXPECT_FLOAT_EQ(esperadas[i].diffuse[k], lucesInicio.diffuse[i][k]) << i << " " << k;
            EXPECT_FLOAT_EQ(esperadas[i].specular[k], lucesInicio.specular[i][k]) << i << " " << k;
            EXPECT_FLOAT_EQ(esperadas[i].position[k], lucesInicio.position[i][k]) << i << " " << k;
        }
    }
    const float modelo[4] = {0.2f, 0.2f, 0.2f, 1};
    for (int k = 0; k < 4; k++) EXPECT_FLOAT_EQ(modelo[k], lucesInicio.modelo[k]) << k;
    EXPECT_FALSE(lucesInicio.local);
    EXPECT_EQ(GL_SMOOTH, lucesInicio.sombra);
    EXPECT_EQ(10, lucesInicio.luz);
    EXPECT_EQ(23, lucesInicio.parametro);
    EXPECT_EQ(20, lucesInicio.componente);
}
