// The pose figure drawn on a piece of furniture while it is in use.
#pragma once

#include "platform/scene/component.h"

class Actingchar : public pf::Component {
  public:
    static int Acting_N;  // 1 toilet, 2 kitchen, 3 bed, 4 desk or pool, 5 table, 6 bath, 7 TV
};
