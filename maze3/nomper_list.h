// The Nomper's 29 pictures as display lists 4 to 32, and the stepping through them.
#pragma once

const int LISTA_VIVO_PRIMERA = 4;
const int LISTA_VIVO_ULTIMA = 9;
const int LISTA_MUERTO_PRIMERA = 10;
const int LISTA_MUERTO_ULTIMA = 32;

extern int nomper_estado;  // alive list shown
extern int auxi;           // its step, +1 or -1
extern int nomper_muerto;  // dying list shown

void ini_nom_list();
void dibujar_nom_vivo();
void proximo_frame_vivo();
// Draws the dying list; true when it was the last, the sequence then starting over.
bool dibujar_nom_muerto();
void proximo_frame_muerto();
