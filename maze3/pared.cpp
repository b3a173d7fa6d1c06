// The walls module: one wall and one floor cell in the current view mode, and the wall and floor textures.
#include "pared.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <string>

#include "bitmap.h"

int vista = VISTA_TEXTURADO;
// Indexes both archivosPared and archivosPiso, so one choice sets a matched wall and floor
// texture.
int textura_actual = 3;
GLuint texPared[NUM_TEXTURAS];
GLuint texPiso[NUM_TEXTURAS];

const char* const archivosPared[NUM_TEXTURAS] = {
    "texturas/pared/default.bmp", "texturas/pared/flores.bmp",   "texturas/pared/fuego.bmp",
    "texturas/pared/madera.bmp",  "texturas/pared/ladrillo.bmp", "texturas/pared/ladrillo2.bmp",
    "texturas/pared/hielo.bmp",   "texturas/pared/metal.bmp",    "texturas/pared/queso.bmp"};
const char* const archivosPiso[NUM_TEXTURAS] = {
    "texturas/piso/default.bmp", "texturas/piso/pasto.bmp",  "texturas/piso/carbon.bmp",
    "texturas/piso/madera2.bmp", "texturas/piso/marmol.bmp", "texturas/piso/arena.bmp",
    "texturas/piso/hielo2.bmp",  "texturas/piso/acero.bmp",  "texturas/piso/cafe.bmp"};
// Replaceable like the function pointers in main, so the mipmap upload step can be substituted.
GLint (*construirMipmaps)(GLenum, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*) = gluBuild2DMipmaps;

static const int NUM_VISTAS = 4;
static const GLubyte GRIS_SUSTITUTO[3] = {128, 128, 128};  // stands in for an image that cannot be read

// Textures

