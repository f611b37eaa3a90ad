#include "platform/physics/physics_world.h"

#include "platform/faults.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/rig.h"
#include "platform/scene/world.h"

namespace pf {
namespace {

// The engine's recommended iterations: enough for stacks of a few items, cheap for a hundred.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr Vec2 kEarthGravity{0, -9.81f};
// Below this half-size (world units) the engine's shapes degenerate; smaller colliders are grown to it.
constexpr float kMinExtent = b2_linearSlop;
// Shapes share out a body's mass by their areas; Body2D::mass sets the total.
constexpr float kShapeDensity = 1;
constexpr float kFullTurn = 2 * b2_pi;

std::unordered_map<const World*, std::weak_ptr<PhysicsWorld>>& Worlds() {
    static std::unordered_map<const World*, std::weak_ptr<PhysicsWorld>> worlds;
    return worlds;
}

b2BodyType EngineType(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The engine's shape for a collider on an object of the given world scale; null when it has no size.
const b2Shape* EngineShape(const ColliderShape& s, Vec2 scale, b2PolygonShape& box, b2CircleShape& circle) {
    const b2Vec2 center{s.center.x * scale.x / kCanvasPerWorld, s.center.y * scale.y / kCanvasPerWorld};
    if (s.kind == ColliderShape::Kind::Circle) {
        const float r = s.radius * std::max(std::abs(scale.x), std::abs(scale.y)) / kCanvasPerWorld;
        if (!(r > 0) || !std::isfinite(r)) return nullptr;
        circle.m_radius = std::max(r, kMinExtent);
        circle.m_p = center;
        return &circle;
    }
    const float hx = std::abs(s.size.x * scale.x) / (2 * kCanvasPerWorld);
    const float hy = std::abs(s.size.y * scale.y) / (2 * kCanvasPerWorld);
    if (!(hx > 0 && hy > 0) || !std::isfinite(hx) || !std::isfinite(hy)) return nullptr;
    box.SetAsBox(std::max(hx, kMinExtent), std::max(hy, kMinExtent), center, 0);
    return &box;
}

// Whether the scale changed by more than the rounding a turned transform brings (cos² + sin² is not quite
// 1); rebuilding shapes for that would throw away every contact of the body on every step.
bool Rescaled(Vec2 built, Vec2 now) {
    constexpr float kTolerance = 1e-4f;
    auto differs = [](float a, float b) {
        return std::abs(a - b) > kTolerance * std::max(1.0f, std::abs(a));
    };
    return differs(built.x, now.x) || differs(built.y, now.y);
}

ContactKind BeginKind(bool sensor) { return sensor ? ContactKind::Enter : ContactKind::Begin; }
ContactKind EndKind(bool sensor) { return sensor ? ContactKind::Exit : ContactKind::End; }

void Tell(ContactListener& listener, ContactKind kind, Object& other) {
    switch (kind) {
        case ContactKind::Begin:
            return listener.OnContactBegin(other);
        case ContactKind::Stay:
            return listener.OnContactStay(other);
        case ContactKind::End:
            return listener.OnContactEnd(other);
        case ContactKind::Enter:
            return listener.OnTriggerEnter(other);
        case ContactKind::Exit:
            return listener.OnTriggerExit(other);
    }
}

// Tells the listeners found, if still active. A listener may destroy or reload anything, so the receiver is
// looked up again before each call.
void Tell(const Ref<Object>& to, const std::vector<Listener>& listeners, Object& other, ContactKind kind) {
    for (const auto& [component, listener] : listeners) {
        if (!to) return;
        if (!component->isActiveAndEnabled()) continue;
        try {
            Tell(*listener, kind, other);
        } catch (const std::exception& e) {
            Fault(component->className() + " contact: " + e.what());
        } catch (...) {
            Fault(component->className() + " contact: unknown error");
        }
    }
}

void FindListeners(const Object& object, std::vector<Listener>& out) {
    out.clear();
    for (const auto& c : object.components())
        if (auto* listener = dynamic_cast<ContactListener*>(c.get())) out.emplace_back(c.get(), listener);
}

}  // namespace

// ---- the world of a scene

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* found = Find(world)) return *found;
    auto made = std::make_shared<PhysicsWorld>(world);
    made->self_ = made;
    Worlds()[&world] = made;
    auto before = std::move(world.onPhysicsStep);
    world.onPhysicsStep = [before = std::move(before), made](float seconds) {
        if (before) before(seconds);
        made->Step(seconds);
    };
    return *made;
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    auto it = Worlds().find(&world);
    if (it == Worlds().end()) return nullptr;
    // The hook owns the physics; the pointer stays good while the hook does.
    if (auto alive = it->second.lock()) return alive.get();
    Worlds().erase(it);
    return nullptr;
}

