/*
 * Queues pointer, wheel, key and text events and hands them out in order when Process runs. A
 * press goes to the nearest pointer target at or above the topmost graphic hit, which then gets
 * the moves and the release unless a scroll view takes the press over. Typed text and editing keys
 * go to the focused field. One shared state holds the queue, the press and the focus, with
 * components kept as references that may be empty.
 */
#include "platform/ui/input.h"

#include <SDL.h>

#include <array>

#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"

namespace pf {
namespace {

// A press that travels further than this (canvas units) is a drag, not a tap.
constexpr float kDragThreshold = 24;

// One shape for all kinds; a field that does not belong to the kind keeps its default.
struct Event {
    enum Kind { Down, Move, Up, WheelMove, KeyDown, Text, Compose } kind = Down;
    Vec2 screen;
    float steps = 0;
    Key key = Key::Escape;
    std::string text;
};

struct State {
    std::vector<Event> queue;
    std::array<bool, static_cast<size_t>(Key::Count)> down{};
    bool held = false;
    Vec2 pointer;
    Vec2 pressAt;
    Ref<Component> target;  // what the press went to
    Ref<Component> scroll;  // the scroll view that may take the press over as a drag
    bool dragging = false;
    Ref<Component> focus;
};

State& S() {
    static State s;
    return s;
}

// A cast across the class tree, as PointerTarget is a separate base beside Component; null for
// components that take no pointer events.
PointerTarget* AsTarget(Component* c) { return c ? dynamic_cast<PointerTarget*>(c) : nullptr; }

// The search starts at the object itself and passes over scroll views that are not active and
// enabled.
ScrollView* ScrollAbove(Object* o) {
    for (; o; o = o->parent())
        if (auto* s = o->Get<ScrollView>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// Reverse draw order: later siblings and children first; a clip hides its content outside its rectangle.
Graphic* HitIn(Object& o, Vec2 canvas) {
    if (!o.activeSelf() || o.destroyed()) return nullptr;
    bool clipped = false;
    if (auto* s = o.Get<ScrollView>(); s && s->enabled()) {
        clipped = !o.localRect().Contains(o.CanvasToLocal(canvas));
    }
    if (!clipped)
        for (size_t i = o.childCount(); i-- > 0;)
            if (Graphic* g = HitIn(*o.child(i), canvas)) return g;
    for (size_t i = o.components().size(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(o.components()[i].get());
        if (g && g->Hit(canvas)) return g;
    }
    return nullptr;
}

void Down(World& world, Vec2 canvas) {
    State& s = S();
    s.held = true;
    s.pointer = s.pressAt = canvas;
    s.dragging = false;
    Graphic* g = Input::HitGraphic(world, canvas);
    Component* target = Input::TargetOf(g);
    s.target.Reset(target);
    // Taken from the graphic, not the target, so a press on a plain picture in a list can still
    // scroll it.
    s.scroll.Reset(g ? ScrollAbove(g->owner()) : nullptr);
    // A tap elsewhere ends the editing of a focused field.
    if (InputField* f = Input::focused(); f && target != f) f->EndEdit();
    if (auto* t = AsTarget(target)) t->OnPointerDown(canvas);
}

void Move(Vec2 canvas) {
    State& s = S();
    s.pointer = canvas;
    if (!s.held) return;
    Vec2 d = canvas - s.pressAt;
    // Distance counts from the press point: a move of (20, 10) is about 22.4 and stays a tap, (20,
    // 15) is 25 and becomes a drag. A scroll view that is already the target needs no takeover.
    if (!s.dragging && s.scroll && s.scroll.get() != s.target.get() &&
        std::hypot(d.x, d.y) > kDragThreshold) {
        // The press becomes a drag of the list: the button under it lets go without a click.
        if (auto* t = AsTarget(s.target.get())) t->OnPointerCancel();
        s.target = s.scroll;
        s.dragging = true;
        // The scroll view gets the original press point and then, below, the current one as a
        // drag, so the distance already travelled is not lost.
        if (auto* t = AsTarget(s.target.get())) t->OnPointerDown(s.pressAt);
    }
    if (auto* t = AsTarget(s.target.get())) t->OnPointerDrag(canvas);
}

void Up(World& world, Vec2 canvas) {
    State& s = S();
    s.pointer = canvas;
    s.held = false;
    Component* target = s.target.get();
    // Cleared before the handler runs, so the press is already over for anything the handler does.
    s.target = nullptr;
    if (!target) return;
    // Compares targets, not graphics: a release over a button's label still counts as inside, one
    // over something covering the button does not. After a takeover the release is reported as
    // outside.
    bool inside = Input::TargetOf(Input::HitGraphic(world, canvas)) == target;
    if (auto* t = AsTarget(target)) t->OnPointerUp(canvas, inside && !s.dragging);
}

void KeyToField(const Event& e) {
    InputField* f = Input::focused();
    if (!f) return;
    switch (e.key) {
        case Key::Backspace:
            f->Backspace();
            break;
        case Key::Enter:
            f->EndEdit();
            break;
        case Key::Paste: {
            // The system clipboard goes first, with Input::clipboard as the fallback. SDL hands
            // over ownership of the text, hence SDL_free.
            char* text = SDL_HasClipboardText() ? SDL_GetClipboardText() : nullptr;
            f->Insert(text ? std::string(text) : Input::clipboard);
            if (text) SDL_free(text);
            break;
        }
        default:
            break;
    }
}

}  // namespace

std::string Input::clipboard;

namespace {
// Returns the queued event so that the caller can fill in its extra field; the reference holds
// only until the next push.
Event& Queue(Event::Kind kind, Vec2 screen = {}) {
    Event e;
    e.kind = kind;
    e.screen = screen;
    S().queue.push_back(std::move(e));
    return S().queue.back();
}
}  // namespace

void Input::PointerDown(Vec2 screen) { Queue(Event::Down, screen); }
void Input::PointerMove(Vec2 screen) { Queue(Event::Move, screen); }
void Input::PointerUp(Vec2 screen) { Queue(Event::Up, screen); }
void Input::Wheel(float steps, Vec2 screen) { Queue(Event::WheelMove, screen).steps = steps; }
void Input::KeyPressed(Key key) { Queue(Event::KeyDown).key = key; }
void Input::TextTyped(const std::string& utf8) { Queue(Event::Text).text = utf8; }
void Input::Composition(const std::string& utf8) { Queue(Event::Compose).text = utf8; }

void Input::Process(World& world) {
    State& s = S();
    // A key therefore reads as down only from the Process that took its event until the next one
    // begins.
    s.down.fill(false);
    // The queue is moved out first, so events queued by a handler wait for the next Process and do
    // not disturb this loop.
    auto events = std::move(s.queue);
    s.queue.clear();
    for (auto& e : events) {
        Vec2 canvas = ScreenToCanvas(e.screen);
        switch (e.kind) {
            case Event::Down:
                Down(world, canvas);
                break;
            case Event::Move:
                Move(canvas);
                break;
            case Event::Up:
                Up(world, canvas);
                break;
            case Event::WheelMove:
                if (auto* v =
                        ScrollAbove(HitGraphic(world, canvas) ? HitGraphic(world, canvas)->owner() : nullptr))
                    v->Wheel(e.steps);
                break;
            case Event::KeyDown:
                s.down[static_cast<size_t>(e.key)] = true;
                KeyToField(e);
                break;
            case Event::Text:
                if (InputField* f = focused()) f->Insert(e.text);
                break;
            case Event::Compose:
                if (InputField* f = focused()) f->SetComposition(e.text);
                break;
        }
        // Runs after each event, so the next one meets objects that this one's handlers brought in
        // already started.
        world.RunPendingStarts();
    }
}

bool Input::GetKeyDown(Key key) { return S().down[static_cast<size_t>(key)]; }
bool Input::pointerHeld() { return S().held; }
Vec2 Input::pointerCanvas() { return S().pointer; }

Graphic* Input::HitGraphic(World& world, Vec2 canvas) {
    auto roots = world.roots();
    // Later roots are tested first, in keeping with the reverse draw order of HitIn.
    for (size_t i = roots.size(); i-- > 0;)
        if (Graphic* g = HitIn(*roots[i], canvas)) return g;
    return nullptr;
}

// Climbs from the graphic, so a label inside a button leads to the button. Disabled components are
// passed over, but a button that is merely not interactable is still found.
Component* Input::TargetOf(Graphic* graphic) {
    if (!graphic) return nullptr;
    for (Object* o = graphic->owner(); o; o = o->parent())
        for (auto& c : o->components())
            if (AsTarget(c.get()) && c->enabled()) return c.get();
    return nullptr;
}

// The static cast holds because only Focus puts a component here, and it takes an InputField.
InputField* Input::focused() { return static_cast<InputField*>(S().focus.get()); }

void Input::Focus(InputField* field) {
    InputField* before = focused();
    S().focus.Reset(field);
    // Text input starts only when going from no field to one and stops only on the way back, so
    // moving between two fields leaves it on.
    if (field && !before) SDL_StartTextInput();
    if (!field && before) SDL_StopTextInput();
    MarkDirty();
}

// The dragging flag needs no clearing here, since Down resets it at the next press.
void Input::Reset() {
    State& s = S();
    s.queue.clear();
    s.held = false;
    s.target = nullptr;
    s.scroll = nullptr;
    s.focus = nullptr;
}

}  // namespace pf
