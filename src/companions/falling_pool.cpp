/*
 * Recycles falling objects through a queue of references and passes an object's contacts on to
 * callbacks. Park stills an object and queues it, Take hands out the oldest survivor, and Launch
 * puts that one back into motion. Take does not wake the object, so each Take needs a Launch after
 * it.
 */
#include "companions/falling_pool.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

bool FallingPool::Park(pf::Object& object, pf::Vec2 where) {
    // Queuing one object twice would let two later calls of Take return it while it is already
    // falling.
    if (Holds(object)) return false;
    object.SetLocalPosition(where);
    if (auto* body = object.Get<pf::Body2D>()) {
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        body->Sleep();
    }
    parked_.emplace_back(&object);
    return true;
}

pf::Object* FallingPool::Take() {
    while (!parked_.empty()) {
        pf::Object* o = parked_.front().get();
        parked_.pop_front();
        if (o) return o;  // a destroyed one simply drops out
    }
    // Null also comes back when every queued reference had died, and the queue is then empty.
    return nullptr;
}

bool FallingPool::Holds(const pf::Object& object) const {
    return std::any_of(parked_.begin(), parked_.end(), [&](const auto& r) { return r.get() == &object; });
}

void Launch(pf::Object& object, pf::Vec2 where, float gravityScale) {
    // Park leaves the rotation as it was, so the tilt of the last fall is cleared here.
    object.SetRotation(0);
    object.SetLocalPosition(where);
    if (auto* body = object.Get<pf::Body2D>()) {
        body->WakeUp();
        body->SetGravityScale(gravityScale);
    }
}

void ObjectCollision::SetCall(Call enter, Call stay, Call exit) {
    enterCall = std::move(enter);
    stayCall = std::move(stay);
    exitCall = std::move(exit);
}

void ObjectCollision::OnContactBegin(pf::Object& other) {
    if (enterCall) enterCall(other);
}
void ObjectCollision::OnContactStay(pf::Object& other) {
    if (stayCall) stayCall(other);
}
void ObjectCollision::OnContactEnd(pf::Object& other) {
    if (exitCall) exitCall(other);
}
void ObjectCollision::OnTriggerEnter(pf::Object& other) { OnContactBegin(other); }
void ObjectCollision::OnTriggerExit(pf::Object& other) { OnContactEnd(other); }

namespace {
const pf::Register<ObjectCollision> reg("ObjectCollision");
}  // namespace
