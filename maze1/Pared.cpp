// The wall piece has no behaviour beyond its header; this unit keeps one module per class.
#include "Pared.h"
