// Shapes that make an object solid (or, as triggers, only noticed). Sizes and offsets are in the object's own
// canvas units and follow its world scale; an object with colliders but no Body2D is static.
#pragma once

#include "platform/physics/physics_link.h"
#include "platform/scene/component.h"

namespace pf {

class Body2D;

// A collider's outline in the object's own canvas units, relative to its pivot.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center{};
    Vec2 size{};       // Box
    float radius = 0;  // Circle
};

// What every collider has: an offset from the pivot, trigger or solid, friction and bounciness.
class Collider : public Component {
  public:
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // A trigger reports what enters and leaves it and stops nothing.
    bool trigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }  // 0: dead stop, 1: bounces back as fast
    void SetBounciness(float bounciness);
    // The outline to build, from the collider's settings and the object's rectangle.
    virtual ColliderShape shape() const = 0;

    // The Body2D that moves this collider, or null when it is static.
    Body2D* attachedBody() const;

    void Enable() override;
    void Disable() override;
    ~Collider() override;

  protected:
    // Rebuilds the engine's shape after a setting changed, when there is one.
    void Reshape();

  private:
    friend class PhysicsWorld;
    PhysicsLink link_;
    Vec2 offset_{};
    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
};

// A rectangle, unturned in the object's own units.
class BoxCollider : public Collider {
  public:
    // Without a size of its own, the box is the object's rectangle.
    Vec2 size() const;
    void SetSize(Vec2 size);
    ColliderShape shape() const override;

  private:
    Vec2 size_{};
    bool sized_ = false;
};

// A circle, its radius scaled by the larger of the object's two scales.
class CircleCollider : public Collider {
  public:
    // Without a radius of its own, the circle fits the object's rectangle.
    float radius() const;
    void SetRadius(float radius);
    ColliderShape shape() const override;

  private:
    float radius_ = 0;
    bool sized_ = false;
};

}  // namespace pf
