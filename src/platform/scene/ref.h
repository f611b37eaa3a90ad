// Weak references: a handle to an object or component that reads as null once its target is gone, so that
// replies, timers and stored callbacks can outlive the screens that made them.
#pragma once

#include <functional>
#include <memory>

namespace pf {

// Anything whose lifetime others may watch. The token is shared; its flag drops when the owner dies.
class Lifetime {
  public:
    Lifetime() : alive_(std::make_shared<bool>(true)) {}
    Lifetime(const Lifetime&) : alive_(std::make_shared<bool>(true)) {}
    // Assigning keeps each object's own token: watchers follow an object, not the values copied into it.
    Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Lifetime() { *alive_ = false; }
    const std::shared_ptr<bool>& aliveToken() const { return alive_; }

    // Marks the owner dead early (destroyed but not yet freed), so weak references stop finding it.
    void Expire() { *alive_ = false; }

  private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    void Reset(T* target) {
        target_ = target;
        token_ = target ? target->aliveToken() : nullptr;
    }
    T* get() const { return token_ && *token_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

  private:
    T* target_ = nullptr;
    std::shared_ptr<bool> token_;
};

// A callback that runs only while its owner lives: a reply or a timer that fires after its screen is gone
// does nothing.
template <class... Args>
std::function<void(Args...)> Weak(const Lifetime* owner, std::function<void(Args...)> fn) {
    std::weak_ptr<bool> token = owner->aliveToken();
    return [token, fn = std::move(fn)](Args... args) {
        auto alive = token.lock();
        if (alive && *alive) fn(args...);
    };
}

}  // namespace pf
