#include "life/time_cont.h"

int TimeCont::_month = 0;
int TimeCont::_Grade = 0;
