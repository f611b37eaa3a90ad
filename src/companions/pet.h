// The pet: which one is current (100 or 99: none).
#pragma once

class Pet {
  public:
    static int Pet_N;  // key "Pet_N"
};
