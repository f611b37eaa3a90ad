#include "endings/sudden_death_cont.h"

int SuddenDeathCont::SuddenDeath_N = 0;
