// LoverHead and LoverClothes, the lover's look in the room: the hair picture by the lover's sex, hairstyle
// and facing, and the outfit walk by the lover's outfit and sex. Numbers mean the same looks as the player's.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Animator;
class Sprite;
}  // namespace pf

// The lover's hair, on the object "L_Head".
class LoverHead : public pf::Component {
  public:
    std::vector<const pf::Sprite*> Hair_Image_M, Hair_Image_W;
    static int _L_Hair_N;  // the lover's hairstyle; key "L_Hair_N"
    // Reading and writing it touches only the static: no save, no check; the next step draws it.
    static inline int& L_Hair_N = _L_Hair_N;

    void Start() override { Init(); }
    // Reloads the hairstyle from the save; the pictures stay as the scene gives them.
    void Init();
    void FixedUpdate() override;
};

// The lover's outfit walk, on the object "L_Clothes".
class LoverClothes : public pf::Component {
  public:
    pf::Ref<pf::Animator> Compo_anim;
    static int L_Clothes_N;  // the lover's outfit; key "L_Clothes_N"

    void Start() override;
    // Reloads the outfit and loads its controller for the lover's sex; another sex loads nothing.
    void Init();
    void SetClothes_M();
    void SetClothes_W();
    void FixedUpdate() override;
};
