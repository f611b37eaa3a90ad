/*
 * Runs the live object trees: it owns the roots, calls component hooks, and drives delayed calls,
 * routines, destruction and scene changes from one clock. Frame sets the order: fixed steps,
 * input, update hooks, due routines, late hooks, then EndOfFrame, which frees doomed objects and
 * loads a requested scene. Activated creates and enables components at once but queues their start
 * hooks, and Deactivated takes back the enabling. Hooks may change the tree while it is being
 * walked, so changes are marked with a stamp that tells the cached hook lists when they are stale.
 */
#include "platform/scene/world.h"

#include <SDL.h>

#include "platform/faults.h"
#include "platform/scene/loader.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"

namespace pf {
namespace {
// The World constructed last. The destructor clears it only if it still points to the World being
// destroyed.
World* gWorld = nullptr;
float gDelta = 0;
bool gInFixed = false;
uint64_t gFrames = 0;
// Slack for rounding in sums of steps, so that something due exactly now is not put off by a tiny
// error.
constexpr double kStepEpsilon = 1e-9;
constexpr float kMaxFrameTime = 0.1f;  // a long stall counts as a tenth of a second, not a leap

// Runs a hook and turns anything it throws into a fault, so one broken controller never stops the game.
template <class F>
void Guarded(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Fault(c.className() + " " + hook + ": " + e.what());
    } catch (...) {
        Fault(c.className() + " " + hook + ": unknown error");
    }
}

// Goes through inactive children as well, since they die with the tree too.
void ExpireTree(Object& o) {
    o.Expire();
    for (auto& c : o.components()) c->Expire();
    for (size_t i = 0; i < o.childCount(); ++i) ExpireTree(*o.child(i));
}
}  // namespace

// Fixed hooks see the fixed step here, while everything else sees the clamped frame time, so one
// call serves both kinds of code.
float Time::deltaTime() { return gInFixed ? fixedDeltaTime() : gDelta; }
float Time::time() { return gWorld ? static_cast<float>(gWorld->now()) : 0; }
uint64_t Time::frameCount() { return gFrames; }
float Time::realtimeSinceStartup() { return SDL_GetTicks64() / 1000.0f; }

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to learn its type. As this function returns normally,
        // the routine goes on to its final suspend point and the caller that resumed it is not
        // disturbed.
        throw;
    } catch (const std::exception& e) {
        Fault(std::string("routine: ") + e.what());
    } catch (...) {
        Fault("routine: unknown error");
    }
}

void Wait::await_suspend(std::coroutine_handle<> h) const {
    // Only notes the due time in the routine's slot; RunRoutines does the resuming. The slot is
    // found by its handle, so it must already be listed when the routine first waits.
    if (gWorld) gWorld->Resumed(h, gWorld->now() + seconds);
}

World::World() { gWorld = this; }

World::~World() {
    // A coroutine handle does not own its frame, so each one has to be destroyed by hand. The
    // frames go before the objects that their locals may refer to.
    for (auto& slot : routines_) slot.handle.destroy();
    routines_.clear();
    sceneRoots_.clear();
    persistentRoots_.clear();
    if (gWorld == this) gWorld = nullptr;
}

World* World::Current() { return gWorld; }

// ---- objects

Object* World::CreateRoot(const std::string& name) {
    auto root = std::make_unique<Object>(name);
    Object* raw = root.get();
    AdoptRoot(std::move(root));
    return raw;
}

// Takes ownership of the tree and lists it before Activated runs, because create and enable hooks
// are called at once and may search the world for it.
void World::AdoptRoot(std::unique_ptr<Object> root, bool persistent) {
    Object* raw = root.get();
    raw->parent_ = nullptr;
    raw->persistent_ = persistent;
    raw->SetWorldRecursive(this);
    (persistent ? persistentRoots_ : sceneRoots_).push_back(std::move(root));
    MarkTreeChanged();
    raw->InvalidateTransform();
    if (raw->activeInHierarchy()) Activated(*raw);
}

// Hands ownership to the caller without calling hooks. The pointer is moved out before the erase,
// which would otherwise free the object. Returns null when the object is not a root of this world.
std::unique_ptr<Object> World::TakeRoot(Object* root) {
    for (auto* list : {&sceneRoots_, &persistentRoots_}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->get() != root) continue;
            auto owned = std::move(*it);
            list->erase(it);
            MarkTreeChanged();
            return owned;
        }
    }
    return nullptr;
}

