#include "shops/car_cont.h"

float CarCont::all_car_effect = 0;
