// Keys, mouse dragging, speed presets and the pop-up menus.
#pragma once

extern int cam_state;  // 1 while the left button is held down
extern int last_x, last_y;

void keyboardfunc(unsigned char tecla, int x, int y);
void specialfuncup(int tecla, int x, int y);
void cameraState(int boton, int estado, int x, int y);
void cameraMotion(int x, int y);
void menuHandler(int valor);
void buildMenus();

// Speed presets by their menu value: 1 fast, 2 normal, 3 slow.
enum Preset { PRESET_RAPIDO = 1, PRESET_NORMAL = 2, PRESET_LENTO = 3 };
void aplicarPreset(Preset p);
