// The state as the program starts it: the settings object on its first creation, the shell's globals and
// the OpenGL state of the start-up, before any test fixture has touched them. This program holds this one
// test only, so the settings object is created here for the first time.
#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "GlobalSettings.h"
#include "Tarvesa.h"

namespace {

std::vector<float> v4(const float* p)
{
    return std::vector<float>(p, p + 4);
}

std::vector<float> luz(GLenum p)
{
    std::vector<float> v(4);
    glGetLightfv(GL_LIGHT0, p, v.data());
    return v;
}

GLint entero(GLenum p)
{
    GLint v = 0;
    glGetIntegerv(p, &v);
    return v;
}

}  // namespace

TEST(Arranque, SettingsShellAndOpenGlStartAsTheGameBegins)
{
    ASSERT_EQ(0, chdir(MAZE_DIR));
    // The shell's globals before start-up.
    EXPECT_EQ(15, x_rotate);
    EXPECT_EQ(0, y_rotate);
    EXPECT_EQ(0, x_mouse);
    EXPECT_EQ(0, y_mouse);
    EXPECT_FALSE(ctrl);
    EXPECT_EQ(0, tics);
    EXPECT_FALSE(ortho);
    EXPECT_EQ(60, milliseconds_per_frame);

    // The first call creates the settings object.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GlobalSettings* s = GlobalSettings::getInstance();
    EXPECT_TRUE(s->isPaused());  // answers true while the game runs
    EXPECT_EQ(2, s->getVelocidad());
    EXPECT_EQ(2, s->getSombreado());
    EXPECT_EQ(0, s->getZoom());
    EXPECT_EQ(GLenum(GL_FILL), s->getPolygonMode());
    EXPECT_FALSE(s->isEnabled(ASPECT_TEXTURE));
    EXPECT_TRUE(s->isEnabled(ASPECT_COLOR));
    EXPECT_TRUE(s->isEnabled(ASPECT_NORMAL));
    EXPECT_EQ(nullptr, s->getMapa());
    float color[4], posicion[4];
    s->getColorLuz(color);
    s->getPosicionLuz(posicion);
    EXPECT_EQ((std::vector<float>{1, 1, 1, 1}), v4(color));
    EXPECT_EQ((std::vector<float>{-40, 20, 40, 0}), v4(posicion));
    // Mouth frame 5 of 7.2 degrees each, opening: the next tick starts to close it.
    EXPECT_FLOAT_EQ(0.62831855f, s->getAnguloBocaNomper());
    s->setAnguloBocaNomper();
    EXPECT_FLOAT_EQ(0.50265485f, s->getAnguloBocaNomper());

    // Blending, line smoothing and the texture environment that the settings set up with the textures.
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(GL_SRC_ALPHA, entero(GL_BLEND_SRC));
    EXPECT_EQ(GL_ONE_MINUS_SRC_ALPHA, entero(GL_BLEND_DST));
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    for (int i = 0; i < 3; i++) {
        s->activateTexture(i);
        GLint p[4];
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &p[0]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &p[1]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &p[2]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &p[3]);
        EXPECT_EQ((std::vector<GLint>{GL_REPEAT, GL_REPEAT, GL_LINEAR, GL_NEAREST_MIPMAP_NEAREST}),
                  std::vector<GLint>(p, p + 4))
            << "texture " << i;
    }
    GLint entorno = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &entorno);
    EXPECT_EQ(GL_MODULATE, entorno);

    // init: depth, clear colour and light 0 with the start settings: white on the specular channel, the
    // position (-40, 20, 40, 0) taken through the identity.
    limpiarGrilla();
    init();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(GL_LEQUAL, entero(GL_DEPTH_FUNC));
    GLfloat fondo[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, fondo);
    EXPECT_EQ((std::vector<float>{1, 1, 1, 0.5f}), v4(fondo));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_EQ(GL_SMOOTH, entero(GL_SHADE_MODEL));
    EXPECT_EQ((std::vector<float>{0, 0, 0, 1}), luz(GL_AMBIENT));
    EXPECT_EQ((std::vector<float>{1, 1, 1, 1}), luz(GL_DIFFUSE));
    EXPECT_EQ((std::vector<float>{1, 1, 1, 1}), luz(GL_SPECULAR));
    EXPECT_EQ((std::vector<float>{-40, 20, 40, 0}), luz(GL_POSITION));
    GLint modos[2];
    glGetIntegerv(GL_POLYGON_MODE, modos);
    EXPECT_EQ(GL_FILL, modos[0]);
    EXPECT_EQ(GL_FILL, modos[1]);
}
