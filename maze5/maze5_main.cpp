// Entry point of maze5.
#include "juego.h"

int main(int argc, char** argv)
{
    return juegoMain(argc, argv);
}
