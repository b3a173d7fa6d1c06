// Program entry of maze2.
#include "main.h"

int main(int argc, char** argv)
{
    arrancar(argc, argv);
    return 0;
}
