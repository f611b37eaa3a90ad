// The idol activities' rolls and pay, to the unit, including stats whose product leaves 32 bits.
#include <gtest/gtest.h>

#include <tuple>

#include "companions/idol_rules.h"

namespace {

using namespace idol;

TEST(IdolRules, RollsPickActivitiesByTheirShares) {
    const std::pair<int, int> cases[] = {{0, 0},  {29, 0}, {30, 1}, {44, 1}, {45, 2},  {64, 2},
                                         {65, 3}, {84, 3}, {85, 4}, {99, 4}, {150, 4}, {-3, 0}};
    for (auto [roll, activity] : cases) EXPECT_EQ(ActivityOf(roll), activity) << roll;
}

TEST(IdolRules, PayFollowsTheSinglePrecisionOrder) {
    struct Case {
        int activity, stats, fans;
        int64_t pay, net;
    };
    const Case cases[] = {
        {1, 100, 600, 6'185'000, 2'685'000},       // album sales, 600 fans so far
        {0, 100, 2, 1'037'666, 137'666},           // the sports meet's first step: 1,037,666.69 truncated
        {1, 500, 600, 30'925'000, 27'425'000},     // P = 2,500,000,000 does not fit 32 bits
        {4, 100, 50'000, 57'333'332, 53'833'332},  // fans beyond the cap count as 40,000
    };
    for (const Case& c : cases) {
        const Activity& a = kActivities[c.activity];
        int64_t pay = Pay(a, c.stats, c.fans);
        EXPECT_EQ(pay, c.pay) << a.title;
        EXPECT_EQ(Net(a, pay), c.net) << a.title;
    }
}

// Each activity costs two energy; a damaged saved energy counts as what it can be, 0 to 100.
TEST(IdolRules, EnergyPaysForActivitiesWithinItsRange) {
    const std::tuple<int, int> cases[] = {{100, 98}, {2, 0}, {1, -1}, {0, -1}, {-40, -1}, {5000, 98}};
    for (auto [saved, after] : cases) EXPECT_EQ(EnergyAfter(saved, kEnergyCost), after) << saved;
}

}  // namespace
