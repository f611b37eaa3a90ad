/*
 * Runs the actions behind a tappable control and shows its state on the image of the same object.
 * Scene data becomes actions through ReadActions, which checks handler calls against the registry,
 * while code adds its own to a second list. A press only marks the button; a release inside it
 * leads to Click, which works through both lists. An action looks up its object or controller when
 * it runs, a bound reference going before a name.
 */
#include "platform/ui/button.h"

#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

namespace pf {

// A listener added under a name without "::" has no class, so its label is the bare handler name.
std::string Action::Label() const {
    if (kind != Kind::Call && kind != Kind::Code) return {};
    std::string label = className.empty() ? handler : className + "::" + handler;
    if (!argument.empty()) label += " " + argument;
    return label;
}

namespace {
// A bound or named target settles the search: if that object lacks the class, the result is null,
// even when another object has it. Only an action with neither goes up the tree and then through
// the scene.
Component* FindController(Component& from, const Action& a) {
    const ClassInfo* info = Registry::Find(a.className);
    auto has = [&](Object& o) -> Component* {
        for (auto& c : o.components())
            if (c->classInfo() == info && !o.destroyed()) return c.get();
        return nullptr;
    };
    if (Object* t = a.targetObject.get()) return has(*t);
    if (!a.target.empty()) {
        Object* t = from.world().Find(a.target);
        return t ? has(*t) : nullptr;
    }
    // The nearest holder up the tree, else the first in the scene.
    for (Object* o = from.owner(); o; o = o->parent())
        if (Component* c = has(*o)) return c;
    Component* found = nullptr;
    from.world().Walk([&](Object& o) {
        // Each visit overwrites found, so the walk must end at the first match; the callback
        // returns false for that.
        found = has(o);
        return !found;
    });
    return found;
}
}  // namespace

void Action::Run(Component& from) const {
    World& world = from.world();
    auto object = [&]() -> Object* {
        if (Object* o = targetObject.get()) return o;
        return world.Find(target);
    };
    switch (kind) {
        case Kind::Code:
            if (fn) fn();
            break;
        case Kind::Call: {
            Component* c = FindController(from, *this);
            if (!c) {
                // A failed lookup is reported and ends this action only; Click goes on with the
                // next one.
                Fault(where + ": no " + className + " to run " + handler + " on");
                break;
            }
            c->CallHandler(handler, argument);
            break;
        }
        case Kind::Show:
        case Kind::Hide:
        case Kind::Toggle:
        case Kind::Destroy: {
            Object* o = object();
            if (!o) {
                Fault(where + ": no object \"" + target + "\"");
                break;
            }
            if (kind == Kind::Destroy)
                world.Destroy(o);
            else
                o->SetActive(kind == Kind::Show || (kind == Kind::Toggle && !o->activeSelf()));
            break;
        }
        case Kind::Load:
            world.LoadScene(scene);
            break;
    }
}

void Button::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // Dropping the press here means that a release still to come does not click, even if the
    // button is made interactable again before it.
    if (!on) pressed_ = false;
    ShowState();
}

void Button::AddCall(Component& target, const std::string& handler, const std::string& argument) {
    Action a;
    a.kind = Action::Kind::Call;
    a.className = target.className();
    a.handler = handler;
    a.argument = argument;
    // Only the object is bound. The component is looked up by class when the action runs, so with
    // two of one class on the object the first gets the call.
    a.targetObject.Reset(target.owner());
    listeners.push_back(std::move(a));
}

void Button::AddListener(const std::string& name, std::function<void()> fn) {
    Action a;
    a.kind = Action::Kind::Code;
    // The split serves the label alone, as a Code action just runs fn: "Menu::Close" gives class
    // "Menu" and handler "Close".
    auto sep = name.find("::");
    if (sep != std::string::npos) {
        a.className = name.substr(0, sep);
        a.handler = name.substr(sep + 2);
    } else {
        a.handler = name;
    }
    a.fn = std::move(fn);
    listeners.push_back(std::move(a));
}

std::vector<std::string> Button::HandlerLabels() const {
    std::vector<std::string> labels;
    for (auto* list : {&actions, &listeners})
        for (auto& a : *list)
            if (auto l = a.Label(); !l.empty()) labels.push_back(l);
    return labels;
}

// Keeps the image's look from before any state is shown; the tints in ShowState are worked out
// from this colour.
void Button::Create() {
    if (auto* img = object().Get<Image>()) {
        normalSprite_ = img->sprite();
        normalColor_ = img->color;
    }
}

// A press left over from before the button was hidden must not show or click now.
void Button::Enable() {
    pressed_ = false;
    ShowState();
}

void Button::ShowState() {
    auto* img = object().Get<Image>();
    if (!img) return;
    // A sprite that is neither swap sprite was set from elsewhere and becomes the new normal one.
    // The colour is not read back the same way: the image may hold a tint, which would then count
    // as normal and darken further with each press.
    if (img->sprite() != pressedSprite && img->sprite() != disabledSprite) normalSprite_ = img->sprite();
    // With only a pressed sprite given, a button disabled while pressed must get its normal sprite
    // back before it is greyed.
    const bool swap = pressedSprite || disabledSprite;
    // Factors apply to the stored normal colour, not the current one, so repeated calls give the
    // same result: a red of 1.0 is 0.62 each time.
    if (!interactable_) {
        if (disabledSprite)
            img->SetSprite(disabledSprite);
        else if (swap)
            img->SetSprite(normalSprite_);
        // Greyed and a little faded, so a locked choice reads as locked.
        if (!disabledSprite)
            img->SetColor({normalColor_.r * 0.62f, normalColor_.g * 0.62f, normalColor_.b * 0.62f,
                           normalColor_.a * 0.8f});
    } else if (pressed_) {
        if (pressedSprite)
            img->SetSprite(pressedSprite);
        else
            img->SetColor(
                {normalColor_.r * 0.82f, normalColor_.g * 0.82f, normalColor_.b * 0.82f, normalColor_.a});
    } else {
        // Sets both sprite and colour, since the state before may have changed either.
        img->SetSprite(normalSprite_);
        img->SetColor(normalColor_);
    }
}

