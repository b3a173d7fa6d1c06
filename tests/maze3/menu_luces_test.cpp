// The lights and the pop-up menu: what a frame gives OpenGL, the setters, the menu tree and handlers.
#include <GL/freeglut.h>

#include "gl_test_support.h"
#include "maze3_fixture.h"

using maze3test::Maze3GlTest;
using maze3test::Maze3Test;

TEST_F(Maze3GlTest, LightsAreAppliedUnderTheBoardTurnAndSwitchLightingAsAWhole)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(10, 0, 0);
    GLint local_viewer = 0;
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
    GLfloat atenuacion = 0;
    glGetLightfv(GL_LIGHT2, GL_QUADRATIC_ATTENUATION, &atenuacion);
    EXPECT_FLOAT_EQ(0.002f, atenuacion);
    glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &local_viewer);
    EXPECT_EQ(GL_FALSE, local_viewer);

    // Light 1 off at start: no light left, lighting disabled altogether.
    npApagarLuces(1);
    EXPECT_FALSE(algunaLuz());
    luces();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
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
    EXPECT_EQ(0, gltest::drainGlErrors());
    glLoadIdentity();
}

TEST_F(Maze3Test, ColourSettersClampToZeroAndOneAndPositionsHaveNoBound)
{
    npCambiarLuzAmbiente(0, 0.5f, -0.5f, 0);  // 0.6 up and down
    EXPECT_FLOAT_EQ(1, light_ambient[0][0]);
    EXPECT_FLOAT_EQ(0.1f, light_ambient[0][1]);
    npCambiarLuzSpecular(1, 0, 0, -0.5f);
    EXPECT_FLOAT_EQ(0, light_specular[1][2]);
    npCambiarLuzDiffuse(2, 0.5f, 0, 0);
    EXPECT_FLOAT_EQ(1, light_diffuse[2][0]);
    EXPECT_FLOAT_EQ(1, light_diffuse[2][3]);
    npCambiarModeloLuzAmbiente(-0.5f, 0, 0.5f);
    EXPECT_FLOAT_EQ(0, lmodel_ambient[0]);
    EXPECT_FLOAT_EQ(0.7f, lmodel_ambient[2]);
    EXPECT_FLOAT_EQ(1, lmodel_ambient[3]);
    for (int i = 0; i < 5; i++) npCambiarLuzPosition(2, 0, 0.5f, 0);
    EXPECT_FLOAT_EQ(4.5f, light_position[2][1]);
    EXPECT_FLOAT_EQ(1, light_position[2][3]);
}

TEST_F(Maze3GlTest, TheMenuTreeHasItsEntriesOnTheRightButton)
{
    struct Caso {
        int id;
        int entradas;
    };
    const Caso casos[] = {{menuPrincipalId, 5},  {menuVisualizacionId, 5}, {menuTexturaId, 10},
                          {menuVelocidadId, 2},  {menuAmbienteId, 3},      {menuVistaId, 2},
                          {menuSombrasId, 2},    {menuParametrosId, 2},    {menuParametroId, 4},
                          {menuComponenteId, 3}, {menuAjustarId, 2},       {menuLucesId, 5},
                          {menuLuzId, 8},        {menuEncenderApagarId, 2}};
    for (const Caso& c : casos) {
        ASSERT_GT(c.id, 0);
        glutSetMenu(c.id);
        EXPECT_EQ(c.entradas, glutGet(GLUT_MENU_NUM_ITEMS)) << c.id;
    }
}

TEST_F(Maze3Test, ViewTextureSpeedAndShadingEntries)
{
    struct Caso {
        int valor, vista;
    };
    for (const Caso& c : {Caso{1, 0}, Caso{3, 2}, Caso{0, 2}, Caso{4, 3}}) {
        menuVisualizacion(c.valor);
        EXPECT_EQ(c.vista, vista) << c.valor;
    }
    const int pares[][2] = {{5, 0},  {6, 1},  {7, 2},  {8, 3},  {9, 4},
                            {10, 5}, {11, 7}, {12, 6}, {13, 8}, {0, 8}};
    for (const auto& p : pares) {
        menuTextura(p[0]);
        EXPECT_EQ(p[1], textura_actual) << p[0];
    }
    for (int i = 0; i < 3; i++) menuVelocidad(14);
    EXPECT_NEAR(0.275, AVANCE, 1e-9);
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
    EXPECT_FALSE(lucesOnOff[0]);

    menuLuz(2);
    menuEncenderApagar(27);
    EXPECT_TRUE(lucesOnOff[2]);
    menuParametro(26);
    menuComponente(21);
    for (int i = 0; i < 3; i++) menuAjustar(14);
    EXPECT_FLOAT_EQ(3.5f, light_position[2][1]);
    menuParametro(24);
    menuComponente(20);
    menuAjustar(15);
    EXPECT_FLOAT_EQ(0.2f, light_diffuse[2][0]);
    menuParametro(25);
    menuAjustar(14);
    EXPECT_FLOAT_EQ(1, light_specular[2][0]);
    menuParametro(23);
    menuAjustar(15);
    EXPECT_FLOAT_EQ(0, light_ambient[2][0]);
    menuEncenderApagar(28);
    EXPECT_FALSE(lucesOnOff[2]);
    EXPECT_FLOAT_EQ(0.7f, lmodel_ambient[2]);
}
