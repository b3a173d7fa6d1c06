// Models of the game: ghosts, the Nomper, pellets, wall pieces and the maze display list.
#include "Geometry.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

// Display-list names, filled by makeGhost through listaDe and by makeLaberinto. initGeometry must
// have run, with a GL context current, before drawGhost or drawObjects replay them.
int vred_ghost, vcyan_ghost, vorange_ghost, vpink_ghost, vtransp_ghost, vojos_ghost;
int laberinto;
// Shared by every cylinder and disc; made once at start-up.
static GLUquadric* cuadrica = nullptr;

static const GLfloat BLANCO[3] = {1, 1, 1};
static const GLfloat NEGRO[3] = {0, 0, 0};
static const GLfloat AMARILLO[3] = {1, 1, 0};
static const GLfloat ROJO_BOCA[3] = {0.8f, 0, 0};
static const GLfloat IRIS[3] = {0.45f, 0.91f, 0.91f};
static const GLfloat AZUL_MURO[3] = {0, 0, 0.8f};
static const GLfloat ESPECULAR_MURO[4] = {0.5f, 0.5f, 0.5f, 1};
static const GLfloat BRILLO_MURO = 20;
static const GLfloat COLOR_SUELO[3] = {0.28f, 0.85f, 0.72f};
static const GLfloat COLOR_PUERTA[3] = {0.3f, 0.8f, 0.3f};

// Body colours by GhostType; the eyes-only model has none.
static const GLfloat COLOR_FANTASMA[5][3] = {{1, 0, 0}, {0, 1, 1}, {1, 0.5f, 0}, {1, 0.5f, 1}, {0, 0, 1}};

// Turns degrees into radians for the ghost's skirt and for the sine of 20° in cuerpoFantasma.
static const double PI_MODELOS = 3.1415926535;

// Sets the current colour and the ambient and diffuse material of the given faces.
static void pintar(const GLfloat* c, GLenum caras = GL_FRONT_AND_BACK)
{
    // Alpha is fixed at 1. Setting both the current colour and the material makes a piece keep its
    // hue whether lighting is on (material) or off (colour).
    GLfloat m[4] = {c[0], c[1], c[2], 1};
    glColor3fv(c);
    glMaterialfv(caras, GL_AMBIENT_AND_DIFFUSE, m);
}

static void cilindro(double radio, double alto, int cortes, int pilas)
{
    // With no quadric this draws nothing; initGeometry reports that case once.
    if (cuadrica) gluCylinder(cuadrica, radio, radio, alto, cortes, pilas);
}

static void disco(double interior, double exterior, int cortes, int anillos)
{
    // Like cilindro, this silently draws nothing without a quadric.
    if (cuadrica) gluDisk(cuadrica, interior, exterior, cortes, anillos);
}

static void plano(GLenum plano, double a, double b, double c, double d)
{
    // GL stores the plane in eye coordinates, using the modelview in force at this call. Where
    // plano stands relative to the glRotatef calls therefore decides which half is kept: points
    // with a·x + b·y + c·z + d ≥ 0.
    const GLdouble ecuacion[4] = {a, b, c, d};
    glClipPlane(plano, ecuacion);
}

// Turns a model, whose face looks towards +z, to face its direction of motion.
static void girar(Direccion d)
{
    // The models face +z. ABAJO and QUIETO need no turn, ARRIBA is a half turn, and the sides are
    // quarter turns about y.
    switch (d) {
        case ARRIBA:
            glRotatef(180, 0, 1, 0);
            break;
        case DERECHA:
            glRotatef(90, 0, 1, 0);
            break;
        case IZQUIERDA:
            glRotatef(-90, 0, 1, 0);
            break;
        default:
            break;
    }
}

// Maps each GhostType to its global list name. Any other value gives nullptr, which makeGhost and
// drawGhost treat as nothing to do.
static int* listaDe(GhostType tipo)
{
    switch (tipo) {
        case RED_GHOST:
            return &vred_ghost;
        case CYAN_GHOST:
            return &vcyan_ghost;
        case ORANGE_GHOST:
            return &vorange_ghost;
        case PINK_GHOST:
            return &vpink_ghost;
        case TRANSP_GHOST:
            return &vtransp_ghost;
        case OJOS_GHOST:
            return &vojos_ghost;
    }
    return nullptr;
}

