/*
 * Keeps the settings of a rigid body in plain fields and passes them on to a Box2D body while the
 * component is linked to one. Before Enable the setters only store; PhysicsWorld::Attach then
 * applies what was stored, and later changes reach the engine at once. Changes of type, mass or
 * fixed rotation go through PhysicsWorld::Configure, because they disturb the engine's mass data.
 * A value that Accept refuses changes neither the field nor the body.
 */
#include "platform/physics/body.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rig.h"
#include "platform/physics/setting.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace pf {
namespace {
// Mass, drag and the like below zero mean nothing; a zero mass would make a body immovable and unstoppable.
constexpr float kLeastMass = 1e-4f;
}  // namespace

// Null also for a second Body2D on the same object, which Attach leaves unlinked, so callers must
// test the result.
b2Body* Body2D::body() const { return link_.live() ? link_.rig->body : nullptr; }

void Body2D::Enable() { PhysicsWorld::Of(world()).Attach(*this); }

void Body2D::Disable() {
    if (link_.live()) link_.world->Detach(*this);
}

// After a Disable the link is already clear and nothing is detached twice; live() also covers a
// physics world that went first.
Body2D::~Body2D() {
    if (link_.live()) link_.world->Detach(*this);
}

void Body2D::SetType(BodyType type) {
    type_ = type;
    if (link_.live()) link_.world->Configure(*this);
}

void Body2D::SetGravityScale(float scale) {
    if (!Accept(*this, "gravity", scale)) return;
    gravityScale_ = scale;
    if (b2Body* b = body()) b->SetGravityScale(scale);
}

// Configure ends in Refit, which scales the inertia with the mass: shapes weighing 4 by area and a
// set mass of 2 halve it.
void Body2D::SetMass(float mass) {
    if (!Accept(*this, "mass", mass, kLeastMass)) return;
    mass_ = mass;
    if (link_.live()) link_.world->Configure(*this);
}

void Body2D::SetDrag(float drag) {
    if (!Accept(*this, "drag", drag, 0)) return;
    drag_ = drag;
    if (b2Body* b = body()) b->SetLinearDamping(drag);
}

void Body2D::SetAngularDrag(float drag) {
    if (!Accept(*this, "angularDrag", drag, 0)) return;
    angularDrag_ = drag;
    if (b2Body* b = body()) b->SetAngularDamping(drag);
}

void Body2D::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (link_.live()) link_.world->Configure(*this);
}

void Body2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (b2Body* b = body()) b->SetBullet(bullet);
}

// While linked, the engine's value is the true one; the field holds the last value set or the one
// Detach saved.
Vec2 Body2D::velocity() const {
    b2Body* b = body();
    return b ? FromEngine(b->GetLinearVelocity()) : velocity_;
}

void Body2D::SetVelocity(Vec2 v) {
    if (!Accept(*this, "velocity", v)) return;
    velocity_ = v;
    if (b2Body* b = body()) b->SetLinearVelocity(ToEngine(v));
}

float Body2D::angularVelocity() const {
    b2Body* b = body();
    return b ? b->GetAngularVelocity() * kDegreesPerRadian : angularVelocity_;
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Accept(*this, "angularVelocity", degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    // The engine would still turn a body of fixed rotation by a spin it was given.
    if (b2Body* b = body(); b && !fixedRotation_) b->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

// Without a live body the push is dropped, not kept for later. With mass 2, an impulse of 10 adds
// 5 to the velocity at once, while a force of 10 over a step of 0.02 s adds 0.1.
void Body2D::AddForce(Vec2 force, ForceMode mode) {
    b2Body* b = body();
    if (!b || !Accept(*this, "force", force)) return;
    if (mode == ForceMode::Impulse) {
        b->ApplyLinearImpulseToCenter(ToEngine(force), true);
    } else {
        b->ApplyForceToCenter(ToEngine(force), true);
    }
}

// Box2D zeroes both velocities of a body put to sleep, so WakeUp does not bring back its former
// motion.
void Body2D::Sleep() {
    if (b2Body* b = body()) b->SetAwake(false);
}

void Body2D::WakeUp() {
    if (b2Body* b = body()) b->SetAwake(true);
}

bool Body2D::IsAwake() const {
    b2Body* b = body();
    return b && b->IsAwake();
}

namespace {
const Register<Body2D> reg("Body2D", [](Binder<Body2D>& b) {
    b.Setter("type", [](Body2D& body, const FieldText& t, FieldContext& ctx) {
        static const std::pair<const char*, BodyType> names[] = {
            {"static", BodyType::Static}, {"dynamic", BodyType::Dynamic}, {"kinematic", BodyType::Kinematic}};
        // A match leaves the lambda here, so the error below is reached only by an unknown name,
        // and the type then stays as it was.
        for (auto& [name, type] : names)
            if (t.text == name) return body.SetType(type);
        ctx.Error(t, "unknown body type \"" + t.text + "\"");
    });
    b.Setter("gravity", Property(&Body2D::gravityScale, &Body2D::SetGravityScale));
    b.Setter("mass", Property(&Body2D::mass, &Body2D::SetMass));
    b.Setter("drag", Property(&Body2D::drag, &Body2D::SetDrag));
    b.Setter("angularDrag", Property(&Body2D::angularDrag, &Body2D::SetAngularDrag));
    b.Setter("fixedRotation", Property(&Body2D::fixedRotation, &Body2D::SetFixedRotation));
    b.Setter("bullet", Property(&Body2D::bullet, &Body2D::SetBullet));
    b.Setter("velocity", Property(&Body2D::velocity, &Body2D::SetVelocity));
    b.Setter("angularVelocity", Property(&Body2D::angularVelocity, &Body2D::SetAngularVelocity));
    b.Handler("Sleep", &Body2D::Sleep);
    b.Handler("WakeUp", &Body2D::WakeUp);
});
}  // namespace

}  // namespace pf
