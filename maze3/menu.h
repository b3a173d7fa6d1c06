// The pop-up menu tree on the right button: view, texture, speed, lighting model, shading and the lights.
#pragma once

const int LUZ_AMBIENTE_GLOBAL = 10;  // `luz` value that selects the global ambient light

extern int luz;
extern int parametro;
extern int componente;
extern int menuPrincipalId, menuVisualizacionId, menuTexturaId, menuVelocidadId, menuAmbienteId, menuVistaId,
    menuSombrasId, menuParametrosId, menuParametroId, menuComponenteId, menuAjustarId, menuLucesId, menuLuzId,
    menuEncenderApagarId;

void npCrearMenus();
void menuPrincipal(int v);
void menuVisualizacion(int v);
void menuTextura(int v);
void menuVelocidad(int v);
void menuAmbiente(int v);
void menuVista(int v);
void menuSombras(int v);
void menuParametros(int v);
void menuComponente(int v);
void menuAjustar(int v);
void menuLuces(int v);
void menuLuz(int v);
void menuParametro(int v);
void menuEncenderApagar(int v);
