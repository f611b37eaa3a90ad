// How a rarity letter (S, A, B, C, D) is shown on paper: its coloured badge, and its colour taken part of
// the way to ink so that pale grey and bright green stay legible.
#pragma once

#include <string>

#include "platform/scene/math.h"

namespace rarity {

// "ui/badge_gold" for S, pink A, blue B, green C, grey D; gold for an unknown letter.
const char* Badge(const std::string& level);
pf::Color Ink(const std::string& level);

}  // namespace rarity
