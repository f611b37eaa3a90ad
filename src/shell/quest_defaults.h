// The quest board's goals and rewards of a first life: a new character starts with them, and a save that
// lacks one (or holds a value below 1) reads it from here, so a quest row never shows 0/0 nor pays nothing.
#pragma once

struct QuestDefault {
    const char* goalKey;
    int goal;
    const char* rewardKey;
    int reward;
};

// In the board's order: clothes, hair, pet, car, friend, special study, buff, study, job.
inline constexpr QuestDefault kQuestDefaults[] = {
    {"Goal_Clothes", 1, "M_Clothes", 20000}, {"Goal_Hair", 1, "M_Hair", 10000},
    {"Goal_Pet", 1, "M_Pet", 20000},         {"Goal_Car", 1, "M_Car", 5},
    {"Goal_Friend", 10, "M_Friend", 10000},  {"Goal_Spec", 5, "M_Spec", 100000},
    {"Goal_Buff", 5, "M_Buff", 10000},       {"Goal_Study", 4, "M_Study", 10000},
    {"Goal_Alba", 4, "M_Alba", 10000},
};
