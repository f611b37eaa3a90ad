// MenuRow, the home's bottom row of menu buttons: it shares the row's width out evenly among the buttons on
// show, so that the row looks whole with seven buttons and with the garage's eighth.
#pragma once

#include "platform/scene/component.h"

class MenuRow : public pf::Component {
  public:
    float margin = 10;  // canvas units kept free at each end of the row
    float gap = 6;      // between two buttons

    void LateUpdate() override;
    // Places the shown buttons now (also run each frame, when the set of shown buttons or the width changes).
    void Arrange();

  private:
    unsigned long long shown_ = ~0ull;  // which children were on show at the last arrangement
    float width_ = -1;
};
