// What a component hears about the collisions of its object: mix it into a component, and the physics world
// calls it after each step, on the main thread, for every collider of the object.
#pragma once

namespace pf {

class Object;

// The interface a component implements to hear of its object's contacts; each call is a no-op by default.
class ContactListener {
  public:
    virtual ~ContactListener() = default;
    // A solid contact: begins on the step the colliders first touch, stays once on every later step they
    // still touch, ends when they part or one of them is disabled or destroyed.
    virtual void OnContactBegin(Object& other) {}
    virtual void OnContactStay(Object& other) {}
    virtual void OnContactEnd(Object& other) {}
    // The same for a pair of which at least one collider is a trigger, which passes through instead.
    virtual void OnTriggerEnter(Object& other) {}
    virtual void OnTriggerExit(Object& other) {}
};

}  // namespace pf