// Climbs to the top of the tree, so keeping a child keeps everything around it. No hooks run, as
// the tree stays active throughout, and a root that was already persistent just moves to the end
// of its list.
void World::KeepAcrossLoads(Object* root) {
    while (root->parent()) root = root->parent();
    auto owned = TakeRoot(root);
    if (!owned) return;
    owned->persistent_ = true;
    persistentRoots_.push_back(std::move(owned));
    MarkTreeChanged();
}

// Includes inactive roots, and destroyed ones that still wait for the end of the frame.
std::vector<Object*> World::roots() const {
    std::vector<Object*> all;
    for (auto& r : sceneRoots_) all.push_back(r.get());
    for (auto& r : persistentRoots_) all.push_back(r.get());
    return all;
}

// Works in two phases: the object is disabled and marked now, but its memory stays until
// EndOfFrame, so hooks further up the call stack can finish. A second call on a marked object does
// nothing.
void World::Destroy(Object* object, float delay) {
    if (!object || object->destroyed_) return;
    if (delay > 0) {
        // With the clock at 10, a delay of 2 is stored as due at 12. The Ref lets the entry be
        // passed over if the object has gone by then.
        destroyQueue_.push_back({Ref<Object>(object), object, clock_ + delay});
        return;
    }
    const bool wasActive = object->activeInHierarchy();
    // Comes before the marking and expiry, so disable hooks run on an object that is not yet
    // marked as destroyed.
    if (wasActive) Deactivated(*object);
    object->destroyed_ = true;
    MarkTreeChanged();
    ExpireTree(*object);
    // A due time of -1 means "free at the end of the frame". The raw pointer identifies the
    // object, since this entry's Ref is left empty.
    destroyQueue_.push_back({Ref<Object>(), object, -1});
    MarkDirty();
}

// Calls destroy hooks from the parent down, inactive children included, and then frees the tree.
// Components that were never created get no destroy hook.
void World::DestroyNow(Object* object) {
    std::function<void(Object&)> hooks = [&](Object& o) {
        // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components, so the list is read by index
        for (size_t i = 0; i < o.components().size(); ++i) {
            Component& c = *o.components()[i];
            if (c.created_) Guarded(c, "destroy", [&] { c.Destroyed(); });
        }
        for (size_t i = 0; i < o.childCount(); ++i) hooks(*o.child(i));
    };
    hooks(*object);
    // Ownership comes from the parent or from the root lists; the tree is freed when this variable
    // goes out of scope at the end of the function.
    std::unique_ptr<Object> owned =
        object->parent() ? object->parent()->DetachChild(object) : TakeRoot(object);
    CancelDelayed(nullptr, nullptr);  // drops calls of the dead
}

// ---- finding

void World::Walk(const std::function<bool(Object&)>& visit) const {
    std::function<bool(Object&)> walk = [&](Object& o) {
        // Skips the whole subtree but returns true, so the walk goes on with the siblings; false
        // would end it altogether.
        if (!o.active_ || o.destroyed_) return true;
        if (!visit(o)) return false;
        for (size_t i = 0; i < o.childCount(); ++i)
            if (!walk(*o.child(i))) return false;
        return true;
    };
    for (auto* list : {&sceneRoots_, &persistentRoots_})
        // NOLINTNEXTLINE(modernize-loop-convert): a hook may add roots, so the list is read by index
        for (size_t i = 0; i < list->size(); ++i)
            if (!walk(*(*list)[i])) return;
}

Object* World::Find(std::string_view nameOrPath) const {
    Object* found = nullptr;
    // The full text is tried as a plain name first, so an object whose own name contains a slash
    // is found before any path is followed.
    Walk([&](Object& o) {
        if (o.name() == nameOrPath) found = &o;
        return !found;
    });
    if (found) return found;
    auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return nullptr;
    // "a/b/c": an active "a" anywhere, then active children down the path.
    std::string_view head = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    Walk([&](Object& o) {
        if (o.name() != head) return true;
        Object* at = &o;
        std::string_view path = rest;
        // For "a/b/c" the walk stands at "a" with path "b/c"; the first round moves to "b" and
        // leaves "c", the second moves to "c" and leaves nothing. A missing part sets at to null,
        // and the outer walk tries the next "a". For "a/" the path is empty at once and "a" itself
        // is the result.
        while (at && !path.empty()) {
            auto cut = path.find('/');
            std::string_view part = path.substr(0, cut);
            Object* next = nullptr;
            for (size_t i = 0; i < at->childCount(); ++i) {
                Object* c = at->child(i);
                if (c->name() == part && c->activeSelf() && !c->destroyed()) {
                    next = c;
                    break;
                }
            }
            at = next;
            path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        }
        if (at) found = at;
        return !found;
    });
    return found;
}

