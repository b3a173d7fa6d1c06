// Orbit camera around the followed point, and the projection set on reshape.
#include "Camera.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cmath>

// These seven values are the whole camera state. cam_pos and cam_vec are derived from cam_dist,
// cam_ang1 and cam_ang2 by calcularOrbita, so {0, 0, 10} holds only until the first rotateCamera,
// zoomCamera or adjustCamera.
float cam_dist = 20;
float cam_ang1 = 0;
float cam_ang2 = 40;
float cam_pos[3] = {0, 0, 10};
float cam_vec[3] = {0, 0, -1};
float cam_vup[3] = {0, 1, 0};
float cam_orig[3] = {0, 0, 0};

static const double PI_CAMARA = 3.141592653;
static const double CAMPO_VISION = 45;  // vertical field of view in degrees
static const double PLANO_CERCA = 1;
static const double PLANO_LEJOS = 1000;

// Places the eye on a sphere of radius cam_dist around the followed point. For example, ang1 = 0,
// ang2 = 40 and dist = 20 give h = 20·cos 40° ≈ 15.32 and pos ≈ (0, 12.86, 15.32). cam_vec = -pos
// makes the eye look back at that point.
void calcularOrbita()
{
    float a1 = cam_ang1 * PI_CAMARA / 180;
    float a2 = cam_ang2 * PI_CAMARA / 180;
    double a1d = a1, a2d = a2;  // the trigonometry runs in double precision
    float h = cam_dist * std::cos(a2d);
    cam_pos[0] = h * std::sin(a1d);
    cam_pos[1] = cam_dist * std::sin(a2d);
    cam_pos[2] = h * std::cos(a1d);
    for (int i = 0; i < 3; ++i) cam_vec[i] = -cam_pos[i];
}

// The angles are only summed, never wrapped or limited. Recomputing the orbit before
// moveCameraOrigin matters, because that call reads cam_pos and cam_vec.
void rotateCamera(float dAzimut, float dElevacion)
{
    cam_ang1 += dAzimut;
    cam_ang2 += dElevacion;
    calcularOrbita();
    moveCameraOrigin();
}

// A negative d brings the eye closer. rotateCamera(0, 0) only recomputes the orbit and reloads the
// view.
void zoomCamera(float d)
{
    cam_dist += d;
    rotateCamera(0, 0);
}

void setCameraOrigin(float x, float y, float z)
{
    cam_orig[0] = x;
    cam_orig[1] = y;
    cam_orig[2] = z;
    moveCameraOrigin();
}

// Replaces the whole modelview matrix. The look-at target cam_pos + cam_vec is the origin, and the
// translation then moves cam_orig there.
void moveCameraOrigin()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(cam_pos[0], cam_pos[1], cam_pos[2], cam_pos[0] + cam_vec[0], cam_pos[1] + cam_vec[1],
              cam_pos[2] + cam_vec[2], cam_vup[0], cam_vup[1], cam_vup[2]);
    glTranslatef(-cam_orig[0], -cam_orig[1], -cam_orig[2]);
}

// A zero height falls back to the width itself, so 800×0 gives 800. A ratio of zero or less
// becomes 1, so 0×600 gives 1.
double aspectoVentana(int ancho, int alto)
{
    double aspecto = alto == 0 ? ancho : static_cast<double>(ancho) / alto;
    // A window of no size would give a degenerate projection.
    return aspecto > 0 ? aspecto : 1;
}

// rotateCamera ends in moveCameraOrigin, which leaves GL_MODELVIEW as the current matrix mode.
void adjustCamera(int ancho, int alto)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(CAMPO_VISION, aspectoVentana(ancho, alto), PLANO_CERCA, PLANO_LEJOS);
    glViewport(0, 0, ancho, alto);
    rotateCamera(0, 0);
}
