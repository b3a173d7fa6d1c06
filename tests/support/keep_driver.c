/* Sanitizer builds only: keeps Mesa's software driver loaded until exit so leak reports can name it. */
#include <dlfcn.h>

__attribute__((constructor)) static void maze_keep_driver(void)
{
    dlopen(MAZES_SWRAST_DRI, RTLD_NOW | RTLD_NODELETE);
}
