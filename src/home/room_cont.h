// The rented house: its level 1..17, which scales rent, fees and bonuses everywhere.
#pragma once

class RoomCont {
  public:
    static int Room_N;  // key "Room_N"
};
