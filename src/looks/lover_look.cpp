#include "looks/lover_look.h"

int LoverHead::_L_Hair_N = 0;
int LoverClothes::L_Clothes_N = 0;
