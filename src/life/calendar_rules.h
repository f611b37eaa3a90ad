// The rules of the school calendar as plain functions: month lengths, the day count, the grade bands, the
// periods of the school year and the countdowns of the hearts and the lover's reply, so that they can be
// checked without a scene.
#pragma once

#include <cstdint>
#include <string>

namespace life {

constexpr int kMonths = 12;
constexpr int kFirstMonth = 3;       // a school year starts in March
constexpr float kMonthPoints = 100;  // a month's time points
constexpr int kTuition = 450'000;
constexpr int kHeartsMax = 3;

// Days of month 1..12 (February always 28); 0 for any other number.
int MonthDays(int month);
// Days from the start of month 3 to the start of `month` (0 for month 3 and outside 1..12).
int PassedMonthDays(int month);
bool InSemesterTime(int month);
bool IsExamMonth(int month);
// The semester a month belongs to: 1 from March to August, 2 otherwise (the winter vacation keeps 2).
int SemesterOf(int month);

// The day count of a life: the settled months by their length, the extension days, the part of the current
// month spent, plus one; never below 1. `settled[m - 1]` is the counter of month m.
int DayCount(const int (&settled)[kMonths], int month, float st, int extension);

// What a semester's study points earn. A, B, C and D need their exact score.
struct GradeBand {
    float from;
    bool inclusive;
    int index;
    int scholarship;
};
int GradeIndex(float points);
int Scholarship(int index);
// "-" for 0, "F" for 1 ... "A+" for 12; "-" outside.
const char* GradeLetter(int index);
// A second semester at B or better passes the year; otherwise the stored score is 0 and the year repeats.
constexpr int kPassingIndex = 8;
constexpr int kTopIndex = 12;  // A+

// The period a month belongs to: its label, colour and calendar icon.
struct Period {
    const char* label;
    uint8_t r, g, b;
    int icon;
};
const Period& PeriodOf(int month);
const Period& SemesterPeriod(int semester);

// The school year that the second-semester scores give at the start of month 3 (`current` otherwise).
int NextGrade(int current, int score1_2, int score2_2, int score3_2, int score4_2);

// A countdown shown as minutes and seconds (14:60 when a heart countdown starts, 0:1 its last tick).
struct Countdown {
    int minutes = 0;
    int seconds = 0;
    int total() const { return minutes * 60 + seconds; }
    bool stopped() const { return minutes <= 0 && seconds <= 0; }
};
// The countdown after `passed` seconds away: the total seconds less the time passed, a negative time
// counting as none. One that would have run out stands at its last tick (0:1), so the next tick ends it once.
Countdown AfterAway(Countdown saved, int64_t passed);
// A countdown never longer than its start (a damaged save may hold any number).
Countdown AtMost(Countdown c, Countdown start);
// As "%02d" writes it: at least two digits ("07", "12", "120", "-1").
std::string TwoDigits(int value);
// "14:60", "09:05", "00:01"; a damaged count is never shown below zero.
std::string CountdownText(Countdown c);

// What a new date gives the hearts: nothing, one heart on a later day, all of them in a later month.
enum class DateChange { None, NewDay, NewMonth };
DateChange CompareDates(int64_t savedLocalSeconds, int64_t nowLocalSeconds);

}  // namespace life
