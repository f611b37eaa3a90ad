// The people who walk in the room: the player's sex, which every per-sex table of the game follows, and the
// facings of the player, the child and the lover, which their hair and clothes layers follow.
#pragma once

// The facings and the statics live in shell/home_state.h, so that the screens below the home read them.
#include "home/walker.h"
#include "shell/home_state.h"
