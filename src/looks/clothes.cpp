#include "looks/clothes.h"

int Clothes::Clothes_N = 0;
