#include "platform/ui/label.h"

#include "platform/scene/registry.h"

namespace pf {

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
}

void Label::Draw(Painter& painter) {
    if (text_.empty() || color.a <= 0) return;
    TextDraw d;
    d.text = &text_;
    d.toCanvas = object().toCanvas();
    d.rect = object().localRect();
    d.color = color;
    d.size = size;
    d.minSize = std::min(minSize, size);
    d.lineSpacing = lineSpacing;
    d.align = align;
    d.overflow = overflow;
    d.wrap = wrap;
    d.rich = rich;
    d.owner = this;
    painter.DrawText(d);
}

namespace {
const Register<Label> reg("Label", [](Binder<Label>& b) {
    b.Setter("text", [](Label& l, const FieldText& t, FieldContext&) { l.SetText(t.text); });
    b.Field("color", &Graphic::color);
    b.Field("raycast", &Graphic::raycastTarget);
    b.Field("size", &Label::size);
    b.Field("min", &Label::minSize);
    b.Field("spacing", &Label::lineSpacing);
    b.Field("wrap", &Label::wrap);
    b.Field("rich", &Label::rich);
    b.Enum("overflow", &Label::overflow,
           {{"clip", Overflow::Clip}, {"overflow", Overflow::Overflow}, {"shrink", Overflow::Shrink}});
    b.Enum("align", &Label::align,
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
