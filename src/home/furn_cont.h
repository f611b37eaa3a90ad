// The furniture on show: the level index of each of the three furniture lines, counted across houses.
#pragma once

#include "platform/scene/component.h"

class FurnCont : public pf::Component {
  public:
    // House 1 has indexes 0..2 for its tiers 1..3; house R (2..17) has 3R-5+L for its tiers L = 1..4.
    static int Bed_N, Kitchen_N, Toilet_N;                       // keys "Bed_N", "Kitchen_N", "Toilet_N"
    static constexpr const char* clickFurnNun = "clickFurnNun";  // key: finished furniture uses
};
