#include "home/furn_cont.h"

int FurnCont::Bed_N = 0;
int FurnCont::Kitchen_N = 0;
int FurnCont::Toilet_N = 0;
