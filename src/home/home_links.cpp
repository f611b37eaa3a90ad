/*
 * Each Need is mapped to the BarCont and EventCont statics that hold its value, its pending change
 * and its base maximum, and handlers are run on scene components found by class name. No copy of
 * the state is kept here, so a write through these functions is seen at once by other users of
 * those statics.
 */
#include "home/home_links.h"

#include "life/bar_cont.h"
#include "life/event_cont.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "shell/local_data_manager.h"

namespace {

// The child-talent bonus type that raises every maximum.
constexpr int kMaxBonusType = 3;
constexpr float kTimePointFloor = 0.01f;

// Each need's value and the change a running use will add to it.
struct NeedSlots {
    float* value;
    float* pending;
};
// A value outside the enum falls past the switch to the Hp pair, so neither pointer is ever null.
NeedSlots Slots(Need need) {
    switch (need) {
        case Need::Hp:
            return {&BarCont::_hp, &EventCont::Plus_HP};
        case Need::Mp:
            return {&BarCont::_mp, &EventCont::Plus_MP};
        case Need::Int:
            return {&BarCont::__int, &EventCont::Plus_INT};
        case Need::Happy:
            return {&BarCont::_happy, &EventCont::Plus_HAPPY};
    }
    return {&BarCont::_hp, &EventCont::Plus_HP};
}

float Base(Need need) {
    switch (need) {
        case Need::Hp:
            return BarCont::hp_max;
        case Need::Mp:
            return BarCont::mp_max;
        case Need::Int:
            return BarCont::int_max;
        case Need::Happy:
            return BarCont::happymax;
    }
    return 0;
}

}  // namespace

namespace HomeLinks {

float NeedValue(Need need) { return *Slots(need).value; }

// Stores the value as given, above NeedMax or below zero too; a caller that wants limits applies
// them first.
void SetNeed(Need need, float value) { *Slots(need).value = value; }

float& PendingChange(Need need) { return *Slots(need).pending; }

float NeedMax(Need need) {
    // Without a LocalDataManager instance the bonus is 0: a base of 100 and a bonus of 5 give 105,
    // or 100 with no instance.
    float bonus = LocalDataManager::Instance ? LocalDataManager::Instance->KidTalentPoint(kMaxBonusType) : 0;
    return Base(need) + bonus;
}

const char* NeedKey(Need need) {
    switch (need) {
        case Need::Hp:
            return "hp";
        case Need::Mp:
            return "mp";
        case Need::Int:
            return "int";
        case Need::Happy:
            return "happy";
    }
    return "hp";
}

float TimePoints() { return BarCont::_st; }

// Both 0.005 and -2 are stored as 0, so a tiny remainder cannot pass a "more than zero" test.
void SetTimePoints(float value) { BarCont::_st = value < kTimePointFloor ? 0 : value; }

bool CallOn(pf::Object* object, const std::string& className, const std::string& handler,
            const std::string& argument) {
    if (!object) return false;
    // The search ends at the first component of the class, and the result is then whatever its
    // CallHandler returns.
    for (auto& c : object->components())
        if (c->className() == className) return c->CallHandler(handler, argument);
    return false;
}

bool CallOn(pf::World& world, const std::string& objectName, const std::string& className,
            const std::string& handler, const std::string& argument) {
    return CallOn(world.Find(objectName), className, handler, argument);
}

}  // namespace HomeLinks
