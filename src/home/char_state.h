// The player's figure in the room: its sex, which every per-sex table of the game follows, and its facing.
#pragma once

enum class CharD { U = 0, D = 1, L = 2, R = 3, S = 4 };

class Char {
  public:
    static int Sex;  // 0 man, 1 woman; key "Sex"
    static CharD _CharD;
    static int CharD_N;  // walking state 1 up, 2 down, 3 left, 4 right, 5 standing
};

// The lover's figure in the room; here only the lover's sex.
class LoverChar {
  public:
    static int L_Sex;  // 0 man, 1 woman; key "L_Sex"
};
