// The child window ("love kid"): the child's age in months, character and talent, culture steps paid in money
// and a new talent for a gem. The talent's bonus is read by others through LocalDataManager::KidTalentPoint
// from the keys named here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

class LoveKid : public pf::Component {
  public:
    static inline const std::string kidAge_key = "love_kid_age";
    static inline const std::string kidCharacter_key = "love_kid_Character";
    static inline const std::string kidBarCur_key = "love_kid_barCur";
    static inline const std::string kidTalent_key = "love_kid_talent";
    static inline const std::string childKey = "love_haveChild";
    static inline const std::string childIdKey = "love_childId";
    static inline const std::string childNameKey = "love_childName";
    static constexpr int64_t kCultureMoney = 100'000;
};