static void ojosFantasma()
{
    // Two white eyeballs, flattened in z, sit 18° either side of +z just inside the unit body.
    // Then the black pupils sit at radius 1 on the surface. Only front faces take the material.
    pintar(BLANCO, GL_FRONT);
    for (float a : {18.0f, -18.0f}) {
        glPushMatrix();
        glRotatef(a, 0, 1, 0);
        glTranslatef(0, 0, 0.93f);
        glScalef(0.6f, 1, 0.3f);
        glutSolidSphere(0.4, 20, 20);
        glPopMatrix();
    }
    pintar(NEGRO, GL_FRONT);
    for (float a : {18.0f, -18.0f}) {
        glPushMatrix();
        glRotatef(a, 0, 1, 0);
        glTranslatef(0, 0, 1);
        glutSolidSphere(0.1, 20, 20);
        glPopMatrix();
    }
}

static void faldaFantasma(float s)
{
    // A band around the unit circle from y = -1.6 up to s + 0.01. The 0.01 overlaps the cylinder's
    // lower end so no seam shows.
    glPushMatrix();
    glTranslatef(0, -1.6f, 0);
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= 360; i += 5) {
        float x = std::cos(i * PI_MODELOS / 180);
        float z = std::sin(i * PI_MODELOS / 180);
        float yb = 0;
        // Splits each 60° into a 20° flat part, yb = 0, and a 40° scallop. std::abs returns an int
        // here, so /5 truncates and the scallop rises in steps. For i = 20, |40−20|/5 = 4, t = 0
        // and yb = 0. For i = 40, t = π/2 and yb = s. For i = 55, |−15|/5 = 3, t = π/8 and yb =
        // s·sin 22.5°.
        if ((i / 20) % 3 != 0) {
            float t = (4 - std::abs(40 - i % 60) / 5) * PI_MODELOS / 8;
            yb = s * std::sin(t);
        }
        glNormal3f(x, 0, z);
        glVertex3f(x, yb, z);
        glNormal3f(x, 0, z);
        glVertex3f(x, s + 0.01f, z);
    }
    glEnd();
    glPopMatrix();
}

static void cuerpoFantasma(GhostType tipo)
{
    // s = sin 20° ≈ 0.342. The cylinder spans 1.6 − s ≈ 1.258 downward and the skirt covers the
    // rest down to −1.6.
    const float s = std::sin(20 * PI_MODELOS / 180);
    pintar(COLOR_FANTASMA[tipo]);
    // This lift is not pushed, so it is compiled into the list and applies to everything after it.
    // drawGhost's push and pop keep it from leaking.
    glTranslatef(0, 0.5f, 0);

    glPushMatrix();
    // The plane is set before the 90° turn, so it keeps y ≥ −0.1 in the ghost's frame: the top
    // hemisphere plus a sliver. The turn only reorients the sphere's poles.
    plano(GL_CLIP_PLANE0, 0, 1, 0, 0.1);
    glEnable(GL_CLIP_PLANE0);
    glRotatef(90, 1, 0, 0);
    glutSolidSphere(1, 36, 36);
    glDisable(GL_CLIP_PLANE0);
    glPopMatrix();

    glPushMatrix();
    // A quadric cylinder runs along +z. Turned +90° about x it runs down −y from the equator.
    glRotatef(90, 1, 0, 0);
    cilindro(1, 1.6 - s, 36, 20);
    glPopMatrix();

    faldaFantasma(s);
    ojosFantasma();

    // Two flattened, tilted ellipsoids above the eyes. They take the black that ojosFantasma left
    // as the current material.
    glPushMatrix();
    glRotatef(18, 0, 1, 0);
    glRotatef(10, 0, 0, 1);
    glTranslatef(0.12f, 0.5f, 0.95f);
    glScalef(0.23f, 0.08f, 0.08f);
    glutSolidSphere(1, 20, 20);
    glPopMatrix();
    glPushMatrix();
    glRotatef(-18, 0, 1, 0);
    glRotatef(-20, 0, 0, 1);
    glTranslatef(-0.2f, 0.48f, 0.95f);
    glScalef(0.23f, 0.08f, 0.08f);
    glutSolidSphere(1, 20, 20);
    glPopMatrix();
}

