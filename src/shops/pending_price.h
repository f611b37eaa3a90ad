// PendingPrice: the Buy button of a wardrobe shop says what the pending purchase costs ("购买 350,000G"), and
// only "购买" when nothing is pending, so a player sees the price before the confirm panel.
#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/component.h"

class PendingPrice : public pf::Component {
  public:
    void Update() override;
    // The label for a pending price in money or, when there is none, in gems.
    static std::string Text(int64_t money, int gems);

  private:
    std::string shown_;
};
