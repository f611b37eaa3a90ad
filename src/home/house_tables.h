// The fixed numbers of the houses: where the people start, where each doorway leads, what a use restores,
// how a furniture line's level index maps onto a house's tiers, and the names of the pieces a use switches.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/math.h"

namespace HouseTables {

inline constexpr int kHouses = 17;

// The player's start in the house's own layout; house 0 counts as house 1, other values give nothing.
std::optional<pf::Vec2> PlayerStart(int house);
// The child's and the lover's start, a little higher than the player's.
std::optional<pf::Vec2> ChildStart(int house);
// The lover's start, beside the player rather than on the same spot.
std::optional<pf::Vec2> LoverStart(int house);

// Where a doorway trigger puts a person (player, child or lover), by the trigger's exact name.
std::optional<pf::Vec2> PortalTarget(std::string_view triggerName);
// Every doorway trigger's name, in the order of the houses.
const std::string_view* PortalNames(int& count);

// What one use restores before any bonus: 6, 8, ... 34 in houses 1 to 15, 35 in 16, 36 in 17.
float BaseGain(int house);

// The level index of tier `tier` of a furniture line in `house` (house 1: tiers 1..3 are 0..2; house R from 2
// to 17: tiers 1..4 are 3R-5+tier).
int LevelIndex(int house, int tier);
// The tier a level index stands for in `house`, when it is one of that house's tiers.
std::optional<int> TierOf(int house, int index);
// The tier an index would be in `house`, in or out of its range (used by the pose groups).
int RawTier(int house, int index);
// A saved line index mended where no house could hold it: past the house's top tier it becomes the top tier,
// a negative one the first tier. An index below the house's tiers stays as it is and shows no piece there.
int RepairedIndex(int house, int index);
// A saved house level as the game can show it: one past the last house is the best house reached, when that
// record is a house; anything else that is no house is the first house.
int RepairedHouse(int house, int best);

// The furniture lines and their template paths: "furniture/Room3/Bed_3_2".
enum class Line { Bed, Kitchen, Toilet };
std::string LinePath(Line line, int house, int tier);

// The kinds of use, each with its piece.
enum class Kind { Bed, Kitchen, Table, Toilet, Bath, Desk, TV };
// The scene object whose button a kitchen, bath, desk or TV use switches off, for the line's index in this
// house; nothing for the other kinds, or where no such piece exists.
std::optional<std::string> SwitchedPiece(Kind kind, int house, int index);

// The sudden-death event a house's talk line starts, by the line's index ("Deaht_2"), or null.
const char* TalkEvent(int house, int line);

// Which of the five table-pose food animations a house uses; -1 keeps the template's own.
int FoodAnimation(int house);

}  // namespace HouseTables
