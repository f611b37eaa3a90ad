// IdolLook, the idol's costumed figure: the layered figure of a character look dressed in its stage costume,
// in the eight portrait frames every look has (two for each facing: front, left, right, back).
#pragma once

#include "platform/scene/component.h"

namespace pf {
class Sprite;
}

namespace idol {
// Frame 0..7 of stage costume `costume` (0..9) for a sex (0 man, 1 woman); out-of-range values wrap.
const pf::Sprite* CostumeFrame(int sex, int costume, int frame);
}  // namespace idol

// A stage-costume portrait on its object's image that steps between the two frames of one facing every
// 0.2 s. The sex is read from the save when the costume is set, so a change of sex redraws every costume.
class IdolLook : public pf::Component {
  public:
    void SetChar(int costume);
    // 0 front, 1 left, 2 right, 3 back.
    void Turnround(int facing);
    void Update() override;
    float QuietFor() const override;
    int costume() const { return costume_; }

  private:
    void Show();
    int sex_ = 0, costume_ = 0, facing_ = 0, step_ = 0;
    float clock_ = 0;
};
