#include "home/menu_row.h"

#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace {

// One bit for each child on show, so that a button shown or hidden is noticed.
unsigned long long ShownMask(const pf::Object& row) {
    unsigned long long mask = 0;
    for (size_t i = 0; i < row.childCount() && i < 64; ++i)
        if (row.child(i)->activeSelf()) mask |= 1ull << i;
    return mask;
}

}  // namespace

void MenuRow::LateUpdate() {
    if (ShownMask(object()) != shown_ || object().size().x != width_) Arrange();
}

void MenuRow::Arrange() {
    pf::Object& row = object();
    shown_ = ShownMask(row);
    width_ = row.size().x;
    std::vector<pf::Object*> buttons;
    for (size_t i = 0; i < row.childCount(); ++i)
        if (row.child(i)->activeSelf()) buttons.push_back(row.child(i));
    if (buttons.empty()) return;
    const float count = static_cast<float>(buttons.size());
    const float each = (width_ - 2 * margin - (count - 1) * gap) / count;
    for (size_t i = 0; i < buttons.size(); ++i) {
        pf::Object& b = *buttons[i];
        // Each button keeps its height and its distance from the row's top; only across does it move.
        b.SetAnchors({0, 1}, {0, 1});
        b.SetPivot({0, 1});
        b.SetAnchoredPosition({margin + static_cast<float>(i) * (each + gap), b.anchoredPosition().y});
        b.SetSize({each, b.size().y});
    }
}

namespace {
const pf::Register<MenuRow> reg("MenuRow", [](pf::Binder<MenuRow>& b) {
    b.Field("margin", &MenuRow::margin);
    b.Field("gap", &MenuRow::gap);
});
}  // namespace
