/*
 * Wraps common scene calls so that callers may pass objects, labels and names that could be
 * absent: null pointers are skipped, and a failed lookup gives false or null. Show and SetText
 * also leave out calls that would change nothing, which helps with labels refreshed on a timer.
 */
#include "life/life_ui.h"

#include "shell/home_state.h"
#include "shell/local_data_manager.h"

#include "online/records.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/txt_manager.h"

namespace life {

void Show(pf::Object* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

void SetText(pf::Label* label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

void SetColor(pf::Label* label, pf::Color color) {
    if (label) label->SetColor(color);
}

void SetInteractable(pf::Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->Get<pf::Button>()) b->SetInteractable(on);
}

// Channels run from 0 to 255 and become fractions, so 118 gives about 0.463; alpha is fixed at 1.
pf::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

bool CallOn(pf::World& world, const std::string& objectName, const std::string& handler,
            const std::string& arg) {
    pf::Object* o = world.Find(objectName);
    if (!o) return false;
    // Returns as soon as one component takes the call, so the loop does not go on through a list
    // that the handler may have changed.
    for (auto& c : o->components())
        if (c->CallHandler(handler, arg)) return true;
    return false;
}

pf::Object* Place(pf::World& world, const std::string& templateName, pf::Object* parent) {
    pf::Template* t = pf::Resources::GetTemplate(templateName);
    if (!t) return nullptr;
    const pf::Vec2 position = t->root().localPosition();
    const pf::Vec2 scale = t->root().scale();
    pf::Object* placed = world.Instantiate(*t, parent);
    placed->SetLocalPosition(position);
    placed->SetScale(scale);
    return placed;
}

std::string Nickname() {
    if (!TalkingTextStatics::Name.empty()) return TalkingTextStatics::Name;
    // The room's talk has not filtered it yet: a name is shown only after the banned words are masked.
    const std::string nick = PlayerPrefsExtend::GetValue<PlayerInfo>("user", {}).nick;
    return TxtManager::Instance ? TxtManager::Instance->CheckScreenWord(nick) : nick;
}

}  // namespace life
