#include "life/time_cont.h"

int TimeCont::L_Minutes = 0;
int TimeCont::L_Seconds = 0;
int TimeCont::Stop = 1;