PhysicsWorld::PhysicsWorld(World& world)
    : scene_(world), world_(std::make_unique<b2World>(ToEngine(kEarthGravity))) {}

PhysicsWorld::~PhysicsWorld() {
    auto it = Worlds().find(&scene_);
    if (it != Worlds().end() && it->second.expired()) Worlds().erase(it);
}

Vec2 PhysicsWorld::gravity() const { return FromEngine(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) return Fault("gravity is not a number");
    world_->SetGravity(ToEngine(gravity));
}

// ---- bodies and shapes

Rig& PhysicsWorld::RigOf(Object& object) {
    if (auto it = byObject_.find(&object); it != byObject_.end()) return *it->second;
    auto rig = std::make_unique<Rig>();
    rig->object = &object;
    rig->synced = PoseOf(object);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToEngine(rig->synced.position);
    def.angle = rig->synced.angle;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rig.get());
    rig->body = world_->CreateBody(&def);
    rig->bodyPosition = rig->body->GetPosition();
    rig->bodyAngle = rig->body->GetAngle();
    Rig& made = *rig;
    byObject_[&object] = &made;
    rigs_.push_back(std::move(rig));
    return made;
}

void PhysicsWorld::FreeIfEmpty(Rig& rig) {
    if (rig.owner || !rig.colliders.empty()) return;
    world_->DestroyBody(rig.body);
    byObject_.erase(rig.object);
    std::erase_if(rigs_, [&rig](const std::unique_ptr<Rig>& r) { return r.get() == &rig; });
}

void PhysicsWorld::Link(PhysicsLink& link, Rig& rig) {
    link.owner = self_;
    link.world = this;
    link.rig = &rig;
}

void PhysicsWorld::Attach(Body2D& body) {
    if (body.link_.live()) return;
    Rig& rig = RigOf(body.object());
    if (rig.owner) {
        Fault("a second Body2D on " + body.object().Path() + " does nothing");
        return;
    }
    rig.owner = &body;
    Link(body.link_, rig);
    Configure(body);
    rig.body->SetLinearVelocity(ToEngine(body.velocity_));
    // The engine would still turn a body of fixed rotation by a spin it was given.
    if (!body.fixedRotation_) rig.body->SetAngularVelocity(body.angularVelocity_ / kDegreesPerRadian);
}

void PhysicsWorld::Configure(Body2D& body) {
    if (!body.link_.live()) return;
    b2Body* b = body.link_.rig->body;
    b->SetType(EngineType(body.type_));
    b->SetGravityScale(body.gravityScale_);
    b->SetLinearDamping(body.drag_);
    b->SetAngularDamping(body.angularDrag_);
    b->SetFixedRotation(body.fixedRotation_);
    b->SetBullet(body.bullet_);
    Refit(*body.link_.rig);
}

void PhysicsWorld::Detach(Body2D& body) {
    if (!body.link_.live()) return body.link_.Clear();
    Rig& rig = *body.link_.rig;
    // What it was doing is kept, so that it goes on when enabled again.
    body.velocity_ = FromEngine(rig.body->GetLinearVelocity());
    body.angularVelocity_ = rig.body->GetAngularVelocity() * kDegreesPerRadian;
    rig.owner = nullptr;
    body.link_.Clear();
    if (!rig.colliders.empty()) rig.body->SetType(b2_staticBody);
    FreeIfEmpty(rig);
}

