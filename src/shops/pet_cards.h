// SetPetInfo, the pet shop's card list: each card's title and what its pet earns, written once when the list
// starts.
#pragma once

#include "platform/scene/component.h"

class SetPetInfo : public pf::Component {
  public:
    void Start() override { SetInfo(); }
    // Cards are named by their pet; a card whose name is no pet, or whose pet has no row, keeps its texts.
    void SetInfo();
};
