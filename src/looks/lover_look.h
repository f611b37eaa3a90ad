// The lover's look: hairstyle and outfit.
#pragma once

class LoverHead {
  public:
    static int _L_Hair_N;  // key "L_Hair_N"
};

class LoverClothes {
  public:
    static int L_Clothes_N;  // key "L_Clothes_N"
};
