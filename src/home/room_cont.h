// The room: the current house level that rent, restore amounts, spawn points and bonuses follow.
#pragma once

class RoomCont {
  public:
    static int Room_N;  // 1..17, key "Room_N" (a stored 0 counts as 1)
};
