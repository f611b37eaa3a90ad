// A component's tie to the body that stands for its object in the physics world.
#pragma once

#include <cstdint>
#include <memory>

class b2Fixture;

namespace pf {

class PhysicsWorld;
struct Rig;

// Empty in a copy, so that a copied object gets a body of its own when it is enabled.
struct PhysicsLink {
    std::weak_ptr<PhysicsWorld> owner;
    PhysicsWorld* world = nullptr;
    Rig* rig = nullptr;
    b2Fixture* fixture = nullptr;  // a collider's shape in the body
    uint64_t serial = 0;           // a collider's number, which orders its contacts alike on every run

    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    // A copy or an assignment links nothing: each component gets its own body when it starts.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied, so a self-assignment is harmless
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }
    // Whether the body is there: the link was made and its world has not gone before the component.
    bool live() const { return rig && !owner.expired(); }
    void Clear() {
        owner.reset();
        world = nullptr;
        rig = nullptr;
        fixture = nullptr;
    }
};

}  // namespace pf
