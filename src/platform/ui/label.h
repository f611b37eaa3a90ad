// A text on the canvas. Markup <color> and <size> is read unless `rich` is off; names that players typed or
// the server sent must be passed through EscapeMarkup before they are put into a text.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace pf {

class Label final : public Graphic, public TextLook {
  public:
    Label() {
        raycastTarget = false;
        color = Color::Hex(0x4a3428);
    }
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void Draw(Painter& painter) override;

    std::string text_;
};

// Makes a player's or the server's text safe to put into a label: no markup in it is ever read.
std::string EscapeMarkup(std::string_view text);

}  // namespace pf
