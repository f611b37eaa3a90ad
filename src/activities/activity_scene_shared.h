// Small routines that the parts of the activity controller have in common.
#pragma once

#include <string>

#include "activities/activity_rules.h"
#include "life/time_buff.h"
#include "platform/scene/ref.h"
#include "shell/local_data_manager.h"

namespace pf {
class Label;
class Object;
}  // namespace pf

namespace activity {

void SetText(const pf::Ref<pf::Label>& label, const std::string& text);
void SetShown(const pf::Ref<pf::Object>& object, bool shown);
void SetInteractable(pf::Object* object, bool on);
// Fills {0} and {1} as written, with no translation of the format.
std::string Plain(std::string format, const std::string& a0, const std::string& a1 = "");
// Reads an integer key, adds to it, stores it and returns the new value.
int AddToKey(const std::string& key, int amount);

inline bool FreeSpeedBoost() { return LocalDataManager::GetInt("_freebuff_buffer", 0) == 1; }
// The pace of the current speed buff: the all-time buff wins over the time buff and the free boost.
inline Pace CurrentPace() {
    return PaceFor(TimeBuff::Buffer_all_N == 1, TimeBuff::Buffer_N == 1 || FreeSpeedBoost());
}

}  // namespace activity
