// Shared drawing routines (sphere patches and stroke text placed in the scene) and the opening of run-time
// files.
#include "util.h"

#include <GL/freeglut.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace {
const double STROKE_UNITS = 15.0;  // a size of 1 draws the font's glyphs at 1/15 of their units
const double LINE_SPACING = 1.15;  // line feed, in text sizes
}  // namespace

void dibujarEsfera(XYZ c, double r, int n, double theta1, double theta2, double phi1, double phi2)
{
    r = std::fabs(r);
    n = std::abs(n);
    if (n < 4 || r == 0) {
        glBegin(GL_POINTS);
        glVertex3f(c.x, c.y, c.z);
        glEnd();
        return;
    }
    const int half = n / 2;
    for (int j = 0; j < half; ++j) {
        double t1 = phi1 + j * (phi2 - phi1) / half;
        double t2 = phi1 + (j + 1) * (phi2 - phi1) / half;
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= n; ++i) {
            double t3 = theta1 + i * (theta2 - theta1) / n;
            double ex = std::cos(t1) * std::cos(t3), ey = std::sin(t1), ez = std::cos(t1) * std::sin(t3);
            glNormal3d(ex, ey, ez);
            glTexCoord3d(i / double(n), 2 * j / double(n), 1);
            glVertex3d(c.x + r * ex, c.y + r * ey, c.z + r * ez);
            ex = std::cos(t2) * std::cos(t3);
            ey = std::sin(t2);
            ez = std::cos(t2) * std::sin(t3);
            glNormal3d(ex, ey, ez);
            glTexCoord3d(i / double(n), (2 * j + 2) / double(n), 1);
            glVertex3d(c.x + r * ex, c.y + r * ey, c.z + r * ez);
        }
        glEnd();
    }
}

void dibujarMensaje(const char* text, double x, double y, double z, double size)
{
    const double s = size / STROKE_UNITS;
    int lineas = 0;
    glPushMatrix();
    glTranslated(x, y, z);
    glScaled(s, s, 1);
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\n') {
            ++lineas;
            glPopMatrix();
            glPushMatrix();
            glTranslated(x, y - LINE_SPACING * size * lineas, z);
            glScaled(s, s, 1);
        } else {
            glutStrokeCharacter(GLUT_STROKE_ROMAN, static_cast<unsigned char>(*p));
        }
    }
    glPopMatrix();
}

FILE* abrirRegular(const char* path, const char* mode)
{
    // Non-blocking, so that opening a FIFO returns at once; the file type is then told from the open file.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, mode);
    if (file == nullptr) close(fd);
    return file;
}
