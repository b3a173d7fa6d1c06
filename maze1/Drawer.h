// Drawing primitives of the maze: the cube vertex array, the floor, the wall cube and light 0.
#ifndef MAZE1_DRAWER_H
#define MAZE1_DRAWER_H

const int VERTICES_CUBO = 24;
const int FLOATS_VERTICE = 8;  // s, t, normal x, y, z, vertex x, y, z

void normalize();

namespace Drawer {
void init32();
void initDrawer();
void drawPlatform32();
void drawCube();
void setLigths();
}  // namespace Drawer

#endif
