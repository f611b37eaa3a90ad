// Using a piece of furniture: what a use costs and gives, shared with the cars, the rebirth bonus and the
// floating texts.
#pragma once

#include "platform/scene/component.h"

class FurnBtn : public pf::Component {
  public:
    static bool Charwork;         // a use is in progress
    static float st_decrease;     // base time-point cost of one use
    static float realestateplus;  // current gain of a use
    static float Buff_minustime;  // share of the cost removed by the kept rebirth bonus; key "Buff_minustime"
};
