// maze5's board files: the reader and its imposed ghost house, the file search and order, the cell indices.
#include <sys/stat.h>

#include <algorithm>

#include "maze5_fixture.h"

using namespace maze5test;

namespace {

bool enCasa(int i, int j)
{
    return i >= 10 && i <= 17 && j >= 11 && j <= 15;
}

// The house as every board gets it.
void esperarCasa()
{
    for (int i = 10; i <= 17; i++) {
        EXPECT_EQ(i == 13 || i == 14 ? VACIO : PARED, grilla[i][11]) << i;
        EXPECT_EQ(PARED, grilla[i][15]) << i;
        for (int j = 12; j <= 14; j++)
            EXPECT_EQ(i == 10 || i == 17 ? PARED : VACIO, grilla[i][j]) << i << "," << j;
    }
}

int contar(int codigo)
{
    int n = 0;
    for (int i = 0; i < COLUMNAS; i++) {
        for (int j = 0; j < FILAS; j++) n += grilla[i][j] == codigo;
    }
    return n;
}

}  // namespace

TEST_F(Maze5Test, BoardReaderCodesLinesAndTheImposedHouse)
{
    CarpetaTemporal carpeta;
    // Line 0: codes; line 1: four walls; line 2: 40 characters; line 3 follows a long line; the house
    // area (line 12) is overwritten whatever the file says.
    std::string texto = "Pp Bb.\r\nPPPP\n" + std::string(28, ' ') + "PPPPPPPPPPPP\nP\n";
    for (int j = 4; j < 12; j++) texto += "\n";
    texto += std::string(28, 'P') + "\n";
    leerTablero(grilla, carpeta.escribir("tab.txt", texto).c_str());

    const int linea0[] = {PARED, PARED, VACIO, BOLA, PASTILLA, PASTILLA, PASTILLA, PASTILLA};
    for (int i = 0; i < 8; i++) EXPECT_EQ(linea0[i], grilla[i][0]) << i;  // 'b' and '\r' leave pellets
    for (int i = 0; i < COLUMNAS; i++) {
        EXPECT_EQ(i < 4 ? PARED : PASTILLA, grilla[i][1]) << i;
        EXPECT_EQ(VACIO, grilla[i][2]) << i;
        EXPECT_EQ(i == 0 ? PARED : PASTILLA, grilla[i][3]) << i;
        if (!enCasa(i, 12)) {
            EXPECT_EQ(PARED, grilla[i][12]) << i;
        }
    }
    esperarCasa();
    EXPECT_EQ(PASTILLA, grilla[5][29]);  // the file ended before line 29
}

