/*
 * Scrolls by changing the content's anchored position; no offset is stored, and the bounds are
 * worked out anew from the current sizes. Drag, wheel and Reveal go through MoveBy, which clamps,
 * while SetPosition turns a fraction straight into a place. With y up, the content rises to show
 * what lies lower and moves left to show what lies further right.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/registry.h"

namespace pf {

Vec2 ScrollView::Limits() const {
    Object* c = content.get();
    if (!c) return {};
    Vec2 view = object().size(), inner = c->size();
    // A viewport 800 high over content 2000 high leaves 1200 of travel; content smaller than the
    // viewport gives 0 and stays at rest.
    return {std::max(0.0f, inner.x - view.x), std::max(0.0f, inner.y - view.y)};
}

void ScrollView::MoveBy(Vec2 delta) {
    Object* c = content.get();
    if (!c) return;
    Vec2 p = c->anchoredPosition();
    Vec2 limit = Limits();
    // The content's rest position is its top (or left) edge at the viewport's; it travels down to the limit.
    if (vertical) p.y = std::clamp(p.y + delta.y, restY_(), restY_() + limit.y);
    // The range lies below the rest position here, unlike y, because the content moves left
    // towards its end.
    if (horizontal) p.x = std::clamp(p.x + delta.x, restX_() - limit.x, restX_());
    c->SetAnchoredPosition(p);
}

void ScrollView::OnPointerDown(Vec2 canvas) {
    last_ = canvas;
    dragging_ = true;
}

void ScrollView::OnPointerDrag(Vec2 canvas) {
    // A drag may come without a press before it. Starting from its own point makes the first step
    // zero instead of a jump from an old last_.
    if (!dragging_) {
        last_ = canvas;
        dragging_ = true;
    }
    // Both points are converted before subtracting, so the step is in the viewport's own units
    // even when it is scaled.
    Vec2 a = object().CanvasToLocal(last_), b = object().CanvasToLocal(canvas);
    MoveBy(b - a);
    last_ = canvas;
}

// A positive step lowers y and raises x, both towards the start; MoveBy ignores an axis that is
// switched off.
void ScrollView::Wheel(float steps) { MoveBy({steps * wheelStep, -steps * wheelStep}); }

float ScrollView::position() const {
    Object* c = content.get();
    Vec2 limit = Limits();
    if (!c) return 0;
    // With 1200 of travel, content 300 above rest gives 0.25. No travel gives 0 and avoids a
    // division by zero. When both axes are on, the vertical one is reported.
    if (vertical) return limit.y > 0 ? (c->anchoredPosition().y - restY_()) / limit.y : 0;
    return limit.x > 0 ? (restX_() - c->anchoredPosition().x) / limit.x : 0;
}

void ScrollView::SetPosition(float normalized) {
    Object* c = content.get();
    if (!c) return;
    Vec2 limit = Limits();
    Vec2 p = c->anchoredPosition();
    normalized = std::clamp(normalized, 0.0f, 1.0f);
    if (vertical) p.y = restY_() + limit.y * normalized;
    if (horizontal) p.x = restX_() - limit.x * normalized;
    c->SetAnchoredPosition(p);
}

void ScrollView::Reveal(Object& child) {
    Object* c = content.get();
    if (!c) return;
    // Where the child's centre sits in the viewport's units, against the viewport's centre.
    const Affine& m = child.toCanvas();
    Rect r = child.localRect();
    Vec2 centre = object().CanvasToLocal(m.Apply(r.Center()));
    Rect view = object().localRect();
    // A child centred 300 below the viewport's centre moves the content up by 300, unless MoveBy's
    // clamp stops it earlier.
    MoveBy({vertical ? 0 : view.Center().x - centre.x, vertical ? view.Center().y - centre.y : 0});
}

float ScrollView::restY_() const {
    // The content's anchored y at which its top meets the viewport's top.
    Object* c = content.get();
    if (!c) return 0;
    float viewTop = object().localRect().y + object().size().y;
    Rect inner = c->localRect();
    float pivotTopOffset = inner.y + inner.h;  // from the content's pivot to its top
    // The difference is the share of the position that comes from the anchors; taking it off turns
    // a local coordinate into an anchored one.
    Vec2 anchorless = c->localPosition() - c->anchoredPosition();
    return viewTop - pivotTopOffset - anchorless.y;
}

float ScrollView::restX_() const {
    Object* c = content.get();
    if (!c) return 0;
    float viewLeft = object().localRect().x;
    Rect inner = c->localRect();
    Vec2 anchorless = c->localPosition() - c->anchoredPosition();
    return viewLeft - inner.x - anchorless.x;
}

namespace {
const Register<ScrollView> reg("ScrollView", [](Binder<ScrollView>& b) {
    b.Field("content", &ScrollView::content);
    b.Field("vertical", &ScrollView::vertical);
    b.Field("horizontal", &ScrollView::horizontal);
    b.Field("step", &ScrollView::wheelStep);
});
}  // namespace

}  // namespace pf
