// The idol career's numbers: the five activities, which one a roll picks, and what an activity pays as its
// fans grow. The window that plays them builds on these.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// The four stats' save keys, in the order of `Stat`; each reads 50 before anything has raised it.
constexpr const char* kStatKeys[] = {"idolCharSY", "idolCharWD", "idolCharZC", "idolCharZQ"};
constexpr const char* kStatNames[] = {"声乐", "舞蹈", "作词", "作曲"};
constexpr int kStatStart = 50;
using Bonus = std::array<int, 4>;  // by `Stat`

constexpr int kFullEnergy = 100;
constexpr int kEnergyCost = 2;  // each activity
constexpr int kRefillGems = 2;  // energy back to full
constexpr int64_t kCostumePrice = 1'000'000;
constexpr int kMerchantRoll = 96;  // a first close after an activity rolls 0..99; this or more brings him
constexpr int kViewers = 20;       // faces, names and chat lines drawn per step
constexpr int kShopItems = 13;
constexpr int kCostumes = 10;  // one per character look of a sex

// A stage costume's name, for a sex (0 man, 1 woman) and a costume 0..9, as its picture shows it; empty
// outside the wardrobe.
const char* CostumeName(int sex, int costume);

// The costume worn by the saved "idolCharIndex": -1 for none, and for a damaged value outside the wardrobe,
// so the idol shows the everyday look rather than a costume never bought.
constexpr int WornCostume(int saved) { return saved >= 0 && saved < kCostumes ? saved : -1; }

// A text asset split at line feeds. A final line feed gives an empty last line, so the tables end without.
std::vector<std::string> SplitLines(const std::string& text);

// A wardrobe line: four bonuses, "vocal,dance,lyrics,composition". A damaged number reads as 0.
Bonus CostumeBonus(const std::string& line);
// A merchant line: the four bonuses, then the price in gems.
struct ShopItem {
    Bonus bonus{};
    int price = 0;
};
ShopItem ShopItemOf(const std::string& line);

// The saved energy as it can be, 0 to full: a damaged value never buys activities without refills.
constexpr int Energy(int saved) { return saved < 0 ? 0 : saved > kFullEnergy ? kFullEnergy : saved; }
// The energy after paying `cost` from the saved `energy`, or -1 when there is not enough.
constexpr int EnergyAfter(int energy, int cost) { return Energy(energy) < cost ? -1 : Energy(energy) - cost; }

}  // namespace idol
