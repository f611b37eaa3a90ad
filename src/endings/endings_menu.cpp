/*
 * Wires the hidden endings buttons of the home menu when the scene starts, and drives the
 * confetti. Each button is looked up under "icons" and its tap is passed by handler name to a
 * component found in the world, or to the menu itself for the bonus panel. A button, target or
 * panel that is absent is skipped. The falling pieces share one clock, and a piece's index alone
 * sets its delay and speed.
 */
#include "endings/endings_menu.h"

#include <cmath>

#include "home/home_hub.h"
#include "home/home_menu.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace {

constexpr float kFallHeight = 2200;  // a little more than the canvas, so a piece leaves before it returns
constexpr float kSway = 40;

// The menu's buttons wait hidden under "icons", where a search by name among the shown objects misses them.
pf::Object* MenuButton(pf::World& world, const char* button) {
    pf::Object* icons = world.Find("icons");
    return icons ? icons->FindChild(button) : nullptr;
}

// Turns on a menu button and hands its tap to a handler of another component.
void Bind(pf::World& world, const char* button, pf::Component* target, const char* handler) {
    pf::Object* o = MenuButton(world, button);
    if (!o || !target) return;
    auto* b = o->Get<pf::Button>();
    if (!b) return;
    // Earlier listeners go first, so a tap makes exactly this one call, and the button is shown
    // only once it is wired.
    b->RemoveAllListeners();
    b->AddCall(*target, handler);
    o->SetActive(true);
}

}  // namespace

void EndingsMenu::Start() {
    pf::World& w = world();
    pf::Object* album = MenuButton(w, "Btn_ending");
    Bind(w, "Btn_ending", w.FindComponent<scene_controll_2>(), "btn_album");
    Bind(w, "Btn_photo", w.FindComponent<ButtonCont>(), "OpenPhotoWin");
    Bind(w, "Btn_GraduBuff", this, "OpenPanel");
    if (album && Circle) {
        Circle->SetParent(album, false);
        // Both anchors meet at the top centre of the button, so the offset below is measured from
        // there.
        Circle->SetAnchors({0.5f, 1}, {0.5f, 1});
        Circle->SetAnchoredPosition({36, -14});
    }
}

void EndingsMenu::OpenPanel() {
    if (Panel) Panel->SetActive(true);
}

void Grauconfetti::Start() {
    pf::Template* t = pf::Resources::GetTemplate("Confetti");
    if (!t) return;
    if (pf::Object* copy = world().Instantiate(*t, &object())) copy->SetScale({1, 1});
}

void ConfettiFall::Update() {
    time_ += pf::Time::deltaTime();
    for (size_t i = 0; i < object().childCount(); ++i) {
        pf::Object* piece = object().child(i);
        // The index spreads the pieces out: child 3 has phase 5.1, which puts it 1530 units ahead,
        // and falls at 0.85 of the speed, 357 units a second at the default 420.
        const float phase = static_cast<float>(i) * 1.7f;
        const float fallen =
            std::fmod(time_ * speed * (0.7f + 0.05f * static_cast<float>(i % 7)) + phase * 300, kFallHeight);
        // The height is computed afresh from the clock, while x only receives small steps, so a
        // piece swings about the place it was given.
        pf::Vec2 p = piece->anchoredPosition();
        p.y = kFallHeight / 2 - fallen;
        p.x += std::sin(time_ * 2 + phase) * kSway * pf::Time::deltaTime();
        piece->SetAnchoredPosition(p);
        piece->SetRotation(time_ * 180 + phase * 40);
    }
}

namespace {

const pf::Register<EndingsMenu> regMenu("EndingsMenu", [](pf::Binder<EndingsMenu>& b) {
    b.Field("Circle", &EndingsMenu::Circle);
    b.Field("Panel", &EndingsMenu::Panel);
    b.Handler("OpenPanel", &EndingsMenu::OpenPanel);
});
const pf::Register<Grauconfetti> regConfetti("Grauconfetti");
const pf::Register<ConfettiFall> regFall("ConfettiFall", [](pf::Binder<ConfettiFall>& b) {
    b.Field("speed", &ConfettiFall::speed);
});

}  // namespace
