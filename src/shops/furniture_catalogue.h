// The furniture catalogue: for each of the 17 houses, the three tiers that every furniture line sells there,
// with their price, level label, price label and pictures.
#pragma once

#include <cstdint>
#include <string>

namespace furniture {

constexpr int kHouses = 17;
constexpr int kTiers = 3;
constexpr int kLines = 3;  // bed, kitchen ("living"), bath ("toilet")
enum Line { Bed = 0, Kitchen = 1, Bath = 2 };

// Tier t of house r (1..17) in money; the three lines share one price. 0 outside the catalogue.
int64_t Price(int house, int tier);
// The global furniture level of tier t in house r: 3 (r - 1) + t.
constexpr int Level(int house, int tier) { return 3 * (house - 1) + tier; }
// "LV." and the level + 1: "LV.1" .. "LV.51".
std::string LevelLabel(int house, int tier);
// The fixed price text: "10,000" up to house 12, then in hundreds of millions ("15亿").
std::string PriceLabel(int house, int tier);

// A picture of one tier: the sheet ("fur_bath", "fur_ki", "fur_bath_2") and the index in it.
struct Picture {
    const char* sheet;
    int index;
};
Picture PictureOf(Line line, int house, int tier);

// The house whose tier column holds this level label ("LV.4" is house 2 in column 0), or 0.
int HouseOfLabel(const std::string& label, int tier);

}  // namespace furniture
