// The board: its text files of comma-separated cell codes, and the floor and wall pieces in one display list.
#include "tablero.h"

#include <GL/gl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const size_t AUX_BYTES = 100;   // a field keeps at most 99 characters
const size_t LINE_CHARS = 999;  // characters of a line that are read; the rest is ignored
const int WALL_CODE_MIN = 3;
const int WALL_CODE_MAX = 13;

// Heights of the pieces in the board's frame.
const float PARED_ABAJO = -0.6f;
const float PARED_ARRIBA = 0.0f;

// Boxes of the wall pieces in a cell's own axes: x from, x to, z from, z to (-z points to row y + 1).
struct Caja {
    float x1, x2, z1, z2;
};
const Caja BARRA_X = {-0.5f, 0.5f, -0.2f, 0.1f};
const Caja BARRA_Y = {-0.1f, 0.2f, -0.5f, 0.5f};
const Caja BRAZO_X_MAS = {0.0f, 0.5f, -0.2f, 0.1f};
const Caja BRAZO_X_MENOS = {-0.5f, 0.0f, -0.2f, 0.1f};
const Caja BRAZO_Y_MAS = {-0.1f, 0.2f, -0.5f, 0.0f};
const Caja BRAZO_Y_MENOS = {-0.1f, 0.2f, 0.0f, 0.5f};

// The two boxes of each wall code from 3 to 13 (a null second box: one box only; code 9 is a pellet).
const Caja* const PIEZAS[WALL_CODE_MAX - WALL_CODE_MIN + 1][2] = {
    {&BARRA_Y, nullptr},               // 3
    {&BARRA_X, nullptr},               // 4
    {&BRAZO_X_MAS, &BRAZO_Y_MAS},      // 5
    {&BRAZO_X_MENOS, &BRAZO_Y_MAS},    // 6
    {&BRAZO_X_MENOS, &BRAZO_Y_MENOS},  // 7
    {&BRAZO_X_MAS, &BRAZO_Y_MENOS},    // 8
    {nullptr, nullptr},                // 9
    {&BARRA_Y, &BRAZO_X_MENOS},        // 10
    {&BARRA_Y, &BRAZO_X_MAS},          // 11
    {&BARRA_X, &BRAZO_Y_MAS},          // 12
    {&BARRA_X, &BRAZO_Y_MENOS},        // 13
};

// Floor slab, in the board's frame.
const float PISO_X1 = -9.5f, PISO_Y1 = -1.0f, PISO_Z1 = -9.0f;
const float PISO_X2 = 13.0f, PISO_Y2 = -0.5f, PISO_Z2 = 9.5f;

// Reads one line without its end into `line` (at most LINE_CHARS characters, the rest skipped);
// a carriage return before the line feed belongs to the line end. False at the end of the file.
bool leerLinea(FILE* file, char* line)
{
    size_t len = 0;
    int c = fgetc(file);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        if (len < LINE_CHARS) line[len++] = static_cast<char>(c);
        c = fgetc(file);
    }
    if (len > 0 && line[len - 1] == '\r') --len;
    line[len] = '\0';
    return true;
}

void dibujarCaja(const Caja& k, int texture)
{
    dibujarRectangulo(k.x1, PARED_ABAJO, k.z1, k.x2, PARED_ARRIBA, k.z2, texture);
}

}  // namespace

char* getToken(char* line, const char* delimiters)
{
    static char aux[AUX_BYTES];
    if (line[0] == '\0' || line[0] == '\n') return nullptr;
    size_t tabs = strspn(line, "\t");
    if (tabs > 0) memmove(line, line + tabs, strlen(line + tabs) + 1);
    size_t len = strcspn(line, delimiters);
    size_t toLineEnd = strcspn(line, "\n");
    if (toLineEnd < len) len = toLineEnd;
    size_t kept = len < AUX_BYTES - 1 ? len : AUX_BYTES - 1;
    memcpy(aux, line, kept);
    aux[kept] = '\0';
    size_t removed = len + ((line[len] != '\0' && line[len] != '\n') ? 1 : 0);
    memmove(line, line + removed, strlen(line + removed) + 1);
    return aux;
}

