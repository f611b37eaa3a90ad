#include "looks/head.h"

int Head::Hair_N = 0;
