// The board text read from "level1.txt" and the pipe walls drawn from it.
#include "mapa.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstring>

#include "funciones.h"

namespace {

const char* const ARCHIVO_NIVEL = "level1.txt";
// World units per cell: column c and row r sit at x = 4c, z = 4r, so a length of 4 reaches the
// next cell's centre.
const float LADO = 4;       // world units per cell
const float ALTURA = 2;     // height of the pipes' axis
const double RADIO = 1;     // pipe radius
// CARAS_ALTO also gives the joint sphere's slices and stacks at high detail.
const int CARAS_ALTO = 10;  // sides of a tube at high detail
const int CARAS_BAJO = 4;
const int JUNTA_BAJO = 3;  // slices and stacks of a joint at low detail
// Characters drawn in blue. '_' is not among them and sets its own colour in pieza; any other
// character, such as a space, draws nothing.
const char* const CARACTERES_PARED = "-<>ATaotxy|";

// Display lists of the pieces that recur, at both detail levels, and the board's quadric.
GLuint lista_tubo_h_alto = 0, lista_tubo_v_alto = 0, lista_vertice_alto = 0;
GLuint lista_tubo_h_bajo = 0, lista_tubo_v_bajo = 0, lista_vertice_bajo = 0;
// Recreated by mapaInit. cilindroX and cilindroZ draw with it, so they need mapaInit to have run
// first.
GLUquadric* quadratic = nullptr;

// A cylinder along x from `desde` to `desde + largo`.
void cilindroX(float desde, double largo, int caras)
{
    glPushMatrix();
    glTranslatef(desde, 0, 0);
    // Rotating 90 degrees about y turns the cylinder's +z axis to +x, so after the translation the
    // open tube spans x = desde to desde + largo, with one stack and caras slices.
    glRotatef(90, 0, 1, 0);
    gluCylinder(quadratic, RADIO, RADIO, largo, caras, 1);
    glPopMatrix();
}

// A cylinder along z (north to south) from `desde` to `desde + largo`.
void cilindroZ(float desde, double largo, int caras)
{
    glPushMatrix();
    glTranslatef(0, 0, desde);
    // gluCylinder already runs along +z, so the translation alone places it.
    gluCylinder(quadratic, RADIO, RADIO, largo, caras, 1);
    glPopMatrix();
}

// Compiles the three recurring pieces at one detail level. They are a joint sphere at the cell
// centre, a horizontal tube from x 0 to 4 (to the east neighbour's centre) and a vertical tube
// from z -2 to 2, each tube built from two halves.
void compilarListas(GLuint tuboH, GLuint tuboV, GLuint vertice, int caras, int junta)
{
    glNewList(vertice, GL_COMPILE);
    glutSolidSphere(RADIO, junta, junta);
    glEndList();
    glNewList(tuboH, GL_COMPILE);
    cilindroX(0, 2, caras);
    cilindroX(2, 2, caras);
    glEndList();
    glNewList(tuboV, GL_COMPILE);
    cilindroZ(0, 2, caras);
    cilindroZ(-2, 2, caras);
    glEndList();
}

void pieza(char c, int caras, GLuint tuboH, GLuint tuboV, GLuint vertice)
{
    // The '\0' test is needed because strchr also finds the string's terminator, so a zero byte
    // would otherwise count as a wall.
    if (c != '\0' && std::strchr(CARACTERES_PARED, c)) glColor3f(0, 0, 0.8f);
    switch (c) {
        case '-':
        case '>':
            glCallList(tuboH);
            break;
        case '<':
            // The list plus these two halves give a tube from x = -4 to 4, reaching both
            // neighbours' centres.
            glCallList(tuboH);
            cilindroX(-2, 2, caras);
            cilindroX(-4, 2, caras);
            break;
        case 'x':
            // Same span as '<', x = -4 to 4, made of two whole lengths.
            cilindroX(0, 4, caras);
            cilindroX(-4, 4, caras);
            break;
        case '|':
            glCallList(tuboV);
            break;
        case 'a':
            // One tube from z = -4 to 4, joining the north and south neighbours' centres.
            cilindroZ(-4, 8, caras);
            break;
        case 'y':
            // Adds a stub from z 0 to 2 that overlaps the full -4 to 4 tube.
            cilindroZ(0, 2, caras);
            cilindroZ(-4, 8, caras);
            break;
        case 'A':
            // Together these span z = -4 to 2: the northern neighbour down to halfway into the
            // southern one.
            cilindroZ(0, 2, caras);
            cilindroZ(-4, 4, caras);
            break;
        case 'o':
            glCallList(vertice);
            break;
        case 'T':
        case 't':
            glCallList(vertice);
            // Shifts the vertical tube to z 0 to 4, so it runs south from the joint. The shift
            // stays inside mapaDraw's push and pop for this cell.
            glTranslatef(0, 0, 2);
            glCallList(tuboV);
            break;
        case '_':
            // Draws a pink bar from x = -2 to 2 with a joint at each end. The translations put the
            // joints at +2 and -2 and leave the matrix shifted, which mapaDraw's pop undoes.
            glColor3f(1, 0.6f, 0.6f);
            glTranslatef(2, 0, 0);
            glCallList(vertice);
            glTranslatef(-2, 0, 0);
            cilindroX(0, 2, caras);
            cilindroX(-2, 2, caras);
            glTranslatef(-2, 0, 0);
            glCallList(vertice);
            break;
        default:
            break;
    }
}

}  // namespace

