// Clothes, SetChannelAnim, SetChannelIcon and w_Clothes, the outfit layer of the player's figure: an
// animation controller chosen by the worn outfit and the sex, whose walk state follows the facing; players of
// some publishing channels wear their channel's costume as the default outfit. Beside it: the channel state
// of default-outfit previews, the channel's costume icon, and the woman-only figure's fixed outfit.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Animator;
class AnimController;
}  // namespace pf

class Clothes : public pf::Component {
  public:
    // The worn outfit, 0 to 49 (0 default, 41 unisex); key "Clothes_N", one value for every game mode.
    static int Clothes_N;
    float Height_ = 0;
    pf::Ref<pf::Animator> Compo_anim;
    std::vector<int> channelList{2, 3, 14, 15};

    void Start() override { Init(); }
    // Reloads the worn outfit and picks its controller; an outfit change shows after a new Init.
    void Init();
    void SetClothes_M();
    void SetClothes_W();
    void FixedUpdate() override;
    void ChangeClothes_1() {}
    void ChangeClothes_2() {}
};

// On a default-outfit preview: shortly after it is shown, plays the channel's costume.
class SetChannelAnim : public pf::Component {
  public:
    pf::Ref<pf::Animator> Compo_anim;
    std::vector<int> channelList{2, 3, 14, 15};

    void Enable() override;
    void ChangeAnim();
};

// On a costume icon: shows the channel's own costume icon instead, for a man's or a woman's icon.
class SetChannelIcon : public pf::Component {
  public:
    bool man = true;
    void Start() override;
};

// The outfit of the woman-only figure: always one controller, the walk state by the facing.
class w_Clothes : public pf::Component {
  public:
    std::vector<const pf::AnimController*> w_AnimController;
    float Height_ = 0;
    pf::Ref<pf::Animator> Compo_anim;

    void Start() override;
    void FixedUpdate() override;
};

namespace looks {
// Puts the controller at `path` on the animator; nothing for an empty path or a missing animator.
void SetController(pf::Animator* animator, const std::string& path);
// Plays a state on the animator when both exist.
void PlayState(pf::Animator* animator, const std::string* state);
// Plays a walker's state for its facing (0 up .. 3 right, 4 standing). Standing, the walk rests on its first
// frame with the speed at 0, so that a figure that stops does not go on stepping on the spot.
void PlayWalk(pf::Animator* animator, int facing, const std::string* state);
}  // namespace looks
