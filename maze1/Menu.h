// The pop-up menu of the right mouse button and its handlers.
#ifndef MAZE1_MENU_H
#define MAZE1_MENU_H

// Ends the process; std::exit unless a test replaces it.
extern void (*salirPrograma)(int estado);

// Deletes the board and ends the process with status 0 (Esc and "Salir").
void terminarJuego();

void crear_menu();
void menu_velocidad(int value);
void menu_estado(int value);
void menu_sombreado(int value);
void menu_dir_luz(int value);
void menu_color_luz(int value);
void menu_zoom(int value);
void menu_principal(int value);

#endif
