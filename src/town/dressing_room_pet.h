// s1_4_pet, the dressing room's pet page: each pet's level, its experience within the level and what it pays,
// filled once per visit from what the pets' own code stored.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

class s1_4_pet : public pf::Component {
  public:
    std::vector<pf::Ref<pf::Label>> Pet_Lv_T, pet_money_T;  // entry i for pet i
    std::vector<pf::Ref<pf::Image>> Pet_Exp_bar;

    void Start() override;
    void LV_Setting();
    void Exp_Setting();
    void Set_Pet_money_T();
};