void makeGhost(GhostType tipo)
{
    // Every call allocates a fresh list and stores its name through listaDe. Only the GL state
    // compiled here is recorded.
    int* lista = listaDe(tipo);
    if (!lista) return;
    *lista = glGenLists(1);
    glNewList(*lista, GL_COMPILE);
    if (tipo == OJOS_GHOST)
        ojosFantasma();
    else
        cuerpoFantasma(tipo);
    glEndList();
}

void drawGhost(GhostType tipo, float x, float y, float z, Direccion d)
{
    int* lista = listaDe(tipo);
    if (!lista) return;
    // The push and pop contain both the model's own lift and the turn from girar.
    glPushMatrix();
    glTranslatef(x, y, z);
    girar(d);
    glCallList(*lista);
    glPopMatrix();
}

// One sphere of an eye riding on the upper jaw: tilted by tilt about x, turned by e about y.
static void esferaOjo(const GLfloat* color, float tilt, float e, float tx, float ty, float tz, float escalaZ,
                      double radio)
{
    // The rotations come before the translation, so the sphere is carried along the turned z axis.
    // tilt raises it with the upper jaw, and e swings it to one side.
    pintar(color);
    glPushMatrix();
    glRotatef(tilt, 1, 0, 0);
    glRotatef(e, 0, 1, 0);
    glTranslatef(tx, ty, tz);
    if (escalaZ != 1) glScalef(1, 1, escalaZ);
    glutSolidSphere(radio, 20, 20);
    glPopMatrix();
}

// Eyeball, pupil and iris; `lado` mirrors the second eye.
static void ojoNomper(float a, float e, float lado)
{
    // Eyeball at −30 − a, pupil and iris at −25 − a: all follow the upper jaw as a grows. lado
    // flips the x offsets so the second eye mirrors the first.
    esferaOjo(BLANCO, -30 - a, e, 0, 0, 0.85f, 1, 0.25);
    esferaOjo(NEGRO, -25 - a, e, -0.05f * lado, -0.05f, 0.98f, 1.5f, 0.09);
    esferaOjo(IRIS, -25 - a, e, -0.02f * lado, 0.02f, 0.91f, 1.2f, 0.17);
}

