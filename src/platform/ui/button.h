// A tappable control: on release over it, runs its actions in order: first those from scene data, then those
// added from code. A button that is not interactable still swallows taps and shows itself greyed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/data_node.h"
#include "platform/scene/fields.h"
#include "platform/ui/input.h"

namespace pf {

class Image;

// One thing a button does. Handler calls name their class and handler, so the driver can find the button.
struct Action {
    enum class Kind { Call, Show, Hide, Toggle, Load, Destroy, Code };
    Kind kind = Kind::Call;
    std::string className, handler, argument;  // Call
    std::string target;  // Call: the object holding the controller; Show/Hide/...: the object
    Ref<Object> targetObject;
    std::string scene;         // Load
    std::function<void()> fn;  // Code
    std::string where;         // file:line, for faults
    // "Class::Handler" with " arg" when there is one; empty for show, hide and load.
    std::string Label() const;
    void Run(Component& from) const;
};

inline void RemapRef(Action& a, const Remap& m) { RemapRef(a.targetObject, m); }

class Button final : public Component, public PointerTarget {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Sprite swap on this object's image; without sprites the image is tinted instead.
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;

    std::vector<Action> actions;    // from data
    std::vector<Action> listeners;  // from code
    // Adds a handler call by name ("StartScene::ToStartScene") on the given controller.
    void AddCall(Component& target, const std::string& handler, const std::string& argument = "");
    // Adds code under a name that tells what it runs ("Game2Win::ClickClose").
    void AddListener(const std::string& name, std::function<void()> fn);
    void RemoveAllListeners() { listeners.clear(); }
    std::vector<std::string> HandlerLabels() const;

    // Pointer events from the input system.
    void PointerDown();
    void PointerUp(bool inside);
    void Cancel();
    bool pressed() const { return pressed_; }
    void Click();

    void OnPointerDown(Vec2) override { PointerDown(); }
    void OnPointerUp(Vec2, bool inside) override { PointerUp(inside); }
    void OnPointerCancel() override { Cancel(); }

    void Create() override;
    void Enable() override;

    bool interactable_ = true;

  private:
    void ShowState();
    bool pressed_ = false;
    const Sprite* normalSprite_ = nullptr;
    Color normalColor_;
};

void ReadActions(std::vector<Action>& out, const DataNode& node, FieldContext& ctx);

}  // namespace pf
