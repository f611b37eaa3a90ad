#include "companions/idol_rules.h"

#include <algorithm>

namespace idol {

namespace {
constexpr int kFansBase = 111;
constexpr int kFansCap = 40'000;
constexpr float kFansScale = 3000;
constexpr float kPayScale = 100;
}  // namespace

int ActivityOf(int roll) {
    for (int i = 0; i < kActivityCount; ++i)
        if (roll < kActivities[i].rollBelow) return i;
    return kActivityCount - 1;
}

int64_t Pay(const Activity& activity, int stats, int fansGained) {
    int fans = std::min(fansGained + kFansBase, kFansCap);
    int64_t p = static_cast<int64_t>(stats) * activity.multiplier;
    // The order of the single-precision steps is part of the rule: the pay must come out to the unit.
    float base = static_cast<float>(p) / kPayScale;
    float growth = static_cast<float>(fans) / kFansScale + 1.0f;
    return static_cast<int64_t>(base * growth);
}

}  // namespace idol
