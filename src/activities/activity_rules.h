// The numbers of the activity scene: the ten jobs, the four subjects, the four street places, the pace of a
// run by speed buff, and the rules of pay, levels, study points, heads and the tapping game. No scene
// objects here, so every rule can be checked on its own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace activity {

constexpr int kJobCount = 10;
constexpr int kPayDays = 5;
constexpr int kStudySteps = 10;
constexpr int kLevelCap = 20;
constexpr float kRunTimePoints = 5;
constexpr int64_t kStudyStepFee = 500;
constexpr int64_t kPlacePriceStep = 50'000;

// One part-time job, in job order (the value of S2_4::Alba_N is the row's index plus one).
struct JobRow {
    const char* handler;      // the job button's handler on S2_4
    const char* workRoutine;  // the work counter routine on Alba_BarCont
    int64_t basePay, payStep;
    int limit;                // every stat maximum must reach this
    bool capped;              // levels stop at 20 (all but tutoring)
    bool markerOnTop;         // the marker sits on pivot_top (else pivot_bottom)
    const char* marker;       // the marker sprite
    int headItem;             // head sprite of change_hair / change_hair_2; -1: the stage has no head image
    const char* runCountKey;  // finished runs counted for the graduation, or null
};
extern const std::array<JobRow, kJobCount> kJobs;

// The pace of a run by speed buff: handler to step, the exam's length, step to handler, animator speed.
struct Pace {
    float albaTime, examTime, stepDelay, speed;
};
Pace PaceFor(bool allTimeBuff, bool timeBuffOrFreeBoost);

// ---- jobs: levels and pay

// Study points to the pay tier 0..4 (below 20, 35, 55, 75, else).
int PayTier(float point);
// A job's per-workday pay at a level, after the study-point adjustment (single precision as the game has it).
int64_t JobPay(int jobIndex, float level, float point);
// One start of a level record: a full bar raises the level by one (jobs 1-9 stop at 20) and empties the bar.
void LevelUp(float& level, float& exp, bool capped);
inline float ExpNeeded(float level) { return level * 5; }
// A stored level or experience as a count: a damaged value (negative, not a number, past any reach) is 0.
float SaneCount(float value);
// The rebirth bonus applied to a base pay: bonus x pay + pay, truncated.
int64_t WithBonus(int64_t pay, float bonus);
// The workday pay: the pay buff (x1.5, which wins) or the free boost (x1.2), then the child's share.
int64_t WorkdayPay(int64_t base, bool payBuff, bool freeBoost, float kidShare);
// What a job row lists: five workdays at the buffed pay (the child's bonus and vacations left out).
int64_t ListedRunPay(int64_t base, bool payBuff, bool freeBoost);
inline bool IsVacationMonth(int month) { return month == 7 || month == 8 || month == 1 || month == 2; }
// Usable page tabs by school year: 1 in year 1, 6 in years 2 and 3, 10 in year 4.
int UsableTabs(int grade);

// ---- classes and the exam

enum class Stat { Hp, Mp, Int, Happy };
enum class View { Back = 0, Side = 1, Front = 2 };

// One classroom of a subject in a school year.
struct Classroom {
    int layout;    // entry of Ani_total_controller
    int headItem;  // entry of alba_in_head
    View view;
    bool onTop;  // the picture sits on pivot_top
};
struct SubjectRow {
    const char* handler;
    int studyIndex;  // 1 S, 2 E, 3 Y, 4 M
    int slot;        // icon, score gain and result icon
    Stat doubled;
    const char* scoreKey;
    const char* picture;
    std::array<Classroom, 4> rooms;  // by school year 1..4
};
// In the order S, E, Y, M (the study index minus one).
extern const std::array<SubjectRow, 4> kSubjects;

// Which sheet and sprite draw a head: sheet 0 men's, 1 women's, 2 the shared one.
struct HeadPick {
    int sheet, index;
    bool operator==(const HeadPick&) const = default;
};
// The head of hairstyle `hair` for `sex` seen from `view`; none for an unknown hairstyle or sex.
std::optional<HeadPick> HeadFor(int hair, int sex, View view);

// Study points of one step: b x (1 + 0.05 x lover level (0 to 10) + child talent + house bonus / 100),
// b 0.3 in game mode 0 and 0.2 otherwise. The house level is kept to 1..17.
float StudyGain(int gameMode, int loverLevel, float kidTalent, int house);
float HouseStudyBonus(int house);
// The base gain of a whole class run, as the subject labels show it.
inline int RunStudyLabel(int gameMode) { return gameMode == 0 ? 3 : 2; }
inline int ClampSchoolYear(int grade) { return grade < 1 ? 1 : grade > 4 ? 4 : grade; }
inline int ClampHouse(int house) { return house < 1 ? 1 : house > 17 ? 17 : house; }

// ---- street outings

struct PlaceRow {
    const char* handler;
    const char* title;
    const char* levelKey;
    int look;                   // 0 the plain head, 1 head and clothes, 2 the club's animated looks
    std::array<int, 3> frames;  // sprites of "uni_street"; -1: the club has none
    Stat stat;
};
extern const std::array<PlaceRow, 4> kPlaces;

inline int64_t PlacePrice(int level) { return level * kPlacePriceStep; }
// A place's stored level; a damaged one below the first visit is the first visit.
inline int PlaceLevel(int stored) { return stored < 1 ? 1 : stored; }
inline int TapGain(bool loverAtHome, int loverLevel) { return 10 + (loverAtHome ? loverLevel : 0); }
inline int Combo(int score) { return score / 800; }
inline int FinalScore(int score) { return score + 30 * Combo(score); }
inline int MaximumReward(int finalScore) { return finalScore / 200 > 12 ? 12 : finalScore / 200; }
inline int64_t MoneyReward(int finalScore) { return static_cast<int64_t>(finalScore) * 100; }
// The frame (0..2) of a place picture after a tap, or none to keep it.
std::optional<int> PlaceFrame(int score);

}  // namespace activity
