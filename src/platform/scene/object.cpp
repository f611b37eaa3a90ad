/*
 * Keeps the scene tree, in which an object owns its children and components. Transform setters
 * store a value and mark cached sizes and matrices stale; size() and toCanvas() rebuild them on
 * the next read, parents first. Two process-wide counters record changes, one for the picture and
 * one for the tree. Changes of activity reach the World through Activated and Deactivated, so the
 * old state has to be read before an edit is made.
 */
#include "platform/scene/object.h"

#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace pf {
namespace {
uint64_t gDirty = 1;
uint64_t gTree = 1;
}  // namespace

void MarkDirty() { ++gDirty; }
uint64_t DirtyStamp() { return gDirty; }
void MarkTreeChanged() { ++gTree; }
uint64_t TreeStamp() { return gTree; }

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // Weak references must already read null while components and children are torn down; the base
    // destructor would drop the flag only after the members are gone.
    Expire();
    components_.clear();
    children_.clear();
}

void Object::SetName(std::string name) { name_ = std::move(name); }

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Object* Object::FindChild(std::string_view name) const {
    // The whole string is tried as a name first, so a child literally called "a/b" wins over b
    // under a.
    for (auto& c : children_)
        if (c->name_ == name && !c->destroyed_) return c.get();
    auto slash = name.find('/');
    if (slash == std::string_view::npos) return nullptr;
    Object* first = FindChild(name.substr(0, slash));
    return first ? first->FindChild(name.substr(slash + 1)) : nullptr;
}

Object* Object::FindDescendant(std::string_view name) const {
    for (auto& c : children_) {
        // A destroyed child hides its whole subtree. Otherwise a deep match under an earlier
        // sibling beats a later direct child.
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        if (Object* d = c->FindDescendant(name)) return d;
    }
    return nullptr;
}

World* Object::world() const { return world_; }

void Object::SetWorldRecursive(World* world) {
    world_ = world;
    for (auto& c : children_) c->SetWorldRecursive(world);
}

Object* Object::AddChild(std::unique_ptr<Object> child) {
    Object* raw = child.get();
    raw->parent_ = this;
    // Parent and world must be in place before the activity test below, which walks the parents
    // and needs a world.
    raw->SetWorldRecursive(world_);
    children_.push_back(std::move(child));
    raw->InvalidateTransform();
    MarkDirty();
    MarkTreeChanged();
    if (world_ && raw->activeInHierarchy()) world_->Activated(*raw);
    return raw;
}

// Hands ownership to the caller, or returns null if `child` is not a direct child. The branch
// keeps its world pointer and no Deactivated is sent; SetParent settles activity after the move.
std::unique_ptr<Object> Object::DetachChild(Object* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() != child) continue;
        auto owned = std::move(*it);
        children_.erase(it);
        owned->parent_ = nullptr;
        owned->InvalidateTransform();
        MarkDirty();
        MarkTreeChanged();
        return owned;
    }
    return nullptr;
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this) return;
    World* w = world_;
    // A copy, not a reference: toCanvas() returns the cache, which is rebuilt after the move.
    const Affine before = toCanvas();
    const bool wasActive = activeInHierarchy();
    std::unique_ptr<Object> self;
    if (parent_) {
        self = parent_->DetachChild(this);
    } else if (w) {
        self = w->TakeRoot(this);
    }
    if (!self) return;
    if (parent) {
        parent->AddChild(std::move(self));
    } else if (w) {
        w->AdoptRoot(std::move(self));
    }
    if (keepWorldPosition) {
        Affine parentToCanvas = parent_ ? parent_->toCanvas() : Affine{};
        // Solves parent * local = before. With the parent at x 100 and scale 2, a canvas x of 300
        // becomes (300 - 100) / 2 = 100, and scale 1 becomes 0.5.
        Affine local = parentToCanvas.Inverse() * before;
        scale_ = {local.ScaleX(), local.ScaleY()};
        rotation_ = local.RotationDegrees();
        SetLocalPosition({local.tx, local.ty});
    }
    // Needed because scale_ and rotation_ were written directly, and SetLocalPosition marks
    // nothing when the anchored position stays equal.
    InvalidateTransform();
    PropagateActive(wasActive);
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    int from = siblingIndex();
    // Clamping lets SetAsLastSibling pass a huge index. The index is the final place: moving A of
    // A B C D to 2 gives B C A D.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == from) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
    MarkDirty();
    MarkTreeChanged();
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return world_ != nullptr;
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    const bool was = activeInHierarchy();
    active_ = active;
    MarkDirty();
    MarkTreeChanged();
    PropagateActive(was);
}

