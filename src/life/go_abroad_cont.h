// GoAbroadCont and CloseThis, the vacation's trip offer (object "GoAbroad/CarCont"): the cheaper trip for
// money, the far trip after a watched ad. Both add a few study points and may skip the rest of the vacation.
#pragma once

#include "platform/scene/component.h"

namespace pf {
class Label;
}

class GoAbroadCont : public pf::Component {
  public:
    static int bool_Goabroad;  // 1 once this vacation's offer was used; key "bool_Goabroad"

    pf::Ref<pf::Object> GoAbroad, GoWindow, ResultWindow, Nomoney, _TimeCont, _TextUP, _backbtn;
    pf::Ref<pf::Label> Month, point_T, Change_T;
    int where = 0;  // the trip last taken: 1 the cheaper one, 2 the far one

    void Philippines();
    void NewYork();
    void CloseWindow();
    void Nomoneyclose();
    void OK();
    void ResltwinClose();
    void ResltwinOnlyClose();
    void Bool_();
    void setTime();

    static constexpr int64_t kCheapPrice = 100'000;
    static constexpr int64_t kFarPrize = 3'000'000;

  private:
    bool Used() const;
    void Jump(int from, int to);
    void Travel(int trip);
    void Rise(const char* handler);
};

// The follow-up of a result window, run once each time the window is shown: the trip's money, the
// activity's heart, the vacation result's stats or the card's calendar.
class CloseThis : public pf::Component {
  public:
    std::string follow;  // "vacation", "trip", "special" or "report"
    bool On_b = false;   // armed while the window is shown and its follow-up has not run
    void Enable() override { On_b = true; }
    void FixedUpdate() override;
    void On_();
    void Off_() {}
};
