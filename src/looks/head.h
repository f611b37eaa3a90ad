// The player's hair: the worn hairstyle.
#pragma once

class Head {
  public:
    static int Hair_N;  // key "Hair_N", shared by all game modes
};
