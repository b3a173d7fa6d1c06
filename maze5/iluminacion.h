// Lighting of maze5: the light state and the handlers of the menus "Luz" and "Configurar Luz".
#pragma once

// 0 ambient light on, 1 diffuse light on, 2 lighting off.
enum TipoLuz { LUZ_AMBIENTE = 0, LUZ_DIFUSA = 1, LUZ_APAGADA = 2 };

extern int tipoLuz;
extern const float ambienteInicial[4];
extern const float difusoInicial[4];
extern const float especularInicial[4];
extern const float posicionLuzInicial[4];
extern float posicionLuz[4];
extern float colorLuz[4];
extern float colorEspecular[4];

// Adds 0.2 to a component (even valor) limited to 1, or subtracts 0.2 (odd valor) limited to 0;
// valor 0 and 1 red, 2 and 3 green, 4 and 5 blue. Any other value changes nothing.
void ajustarColor(float color[4], int valor);

void elegirLuz(int valor);
void cambiarColorLuz(int valor);
void moverLuz(int valor);
void menuConfigurarLuz(int valor);
