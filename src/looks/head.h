// The player's hairstyle.
#pragma once

class Head {
  public:
    static int Hair_N;
};
