// The current pet: 0..26, 99 or 100 when none is owned.
#pragma once

class Pet {
  public:
    static int Pet_N;
};
