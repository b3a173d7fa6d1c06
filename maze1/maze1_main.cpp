// Entry point of maze1.
#include "Tarvesa.h"

int main(int argc, char** argv)
{
    return tarvesaMain(argc, argv);
}