void drawNomper(float a, float x, float y, float z, Direccion d)
{
    // a is the half-opening of the mouth in degrees. With BOCA_RECHAZO = 15 the jaws part by 30°
    // at the front.
    glPushMatrix();
    glTranslatef(x, y, z);
    girar(d);

    pintar(AMARILLO);
    // Each hemisphere sets its plane inside its own rotated frame. The upper one, turned by −a,
    // keeps y ≥ 0 and tips its front up. The lower one, turned by +a, keeps y ≤ 0 and tips its
    // front down.
    glEnable(GL_CLIP_PLANE0);
    glPushMatrix();
    glRotatef(-a, 1, 0, 0);
    plano(GL_CLIP_PLANE0, 0, 1, 0, 0);
    glutSolidSphere(1, 30, 30);
    glPopMatrix();
    glPushMatrix();
    glRotatef(a, 1, 0, 0);
    plano(GL_CLIP_PLANE0, 0, -1, 0, 0);
    glutSolidSphere(1, 30, 30);
    glPopMatrix();
    glDisable(GL_CLIP_PLANE0);

    // Set after girar, in the model's frame, so it keeps z ≥ 0. Only the front halves of the cut
    // faces are drawn, where the jaws part. Their rear halves would lie inside the joined body.
    plano(GL_CLIP_PLANE1, 0, 0, 1, 0);
    glEnable(GL_CLIP_PLANE1);
    for (int cara = 0; cara < 2; ++cara) {
        for (int parte = 0; parte < 2; ++parte) {
            glPushMatrix();
            // gluDisk lies in z = 0. The turns lay each disc onto one jaw's cut face: 180° about z
            // then 90 − a for the upper jaw, 90 + a for the lower. Each face gets a thin yellow
            // rim (0.98 to 1) and a red inner disc.
            if (cara == 0) {
                glRotatef(180, 0, 0, 1);
                glRotatef(90 - a, 1, 0, 0);
            } else {
                glRotatef(90 + a, 1, 0, 0);
            }
            if (parte == 0) {
                pintar(AMARILLO);
                disco(0.98, 1.0, 40, 2);
            } else {
                pintar(ROJO_BOCA);
                disco(0, 0.98, 40, 20);
            }
            glPopMatrix();
        }
    }
    glDisable(GL_CLIP_PLANE1);

    // Eyes at ±20° about y, mirrored through lado.
    ojoNomper(a, 20, 1);
    ojoNomper(a, -20, -1);

    pintar(NEGRO);
    // Two black ellipsoids ride with the upper jaw through the 30 − a tilt and mirror across the
    // face through lado.
    for (float lado : {1.0f, -1.0f}) {
        glPushMatrix();
        glRotatef(30 - a, 1, 0, 0);
        glRotatef(30 * lado, 0, 1, 0);
        glTranslatef(0.05f * lado, 0.9f, 0.3f);
        glRotatef(20 * lado, 0, 0, 1);
        glScalef(0.9f, 0.2f, 0.2f);
        glutSolidSphere(0.3, 10, 10);
        glPopMatrix();
    }

    // Leaves white as the current colour and material for whatever is drawn next without its own.
    pintar(BLANCO);
    glPopMatrix();
}

void drawPelotas()
{
    // The material only: the current colour stays as the last piece drawn left it.
    const GLfloat blanco[4] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, blanco);
    // Cell (r, c) is centred at x = (c + 1)·1.2 − 0.2, so c = 0 gives 1.0 and c = 1 gives 2.2. z
    // follows r the same way. A PELOTA is a small sphere at height 0.8; a PASTILLA is a larger one
    // at 0.6.
    for (int r = 0; r < FILAS; ++r) {
        for (int c = 0; c < COLUMNAS; ++c) {
            float x = (c + 1) * 1.2 - 0.2;
            float z = (r + 1) * 1.2 - 0.2;
            if (tablero[r][c].contenido == PELOTA) {
                // Only the colour changes here. The white material set before the loop does the
                // lit case.
                glColor3fv(BLANCO);
                glPushMatrix();
                glTranslatef(x, 0.8f, z);
                glutSolidSphere(0.24, 10, 10);
                glPopMatrix();
            } else if (tablero[r][c].contenido == PASTILLA) {
                pintar(AMARILLO);
                glPushMatrix();
                glTranslatef(x, 0.6f, z);
                glutSolidSphere(0.4, 10, 10);
                glPopMatrix();
            }
            // Restores white after each cell, because pintar(AMARILLO) changed the material.
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, blanco);
        }
    }
}

static void materialMuro()
{
    // Specular and shininess are never reset. They stay in force for everything drawn after a wall
    // piece, the door included.
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, ESPECULAR_MURO);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, BRILLO_MURO);
    pintar(AZUL_MURO);
}

static const float ALTO_MURO = 1.5f;  // the wall section: radius 0.2 across, 0.3 high
static const double RADIO_MURO = 0.2;

void drawPipe(float largo, bool tapa)
{
    // A radius-0.2 cylinder along +z, clipped to y ≥ 0, then stretched by 1.5 in y. The glScalef
    // is not pushed: it also stretches the cap and stays on the caller's matrix, which
    // dibujarPieza pops.
    materialMuro();
    plano(GL_CLIP_PLANE0, 0, 1, 0, 0);
    glEnable(GL_CLIP_PLANE0);
    glScalef(1, ALTO_MURO, 1);
    cilindro(RADIO_MURO, largo, 10, 2);
    glDisable(GL_CLIP_PLANE0);
    // The cap is a half sphere at the start of the pipe. The plane is set after the scale and
    // before the turn. The turn only changes the sphere's tessellation, since a sphere is the same
    // at any angle.
    if (tapa) {
        glPushMatrix();
        plano(GL_CLIP_PLANE0, 0, 1, 0, 0);
        glEnable(GL_CLIP_PLANE0);
        glRotatef(90, 1, 1, 1);
        glutSolidSphere(RADIO_MURO, 10, 10);
        glDisable(GL_CLIP_PLANE0);
        glPopMatrix();
    }
}

