// The player's pet.
#pragma once

class Pet {
  public:
    static int Pet_N;  // the current pet 0..26, 99 for none; key "Pet_N" (all modes)
};
