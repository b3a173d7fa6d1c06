// Program entry of maze4.
#include "main.h"

int main(int argc, char** argv)
{
    arrancar(argc, argv);
    return 0;
}
