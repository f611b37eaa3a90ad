/*
 * Holds a label's text and hands it to the painter together with its place and look; the
 * registration at the end binds the same fields to names in the scene data.
 */
#include "platform/ui/label.h"

#include "platform/scene/registry.h"

namespace pf {

void Label::SetText(std::string text) {
    // An unchanged text returns before MarkDirty, so setting the same text repeatedly costs only a
    // comparison.
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
}

void Label::Draw(Painter& painter) {
    if (text_.empty() || color.a <= 0) return;
    TextDraw d;
    // TextDraw has two bases and each cast fills one: the place comes from Place(), the look from
    // this label's own TextLook part.
    static_cast<DrawPlace&>(d) = Place();
    static_cast<TextLook&>(d) = *this;
    // Keeps the lower bound from passing the size: a size of 20 with the default minimum of 26 is
    // drawn with a minimum of 20.
    d.minSize = std::min(minSize, size);
    d.text = &text_;
    painter.DrawText(d);
}

namespace {
const Register<Label> reg("Label", [](Binder<Label>& b) {
    b.Setter("text", [](Label& l, const FieldText& t, FieldContext&) { l.SetText(t.text); });
    b.Field("color", &Graphic::color);
    b.Field("raycast", &Graphic::raycastTarget);
    b.Field("size", &TextLook::size);
    b.Field("min", &TextLook::minSize);
    b.Field("spacing", &TextLook::lineSpacing);
    b.Field("wrap", &TextLook::wrap);
    b.Field("rich", &TextLook::rich);
    b.Enum("overflow", &TextLook::overflow,
           {{"clip", Overflow::Truncate}, {"overflow", Overflow::Overflow}, {"shrink", Overflow::Shrink}});
    b.Enum("align", &TextLook::align,
           {{"upper-left", Align::UpperLeft},
            {"upper-center", Align::UpperCenter},
            {"upper-right", Align::UpperRight},
            {"left", Align::MiddleLeft},
            {"center", Align::MiddleCenter},
            {"right", Align::MiddleRight},
            {"lower-left", Align::LowerLeft},
            {"lower-center", Align::LowerCenter},
            {"lower-right", Align::LowerRight}});
});
}  // namespace

}  // namespace pf

#include "platform/text/text.h"

std::string pf::EscapeMarkup(std::string_view text) { return text::Escape(text); }