void Button::PointerDown() {
    if (!interactable_ || !isActiveAndEnabled()) return;
    pressed_ = true;
    ShowState();
}

void Button::Cancel() {
    if (!pressed_) return;
    pressed_ = false;
    ShowState();
}

// The press is cleared and the look restored before Click, because an action may destroy this
// button; nothing here touches it afterwards.
void Button::PointerUp(bool inside) {
    const bool was = pressed_;
    pressed_ = false;
    if (owner() && isActiveAndEnabled()) ShowState();
    if (was && inside && interactable_) Click();
}

void Button::Click() {
    // Copies: an action may add or remove listeners, or destroy this very button.
    auto data = actions;
    auto code = listeners;
    // The copied lists survive the button, but Run needs it as the starting point of its lookups,
    // so the loop stops once this reference is empty.
    Ref<Component> self(this);
    for (auto* list : {&data, &code}) {
        for (auto& a : *list) {
            if (!self) return;
            a.Run(*this);
            // Starts whatever the action left pending, so that the next action finds it ready. The
            // world is fetched afresh because this button may be gone by now.
            World::Current()->RunPendingStarts();
        }
    }
}

// Appends to the list, so the onclick shorthand and child nodes add up. A bad entry is reported
// with its file and line and skipped; the others still load.
void ReadActions(std::vector<Action>& out, const DataNode& node, FieldContext& ctx) {
    for (auto& child : node.children) {
        Action a;
        a.where = child.Where();
        FieldText where{"", child.file, child.line};
        if (child.tag == "call") {
            std::string call = child.AttrOr("do", "");
            auto sep = call.find("::");
            if (sep == std::string::npos) {
                ctx.Error(where, "call needs do=\"Class::Handler\"");
                continue;
            }
            a.kind = Action::Kind::Call;
            a.className = call.substr(0, sep);
            a.handler = call.substr(sep + 2);
            a.argument = child.AttrOr("arg", "");
            a.target = child.AttrOr("on", "");
            const ClassInfo* info = Registry::Find(a.className);
            const HandlerInfo* h = info ? info->FindHandler(a.handler) : nullptr;
            if (!info) {
                ctx.Error(where, "unknown class \"" + a.className + "\"");
                continue;
            }
            if (!h) {
                ctx.Error(where, "unknown handler \"" + call + "\"");
                continue;
            }
            // The second test refuses an argument given to a handler that takes none.
            if (!ArgFits(h->arg, a.argument) || (h->arg == ArgKind::None && !a.argument.empty())) {
                ctx.Error(where, "argument \"" + a.argument + "\" does not fit " + call);
                continue;
            }
        } else if (child.tag == "show" || child.tag == "hide" || child.tag == "toggle" ||
                   child.tag == "destroy") {
            a.kind = child.tag == "show"     ? Action::Kind::Show
                     : child.tag == "hide"   ? Action::Kind::Hide
                     : child.tag == "toggle" ? Action::Kind::Toggle
                                             : Action::Kind::Destroy;
            // The name is not checked here; one that matches no object shows up as a fault when
            // the action runs.
            a.target = child.AttrOr("target", "");
        } else if (child.tag == "load") {
            a.kind = Action::Kind::Load;
            a.scene = child.AttrOr("scene", "");
        } else {
            ctx.Error(where, "unknown action <" + child.tag + ">");
            continue;
        }
        out.push_back(std::move(a));
        // Targets named in the same file are bound at load, so a renamed object keeps its button working.
        Action& placed = out.back();
        if (!placed.target.empty()) {
            std::string target = placed.target;
            size_t index = out.size() - 1;
            // Holds an index, not a pointer to the action, because later push_backs may move the
            // elements. The list itself is held by reference, so it must stay in place until the
            // deferred calls have run.
            ctx.Later([&out, index, target, &ctx] {
                if (Object* o = ctx.FindObject(target)) out[index].targetObject.Reset(o);
            });
        }
    }
}

namespace {
const Register<Button> reg("Button", [](Binder<Button>& b) {
    b.Field("interactable", &Button::interactable_);
    b.Field("pressed", &Button::pressedSprite);
    b.Field("disabled", &Button::disabledSprite);
    // Splits at the first space only: "Menu::Open 2 b" calls Menu::Open with "2 b". The result is
    // wrapped in a node so that the shorthand passes the same checks as a written call.
    b.Setter("onclick", [](Button& btn, const FieldText& t, FieldContext& ctx) {
        // "Class::Handler arg" as a shorthand for one call action.
        std::string call = t.text, arg;
        if (auto space = call.find(' '); space != std::string::npos) {
            arg = call.substr(space + 1);
            call = call.substr(0, space);
        }
        DataNode node;
        node.tag = "Button";
        DataNode c;
        c.tag = "call";
        c.file = t.file;
        c.line = t.line;
        c.attributes = {{"do", call}, {"arg", arg}};
        node.children.push_back(c);
        ReadActions(btn.actions, node, ctx);
    });
    b.Children([](Button& btn, const DataNode& n, FieldContext& ctx) { ReadActions(btn.actions, n, ctx); });
    // Lets bound targets follow when object references are remapped, through the RemapRef overload
    // for Action.
    b.Remapped(&Button::actions);
});
}  // namespace

}  // namespace pf
