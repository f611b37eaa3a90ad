// The player's outfit.
#pragma once

class Clothes {
  public:
    static int Clothes_N;  // the worn outfit 0..49; key "Clothes_N" (all modes)
};
