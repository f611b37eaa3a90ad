// A behaviour attached to a scene object. Controls (images, labels, buttons) and the game's controllers are
// components; the world calls their hooks in a fixed order (see World).
#pragma once

#include <coroutine>
#include <functional>
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace pf {

struct ClassInfo;
class Routine;

// The class info of a C++ type, once registered (see registry.h).
template <class T>
const ClassInfo*& InfoOf() {
    static const ClassInfo* info = nullptr;
    return info;
}

class Component : public Lifetime {
  public:
    Component() = default;
    // A copy belongs to no object yet and has run no hook.
    Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    Object& object() const { return *owner_; }
    Object* owner() const { return owner_; }
    World& world() const { return *owner_->world(); }

    // Behaviour switch of this component alone (the object stays).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

    // The registered class (handlers, fields), or null for a component that was never registered.
    const ClassInfo* classInfo() const { return info_; }
    std::string className() const;

    // ---- hooks, in the order the world calls them
    virtual void Create() {}  // once, when first active
    virtual void Enable() {}
    virtual void Start() {}  // once, before the first frame it is active in
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Disable() {}
    virtual void Destroyed() {}

    // ---- delayed calls by handler name; they stack, survive hiding and die with the component
    void Invoke(const std::string& handler, float seconds);
    void Invoke(const std::string& name, float seconds, std::function<void()> fn);
    void InvokeRepeating(const std::string& handler, float first, float every);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    // ---- timed routines: run at once until their first wait; stopped when the component is disabled
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();

    // Calls a registered handler of this component by name with a text argument; false when there is none.
    bool CallHandler(const std::string& handler, const std::string& argument = "");

  private:
    friend class Object;
    friend class World;
    Object* owner_ = nullptr;
    const ClassInfo* info_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
};

}  // namespace pf
