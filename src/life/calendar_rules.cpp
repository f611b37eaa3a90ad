/*
 * Answers the game's questions about months, semesters, grades, countdowns and dates. Each
 * function works from its arguments and the constant tables alone and keeps no state, so the order
 * of calls does not matter. GradeIndex turns points into the index that GradeLetter and
 * Scholarship look up, and AfterAway's result can go on to AtMost and CountdownText.
 */
#include "life/calendar_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

namespace life {
namespace {
// February has 28 days in every year; there are no leap years.
constexpr int kMonthDays[kMonths] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Searched from the top and the first match wins, so the order matters. The flag lets the bound
// itself count: 80.5 gives index 12, exactly 80 gives 11 and 79.9 gives 10.
constexpr GradeBand kGradeBands[] = {
    {80, false, 12, 1'000'000}, {80, true, 11, 800'000}, {70, false, 10, 600'000}, {60, false, 9, 400'000},
    {60, true, 8, 200'000},     {50, false, 7, 100'000}, {40, false, 6, 0},        {40, true, 5, 0},
    {30, false, 4, 0},          {20, false, 3, 0},       {20, true, 2, 0},
};
constexpr int kFailIndex = 1;
constexpr const char* kLetters[] = {"-", "F", "D", "D+", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+"};

constexpr Period kFirstSemester{"上学期", 240, 148, 200, 0};
constexpr Period kSecondSemester{"下学期", 174, 124, 14, 1};
constexpr Period kSummer{"暑假", 26, 156, 22, 2};
constexpr Period kWinter{"寒假", 120, 182, 204, 3};

constexpr int kSecondsPerDay = 86400;
}  // namespace

int MonthDays(int month) { return month >= 1 && month <= kMonths ? kMonthDays[month - 1] : 0; }

int PassedMonthDays(int month) {
    // The range check also keeps the loop below from running forever, as its month only goes round
    // 1 to 12.
    if (month < 1 || month > kMonths || month == kFirstMonth) return 0;
    int days = 0;
    for (int m = kFirstMonth; m != month; m = m % kMonths + 1) days += MonthDays(m);
    return days;
}

bool InSemesterTime(int month) { return !(month == 1 || month == 2 || month == 7 || month == 8); }
bool IsExamMonth(int month) { return month == 6 || month == 12; }
// Holidays belong to a semester here, whereas PeriodOf sets them apart: July is semester 1 but the
// summer period.
int SemesterOf(int month) { return month >= 3 && month <= 8 ? 1 : 2; }

int DayCount(const int (&settled)[kMonths], int month, float st, int extension) {
    int sum = 0;
    for (int m = 1; m <= kMonths; ++m) sum += settled[m - 1] * MonthDays(m);
    // The part of this month already spent, in single precision as the month's points are.
    const float d = static_cast<float>(MonthDays(month));
    // With 30 days and 40 points left, 30 - 12 = 18 days are spent and the count stands at day 19;
    // a full 100 points give day 1.
    const int partial = static_cast<int>(d + d * st / -100.0f);
    return std::max(1, sum + extension + partial + 1);
}

int GradeIndex(float points) {
    for (const GradeBand& band : kGradeBands)
        if (band.inclusive ? points >= band.from : points > band.from) return band.index;
    return kFailIndex;
}

int Scholarship(int index) {
    for (const GradeBand& band : kGradeBands)
        if (band.index == index) return band.scholarship;
    // Index 1, the fail, has no band and so pays nothing.
    return 0;
}

const char* GradeLetter(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kLetters)) ? kLetters[index] : kLetters[0];
}

const Period& PeriodOf(int month) {
    if (month == 7 || month == 8) return kSummer;
    if (month == 1 || month == 2) return kWinter;
    if (month >= 9 && month <= 12) return kSecondSemester;
    return kFirstSemester;
}

const Period& SemesterPeriod(int semester) { return semester == 2 ? kSecondSemester : kFirstSemester; }

int NextGrade(int current, int score1_2, int score2_2, int score3_2, int score4_2) {
    // A later match overrides an earlier one, and with no match the current grade stays, as when
    // all four scores are above 0.
    int grade = current;
    if (score1_2 > 0 && score2_2 == 0) grade = 2;
    if (score2_2 > 0 && score3_2 == 0) grade = 3;
    if (score3_2 > 0 && score4_2 == 0) grade = 4;
    return grade;
}

Countdown AfterAway(Countdown saved, int64_t passed) {
    if (saved.stopped()) return {};
    // A negative time away, as after the clock was set back, counts as 0 and never lengthens the
    // countdown.
    const int64_t left = saved.total() - std::max<int64_t>(0, passed);
    if (left <= 1) return {0, 1};
    // Seconds run 60..1, so a whole minute shows as the minute before with 60 seconds.
    const int minutes = static_cast<int>((left - 1) / 60);
    // 121 seconds left become 2 minutes and 1 second, 120 become 1 minute and 60 seconds.
    return {minutes, static_cast<int>(left - int64_t{minutes} * 60)};
}

Countdown AtMost(Countdown c, Countdown start) { return c.total() > start.total() ? start : c; }

std::string TwoDigits(int value) {
    // Written by hand rather than formatted: the timers show it on every physics step.
    char text[16];
    char* at = text;
    if (value >= 0 && value < 10) *at++ = '0';
    // to_chars writes no terminator, so the string is built from the two pointers; 16 characters
    // hold any 32-bit int.
    return {text, std::to_chars(at, text + sizeof text, value).ptr};
}

std::string CountdownText(Countdown c) {
    return TwoDigits(std::max(0, c.minutes)) + ":" + TwoDigits(std::max(0, c.seconds));
}

DateChange CompareDates(int64_t saved, int64_t now) {
    // Whole days are compared, so two times a second apart on either side of midnight differ, and
    // a clock set back gives None.
    const int64_t savedDay = saved / kSecondsPerDay, today = now / kSecondsPerDay;
    if (today <= savedDay) return DateChange::None;
    std::tm a{}, b{};
    const std::time_t ta = static_cast<std::time_t>(saved), tb = static_cast<std::time_t>(now);
    gmtime_r(&ta, &a);  // the seconds already count local time
    gmtime_r(&tb, &b);
    // The year counts too, so the same month a year later is a new month.
    return a.tm_mon != b.tm_mon || a.tm_year != b.tm_year ? DateChange::NewMonth : DateChange::NewDay;
}

}  // namespace life
