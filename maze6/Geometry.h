// Models of the game: ghosts, the Nomper, pellets, wall pieces and the maze display list.
#pragma once

#include "World.h"

enum GhostType : int {
    RED_GHOST = 0,
    CYAN_GHOST = 1,
    ORANGE_GHOST = 2,
    PINK_GHOST = 3,
    TRANSP_GHOST = 4,  // frightened
    OJOS_GHOST = 5,    // eyes only, an eaten ghost
};

extern int vred_ghost, vcyan_ghost, vorange_ghost, vpink_ghost, vtransp_ghost, vojos_ghost;
extern int laberinto;

void initGeometry();
void makeGhost(GhostType tipo);
void drawGhost(GhostType tipo, float x, float y, float z, Direccion d);
void drawNomper(float angulo, float x, float y, float z, Direccion d);
void drawPelotas();
void drawPipe(float largo, bool tapa);
void drawCodo();
void makeLaberinto();
void drawObjects();
