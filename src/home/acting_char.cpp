#include "home/acting_char.h"

int Actingchar::Acting_N = 0;
