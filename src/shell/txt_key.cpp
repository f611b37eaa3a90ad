/*
 * Sets a label's text from its key once, at creation; with no label or no live TxtManager nothing
 * happens.
 */
#include "shell/txt_key.h"

#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "shell/txt_manager.h"

void TxtKey::Create() {
    auto* label = object().Get<pf::Label>();
    if (label && TxtManager::Instance) label->SetText(TxtManager::Instance->GetTxt(key));
}

namespace {
const pf::Register<TxtKey> reg("TxtKey", [](pf::Binder<TxtKey>& b) { b.Field("key", &TxtKey::key); });
}  // namespace