void mapaLeerArchivo(mapa_data* mapa, const char* nombre)
{
    // Filled with spaces first, so a missing, non-regular or short file leaves blank cells, which
    // pieza draws as nothing.
    std::memset(mapa->filas, ' ', sizeof mapa->filas);
    FILE* f = nullptr;
    switch (abrirArchivoRegular(nombre, &f)) {
        case ARCHIVO_AUSENTE:
            std::fprintf(stderr, "%s: cannot be opened; the board is left empty\n", nombre);
            return;
        case ARCHIVO_NO_REGULAR:
            std::fprintf(stderr, "%s: not a regular file; the board is left empty\n", nombre);
            return;
        case ARCHIVO_ABIERTO:
            break;
    }
    size_t leidos = 0;
    // Each record is read whole, 25 bytes, so CR and LF land in columns 23 and 24, which mapaDraw
    // never reaches. After end of file, later reads add 0, and the total check below reports the
    // shortfall.
    for (int k = 0; k < MAPA_FILAS; ++k) leidos += std::fread(mapa->filas[k], 1, MAPA_REGISTRO, f);
    std::fclose(f);
    if (leidos < sizeof mapa->filas)
        std::fprintf(stderr, "%s: only %zu of %zu bytes; the rest of the board is left empty\n", nombre,
                     leidos, sizeof mapa->filas);
}

void mapaInit(mapa_data* mapa)
{
    mapa->detalleAlto = true;
    // A second call frees the six lists of the first before making new ones. glGenLists returns
    // consecutive names, so base plus 0 to 5 are all valid; a current GL context is required.
    if (lista_tubo_h_alto) glDeleteLists(lista_tubo_h_alto, 6);
    const GLuint base = glGenLists(6);
    lista_tubo_h_alto = base;
    lista_tubo_v_alto = base + 1;
    lista_vertice_alto = base + 2;
    lista_tubo_h_bajo = base + 3;
    lista_tubo_v_bajo = base + 4;
    lista_vertice_bajo = base + 5;
    if (quadratic) gluDeleteQuadric(quadratic);
    quadratic = gluNewQuadric();
    gluQuadricNormals(quadratic, GLU_SMOOTH);
    // Gives smooth normals and texture coordinates to every tube drawn with this quadric.
    gluQuadricTexture(quadratic, GL_TRUE);
    mapaLeerArchivo(mapa, ARCHIVO_NIVEL);
    compilarListas(lista_tubo_h_alto, lista_tubo_v_alto, lista_vertice_alto, CARAS_ALTO, CARAS_ALTO);
    compilarListas(lista_tubo_h_bajo, lista_tubo_v_bajo, lista_vertice_bajo, CARAS_BAJO, JUNTA_BAJO);
}

void mapaDraw(mapa_data* mapa)
{
    const bool alto = mapa->detalleAlto;
    const int caras = alto ? CARAS_ALTO : CARAS_BAJO;
    const GLuint tuboH = alto ? lista_tubo_h_alto : lista_tubo_h_bajo;
    const GLuint tuboV = alto ? lista_tubo_v_alto : lista_tubo_v_bajo;
    const GLuint vertice = alto ? lista_vertice_alto : lista_vertice_bajo;
    for (int fila = 0; fila < MAPA_FILAS; ++fila) {
        for (int columna = 0; columna < MAPA_COLUMNAS; ++columna) {
            glPushMatrix();
            // Row 2, column 3 is drawn at (12, 2, 8): columns run along x, rows along z, and pipes
            // sit at height 2.
            glTranslatef(LADO * columna, ALTURA, LADO * fila);
            pieza(mapa->filas[fila][columna], caras, tuboH, tuboV, vertice);
            glPopMatrix();
        }
    }
}
