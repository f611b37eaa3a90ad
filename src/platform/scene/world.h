// The running scene: its objects, the service object that survives loads, the clock, delayed calls and timed
// routines, and the frame order:
//   physics steps of 0.02 s (each after the delayed calls due by then), the rest of the due delayed calls,
//   pointer input, Update, timed routines, LateUpdate, then destruction and scene loads at the end of the
//   frame.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace pf {

class Template;

// The clock that hooks read.
struct Time {
    static float deltaTime();  // this frame, capped
    static float time();       // since start
    static float fixedDeltaTime() { return 0.02f; }
    static uint64_t frameCount();
    static float realtimeSinceStartup();
};

class World {
  public:
    World();
    ~World();
    static World* Current();  // the one world of the program

    // ---- scenes
    // Loads the scene at the end of the frame; the handler that asked goes on.
    void LoadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // Loads at once (start-up, tests).
    bool LoadSceneNow(const std::string& name);
    // Leaves everything as when the program quits: disable and destroy hooks of the scene and the kept
    // objects.
    void Shutdown();
    // Moves a root object out of the scene so that it survives loads.
    void KeepAcrossLoads(Object* root);

    // ---- objects
    Object* CreateRoot(const std::string& name);
    void AdoptRoot(std::unique_ptr<Object> root, bool persistent = false);
    std::unique_ptr<Object> TakeRoot(Object* root);
    // A copy under `parent` (null: a root), named "Name(Clone)". Create and Enable hooks run at once; Start
    // after the handler that asked has returned and before the frame is drawn.
    Object* Instantiate(const Object& original, Object* parent);
    Object* Instantiate(Template& original, Object* parent);
    // Marks for destruction at the end of the frame (after `delay` seconds when given); no longer found at
    // once.
    void Destroy(Object* object, float delay = 0);

    // ---- finding, among active objects
    Object* Find(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent() const {
        T* found = nullptr;
        Walk([&](Object& o) {
            if (!found) found = o.Get<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> all;
        Walk([&](Object& o) {
            for (auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get())) all.push_back(t);
            return true;
        });
        return all;
    }
    // Visits active objects in draw order until `visit` returns false.
    void Walk(const std::function<bool(Object&)>& visit) const;
    // Roots in draw order: the scene's, then those kept across loads.
    std::vector<Object*> roots() const;

    // ---- the frame
    void Frame(float deltaSeconds);
    // Runs the Start hooks that are due (after a handler that made copies has returned).
    void RunPendingStarts() {
        if (!pendingStarts_.empty()) RunPendingStartsNow();
    }
    void RunPendingStartsNow();
    // How long the world may go without a frame before a delayed call, a routine or a destruction falls due,
    // or a component with frame hooks shows a change (Component::QuietFor); 0 when the next frame has work.
    double QuietFor();
    // Called by the loop between the delayed calls and Update, with the pointer events of the frame.
    std::function<void()> onInput;
    std::function<void()> onEndOfFrame;

    // The physics module steps here, once per fixed step after the FixedUpdate hooks.
    std::function<void(float)> onPhysicsStep;

    // ---- used by components
    struct Delayed {
        Ref<Component> owner;
        std::string name;
        double due = 0;
        float repeat = -1;
        std::function<void()> fn;
        uint64_t order = 0;
        bool cancelled = false;
    };
    void AddDelayed(Delayed d);
    void CancelDelayed(const Component* owner, const std::string* name);
    bool HasDelayed(const Component* owner, const std::string& name) const;
    int AddRoutine(Component* owner, std::coroutine_handle<> handle);
    void StopRoutines(const Component* owner, int id);  // id < 0: all of the owner
    void Resumed(std::coroutine_handle<> handle, double due);
    void QueueStart(Component* c) { pendingStarts_.emplace_back(c); }
    double now() const { return clock_; }
    bool IsStarted(const Component& c) const { return c.started_; }

    // Hooks when an object becomes active or inactive in the hierarchy.
    void Activated(Object& object);
    void Deactivated(Object& object);

  private:
    // The components whose hook of one kind a frame calls, in draw order, as the tree stood when the list
    // was made (see CallHooks).
    struct HookList {
        std::vector<Component*> components;
        uint64_t tree = 0, learned = 0;
    };
    template <class Hook>
    void CallHooks(int kind, Hook& hook);
    void ListHooks(int kind);

    void RunDelayed(double upTo);
    void FixedStep();
    void RunRoutines();
    void EndOfFrame();
    void DestroyNow(Object* object);
    void UnloadScene();

    std::vector<std::unique_ptr<Object>> sceneRoots_;
    std::vector<std::unique_ptr<Object>> persistentRoots_;
    std::string sceneName_;
    std::string pendingScene_;
    std::vector<Delayed> delayed_;
    uint64_t delayedOrder_ = 0;
    struct RoutineSlot {
        Ref<Component> owner;
        int id;
        std::coroutine_handle<> handle;
        double due;
        bool waiting;  // suspended on a wait
        uint64_t frame;
    };
    std::vector<RoutineSlot> routines_;
    int nextRoutine_ = 1;
    std::vector<Ref<Component>> pendingStarts_;
    struct PendingDestroy {
        Ref<Object> object;
        Object* raw;
        double due;
    };
    std::vector<PendingDestroy> destroyQueue_;
    double clock_ = 0, fixedClock_ = 0;
    HookList hookLists_[3];
    uint64_t hookPass_ = 0;
};

// ---- timed routines
// A coroutine the world resumes:  pf::Routine Fade() { while (...) { ...; co_await pf::Wait(0); } }
class Routine {
  public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

  private:
    std::coroutine_handle<promise_type> handle_;
};

// co_await Wait(seconds): resumes once that much game time has passed; Wait(0) is one frame.
struct Wait {
    float seconds = 0;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

}  // namespace pf
