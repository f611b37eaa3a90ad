// A clipped list: its own rectangle is the viewport, `content` moves inside it by drag and by wheel, and
// nothing of the content is drawn or hit outside the viewport.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/input.h"

namespace pf {

class ScrollView : public Component, public PointerTarget {
  public:
    ScrollView() { clips_ = true; }
    Ref<Object> content;
    bool vertical = true;
    bool horizontal = false;
    float wheelStep = 120;  // canvas units a wheel notch moves

    void OnPointerDown(Vec2 canvas) override;
    void OnPointerDrag(Vec2 canvas) override;
    void OnPointerUp(Vec2, bool) override { dragging_ = false; }
    virtual void Wheel(float steps);
    // Moves the content so that `child` (somewhere inside it) is in the middle of the viewport, within
    // bounds.
    virtual void Reveal(Object& child);
    // 0 at the start (top or left), 1 at the end.
    float position() const;
    void SetPosition(float normalized);

  private:
    void MoveBy(Vec2 delta);
    Vec2 Limits() const;  // how far the content may travel along each axis
    float restY_() const;
    float restX_() const;
    Vec2 last_;
    bool dragging_ = false;
};

}  // namespace pf
