// RoomView, the room window's camera. Every house is one flat plan, shown whole and centred, scaled as large
// as the window allows; the window clips the lawn, sky or sea round it. There is nothing to pan, so drags and
// the wheel leave the view where it is.
#pragma once

#include "platform/ui/scroll_view.h"

class RoomView : public pf::ScrollView {
  public:
    pf::Ref<pf::Object> house;  // the house's layout, a child of this window

    // Scales the house so that its frame (layout units) fills the window, and centres the frame in it.
    void Frame(pf::Vec2 min, pf::Vec2 max);
    float scale() const { return scale_; }

    void OnPointerDown(pf::Vec2) override {}
    void OnPointerDrag(pf::Vec2) override {}
    void OnPointerUp(pf::Vec2, bool) override {}
    void Wheel(float) override {}
    // Whatever a tip or the tour points at is in view already.
    void Reveal(pf::Object&) override {}

  private:
    float scale_ = 1;
};
