// TourLock, a way out that the first tour keeps shut: its button takes no tap while the tour runs, so the
// tour's own path (the tabs and back buttons it points at) is the only one, and it opens the moment the tour
// ends or is skipped.
#pragma once

#include "platform/scene/component.h"

class TourLock : public pf::Component {
  public:
    void Update() override;

  private:
    int shown_ = -1;  // the tour state last applied, so the button is touched only on a change
};
