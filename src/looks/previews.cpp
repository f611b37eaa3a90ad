/*
 * Turns look numbers into preview names and back again, and into item-table indexes. Names fall
 * into two bands: plain looks carry their own number, shifted up for women, and the later looks
 * are listed in tables. OutfitOf and HairstyleOf search by calling Outfit and Hairstyle for one
 * number after another, so both directions stay in step when a name changes.
 */
#include "looks/previews.h"

#include <array>

namespace previews {
namespace {

constexpr int kPlainOutfits = 41;  // 1 .. 40 by number; the women's follow after 41
constexpr int kUnisexOutfit = 41;
constexpr int kPlainHair = 33;  // 0 .. 32 by number; the women's follow after 33

// Outfits 42 .. 49: the four pack outfits and four more, men's and women's names.
constexpr std::array<std::array<const char*, 2>, 8> kLateOutfits = {{{"Load_clo_pack1", "Load_clo_pack1_1"},
                                                                     {"Load_clo_pack2", "Load_clo_pack2_1"},
                                                                     {"Load_clo_pack3", "Load_clo_pack3_1"},
                                                                     {"Load_clo_pack4", "Load_clo_pack4_1"},
                                                                     {"Load_clo 94", "Load_clo 93"},
                                                                     {"Load_clo 95", "Load_clo 97"},
                                                                     {"Load_clo 96", "Load_clo 98"},
                                                                     {"Load_clo 99", "Load_clo 100"}}};
// Hairstyles 33 .. 41 by their numbers; 33 is one name for both sexes and 38 has the man on the higher one.
constexpr std::array<std::array<int, 2>, 9> kLateHair = {
    {{66, 66}, {72, 75}, {73, 76}, {74, 77}, {78, 79}, {81, 80}, {82, 83}, {84, 85}, {86, 87}}};
constexpr std::array<const char*, kPets> kPetNames = {
    "pet_cat",      "pet_dog",       "pet_pig",    "pet_rabbit", "pet_d_fox",  "pet_rocoon", "pet_fox",
    "pet_alphadog", "pet_pangguin",  "pet_chick",  "pet_alpaca", "pet_turtle", "pet_ele",    "pet_snake",
    "pet_panda",    "pet_parret",    "pet_dragon", "tiger",      "elepant",    "kang",       "pet_pinix",
    "pet_pega",     "Pet_babychick", "Load_pet",   "Load_pet 1", "Load_pet 2", "Load_pet 3"};

// Zero gives the bare stem: "Load_hair" with 0 stays "Load_hair", with 5 it becomes "Load_hair 5".
std::string Numbered(const char* stem, int number) {
    return number == 0 ? stem : std::string(stem) + " " + std::to_string(number);
}
bool Woman(int sex) { return sex == 1; }
bool KnownSex(int sex) { return sex == 0 || sex == 1; }

}  // namespace

std::string Outfit(int outfit, int sex) {
    if (!KnownSex(sex) || outfit < 0 || outfit >= kOutfits) return "";
    if (outfit == kUnisexOutfit) return Numbered("Load_clo", 82);
    // A woman's outfit 3 is 3 + 41, "Load_clo 44"; her outfit 40 ends the band at 81, just below
    // the shared 82.
    if (outfit < kPlainOutfits) return Numbered("Load_clo", Woman(sex) ? outfit + kPlainOutfits : outfit);
    // The table starts at outfit 42, so a woman's 46 reads row 46 - 41 - 1 = 4, "Load_clo 93".
    return kLateOutfits[outfit - kUnisexOutfit - 1][Woman(sex) ? 1 : 0];
}

std::string Hairstyle(int hairstyle, int sex) {
    if (!KnownSex(sex) || hairstyle < 0 || hairstyle >= kHairstyles) return "";
    if (hairstyle < kPlainHair) return Numbered("Load_hair", Woman(sex) ? hairstyle + kPlainHair : hairstyle);
    // Hairstyle 36 reads row 36 - 33 = 3: "Load_hair 74" for a man, "Load_hair 77" for a woman.
    return Numbered("Load_hair", kLateHair[hairstyle - kPlainHair][Woman(sex) ? 1 : 0]);
}

std::string Pet(int pet) { return pet >= 0 && pet < kPets ? kPetNames[pet] : ""; }

int OutfitOf(const std::string& name, int sex) {
    for (int n = 0; n < kOutfits; ++n)
        if (Outfit(n, sex) == name) return n;
    return -1;
}

// No sex is needed, because the men's and women's names differ except for hairstyle 33, which has
// the same number for both.
int HairstyleOf(const std::string& name) {
    for (int sex : {0, 1})
        for (int n = 0; n < kHairstyles; ++n)
            if (Hairstyle(n, sex) == name) return n;
    return -1;
}

int PetOf(const std::string& name) {
    for (int n = 0; n < kPets; ++n)
        if (kPetNames[n] == name) return n;
    return -1;
}

int OutfitRow(int outfit, int sex) {
    constexpr int kLastOutfit = 49, kWomenFrom = 49;
    // The last outfit leaves the sequence because index 49 already belongs to the woman's outfit 0
    // (0 + 49).
    if (outfit == kLastOutfit) return Woman(sex) ? 1201 : 1101;
    return Woman(sex) ? outfit + kWomenFrom : outfit;
}

int HairstyleRow(int hairstyle, int sex) {
    constexpr int kLastHair = 41, kWomenFrom = 41;
    // As with outfits, index 41 is already the woman's hairstyle 0, so the last one has entries of
    // its own.
    if (hairstyle == kLastHair) return Woman(sex) ? 2201 : 2101;
    return Woman(sex) ? hairstyle + kWomenFrom : hairstyle;
}

}  // namespace previews
