/*
 * Holds the constant tables of the sudden deaths and translates between a family's number, its
 * picture and its save key. Home events are indexed by event number, job mishaps have a numbering
 * of their own, and a named cause is first turned into its event by CauseEvent. Picture and Key go
 * from a number outwards, while PlaceOfPicture searches the same picture tables backwards. The
 * tables depend on each other, so a changed event or cause number has to be changed in each of
 * them.
 */
#include "home/death_table.h"

#include <string>

namespace {

// event, family, number, tier, trigger, house, line, level, house tested, talk line, pet kind
constexpr std::array<DeathEvent, kMishapCount> kEvents = {{
    {1, DeathFamily::Mishap, 1, 1, Trigger::Hotspot, 1, Line::Bed, 1, false, -1, -1},
    {2, DeathFamily::Mishap, 2, 1, Trigger::Talk, 1, Line::None, 0, false, 8, -1},
    {3, DeathFamily::Mishap, 3, 3, Trigger::Hotspot, 5, Line::Bed, 13, false, -1, -1},
    {4, DeathFamily::Mishap, 4, 1, Trigger::Hotspot, 2, Line::Kitchen, 3, false, -1, -1},
    {5, DeathFamily::Mishap, 5, 2, Trigger::Hotspot, 4, Line::Kitchen, 11, true, -1, -1},
    {6, DeathFamily::Mishap, 6, 3, Trigger::Talk, 5, Line::None, 0, false, 5, -1},
    {7, DeathFamily::Mishap, 7, 1, Trigger::Hotspot, 1, Line::Kitchen, 2, true, -1, -1},
    {8, DeathFamily::Cause, 1, 0, Trigger::None, 0, Line::None, 0, false, -1, -1},
    {9, DeathFamily::Mishap, 9, 2, Trigger::Talk, 3, Line::None, 0, false, 1, -1},
    {10, DeathFamily::Mishap, 10, 1, Trigger::Talk, 2, Line::None, 0, false, 5, -1},
    {11, DeathFamily::Mishap, 11, 4, Trigger::Talk, 7, Line::None, 0, false, 0, -1},
    {12, DeathFamily::Mishap, 12, 3, Trigger::Talk, 5, Line::None, 0, false, 8, -1},
    {13, DeathFamily::Mishap, 13, 2, Trigger::Hotspot, 4, Line::Bed, 9, false, -1, -1},
    {14, DeathFamily::Cause, 2, 0, Trigger::GameOver, 0, Line::None, 0, false, -1, -1},
    {15, DeathFamily::Mishap, 15, 4, Trigger::Talk, 7, Line::None, 0, false, 3, -1},
    {16, DeathFamily::Cause, 3, 0, Trigger::GameOver, 0, Line::None, 0, false, -1, -1},
    {17, DeathFamily::Mishap, 17, 3, Trigger::Hotspot, 6, Line::Toilet, 15, false, -1, -1},
    {18, DeathFamily::Mishap, 18, 2, Trigger::Talk, 3, Line::None, 0, false, 3, -1},
    {19, DeathFamily::Cause, 4, 2, Trigger::Pet, 0, Line::None, 0, false, -1, 0},
    {20, DeathFamily::Cause, 5, 2, Trigger::Pet, 0, Line::None, 0, false, -1, 3},
    {21, DeathFamily::Mishap, 21, 5, Trigger::Talk, 8, Line::None, 0, false, 2, -1},
    {22, DeathFamily::Mishap, 22, 2, Trigger::Hotspot, 4, Line::Kitchen, 10, false, -1, -1},
    {23, DeathFamily::Cause, 6, 0, Trigger::GameOver, 0, Line::None, 0, false, -1, -1},
    {24, DeathFamily::Mishap, 24, 2, Trigger::Talk, 4, Line::None, 0, false, 6, -1},
    {25, DeathFamily::Mishap, 25, 3, Trigger::Hotspot, 6, Line::Kitchen, 17, true, -1, -1},
    {26, DeathFamily::Mishap, 26, 2, Trigger::Hotspot, 3, Line::Toilet, 6, false, -1, -1},
    {27, DeathFamily::Mishap, 27, 3, Trigger::Hotspot, 5, Line::Bed, 14, true, -1, -1},
    {28, DeathFamily::Mishap, 28, 4, Trigger::Talk, 6, Line::None, 0, false, 1, -1},
    {29, DeathFamily::Mishap, 29, 3, Trigger::Hotspot, 6, Line::Kitchen, 16, false, -1, -1},
    {30, DeathFamily::Mishap, 30, 5, Trigger::Hotspot, 8, Line::Bed, 21, false, -1, -1},
    {31, DeathFamily::Mishap, 31, 2, Trigger::Hotspot, 3, Line::Bed, 8, true, -1, -1},
    {32, DeathFamily::Mishap, 32, 5, Trigger::Hotspot, 8, Line::Kitchen, 22, false, -1, -1},
    {33, DeathFamily::Mishap, 33, 1, Trigger::Hotspot, 2, Line::Kitchen, 4, false, -1, -1},
    {34, DeathFamily::Mishap, 34, 5, Trigger::Talk, 8, Line::None, 0, false, 1, -1},
    {35, DeathFamily::Cause, 7, 5, Trigger::Car, 0, Line::None, 0, false, -1, -1},
    {36, DeathFamily::Cause, 8, 4, Trigger::Pet, 0, Line::None, 0, false, -1, 9},
    {37, DeathFamily::Cause, 9, 5, Trigger::Pet, 0, Line::None, 0, false, -1, 14},
    {38, DeathFamily::Cause, 10, 1, Trigger::Talk, 1, Line::None, 0, false, 15, -1},
    {39, DeathFamily::Cause, 11, 1, Trigger::Talk, 2, Line::None, 0, false, 10, -1},
    {40, DeathFamily::Cause, 12, 6, Trigger::Hotspot, 13, Line::Bed, 36, false, -1, -1},
    {41, DeathFamily::Cause, 13, 2, Trigger::Talk, 4, Line::None, 0, false, 10, -1},
    {42, DeathFamily::Mishap, 42, 5, Trigger::Talk, 9, Line::None, 0, false, 0, -1},
    {43, DeathFamily::Mishap, 43, 5, Trigger::Hotspot, 9, Line::Bed, 26, true, -1, -1},
    {44, DeathFamily::Mishap, 44, 4, Trigger::Talk, 6, Line::None, 0, false, 2, -1},
    {45, DeathFamily::Mishap, 45, 5, Trigger::Talk, 8, Line::None, 0, false, 5, -1},
    {46, DeathFamily::Mishap, 46, 5, Trigger::Hotspot, 9, Line::Kitchen, 25, false, -1, -1},
    {47, DeathFamily::Mishap, 47, 2, Trigger::Hotspot, 5, Line::Toilet, 12, false, -1, -1},
    {48, DeathFamily::Cause, 14, 5, Trigger::Pet, 0, Line::None, 0, false, -1, 11},
    {49, DeathFamily::Cause, 15, 7, Trigger::Pet, 0, Line::None, 0, false, -1, 16},
    {50, DeathFamily::Mishap, 50, 5, Trigger::Hotspot, 2, Line::Toilet, 3, false, -1, -1},
    {51, DeathFamily::Mishap, 51, 4, Trigger::Hotspot, 7, Line::Toilet, 20, true, -1, -1},
    {52, DeathFamily::Mishap, 52, 4, Trigger::Hotspot, 7, Line::Bed, 19, false, -1, -1},
    {53, DeathFamily::Mishap, 53, 6, Trigger::Hotspot, 10, Line::Kitchen, 29, true, -1, -1},
    {54, DeathFamily::Mishap, 54, 4, Trigger::Hotspot, 7, Line::Kitchen, 19, false, -1, -1},
    {55, DeathFamily::Mishap, 55, 5, Trigger::Hotspot, 8, Line::Bed, 23, true, -1, -1},
    {56, DeathFamily::Mishap, 56, 5, Trigger::Hotspot, 8, Line::Toilet, 23, true, -1, -1},
    {57, DeathFamily::Mishap, 57, 6, Trigger::Hotspot, 10, Line::Bed, 28, false, -1, -1},
    {58, DeathFamily::Mishap, 58, 4, Trigger::Hotspot, 7, Line::Bed, 18, false, -1, -1},
    {59, DeathFamily::Mishap, 59, 5, Trigger::Hotspot, 10, Line::Bed, 27, false, -1, -1},
}};

// Picture of each event 1..59 (index 0 unused; event 8 has none) and of each job mishap 1..31.
constexpr std::array<int, kMishapCount + 1> kEventPicture = {
    0,  4,  5,  38, 13, 30, 40, 6,  0,  22, 15, 58, 41, 28, 1,  59, 3,  45, 23, 8,
    24, 68, 29, 2,  31, 50, 20, 39, 48, 46, 64, 21, 65, 14, 67, 37, 47, 73, 7,  16,
    89, 32, 78, 77, 49, 69, 76, 33, 60, 88, 74, 56, 54, 84, 57, 66, 75, 83, 55, 82};
// Index 0 is unused, so job mishap 1 has picture 17 and mishap 31 has picture 25. Together with
// the 58 pictures of the home events these 31 use each number from 1 to 89 exactly once, which is
// why a picture leads back to a single place. A new entry must not repeat a number.
constexpr std::array<int, kJobMishapCount + 1> kJobPicture = {0,  17, 35, 19, 70, 72, 34, 79, 62, 63, 42,
                                                              85, 86, 11, 52, 80, 43, 51, 10, 9,  36, 18,
                                                              81, 44, 71, 61, 27, 87, 26, 12, 53, 25};

// Index 0 is unused. This is the reverse of the Cause rows in kEvents: cause 3 gives 16 here, and
// row 16 carries number 3. The two must be changed together.
constexpr std::array<int, kCauseCount + 1> kCauseEvent = {0,  8,  14, 16, 19, 20, 23, 35,
                                                          36, 37, 38, 39, 40, 41, 48, 49};

// Each event with the Hotspot trigger stands here once. The order does not simply follow the house
// number: event 50 of house 2 comes between events 55 and 56 of house 8, so it can't be rebuilt by
// sorting the rows.
constexpr std::array<int, kHotspotCount> kHotspotOrder = {1,  7,  33, 4,  31, 26, 22, 13, 5,  3,
                                                          27, 47, 17, 29, 25, 54, 58, 51, 52, 30,
                                                          32, 55, 50, 56, 43, 46, 59, 57, 53, 40};

}  // namespace

