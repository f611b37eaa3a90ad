// The lover walking in the room, as far as the lover's looks read it: the lover's sex and facing.
#pragma once

// The facing of the lover and the child: the same values as the player's.
enum class L_CharD { U = 0, D = 1, L = 2, R = 3, S = 4 };

class LoverChar {
  public:
    static int L_Sex;  // 0 man, 1 woman; key "L_Sex", one value for every game mode
    static L_CharD _L_CharD;
};
