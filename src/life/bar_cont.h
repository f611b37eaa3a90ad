// The four stats, the month's time points and the semester's study points, with the stored bases of the four
// maxima.
#pragma once

class BarCont {
  public:
    static float _hp, _mp, __int, _happy;            // keys "hp", "mp", "int", "happy"
    static float _st;                                // time points left in the month; key "st"
    static float _point;                             // study points of the semester; key "point"
    static float hp_max, mp_max, int_max, happymax;  // keys "hp_Maxpoint" and siblings
};