// One arm of the elbow, starting at (x, 0, z) of the elbow frame, cut on its diagonal by `corte`.
static void brazoCodo(float x, float z, float giro, const GLdouble* corte)
{
    static const double LARGO_BRAZO = 1.2;
    // The cut plane is given in the arm's own frame. For the first arm, arm point (xa, za) lies at
    // elbow (1 − za, xa), so xa − za + 1 ≥ 0 becomes x + z ≥ 0. For the second, za = z + 1 turns
    // −xa − za + 1 ≥ 0 into x + z ≤ 0.
    glPushMatrix();
    glTranslatef(x, 0, z);
    if (giro != 0) glRotatef(giro, 0, -1, 0);
    plano(GL_CLIP_PLANE0, 0, 1, 0, 0);
    glClipPlane(GL_CLIP_PLANE1, corte);
    glEnable(GL_CLIP_PLANE0);
    glEnable(GL_CLIP_PLANE1);
    glScalef(1, ALTO_MURO, 1);
    cilindro(RADIO_MURO, LARGO_BRAZO, 10, 2);
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
    glPopMatrix();
}

void drawCodo()
{
    // A right-angled corner at the origin. One arm runs from (1, 0, 0) along −x to −0.2; the other
    // from (0, 0, −1) along +z to 0.2. Each is mitred on the line x + z = 0, so they meet without
    // overlap.
    static const GLdouble CORTE_X[4] = {1, 0, -1, 1};   // keeps x + z >= 0 of the elbow frame
    static const GLdouble CORTE_Z[4] = {-1, 0, -1, 1};  // keeps x + z <= 0
    materialMuro();
    brazoCodo(1, 0, 90, CORTE_X);
    brazoCodo(0, -1, 0, CORTE_Z);
}

// One wall piece of the maze: a half-pipe (length > 0) or an elbow (length 0).
struct Pieza {
    float x, z;
    float giro;        // degrees about +y
    // Applied before giro, so they stretch world axes, not the piece's own. {2.2, 7.6, 90, 1, 3,
    // 1.8} turns a pipe to run along +x and makes it three times as thick along z.
    float escX, escZ;  // stretch along the world axes
    // CODO (0) selects an elbow; any other value is the half-pipe's length.
    float largo;
    // Adds a half-sphere cap at the start of a pipe; elbows ignore it.
    bool tapa;
};

static const float CODO = 0;

