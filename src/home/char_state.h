// The people who walk in the room: the player's sex, which every per-sex table of the game follows, and the
// facings of the player, the child and the lover, which their hair and clothes layers follow.
#pragma once

// The player's facing: up the screen (back view), down (front view), left, right, standing.
enum class CharD { U = 0, D = 1, L = 2, R = 3, S = 4 };
// The same facings for the child and the lover.
enum class L_CharD { U = 0, D = 1, L = 2, R = 3, S = 4 };

#include "home/walker.h"
