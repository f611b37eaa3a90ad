#include "home/furn_cont.h"

int FurnCont::Bed_N = 0, FurnCont::Kitchen_N = 0, FurnCont::Toilet_N = 0;