Object* World::FindWithTag(std::string_view tag) const {
    Object* found = nullptr;
    Walk([&](Object& o) {
        if (o.tag() == tag) found = &o;
        return !found;
    });
    return found;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> all;
    Walk([&](Object& o) {
        if (o.tag() == tag) all.push_back(&o);
        return true;
    });
    return all;
}

// ---- hooks

void World::Activated(Object& object) {
    if (!object.activeInHierarchy()) return;
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (!c.created_) {
            // Set before the hook runs, so a hook that hides and shows its own object does not get
            // created twice.
            c.created_ = true;
            Guarded(c, "create", [&] { c.Create(); });
        }
        // Activity is asked again because the create hook, or one of an earlier component, may
        // have hidden the object.
        if (c.enabled_ && !c.enabledCalled_ && object.activeInHierarchy()) {
            c.enabledCalled_ = true;
            Guarded(c, "enable", [&] { c.Enable(); });
        }
        // A component can be queued again if it is hidden and shown before its start; the started_
        // test in RunPendingStartsNow keeps the hook to one call.
        if (c.enabled_ && !c.started_) QueueStart(&c);
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        Object* child = object.child(i);
        // Inactive children are passed over, so their components are not created until they are
        // first shown.
        if (child->activeSelf() && !child->destroyed()) Activated(*child);
    }
}

void World::Deactivated(Object& object) {
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components, so the list is read by index
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        // Only components whose enable hook was called get the disable hook, which keeps the two
        // in pairs.
        if (!c.enabledCalled_) continue;
        c.enabledCalled_ = false;
        // The id -1 stops every routine of the component. Hiding an object therefore ends its
        // routines for good; showing it again does not resume them.
        StopRoutines(&c, -1);
        Guarded(c, "disable", [&] { c.Disable(); });
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        Object* child = object.child(i);
        if (child->activeSelf()) Deactivated(*child);
    }
}

void World::RunPendingStartsNow() {
    while (!pendingStarts_.empty()) {
        // The queue is moved out because a start hook may queue more starts. Those form the next
        // batch, and the loop runs until none are left.
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            // A component that was hidden before its turn is dropped here, and Activated queues it
            // again when it is next shown.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            // Starting counts as a tree change because the frame hook lists hold only started
            // components.
            MarkTreeChanged();
            Guarded(*c, "start", [&] { c->Start(); });
        }
    }
}

// ---- copies

namespace {
// First pass of a copy: builds the new nodes and notes in the map which copy stands for which
// original. References inside the components still have their copied values at this point.
std::unique_ptr<Object> CopyNodes(const Object& from, Remap& map) {
    auto to = std::make_unique<Object>(from.name());
    map.objects[&from] = to.get();
    to->SetTag(from.tag());
    to->SetActive(from.activeSelf());
    to->SetAnchors(from.anchorMin(), from.anchorMax());
    to->SetPivot(from.pivot());
    to->SetAnchoredPosition(from.anchoredPosition());
    to->SetSizeDelta(from.sizeDelta());
    to->SetScale(from.scale());
    to->SetRotation(from.rotation());
    for (auto& c : from.components()) {
        const ClassInfo* info = c->classInfo();
        // A component that cannot be copied is reported and left out; the rest of the object is
        // still copied.
        if (!info || !info->clone) {
            Fault("cannot copy component " + c->className() + " of " + from.Path());
            continue;
        }
        auto copy = info->clone(*c);
        map.components[c.get()] = copy.get();
        to->AttachComponent(std::move(copy), info);
    }
    for (size_t i = 0; i < from.childCount(); ++i) {
        const Object* child = from.child(i);
        if (!child->destroyed()) to->AddChild(CopyNodes(*child, map));
    }
    return to;
}

std::unique_ptr<Object> CloneTree(const Object& from) {
    Remap map;
    auto root = CopyNodes(from, map);
    // Second pass, run only once all the nodes exist, because a component on the first child may
    // refer to the second child, whose copy is made later.
    for (auto& [original, copy] : map.components)
        for (auto& remap : copy->classInfo()->remaps) remap(*copy, map);
    return root;
}
}  // namespace

