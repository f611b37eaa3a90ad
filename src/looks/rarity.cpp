/*
 * Looks up the badge for a rarity letter and darkens the letter's shared colour for use on paper.
 */
#include "looks/rarity.h"

#include "online/host_bridge.h"

namespace rarity {
namespace {

struct Look {
    const char* level;
    const char* badge;
};
constexpr Look kLooks[] = {{"S", "ui/badge_gold"},
                           {"A", "ui/badge_pink"},
                           {"B", "ui/badge_blue"},
                           {"C", "ui/badge_green"},
                           {"D", "ui/badge_grey"}};
const pf::Color kInk = pf::Color::Hex(0x4a3428);
constexpr float kTowardInk = 0.35f;

// Moves one channel 35% of the way: from 1 towards 0.2 gives 1 + (0.2 - 1) * 0.35 = 0.72. Ink
// applies it to red, green and blue and keeps the result opaque.
float Toward(float from, float to) { return from + (to - from) * kTowardInk; }

}  // namespace

const char* Badge(const std::string& level) {
    for (const Look& l : kLooks)
        if (level == l.level) return l.badge;
    return kLooks[0].badge;
}

pf::Color Ink(const std::string& level) {
    const pf::Color c = WholeClass::GetLevelColor(level);
    return {Toward(c.r, kInk.r), Toward(c.g, kInk.g), Toward(c.b, kInk.b), 1};
}

}  // namespace rarity
