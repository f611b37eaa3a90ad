#include "looks/head.h"

int Head::Hair_N = 0;
int LoverHead::L_Hair_N = 0;