void cargarTextura(GLuint tex, const char* archivo)
{
    // Bound first, so every later upload and parameter call in this function goes to tex.
    glBindTexture(GL_TEXTURE_2D, tex);
    InfoBMP info;
    std::string error;
    const std::vector<unsigned char> pixeles = LoadDIBitmap(archivo, info, error);
    // An empty pixel vector is taken as a failed read, with the reason left in error.
    bool cargada = !pixeles.empty();
    if (cargada) {
        // A negative height marks a BMP stored top to bottom, so its absolute value is passed; 3
        // asks for three colour components.
        const GLint r = construirMipmaps(GL_TEXTURE_2D, 3, info.ancho, info.alto < 0 ? -info.alto : info.alto,
                                         GL_RGB, GL_UNSIGNED_BYTE, pixeles.data());
        // gluBuild2DMipmaps returns 0 on success and a GLU error code otherwise, which
        // gluErrorString turns into text.
        if (r != 0) {
            const GLubyte* motivo = gluErrorString((GLenum)r);
            error =
                std::string("cannot upload the image (") + (motivo ? (const char*)motivo : "GLU error") + ")";
            cargada = false;
        }
    }
    if (!cargada) {
        std::fprintf(stderr, "%s: %s; a plain grey texture stands in for it\n", archivo, error.c_str());
        // A 1x1 RGB row is 3 bytes, not a multiple of the default 4-byte alignment, so alignment 1
        // is set for this upload and 4 is restored after it.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, GRIS_SUSTITUTO);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void npIniciarEscenario()
{
    // Needs a current GL context; init calls it after the window exists and before any cell is
    // drawn.
    glGenTextures(NUM_TEXTURAS, texPared);
    glGenTextures(NUM_TEXTURAS, texPiso);
    for (int i = 0; i < NUM_TEXTURAS; i++) cargarTextura(texPared[i], archivosPared[i]);
    for (int i = 0; i < NUM_TEXTURAS; i++) cargarTextura(texPiso[i], archivosPiso[i]);
    // The cube and the two squares are compiled once here with their materials, so npDrawCube and
    // npDrawSquare only call the lists.
    glNewList(LISTA_CUBO, GL_COMPILE);
    npDrawSolidCube();
    glEndList();
    glNewList(LISTA_CUADRADO_ALAMBRE, GL_COMPILE);
    npDrawWireSquare();
    glEndList();
    glNewList(LISTA_CUADRADO, GL_COMPILE);
    npDrawSolidSquare();
    glEndList();
}

void npSetVista(int v)
{
    // No range check; a value outside the named modes falls to the wireframe case of the draw
    // functions.
    vista = v;
}

void npSiguienteVista()
{
    // Cycles through 0 to 3 and wraps back to 0.
    vista++;
    if (vista == NUM_VISTAS) vista = 0;
}

void npSetTextura(int t)
{
    // No range check; the menu passes only 0 to 8.
    textura_actual = t;
}

void npSiguienteTextura()
{
    textura_actual++;
    if (textura_actual >= NUM_TEXTURAS) textura_actual = 0;
}

void npActivarTextura(int c)
{
    // Any cell kind other than CASILLA_PARED takes the floor texture.
    glBindTexture(GL_TEXTURE_2D, c == CASILLA_PARED ? texPared[textura_actual] : texPiso[textura_actual]);
}

// Cells

void npDrawCube()
{
    // glShadeModel is global state, so the flat or smooth mode set here stays for whatever is
    // drawn next, including the textured and wire modes.
    switch (vista) {
        case VISTA_FACETADO:
            glShadeModel(GL_FLAT);
            glCallList(LISTA_CUBO);
            break;
        case VISTA_INTERPOLADO:
            glShadeModel(GL_SMOOTH);
            glCallList(LISTA_CUBO);
            break;
        case VISTA_TEXTURADO:
            // Texturing is on only around the list call, so the rest of the scene draws
            // untextured.
            glEnable(GL_TEXTURE_2D);
            npActivarTextura(CASILLA_PARED);
            glCallList(LISTA_CUBO);
            glDisable(GL_TEXTURE_2D);
            break;
        default:
            glutWireCube(1);
            break;
    }
}

void npDrawSquare()
{
    switch (vista) {
        case VISTA_FACETADO:
            glShadeModel(GL_FLAT);
            glCallList(LISTA_CUADRADO);
            break;
        case VISTA_INTERPOLADO:
            glShadeModel(GL_SMOOTH);
            glCallList(LISTA_CUADRADO);
            break;
        case VISTA_TEXTURADO:
            glEnable(GL_TEXTURE_2D);
            npActivarTextura(CASILLA_PISO);
            glCallList(LISTA_CUADRADO);
            glDisable(GL_TEXTURE_2D);
            break;
        default:
            glCallList(LISTA_CUADRADO_ALAMBRE);
            break;
    }
}

namespace {

// A corner: position, texture coordinates s and t, and colour r, g, b.
struct Vertice {
    GLfloat x, y, z, s, t, r, g, b;
};

// One normal for the whole face, and its four corners in order.
struct Cara {
    GLfloat nx, ny, nz;
    Vertice v[4];
};

// The wall cube stands on the floor of its cell: x and z from -0.5 to 0.5, y from 0 to 1.
const Cara CARAS_CUBO[6] = {
    {0,
     0,
     1,
     {{0.5f, 0, 0.5f, 1, 0, 0, 0, 0.4f},
      {0.5f, 1, 0.5f, 1, 1, 0.5f, 0.5f, 0.5f},
      {-0.5f, 1, 0.5f, 0, 1, 0.3f, 0.6f, 0.2f},
      {-0.5f, 0, 0.5f, 0, 0, 1, 0.2f, 1}}},
    {1,
     0,
     0,
     {{0.5f, 0, 0.5f, 0, 0, 0.2f, 0, 0.6f},
      {0.5f, 0, -0.5f, 1, 0, 0.9f, 0.8f, 0},
      {0.5f, 1, -0.5f, 1, 1, 0.1f, 0.5f, 0.7f},
      {0.5f, 1, 0.5f, 0, 1, 0.3f, 0.4f, 0.1f}}},
    {-1,
     0,
     0,
     {{-0.5f, 1, -0.5f, 0, 1, 0.3f, 0.6f, 0.2f},
      {-0.5f, 1, 0.5f, 1, 1, 0.3f, 0.1f, 0.7f},
      {-0.5f, 0, 0.5f, 1, 0, 0.4f, 0.6f, 0.2f},
      {-0.5f, 0, -0.5f, 0, 0, 0.4f, 0, 0.4f}}},
    {0,
     1,
     0,
     {{0.5f, 1, 0.5f, 1, 0, 0.9f, 0.1f, 0.4f},
      {0.5f, 1, -0.5f, 1, 1, 0.7f, 0.3f, 0.8f},
      {-0.5f, 1, -0.5f, 0, 1, 0.7f, 1.1f, 0},
      {-0.5f, 1, 0.5f, 0, 0, 0, 0.5f, 0.6f}}},
    {0,
     -1,
     0,
     {{-0.5f, 0, 0.5f, 1, 0, 0.2f, 0.2f, 0.2f},
      {-0.5f, 0, -0.5f, 1, 1, 0.5f, 0.7f, 0.3f},
      {0.5f, 0, -0.5f, 0, 1, 0.4f, 0.6f, 0.7f},
      {0.5f, 0, 0.5f, 0, 0, 0.3f, 0, 0.6f}}},
    {0,
     0,
     -1,
     {{0.5f, 0, -0.5f, 1, 0, 0.4f, 0.3f, 0.6f},
      {0.5f, 1, -0.5f, 1, 1, 0.2f, 0.3f, 0.7f},
      {-0.5f, 1, -0.5f, 0, 1, 0.5f, 0.7f, 1},
      {-0.5f, 0, -0.5f, 0, 0, 1, 0, 1}}},
};

// The floor cell: a unit square at y = 0, centred on the cell and facing up, under the cube's
// footprint.
const Cara CARA_PISO = {0,
                        1,
                        0,
                        {{-0.5f, 0, -0.5f, 1, 0, 0.6f, 0.7f, 0.4f},
                         {-0.5f, 0, 0.5f, 1, 1, 0.8f, 0.7f, 0.3f},
                         {0.5f, 0, 0.5f, 0, 1, 0.5f, 0.3f, 0},
                         {0.5f, 0, -0.5f, 0, 0, 0.1f, 0.9f, 0.1f}}};

// Unlike the Nomper's material, ambient and diffuse are set separately.
void material(const GLfloat ambiente[4], const GLfloat difuso[4], const GLfloat especular[4], GLfloat brillo)
{
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambiente);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, difuso);
    glMaterialfv(GL_FRONT, GL_SPECULAR, especular);
    glMaterialf(GL_FRONT, GL_SHININESS, brillo);
}

void cara(GLenum modo, const Cara& c, bool textura)
{
    glBegin(modo);
    // The normal is set once before the corners, so all four share it.
    glNormal3f(c.nx, c.ny, c.nz);
    for (const Vertice& v : c.v) {
        if (textura) glTexCoord2f(v.s, v.t);
        // Colour and texture coordinate must come before glVertex, which takes the current values.
        glColor3f(v.r, v.g, v.b);
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
}

const GLfloat BLANCO[4] = {1, 1, 1, 1};

}  // namespace

void npDrawSolidCube()
{
    static const GLfloat ambiente[4] = {0.5f, 0.5f, 0.5f, 1};
    material(ambiente, BLANCO, BLANCO, 100);
    // Texture coordinates run from 0 to 1 on each face, so one copy of the image covers each face.
    for (const Cara& c : CARAS_CUBO) cara(GL_POLYGON, c, true);
}

void npDrawWireSquare()
{
    material(BLANCO, BLANCO, BLANCO, 15);
    // A line loop without texture coordinates outlines the floor cell.
    cara(GL_LINE_LOOP, CARA_PISO, false);
}

void npDrawSolidSquare()
{
    static const GLfloat gris[4] = {0.6f, 0.6f, 0.6f, 1};
    material(gris, gris, BLANCO, 15);
    cara(GL_POLYGON, CARA_PISO, true);
}
