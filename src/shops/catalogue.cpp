#include "shops/catalogue.h"

namespace catalogue {
namespace {

// Money prices rise every three outfits; 40 and 41 share the last step.
constexpr std::array<int, 14> kOutfitSteps = {30'000,    50'000,    70'000,    100'000,   150'000,
                                              300'000,   500'000,   700'000,   1'000'000, 1'500'000,
                                              3'000'000, 5'000'000, 7'000'000, 10'000'000};
constexpr int kFirstGemOutfit = 42;
constexpr std::array<int, 8> kOutfitGems = {60, 120, 180, 120, 120, 120, 60, 60};

// Hairstyles 0 .. 32 rise every three; 33 stands alone; 34 .. 41 cost gems.
constexpr std::array<int, 11> kHairSteps = {50'000,    100'000,   200'000,   400'000,   600'000,  800'000,
                                            1'000'000, 1'200'000, 1'400'000, 1'600'000, 1'800'000};
constexpr int kSingleHair = 33;
constexpr int kSingleHairPrice = 2'000'000;
constexpr std::array<int, 8> kHairGems = {40, 80, 120, 120, 120, 120, 120, 120};

constexpr int kPerStep = 3;

}  // namespace

const std::array<PetEntry, kPets> kPetShop = {{
    {"btn_cat", 20'000, 0, 0, 19},
    {"btn_dog", 30'000, 0, 1, 0},
    {"btn_pig", 50'000, 0, 2, 1},
    {"btn_rabbit", 70'000, 0, 3, 2},
    {"btn_d_fox", 100'000, 0, 4, 3},
    {"btn_rocoon", 150'000, 0, 5, 4},
    {"btn_fox", 200'000, 0, 6, 5},
    {"btn_alphadog", 300'000, 0, 7, 6},
    {"btn_pangguin", 400'000, 0, 8, 7},
    {"btn_chick", 700'000, 0, 9, 8},
    {"btn_alpaca", 1'000'000, 0, 10, 9},
    {"btn_turtle", 2'000'000, 0, 11, 10},
    {"btn_ele", 3'500'000, 0, 12, 11},
    {"btn_snake", 4'000'000, 0, 13, 12},
    {"btn_panda", 8'000'000, 0, 14, 13},
    {"btn_parret", 30'000'000, 0, 15, 14},
    {"btn_dragon", 100'000'000, 0, 16, 15},
    {"btn_tiger", 130'000'000, 0, 17, 16},
    {"btn_elepant", 160'000'000, 0, 18, 17},
    {"btn_kang", 200'000'000, 0, 19, 18},
    {"btn_pinix", 0, 0, kNone, kNone},
    {"btn_pega", 0, 300, 20, 20},
    {"btn_babychick", 0, 1'000, 21, 21},
    {"btn_waterdog", 0, 0, kNone, kNone},
    {"btn_Wdragon", 0, 0, kNone, kNone},
    {"btn_monkey", 0, 0, 22, 22},
    {"btn_wolf", 0, 0, kNone, kNone},
}};

Price Outfit(int outfit) {
    if (outfit <= 0 || outfit >= kOutfits) return {};
    if (outfit >= kFirstGemOutfit) return {0, kOutfitGems[outfit - kFirstGemOutfit]};
    return {kOutfitSteps[(outfit - 1) / kPerStep], 0};
}

Price Hairstyle(int hairstyle) {
    if (hairstyle < 0 || hairstyle >= kHairstyles) return {};
    if (hairstyle > kSingleHair) return {0, kHairGems[hairstyle - kSingleHair - 1]};
    if (hairstyle == kSingleHair) return {kSingleHairPrice, 0};
    return {kHairSteps[hairstyle / kPerStep], 0};
}

Price Pet(int pet) {
    if (!IsPet(pet)) return {};
    return {kPetShop[pet].money, kPetShop[pet].gems};
}

}  // namespace catalogue
