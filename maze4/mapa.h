// The board text read from "level1.txt" and the pipe walls drawn from it.
#pragma once

const int MAPA_FILAS = 24;
const int MAPA_COLUMNAS = 23;
const int MAPA_REGISTRO = 25;  // bytes of one record: 23 board characters, CR, LF

// The board as read from its file.
struct mapa_data {
    char filas[MAPA_FILAS][MAPA_REGISTRO];
    bool detalleAlto;  // detail level of the pipe walls
};

// Reads the board file as 24 records of 25 bytes. A missing or short file leaves the unread records as
// open cells (spaces) and says so on standard error.
void mapaLeerArchivo(mapa_data* mapa, const char* nombre);
// Prepares the wall drawing (display lists, quadric) and reads "level1.txt" into mapa.
void mapaInit(mapa_data* mapa);
void mapaDraw(mapa_data* mapa);
