// The ghost module: a bell of Bezier patches on a toothed skirt with two flat eyes, bobbing and turning.
#include "fantasma.h"

#include <GL/freeglut.h>

#include <cmath>

#include "tablero.h"

// Display list names, 0 until inicializarFant generates them; the colour lists are called by
// dibujarFantasma, the eye list by ojos, and CUERPO_FAN and BASE_FAN hold the body and the skirt.
GLuint MAT_OJO_FAN, MAT_CUERPO_FAN, CUERPO_FAN, BASE_FAN;
GLuint MAT_ROJO_N_FAN, MAT_ROJO_T_FAN, MAT_AMARILLO_N_FAN, MAT_AMARILLO_T_FAN, MAT_VERDE_N_FAN,
    MAT_VERDE_T_FAN, MAT_CELESTE_N_FAN, MAT_CELESTE_T_FAN, MAT_AZUL_N_FAN, MAT_AZUL_T_FAN;
// Set once the lists are built, so dibujarFantasma builds them on its first call, which must come
// while a GL context is current.
bool listasCargadas = false;

static const double PI = 3.14159265;
static const int PASO_ANGULO = 5;  // degrees of animation per frame
static const int VUELTA = 360;
static const int MALLA_CUERPO = 12;  // evaluation grid of the body patches
static const int MALLA_BASE = 4;     // and of the skirt patches
// Teeth of the skirt; each spans 360 / 20 = 18 degrees.
static const int DIENTES = 20;
// Model units to scene units: the top of the body at 6.5 becomes 0.65.
static const double ESCALA = 0.1;
static const GLfloat ESP_N[4] = {0.3f, 0.3f, 0.3f, 1};  // specular of the opaque and see-through materials
static const GLfloat ESP_T[4] = {0.3f, 0.3f, 0.3f, 0.3f};

// Per frame

void avanzar_angulo(int i)
{
    // Called from dibujar_fantasmas, so the angle advances once for each frame drawn.
    fantasmas[i].angulo += PASO_ANGULO;
    // Every picture repeats with a whole turn, so the angle is kept within one.
    if (fantasmas[i].angulo >= VUELTA) fantasmas[i].angulo -= VUELTA;
}

double altura_bob(float angle)
{
    // Rises and falls six times per turn, between 0 and 1/3: angle 0 gives 0, angle 30 gives (1 -
    // cos 180°) / 6 = 1/3, and angle 60 gives 0 again. At 5 degrees a frame, one bob takes 12
    // frames.
    return (1 - std::cos(6 * angle * PI / 180)) / 6;
}

void pintar_fantasma(int i)
{
    // Colour of each hunting ghost by its index, so i must be below NUM_FANTASMAS.
    static const GLfloat cazando[NUM_FANTASMAS][3] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 1}};
    // Frightened ghosts are blue and returning ones pink, whatever their index.
    switch (fantasmas[i].estado) {
        case FAN_ASUSTADO:
            glColor3f(0, 0, 1);
            break;
        case FAN_REGRESANDO:
            glColor3f(1, 0.5f, 0.5f);
            break;
        default:
            glColor3fv(cazando[i]);
            break;
    }
}

// Turns the model about y to face its direction of travel; any other direction, down included,
// keeps the model's own facing.
static void girar_fantasma(int dir)
{
    switch (dir) {
        case DIR_DERECHA:
            glRotatef(270, 0, 1, 0);
            break;
        case DIR_IZQUIERDA:
            glRotatef(90, 0, 1, 0);
            break;
        case DIR_ARRIBA:
            glRotatef(180, 0, 1, 0);
            break;
        default:
            break;
    }
}

void dibujar_fantasmas()
{
    for (int i = 0; i < NUM_FANTASMAS; i++) {
        const DatosFantasma& f = fantasmas[i];
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        pintar_fantasma(i);
        // The ghost sits at its cell plus its offset within the current move, lifted half a unit.
        glTranslatef((float)(f.x + f.dx), 0, (float)(f.z + f.dz));
        glTranslatef(0, 0.5f, 0);
        girar_fantasma(f.dir);
        avanzar_angulo(i);
        // Frightened ghosts all use the blue material; any other ghost i uses colour index i + 1,
        // so ghost 0 is green and ghost 3 red, and it is see-through while returning.
        if (f.estado == FAN_ASUSTADO)
            dibujarFantasma((float)f.angulo, COLOR_AZUL, 0);
        else
            dibujarFantasma((float)f.angulo, i + 1, f.estado == FAN_REGRESANDO ? 1 : 0);
        glPopMatrix();
    }
}

// One ghost

void setMaterialOjo()
{
    glCallList(MAT_OJO_FAN);
}

