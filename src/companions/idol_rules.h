// The idol career's numbers: the five activities, which one a roll picks, and what an activity pays as its
// fans grow. The window that plays them builds on these.
#pragma once

#include <cstdint>

namespace idol {

// The four performance stats, in the order the merchant labels them.
enum Stat { Vocal, Dance, Lyrics, Composition };

struct Activity {
    const char* title;
    const char* scene;   // the activity's scene template
    Stat first, second;  // the two stats the pay sums
    int64_t multiplier;
    int fansMin, fansMax;  // a draw from this range (inclusive), divided by 5, is the fans gained per step
    int64_t firstCost, secondCost;
    int rollBelow;  // rolls 0..99 below this (and at or above the activity before) pick it
};

constexpr Activity kActivities[] = {
    {"偶像运动会", "newui/rail/idolRail", Vocal, Lyrics, 1'000'000, 10, 149, 300'000, 600'000, 30},
    {"专辑销售", "newui/rail/idolAlbum", Vocal, Composition, 5'000'000, 100, 499, 1'000'000, 2'500'000, 45},
    {"棒球赛开幕式", "newui/rail/first_pitch", Dance, Composition, 1'500'000, 50, 299, 800'000, 800'000, 65},
    {"电台采访", "newui/rail/idol_radio", Dance, Vocal, 1'000'000, 50, 299, 250'000, 400'000, 85},
    {"签售会", "newui/rail/fanMeeting", Dance, Lyrics, 4'000'000, 100, 499, 1'500'000, 2'000'000, 100},
};
constexpr int kActivityCount = 5;

// The activity a roll 0..99 picks; rolls outside count as the nearest end.
int ActivityOf(int roll);

// The pay so far of an activity whose two stats sum to `stats` after `fansGained` fans: P / 100 x (F / 3000
// + 1) in single precision, with P = stats x multiplier and F = min(fans + 111, 40000), truncated.
int64_t Pay(const Activity& activity, int stats, int fansGained);

// What an activity leaves once its two costs are paid.
constexpr int64_t Net(const Activity& a, int64_t pay) { return pay - a.firstCost - a.secondCost; }

}  // namespace idol
