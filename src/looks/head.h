// The player's head and hair.
#pragma once

class Head {
  public:
    static int Hair_N;  // the worn hairstyle 0..41; key "Hair_N" (all modes)
};
