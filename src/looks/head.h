// Head and w_Head, the hair layer of the player's figure: every physics step it shows the hair picture for
// the player's sex, the worn hairstyle and the figure's facing. The woman-only figure has its own reduced
// twin.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Sprite;
}

class Head : public pf::Component {
  public:
    // Four pictures a style, style 0 first, each style in the order right, down, left, up.
    std::vector<const pf::Sprite*> Hair_Image_M, Hair_Image_W;
    // The worn hairstyle: 0 to 41 worn, 0 to 50 drawn; key "Hair_N", one value for every game mode.
    static int Hair_N;

    void Start() override;
    void FixedUpdate() override;
};

// The hair of the woman-only figure: one array, drawn only while the player is a woman.
class w_Head : public pf::Component {
  public:
    std::vector<const pf::Sprite*> w_Hair_Image;

    void Start() override;
    void FixedUpdate() override;
};
