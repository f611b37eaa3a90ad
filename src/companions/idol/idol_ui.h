// The small control chores the idol window and its cells share; each does nothing when its target is gone.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/txt_manager.h"

namespace idol::ui {

inline void Text(const pf::Ref<pf::Label>& l, const std::string& s) {
    if (auto* p = l.get()) p->SetText(s);
}
// A count as every number the window shows it: with thousands separators (money adds its unit through
// Wallet::MoneyText).
inline std::string Count(int64_t n) { return StringExtensions::Format("{0:n0}", n); }
inline void SetShown(pf::Object* o, bool on) {
    if (o) o->SetActive(on);
}
inline void SetShown(const pf::Ref<pf::Object>& o, bool on) { SetShown(o.get(), on); }
inline void Interactable(const pf::Ref<pf::Object>& o, bool on) {
    if (pf::Object* p = o.get())
        if (auto* b = p->Get<pf::Button>()) b->SetInteractable(on);
}
// A listener added from code, named as its handler so that the driver's `press` finds it.
inline void Bind(const pf::Ref<pf::Object>& o, const std::string& name, std::function<void()> fn) {
    if (pf::Object* p = o.get())
        if (auto* b = p->Get<pf::Button>()) b->AddListener(name, std::move(fn));
}

}  // namespace idol::ui
