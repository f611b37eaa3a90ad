// The bonus creature that wanders into the room now and then and pays for a tap; it also keeps the coin
// value of a room tap that the floating money text shows.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"

class Clicker : public pf::Component {
  public:
    static int64_t Clickmoney;
};
