// The room window's camera. Every house is one flat plan shown whole, scaled to fill the window. Should a
// house ever be larger than the window, the view pans over it: by a drag or the wheel, and by itself when the
// player walks out of view or goes through a doorway, never leaving an edge of the window uncovered that the
// house could cover.
#pragma once

#include "platform/ui/scroll_view.h"

class RoomView : public pf::ScrollView {
  public:
    pf::Ref<pf::Object> house;   // the house's layout, a child of this window
    pf::Ref<pf::Object> follow;  // whom the camera keeps in view (the player)

    // Scales the house so that its frame (layout units) fills the window and centres the view on `look`
    // (layout units) as far as the house allows.
    void Frame(pf::Vec2 min, pf::Vec2 max, pf::Vec2 look);
    float scale() const { return scale_; }
    // Where the house's layout is centred in the window now (layout units).
    pf::Vec2 looking() const;

    void LateUpdate() override;
    void OnPointerDown(pf::Vec2 canvas) override;
    void OnPointerDrag(pf::Vec2 canvas) override;
    void OnPointerUp(pf::Vec2, bool) override { dragging_ = false; }
    void Wheel(float steps) override;
    void Reveal(pf::Object& child) override;

  private:
    // A drag or the wheel holds the view where the player put it for a while before the camera follows again.
    static constexpr float kHoldSeconds = 6;
    // Glide speed: the share of the way to go covered in a second.
    static constexpr float kGlide = 5;
    // The player is kept inside this share of the window round its centre.
    static constexpr float kKeepInside = 0.7f;

    void LookAt(pf::Vec2 layout);             // puts the view there at once
    pf::Vec2 Clamped(pf::Vec2 offset) const;  // the house's offset in the window, kept over the window
    pf::Vec2 OffsetFor(pf::Vec2 layout) const;
    void Hold();

    pf::Vec2 min_{}, max_{};
    float scale_ = 1;
    bool framed_ = false;
    bool gliding_ = false;
    pf::Vec2 glideTo_{};
    float heldUntil_ = -1;
    bool dragging_ = false;
    pf::Vec2 last_{};
};