namespace DeathTable {

const std::array<DeathEvent, kMishapCount>& Events() { return kEvents; }

// Row 0 holds event 1, hence the subtraction. The rows must therefore stay in event order without
// gaps. Both 0 and 60 make at() throw std::out_of_range, as 0 - 1 becomes a huge unsigned index.
const DeathEvent& Event(int event) { return kEvents.at(static_cast<size_t>(event - 1)); }

// Cause 7 gives event 35. A number outside 1 to 15 gives 0, which no event uses, so Picture and
// Key can test the result as a yes or no.
int CauseEvent(int cause) {
    return cause >= 1 && cause <= kCauseCount ? kCauseEvent[static_cast<size_t>(cause)] : 0;
}

const std::array<int, kHotspotCount>& HotspotOrder() { return kHotspotOrder; }

const std::vector<JobBand>& JobBands() {
    // The list is built on the first call and the same one is returned afterwards. The row {1, 15,
    // 29, 18, 1} reads: job 1, counts 15 to 29, job mishap 18, tier 1. The bands of a job rise and
    // do not overlap, but they can leave gaps: counts 10 to 14 of job 1 belong to no band. Each of
    // the 31 job mishaps appears in one band.
    static const std::vector<JobBand> bands = {
        {1, 2, 9, 13, 1},    {1, 15, 29, 18, 1}, {1, 30, 49, 19, 1}, {1, 50, -1, 29, 1}, {2, 5, 9, 1, 2},
        {2, 10, 19, 3, 2},   {2, 20, -1, 21, 2}, {3, 5, 9, 26, 2},   {3, 10, 14, 28, 2}, {3, 15, -1, 31, 2},
        {4, 1, 4, 2, 3},     {4, 5, 9, 6, 3},    {4, 10, -1, 20, 3}, {5, 1, 4, 10, 3},   {5, 5, 9, 16, 3},
        {5, 10, -1, 23, 3},  {6, 1, 4, 14, 4},   {6, 5, 9, 17, 4},   {6, 10, -1, 30, 4}, {7, 5, 9, 8, 4},
        {7, 10, 19, 9, 4},   {7, 20, -1, 25, 4}, {8, 5, 9, 4, 5},    {8, 15, 29, 5, 5},  {8, 30, -1, 24, 5},
        {9, 5, 9, 7, 5},     {9, 15, 29, 15, 5}, {9, 30, -1, 22, 5}, {10, 5, 9, 11, 6},  {10, 15, 49, 12, 6},
        {10, 50, -1, 27, 6},
    };
    return bands;
}

// Each family reaches its table by its own route. Cause 4 becomes event 19 and so picture 8, while
// job mishap 4 is read directly as picture 70.
std::optional<int> Picture(DeathFamily family, int number) {
    int picture = 0;
    if (family == DeathFamily::Mishap && number >= 1 && number <= kMishapCount)
        picture = kEventPicture[static_cast<size_t>(number)];
    else if (family == DeathFamily::Cause)
        picture = CauseEvent(number) ? kEventPicture[static_cast<size_t>(CauseEvent(number))] : 0;
    else if (family == DeathFamily::Job && number >= 1 && number <= kJobMishapCount)
        picture = kJobPicture[static_cast<size_t>(number)];
    // Zero stands for every case without a picture: a number out of range, an unknown cause, and
    // cause 1, whose event 8 has a 0 in the table.
    if (picture == 0) return std::nullopt;
    return picture;
}

// The argument has to be 1 or more, because 0 would match the empty entry of event 8. A number
// above 89 is found in neither table and gives no place.
std::optional<Place> PlaceOfPicture(int picture) {
    for (int n = 1; n <= kMishapCount; ++n)
        if (kEventPicture[static_cast<size_t>(n)] == picture) {
            // The row supplies the family and number, since the index is only the event. Picture 7
            // stands at event 38, whose row says Cause 10, so the result is cause 10 and not
            // mishap 38.
            const DeathEvent& e = Event(n);
            return Place{e.family, e.number};
        }
    // Job mishaps have no event row; their index is already their number, so picture 25 leads to
    // job mishap 31.
    for (int n = 1; n <= kJobMishapCount; ++n)
        if (kJobPicture[static_cast<size_t>(n)] == picture) return Place{DeathFamily::Job, n};
    return std::nullopt;
}

std::string Key(DeathFamily family, int number) {
    switch (family) {
        case DeathFamily::Mishap:
            // The row's family is checked because the mishap numbers have holes where named causes
            // sit. Mishap 14 gives an empty key, as event 14 is cause 2 and gets "Death_14"
            // through the Cause branch.
            if (number >= 1 && number <= kMishapCount && Event(number).family == DeathFamily::Mishap)
                return "Death_" + std::to_string(number);
            return {};
        case DeathFamily::Cause:
            return CauseEvent(number) ? "Death_" + std::to_string(CauseEvent(number)) : std::string{};
        case DeathFamily::Job:
            // The separate prefix keeps job mishap 14 apart from home event 14.
            if (number >= 1 && number <= kJobMishapCount) return "AlbaDeath_" + std::to_string(number);
            return {};
    }
    // Reached only by a value outside the three families; it keeps the function from ending
    // without a result.
    return {};
}

}  // namespace DeathTable