void dibujarFantasma(float angle, int color, unsigned char transparente)
{
    if (!listasCargadas) {
        inicializarFant();
        listasCargadas = true;
    }
    // Indexed by the COLOR_ constants, whose values follow this order.
    const GLuint normal[5] = {MAT_AZUL_N_FAN, MAT_VERDE_N_FAN, MAT_CELESTE_N_FAN, MAT_AMARILLO_N_FAN,
                              MAT_ROJO_N_FAN};
    const GLuint transp[5] = {MAT_AZUL_T_FAN, MAT_VERDE_T_FAN, MAT_CELESTE_T_FAN, MAT_AMARILLO_T_FAN,
                              MAT_ROJO_T_FAN};
    // An index outside 0..4 calls no list and leaves whatever material was set last.
    if (color >= 0 && color < 5) glCallList(transparente ? transp[color] : normal[color]);
    glPushMatrix();
    // The bob comes before the scale, so the lift is in scene units, not model units.
    glTranslated(0, altura_bob(angle), 0);
    glScaled(ESCALA, ESCALA, ESCALA);
    // The body list leaves one matrix saved; the eyes' last restore takes it back.
    glCallList(CUERPO_FAN);
    // Only the skirt spins with the angle; the turn is undone before the eyes, which are then
    // placed 115 degrees round about y.
    glRotatef(angle, 0, 1, 0);
    glCallList(BASE_FAN);
    // Reports through GLUT any GL error raised so far.
    glutReportErrors();
    glRotatef(-angle, 0, 1, 0);
    glRotatef(-115, 0, 1, 0);
    ojos();
    glPopMatrix();
}

void fmelipse(double a, double b)
{
    glBegin(GL_POLYGON);
    // 360 vertices, one per degree, for an ellipse with half-axes a along x and b along y in the z
    // = 0 plane.
    for (int i = 0; i < 360; i++) {
        const float t = (float)(i * PI / 180);
        glVertex3d(a * std::cos(t), b * std::sin(t), 0);
    }
    glEnd();
}

void ojos()
{
    // Eye material first, then a flat ellipse turned 90 degrees about y so that it lies in the yz
    // plane, 4.3 up and 3 out along x.
    setMaterialOjo();
    glPushMatrix();
    glTranslated(3, 4.3, 0);
    glRotated(90, 0, 1, 0);
    fmelipse(0.4, 0.5);
    glPopMatrix();
    // Sphere of radius 0.4 at the model origin, drawn with the eye material.
    glutSolidSphere(0.4, 10, 10);
    // The second eye is the first turned 50 degrees about y; it has no push of its own, so the
    // closing pop drops its transforms together with the matrix the body list saved.
    glRotated(50, 0, 1, 0);
    glTranslated(3, 4.3, 0);
    glRotated(90, 0, 1, 0);
    fmelipse(0.4, 0.5);
    glPopMatrix();
}

// Models

// A patch row of radius r at height y: a quarter circle about the y axis.
static void filaCuarto(GLfloat fila[4][3], double r, double y)
{
    // 0.55 * r is the cubic Bezier handle length that approximates a quarter circle, so the row
    // runs from (0, y, r) to (r, y, 0) close to the circle of radius r.
    const double c = 0.55 * r;
    const double pts[4][3] = {{0, y, r}, {c, y, r}, {r, y, c}, {r, y, 0}};
    for (int k = 0; k < 4; k++)
        for (int j = 0; j < 3; j++) fila[k][j] = (GLfloat)pts[k][j];
}

// Each of the four rows is one (radius, height) pair. u runs along a row's quarter circle and v
// from the first row to the last. Four evaluations turned 90 degrees apart make the whole surface
// of revolution, and the three turns are left on the matrix.
static void parche(const double filas[4][2])
{
    GLfloat ctrl[4][4][3];
    for (int i = 0; i < 4; i++) filaCuarto(ctrl[i], filas[i][0], filas[i][1]);
    // Strides 3 and 12 match the float layout of ctrl: 3 floats between the points of a row, 12
    // between rows.
    glMap2f(GL_MAP2_VERTEX_3, 0, 1, 3, 4, 0, 1, 12, 4, &ctrl[0][0][0]);
    for (int k = 0; k < 4; k++) {
        glEvalMesh2(GL_FILL, 0, MALLA_CUERPO, 0, MALLA_CUERPO);
        if (k < 3) glRotated(90, 0, 1, 0);
    }
}

