// s3_1, the town street (panel "3-1"): the six shopfronts. Each loads what its shop needs from the save and
// puts the worn look or the current pet into the shop's preview before showing it.
#pragma once

#include "platform/scene/component.h"

namespace pf {
class Animator;
class Image;
}  // namespace pf
class scene_controll;
class s3_2;
class s3_3;
class s3_7;

class s3_1 : public pf::Component {
  public:
    pf::Ref<scene_controll> shop;
    pf::Ref<::s3_2> agent;
    pf::Ref<::s3_3> furniture;
    pf::Ref<::s3_7> checkout;
    // The previews of the clothes shop, the hair salon and the pet shop.
    pf::Ref<pf::Animator> clothse_load, hair_load, pet_load;
    pf::Ref<pf::Image> pet_picture;

    void Start() override;
    void btn_budongsan();
    void btn_ikea();
    void btn_car_shop();
    void btn_clothes_shop();
    void btn_hair_shop();
    void btn_pet_shop();

  private:
    void Open(const char* code);
    void DressPreviews();
};