// Create and enable hooks of an active copy run before this returns, while its start hooks are
// only queued. A caller can thus still set fields that Start will read.
Object* World::Instantiate(const Object& original, Object* parent) {
    auto copy = CloneTree(original);
    copy->SetName(original.name() + "(Clone)");
    Object* raw = copy.get();
    if (parent) {
        parent->AddChild(std::move(copy));
        if (raw->activeInHierarchy()) Activated(*raw);
    } else {
        AdoptRoot(std::move(copy));
    }
    return raw;
}

Object* World::Instantiate(Template& original, Object* parent) {
    return Instantiate(original.root(), parent);
}

// ---- delayed calls

void World::AddDelayed(Delayed d) {
    // Numbers rise with each call added, so calls due at the same time run in the order they were
    // added.
    d.order = ++delayedOrder_;
    delayed_.push_back(std::move(d));
}

// A null name cancels all calls of the owner. With a null owner no live call matches, and only
// those of dead owners are swept out.
void World::CancelDelayed(const Component* owner, const std::string* name) {
    for (auto& d : delayed_) {
        Component* o = d.owner.get();
        // A call whose owner is gone goes too.
        if (!o || (owner && o == owner && (!name || d.name == *name))) d.cancelled = true;
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled; });
}

bool World::HasDelayed(const Component* owner, const std::string& name) const {
    for (auto& d : delayed_)
        if (!d.cancelled && d.owner.get() == owner && d.name == name) return true;
    return false;
}

// Runs the due calls in order of time, searching afresh after each one, so a call added by another
// still runs in this pass if it is due. A call due at 1.0 and repeating every 0.25 runs at 1.0,
// 1.25 and 1.5 when upTo is 1.6, and is left due at 1.75.
void World::RunDelayed(double upTo) {
    while (true) {
        Delayed* next = nullptr;
        for (auto& d : delayed_) {
            if (d.cancelled || d.due > upTo + kStepEpsilon) continue;
            if (!next || d.due < next->due || (d.due == next->due && d.order < next->order)) next = &d;
        }
        if (!next) break;
        Component* owner = next->owner.get();
        // Copied, because the call may add or cancel entries and so move or free the one it came
        // from.
        auto fn = next->fn;
        if (next->repeat > 0 && owner) {
            // Counted from the old due time and not from the clock, so repeats do not drift. The
            // new order number places it behind other calls due at the same moment.
            next->due += next->repeat;
            next->order = ++delayedOrder_;
        } else {
            next->cancelled = true;
        }
        if (owner) {
            Guarded(*owner, next->name.c_str(), fn);
            RunPendingStarts();
        }
        std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled; });
    }
}

// ---- routines

int World::AddRoutine(Component* owner, std::coroutine_handle<> handle) {
    // Runs the routine at once up to its first wait. The id is returned even if the routine has
    // already finished by then.
    int id = nextRoutine_++;
    // Listed before the first resume, since a wait inside it looks for this slot.
    routines_.push_back({Ref<Component>(owner), id, handle, clock_, false, gFrames});
    handle.resume();
    RunPendingStarts();
    // Searched again by id, as the routine may have started or stopped others and so moved the
    // slots.
    for (auto it = routines_.begin(); it != routines_.end(); ++it) {
        if (it->id != id) continue;
        if (it->handle.done()) {
            it->handle.destroy();
            routines_.erase(it);
        }
        break;
    }
    return id;
}

void World::Resumed(std::coroutine_handle<> handle, double due) {
    for (auto& slot : routines_) {
        if (slot.handle != handle) continue;
        slot.due = due;
        slot.waiting = true;
        // Remembers the frame of the wait, so a wait of 0 seconds lasts until the next frame and
        // cannot be resumed again in this one.
        slot.frame = gFrames;
        return;
    }
}

