#include "life/bar_cont.h"

float BarCont::_hp = 0, BarCont::_mp = 0, BarCont::__int = 0, BarCont::_happy = 0;
float BarCont::_st = 0, BarCont::_point = 0;
float BarCont::hp_max = 50, BarCont::mp_max = 50, BarCont::int_max = 50, BarCont::happymax = 50;
