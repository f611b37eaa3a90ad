// The people who walk in the room: the player's sex, which every per-sex table of the game follows, and the
// facings of the player, the child and the lover, which their hair and clothes layers follow.
#pragma once

// The player's facing: up the screen (back view), down (front view), left, right, standing.
enum class CharD { U = 0, D = 1, L = 2, R = 3, S = 4 };
// The same facings for the child and the lover.
enum class L_CharD { U = 0, D = 1, L = 2, R = 3, S = 4 };

class Char {
  public:
    static int Sex;  // 0 man, 1 woman; key "Sex"
    static CharD _CharD;
    static int CharD_N;  // walking state 1 up, 2 down, 3 left, 4 right, 5 standing
};

class ChildChar {
  public:
    static L_CharD _L_CharD;
    static int L_CharD_N;  // walking state as for the player
    static int childId;
};

class LoverChar {
  public:
    static int L_Sex;  // 0 man, 1 woman; key "L_Sex", shared by all game modes
    static int L_CharD_N;
    static L_CharD _L_CharD;
};
