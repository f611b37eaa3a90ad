// The speed buffs of furniture uses and activities: the five-use buff and the all-time one.
#pragma once

class TimeBuff {
  public:
    static int Buffer_N;        // 1 while the time buff is on; key "Buffer_N"
    static int Buffer_all_N;    // 1 once the all-time buff is owned; key "Buffer_all_N"
    static int Buff_weekCount;  // uses left of the five-use buff; key "Buff_weekCount"
};