void cuerpo(int)
{
    // The lower patch ends on the row (2.2, 3) where the upper one starts, so the two meet without
    // a gap; the top radius of 0.01 closes the dome almost to a point.
    static const double inferior[4][2] = {{2, 0}, {0.6, 1}, {1.2, 2}, {2.2, 3}};
    static const double superior[4][2] = {{2.2, 3}, {3.2, 4}, {3.6, 6.3}, {0.01, 6.5}};
    glPushMatrix();
    // Auto normals supply lighting normals for the evaluated surface, since the control points
    // carry none.
    glEnable(GL_AUTO_NORMAL);
    glMapGrid2f(MALLA_CUERPO, 0, 1, MALLA_CUERPO, 0, 1);
    parche(inferior);
    parche(superior);
    glDisable(GL_AUTO_NORMAL);
}

static void copiar(GLfloat d[3], double x, double y, double z)
{
    d[0] = (GLfloat)x;
    d[1] = (GLfloat)y;
    d[2] = (GLfloat)z;
}

void base(double a, double b)
{
    // 18 degrees in radians, the span of one tooth.
    const double alfa = 360.0 / DIENTES * PI / 180;
    // Inner radius 2 at height 0, outer radius 2.5 at height b / 2.5; with b = -0.6 from
    // inicializarFant the outer edge hangs 0.24 below.
    const double R = 2.5, r = 2, h = b / 2.5;
    const double pi[3] = {r * std::cos(alfa), 0, r * std::sin(alfa)};
    const double po[3] = {R * std::cos(alfa), h, R * std::sin(alfa)};
    const double tp[3] = {R * std::cos(alfa) + 0.2, h,
                          R * std::sin(alfa) - 0.2 * std::cos(alfa) / std::sin(alfa)};
    // Twenty turns of -36 degrees add up to two whole turns, so the second side starts from the
    // same orientation as the first.
    const double giro = -2 * 360.0 / DIENTES;
    GLfloat ctrl[4][4][3];
    glPushMatrix();
    glRotated(a, 0, 1, 0);
    glMapGrid2f(MALLA_BASE, 0, 1, MALLA_BASE, 0, 1);
    glEnable(GL_AUTO_NORMAL);
    for (int lado = 0; lado < 2; lado++) {
        // The second patch is the first mirrored in z, with its rows in reverse order.
        const double s = lado == 0 ? 1 : -1;
        for (int fila = 0; fila < 4; fila++) {
            // Mirroring in z flips the surface's handedness; reversing the row order flips it
            // back, so the auto normals of both sides point the same way.
            const int f = lado == 0 ? fila : 3 - fila;
            // The last row of the first side (the first row of the mirrored side) runs from (2, 0,
            // 0) out to the outer point, instead of from the inner point at angle alfa.
            if (fila == 3) {
                copiar(ctrl[f][0], 2, 0, 0);
                copiar(ctrl[f][1], 2, 0, 0.5 * s);
                copiar(ctrl[f][2], tp[0], tp[1], tp[2] * s);
                copiar(ctrl[f][3], po[0], po[1], po[2] * s);
            } else {
                copiar(ctrl[f][0], pi[0], pi[1], pi[2] * s);
                copiar(ctrl[f][1], pi[0], pi[1], pi[2] * s);
                copiar(ctrl[f][2], po[0], po[1], po[2] * s);
                copiar(ctrl[f][3], po[0], po[1], po[2] * s);
            }
        }
        glMap2f(GL_MAP2_VERTEX_3, 0, 1, 3, 4, 0, 1, 12, 4, &ctrl[0][0][0]);
        for (int k = 0; k < DIENTES; k++) {
            glEvalMesh2(GL_FILL, 0, MALLA_BASE, 0, MALLA_BASE);
            glRotated(giro, 0, 1, 0);
        }
    }
    glDisable(GL_AUTO_NORMAL);
    glPopMatrix();
}

// Compiles a front-face material into list lista, whose name must already be generated.
static void listaMaterial(GLuint lista, const GLfloat amb[4], const GLfloat dif[4], const GLfloat esp[4],
                          GLfloat brillo)
{
    glNewList(lista, GL_COMPILE);
    glMaterialfv(GL_FRONT, GL_AMBIENT, amb);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, dif);
    glMaterialfv(GL_FRONT, GL_SPECULAR, esp);
    glMaterialf(GL_FRONT, GL_SHININESS, brillo);
    glEndList();
}

static void materialOjo()
{
    // Near-white, slightly see-through eye with a sharp highlight (shininess 100).
    static const GLfloat ad[4] = {1, 1, 1, 0.9f}, e[4] = {0.9f, 0.9f, 0.9f, 0.9f};
    glNewList(MAT_OJO_FAN, GL_COMPILE);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, ad);
    glMaterialfv(GL_FRONT, GL_SPECULAR, e);
    glMaterialf(GL_FRONT, GL_SHININESS, 100);
    glEndList();
}

