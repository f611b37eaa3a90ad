/*
 * Picks the ending of a finished life and holds the fixed table of what each ending shows. Choose
 * sorts the life by everyPoint into a score band, and the band's helper narrows it down by job
 * counters, class, sex, house or money to one ending number. That number is a row index for Get,
 * while albums count by picture number, which EndingOfPicture turns back into a row. Apart from
 * the constant table there is no state: the same LifeSummary gives the same ending.
 */
#include "endings/ending_table.h"

#include <stdexcept>

namespace {

// The row index is the ending number that the bands return and that the seen flags use, so rows
// must not be moved or removed. Picture numbers run differently: ending 2 has picture 3, ending 4
// has picture 4, ending 31 has picture 40 and ending 32 has picture 30. The two empty rows keep
// later indexes in place.
constexpr std::array<Ending, kEndingCount> kEndings = {{
    {1, 8, "失业", "我不偷懒。我只是休息一下。"},
    {2, 16, "Job Seeker", "Why did you apply to our company? I applied to make money."},
    {3, 16, "Convenience store part-time", "I can't seem to find other job for w while. "},
    {0, 0, "", ""},  // 3: never chosen
    {4, 24, "Victim of Pyramid Scheme", "Again, this is a legitimate multi-stage marketing."},
    {5, 32, "Delivery man",
     "You ordered 3 things of drinking water, right? Is there an elevator in the building? ...no?"},
    {6, 24, "Street Vendor", "Tax? You have to pay that?"},
    {7, 24, "Exemplary Citizen", "Let us all vote."},
    {8, 32, "fried chicken restaurant owner",
     "No matter what you do, you will end up frying chicken at the end of your career."},
    {9, 32, "Famous bloger", "You can earn money with a hobby!"},
    {10, 64, "Teacher", "I got invited to a parents’ chat room."},
    {11, 32, "Preparing to become a Government Official",
     "It's a narrow gate, but I’ll bet my life on the civil service exam."},
    {12, 40, "Venture entrepreneur", "I have a lot of ideas but I don’t have the money to start."},
    {13, 24, "Cafe owner", "You gotta sell coffee to make money."},
    {14, 40, "Leader of a Pseudo-religion", "Let's be friends together!! friends!"},
    {15, 48, "World famous Youtuber", "It's exciting. Always feels fresh. Support me, yes!"},
    {16, 56, "Small business office worker (male)",
     "Mountain climbing with my boss on a weekend, oh what fun.^.^"},
    {17, 56, "Small business office worker (female)", "No glass ceiling, please."},
    {18, 48, "Field Team Leader", "This is probably the most “real work” out there."},
    {19, 64, "Graduate student", "I just want to be a student a little longer."},
    {20, 64, "Workingholiday", "I love the “more developed” countries. The hourly wage is great."},
    {21, 72, "Worker of major company", "So much fun, working overtime."},
    {22, 72, "AI developer", "This Alpha-dog will soon dominate humanity."},
    {23, 80, "Rich idle", "Money is all that matters. Oh ho ho."},
    {24, 80, "Populer chef", "Reservations can be taken one month in advance."},
    {25, 160, "Super star", "My followers like they be shot! Bang Bang Bang!"},
    {26, 240, "President", "What does your dad.... n, never mind."},
    {0, 0, "", ""},  // 27: never chosen
    {27, 320, "Global enterprise CEO", "Stay hungry! You can be a CEO!"},
    {28, 400, "Building owner", "Congratulations. You got the best job in Korea."},
    {29, 800, "Conglomerate",
     "All you gotta do is learn how to sit on a wheelchair. Summon, appear, wheelchair. The recipe"},
    {40, 1300, "A Transcendent One", "You cleared this game! Wonderful!"},
    {30, 880, "The Heirs",
     "The world that they live in... You are now a heir! Enjoy life as a rich successor."},
    {31, 920, "World class celebrity",
     "You became a famous celebrity. The moment you step on the photo zone, the 0's in your bank account "
     "will start surging."},
    {32, 960, "Hotel Millionaire", "What country should I go to take a nap in a hotel tomorrow?"},
    {33, 1000, "Building Owner in Hongkong",
     "If you have just one building in Hong Kong, you're considered super rich, eh?"},
    {34, 1040, "Casino Millionaire", "You own a casino. Super duper rich!"},
    {35, 1080, "Country Founder", "I go my own way. I found my own country."},
    {36, 1120, "World Class Millionaire", "I am a world-class millionaire who lends money to the banks."},
    {37, 1160, "Richest Man on Earth", "The earth is in my palms. The earth is getting a little boring."},
    {38, 1200, "Richest Man in the Whole Universe",
     "Going to outer space to shop some planets. Collecting my own planets!"},
    {39, 1240, "Universe Conqueror",
     "The solar system is too small. My stage is the outer space! Space conquest!"},
}};

constexpr int64_t kHundredMillion = 100'000'000;
// Does not fit in 32 bits, so the money thresholds are 64-bit.
constexpr int64_t kFiftyBillion = 50'000'000'000;
constexpr int64_t kHundredBillion = 100'000'000'000;
constexpr int kConviLimit = 30;  // the convenience store needs one run more than the other jobs
constexpr int kJobLimit = 29;

// The job counter is tested first and overrides the class: 30 runs give ending 2 for any class, 29
// leave the choice to the class. Classes other than 1 and 2 share the last result.
int Band9(const LifeSummary& l) {
    if (l.conviAlba >= kConviLimit) return 2;
    return l.classN == 1 ? 1 : l.classN == 2 ? 4 : 13;
}
int Band16(const LifeSummary& l) {
    if (l.cafeAlba >= kJobLimit) return 6;
    return l.classN == 1 ? 7 : l.classN == 2 ? 8 : 9;
}
int Band32(const LifeSummary& l) {
    if (l.takbaeAlba >= kJobLimit) return 5;
    return l.classN == 1 ? 11 : l.classN == 2 ? 12 : 14;
}
// Sex matters only when neither the factory counter nor class 4 has decided.
int Band40(const LifeSummary& l) {
    if (l.factoryAlba >= kJobLimit) return 18;
    if (l.classN == 4) return 15;
    return l.sex == 1 ? 17 : 16;
}
int Band48(const LifeSummary& l) {
    if (l.studyAlba >= kJobLimit) return 10;
    if (l.money >= kHundredMillion) return 23;
    return l.classN == 2 || l.classN == 4 ? 19 : 20;
}
int Band56(const LifeSummary& l) { return l.classN == 1 ? 21 : l.classN == 2 ? 22 : 24; }
int Band64(const LifeSummary& l) {
    if (l.house >= 12) return l.classN == 3 ? 25 : l.classN == 1 ? 26 : 28;
    return l.house >= 6 ? 11 : 8;
}
// From house 13 the class picks the ending, so class 3 gives 33; a class outside 1..4 is read as
// class 1, which keeps the index inside the table. Houses 5..12 give 21, lower ones 12.
int Band72(const LifeSummary& l) {
    if (l.house >= 13) {
        constexpr int byClass[5] = {0, 29, 30, 33, 32};
        return byClass[l.classN >= 1 && l.classN <= 4 ? l.classN : 1];
    }
    return l.house >= 5 ? 21 : 12;
}
// Thresholds run from highest to lowest, because a larger sum also passes the smaller tests. 60
// billion fails the first, passes the second and gives 37 whatever the class.
int Band80(const LifeSummary& l) {
    if (l.money >= kHundredBillion) return l.classN == 3 ? 34 : l.classN == 1 ? 35 : 36;
    if (l.money >= kFiftyBillion) return 37;
    return l.money >= kHundredMillion ? 28 : 21;
}
bool AllFirstEndingsSeen(const LifeSummary& l) {
    // Endings 3 and 27 are skipped because no band returns them; requiring their flags would put
    // ending 31 out of reach.
    for (int k = 0; k <= 30; ++k)
        if (k != 3 && k != 27 && l.seen[static_cast<size_t>(k)] != 1) return false;
    return true;
}
int Band88(const LifeSummary& l) {
    // Comes before the house tests, so a full set of flags wins even in a low house.
    if (AllFirstEndingsSeen(l)) return 31;
    if (l.house <= 4) return 19;
    if (l.house <= 7) return 21;
    if (l.house <= 14) return 22;
    constexpr int byClass[5] = {0, 39, 38, 40, 41};
    return byClass[l.classN >= 1 && l.classN <= 4 ? l.classN : 1];
}

}  // namespace

