// ObjectCollision, the pool of falling things shared by the catch game and the treasure bowl, and the contact
// relay their colliders carry. Parked objects sleep far off screen with no gravity until they are launched
// again.
#pragma once

#include <deque>
#include <functional>

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace pf {
class Object;
}

// A queue of parked objects, oldest first. Parking an object that is already parked does nothing, so a
// second park never hands out one object twice.
class FallingPool {
  public:
    // Moves the object to `where`, stops it and queues it; false when it was parked already.
    bool Park(pf::Object& object, pf::Vec2 where);
    // The oldest parked object that still lives, taken out of the queue; null when none is left.
    pf::Object* Take();
    // Whether the object waits in the queue.
    bool Holds(const pf::Object& object) const;
    size_t size() const { return parked_.size(); }
    void Clear() { parked_.clear(); }

  private:
    std::deque<pf::Ref<pf::Object>> parked_;
};

// Wakes an object taken from the pool and lets it fall with this gravity scale from `where`.
void Launch(pf::Object& object, pf::Vec2 where, float gravityScale);

// Relays its object's 2D contacts to callbacks; any of the three may be absent.
class ObjectCollision : public pf::Component, public pf::ContactListener {
  public:
    using Call = std::function<void(pf::Object&)>;
    void SetCall(Call enter, Call stay, Call exit);
    void OnContactBegin(pf::Object& other) override;
    void OnContactStay(pf::Object& other) override;
    void OnContactEnd(pf::Object& other) override;
    // A trigger area hears what enters it as a contact that begins.
    void OnTriggerEnter(pf::Object& other) override;
    void OnTriggerExit(pf::Object& other) override;

  private:
    Call enterCall, stayCall, exitCall;
};
