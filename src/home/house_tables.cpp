/*
 * Keeps the houses' start points, doorway targets and sudden-death lines as constant tables, and
 * works out gains, furniture indexes and piece names from the house number. Nothing here reads or
 * writes the save: callers pass in the saved numbers and get a plain value back. A piece lookup
 * turns the index into a tier first, through TierOf, and then the tier into a name. Failed lookups
 * give an empty optional or null, while plain arithmetic such as BaseGain and LevelIndex does not
 * check the house.
 */
#include "home/house_tables.h"

#include <array>

#include <fmt/format.h>

namespace HouseTables {

namespace {

struct Portal {
    // The lookup key, compared character by character, so its spelling must equal the trigger's
    // name exactly.
    std::string_view name;
    pf::Vec2 target;
};

// Each doorway is a pair: its "_In" trigger leads into the farther part of the house, its "_Out" trigger
// back. The targets lie on free floor beside the other side's trigger, so that walking on leads away from it.
constexpr Portal kPortals[] = {
    {"Room3_Bed_Potal_In", {135, 20}},
    {"Room3_Bed_Potal_Out", {12, 6}},
    {"Room6_living_Potal_In", {-49.3, -181.8}},
    {"Room6_living_Potal_Out", {-163.4, -221.7}},
    {"Room6_bed_Potal_In", {-173, 40}},
    {"Room6_bed_Potal_Out", {-227, -127}},
    {"Room7_enter_Potal_In", {-635, -166}},
    {"Room7_enter_Potal_Out", {-495, -166}},
    {"Room7_bed_Potal_In", {-171, 90}},
    {"Room7_bed_Potal_Out", {-171, -100}},
    {"Room7_kitchen_Potal_In", {-56, 92}},
    {"Room7_kitchen_Potal_Out", {-56, -92}},
    {"Room8_enter_Potal_In", {78, -59}},
    {"Room8_enter_Potal_Out", {-42, -59}},
    {"Room8_kitchen_Potal_In", {77, 116}},
    {"Room8_kitchen_Potal_Out", {77, -39}},
    {"Room8_bath_Potal_In", {83.9, -239.3}},
    {"Room8_bath_Potal_Out", {88.4, -92}},
    {"Room8_toilet_Potal_In", {-129.5, 106}},
    {"Room8_toilet_Potal_Out", {-125, -43}},
    {"Room9_Bed_Potal_In", {-205, 55}},
    {"Room9_Bed_Potal_Out", {-205, 216}},
    {"Room9_Toilet_Potal_In", {105.4, 63}},
    {"Room9_Toilet_Potal_Out", {116.6, 213}},
    {"Room9_launary_Potal_In", {-9.3, 30.6}},
    {"Room9_launary_Potal_Out", {97.2, 30.6}},
    {"Room10_Toilet_Potal_In", {-460.3, -134}},
    {"Room10_Toilet_Potal_Out", {-460.3, 11.3}},
    {"Room10_Bed_Potal_In", {131.9, 188}},
    {"Room10_Bed_Potal_Out", {15.5, 188}},
    {"Room10_Balcony_Potal_In", {15.5, -145}},
    {"Room10_Balcony_Potal_Out", {12, 10}},
    {"Room11_Toilet_Potal_In", {40.8, 195}},
    {"Room11_Toilet_Potal_Out", {40.8, 30.7}},
    {"Room11_Bed_Potal_In", {52, -194}},
    {"Room11_Bed_Potal_Out", {52, -30}},
    {"Room11_Balcony_Potal_In", {-461, -229}},
    {"Room11_Balcony_Potal_Out", {-461, -73}},
    {"Room12_Toilet_Potal_In", {180, 169}},
    {"Room12_Toilet_Potal_Out", {180, 9}},
    {"Room12_Bed_Potal_In", {-299, -54.3}},
    {"Room12_Bed_Potal_Out", {-299, -215}},
    {"Room12_Book_Potal_In", {323, -204}},
    {"Room12_Book_Potal_Out", {196, -204}},
    {"Room13_Toilet_Potal_In", {231.8, 180}},
    {"Room13_Toilet_Potal_Out", {231.8, 25}},
    {"Room13_Bed_Potal_In", {46.3, -154}},
    {"Room13_Bed_Potal_Out", {46.3, 10}},
    {"Room13_TV_Potal_In", {-468, 13}},
    {"Room13_TV_Potal_Out", {-319.7, 32.5}},
    {"Room14_Toilet_Potal_In", {141, -141}},
    {"Room14_Toilet_Potal_Out", {119.3, 113.2}},
    {"Room14_Bed_Potal_In", {91, 283}},
    {"Room14_Bed_Potal_Out", {-290, 283}},
    {"Room14_TV_Potal_In", {-646.2, 59}},
    {"Room14_TV_Potal_Out", {-571.5, 228}},
    {"Room15_Toilet_Potal_In", {96, -118.3}},
    {"Room15_Toilet_Potal_Out", {-47, -118.3}},
    {"Room15_Bed_Potal_In", {-32, 345}},
    {"Room15_Bed_Potal_Out", {-151, 345}},
    {"Room15_kitchen_Potal_In", {-269.3, 208.7}},
    {"Room15_kitchen_Potal_Out", {-151, 208.7}},
    {"Room15_TV_Potal_In", {-578.6, 46.9}},
    {"Room15_TV_Potal_Out", {-561.8, 207}},
    {"Room16_Toilet_Potal_In", {111, -270.9}},
    {"Room16_Toilet_Potal_Out", {-49.5, -270.9}},
    {"Room16_Bed_Potal_In", {101.4, 156}},
    {"Room16_Bed_Potal_Out", {-49.5, 156}},
    {"Room16_kitchen_Potal_In", {-244.2, 125.1}},
    {"Room16_kitchen_Potal_Out", {-115.5, 179.8}},
    {"Room16_TV_Potal_In", {-268, -92.5}},
    {"Room16_TV_Potal_Out", {-129, -99}},
    {"Room17_Toilet_Potal_In", {120, 217}},
    {"Room17_Toilet_Potal_Out", {30, 6}},
    {"Room17_Bed_Potal_In", {-660, 55}},
    {"Room17_Bed_Potal_Out", {-660, -103}},
    {"Room17_kitchen_Potal_In", {21, -408}},
    {"Room17_kitchen_Potal_Out", {-622, -213}},
};

// The starts by house 0..17 (0 and 1 share one): the player's, and the child's (also the lover's) a little
// higher.
constexpr std::array<pf::Vec2, kHouses + 1> kPlayerStarts = {{
    {-170, -78},
    {-170, -78},
    {-129, -17},
    {-26.4f, -35.3f},
    {32, -39},
    {32, -39},
    {-24, -44},
    {-51, -227},
    {-51, -227},
    {-221, 47},
    {0, 33},
    {-199, 119},
    {0, -269},
    {-82, 88},
    {114, 177},
    {8, 284},
    {-87, 42},
    {31, -38},
}};
// Each row keeps the player's x and lies 14 to 17 units higher: in house 2, (-129, -17) becomes
// (-129, 0). A row left out at the end would still compile and read as a default point.
constexpr std::array<pf::Vec2, kHouses + 1> kChildStarts = {{
    {-170, -64},
    {-170, -64},
    {-129, 0},
    {-26.4f, -21},
    {32, -25},
    {32, -25},
    {-24, -30},
    {-51, -213},
    {-51, -213},
    {-221, 61},
    {0, 47},
    {-199, 134},
    {0, -253},
    {-82, 102},
    {114, 191},
    {8, 298},
    {-87, 56},
    {31, -24},
}};
// The lover starts where the child's spot would put it on the player's feet: on free floor a figure's width
// or more beside the player, or a figure's height before or behind (checked by tools/houses.py).
// House by house in rows of six, house 0 (no level yet) first, like the tables above.
// clang-format off
constexpr std::array<pf::Vec2, kHouses + 1> kLoverStarts = {{
    {-300, -64}, {-300, -64}, {-259, 0}, {-156.4f, -21}, {162, -25}, {162, -25},
    {36, -160}, {79, -213}, {-181, -253}, {-101, 191}, {-130, 47}, {-329, 134},
    {130, -253}, {-192, 102}, {114, 311}, {-52, 168}, {-87, 176}, {-99, -24},
}};
// clang-format on

// The sudden-death lines of houses 1 to 9, by line index.
struct TalkLineEvent {
    int house, line;
    const char* handler;
};
// TalkEvent searches from the top by house and line together, so the order is free, but a second
// entry for the same pair would never be reached. Lines count from 0.
constexpr TalkLineEvent kTalkEvents[] = {
    {1, 8, "Deaht_2"},  {1, 15, "Death_38"}, {2, 5, "Death_10"},  {2, 10, "Death_39"}, {3, 1, "Death_9"},
    {3, 3, "Death_18"}, {4, 6, "Death_24"},  {4, 10, "Death_41"}, {5, 5, "Death_6"},   {5, 8, "Death_12"},
    {6, 1, "Death_28"}, {6, 2, "Death_44"},  {7, 0, "Death_11"},  {7, 3, "Death_15"},  {8, 1, "Death_34"},
    {8, 2, "Death_21"}, {8, 5, "Death_45"},  {9, 0, "Death_42"},
};

bool InHouses(int house) { return house >= 1 && house <= kHouses; }

// The bath of houses 3 to 11 has names of its own by tier; 12 to 17 use Bath_R_L.
std::optional<std::string> BathName(int house, int tier) {
    if (house >= 12) return fmt::format("Bath_{}_{}", house, tier);
    if (house >= 3 && house <= 7) return "Toilet (1)";
    // Tier 1 has the plain name and higher tiers a numbered one, so tier 3 gives Bath_8_3. House 9
    // is the other way round: Bath_9_1 for tier 1, one shared name above it.
    if (house == 8) return tier == 1 ? std::string("Toilet (1)") : fmt::format("Bath_8_{}", tier);
    if (house == 9) return tier == 1 ? std::string("Bath_9_1") : std::string("Bath (1)");
    if (house == 10) return "Bath (1)";
    if (house == 11) return tier == 1 ? std::string("Bath (1)") : fmt::format("Bath_11_{}", tier);
    return std::nullopt;
}

// House 17 gives the same piece for every tier; houses 1 and 16 have a desk in tier 1 only.
std::optional<std::string> DeskName(int house, int tier) {
    if (house == 17) return "Waterpool";
    if (house == 1 || house == 16) {
        if (tier != 1) return std::nullopt;
    }
    return fmt::format("Desk_{}_{}", house, tier);
}

}  // namespace

// The array's operator[] does no bounds check, so the range test must come first; 0 passes because
// the table has a row for it.
std::optional<pf::Vec2> PlayerStart(int house) {
    if (house < 0 || house > kHouses) return std::nullopt;
    return kPlayerStarts[house];
}

std::optional<pf::Vec2> ChildStart(int house) {
    if (house < 0 || house > kHouses) return std::nullopt;
    return kChildStarts[house];
}

// Reads its own table: in house 2 the lover starts at (-259, 0), 130 units left of the child's
// (-129, 0).
std::optional<pf::Vec2> LoverStart(int house) {
    if (house < 0 || house > kHouses) return std::nullopt;
    return kLoverStarts[house];
}

std::optional<pf::Vec2> PortalTarget(std::string_view triggerName) {
    for (const auto& p : kPortals)
        if (p.name == triggerName) return p.target;
    return std::nullopt;
}

const std::string_view* PortalNames(int& count) {
    // Built once, on the first call, and kept for the whole run, so the returned pointer stays
    // valid and the caller must not free it.
    static std::array<std::string_view, std::size(kPortals)> names = [] {
        std::array<std::string_view, std::size(kPortals)> out{};
        for (size_t i = 0; i < std::size(kPortals); ++i) out[i] = kPortals[i].name;
        return out;
    }();
    count = static_cast<int>(names.size());
    return names.data();
}

float BaseGain(int house) {
    if (house == 16) return 35;
    if (house == 17) return 36;
    // Climbs by 2 a house, from 6 in house 1 to 34 in house 15. It would give 36 and 38 for houses
    // 16 and 17, hence their own cases above.
    return 6.0f + 2.0f * static_cast<float>(house - 1);
}

// Neighbouring houses share an index, because a house's top tier is the next house's first. House
// 2 covers 2 to 5 and house 3 covers 5 to 8, so index 5 is tier 4 in one and tier 1 in the other.
int LevelIndex(int house, int tier) { return house <= 1 ? tier - 1 : 3 * house - 5 + tier; }

// The inverse of LevelIndex without a range test, so the result can be 0, negative or above 4:
// index 3 in house 3 gives 3 - 4 = -1.
int RawTier(int house, int index) { return house <= 1 ? index + 1 : index - (3 * house - 5); }

std::optional<int> TierOf(int house, int index) {
    if (!InHouses(house)) return std::nullopt;
    int tier = RawTier(house, index);
    int top = house == 1 ? 3 : 4;
    if (tier < 1 || tier > top) return std::nullopt;
    return tier;
}

// House 3 holds 5 to 8, so 12 becomes 8 and -1 becomes 5, while 3 comes back unchanged and TierOf
// then finds no tier for it.
int RepairedIndex(int house, int index) {
    const int top = LevelIndex(house, house <= 1 ? 3 : 4);
    if (index > top) return top;
    if (index < 0) return LevelIndex(house, 1);
    return index;
}

// A saved 20 with a best of 9 gives 9, and with a best of 25 gives 1. A house of 0 or below
// ignores the best and gives 1.
int RepairedHouse(int house, int best) {
    if (InHouses(house)) return house;
    // The record is raised by every write of the level, so a damaged level may have damaged it too.
    if (house > kHouses && InHouses(best)) return best;
    return 1;
}

std::string LinePath(Line line, int house, int tier) {
    // Must keep the order of the Line enum, whose value is the index; a line added there without a
    // name here would read past the end.
    static constexpr const char* kNames[] = {"Bed", "Kitchen", "Toilet"};
    return fmt::format("furniture/Room{0}/{1}_{0}_{2}", house, kNames[static_cast<int>(line)], tier);
}

std::optional<std::string> SwitchedPiece(Kind kind, int house, int index) {
    // Tested once for all kinds, so the name helpers below only see tiers that this house has.
    auto tier = TierOf(house, index);
    if (!tier) return std::nullopt;
    switch (kind) {
        case Kind::Kitchen:
            // House 3 with index 6 gives Kitchen_3_2(Clone); the other kinds carry no such suffix.
            return fmt::format("Kitchen_{}_{}(Clone)", house, *tier);
        case Kind::TV:
            if (house < 8) return std::nullopt;
            return fmt::format("TV_{}_{}", house, *tier);
        case Kind::Desk:
            return DeskName(house, *tier);
        case Kind::Bath:
            return BathName(house, *tier);
        default:
            return std::nullopt;
    }
}

// Returns a pointer to a literal, which the caller must not free. Houses 10 to 17 have no entries
// and give null.
const char* TalkEvent(int house, int line) {
    for (const auto& e : kTalkEvents)
        if (e.house == house && e.line == line) return e.handler;
    return nullptr;
}

// Each test relies on the ones before it: house 5 fails the first two and stops at 2.
int FoodAnimation(int house) {
    if (house <= 1) return 0;
    if (house <= 3) return 1;
    if (house <= 5) return 2;
    if (house <= 7) return 3;
    if (house <= 10) return 4;
    return -1;
}

}  // namespace HouseTables
