// Shape helpers of the models: sphere sections, discs, the life icon and stroke-font text; opening files.
#include "funciones.h"

#include <GL/freeglut.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

// The halves of drawVida pass VUELTA as a1 and MEDIA_VUELTA as a2, so each sector sweeps back from
// a full turn to half a turn.
const double MEDIA_VUELTA = 3.14159;
const double VUELTA = 6.28318;
const double ALTO_FUENTE = 153.0;  // height of the stroke Roman font in its own units
const double INTERLINEA = 1.15;    // line advance, in character heights
const double RADIO_VIDA = 2.0;
const int PASOS_VIDA = 10;

}  // namespace

void CreateSphere(XYZ c, double r, int n, int metodo, double theta1, double theta2, double phi1, double phi2)
{
    r = std::fabs(r);
    n = std::abs(n);
    // A negative radius or step count has already been taken by its absolute value; fewer than 4
    // steps, or a zero radius, draws only the centre as a single point.
    if (n < 4 || r <= 0) {
        glBegin(GL_POINTS);
        glVertex3f(c.x, c.y, c.z);
        glEnd();
        return;
    }
    // Latitudes are split into n / 2 bands and longitudes into n steps; e.g. n = 8 gives 4 strips
    // of 9 vertex pairs each.
    const int mitad = n / 2;
    for (int j = 0; j < mitad; ++j) {
        const double t1 = phi1 + j * (phi2 - phi1) / mitad;
        const double t2 = phi1 + (j + 1) * (phi2 - phi1) / mitad;
        glBegin(metodo == 0 ? GL_QUAD_STRIP : GL_TRIANGLE_STRIP);
        for (int i = 0; i <= n; ++i) {
            const double t3 = theta1 + i * (theta2 - theta1) / n;
            const double lat[2] = {t1, t2};
            for (int k = 0; k < 2; ++k) {
                // The unit direction of the vertex is used as its normal and, scaled by r, as its
                // offset from the centre.
                const double ex = std::cos(lat[k]) * std::cos(t3);
                const double ey = std::sin(lat[k]);
                const double ez = std::cos(lat[k]) * std::sin(t3);
                glNormal3d(ex, ey, ez);
                // u runs 0..1 around the section; v = 2(j + k) / n reaches 1 on the last band when
                // n is even.
                glTexCoord2d(double(i) / n, 2.0 * (j + k) / n);
                glVertex3d(c.x + r * ex, c.y + r * ey, c.z + r * ez);
            }
        }
        glEnd();
    }
}

void crearCirculo(XYZ c, double r, int n, double a1, double a2)
{
    // A single polygon closes the arc with the chord back to its first vertex; the normals are
    // radial in the xz plane, not along y.
    glBegin(GL_POLYGON);
    for (int i = 0; i <= n; ++i) {
        const double a = a1 + i * (a2 - a1) / n;
        glNormal3d(std::cos(a), 0, std::sin(a));
        glVertex3d(c.x + r * std::cos(a), c.y, c.z + r * std::sin(a));
    }
    glEnd();
}

void drawVida()
{
    const XYZ origen = {0, 0, 0};
    glColor3f(1, 1, 0);
    // The two halves, then the same wound the other way, so that the icon shows from both sides.
    for (const GLenum frente : {GL_CCW, GL_CW}) {
        // The second pass draws the same two sectors wound the other way, so back-face culling
        // leaves one of the two visible from either side.
        glFrontFace(frente);
        glPushMatrix();
        glRotatef(25, 0, 1, 0);
        crearCirculo(origen, RADIO_VIDA, PASOS_VIDA, VUELTA, MEDIA_VUELTA);
        glRotatef(115, 0, 1, 0);
        crearCirculo(origen, RADIO_VIDA, PASOS_VIDA, VUELTA, MEDIA_VUELTA);
        glPopMatrix();
    }
    glFrontFace(GL_CCW);
}

void drawString(const char* s, double x, double y, double tamano)
{
    // Stroke characters are ALTO_FUENTE units tall, so this scale makes them tamano units; e.g.
    // tamano 8 gives about 0.052.
    const double escala = tamano / ALTO_FUENTE;
    int lineas = 0;
    glPushMatrix();
    glTranslated(x, y, 0);
    glScaled(escala, escala, 1);
    for (const char* p = s; *p; ++p) {
        if (*p == '\n') {
            ++lineas;
            // Each stroke character advances the matrix, so a new line restarts from a fresh
            // matrix at x; line k sits INTERLINEA * tamano * k below y.
            glPopMatrix();
            glPushMatrix();
            glTranslated(x, y - INTERLINEA * tamano * lineas, 0);
            glScaled(escala, escala, 1);
        } else {
            glutStrokeCharacter(GLUT_STROKE_ROMAN, static_cast<unsigned char>(*p));
        }
    }
    glPopMatrix();
}

AperturaArchivo abrirArchivoRegular(const char* nombre, std::FILE** f)
{
    *f = nullptr;
    // Non-blocking, so that a FIFO without a writer does not hold the game at its open.
    const int fd = open(nombre, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A failure of open for any reason, including a missing file, is reported as absent.
    if (fd < 0) return ARCHIVO_AUSENTE;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return ARCHIVO_NO_REGULAR;
    }
    *f = fdopen(fd, "rb");
    // If fdopen fails the descriptor is still open and is closed here; on success the FILE owns it
    // and closing the FILE closes it.
    if (!*f) {
        close(fd);
        return ARCHIVO_AUSENTE;
    }
    return ARCHIVO_ABIERTO;
}
