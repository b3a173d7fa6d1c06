// Entry point of maze6.
#include "Nomper.h"

int main(int argc, char** argv)
{
    return iniciarNomper(argc, argv);
}
