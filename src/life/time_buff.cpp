#include "life/time_buff.h"

int TimeBuff::Buffer_N = 0;
int TimeBuff::Buffer_all_N = 0;
int TimeBuff::Buff_weekCount = 0;
