// The physics of one scene world: a Box2D world stepped on every fixed step, whose bodies follow and lead the
// objects they stand for, and which tells contact listeners what touched.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/ref.h"

class b2World;

namespace pf {

class World;
class Object;
class Body2D;
class Collider;
struct Rig;
struct ContactPair;
struct ContactEvent;
struct PhysicsLink;
enum class ContactKind;

// The engine's world for one scene world, with the bodies of its objects and their touching pairs.
class PhysicsWorld {
  public:
    // The physics of `world`, made by the first body and stepped from World::onPhysicsStep (after whatever
    // was hooked there before). It lives as long as that hook.
    static PhysicsWorld& Of(World& world);
    // The physics of `world` if a body has made it, else null.
    static PhysicsWorld* Find(const World& world);

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // In world units per second squared; (0, -9.81) to start with.
    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    size_t bodyCount() const { return rigs_.size(); }

    // One step: bodies whose objects code moved are put there (kinematic ones swept there, so that they
    // push), the engine steps, objects take their bodies' new poses, and contact events go out.
    void Step(float seconds);

  private:
    friend class Body2D;
    friend class Collider;
    // ---- for Body2D and the colliders
    void Attach(Body2D& body);
    void Attach(Collider& collider);
    void Detach(Body2D& body);
    // The collider's contacts end at once. `quiet`: it is being freed without a disable hook, and nobody
    // is told.
    void Detach(Collider& collider, bool quiet);
    void Reshape(Collider& collider);
    void Configure(Body2D& body);

    Rig& RigOf(Object& object);
    void FreeIfEmpty(Rig& rig);
    void Link(PhysicsLink& link, Rig& rig);
    void AddShape(Rig& rig, Collider& collider);
    void RemoveShape(Rig& rig, Collider& collider);
    void Refit(Rig& rig);
    void PullFromObject(Rig& rig, float seconds);
    void PushToObject(Rig& rig);
    void CollectContacts();
    void Flush();
    void Send(const Ref<Object>& to, const Collider& via, Object& other, ContactKind kind);
    bool Touching(uint64_t lo, uint64_t hi) const;
    // Whether a side of a pair parted while events are told has yet to hear that it began; it then hears
    // neither.
    bool Unannounced(const ContactPair& pair, bool sideB) const;

    World& scene_;
    std::weak_ptr<PhysicsWorld> self_;  // handed to components, which must not outlive the engine's world
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<Rig>> rigs_;  // in the order made, so that steps repeat exactly
    std::unordered_map<const Object*, Rig*> byObject_;
    std::vector<ContactPair> touching_, scratch_;  // sorted by collider numbers
    std::vector<ContactEvent> pending_;
    uint64_t partings_ = 0;  // counts the times touching pairs were parted between steps
    static constexpr size_t kIdle = SIZE_MAX;
    size_t telling_ = kIdle;  // the event being told, if any
    bool tellingB_ = false;   // and whether to the second object of its pair
    uint64_t nextSerial_ = 1;
};

}  // namespace pf