int aEntero(const char* field)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(field);
    while (isspace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long long value = 0;
    for (; isdigit(*p); ++p) {
        if (value <= INT_MAX) value = value * 10 + (*p - '0');
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int leerTablero(const char* nombre, int grid[][TAM_BOARD])
{
    FILE* file = abrirRegular(nombre, "r");
    if (file == nullptr) return 0;
    // Read into a copy, so that a file that fails half-way leaves the grid as a missing file does.
    std::vector<int> copia(&grid[0][0], &grid[0][0] + TAM_BOARD * TAM_BOARD);
    char line[LINE_CHARS + 1];
    for (int y = 0; y < TAM_BOARD && leerLinea(file, line); ++y) {
        int x = 0;
        for (char* field = getToken(line, ","); field != nullptr && x < TAM_BOARD;
             field = getToken(line, ","))
            copia[static_cast<size_t>(x++ * TAM_BOARD + y)] = aEntero(field);
    }
    const bool fallo = ferror(file) != 0;
    fclose(file);
    if (fallo) return 0;
    std::copy(copia.begin(), copia.end(), &grid[0][0]);
    return 1;
}

bool celdaAbierta(const int grid[][TAM_BOARD], int x, int y)
{
    if (x < 0 || y < 0 || x >= TAM_BOARD || y >= TAM_BOARD) return false;
    int code = grid[x][y];
    return code <= CELDA_PASTILLA || code == CELDA_PODER;
}

Tablero::Tablero()
{
    pintar();
}

Tablero::~Tablero() {}

void Tablero::pintar() {}

void Tablero::setColor(float r, float g, float b)
{
    color[0] = r;
    color[1] = g;
    color[2] = b;
}

void Tablero::crearDisplayList(int n, int board[][TAM_BOARD])
{
    // The new names are taken before the old ones are given back, so a rebuild never reuses a name.
    int nueva = static_cast<int>(glGenLists(n));
    glNewList(static_cast<GLuint>(nueva), GL_COMPILE);
    dibujar(board);
    glEndList();
    if (callList != 0) glDeleteLists(static_cast<GLuint>(callList), bloqueLista);
    callList = nueva;
    bloqueLista = n;
}

void dibujarRectangulo(float x1, float y1, float z1, float x2, float y2, float z2, int texture)
{
    if (texture >= 0) {
        glColor4f(1, 1, 1, 1);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    }
    const float caras[6][4][3] = {
        {{x1, y2, z2}, {x1, y2, z1}, {x2, y2, z1}, {x2, y2, z2}},
        {{x1, y1, z2}, {x1, y1, z1}, {x2, y1, z1}, {x2, y1, z2}},
        {{x1, y1, z2}, {x1, y1, z1}, {x1, y2, z1}, {x1, y2, z2}},
        {{x2, y1, z2}, {x2, y1, z1}, {x2, y2, z1}, {x2, y2, z2}},
        {{x2, y1, z1}, {x1, y1, z1}, {x1, y2, z1}, {x2, y2, z1}},
        {{x2, y1, z2}, {x1, y1, z2}, {x1, y2, z2}, {x2, y2, z2}},
    };
    const float coords[4][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    for (const auto& cara : caras) {
        glBegin(GL_POLYGON);
        for (int v = 0; v < 4; ++v) {
            glTexCoord2fv(coords[v]);
            glVertex3fv(cara[v]);
        }
        glEnd();
    }
    if (texture >= 0) glDisable(GL_TEXTURE_2D);
}

void Tablero::dibujar(int board[][TAM_BOARD])
{
    switch (tipoDibujo) {
        case WIREFRAME:
            glPushMatrix();
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glColor4f(0, 0, 1, 1);
            dibujarRectangulo(PISO_X1, PISO_Y1, PISO_Z1, PISO_X2, PISO_Y2, PISO_Z2, SIN_TEXTURA);
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            glPopMatrix();
            break;
        case FACETADO:
            glShadeModel(GL_FLAT);
            glPushMatrix();
            glColor4f(0, 0, 0, 1);
            dibujarRectangulo(PISO_X1, PISO_Y1, PISO_Z1, PISO_X2, PISO_Y2, PISO_Z2, SIN_TEXTURA);
            glPopMatrix();
            glShadeModel(GL_SMOOTH);
            break;
        case INTERPOLADO:
            glPushMatrix();
            glColor4f(0, 0, 0, 1);
            dibujarRectangulo(PISO_X1, PISO_Y1, PISO_Z1, PISO_X2, PISO_Y2, PISO_Z2, SIN_TEXTURA);
            glPopMatrix();
            break;
        case TEXTURA:
            glPushMatrix();
            dibujarRectangulo(PISO_X1, PISO_Y1, PISO_Z1, PISO_X2, PISO_Y2, PISO_Z2, texture);
            glPopMatrix();
            break;
        default:
            break;
    }

    int texturaPared = SIN_TEXTURA;
    switch (tipoDibujo) {
        case WIREFRAME:
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glColor3f(0, 0, 1);
            break;
        case FACETADO:
            glShadeModel(GL_FLAT);
            glColor3f(0.5f, 0.5f, 1);
            break;
        case INTERPOLADO:
            glColor3f(0.5f, 0.5f, 1);
            break;
        case TEXTURA:
            texturaPared = TEX_PARED;
            break;
        default:
            break;
    }

    glTranslatef(-10, 0, 10);
    for (int y = 0; y < LADO_PAREDES; ++y) {
        for (int x = 0; x < LADO_PAREDES; ++x) {
            glTranslatef(1, 0, 0);
            int code = board[x][y];
            if (code < WALL_CODE_MIN || code > WALL_CODE_MAX) continue;
            glPushMatrix();
            for (const Caja* caja : PIEZAS[code - WALL_CODE_MIN]) {
                if (caja != nullptr) dibujarCaja(*caja, texturaPared);
            }
            glPopMatrix();
        }
        glTranslatef(-LADO_PAREDES, 0, -1);
    }

    if (tipoDibujo == WIREFRAME) glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (tipoDibujo == FACETADO) glShadeModel(GL_SMOOTH);
}
