// A component that draws: it has a colour and may catch pointer hits within its rectangle.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/painter.h"

namespace pf {

class Graphic : public Component {
  public:
    Graphic() { draws_ = true; }
    Color color;
    bool raycastTarget = true;
    void SetColor(Color c) {
        if (c == color) return;
        color = c;
        MarkDirty();
    }
    void SetAlpha(float a) { SetColor({color.r, color.g, color.b, a}); }
    float alpha() const { return color.a; }
    virtual void Draw(Painter& painter) = 0;
    // Whether a canvas point lands on this graphic; images do not, when disabled or marked not to.
    virtual bool Hit(Vec2 canvasPoint) const;

  protected:
    // The place of this graphic for a draw call: its transform, rectangle and colour.
    DrawPlace Place() const { return {object().toCanvas(), object().localRect(), color, &memo_}; }

  private:
    mutable RasterMemo memo_;
};

}  // namespace pf
