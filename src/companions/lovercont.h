// The lover: the stage of the relationship and the lover's level.
#pragma once

class Lovercont {
  public:
    static int Phone;    // 1 while the lover lives with the player; key "Phone"
    static int LoverLv;  // 1..10; key "LoverLv"
};