// Pieces 1 to 119 come before the door, 120 to 123 after it.
static const Pieza PIEZAS[] = {
    {0, 0, -90, 1, 1, CODO, false},         {1, 0, 90, 1, 1, 13.2f, false},
    {15.2f, 0, 180, 1, 1, CODO, false},     {15.2f, 1, 0, 1, 1, 2.4f, false},
    {15.2f, 4.4f, 0, 1, 1, CODO, false},    {16.8f, 4.4f, 90, 1, 1, CODO, false},
    {16.8f, 1, 0, 1, 1, 2.4f, false},       {16.8f, 0, -90, 1, 1, CODO, false},
    {17.8f, 0, 90, 1, 1, 13.2f, false},     {32, 0, 180, 1, 1, CODO, false},
    {32, 1, 0, 1, 1, 8.4f, false},          {32, 10.4f, 90, 1, 1, CODO, false},
    {31, 10.4f, -90, 1, 1, 3.6f, false},    {26.4f, 10.4f, -90, 1, 1, CODO, false},
    {26.4f, 11.4f, 0, 1, 1, 2.8f, false},   {26.4f, 15.2f, 0, 1, 1, CODO, false},
    {32, 15.2f, -90, 1, 1, 4.8f, true},     {32, 18, -90, 1, 1, 4.8f, true},
    {26.4f, 18, -90, 1, 1, CODO, false},    {26.4f, 19, 0, 1, 1, 2.6f, false},
    {26.4f, 22.6f, 0, 1, 1, CODO, false},   {27.4f, 22.6f, 90, 1, 1, 3.6f, false},
    {32, 22.6f, 180, 1, 1, CODO, false},    {32, 23.6f, 0, 1, 1, 3.8f, false},
    {32, 28.4f, 90, 1, 1, CODO, false},     {30, 28.4f, -90, 1, 1, CODO, false},
    {30, 29.8f, 0, 1, 1, CODO, false},      {32, 29.8f, 180, 1, 1, CODO, false},
    {32, 30.8f, 0, 1, 1, 3.8f, false},      {32, 35.6f, 90, 1, 1, CODO, false},
    {1, 35.6f, 90, 1, 1, 30, false},        {0, 35.6f, 0, 1, 1, CODO, false},
    {0, 30.8f, 0, 1, 1, 3.8f, false},       {0, 29.8f, -90, 1, 1, CODO, false},
    {2, 29.8f, 90, 1, 1, CODO, false},      {2, 28.6f, 180, 1, 1, CODO, false},
    {0, 28.6f, 0, 1, 1, CODO, false},       {0, 23.8f, 0, 1, 1, 3.8f, false},
    {0, 22.8f, -90, 1, 1, CODO, false},     {1, 22.8f, 90, 1, 1, 3.6f, false},
    {5.6f, 22.8f, 90, 1, 1, CODO, false},   {5.6f, 19, 0, 1, 1, 2.8f, false},
    {5.6f, 18, 180, 1, 1, CODO, false},     {0, 18, 90, 1, 1, 4.8f, true},
    {0, 15.2f, 90, 1, 1, 4.8f, true},       {5.6f, 15.2f, 90, 1, 1, CODO, false},
    {5.6f, 11.8f, 0, 1, 1, 2.4f, false},    {5.6f, 10.8f, 180, 1, 1, CODO, false},
    {1, 10.8f, 90, 1, 1, 3.6f, false},      {0, 10.8f, 0, 1, 1, CODO, false},
    {0, 1, 0, 1, 1, 8.8f, false},           {2.4f, 2.4f, -90, 1, 1, CODO, false},
    {3.4f, 2.4f, 90, 1, 1, 1.2f, false},    {3.4f, 4.4f, 90, 1, 1, 1.2f, false},
    {5.6f, 2.4f, 180, 1, 1, CODO, false},   {2.4f, 4.4f, 0, 1, 1, CODO, false},
    {5.6f, 4.4f, 90, 1, 1, CODO, false},    {8.4f, 2.4f, -90, 1, 1, CODO, false},
    {12.8f, 2.4f, 180, 1, 1, CODO, false},  {8.4f, 4.4f, 0, 1, 1, CODO, false},
    {12.8f, 4.4f, 90, 1, 1, CODO, false},   {9.4f, 2.4f, 90, 1, 1, 2.4f, false},
    {9.4f, 4.4f, 90, 1, 1, 2.4f, false},    {19.2f, 2.4f, -90, 1, 1, CODO, false},
    {23.6f, 2.4f, 180, 1, 1, CODO, false},  {19.2f, 4.4f, 0, 1, 1, CODO, false},
    {23.6f, 4.4f, 90, 1, 1, CODO, false},   {20.2f, 2.4f, 90, 1, 1, 2.4f, false},
    {20.2f, 4.4f, 90, 1, 1, 2.4f, false},   {26.4f, 2.4f, -90, 1, 1, CODO, false},
    {29.6f, 2.4f, 180, 1, 1, CODO, false},  {26.4f, 4.4f, 0, 1, 1, CODO, false},
    {29.6f, 4.4f, 90, 1, 1, CODO, false},   {27.4f, 2.4f, 90, 1, 1, 1.2f, false},
    {27.4f, 4.4f, 90, 1, 1, 1.2f, false},   {2.2f, 7.6f, 90, 1, 3, 1.8f, true},
    {5.8f, 7.6f, -90, 1, 3, 1.8f, true},    {26.2f, 7.6f, 90, 1, 3, 1.8f, true},
    {29.8f, 7.6f, -90, 1, 3, 1.8f, true},   {8.8f, 18, 0, 3, 1, 2.4f, true},
    {8.8f, 22.6f, 180, 3, 1, 2.4f, true},   {23.2f, 18, 0, 3, 1, 2.4f, true},
    {23.2f, 22.6f, 180, 3, 1, 2.4f, true},  {8.2f, 25.6f, 90, 1, 3, 2.4f, true},
    {13, 25.6f, -90, 1, 3, 2.4f, true},     {19, 25.6f, 90, 1, 3, 2.4f, true},
    {23.8f, 25.6f, -90, 1, 3, 4.8f, true},  {11.8f, 7.6f, 90, 1, 3, 4.8f, true},
    {20.2f, 7.6f, -90, 1, 3, 4.8f, true},   {16, 11.6f, 180, 3, 1, 4.2f, true},
    {8.8f, 7, 0, 3, 1, 4.2f, true},         {8.8f, 15.2f, 180, 3, 1, 4.2f, true},
    {13, 11.2f, -90, 1, 3, 4.2f, true},     {23.2f, 7, 0, 3, 1, 4.2f, true},
    {23.2f, 15.2f, 180, 3, 1, 4.2f, true},  {19.2f, 11.2f, 90, 1, 3, 4.2f, true},
    {11.8f, 22, 90, 1, 3, 4.2f, true},      {20.2f, 22, -90, 1, 3, 4.2f, true},
    {16, 25.8f, 180, 3, 1, 3.8f, true},     {11.8f, 29.2f, 90, 1, 3, 4.2f, true},
    {20.2f, 29.2f, -90, 1, 3, 4.2f, true},  {16, 33.4f, 180, 3, 1, 4.2f, true},
    {5.4f, 25.6f, 180, 3, 3, CODO, false},  {5.4f, 29.8f, 180, 3, 1, 3.6f, true},
    {2.4f, 25.6f, 90, 1, 3, 2.4f, true},    {27, 25.6f, -90, 3, 3, CODO, false},
    {27, 29.8f, 180, 3, 1, 3.6f, true},     {29.6f, 25.6f, -90, 1, 3, 2.4f, true},
    {2.2f, 32.8f, 90, 1, 3, 5.4f, true},    {13, 32.8f, -90, 1, 3, 5.4f, true},
    {8.8f, 28.6f, 0, 3, 1, 4.2f, true},     {19, 32.8f, 90, 1, 3, 5.4f, true},
    {29.8f, 32.8f, -90, 1, 3, 5.4f, true},  {23.2f, 28.6f, 0, 3, 1, 4.2f, true},
    {11.6f, 14.4f, -90, 1, 1, CODO, false}, {20, 14.4f, 180, 1, 1, CODO, false},
    {20, 18.8f, 90, 1, 1, CODO, false},     {11.6f, 18.8f, 0, 1, 1, CODO, false},
    {14, 14.4f, -90, 1, 1, 1.4f, true},     {17.8f, 14.4f, 90, 1, 1, 1.8f, true},
    {12, 18.8f, 90, 1, 1, 7.2f, false},     {11.6f, 15, 0, 1, 1, 3.6f, false},
    {20, 15, 0, 1, 1, 3.6f, false},
};
static const int NUM_PIEZAS = sizeof PIEZAS / sizeof PIEZAS[0];
// The door is drawn between entry 119 and entry 120. Inserting a piece earlier in the table moves
// the door unless this count is changed too.
static const int PIEZAS_ANTES_PUERTA = 119;