void World::StopRoutines(const Component* owner, int id) {
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->owner.get() == owner && (id < 0 || it->id == id)) {
            // A routine may stop itself while it runs; it is then only marked, and freed after it suspends.
            if (it->waiting || it->handle.done()) {
                it->handle.destroy();
                it = routines_.erase(it);
                continue;
            }
            // The coroutine frame is in use and cannot be destroyed now. A slot without an owner
            // is freed by RunRoutines.
            it->owner = nullptr;
        }
        ++it;
    }
}

void World::RunRoutines() {
    // Ids are gathered before anything is resumed, because a resumed routine can change the list,
    // which would spoil iterators and references.
    std::vector<int> due;
    for (auto& slot : routines_)
        if (slot.waiting && slot.frame < gFrames && slot.due <= clock_ + kStepEpsilon) due.push_back(slot.id);
    for (int id : due) {
        auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& s) { return s.id == id; });
        // A routine resumed earlier in this pass may have stopped this one.
        if (it == routines_.end()) continue;
        Component* owner = it->owner.get();
        if (!owner || !owner->isActiveAndEnabled()) {
            it->handle.destroy();
            routines_.erase(it);
            continue;
        }
        // Marks the routine as running, which tells StopRoutines not to destroy a frame that is
        // being executed.
        it->waiting = false;
        auto handle = it->handle;
        handle.resume();
        RunPendingStarts();
        it = std::find_if(routines_.begin(), routines_.end(), [id](auto& s) { return s.id == id; });
        // Covers a routine that ran to its end and one that was stopped during its own run.
        if (it != routines_.end() && (it->handle.done() || !it->owner)) {
            it->handle.destroy();
            routines_.erase(it);
        }
    }
    // Routines orphaned by a dead owner are freed here.
    std::erase_if(routines_, [](RoutineSlot& s) {
        if (s.waiting && !s.owner) {
            s.handle.destroy();
            return true;
        }
        return false;
    });
}

// ---- the frame

namespace {
// Visits the started, enabled components of active objects in draw order. The walk only descends into active
// objects, so no component needs to ask its parents again.
template <class Visit>
void VisitLive(Object& o, Visit& visit) {
    if (!o.activeSelf() || o.destroyed()) return;
    const auto& components = o.components();
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components, so the list is read by index
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // The object's own state is asked for each component, as the hook of an earlier one may
        // have hidden it.
        if (c.enabled() && World::Current()->IsStarted(c) && o.activeSelf()) visit(c);
    }
    for (size_t i = 0; i < o.childCount(); ++i) VisitLive(*o.child(i), visit);
}

template <class Visit>
void VisitAllLive(std::vector<std::unique_ptr<Object>>& scene, std::vector<std::unique_ptr<Object>>& kept,
                  Visit visit) {
    for (auto* roots : {&scene, &kept})
        // NOLINTNEXTLINE(modernize-loop-convert): a hook may add roots, so the list is read by index
        for (size_t i = 0; i < roots->size(); ++i) VisitLive(*(*roots)[i], visit);
}

// Indexed by HookKind, so the two orders must stay the same.
constexpr Component::FrameHook kHookBits[] = {Component::kFixedUpdate, Component::kUpdate,
                                              Component::kLateUpdate};
enum HookKind { kFixedHooks, kUpdateHooks, kLateHooks };
}  // namespace

void World::ListHooks(int kind) {
    HookList& list = hookLists_[kind];
    list.components.clear();
    VisitAllLive(sceneRoots_, persistentRoots_, [&](Component& c) {
        if (!(c.emptyHooks_ & kHookBits[kind])) list.components.push_back(&c);
    });
    // The list holds good only while both values are unchanged; CallHooks and QuietFor compare
    // them before using it.
    list.tree = TreeStamp();
    list.learned = Component::emptyHooksLearned_;
}

