// The Nomper model: a sphere of triangles with a wedge-shaped mouth and two flat eyes, alive or dying.
#pragma once

struct Punto {
    double x, y, z;
};

enum nom_estado { NOM_VIVO = 0, NOM_MUERTO = 1 };

void setMaterialNomper();
void setMaterialBocaNomper();
void setMaterialOjoNomper();
void setMaterialOscuro();

void dibujarNomper(double angle, int estado, int slices, int stacks);
void dibujarNomperVivo(double angle, int slices, int stacks);
void dibujarNomperMuerto(double angle, int slices, int stacks);
void dibujarCuerpoNomper(double angle, int slices, int stacks);
void elipse(double a, double b);
void elipseOjo(double a, double b);

// b x a.
Punto prodVect(Punto a, Punto b);
// p divided by its length; a vector of length 0 is returned as it is.
Punto normalizar(Punto p);
Punto dameNormal(Punto a, Punto b);

// Sectors of the mouth opening for an angle: the angle in sectors of L degrees, rounded half away from 0.
int sectoresBoca(double angle, int slices);
