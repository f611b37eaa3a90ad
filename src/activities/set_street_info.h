// SetStreetInfo, the entry prices of the four outing venues on the place list: 50,000 for each level a venue
// has reached.
#pragma once

#include "platform/scene/component.h"

class SetStreetInfo : public pf::Component {
  public:
    // The venues' level keys, in the order of the labels "1" .. "4".
    static constexpr const char* streetKey[4] = {"street_health", "street_pub", "street_club", "street_jjim"};
    static constexpr int kPricePerLevel = 50'000;

    void Start() override { SetMoney(); }
    void SetMoney();
};
