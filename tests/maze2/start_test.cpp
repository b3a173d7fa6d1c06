// Start-up: the globals as the program starts, what init sets up, the camera and where the frame puts the
// light.
#include <GL/freeglut.h>
#include <GL/glu.h>

#include "maze2_fixture.h"

namespace {

using m2::arranque;
using m2::Juego;

// Fixture for the start-up checks; TearDown puts rotY and rotX back to 45 and 0, the start values,
// because the camera test changes them.
class Arranque : public Juego {
   protected:
    void TearDown() override
    {
        rotY = 45;
        rotX = 0;
    }
};

// Compares real element by element with the listed values; real must hold at least as many floats
// as the list; the message names the array and the index.
void esperarColor(const float* real, std::initializer_list<float> esperado, const char* que)
{
    int k = 0;
    // k has already been incremented inside real[k++], so the index of the failing element is k -
    // 1.
    for (float v : esperado) EXPECT_FLOAT_EQ(real[k++], v) << que << "[" << k - 1 << "]";
}

// Each recorded start value is checked, and the light and material arrays are checked as four
// floats each.
TEST_F(Arranque, GlobalsStartAtTheirValues)
{
    const m2::Arranque& a = arranque;
    EXPECT_EQ(a.estadoJuego, 0);
    EXPECT_FALSE(a.animating);
    EXPECT_EQ(a.puntos, 0);
    EXPECT_EQ(a.tiempoPoderes, 0);
    EXPECT_EQ(a.tiempoMaxPoderes, 500);
    EXPECT_EQ(a.fantasmasComidos, 0);
    EXPECT_EQ(a.changeDir, 0);
    EXPECT_EQ(a.nomperNextDir, 0);
    EXPECT_EQ(a.drawType, 4);
    EXPECT_EQ(a.avance, 0.5f);
    EXPECT_EQ(a.ancho, 30);
    EXPECT_EQ(a.alto, 30);
    EXPECT_EQ(a.width, 0);
    EXPECT_EQ(a.height, 0);
    EXPECT_EQ(a.rotY, 45.0f);
    EXPECT_EQ(a.rotX, 0.0f);
    EXPECT_EQ(a.escala, 1.4f);
    EXPECT_FALSE(a.moverTablero);
    EXPECT_EQ(a.mousePrevX, -1);
    EXPECT_EQ(a.mousePrevY, -1);
    EXPECT_TRUE(a.lightS);
    esperarColor(a.luzAmbiente, {0.4f, 0.4f, 0.4f, 1}, "luzAmbiente");
    esperarColor(a.luzDifusa, {0.8f, 0.8f, 0.8f, 1}, "luzDifusa");
    esperarColor(a.luzEspecular, {1, 1, 1, 1}, "luzEspecular");
    esperarColor(a.luzPos, {40, 20, 40, 1}, "luzPos");
    esperarColor(a.materialAmbiente, {0.4f, 0.4f, 0.4f, 1}, "materialAmbiente");
    esperarColor(a.materialDifuso, {0.2f, 0.6f, 0.9f, 1}, "materialDifuso");
    esperarColor(a.materialEspecular, {0.3f, 0.3f, 0.3f, 1}, "materialEspecular");
    EXPECT_FLOAT_EQ(a.materialBrillo, 0.5f);
}

// After init, level 1 is loaded, the Nomper is on (2, 2) facing LEFT, and ghost i starts on (8 +
// i, 9); for example, ghost 3 is on (11, 9).
TEST_F(Arranque, InitLoadsLevelOneAndPlacesTheCharacters)
{
    const m2::Arranque& a = arranque;
    EXPECT_EQ(a.nivelTrasInit, 1);
    EXPECT_TRUE(a.tablero1);
    EXPECT_TRUE(a.restoEnCero) << "the whole grid is cleared before level 1 is read";
    EXPECT_EQ(a.nomperX, 2);
    EXPECT_EQ(a.nomperY, 2);
    EXPECT_EQ(a.nomperDir, LEFT);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.fantasmaX[i], 8 + i);
        EXPECT_EQ(a.fantasmaY[i], 9);
        EXPECT_EQ(a.fantasmaInitX[i], 8 + i);
        EXPECT_EQ(a.fantasmaInitY[i], 9);
        EXPECT_EQ(a.fantasmaDir[i], QUIET);
        EXPECT_EQ(a.fantasmaEstado[i], 0);
        EXPECT_EQ(a.fantasmaTextura[i], 3) << "the start drawing mode is the textured one";
    }
}

