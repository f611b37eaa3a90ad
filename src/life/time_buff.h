// The speed-up boosts of furniture use: the time boost and the all-time boost.
#pragma once

class TimeBuff {
  public:
    static int Buffer_N, Buffer_all_N;
};
