// JBPgameMgr and TreasureBowlMenu, the treasure bowl of the home screen: up to three free bowls a day, each
// gathering for five minutes under a rain of coins and then paying 10,000, 30,000 or 50,000 money (twice that
// after a rewarded ad).
#pragma once

#include <ctime>
#include <string>

#include "companions/falling_pool.h"
#include "platform/scene/component.h"

namespace pf {
class Label;
class Routine;
}  // namespace pf

namespace bowl {

constexpr int kBowlsPerDay = 3;
constexpr int kFirstAmount = 10'000;
constexpr int kStepAmount = 20'000;
// The next bowl pays this with `used` bowls collected today; no bowl pays more than the day's third.
constexpr int Amount(int used) {
    return kFirstAmount + kStepAmount * (used < 0 ? 0 : used < kBowlsPerDay ? used : kBowlsPerDay - 1);
}
// The day's counter as saved: a damaged count below zero is no bowl used (never a bowl that costs money),
// and one above three is the day used up.
constexpr int UsedToday(int saved) { return saved < 0 ? 0 : saved > kBowlsPerDay ? kBowlsPerDay : saved; }
// Each rain step drops a row of coins from this x, each one a gap of kGapMin..kGapMax right of the last, so
// the catch areas must reach from the first possible coin to the last.
constexpr float kRainLeft = -150;
constexpr float kGapMin = 10, kGapMax = 36;
constexpr int kCoinsPerStep = 12;
constexpr float kRainFirst = kRainLeft + kGapMin;
constexpr float kRainLast = kRainLeft + kCoinsPerStep * kGapMax;
// The key of the day's counter: "jbpdt" and the date, written the same way whatever the device's language.
std::string DayKey(const std::tm& day);
// The saved countdown text "m-s" as minutes and seconds; false when it is empty or damaged. A text longer
// than a bowl's five minutes reads as a fresh five minutes.
bool ParseCountdown(const std::string& text, int& minutes, int& seconds);

}  // namespace bowl

// The bowl panel's controller. It sets itself up each time it is shown; the countdown lives in the timer hub,
// so a bowl keeps gathering while the panel is hidden.
class JBPgameMgr : public pf::Component {
  public:
    std::string jbp_time_key = "free_jbp_time";
    int jbpDayAmount = 0;
    std::string jbpDayKey;
    pf::Ref<pf::Label> money_txt, time_txt, free_txt, tipTxt;
    pf::Ref<pf::Object> beginBtn, getBtn, ADgetBtn, tipObj1, tipObj2, jbpObj;
    pf::Ref<pf::Object> jbpCollider, jbpCollider2, jbpCollider3;
    pf::Ref<pf::Object> jbpItem;
    int _jbp_m = 0, _jbp_s = 0;
    int _jbp_money = bowl::kFirstAmount;
    pf::Vec2 outPos{-2000, 0};

    void Create() override;
    void Enable() override;
    void Disable() override;

    void JBPinit();
    void JBPtime(int minutes, int seconds);
    void ClickBegin_jbp();
    void ClickGet_jbp();
    void ClickAD();
    // Pays the bowl `factor` times, only while a ready bowl waits and only once for it.
    void GetMoney(int factor);
    void TipMoney(const std::string& text);
    pf::Object* GetItem(pf::Vec2 position);
    void AddItem(pf::Object& coin);
    void Enter_Collider(pf::Object& other);

    bool ready() const { return _ready; }
    size_t parkedCoins() const { return _itemList.size(); }

  private:
    void SetDrop(bool drop);  // the falling coins and the state line go together
    void ShowReady();
    void AttachCountdown(int minutes, int seconds);
    void ParkAll();
    pf::Object* CoinParent() const;
    pf::Routine Rain();

    bool _drop = false;
    bool _ready = false;  // the countdown has ended and the bowl waits to be collected
    FallingPool _itemList;
};

// Turns on the home menu's buttons of the bowl and the catch game, and opens the bowl panel.
class TreasureBowlMenu : public pf::Component {
  public:
    pf::Ref<pf::Object> Panel;
    void Start() override;
    void OpenBowl();
    void CloseBowl();

  private:
    // The menu's buttons wait hidden under "icons": turn one on and hand its tap to `handler`.
    void BindMenu(const char* name, pf::Component* target, const char* handler);
};
