// The outfit layer of the player's figure: plays the worn outfit's walk for the facing.
#pragma once

class Clothes {
  public:
    static int
        Clothes_N;  // the worn outfit, 0 to 49 (0 default, 41 unisex); key "Clothes_N", shared by all modes
};