void PhysicsWorld::Refit(Rig& rig) {
    b2Body* b = rig.body;
    if (b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    const float mass = rig.owner ? rig.owner->mass_ : 1;
    if (data.mass > 0) {
        data.I *= mass / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass;
    b->SetMassData(&data);
}

void PhysicsWorld::AddShape(Rig& rig, Collider& collider) {
    b2PolygonShape box;
    b2CircleShape circle;
    const b2Shape* shape = EngineShape(collider.shape(), rig.synced.scale, box, circle);
    if (!shape) return Fault(collider.className() + " of " + collider.object().Path() + " has no size");
    b2FixtureDef def;
    def.shape = shape;
    def.density = kShapeDensity;
    def.friction = collider.friction_;
    def.restitution = collider.bounciness_;
    def.isSensor = collider.trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.link_.fixture = rig.body->CreateFixture(&def);
}

void PhysicsWorld::RemoveShape(Rig& rig, Collider& collider) {
    if (!collider.link_.fixture) return;
    rig.body->DestroyFixture(collider.link_.fixture);
    collider.link_.fixture = nullptr;
}

void PhysicsWorld::Attach(Collider& collider) {
    if (collider.link_.live()) return;
    Rig& rig = RigOf(collider.object());
    Link(collider.link_, rig);
    collider.link_.serial = nextSerial_++;
    rig.colliders.push_back(&collider);
    AddShape(rig, collider);
    Refit(rig);
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (!collider.link_.live()) return;
    Rig& rig = *collider.link_.rig;
    RemoveShape(rig, collider);
    AddShape(rig, collider);
    Refit(rig);
}

void PhysicsWorld::Detach(Collider& collider, bool quiet) {
    if (!collider.link_.live()) return collider.link_.Clear();
    // Its contacts end now, while both objects still exist to be named, not at the next step.
    std::vector<ContactPair> parted;
    const uint64_t serial = collider.link_.serial;
    std::erase_if(touching_, [&](const ContactPair& p) {
        if (p.lo != serial && p.hi != serial) return false;
        parted.push_back(p);
        return true;
    });
    if (!parted.empty()) ++partings_;
    Rig& rig = *collider.link_.rig;
    RemoveShape(rig, collider);
    std::erase(rig.colliders, &collider);
    collider.link_.Clear();
    Refit(rig);
    FreeIfEmpty(rig);
    if (quiet) return;
    for (const ContactPair& p : parted) {
        if (!Unannounced(p, false)) Send(Ref<Object>(p.a->owner()), *p.a, *p.b->owner(), EndKind(p.sensor));
        if (!Unannounced(p, true)) Send(Ref<Object>(p.b->owner()), *p.b, *p.a->owner(), EndKind(p.sensor));
    }
}

bool PhysicsWorld::Unannounced(const ContactPair& pair, bool sideB) const {
    if (telling_ == kIdle) return false;
    for (size_t k = telling_; k < pending_.size(); ++k) {
        const ContactEvent& e = pending_[k];
        if (e.pair.lo != pair.lo || e.pair.hi != pair.hi) continue;
        if (e.kind != ContactKind::Begin && e.kind != ContactKind::Enter) return false;
        // The event being told has reached side a, and side b once its turn has come.
        return k > telling_ || (sideB && !tellingB_);
    }
    return false;
}

void PhysicsWorld::Send(const Ref<Object>& to, const Collider& via, Object& other, ContactKind kind) {
    // A live receiver still has all its components, `via` among them; its rig, if it still has one, keeps
    // the listeners found before.
    if (!to) return;
    if (!via.link_.live()) {
        std::vector<Listener> found;
        FindListeners(*to, found);
        return Tell(to, found, other, kind);
    }
    Rig& rig = *via.link_.rig;
    // Components are only ever added to an object, so an unchanged count means the same ones.
    if (rig.scanned != to->components().size()) {
        FindListeners(*to, rig.listeners);
        rig.scanned = to->components().size();
    }
    if (rig.listeners.empty()) return;
    const std::vector<Listener> copy = rig.listeners;  // a listener may free the rig
    Tell(to, copy, other, kind);
}

// ---- the step

void PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0)) return;
    for (auto& rig : rigs_) PullFromObject(*rig, seconds);
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    for (auto& rig : rigs_) PushToObject(*rig);
    CollectContacts();
    Flush();
}

void PhysicsWorld::PullFromObject(Rig& rig, float seconds) {
    const Pose now = PoseOf(*rig.object);
    if (Rescaled(rig.synced.scale, now.scale)) {
        rig.synced.scale = now.scale;
        for (Collider* c : rig.colliders) {
            RemoveShape(rig, *c);
            AddShape(rig, *c);
        }
        Refit(rig);
    }
    if (now.position == rig.synced.position && now.angle == rig.synced.angle) return;
    b2Body* b = rig.body;
    const b2Vec2 target = ToEngine(now.position);
    const float targetAngle = b->GetAngle() + std::remainder(now.angle - rig.synced.angle, kFullTurn);
    rig.synced.position = now.position;
    rig.synced.angle = now.angle;
    if (b->GetType() == b2_kinematicBody) {
        // Swept there within the step rather than put there, so that what it meets is pushed, not
        // buried.
        rig.swept = true;
        rig.keptVelocity = b->GetLinearVelocity();
        rig.keptSpin = b->GetAngularVelocity();
        b->SetLinearVelocity((1 / seconds) * (target - b->GetPosition()));
        b->SetAngularVelocity((targetAngle - b->GetAngle()) / seconds);
        b->SetAwake(true);
        return;
    }
    b->SetTransform(target, targetAngle);
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    rig.bodyPosition = target;
    rig.bodyAngle = targetAngle;
}