void Object::PropagateActive(bool wasActive) {
    const bool now = activeInHierarchy();
    // Toggling an object under an inactive parent leaves its effective state alone, so the world
    // is not told.
    if (now == wasActive || !world_) return;
    if (now) {
        world_->Activated(*this);
    } else {
        world_->Deactivated(*this);
    }
}

// ---- transform

// Places lean on the parent's size and place, so a change marks the object and everything under it. A part
// already marked has all of its own marked too (nothing is worked out before its parent is), so the walk
// stops there.
void Object::InvalidateTransform() const {
    MarkDirty();
    MarkStale();
}

void Object::MarkStale() const {
    // Both flags are tested because size() clears only its own, leaving a fresh size beside a
    // stale matrix.
    if (sizeStale_ && canvasStale_) return;
    sizeStale_ = canvasStale_ = true;
    for (auto& c : children_) c->MarkStale();
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    InvalidateTransform();
}
void Object::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    InvalidateTransform();
}
void Object::SetAnchoredPosition(Vec2 p) {
    if (anchored_ == p) return;
    anchored_ = p;
    InvalidateTransform();
}
void Object::SetSizeDelta(Vec2 s) {
    if (sizeDelta_ == s) return;
    sizeDelta_ = s;
    InvalidateTransform();
}
void Object::SetScale(Vec2 s) {
    if (scale_ == s) return;
    scale_ = s;
    InvalidateTransform();
}
void Object::SetRotation(float degrees) {
    if (rotation_ == degrees) return;
    rotation_ = degrees;
    InvalidateTransform();
}

Rect Object::ParentRect() const {
    if (parent_) return parent_->localRect();
    return {-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth, kCanvasHeight};
}

Vec2 Object::size() const {
    // Every size leans on the parent's, so it is kept until a rectangle above changes: reading a deep
    // object's size, or placing it, then costs one step per level rather than a walk from each.
    if (sizeStale_) {
        Rect p = ParentRect();
        // Equal anchors leave sizeDelta_ as the size; anchors 0 and 1 in a parent 1080 wide with a
        // delta of -40 give 1040.
        size_ = {p.w * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 p.h * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
        sizeStale_ = false;
    }
    return size_;
}

// Inverts size() for the parent's present rectangle; with stretched anchors, a later resize of the
// parent still changes the result.
void Object::SetSize(Vec2 want) {
    Rect p = ParentRect();
    SetSizeDelta(
        {want.x - p.w * (anchorMax_.x - anchorMin_.x), want.y - p.h * (anchorMax_.y - anchorMin_.y)});
}

Rect Object::localRect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 Object::localPosition() const {
    Rect p = ParentRect();
    // The pivot also picks the point between the anchors: anchors 0 and 1 with pivot 0.25 give a
    // quarter of the parent's width.
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {p.x + p.w * ax + anchored_.x, p.y + p.h * ay + anchored_.y};
}

void Object::SetLocalPosition(Vec2 want) {
    Vec2 now = localPosition();
    SetAnchoredPosition(anchored_ + (want - now));
}

const Affine& Object::toCanvas() const {
    if (canvasStale_) {
        Affine local = Affine::Trs(localPosition(), rotation_, scale_);
        toCanvas_ = parent_ ? parent_->toCanvas() * local : local;
        canvasStale_ = false;
    }
    return toCanvas_;
}

Vec2 Object::worldPosition() const {
    const Affine& m = toCanvas();
    return {m.tx / kCanvasPerWorld, m.ty / kCanvasPerWorld};
}

void Object::SetWorldPosition(Vec2 world) {
    Vec2 canvas = world * kCanvasPerWorld;
    // Under a parent whose matrix has no inverse, such as one scaled to zero, Inverse() yields the
    // identity and the canvas point is used unchanged.
    Vec2 local = parent_ ? parent_->CanvasToLocal(canvas) : canvas;
    SetLocalPosition(local);
}

// ---- components

Component* Object::AttachComponent(std::unique_ptr<Component> c, const ClassInfo* info) {
    Component* raw = c.get();
    raw->owner_ = this;
    if (info) raw->info_ = info;
    components_.push_back(std::move(c));
    MarkTreeChanged();
    // Skipped while the object is inactive or outside a world; a later AddChild or PropagateActive
    // that finds it active makes the call.
    if (world_ && activeInHierarchy()) world_->Activated(*this);
    return raw;
}

}  // namespace pf
