#include "life/time_cont.h"

int TimeCont::Grade = 1, TimeCont::OneMonth = 3;
