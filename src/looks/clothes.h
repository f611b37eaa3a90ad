// The worn outfits of the player and of the lover.
#pragma once

class Clothes {
  public:
    static int Clothes_N;  // key "Clothes_N"
};

class LoverClothes {
  public:
    static int L_Clothes_N;  // key "L_Clothes_N"
};
