/*
 * Answers lookups in fixed price and picture tables, by house counted from 1 and tier counted from
 * 0. Price and PictureOf check the pair with InCatalogue, then subtract 1 from the house to get
 * the row. LevelLabel and PriceLabel build the card texts, and HouseOfLabel undoes LevelLabel by
 * trying each house in turn. No call changes any state, so they may come in any order.
 */
#include "shops/furniture_catalogue.h"

#include "shell/txt_manager.h"

namespace furniture {
namespace {

// Price(2, 1) reads kPrices[1][1], which is 250'000. The element type is 64-bit because amounts
// such as 3'000'000'000 do not fit a 32-bit int.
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

// Pictures per house: bed and bath indexes into "fur_bath" (houses 16 and 17: "fur_bath_2"), kitchen into
// "fur_ki". Some tiers share a picture, as the shop always had them.
constexpr int kBed[kHouses][kTiers] = {{41, 42, 43}, {44, 45, 46}, {47, 48, 49}, {50, 51, 52}, {53, 54, 55},
                                       {56, 57, 58}, {59, 60, 61}, {62, 63, 64}, {65, 66, 67}, {68, 69, 70},
                                       {71, 72, 73}, {74, 75, 76}, {77, 78, 79}, {80, 81, 82}, {83, 84, 85},
                                       {0, 1, 2},    {6, 7, 8}};
// Kitchens have one sheet for all houses, so these indexes run on through houses 16 and 17.
constexpr int kKitchen[kHouses][kTiers] = {
    {0, 1, 2},    {3, 4, 5},    {6, 7, 8},    {9, 10, 10},  {12, 13, 14}, {14, 15, 16},
    {17, 18, 19}, {20, 21, 22}, {23, 24, 25}, {26, 27, 28}, {29, 30, 31}, {32, 33, 34},
    {35, 36, 37}, {38, 39, 40}, {41, 42, 43}, {44, 45, 46}, {47, 48, 49}};
constexpr int kBath[kHouses][kTiers] = {{0, 1, 2},    {2, 2, 3},    {4, 5, 6},    {7, 8, 9},    {10, 11, 12},
                                        {13, 14, 15}, {16, 17, 18}, {19, 20, 21}, {22, 23, 24}, {25, 26, 27},
                                        {31, 31, 31}, {28, 29, 30}, {32, 33, 34}, {35, 36, 37}, {38, 39, 40},
                                        {3, 4, 5},    {9, 10, 11}};
constexpr int kFirstLargeHouse = 16;  // beds and baths from here on come from the second sheet
constexpr int kFirstBillionLabel = 13;
constexpr int64_t kYi = 100'000'000;

// Guards the table reads: house 0 would otherwise give row -1.
bool InCatalogue(int house, int tier) { return house >= 1 && house <= kHouses && tier >= 0 && tier < kTiers; }

}  // namespace

int64_t Price(int house, int tier) { return InCatalogue(house, tier) ? kPrices[house - 1][tier] : 0; }

std::string LevelLabel(int house, int tier) { return "LV." + std::to_string(Level(house, tier) + 1); }

// The division drops any remainder, so prices from house 13 on must stay whole multiples of kYi:
// 1'500'000'000 / 100'000'000 gives "15亿".
std::string PriceLabel(int house, int tier) {
    int64_t price = Price(house, tier);
    if (house >= kFirstBillionLabel) return std::to_string(price / kYi) + "亿";
    return StringExtensions::Format("{0:n0}", price);
}

// Outside the catalogue the result is still a usable picture, index 0 of "fur_bath". The house
// picks the sheet for beds and baths: a tier 0 bed is index 41 of "fur_bath" in house 1 and index
// 0 of "fur_bath_2" in house 16.
Picture PictureOf(Line line, int house, int tier) {
    if (!InCatalogue(house, tier)) return {"fur_bath", 0};
    const int r = house - 1;
    const bool large = house >= kFirstLargeHouse;
    switch (line) {
        case Kitchen:
            return {"fur_ki", kKitchen[r][tier]};
        case Bed:
            return {large ? "fur_bath_2" : "fur_bath", kBed[r][tier]};
        case Bath:
        default:
            return {large ? "fur_bath_2" : "fur_bath", kBath[r][tier]};
    }
}

// The tier must be the label's own column: "LV.5" gives house 2 for tier 1, but 0 for tier 0,
// whose labels run LV.1, LV.4, LV.7 and so on.
int HouseOfLabel(const std::string& label, int tier) {
    for (int house = 1; house <= kHouses; ++house)
        if (LevelLabel(house, tier) == label) return house;
    return 0;
}

}  // namespace furniture