static void dibujarPieza(const Pieza& p)
{
    glPushMatrix();
    // The order is translate, then scale, then turn, which makes escX and escZ act along world
    // axes. The calls skipped for identity values would change nothing.
    if (p.x != 0 || p.z != 0) glTranslatef(p.x, 0, p.z);
    if (p.escX != 1 || p.escZ != 1) glScalef(p.escX, 1, p.escZ);
    if (p.giro != 0) glRotatef(p.giro, 0, 1, 0);
    if (p.largo == CODO)
        drawCodo();
    else
        drawPipe(p.largo, p.tapa);
    glPopMatrix();
}

// Below y = 0, where the wall pieces begin.
static const float Y_SUELO = -0.44f;

// One floor tile facing up, with the normal given before every vertex.
static void baldosa(float x0, float z0, float x1, float z1)
{
    glBegin(GL_POLYGON);
    glNormal3f(0, 1, 0);
    glVertex3f(x0, Y_SUELO, z0);
    glNormal3f(0, 1, 0);
    glVertex3f(x0, Y_SUELO, z1);
    glNormal3f(0, 1, 0);
    glVertex3f(x1, Y_SUELO, z1);
    glNormal3f(0, 1, 0);
    glVertex3f(x1, Y_SUELO, z0);
    glEnd();
}

