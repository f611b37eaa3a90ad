// OwnedPets, the checkout's marks of which pets are owned: s3_7 derives from it, so s3_7::Pet_N is this
// vector. It sits here so that the dressing room, which reads the same marks from the save, refreshes them
// without the shops.
#pragma once

#include <vector>

#include "looks/previews.h"
#include "platform/scene/component.h"

class OwnedPets : public pf::Component {
  public:
    static constexpr int kPets = previews::kPets;
    std::vector<int> Pet_N = std::vector<int>(kPets, 0);  // owned pets, mirrors of "pet_0" .. "pet_26"
};