static void materialAmarilloTransp()
{
    static const GLfloat a[4] = {0.6f, 0.6f, 0.1f, 0.3f}, d[4] = {0.1f, 0.5f, 0.1f, 0.3f};
    listaMaterial(MAT_AMARILLO_T_FAN, a, d, ESP_T, 15);
}

static void materialAmarilloNormal()
{
    static const GLfloat a[4] = {0.6f, 0.6f, 0.1f, 1}, d[4] = {0.5f, 0.5f, 0.1f, 1};
    listaMaterial(MAT_AMARILLO_N_FAN, a, d, ESP_N, 15);
}

static void materialVerdeTransp()
{
    static const GLfloat a[4] = {0.1f, 0.6f, 0.1f, 0.3f}, d[4] = {0.1f, 0.5f, 0.1f, 0.3f};
    listaMaterial(MAT_VERDE_T_FAN, a, d, ESP_T, 15);
}

static void materialVerdeNormal()
{
    static const GLfloat a[4] = {0.2f, 0.6f, 0.2f, 1}, d[4] = {0.2f, 0.4f, 0.2f, 1};
    listaMaterial(MAT_VERDE_N_FAN, a, d, ESP_N, 50);
}

static void materialRojoTransp()
{
    static const GLfloat a[4] = {0.6f, 0.1f, 0.1f, 0.3f}, d[4] = {0.5f, 0.1f, 0.1f, 0.3f};
    listaMaterial(MAT_ROJO_T_FAN, a, d, ESP_T, 15);
}

static void materialRojoNormal()
{
    static const GLfloat a[4] = {0.6f, 0.1f, 0.1f, 1}, d[4] = {0.5f, 0.1f, 0.1f, 1};
    listaMaterial(MAT_ROJO_N_FAN, a, d, ESP_N, 15);
}

static void materialAzulTransp()
{
    static const GLfloat a[4] = {0.1f, 0.1f, 0.6f, 0.3f}, d[4] = {0.1f, 0.1f, 0.5f, 0.3f};
    listaMaterial(MAT_AZUL_T_FAN, a, d, ESP_T, 15);
}

static void materialAzulNormal()
{
    static const GLfloat a[4] = {0.1f, 0.1f, 0.6f, 1}, d[4] = {0.1f, 0.1f, 0.5f, 1};
    listaMaterial(MAT_AZUL_N_FAN, a, d, ESP_N, 15);
}

static void materialCelesteTransp()
{
    static const GLfloat a[4] = {0.1f, 0.6f, 0.6f, 0.3f}, d[4] = {0.1f, 0.5f, 0.5f, 0.3f};
    listaMaterial(MAT_CELESTE_T_FAN, a, d, ESP_T, 15);
}

static void materialCelesteNormal()
{
    static const GLfloat a[4] = {0.1f, 0.6f, 0.6f, 1}, d[4] = {0.1f, 0.5f, 0.5f, 1};
    listaMaterial(MAT_CELESTE_N_FAN, a, d, ESP_N, 0);
}

void inicializarFant()
{
    // Every list name is generated before any list is compiled into it.
    GLuint* const ids[] = {&MAT_OJO_FAN,     &MAT_CUERPO_FAN,  &CUERPO_FAN,         &BASE_FAN,
                           &MAT_ROJO_N_FAN,  &MAT_ROJO_T_FAN,  &MAT_AMARILLO_N_FAN, &MAT_AMARILLO_T_FAN,
                           &MAT_VERDE_N_FAN, &MAT_VERDE_T_FAN, &MAT_CELESTE_N_FAN,  &MAT_CELESTE_T_FAN,
                           &MAT_AZUL_N_FAN,  &MAT_AZUL_T_FAN};
    for (GLuint* id : ids) *id = glGenLists(1);
    materialOjo();
    materialAmarilloTransp();
    materialAmarilloNormal();
    materialVerdeTransp();
    materialVerdeNormal();
    materialRojoTransp();
    materialRojoNormal();
    materialAzulTransp();
    materialAzulNormal();
    materialCelesteTransp();
    materialCelesteNormal();
    // The body and skirt are compiled once, so that drawing a ghost replays them instead of
    // evaluating the patches again.
    glNewList(CUERPO_FAN, GL_COMPILE);
    cuerpo(0);
    glEndList();
    glNewList(BASE_FAN, GL_COMPILE);
    // Skirt with no extra turn and b = -0.6, so its outer edge sits 0.24 below the base.
    base(0, -0.6);
    glEndList();
}