// Files that end early, hold no text or cannot be opened leave pellets around the house; none of them
// stops the reader (a last long line without a line feed once kept it skipping forever).
TEST_F(Maze5Test, BoardReaderSurvivesShortOddAndMissingFiles)
{
    CarpetaTemporal carpeta;
    Plazo plazo(30);
    std::string binario;
    for (int k = 0; k < 3000; k++) binario += char((k * 37 + 11) % 256);
    const struct {
        const char* caso;
        std::string contenido;
        bool existe;
        int pasillos;  // VACIO cells outside the house
    } casos[] = {
        {"missing file", "", false, 0},
        {"empty file", "", true, 0},
        {"30 empty lines", std::string(30, '\n'), true, 0},
        {"last long line without line feed", std::string(45, ' '), true, 28},
        {"CRLF lines", std::string(28, ' ') + "\r\n" + std::string(28, ' ') + "\r\n", true, 56},
        {"binary bytes", binario, true, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string ruta =
            c.existe ? carpeta.escribir("tab.txt", c.contenido) : carpeta.ruta() + "/nada.txt";
        leerTablero(grilla, ruta.c_str());
        esperarCasa();
        if (c.pasillos >= 0) {
            EXPECT_EQ(c.pasillos + 20, contar(VACIO));  // the house holds 20 empty cells
            EXPECT_EQ(COLUMNAS * FILAS - 40 - c.pasillos, contar(PASTILLA));
        }
    }
}

// A FIFO with no writer, a directory and a link to /dev/zero named like boards: the search lists all but
// the directory, and each one reads at once as a file that cannot be opened, with one line on standard
// error that names it. A missing file says nothing.
TEST_F(Maze5Test, BoardsThatAreNotRegularFilesReadAtOnceAsMissingOnes)
{
    CarpetaTemporal carpeta;
    carpeta.fifo("tab1.txt");
    carpeta.directorio("tab2.txt");
    carpeta.enlaceACeros("tab3.txt");
    Plazo plazo(30);
    EXPECT_EQ((std::vector<std::string>{"tab1.txt", "tab3.txt"}), buscarTableros());
    for (const char* nombre : {"tab1.txt", "tab2.txt", "tab3.txt", "tab4.txt"}) {
        SCOPED_TRACE(nombre);
        for (auto& columna : grilla) {
            for (int& c : columna) c = VACIO;
        }
        testing::internal::CaptureStderr();
        leerTablero(grilla, (carpeta.ruta() + "/" + nombre).c_str());
        const std::string error = testing::internal::GetCapturedStderr();
        esperarCasa();
        EXPECT_EQ(COLUMNAS * FILAS - 40, contar(PASTILLA));
        if (std::string(nombre) == "tab4.txt") {
            EXPECT_EQ("", error);
        } else {
            EXPECT_NE(std::string::npos, error.find(nombre)) << error;
            EXPECT_EQ(1, std::count(error.begin(), error.end(), '\n')) << error;
        }
    }
}

TEST(Maze5Cells, IndexFunctionsTruncateTowardZero)
{
    const struct {
        int (*f)(float);
        float v;
        int esperado;
    } casos[] = {
        {columnaMenos, -13.5f, 0}, {columnaMas, 13.5f, 27}, {filaMenos, 14.5f, 0},
        {filaMas, -14.5f, 29},     {columnaMas, 13.7f, 28}, {columnaMas, 13.65f, 27},
        {columnaMenos, -14.2f, 0}, {columnaMas, 0.0f, 14},  {columnaMenos, 0.0f, 13},
        {filaMas, -7.35f, 22},     {filaMenos, -7.65f, 22}, {filaMas, 14.2f, 1},
    };
    for (const auto& c : casos) EXPECT_EQ(c.esperado, c.f(c.v)) << c.v;
    EXPECT_EQ(PARED, celda(-1, 0));
    EXPECT_EQ(PARED, celda(28, 3));
    EXPECT_EQ(PARED, celda(3, 30));
}

TEST_F(Maze5Test, BoardAndTextureSearchFindsPrefixedFilesInByteOrder)
{
    CarpetaTemporal carpeta;
    for (const char* n :
         {"tab2.txt", "tab10.txt", "tab1.txt", "Tab1.txt", "mytab.txt", "tab1.dat", "texto.txt"}) {
        carpeta.escribir(n, "\n");
    }
    // A name of 250 characters or more does not fit an entry of the list: such a file is passed over.
    carpeta.escribir("tab" + std::string(243, 'x') + ".txt", "\n");
    ASSERT_EQ(0, mkdir((carpeta.ruta() + "/tab.txt").c_str(), 0755));
    const char* texturas[] = {"texZ.bmp",  "texa.bmp", "tex9.bmp", "texB.bmp", "tex10.bmp", "tex2.bmp",
                              "texAa.bmp", "tex_.bmp", "tex.bmp",  "texm.bmp", "texM.bmp",  "tex0.bmp"};
    for (const char* n : texturas) carpeta.escribir(n, "");
    carpeta.escribir("ladrillo.bmp", "");

    const std::vector<std::string> tableros = buscarTableros();
    EXPECT_EQ(3, cantTableros);
    EXPECT_EQ((std::vector<std::string>{"tab1.txt", "tab10.txt", "tab2.txt"}), tableros);

    const std::vector<std::string> lista = buscarTexturas();
    ASSERT_EQ(12, cantTexturas);
    EXPECT_EQ(
        (std::vector<std::string>{"tex.bmp", "tex0.bmp", "tex10.bmp", "tex2.bmp", "tex9.bmp", "texAa.bmp",
                                  "texB.bmp", "texM.bmp", "texZ.bmp", "tex_.bmp", "texa.bmp", "texm.bmp"}),
        lista);
}

TEST_F(Maze5Test, EmptyFolderGivesOneNamelessBoardAndTheNoTextureEntry)
{
    CarpetaTemporal carpeta;
    EXPECT_EQ(std::vector<std::string>{""}, buscarTableros());
    EXPECT_EQ(1, cantTableros);
    EXPECT_EQ(std::vector<std::string>{"No Existen Texturas"}, buscarTexturas());
    EXPECT_EQ(1, cantTexturas);
    // The nameless board: pellets around the house, cleared at once.
    cargarNivel("");
    EXPECT_EQ(COLUMNAS * FILAS - 40, contar(PASTILLA));
}

TEST(Maze5Cells, SortExchangesOnlyWithinTheCountGiven)
{
    std::vector<std::string> lista = {"tab3", "tab1", "tab2", "tab0"};
    ordenarNombres(lista, 3);
    EXPECT_EQ((std::vector<std::string>{"tab1", "tab2", "tab3", "tab0"}), lista);
}
