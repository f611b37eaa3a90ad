// The player's outfit.
#pragma once

class Clothes {
  public:
    static int Clothes_N;
};
