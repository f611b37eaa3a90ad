// The house the player rents: the one house level of the whole game (1 to 17), its background and its pet.
#pragma once

#include "platform/scene/component.h"

class RoomCont : public pf::Component {
  public:
    static int Room_N;  // key "Room_N"; rent, fees, gains and most room-scaled prices follow it
};
