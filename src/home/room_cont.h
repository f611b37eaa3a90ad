// The room on the home screen: which of the 17 houses the player lives in.
#pragma once

class RoomCont {
  public:
    static int Room_N;  // 1..17; key "Room_N"
};
