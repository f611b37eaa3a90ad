#include "life/time_buff.h"

int TimeBuff::Buffer_N = 0, TimeBuff::Buffer_all_N = 0, TimeBuff::Buff_weekCount = 0,
    TimeBuff::BUff_Purchase = 0, TimeBuff::Q_BuffN = 0;
