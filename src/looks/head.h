// The hair layer of the player's figure: picks the hair picture for the sex, the worn hairstyle and the
// facing.
#pragma once

class Head {
  public:
    static int
        Hair_N;  // the worn hairstyle, 0 to 41 worn (0 to 50 drawable); key "Hair_N", shared by all modes
};
