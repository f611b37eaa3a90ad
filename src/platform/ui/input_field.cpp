/*
 * Edits the text of a one-line field and shows it. The text is kept as UTF-8, decoded to code
 * points for an edit and encoded again afterwards, so limits, filters and deletion work on whole
 * characters. Set, typed and pasted text goes through Insert, and Refresh then pushes text,
 * composition and caret to the label. Focus is asked of Input and not stored here.
 */
#include "platform/ui/input_field.h"

#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"

namespace pf {

std::u32string ToUtf32(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The high bits of the lead byte give the length: 110 means 2 bytes, 1110 means 3 and
        // 11110 means 4. A stray continuation byte such as 0x80 fits none of them and gives 0.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            ++i;  // a broken byte is dropped, never passed on
            continue;
        }
        // The mask keeps the lead byte's payload: for n = 3, 0x7f >> 3 is 0x0f. The bytes E2 82 AC
        // thus grow from 0x2 to 0x82 to 0x20AC.
        char32_t cp = n == 1 ? c : c & (0x7f >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

bool InputField::focused() const { return Input::focused() == this; }

void InputField::SetText(const std::string& text) {
    // Emptied first, so that Insert appends to nothing and a text set by code meets the same
    // filter and limit as a typed one.
    text_.clear();
    Insert(text);
}

void InputField::Insert(const std::string& utf8) {
    std::u32string current = ToUtf32(text_);
    for (char32_t c : ToUtf32(utf8)) {
        if (c == '\n' || c == '\r') continue;
        // Counts code points, not bytes. With a limit of 5 and 3 present, a longer paste adds two
        // characters and the rest is dropped.
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        // The filter sees the characters already accepted in this call, and may return a different
        // one from that typed.
        char32_t kept = filter ? filter(current, c) : c;
        if (kept) current.push_back(kept);
    }
    text_ = ToUtf8(current);
    composition_.clear();
    Refresh();
}

void InputField::SetComposition(const std::string& utf8) {
    composition_ = utf8;
    Refresh();
}

void InputField::Backspace() {
    std::u32string current = ToUtf32(text_);
    if (!current.empty()) current.pop_back();
    text_ = ToUtf8(current);
    Refresh();
}

void InputField::EndEdit() {
    // Focus goes before Refresh so that the label is redrawn without the caret; the test leaves
    // another field's focus alone.
    if (Input::focused() == this) Input::Focus(nullptr);
    composition_.clear();
    Refresh();
    // Runs over a copy, so an action may change onEndEdit without upsetting the loop.
    auto actions = onEndEdit;
    for (auto& a : actions) a.Run(*this);
}

void InputField::OnPointerUp(Vec2, bool inside) {
    if (inside && interactable) Input::Focus(this);
}

void InputField::Disable() {
    if (Input::focused() == this) Input::Focus(nullptr);
}

void InputField::Refresh() {
    const bool empty = text_.empty() && composition_.empty();
    if (Object* p = placeholder.get()) p->SetActive(empty);
    if (Label* l = textLabel.get()) {
        // The composition is shown underlined in place; the label never reads typed markup.
        l->rich = false;
        // The caret is added to the label only and never enters text_.
        l->SetText(text_ + composition_ + (focused() ? "|" : ""));
    }
    MarkDirty();
}

namespace {
const Register<InputField> reg("InputField", [](Binder<InputField>& b) {
    b.Field("label", &InputField::textLabel);
    b.Field("placeholder", &InputField::placeholder);
    b.Field("limit", &InputField::characterLimit);
    b.Field("interactable", &InputField::interactable);
    b.Setter("text", [](InputField& f, const FieldText& t, FieldContext&) { f.SetText(t.text); });
    b.Children([](InputField& f, const DataNode& n, FieldContext& ctx) { ReadActions(f.onEndEdit, n, ctx); });
    b.Remapped(&InputField::onEndEdit);
});
}  // namespace

}  // namespace pf