static void suelo()
{
    // Many small tiles rather than one quad: light 0 is positional and lit per vertex.
    static const int TIRAS_X = 32, TIRAS_Z = 35;
    glPushMatrix();
    pintar(COLOR_SUELO);
    // 32 by 35 unit tiles cover x from −0.2 to 31.8 and z from 0 to 35. A 0.4-wide column to x =
    // 32.2, a 0.7-deep row to z = 35.7 and their corner tile finish the area under the outer
    // walls.
    for (int i = 0; i < TIRAS_X; ++i)
        for (int z0 = 0; z0 < TIRAS_Z; ++z0) baldosa(-0.2f + i, z0, -0.2f + i + 1, z0 + 1);
    for (int z0 = 0; z0 < TIRAS_Z; ++z0) baldosa(31.8f, z0, 32.2f, z0 + 1);
    for (int i = 0; i < TIRAS_X; ++i) baldosa(-0.2f + i, 35, -0.2f + i + 1, 35.7f);
    baldosa(31.8f, 35, 32.2f, 35.7f);
    glPopMatrix();
}

static void puerta()
{
    glPushMatrix();
    pintar(COLOR_PUERTA);
    // Its own normal, facing the house, so that its lighting does not hang on the piece before it.
    glNormal3f(0, 0, 1);
    glBegin(GL_QUADS);
    // A quad standing in the plane z = 14.4, from x = 13.8 to 17.9 and y = −0.4 to 0.8.
    glVertex3f(13.8f, -0.4f, 14.4f);
    glVertex3f(17.9f, -0.4f, 14.4f);
    glVertex3f(17.9f, 0.8f, 14.4f);
    glVertex3f(13.8f, 0.8f, 14.4f);
    glEnd();
    glPopMatrix();
}

void makeLaberinto()
{
    // Compiled once. The material state each piece leaves is baked in, so drawObjects only replays
    // it. Pellets are not in the list; drawPelotas draws them from tablero.
    laberinto = glGenLists(1);
    glNewList(laberinto, GL_COMPILE);
    suelo();
    for (int i = 0; i < PIEZAS_ANTES_PUERTA; ++i) dibujarPieza(PIEZAS[i]);
    puerta();
    for (int i = PIEZAS_ANTES_PUERTA; i < NUM_PIEZAS; ++i) dibujarPieza(PIEZAS[i]);
    glEndList();
}

void drawObjects()
{
    glCallList(laberinto);
}

void initGeometry()
{
    // Needs a current GL context. A second call reuses the quadric but builds new lists. The loop
    // covers all six ghost types, 0 to 5.
    if (!cuadrica) cuadrica = gluNewQuadric();
    if (!cuadrica)
        std::fprintf(stderr, "maze6: no GLU quadric could be made; cylinders and discs are left out\n");
    for (int t = RED_GHOST; t <= OJOS_GHOST; ++t) makeGhost(static_cast<GhostType>(t));
    makeLaberinto();
}
