/*
 * Gives the static outfit numbers their storage, starting at outfit 0.
 */
#include "looks/clothes.h"

int Clothes::Clothes_N = 0;
int LoverClothes::L_Clothes_N = 0;
