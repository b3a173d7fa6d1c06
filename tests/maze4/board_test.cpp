// The board file and the logical board: the real board, cell functions, and short or skewed files.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "maze4_fixture.h"
#include "no_regular.h"

namespace {

namespace regla = m4::regla;

using m4::Juego;

// Writes `bytes` to a temporary file and reads it as the board; standard error of the read in `err`.
class Archivo : public Juego {
   protected:
    void TearDown() override
    {
        if (!ruta.empty()) unlink(ruta.c_str());
    }
    void leer(const std::string& bytes)
    {
        char nombre[] = "/tmp/maze4_boardXXXXXX";
        const int fd = mkstemp(nombre);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(static_cast<ssize_t>(bytes.size()), write(fd, bytes.data(), bytes.size()));
        close(fd);
        ruta = nombre;
        leerRuta(ruta);
    }
    void leerRuta(const std::string& r)
    {
        ::testing::internal::CaptureStderr();
        mapaLeerArchivo(&texto, r.c_str());
        err = ::testing::internal::GetCapturedStderr();
    }
    // 24 lines of 23 characters from `linea(k)`, each ended by `fin`.
    template <class F>
    static std::string tablero(F linea, const std::string& fin = "\r\n")
    {
        std::string s;
        for (int k = 0; k < 24; ++k) s += linea(k) + fin;
        return s;
    }
    mapa_data texto{};
    Info_pos info{};
    std::string ruta, err;
};

TEST_F(Juego, RealBoardGivesItsSpecialCellsPelletsAndValues)
{
    EXPECT_EQ(11, infop->posNomper.x);
    EXPECT_EQ(16, infop->posNomper.y);
    EXPECT_EQ(11, infop->casa.x);
    EXPECT_EQ(9, infop->casa.y);
    EXPECT_EQ(0, infop->tunelOeste.x);
    EXPECT_EQ(22, infop->tunelEste.x);
    EXPECT_EQ(11, infop2.actual[0].x);
    EXPECT_EQ(7, infop2.actual[0].y);
    for (int i = 1; i < NUM_FANTASMAS; ++i) EXPECT_EQ(10, infop2.actual[i].y);
    EXPECT_EQ(regla::PUERTA, infop->celdas[8][11]);
    EXPECT_EQ(regla::TUNEL_OESTE, infop->celdas[11][0]);
    EXPECT_EQ(regla::TUNEL_ESTE, infop->celdas[11][22]);
    EXPECT_EQ(regla::PARED, infop->celdas[0][0]);
    EXPECT_EQ(regla::ABIERTA, infop->celdas[14][11]);  // the cherry's cell

    std::ifstream f(MAZE_DIR "/level1.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_EQ(600u, bytes.size());
    int pellets = 0, poder = 0;
    for (int r = 0; r < 24; ++r) {
        EXPECT_EQ("\r\n", bytes.substr(r * 25 + 23, 2));
        for (int c = 0; c < 23; ++c) {
            pellets += bytes[r * 25 + c] == 'n' || bytes[r * 25 + c] == 'm';
            poder += bytes[r * 25 + c] == 'm';
        }
    }
    EXPECT_EQ(pellets, infop->totalBolas);
    int tipo1 = 0;
    for (int k = 0; k < infop->totalBolas; ++k) tipo1 += infop->bolas[k].tipo;
    EXPECT_EQ(poder, tipo1);
    // Pellets in reading order, at (4 x column, 3, 4 x row).
    EXPECT_EQ(4, infop->bolas[0].x);
    EXPECT_EQ(3, infop->bolas[0].y);
    EXPECT_EQ(4, infop->bolas[0].z);
    EXPECT_EQ(8, infop->bolas[1].x);
}

TEST(Celdas, DirectionsDistancesNeighboursAndRegions)
{
    // Direction from a to b: north first, then east, south, west.
    EXPECT_EQ(NORTE, darDireccion({5, 5}, {6, 4}));
    EXPECT_EQ(ESTE, darDireccion({5, 5}, {6, 6}));
    EXPECT_EQ(SUR, darDireccion({5, 5}, {4, 6}));
    EXPECT_EQ(OESTE, darDireccion({5, 5}, {4, 5}));
    EXPECT_EQ(NINGUNO, darDireccion({5, 5}, {5, 5}));
    EXPECT_FLOAT_EQ(5.0f, darDistancia({1, 1}, {4, 5}));
    const Int_coord c = darNuevaCoordenada({3, 3}, NINGUNO);
    EXPECT_TRUE(igualesIntCoord(c, Int_coord{3, 3}));

    struct Caso {
        int fila, columna;
        bool valida;
    };
    for (const Caso k :
         {Caso{10, 9, false}, Caso{12, 13, false}, Caso{9, 9, true}, Caso{13, 13, true}, Caso{8, 3, false},
          Caso{8, 4, true}, Caso{14, 19, false}, Caso{15, 19, true}, Caso{13, 0, false}, Caso{7, 22, true}})
        EXPECT_EQ(k.valida, posValida(k.fila, k.columna)) << k.fila << "," << k.columna;

    Info_pos info{};
    info.celdas[0][0] = regla::ABIERTA;
    EXPECT_EQ(regla::ABIERTA, celda(&info, {0, 0}));
    for (const Int_coord fuera : {Int_coord{-1, 0}, Int_coord{23, 0}, Int_coord{0, -1}, Int_coord{0, 24}})
        EXPECT_EQ(regla::PARED, celda(&info, fuera));
}

TEST_F(Archivo, MissingShortAndEmptyFilesLeaveOpenCellsAndSaySo)
{
    leerRuta("/nonexistent/level1.txt");
    EXPECT_EQ("/nonexistent/level1.txt: cannot be opened; the board is left empty\n", err);
    cargarInfo(&info, &texto);
    EXPECT_EQ(0, info.totalBolas);
    EXPECT_EQ(regla::ABIERTA, info.celdas[23][22]);

    leer("");
    EXPECT_NE(std::string::npos, err.find("only 0 of 600 bytes")) << err;

    // Twelve full lines of walls: the rest stays open, with no pellet.
    leer(tablero([](int) { return std::string(23, '-'); }).substr(0, 300));
    EXPECT_NE(std::string::npos, err.find("only 300 of 600 bytes")) << err;
    cargarInfo(&info, &texto);
    EXPECT_EQ(regla::PARED, info.celdas[11][22]);
    EXPECT_EQ(regla::ABIERTA, info.celdas[12][0]);
}

TEST_F(Archivo, ADirectoryAFifoOrDevZeroIsRefusedAtOnceLikeAMissingFile)
{
    char carpeta[] = "/tmp/maze4_boardXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(carpeta));
    const std::string nombre = std::string(carpeta) + "/level1.txt";
    for (const m4::ClaseNoRegular clase : m4::CLASES_NO_REGULARES) {
        SCOPED_TRACE(m4::nombreClase(clase));
        ASSERT_TRUE(m4::crearNoRegular(clase, nombre));
        std::memset(texto.filas, '-', sizeof texto.filas);
        EXPECT_TRUE(m4::aTiempo([&] { leerRuta(nombre); }, nombre));
        m4::quitarNoRegular(clase, nombre);
        // One line that names the file, and the board of a missing file: open cells, no pellet.
        EXPECT_EQ(0u, err.find(nombre + ": ")) << err;
        EXPECT_EQ(err.size() - 1, err.find('\n')) << err;
        cargarInfo(&info, &texto);
        EXPECT_EQ(0, info.totalBolas);
        for (int fila = 0; fila < MAPA_FILAS; ++fila)
            for (int columna = 0; columna < MAPA_COLUMNAS; ++columna)
                ASSERT_EQ(regla::ABIERTA, info.celdas[fila][columna]) << fila << "," << columna;
    }
    rmdir(carpeta);
}

TEST_F(Archivo, EveryByteGivesItsCellValue)
{
    // The eleven wall characters, then the door, the tunnel ends and bytes that are all open cells,
    // among them a NUL and a byte above 127.
    const std::string fila0("-<>ATaotxy|_Ss BP0Fnm\0\xff", 23);
    const int valores[23] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 4, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    leer(tablero([&](int k) { return k == 0 ? fila0 : std::string(23, ' '); }));
    cargarInfo(&info, &texto);
    for (int c = 0; c < 23; ++c) EXPECT_EQ(valores[c], info.celdas[0][c]) << c;
    EXPECT_EQ(12, info.tunelOeste.x);
    EXPECT_EQ(13, info.tunelEste.x);
    EXPECT_EQ(2, info.totalBolas);
}

TEST_F(Archivo, LinesEndingInALineFeedAloneAreReadSkewed)
{
    // Line k holds one pellet at column k % 23; with one byte less per line, row k starts k bytes later.
    leer(tablero(
        [](int k) {
            std::string s(23, ' ');
            s[k % 23] = 'n';
            return s;
        },
        "\n"));
    // Line k's pellet, at column k, is k bytes into record k: every record shows it at column 0.
    for (int k = 0; k < 22; ++k) {
        EXPECT_EQ('n', texto.filas[k][0]) << k;
        EXPECT_EQ(' ', texto.filas[k][1]) << k;
    }
    EXPECT_NE(std::string::npos, err.find("only 576 of 600 bytes")) << err;
}

TEST_F(Archivo, PelletsInNoPelletRegionsAreNotPlacedAndMissingCellsKeepTheirValues)
{
    leer(tablero([](int) { return std::string(23, 'n'); }));
    EXPECT_EQ("", err);
    info.posNomper = {7, 7};
    info.casa = {2, 2};
    cargarInfo(&info, &texto);
    // 552 cells less the house region (3 x 5) and the four corners (4 x 2 x 4).
    EXPECT_EQ(552 - 15 - 32, info.totalBolas);
    EXPECT_EQ(info.totalBolas, info.cantidadBolas);
    EXPECT_EQ(regla::ABIERTA, info.celdas[11][11]);
    EXPECT_EQ(7, info.posNomper.x);
    EXPECT_EQ(2, info.casa.x);
    for (int i = 0; i < NUM_FANTASMAS; ++i) {
        EXPECT_EQ(i, info.tick[i]);
        EXPECT_EQ(NINGUNO, info.dirFantasma[i]);
    }
    cargarInfo(&info, nullptr);  // no text: nothing happens
    EXPECT_EQ(552 - 47, info.totalBolas);
}

TEST_F(Juego, BoardWithoutPelletsIsClearedAtTheFirstRunningTick)
{
    for (auto& fila : mapa->filas)
        for (int c = 0; c < MAPA_COLUMNAS; ++c)
            if (fila[c] == 'n' || fila[c] == 'm') fila[c] = ' ';
    nuevoJuego();
    EXPECT_EQ(0, infop->cantidadBolas);
    moverNomper(OESTE);
    pasoTick();
    EXPECT_TRUE(estadoJuego.detenido);
    EXPECT_EQ(1, m4::armados(timer_avanzoPantalla));
}

}  // namespace
