// RentTime and RentGetGoldTip, the rent row over a car rented out: the minutes since it left and, once ten
// are over, the collect button; and the notice of a collected rent.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace pf {
class Label;
}

class RentTime : public pf::Component {
  public:
    int gold = 0;
    int carId = -1;
    double span1 = 0;  // minutes elapsed at the last look at the clock
    int64_t startTime = 0;
    pf::Ref<pf::Object> GetGold, tipObject;
    pf::Ref<pf::Label> timeText, coldText;
    float rentTime = 10;

    void Initialize(int64_t start, int rentGold, int car);
    void Update() override;
    void ButtonGetGold();
    void RentEnd();

  private:
    void ShowElapsed();
};

class RentGetGoldTip : public pf::Component {
  public:
    pf::Ref<pf::Label> goldText, reduceDayText;
    void Initialize(int gold, int reduceDay);
    void DestoryThis();
};
