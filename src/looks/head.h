// The worn hairstyles of the player and of the lover.
#pragma once

class Head {
  public:
    static int Hair_N;  // key "Hair_N"
};

class LoverHead {
  public:
    static int L_Hair_N;  // key "L_Hair_N"
};
