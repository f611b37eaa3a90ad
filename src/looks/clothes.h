// The player's outfit: the worn outfit.
#pragma once

class Clothes {
  public:
    static int Clothes_N;  // key "Clothes_N", shared by all game modes
};
