// Positions, directions and moves of the board, and the mesh functions of the piece models.
#ifndef MAZE1_BIBLIOFUNCIONES_H
#define MAZE1_BIBLIOFUNCIONES_H

// A point in world units; every board piece stands at y = 1.25.
struct Posicion {
    float x;
    float y;
    float z;
};

enum DireccionMov { ARRIBA = 0, ABAJO = 1, IZQUIERDA = 2, DERECHA = 3 };

// One step: its direction and the cell it leads to.
struct Movimiento {
    DireccionMov direccion;
    Posicion posicion;
};

Posicion copiarPosicion(Posicion p);
Posicion llenarPosicion(const float* v);
bool posIguales(Posicion a, Posicion b);
Posicion moverPosicion(Posicion p, DireccionMov d);
DireccionMov dirOpuesta(DireccionMov d);
void llenarCoords(Posicion& a, Posicion& b, Posicion base, float d, char eje);
int log2Graf(int indice, char eje);
int graf2Log(int coordenada, char eje);

// Turn in degrees about y that makes a model built along +x look along a direction of movement.
float anguloDireccion(DireccionMov d);

void EsferaParcial(Posicion centro, double radio, int n, int modo, double theta1, double theta2, double phi1,
                   double phi2);
void CreateCilindro(double radio, int n, int largo);
void VoladoFantasma(double radio, int n);
void MedioCirculo(double radio, int n);
void drawEye(float radio, int n, Posicion centro, float angulo, float* color2, float* difuso,
             DireccionMov direccion);

#endif
