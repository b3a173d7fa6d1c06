// Start-up of the game: window, callbacks, GL state, models and world, then the GLUT loop.
#pragma once

// Never returns.
int iniciarNomper(int argc, char** argv);
