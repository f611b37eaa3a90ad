// Actingchar, the pose figure drawn on a piece of furniture while it is in use: asleep in bed, cooking,
// eating, on the toilet, in the bath, at the desk or in the pool, in front of the TV, with the player's own
// hairstyle.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Sprite;
class AnimController;
}  // namespace pf

class Actingchar : public pf::Component {
  public:
    static int Acting_N;  // 1 toilet, 2 kitchen, 3 bed, 4 desk or pool, 5 table, 6 bath, 7 TV

    pf::Ref<pf::Object> hair, kitchenlook, arm, sleeping, bath, toilet, food, sleeping2, waterpool;
    std::vector<const pf::AnimController*> food_anim, Kitchenangle;
    std::vector<const pf::Sprite*> W_Fronthairimage, W_Backhairimage, W_Lefthairimage;
    std::vector<const pf::Sprite*> M_Fronthairimage, M_Backhairimage, M_Lefthairimage;
    int sethairnumber = 0;

    void Start() override;
    void SetAnim();
    void SetfrontHead() { SetHead(M_Fronthairimage, W_Fronthairimage); }
    void SetbackHead() { SetHead(M_Backhairimage, W_Backhairimage); }
    void SetleftHead();

  private:
    void SetHead(const std::vector<const pf::Sprite*>& men, const std::vector<const pf::Sprite*>& women);
};
