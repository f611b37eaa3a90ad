// A rigid body for the object's colliders: static, dynamic (moved by gravity, forces and contacts) or
// kinematic (moved only by its velocity and by code, yet pushing dynamic bodies aside).
#pragma once

#include "platform/physics/physics_link.h"
#include "platform/scene/component.h"

class b2Body;

namespace pf {

enum class BodyType { Static, Dynamic, Kinematic };

// Force: a push spread over the next step (velocity changes by F/m times the step). Impulse: an instant
// kick (velocity changes by J/m at once).
enum class ForceMode { Force, Impulse };

// The component that makes its object's colliders move: settings, velocities, forces and sleep.
class Body2D : public Component {
  public:
    // Velocities are in world units per second (192 canvas units each), angles in degrees.
    BodyType type() const { return type_; }
    void SetType(BodyType type);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // The body's mass, whatever the size of its colliders; 1 unless set.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    // A bullet is swept against other moving bodies too, so that a fast one never passes through them.
    bool bullet() const { return bullet_; }
    void SetBullet(bool bullet);

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

    // A sleeping body stands still, unmoved by gravity, until a force, a contact or WakeUp wakes it.
    void Sleep();
    void WakeUp();
    bool IsAwake() const;

    void Enable() override;
    void Disable() override;
    ~Body2D() override;

  private:
    friend class PhysicsWorld;
    // The engine's body while this component is enabled on an active object, else null.
    b2Body* body() const;
    PhysicsLink link_;
    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool fixedRotation_ = false;
    bool bullet_ = false;
    Vec2 velocity_{};
    float angularVelocity_ = 0;
};

}  // namespace pf