// Calls one kind of hook on every live component that has it, in draw order. Most of the tree has none, so
// the calls follow a list made once for as long as the tree stands. When a hook changes the tree (shows,
// hides, starts or destroys something), the rest of the pass walks the tree itself, as it now stands, and
// passes over the components this pass has already called.
template <class Hook>
void World::CallHooks(int kind, Hook& hook) {
    HookList& list = hookLists_[kind];
    if (list.tree != TreeStamp() || list.learned != Component::emptyHooksLearned_) ListHooks(kind);
    // Each pass has its own number, so marks left on components by earlier passes need no
    // clearing.
    const uint64_t pass = ++hookPass_;
    const uint64_t tree = list.tree;
    for (Component* c : list.components) {
        // Say the list is A, B, C and A's hook starts D. The loop stops before B, and the walk
        // below skips A and calls B, C and D wherever they stand in the draw order.
        if (TreeStamp() != tree) break;
        c->visitedPass_ = pass;
        hook(*c);
    }
    if (TreeStamp() == tree) return;
    const auto bit = kHookBits[kind];
    VisitAllLive(sceneRoots_, persistentRoots_, [&](Component& c) {
        if (c.visitedPass_ == pass || (c.emptyHooks_ & bit)) return;
        c.visitedPass_ = pass;
        hook(c);
    });
}

void World::FixedStep() {
    gInFixed = true;
    auto step = [&](Component& c) {
        Guarded(c, "fixed update", [&] { c.FixedUpdate(); });
        RunPendingStarts();
    };
    CallHooks(kFixedHooks, step);
    // Physics moves after all the fixed hooks, so it sees what they set in this step.
    if (onPhysicsStep) onPhysicsStep(Time::fixedDeltaTime());
    gInFixed = false;
}

void World::Frame(float deltaSeconds) {
    ++gFrames;
    // Negative times count as 0 and long ones as a tenth of a second.
    gDelta = std::clamp(deltaSeconds, 0.0f, kMaxFrameTime);
    RunPendingStarts();
    const double target = clock_ + gDelta;
    // If the fixed step were 0.02, a first frame of 0.05 would run two steps, and the remaining
    // 0.01 would count towards the next frame.
    while (fixedClock_ + Time::fixedDeltaTime() <= target + kStepEpsilon) {
        fixedClock_ += Time::fixedDeltaTime();
        // The clock stands at the step's own time while its calls and hooks run, so waits begun
        // there are measured from the step and not from the end of the frame.
        clock_ = fixedClock_;
        RunDelayed(fixedClock_);
        FixedStep();
    }
    clock_ = target;
    // Runs the calls that fall due between the last fixed step and the end of the frame.
    RunDelayed(clock_);
    if (onInput) onInput();
    RunPendingStarts();
    auto update = [&](Component& c) {
        Guarded(c, "update", [&] { c.Update(); });
        RunPendingStarts();
    };
    CallHooks(kUpdateHooks, update);
    RunRoutines();
    auto late = [&](Component& c) { Guarded(c, "late update", [&] { c.LateUpdate(); }); };
    CallHooks(kLateHooks, late);
    EndOfFrame();
}

// Tells how many seconds may pass before the world has something to do. At clock 10, with a call
// due at 12.5 and a routine due at 11, the answer is at most 1; a live component can lower it
// through its own QuietFor.
double World::QuietFor() {
    if (!pendingStarts_.empty() || !pendingScene_.empty()) return 0;
    double quiet = Component::kForever;
    for (const Delayed& d : delayed_)
        if (!d.cancelled) quiet = std::min(quiet, d.due - clock_);
    for (const RoutineSlot& r : routines_)
        if (r.waiting) quiet = std::min(quiet, r.due - clock_);
    // Entries waiting for the end of the frame have a negative due time, so the result is raised
    // to 0 on return.
    for (const PendingDestroy& p : destroyQueue_) quiet = std::min(quiet, p.due - clock_);
    for (int kind : {kFixedHooks, kUpdateHooks, kLateHooks}) {
        HookList& list = hookLists_[kind];
        if (list.tree != TreeStamp() || list.learned != Component::emptyHooksLearned_) ListHooks(kind);
        for (const Component* c : list.components)
            quiet = std::min(quiet, static_cast<double>(c->QuietFor()));
    }
    return std::max(quiet, 0.0);
}

