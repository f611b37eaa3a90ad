// A scene object: a named node of the canvas tree with a rectangle transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace pf {

class Component;
class World;
struct ClassInfo;
template <class T>
const ClassInfo*& InfoOf();

// Bumped by every change that can alter the picture, so that a frame in which nothing changed is not drawn.
void MarkDirty();
uint64_t DirtyStamp();
// Bumped by every change to which components take part in a frame: the tree, activity, enabling, starting
// and destruction. The world keeps its lists of hooks to call for as long as this stays put.
void MarkTreeChanged();
uint64_t TreeStamp();

// Whether `c` is of exactly the class T; a template, so that it is checked where the classes are complete.
template <class T, class C>
bool IsExactly(const C& c) {
    return typeid(c) == typeid(T);
}

class Object : public Lifetime {
  public:
    explicit Object(std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // ---- identity
    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    std::string Path() const;  // "Canvas/home/btn", for messages

    // ---- tree
    Object* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    Object* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // A direct child by name, hidden or not; a path "a/b" descends.
    Object* FindChild(std::string_view name) const;
    // Any descendant by name, depth first, hidden or not.
    Object* FindDescendant(std::string_view name) const;
    // Moves under `parent` (null: a root of the same world). Keeps the world position when asked.
    void SetParent(Object* parent, bool keepWorldPosition = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Takes ownership of a new child, appended last.
    Object* AddChild(std::unique_ptr<Object> child);
    std::unique_ptr<Object> DetachChild(Object* child);

    // ---- activity
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    // ---- rectangle transform, in canvas units. The anchors pick points of the parent's rectangle; the
    //      anchored position places this pivot from there.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchored_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 scale() const { return scale_; }
    float rotation() const { return rotation_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 p);
    void SetSizeDelta(Vec2 s);
    void SetSize(Vec2 want);  // the rectangle's size whatever the anchors
    void SetScale(Vec2 s);
    void SetRotation(float degrees);
    Vec2 size() const;           // the rectangle's size
    Rect localRect() const;      // relative to the pivot, in own units
    Vec2 localPosition() const;  // the pivot in the parent's units, relative to the parent's pivot
    void SetLocalPosition(Vec2 want);
    // World position in world units (192 canvas units each), origin at the canvas centre.
    Vec2 worldPosition() const;
    void SetWorldPosition(Vec2 world);
    // Own units to canvas units (origin at the centre, y up).
    const Affine& toCanvas() const;
    Vec2 CanvasToLocal(Vec2 canvas) const { return toCanvas().Inverse().Apply(canvas); }

    // ---- components
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The first component that is a T. Screens ask this of the same objects on every step, so a class that
    // has no subclasses is told apart by its type alone, which costs far less than a cast.
    template <class T>
    T* Get() const {
        for (auto& c : components_) {
            if constexpr (std::is_final_v<T>) {
                if (IsExactly<T>(*c)) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetInChildren() const;
    template <class T>
    T* GetInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->Get<T>()) return t;
        return nullptr;
    }
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c), InfoOf<T>());
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c, const ClassInfo* info = nullptr);

    World* world() const;

  private:
    friend class World;
    void InvalidateTransform() const;
    void MarkStale() const;
    Rect ParentRect() const;
    void PropagateActive(bool wasActive);
    void SetWorldRecursive(World* world);

    std::string name_, tag_;
    Object* parent_ = nullptr;
    World* world_ = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchored_{}, sizeDelta_{100, 100}, scale_{1, 1};
    float rotation_ = 0;
    // Worked out when first asked for after a change (see InvalidateTransform).
    mutable Affine toCanvas_;
    mutable Vec2 size_{};
    mutable bool canvasStale_ = true, sizeStale_ = true;
};

template <class T>
T* Object::GetInChildren() const {
    if (auto* t = Get<T>()) return t;
    for (auto& c : children_)
        if (auto* t = c->GetInChildren<T>()) return t;
    return nullptr;
}

}  // namespace pf
