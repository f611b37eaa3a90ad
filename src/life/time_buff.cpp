#include "life/time_buff.h"

int TimeBuff::Buffer_N = 0, TimeBuff::Buffer_all_N = 0;
