// A one-line text entry: a tap focuses it, typed and pasted text passes a filter character by character,
// the input method's composition shows in place with the system's candidate list beside it.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"

namespace pf {

class Label;

class InputField : public Component, public PointerTarget {
  public:
    Ref<Label> textLabel;
    Ref<Object> placeholder;
    int characterLimit = 0;  // 0: none
    bool interactable = true;
    // Returns the character to insert, or 0 to refuse it.
    std::function<char32_t(const std::u32string& current, char32_t typed)> filter;
    std::vector<Action> onEndEdit;  // run when editing ends (Enter or focus lost)

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    bool focused() const;
    const std::string& composition() const { return composition_; }

    void Insert(const std::string& utf8);  // typed or pasted, through the filter
    void SetComposition(const std::string& utf8);
    void Backspace();
    void EndEdit();

    void OnPointerUp(Vec2, bool inside) override;
    void Start() override { Refresh(); }
    void Disable() override;

    std::string text_;

  private:
    void Refresh();
    std::string composition_;
};

std::u32string ToUtf32(std::string_view s);
std::string ToUtf8(std::u32string_view text);

}  // namespace pf