void PhysicsWorld::PushToObject(Rig& rig) {
    b2Body* b = rig.body;
    if (rig.swept) {
        // The object is already where code put it; the body only caught up with it.
        rig.swept = false;
        b->SetLinearVelocity(rig.keptVelocity);
        b->SetAngularVelocity(rig.keptSpin);
        rig.bodyPosition = b->GetPosition();
        rig.bodyAngle = b->GetAngle();
        return;
    }
    if (b->GetType() == b2_staticBody) return;
    const b2Vec2 position = b->GetPosition();
    const float angle = b->GetAngle();
    if (position == rig.bodyPosition && angle == rig.bodyAngle) return;
    Object& o = *rig.object;
    o.SetWorldPosition(FromEngine(position));
    // A turn is added to the object's own rotation, which keeps a mirrored or nested object right.
    if (angle != rig.bodyAngle) o.SetRotation(o.rotation() + (angle - rig.bodyAngle) * kDegreesPerRadian);
    rig.bodyPosition = position;
    rig.bodyAngle = angle;
    const Pose now = PoseOf(o);
    rig.synced.position = now.position;
    rig.synced.angle = now.angle;
}

// ---- contact events

void PhysicsWorld::CollectContacts() {
    scratch_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the physics keeps each fixture's collider as an integer
        auto* a = reinterpret_cast<Collider*>(c->GetFixtureA()->GetUserData().pointer);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): as above
        auto* b = reinterpret_cast<Collider*>(c->GetFixtureB()->GetUserData().pointer);
        if (a->link_.serial > b->link_.serial) std::swap(a, b);
        const bool sensor = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        scratch_.push_back({a->link_.serial, b->link_.serial, a, b, sensor});
    }
    std::sort(scratch_.begin(), scratch_.end());
    auto queue = [this](const ContactPair& p, ContactKind kind) {
        pending_.push_back({kind, p, Ref<Object>(p.a->owner()), Ref<Object>(p.b->owner())});
    };
    // Both lists are sorted: one walk finds the pairs that began, stayed and ended.
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < scratch_.size()) {
        const bool ended = j == scratch_.size() || (i < touching_.size() && touching_[i] < scratch_[j]);
        const bool began = !ended && (i == touching_.size() || scratch_[j] < touching_[i]);
        if (ended) {
            queue(touching_[i], EndKind(touching_[i].sensor));
            ++i;
        } else if (began) {
            queue(scratch_[j], BeginKind(scratch_[j].sensor));
            ++j;
        } else {
            if (!scratch_[j].sensor) queue(scratch_[j], ContactKind::Stay);
            ++i;
            ++j;
        }
    }
    touching_.swap(scratch_);
}

bool PhysicsWorld::Touching(uint64_t lo, uint64_t hi) const {
    ContactPair key;
    key.lo = lo;
    key.hi = hi;
    return std::binary_search(touching_.begin(), touching_.end(), key);
}

void PhysicsWorld::Flush() {
    // Listeners may destroy objects and part pairs; what no longer holds is not told. Only a step adds
    // events, so the list stays put while they are told.
    const uint64_t partings = partings_;
    for (telling_ = 0; telling_ < pending_.size(); ++telling_) {
        const ContactEvent& e = pending_[telling_];
        const bool ending = e.kind == ContactKind::End || e.kind == ContactKind::Exit;
        auto holds = [&] {
            return e.a && e.b && (ending || partings_ == partings || Touching(e.pair.lo, e.pair.hi));
        };
        tellingB_ = false;
        if (holds()) Send(e.a, *e.pair.a, *e.b, e.kind);
        tellingB_ = true;
        if (holds()) Send(e.b, *e.pair.b, *e.a, e.kind);
    }
    telling_ = kIdle;
    pending_.clear();
}

}  // namespace pf