TEST_F(Arranque, InitSetsTheLightsMaterialsAndState)
{
    const m2::Arranque& a = arranque;
    EXPECT_TRUE(a.luces);
    EXPECT_FALSE(a.luz0);
    EXPECT_TRUE(a.luz1);
    esperarColor(a.posicionLuz, {40, 20, 40, 1}, "light position");  // set under the identity
    esperarColor(a.ambienteLuz, {0.4f, 0.4f, 0.4f, 1}, "light ambient");
    esperarColor(a.difusaLuz, {0.8f, 0.8f, 0.8f, 1}, "light diffuse");
    esperarColor(a.especularLuz, {1, 1, 1, 1}, "light specular");
    esperarColor(a.ambienteGlobal, {0.4f, 0.4f, 0.4f, 1}, "global ambient");
    EXPECT_TRUE(a.colorMaterial);
    EXPECT_EQ(a.caraColorMaterial, GL_FRONT_AND_BACK);
    EXPECT_EQ(a.modoColorMaterial, GL_AMBIENT_AND_DIFFUSE);
    // Index 0 holds the front face's material and index 1 the back face's.
    for (int cara = 0; cara < 2; ++cara) {
        SCOPED_TRACE(cara == 0 ? "front" : "back");
        esperarColor(a.especularMaterial[cara], {0.3f, 0.3f, 0.3f, 1}, "material specular");
        EXPECT_FLOAT_EQ(a.brilloMaterial[cara], 0.5f);
    }
    EXPECT_TRUE(a.blend);
    EXPECT_EQ(a.blendSrc, GL_SRC_ALPHA);
    EXPECT_EQ(a.blendDst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(a.lineSmooth);
    EXPECT_EQ(a.sombreado, GL_SMOOTH);
    EXPECT_FALSE(a.textura2D);
    EXPECT_TRUE(a.profundidad);
    EXPECT_EQ(a.funcionProfundidad, GL_LEQUAL);
    EXPECT_EQ(a.perspectiva, GL_NICEST);
    EXPECT_EQ(a.alineacion, 1);
    esperarColor(a.colorFondo, {1, 1, 1, 1}, "clear colour");
    EXPECT_FLOAT_EQ(a.profundidadFondo, 1);
}

// The model-view matrix that the camera of a frame gives: look from (-10, 0, 50) at the origin, then the
// tilt about x and the turn about the vertical axis.
void camara(double* m, float tilt, float giro)
{
    // Rebuilds from the identity what initTransformation is expected to leave in the model-view
    // matrix.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(-10, 0, 50, 0, 0, 0, 0, 1, 0);
    glRotatef(tilt, 1, 0, 0);
    // glRotatef multiplies on the right, so vertices get the turn about y first and the tilt about
    // x after it.
    glRotatef(giro, 0, 1, 0);
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
}

TEST_F(Arranque, TheCameraLooksFromTheLeftAndTiltsThenTurnsTheScene)
{
    reshape(800, 600);
    const struct {
        float rotY, rotX;
    } casos[] = {{45, 0}, {30, -20}, {-1, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.rotY << " " << c.rotX);
        rotY = c.rotY;
        rotX = c.rotX;
        initTransformation();
        double real[16], esperado[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, real);
        camara(esperado, c.rotY, c.rotX);
        // The tolerance absorbs the float-to-double rounding of the matrix; k is the column-major
        // index.
        for (int k = 0; k < 16; ++k) EXPECT_NEAR(real[k], esperado[k], 1e-6) << k;
    }
}

TEST_F(Arranque, AFrameLightsByTheMatrixThePreviousFrameLeft)
{
    reshape(800, 600);
    m2::ponerTablero({});
    // Two frames are drawn so that the light set in the second frame is placed under the matrix
    // the first frame left behind.
    display();
    display();
    // The previous frame ended with the camera, the scale and the pellet pass's (1, 1, -1).
    double m[16];
    camara(m, 45, 0);
    glScalef(1.4f, 1.4f, 1.4f);
    glTranslatef(1, 1, -1);
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    const double p[4] = {40, 20, 40, 1};
    float luz[4];
    // OpenGL stores a light position already multiplied by the model-view matrix that was current
    // when it was set.
    glGetLightfv(GL_LIGHT1, GL_POSITION, luz);
    for (int fila = 0; fila < 4; ++fila) {
        double v = 0;
        // The matrix is column-major, so row fila, column k is m[k * 4 + fila]; v is row fila of m
        // times p.
        for (int k = 0; k < 4; ++k) v += m[k * 4 + fila] * p[k];
        // A looser bound is used because the light position comes back as float and its values are
        // in the tens.
        EXPECT_NEAR(luz[fila], v, 1e-3) << fila;
    }
}

}  // namespace
