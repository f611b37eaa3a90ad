/*
 * Switches a component on and off and starts or stops its delayed calls and routines, keeping only
 * flags here while the world holds the queued work. Adding work goes through world(), which needs
 * an owner, so the component must already be attached; cancelling and asking check for an owner
 * and a world first.
 */
#include "platform/scene/component.h"

#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace pf {

std::string Component::className() const { return info_ ? info_->name : std::string("Component"); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    MarkDirty();
    MarkTreeChanged();
    // On an inactive object only the flag and the marks change; no hook runs.
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        owner_->world()->Activated(*owner_);
    } else if (enabledCalled_) {
        // The flag is cleared and the routines stopped first, so code in Disable finds both done.
        // Delayed calls are left alone.
        enabledCalled_ = false;
        StopAllRoutines();
        Disable();
    }
}

bool Component::CallHandler(const std::string& handler, const std::string& argument) {
    const HandlerInfo* h = info_ ? info_->FindHandler(handler) : nullptr;
    if (!h) return false;
    h->call(*this, argument);
    return true;
}

void Component::Invoke(const std::string& handler, float seconds) {
    // Checked now because the closure below drops CallHandler's result: a wrong name would
    // otherwise pass in silence when due.
    if (!info_ || !info_->FindHandler(handler)) {
        Fault("delayed call to unknown handler " + className() + "::" + handler);
        return;
    }
    Invoke(handler, seconds, [this, handler] { CallHandler(handler); });
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
    World::Delayed d;
    d.owner.Reset(this);
    d.name = name;
    d.due = world().now() + std::max(0.0f, seconds);
    d.fn = std::move(fn);
    world().AddDelayed(std::move(d));
}

void Component::InvokeRepeating(const std::string& handler, float first, float every) {
    if (!info_ || !info_->FindHandler(handler)) {
        Fault("repeating call to unknown handler " + className() + "::" + handler);
        return;
    }
    World::Delayed d;
    d.owner.Reset(this);
    d.name = handler;
    d.due = world().now() + std::max(0.0f, first);
    // A zero or negative period becomes 0.001 s.
    d.repeat = std::max(every, 0.001f);
    d.fn = [this, handler] { CallHandler(handler); };
    world().AddDelayed(std::move(d));
}

void Component::CancelInvoke() {
    if (owner_ && owner_->world()) world().CancelDelayed(this, nullptr);
}
void Component::CancelInvoke(const std::string& name) {
    if (owner_ && owner_->world()) world().CancelDelayed(this, &name);
}
bool Component::IsInvoking(const std::string& name) const {
    return owner_ && owner_->world() && owner_->world()->HasDelayed(this, name);
}

int Component::StartRoutine(Routine routine) {
    // Release hands over the coroutine handle, so the refusal below must destroy it or its frame
    // leaks.
    auto handle = routine.Release();
    if (!isActiveAndEnabled()) {
        // The engine refuses routines on inactive objects; so do we, with a fault to find the caller.
        Fault("routine started on inactive " + owner_->Path());
        handle.destroy();
        return 0;
    }
    return world().AddRoutine(this, handle);
}

void Component::StopRoutine(int id) {
    // Ignores 0, which a refused start returns, and negatives, since -1 stands for all routines.
    if (id > 0 && owner_ && owner_->world()) world().StopRoutines(this, id);
}
void Component::StopAllRoutines() {
    if (owner_ && owner_->world()) world().StopRoutines(this, -1);
}

}  // namespace pf
