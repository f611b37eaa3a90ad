/*
 * Answers price, label and picture questions about furniture from a house number and a tier.
 * Houses count from 1 and tiers from 0; a pair outside the table costs 0 and gets the first
 * "fur_bath" picture.
 */
#include "town/furniture_catalogue.h"

#include "shell/txt_manager.h"

namespace furniture {
namespace {

// Row house - 1, column tier. The later prices exceed 32 bits, so the type must stay 64-bit.
constexpr int64_t kPrices[kHouses][kTiers] = {
    {10'000, 100'000, 150'000},
    {200'000, 250'000, 300'000},
    {350'000, 400'000, 450'000},
    {500'000, 550'000, 600'000},
    {650'000, 700'000, 750'000},
    {800'000, 850'000, 900'000},
    {950'000, 1'000'000, 1'100'000},
    {1'200'000, 1'300'000, 1'400'000},
    {1'500'000, 1'700'000, 1'900'000},
    {2'200'000, 2'500'000, 2'800'000},
    {5'000'000, 6'000'000, 7'000'000},
    {20'000'000, 35'000'000, 50'000'000},
    {100'000'000, 200'000'000, 400'000'000},
    {1'000'000'000, 1'500'000'000, 2'000'000'000},
    {1'500'000'000, 2'000'000'000, 3'000'000'000},
    {6'000'000'000, 12'000'000'000, 24'000'000'000},
    {50'000'000'000, 100'000'000'000, 500'000'000'000},
};

constexpr int kFirstLargeHouse = 16;  // beds and baths from here on come from the second sheet
constexpr int kLargeHouseLevel = Level(kFirstLargeHouse, 0);
constexpr int kBedsFrom = kLargeHouseLevel;  // "fur_bath": the baths by level, then the beds
constexpr int kFirstBillionLabel = 13;
constexpr int64_t kYi = 100'000'000;

bool InCatalogue(int house, int tier) { return house >= 1 && house <= kHouses && tier >= 0 && tier < kTiers; }

}  // namespace

int64_t Price(int house, int tier) { return InCatalogue(house, tier) ? kPrices[house - 1][tier] : 0; }

std::string LevelLabel(int house, int tier) { return "LV." + std::to_string(Level(house, tier) + 1); }

std::string PriceLabel(int house, int tier) {
    int64_t price = Price(house, tier);
    // The division drops any remainder, so prices from this house on must be whole multiples of
    // kYi: 1,500,000,000 becomes "15亿".
    if (house >= kFirstBillionLabel) return std::to_string(price / kYi) + "亿";
    return StringExtensions::Format("{0:n0}", price);
}

Picture PictureOf(Line line, int house, int tier) {
    if (!InCatalogue(house, tier)) return {"fur_bath", 0};
    const int level = Level(house, tier);
    if (line == Kitchen) return {"fur_ki", level};
    if (house >= kFirstLargeHouse) {
        // Per large house: its three beds, then its three baths.
        const int houseStart = 2 * (level - tier - kLargeHouseLevel);
        return {"fur_bath_2", houseStart + (line == Bath ? kTiers : 0) + tier};
    }
    return {"fur_bath", line == Bath ? level : kBedsFrom + level};
}

// Inverts LevelLabel by trying each house, so it follows any change of the label format. The tier
// must be the one the label was made with; 0 means no match.
int HouseOfLabel(const std::string& label, int tier) {
    for (int house = 1; house <= kHouses; ++house)
        if (LevelLabel(house, tier) == label) return house;
    return 0;
}

}  // namespace furniture