namespace EndingTable {

// The reference points into the constant table and stays valid. Endings 3 and 27 are in range and
// return their empty rows; only numbers outside the table throw.
const Ending& Get(int ending) {
    if (ending < 0 || ending >= kEndingCount) throw std::out_of_range("ending number");
    return kEndings[static_cast<size_t>(ending)];
}

// Linear search, so picture 31 gives ending 33. The test for a positive picture stops 0 from
// matching the empty row 3. An unknown picture gives -1, which Get rejects by throwing.
int EndingOfPicture(int picture) {
    for (int k = 0; k < kEndingCount; ++k)
        if (picture > 0 && kEndings[static_cast<size_t>(k)].picture == picture) return k;
    return -1;
}

// A class wins only by being strictly greater than the other three; any tie for the top falls
// through to 1. So 3, 9, 4, 4 gives 2, but 5, 9, 9, 2 gives 1.
int DominantClass(int m, int e, int y, int s) {
    if (m > e && m > y && m > s) return 1;
    if (e > m && e > y && e > s) return 2;
    if (y > m && y > e && y > s) return 3;
    if (s > m && s > e && s > y) return 4;
    return 1;
}

// Each test relies on the ones before it having failed, so the order must stay ascending. A score
// of 47 reaches Band40 and 48 reaches Band48; 88 and above end in Band88. Scores up to 8, negative
// ones included, depend on money alone.
int Choose(const LifeSummary& l) {
    const int p = l.everyPoint;
    if (p <= 8) return l.money >= kHundredMillion ? 23 : 0;
    if (p <= 15) return Band9(l);
    if (p <= 31) return Band16(l);
    if (p <= 39) return Band32(l);
    if (p <= 47) return Band40(l);
    if (p <= 55) return Band48(l);
    if (p <= 63) return Band56(l);
    if (p <= 71) return Band64(l);
    if (p <= 79) return Band72(l);
    if (p <= 87) return Band80(l);
    return Band88(l);
}

}  // namespace EndingTable
