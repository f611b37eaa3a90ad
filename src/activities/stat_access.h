// The stats as the activity scene reads and writes them: the maxima with the child's bonus, the time points
// that never stay below 0.01, and one place to save what a run changed.
#pragma once

#include "activities/activity_rules.h"

namespace activity {

// The child's talent bonus of a type (0 study, 1 pay, 3 stat maxima); 0 without a save store.
float KidTalent(int type);
float& StatValue(Stat stat);
float& StatBase(Stat stat);
// The maximum as the game reads it: the stored base plus the child's bonus.
float StatMax(Stat stat);
const char* StatKey(Stat stat);
const char* StatMaxKey(Stat stat);
// A stored maximum base; a save that never stored one has the first run's 50.
float StoredMax(Stat stat);
// The time points' setter: anything below 0.01 is 0.
void SetTimePoints(float st);
// Saves the four stats and the study points.
void SaveStats();
constexpr Stat kStats[] = {Stat::Hp, Stat::Mp, Stat::Happy, Stat::Int};

}  // namespace activity
