/*
 * Draws a costumed figure by choosing one sprite from costume, facing and step. SetChar and
 * Turnround change that choice and redraw at once, while Update flips the step as time passes.
 */
#include "companions/idol/idol_look.h"

#include <algorithm>
#include <cstdio>

#include "companions/idol_rules.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "shell/local_data_manager.h"

namespace {
constexpr float kStepSeconds = 0.2f;
constexpr int kFramesPerLook = 8;
// The second modulo brings negatives into range: for n = 8, -1 gives -1, then 7, then 7.
constexpr int Wrap(int v, int n) { return ((v % n) + n) % n; }
}  // namespace

const pf::Sprite* idol::CostumeFrame(int sex, int costume, int frame) {
    char name[48];
    // Sex 1, costume 3, frame 5 gives "newchar/IDOLWOMAN/03_5".
    std::snprintf(name, sizeof name, "newchar/%s/%02d_%d", sex == 1 ? "IDOLWOMAN" : "IDOLMAN",
                  Wrap(costume, kCostumes), Wrap(frame, kFramesPerLook));
    return pf::Resources::GetSprite(name);
}

void IdolLook::SetChar(int costume) {
    sex_ = LocalDataManager::GetInt("Sex");
    costume_ = costume;
    Show();
}

void IdolLook::Turnround(int facing) {
    facing_ = facing < 0 || facing > 3 ? 0 : facing;
    step_ = 0;
    clock_ = 0;
    Show();
}

void IdolLook::Update() {
    clock_ += pf::Time::deltaTime();
    if (clock_ < kStepSeconds) return;
    // Subtracting the step instead of zeroing carries the surplus over: 0.23 s leaves 0.03 s.
    clock_ -= kStepSeconds;
    step_ = 1 - step_;
    Show();
}

float IdolLook::QuietFor() const { return std::max(kStepSeconds - clock_, 0.0f); }

void IdolLook::Show() {
    if (auto* img = object().Get<pf::Image>())
        img->SetSprite(idol::CostumeFrame(sex_, costume_, facing_ * 2 + step_));
}

namespace {
const pf::Register<IdolLook> reg("IdolLook");
}
