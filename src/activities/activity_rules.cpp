/*
 * Holds the tables of jobs, subjects and places and the arithmetic for pay, levels, study points,
 * head sprites and place pictures. The functions keep no state: results depend on the arguments
 * and the constant tables, apart from LevelUp, which changes the two values passed to it. Pay is
 * built in stages: JobPay gives the base from level and study points, WithBonus raises it, and
 * then WorkdayPay or ListedRunPay applies a buff. Amounts are cut to whole numbers between stages,
 * so reordering them can change the result.
 */
#include "activities/activity_rules.h"

#include <algorithm>
#include <cmath>

namespace activity {

// The row order is the job number, and saved levels are keyed by it, so moving a row would give
// its progress to another job. The entries are constants, so the table is ready before objects
// that are set up at run time, such as the handler registrations, read it.
const std::array<JobRow, kJobCount> kJobs = {{
    {"btn_event_ptj", "Eventbtn", 20'000, 1'000, 20, true, false, "ptj_1", -1, nullptr},
    {"btn_mac_ptj", "cinemabtn", 25'000, 2'000, 30, true, true, "ptj_2", 2, nullptr},
    {"btn_convenience_ptj", "convibtn", 30'000, 3'000, 40, true, true, "ptj_3", 2, "conviAlba"},
    {"btn_clo_store_ptj", "consmeticbtn", 35'000, 4'000, 50, true, true, "ptj_4", 2, nullptr},
    // The cafe steps up by 4,000 like the cosmetics shop, not by 5,000.
    {"btn_cafe_ptj", "cafebtn", 40'000, 4'000, 60, true, false, "ptj_5", 2, "cafeAlba"},
    {"btn_rest_ptj", "restaubtn", 45'000, 5'000, 70, true, true, "ptj_6", 2, nullptr},
    {"btn_tak_ptj", "tackbaebtn", 60'000, 6'000, 80, true, true, "ptj_7", 1, "takbaeAlba"},
    {"btn_tele_ptj", "telebtn", 80'000, 8'000, 100, true, true, "ptj_8", 1, nullptr},
    {"btn_hard_ptj", "Plantsbtn", 120'000, 12'000, 120, true, true, "ptj_9", 1, "factoryAlba"},
    {"btn_aca_ptj", "Studybtn", 150'000, 15'000, 150, false, true, "ptj_10", 1, "studyAlba"},
}};

namespace {
constexpr Classroom Room(int layout, int head, View view, bool top) { return {layout, head, view, top}; }
constexpr std::array<Classroom, 4> Same(Classroom c) { return {c, c, c, c}; }
}  // namespace

// Rows follow the study index, but slot runs in another order: the second row has slot 3. Icons
// and score gains have to be looked up by slot, not by row number. In each room here the head item
// is the layout minus one.
const std::array<SubjectRow, 4> kSubjects = {{
    {"btn_sub_class", 1, 0, Stat::Hp, "S_class", "study_1", Same(Room(10, 9, View::Back, true))},
    {"btn_E_class",
     2,
     3,
     Stat::Int,
     "E_class",
     "study_4",
     {Room(18, 17, View::Back, false), Room(19, 18, View::Back, true), Room(20, 19, View::Back, true),
      Room(21, 20, View::Back, false)}},
    {"btn_Y_class",
     3,
     1,
     Stat::Mp,
     "Y_class",
     "study_2",
     {Room(11, 10, View::Back, true), Room(12, 11, View::Back, true), Room(12, 11, View::Back, true),
      Room(13, 12, View::Side, false)}},
    {"btn_M_class",
     4,
     2,
     Stat::Happy,
     "M_class",
     "study_3",
     {Room(14, 13, View::Back, true), Room(15, 14, View::Back, true), Room(16, 15, View::Front, true),
      Room(17, 16, View::Front, false)}},
}};

const std::array<PlaceRow, 4> kPlaces = {{
    {"btn_health", "健身房", "street_health", 0, {26, 27, 28}, Stat::Hp},
    {"btn_pub", "大排档", "street_pub", 1, {23, 24, 25}, Stat::Mp},
    {"btn_club", "俱乐部", "street_club", 2, {-1, -1, -1}, Stat::Happy},
    {"btn_jjim", "桑拿房", "street_jjim", 0, {17, 18, 19}, Stat::Int},
}};

// The all-time buff is tested first and wins when both flags are set. In each case the exam lasts
// nine times the job time, as with 2 and 18.
Pace PaceFor(bool allTimeBuff, bool timeBuffOrFreeBoost) {
    if (allTimeBuff) return {0.66f, 5.94f, 0.3f, 3};
    if (timeBuffOrFreeBoost) return {1.32f, 11.88f, 0.66f, 1.5f};
    return {2, 18, 1, 1};
}

// A value exactly on a limit belongs to the tier above: 19.9 gives tier 0, 20 gives tier 1 and 75
// gives tier 4.
int PayTier(float point) {
    constexpr float kTierTops[] = {20, 35, 55, 75};
    int tier = 0;
    while (tier < 4 && !(point < kTierTops[tier])) ++tier;
    return tier;
}

// The index must be 0 to 9, as it is not checked. Index 1 at level 3 earns 25,000 + 3 x 2,000 =
// 31,000; with 20 points the tier is 1, which takes off 10 percent and leaves 27,900.
int64_t JobPay(int jobIndex, float level, float point) {
    constexpr int64_t kTierPercent[] = {-15, -10, 0, 10, 15};
    const JobRow& job = kJobs[jobIndex];
    const int64_t pay = job.basePay + static_cast<int64_t>(level * static_cast<float>(job.payStep));
    return pay + pay * kTierPercent[PayTier(point)] / 100;
}

// At most one level is gained per call, and experience beyond the need is dropped. A fresh record
// at level 0 needs 0 experience, so its first call lifts it to level 1. A capped job at level 20
// still empties its bar on reaching 100.
void LevelUp(float& level, float& exp, bool capped) {
    if (exp < ExpNeeded(level)) return;
    if (!capped || level < kLevelCap) level += 1;
    exp = 0;
}

float SaneCount(float value) {
    // Tutoring has no cap, but no real save comes near this: level 1,000 alone takes 2.5 million runs.
    constexpr float kBeyondReach = 5000;
    return std::isfinite(value) && value >= 0 && value <= kBeyondReach ? value : 0;
}

int64_t WithBonus(int64_t pay, float bonus) {
    const float p = static_cast<float>(pay);
    return static_cast<int64_t>(bonus * p + p);
}

// The child's share is taken from the buffed pay: 20,000 with the pay buff is 30,000, and a share
// of 0.25 adds 7,500.
int64_t WorkdayPay(int64_t base, bool payBuff, bool freeBoost, float kidShare) {
    int64_t pay = base;
    if (payBuff)
        pay = static_cast<int64_t>(static_cast<float>(base) * 1.5f);
    else if (freeBoost)
        pay = static_cast<int64_t>(static_cast<float>(base) * 1.2f);
    return pay + static_cast<int64_t>(kidShare * static_cast<float>(pay));
}

// The five days are multiplied before the fraction is dropped, so the total can exceed five
// separate workdays. With the pay buff a base of 20,001 lists 150,007, while five days of 30,001
// make 150,005.
int64_t ListedRunPay(int64_t base, bool payBuff, bool freeBoost) {
    const float p = static_cast<float>(base);
    if (payBuff) return static_cast<int64_t>(p * 1.5f * kPayDays);
    if (freeBoost) return static_cast<int64_t>(p * 1.2f * kPayDays);
    return base * kPayDays;
}

int UsableTabs(int grade) {
    if (grade == 1) return 1;
    if (grade == 2 || grade == 3) return 6;
    if (grade == 4) return 10;
    return grade;
}

std::optional<HeadPick> HeadFor(int hair, int sex, View view) {
    // The shared sheet's back view of hairstyles 30..41, man / woman; the side and front views sit just
    // before it. Hairstyle 41 takes the free groups 28-31 and 32-35.
    constexpr int kSharedBack[12][2] = {{15, 3},  {19, 7},  {23, 11}, {27, 27}, {65, 53},   {69, 57},
                                        {73, 61}, {81, 77}, {89, 85}, {93, 97}, {105, 101}, {31, 35}};
    if (sex != 0 && sex != 1) return std::nullopt;
    const int v = static_cast<int>(view);
    // Each hairstyle fills four consecutive sprites with the back view last, so the view number is
    // subtracted. Hairstyle 2 starts at 8: its back is 11, its side 10 and its front 9.
    if (hair >= 0 && hair <= 29) return HeadPick{sex, 4 * hair + 3 - v};
    if (hair >= 30 && hair <= 41) return HeadPick{2, kSharedBack[hair - 30][sex] - v};
    return std::nullopt;
}

float HouseStudyBonus(int house) {
    constexpr float kRoomAddition[17] = {5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 30, 32, 35, 37, 40, 45, 50};
    // The clamp keeps the index within the 17 entries, so house 0 reads the first one and house 20
    // the last.
    return kRoomAddition[ClampHouse(house) - 1];
}

// Each bonus is a share of the base b and they add up without compounding. In mode 0 with lover
// level 10, no talent and house 1, the gain is 0.3 + 0.15 + 0.015 = 0.465.
float StudyGain(int gameMode, int loverLevel, float kidTalent, int house) {
    const float b = gameMode == 0 ? 0.3f : 0.2f;
    float gain = b;
    gain += b * static_cast<float>(std::clamp(loverLevel, 0, 10)) * 0.05f;
    gain += b * kidTalent;
    gain += b * HouseStudyBonus(house) / 100;
    return gain;
}

std::optional<int> PlaceFrame(int score) {
    struct Band {
        int from, to, frame;
    };
    // From 401 on the pictures cycle 1, 2, 0 every 200 points: 450 gives frame 1, 650 gives 2 and
    // 850 gives 0. The ranges do not overlap, so the search order is free. Scores between ranges,
    // such as 600, and those above 3199 return none, and the current picture stays.
    constexpr Band kBands[] = {
        {401, 599, 1}, {1001, 1199, 1}, {1601, 1799, 1}, {2201, 2399, 1}, {2801, 2999, 1},
        {601, 799, 2}, {1201, 1399, 2}, {1801, 1999, 2}, {2401, 2599, 2}, {3001, 3199, 2},
        {801, 999, 0}, {1401, 1599, 0}, {2001, 2199, 0}, {2601, 2799, 0},
    };
    if (score <= 199) return 0;
    for (const Band& b : kBands)
        if (score >= b.from && score <= b.to) return b.frame;
    return std::nullopt;
}

}  // namespace activity
