// Inside the physics module only: the record that ties one object to its engine body, and the conversions
// between the canvas and the engine.
#pragma once

#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace pf {

class Body2D;
class Collider;
class Component;
class ContactListener;

using Listener = std::pair<Component*, ContactListener*>;

// Where an object stands in the world: its pivot in world units, its turn in radians (counter-clockwise)
// and its scale, the second axis negative when the object is mirrored.
struct Pose {
    Vec2 position{};
    float angle = 0;
    Vec2 scale{1, 1};
};

inline Pose PoseOf(const Object& object) {
    const Affine& m = object.toCanvas();
    const float det = m.a * m.d - m.b * m.c;
    return {{m.tx / kCanvasPerWorld, m.ty / kCanvasPerWorld},
            std::atan2(m.b, m.a),
            {m.ScaleX(), det < 0 ? -m.ScaleY() : m.ScaleY()}};
}

inline b2Vec2 ToEngine(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromEngine(const b2Vec2& v) { return {v.x, v.y}; }

inline constexpr float kDegreesPerRadian = 180.0f / b2_pi;

// One object's body: made by its first Body2D or collider, freed with the last of them.
struct Rig {
    Object* object = nullptr;
    b2Body* body = nullptr;
    Body2D* owner = nullptr;  // the enabled Body2D of the object; none makes the body static
    std::vector<Collider*> colliders;
    // The object's pose and the body's when they last agreed; a difference in the object's is code's doing.
    Pose synced;
    b2Vec2 bodyPosition{0, 0};
    float bodyAngle = 0;
    // A kinematic body swept to where code put its object keeps its own velocities for after the step.
    bool swept = false;
    b2Vec2 keptVelocity{0, 0};
    float keptSpin = 0;
    // The object's contact listeners, found when it had `scanned` components.
    std::vector<Listener> listeners;
    size_t scanned = 0;
};

enum class ContactKind { Begin, Stay, End, Enter, Exit };

// Two colliders that touch, the one with the lower number first.
struct ContactPair {
    uint64_t lo = 0, hi = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool sensor = false;
    bool operator<(const ContactPair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
};

// What listeners of both objects of a pair are told after the step.
struct ContactEvent {
    ContactKind kind = ContactKind::Begin;
    ContactPair pair;
    Ref<Object> a, b;  // the objects of pair.a and pair.b
};

}  // namespace pf