void World::EndOfFrame() {
    // Destruction first, so a scene load never meets half-dead objects.
    // NOLINTNEXTLINE(modernize-loop-convert): a destroy hook may queue more, so the list is read by index
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        auto& p = destroyQueue_[i];
        if (p.due >= 0 && p.due <= clock_ + kStepEpsilon) {
            if (Object* o = p.object.get()) Destroy(o);
            p.due = -2;
        }
    }
    std::vector<Object*> now;
    for (auto& p : destroyQueue_)
        if (p.due == -1) now.push_back(p.raw);
    // Taken off the queue before any destroy hook runs, so that objects the hooks destroy stay
    // queued for the next frame.
    std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return p.due < 0; });
    for (Object* o : now) {
        // A parent destroyed in the same frame frees its children with it.
        bool underDoomed = false;
        for (Object* up = o->parent(); up; up = up->parent())
            if (std::find(now.begin(), now.end(), up) != now.end()) underDoomed = true;
        if (!underDoomed) DestroyNow(o);
    }
    if (!pendingScene_.empty()) {
        // The request is emptied first, so a hook that asks for another scene during this load has
        // it carried out at the end of the next frame.
        std::string name = std::exchange(pendingScene_, {});
        LoadSceneNow(name);
    }
    RunPendingStarts();
    if (onEndOfFrame) onEndOfFrame();
}

// ---- scenes

void World::LoadScene(const std::string& name) { pendingScene_ = name; }

// Works in stages over the whole scene: all roots are disabled, then all are expired, and only
// then do the destroy hooks run. No destroy hook thus meets a neighbour that is still enabled.
void World::UnloadScene() {
    for (auto& root : sceneRoots_)
        if (root->activeInHierarchy()) Deactivated(*root);
    for (auto& root : sceneRoots_) {
        root->destroyed_ = true;
        ExpireTree(*root);
    }
    // Moved out of the world first, so destroy hooks cannot find the old roots by searching, and a
    // root they add does not disturb this loop.
    auto doomed = std::move(sceneRoots_);
    sceneRoots_.clear();
    MarkTreeChanged();
    for (auto& root : doomed) {
        std::function<void(Object&)> hooks = [&](Object& o) {
            // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components, so the list is read by index
            for (size_t i = 0; i < o.components().size(); ++i) {
                Component& c = *o.components()[i];
                if (c.created_) Guarded(c, "destroy", [&] { c.Destroyed(); });
            }
            for (size_t i = 0; i < o.childCount(); ++i) hooks(*o.child(i));
        };
        hooks(*root);
    }
    doomed.clear();
    destroyQueue_.clear();
    CancelDelayed(nullptr, nullptr);
    // The sweep at the end of RunRoutines frees the routines whose owners went with the scene.
    RunRoutines();
}

void World::Shutdown() {
    UnloadScene();
    // Persistent roots are treated as a scene to give them the same sequence of hooks. They go
    // second, so services are still there while the scene's own objects shut down.
    sceneRoots_ = std::move(persistentRoots_);
    persistentRoots_.clear();
    MarkTreeChanged();
    UnloadScene();
    sceneName_.clear();
}

bool World::LoadSceneNow(const std::string& name) {
    LoadedScene loaded;
    // The file is read before the old scene is unloaded, so a failed load leaves the current scene
    // running.
    if (!LoadSceneFile(name, loaded)) {
        Fault("scene \"" + name + "\" could not be loaded");
        return false;
    }
    UnloadScene();
    sceneName_ = name;
    Log("scene " + name);
    // Roots join inactive first, so that every create hook runs before any start hook, in file order.
    std::vector<Object*> added;
    for (size_t i = 0; i < loaded.roots.size(); ++i) {
        auto& root = loaded.roots[i];
        const bool keep = loaded.persistent[i];
        if (keep) {
            bool exists = false;
            // Matched by name alone. The new copy stays in loaded and is freed on return, without
            // any of its hooks having run.
            for (auto& p : persistentRoots_)
                if (p->name() == root->name()) exists = true;
            if (exists) continue;  // the service object is never doubled
        }
        Object* raw = root.get();
        raw->parent_ = nullptr;
        raw->persistent_ = keep;
        raw->SetWorldRecursive(this);
        (keep ? persistentRoots_ : sceneRoots_).push_back(std::move(root));
        MarkTreeChanged();
        added.push_back(raw);
    }
    // A separate loop, so that every root is already in the world when the first create hook looks
    // for others.
    for (Object* raw : added) {
        raw->InvalidateTransform();
        if (raw->activeInHierarchy()) Activated(*raw);
    }
    // Waits until all roots are created and enabled, so a start hook can rely on what the create
    // hooks of other roots have set up.
    RunPendingStarts();
    MarkDirty();
    return true;
}

}  // namespace pf
