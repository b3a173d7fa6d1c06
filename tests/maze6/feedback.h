// Captures what a drawing sends to OpenGL, through feedback mode, as points of the world frame.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace maze6test {

struct Vertice {
    double x, y, z;
    float r, g, b;  // the current colour with lighting off
};

struct Primitiva {
    bool linea;  // a line segment; otherwise a polygon (or a point)
    std::vector<Vertice> v;
};

// The box of the world frame that the capture sees; everything outside it is clipped away.
struct Caja {
    double x0, x1, y0, y1, z0, z1;
};

// Draws `dibujo` with lighting off under an orthographic view of `caja` whose model-view matrix
// is the identity (the drawing loads or pushes its own on top), and returns its primitives in world
// coordinates. Face culling stays as the caller set it.
template <class F>
std::vector<Primitiva> capturar(const Caja& caja, F dibujo)
{
    const GLint W = 800, H = 600;
    static std::vector<GLfloat> buffer(8 << 20);
    glViewport(0, 0, W, H);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Seen from +z: depth 0 at world z1, 1 at world z0.
    glOrtho(caja.x0, caja.x1, caja.y0, caja.y1, -caja.z1, -caja.z0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GLboolean luz = glIsEnabled(GL_LIGHTING);
    glDisable(GL_LIGHTING);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    dibujo();
    GLint n = glRenderMode(GL_RENDER);
    if (luz) glEnable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    EXPECT_GE(n, 0) << "feedback buffer too small";

    // Window coordinates back to the world: x and y by the viewport, depth 0..1 by the box's z.
    auto vertice = [&](const GLfloat* p) {
        Vertice v;
        v.x = caja.x0 + p[0] / W * (caja.x1 - caja.x0);
        v.y = caja.y0 + p[1] / H * (caja.y1 - caja.y0);
        v.z = caja.z1 - p[2] * (caja.z1 - caja.z0);
        v.r = p[3];
        v.g = p[4];
        v.b = p[5];
        return v;
    };
    const int TAM = 7;  // x, y, z, then RGBA
    std::vector<Primitiva> out;
    for (GLint i = 0; i < n;) {
        GLfloat token = buffer[i++];
        Primitiva p{false, {}};
        int cuantos = 0;
        if (token == GL_POLYGON_TOKEN) {
            cuantos = static_cast<int>(buffer[i++]);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            p.linea = true;
            cuantos = 2;
        } else if (token == GL_POINT_TOKEN) {
            cuantos = 1;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            ++i;
            continue;
        } else {
            ADD_FAILURE() << "unknown feedback token " << token;
            break;
        }
        for (int k = 0; k < cuantos; ++k, i += TAM) p.v.push_back(vertice(&buffer[i]));
        out.push_back(std::move(p));
    }
    return out;
}

inline bool color(const Vertice& v, float r, float g, float b, float tol = 0.01f)
{
    return std::fabs(v.r - r) <= tol && std::fabs(v.g - g) <= tol && std::fabs(v.b - b) <= tol;
}

// Bounding box of the vertices that pass `filtro`.
struct Extension {
    double x0 = std::numeric_limits<double>::max(), x1 = -std::numeric_limits<double>::max();
    double y0 = x0, y1 = x1, z0 = x0, z1 = x1;
    int n = 0;
    void anadir(const Vertice& v)
    {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
        z0 = std::min(z0, v.z);
        z1 = std::max(z1, v.z);
        ++n;
    }
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
    double cz() const { return (z0 + z1) / 2; }
};

template <class Filtro>
Extension extension(const std::vector<Primitiva>& ps, Filtro filtro)
{
    Extension e;
    for (const Primitiva& p : ps)
        for (const Vertice& v : p.v)
            if (filtro(p, v)) e.anadir(v);
    return e;
}

}  // namespace maze6test
