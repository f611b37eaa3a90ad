// A picture on the canvas: a sprite, tinted, plain or nine-sliced or partly filled (bars, timers).
#pragma once

#include "platform/ui/graphic.h"

namespace pf {

class Image final : public Graphic {
  public:
    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* s);
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool preserveAspect = false;
    float fillAmount() const { return fill_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    // Sizes the object to the sprite's own size.
    void SetNativeSize();
    void Draw(Painter& painter) override;

    // Scene data: sprite="path", color="#rrggbb", type="sliced", fill="0.5", ...
    const Sprite* sprite_ = nullptr;
    float fill_ = 1;
};

}  // namespace pf
