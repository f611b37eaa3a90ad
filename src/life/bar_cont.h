// The four needs, the month's time points and the semester's study points, shared by every screen.
#pragma once

class BarCont {
  public:
    static float _hp, _mp, __int, _happy, _st, _point;
    static float hp_max, mp_max, int_max, happymax;  // stored bases of the maxima
};
