// A behaviour attached to a scene object. Controls (images, labels, buttons) and the game's controllers are
// components; the world calls their hooks in a fixed order (see World).
#pragma once

#include <coroutine>
#include <cstdint>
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
    Component(const Component& other)
        : Lifetime(other), draws_(other.draws_), clips_(other.clips_), enabled_(other.enabled_) {}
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
    enum FrameHook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    // The three frame hooks as they stand here do nothing, and most components keep them so. The world learns
    // that at the first call and calls them no more, which is why an override never calls these.
    virtual void FixedUpdate() { LearnEmpty(kFixedUpdate); }
    virtual void Update() { LearnEmpty(kUpdate); }
    virtual void LateUpdate() { LearnEmpty(kLateUpdate); }
    virtual void Disable() {}
    virtual void Destroyed() {}
    // How long (seconds of game time) the frame hooks of a component that has them may wait before it shows
    // a change: the window sleeps through frames that nothing needs. Forever by default; the window never
    // sleeps long anyway, so a hook that only follows the clock need not say.
    static constexpr float kForever = 1e9f;
    virtual float QuietFor() const { return kForever; }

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

    // Whether it draws (a `Graphic`) or clips what its object holds (a `ScrollView`): the renderer asks every
    // component of the tree at every draw, which a flag answers faster than a cast.
    bool draws() const { return draws_; }
    bool clips() const { return clips_; }

  protected:
    bool draws_ = false;
    bool clips_ = false;

  private:
    friend class Object;
    friend class World;
    void LearnEmpty(FrameHook hook) {
        emptyHooks_ |= hook;
        ++emptyHooksLearned_;
    }
    static inline uint64_t emptyHooksLearned_ = 0;

    Object* owner_ = nullptr;
    const ClassInfo* info_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    uint8_t emptyHooks_ = 0;    // FrameHook bits
    uint64_t visitedPass_ = 0;  // the world's last pass of hooks that called this one
};

}  // namespace pf
