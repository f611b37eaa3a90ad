#include "life/go_abroad_cont.h"

int GoAbroadCont::bool_Goabroad = 0;
