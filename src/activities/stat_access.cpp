/*
 * Maps a Stat value to the BarCont static that holds it and to the keys it is saved under.
 * StatValue and StatBase hand out references, so a caller writes straight into the shared statics,
 * and nothing reaches the save until SaveStats runs.
 */
#include "activities/stat_access.h"

#include "life/bar_cont.h"
#include "shell/local_data_manager.h"

namespace activity {

namespace {
constexpr float kFirstMaximum = 50;
}  // namespace

float KidTalent(int type) {
    return LocalDataManager::Instance ? LocalDataManager::Instance->KidTalentPoint(type) : 0.f;
}

float& StatValue(Stat stat) {
    switch (stat) {
        case Stat::Hp:
            return BarCont::_hp;
        case Stat::Mp:
            return BarCont::_mp;
        case Stat::Int:
            return BarCont::__int;
        case Stat::Happy:
            break;
    }
    return BarCont::_happy;
}

float& StatBase(Stat stat) {
    switch (stat) {
        case Stat::Hp:
            return BarCont::hp_max;
        case Stat::Mp:
            return BarCont::mp_max;
        case Stat::Int:
            return BarCont::int_max;
        case Stat::Happy:
            break;
    }
    return BarCont::happymax;
}

// Returned by value, so the child's bonus never gets into the base: base 50 and bonus 5 read as
// 55.
float StatMax(Stat stat) { return StatBase(stat) + KidTalent(3); }

const char* StatKey(Stat stat) {
    constexpr const char* kKeys[] = {"hp", "mp", "int", "happy"};
    // The enum value is the index, so the keys must stand in the order of Stat's enumerators.
    return kKeys[static_cast<int>(stat)];
}

const char* StatMaxKey(Stat stat) {
    constexpr const char* kKeys[] = {"hp_Maxpoint", "mp_Maxpoint", "int_Maxpoint", "happy_Maxpoint"};
    return kKeys[static_cast<int>(stat)];
}

float StoredMax(Stat stat) { return LocalDataManager::GetFloat(StatMaxKey(stat), kFirstMaximum); }

void SetTimePoints(float st) { BarCont::_st = st < 0.01f ? 0.f : st; }

void SaveStats() {
    for (Stat s : kStats) LocalDataManager::SetFloat(StatKey(s), StatValue(s));
    LocalDataManager::SetFloat("point", BarCont::_point);
}

}  // namespace activity
