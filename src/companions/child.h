// LoveKid, the child window: the child's age in months, character and talent, culture steps paid in money and
// a new talent for a gem. The talent's bonus is read by others through LocalDataManager::KidTalentPoint from
// the keys named here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace pf {
class Label;
}

struct KidTalentMenu;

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
    static constexpr float kBarWidth = 360;
    static const std::array<std::string, 8> characterArray;
    static const std::array<std::string, 5> kindLabels;

    pf::Ref<pf::Object> kid, bar, ranTalentBtn, cultureBtn, autoCultureBtn;
    pf::Ref<pf::Label> name_txt, age_txt, character_txt, talent_txt, talentInfo_txt, tip1_txt, tip2_txt,
        money_1, money_2, titleName;
    int64_t _cultureMoney = kCultureMoney, _autoCultureMoney = 0;
    int _age = 1;
    std::string _tip1 = "培养至 {0}可增加天赋效果";
    std::string _tip2 = "{0}获得值<color=#00fa2e>{1}</color>";

    // Culture steps a month of this age needs: 10 × 3^(age − 1), held at the largest 64-bit number.
    static int64_t StepsOf(int age);
    // What the rest of the month costs after `done` steps, held at the largest 64-bit number; 0 when done.
    static int64_t RestPrice(int age, int64_t done);
    // "11月", "1年0月".
    static std::string AgeText(int months);
    // The saved age in months, read as one that can be.
    static int SavedAge();
    // The bonus at an age as shown: "+0.3", "-0.02", or "+5%" for a share (the value × 100).
    static std::string EffectText(const KidTalentMenu& row, int months);

    void Start() override;
    void Enable() override;
    void RandomTalent();
    void CultureKid();
    void AutoCultureKid();

  private:
    void Init();
    void RefreshInfo();
    void SetTipInfo();
    void SetMoney();
    void SetAgeBar();
    const KidTalentMenu* talent_ = nullptr;
};
