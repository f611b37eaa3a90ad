/*
 * Ties box and circle colliders to the engine shapes built from them. Enable attaches a collider
 * to its object's rig, where PhysicsWorld asks shape() for the outline; each setter stores its
 * value and calls Reshape to build the shape anew. Until a size or radius is set, the outline
 * comes from the object's rectangle.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rig.h"
#include "platform/physics/setting.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace pf {

// A rig without a Body2D has a null owner, so null here can mean static as well as not attached.
Body2D* Collider::attachedBody() const { return link_.live() ? link_.rig->owner : nullptr; }

void Collider::Enable() { PhysicsWorld::Of(world()).Attach(*this); }

// Not quiet: listeners on both sides hear that the contacts ended.
void Collider::Disable() {
    if (link_.live()) link_.world->Detach(*this, false);
}

// Quiet, so contacts are dropped untold. The derived part is already gone here, so nothing on this
// path may call shape().
Collider::~Collider() {
    if (link_.live()) link_.world->Detach(*this, true);
}

// The collider keeps its serial, so a pair still touching after the next step counts as going on,
// not as a new contact.
void Collider::Reshape() {
    if (link_.live()) link_.world->Reshape(*this);
}

void Collider::SetOffset(Vec2 offset) {
    if (!Accept(*this, "offset", offset)) return;
    offset_ = offset;
    Reshape();
}

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    Reshape();
}

void Collider::SetFriction(float friction) {
    if (!Accept(*this, "friction", friction, 0)) return;
    friction_ = friction;
    Reshape();
}

void Collider::SetBounciness(float bounciness) {
    if (!Accept(*this, "bounciness", bounciness, 0)) return;
    bounciness_ = bounciness;
    Reshape();
}

Vec2 BoxCollider::size() const {
    if (sized_ || !owner()) return size_;
    return object().size();
}

// A negative size is mirrored, not refused: -192 at scale 1 gives a half-size of 0.5 world units.
void BoxCollider::SetSize(Vec2 size) {
    if (!Accept(*this, "size", size)) return;
    size_ = size;
    sized_ = true;
    Reshape();
}

ColliderShape BoxCollider::shape() const {
    return {.kind = ColliderShape::Kind::Box, .center = offset(), .size = size()};
}

// The shorter side decides: a 200 by 100 rectangle gives a radius of 50.
float CircleCollider::radius() const {
    if (sized_ || !owner()) return radius_;
    const Vec2 box = object().size();
    return std::min(std::abs(box.x), std::abs(box.y)) / 2;
}

void CircleCollider::SetRadius(float radius) {
    if (!Accept(*this, "radius", radius, 0)) return;
    radius_ = radius;
    sized_ = true;
    Reshape();
}

ColliderShape CircleCollider::shape() const {
    return {.kind = ColliderShape::Kind::Circle, .center = offset(), .radius = radius()};
}

namespace {
// The settings every collider shares, in scene data.
template <class T>
void BindCollider(Binder<T>& b) {
    b.Setter("offset", Property(&Collider::offset, &Collider::SetOffset));
    b.Setter("trigger", Property(&Collider::trigger, &Collider::SetTrigger));
    b.Setter("friction", Property(&Collider::friction, &Collider::SetFriction));
    b.Setter("bounciness", Property(&Collider::bounciness, &Collider::SetBounciness));
}

const Register<BoxCollider> box("BoxCollider", [](Binder<BoxCollider>& b) {
    BindCollider(b);
    b.Setter("size", Property(&BoxCollider::size, &BoxCollider::SetSize));
});

const Register<CircleCollider> circle("CircleCollider", [](Binder<CircleCollider>& b) {
    BindCollider(b);
    b.Setter("radius", Property(&CircleCollider::radius, &CircleCollider::SetRadius));
});
}  // namespace

}  // namespace pf
