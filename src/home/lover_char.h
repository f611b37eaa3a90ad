// The lover's figure walking in the room: the lover's sex, which picks the lover's per-sex looks.
#pragma once

class LoverChar {
  public:
    static int L_Sex;  // 0 man, 1 woman; key "L_Sex"
};
