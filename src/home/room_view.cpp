#include "home/room_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace {

// One axis of the house's offset: centred when the house is narrower than the window, else kept so that
// the house covers the window from edge to edge.
float ClampAxis(float offset, float lo, float hi, float half, float scale) {
    float from = half - hi * scale, to = -half - lo * scale;
    if (from >= to) return -(lo + hi) * 0.5f * scale;
    return std::clamp(offset, from, to);
}

}  // namespace

void RoomView::Frame(pf::Vec2 min, pf::Vec2 max, pf::Vec2 look) {
    pf::Vec2 area = object().size(), span = max - min;
    if (span.x <= 0 || span.y <= 0 || !house) return;
    min_ = min;
    max_ = max;
    float fit = std::min(area.x / span.x, area.y / span.y);
    scale_ = fit;
    framed_ = true;
    gliding_ = false;
    house->SetScale({scale_, scale_});
    LookAt(look);
}

pf::Vec2 RoomView::Clamped(pf::Vec2 offset) const {
    pf::Vec2 half = object().size() * 0.5f;
    return {ClampAxis(offset.x, min_.x, max_.x, half.x, scale_),
            ClampAxis(offset.y, min_.y, max_.y, half.y, scale_)};
}

pf::Vec2 RoomView::OffsetFor(pf::Vec2 layout) const { return Clamped(layout * -scale_); }

void RoomView::LookAt(pf::Vec2 layout) {
    if (house) house->SetLocalPosition(OffsetFor(layout));
}

pf::Vec2 RoomView::looking() const {
    if (!house || scale_ <= 0) return {};
    return house->localPosition() * (-1 / scale_);
}

void RoomView::Hold() {
    gliding_ = false;
    heldUntil_ = pf::Time::time() + kHoldSeconds;
}

void RoomView::LateUpdate() {
    if (!framed_ || !house) return;
    pf::Object* who = follow.get();
    if (!gliding_ && who && who->activeInHierarchy() && pf::Time::time() >= heldUntil_) {
        // The walker's place in the window: a glide starts only once it leaves the middle of the view, so a
        // camera at rest costs nothing and the room is not redrawn while only the people move.
        pf::Vec2 at = who->localPosition();
        pf::Vec2 seen = house->localPosition() + at * scale_;
        pf::Vec2 keep = object().size() * (0.5f * kKeepInside);
        if (std::fabs(seen.x) > keep.x || std::fabs(seen.y) > keep.y) {
            pf::Vec2 to = OffsetFor(at);
            pf::Vec2 d = to - house->localPosition();
            if (std::hypot(d.x, d.y) > 1) {
                glideTo_ = to;
                gliding_ = true;
            }
        }
    }
    if (!gliding_) return;
    pf::Vec2 p = house->localPosition();
    pf::Vec2 d = glideTo_ - p;
    float share = std::min(1.0f, kGlide * pf::Time::deltaTime());
    if (std::hypot(d.x, d.y) < 1.5f) {
        house->SetLocalPosition(glideTo_);
        gliding_ = false;
        return;
    }
    house->SetLocalPosition(p + d * share);
}

void RoomView::OnPointerDown(pf::Vec2 canvas) {
    last_ = canvas;
    dragging_ = true;
}

void RoomView::OnPointerDrag(pf::Vec2 canvas) {
    if (!house) return;
    if (!dragging_) {
        last_ = canvas;
        dragging_ = true;
    }
    pf::Vec2 delta = object().CanvasToLocal(canvas) - object().CanvasToLocal(last_);
    last_ = canvas;
    house->SetLocalPosition(Clamped(house->localPosition() + delta));
    Hold();
}

void RoomView::Wheel(float steps) {
    if (!house) return;
    house->SetLocalPosition(Clamped(house->localPosition() + pf::Vec2{0, -steps * wheelStep}));
    Hold();
}

void RoomView::Reveal(pf::Object& child) {
    if (!house) return;
    const pf::Affine& m = child.toCanvas();
    pf::Vec2 centre = house->CanvasToLocal(m.Apply(child.localRect().Center()));
    // The house's own units are its layout units before its scale.
    LookAt(centre);
    Hold();
}

namespace {
const pf::Register<RoomView> reg("RoomView", [](pf::Binder<RoomView>& b) {
    b.Field("house", &RoomView::house);
    b.Field("follow", &RoomView::follow);
});
}  // namespace
