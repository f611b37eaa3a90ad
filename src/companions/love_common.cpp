/*
 * Gives the lover's windows a set of free helpers and one small animated figure. The helpers keep
 * no state of their own: text goes in and comes out, payments go through Wallet and pictures come
 * from the resource bank by a built name. The figure holds either a grown look or a child id, and
 * its setters and its clock all end in one redraw that turns the current state into a frame.
 * Missing sprites or parts mostly lead to a fallback or a null result, which callers have to
 * expect.
 */
#include "companions/love_common.h"

#include <cstdio>

#include "online/host_bridge.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "shell/audio_cont.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

namespace {
constexpr pf::Vec2 kPopupPlace = {-3, 47};
constexpr float kStepSeconds = 0.2f;
constexpr int kFramesPerLook = 8;
constexpr int kChildLooks = 5;
constexpr int kFirstChildLook = 10;

void Say(const char* message, pf::Object* parent) { Toast::Show(message, parent); }
}  // namespace

// Each row of kSlotOrder gives the slot per answer, not the answer per slot: order 2 is {2, 0, 1},
// so answer 1 goes to slot 2, answer 2 to slot 0 and answer 3 to slot 1. An order outside 1..6 is
// taken as 1.
void love::PlaceAnswers(int order, pf::Object* a1, pf::Object* a2, pf::Object* a3) {
    if (order < 1 || order > 6) order = 1;
    pf::Object* answers[3] = {a1, a2, a3};
    for (int i = 0; i < 3; ++i)
        if (answers[i]) answers[i]->SetAnchoredPosition(kSlots[kSlotOrder[order - 1][i]]);
}

// Every occurrence of a mark is replaced, and the search goes on behind the inserted text, so a
// value holding its own mark cannot loop. With 120, 500 and "level:1" the usual format gives
// "120/500,level:1)".
std::string love::FavorLabel(const std::string& format, int favor, int threshold, const std::string& third) {
    std::string out = format;
    const std::string parts[3] = {std::to_string(favor), std::to_string(threshold), third};
    for (int i = 0; i < 3; ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + parts[i].size()))
            out.replace(at, mark.size(), parts[i]);
    }
    return out;
}

std::string love::LevelPart(int level, const std::string& hintBeforeFirst) {
    return level == 0 ? hintBeforeFirst : "level:" + std::to_string(level);
}

std::string love::Clock(int minutes, int seconds) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
    return buf;
}

bool love::PayGem(int cost, pf::Object* noticeParent) {
    if (Wallet::PayGems(cost)) return true;
    Say("宝石不够", noticeParent);
    return false;
}

bool love::PayMoney(int64_t cost, pf::Object* noticeParent) {
    if (Wallet::PayMoney(cost)) return true;
    Say("金币不够", noticeParent);
    return false;
}

bool love::NameAccepted(pf::InputField& field) {
    std::string word;
    if (!TxtManager::Instance || !TxtManager::Instance->CheckContainsScreenWord(field.text(), word))
        return true;
    std::string name = field.text();
    // The star is one character long, so the search resumes at + 1, just behind it. The result is
    // still refused; the player has to submit the starred name again.
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1))
        name.replace(at, word.size(), "*");
    field.SetText(name);
    return false;
}

pf::Object* love::Popup(pf::World& world, pf::Template& t, pf::Object* parent) {
    pf::Object* p = world.Instantiate(t, parent);
    p->SetAnchoredPosition(kPopupPlace);
    p->SetScale(t.root().scale());
    return p;
}

pf::Object* love::NoGemNotice(pf::World& world, pf::Object* parent, const std::string& message) {
    pf::Template* t = pf::Resources::GetTemplate("No_gem_notice");
    if (!t || !parent) return nullptr;
    pf::Object* notice = Popup(world, *t, parent);
    // The shared notice names another screen's price; the lover's says its own.
    if (auto* l = notice->GetInChildren<pf::Label>()) l->SetText(message);
    return notice;
}

void love::ClickSound(pf::World& world) {
    if (pf::Object* a = world.Find("ButtonAud"))
        if (auto* s = a->Get<SoundEffect_newone>()) s->ButtonSound_1();
}

// Stops at the first component that accepts the handler, so a second one with the same handler
// name does not run.
bool love::CallOn(pf::World& world, const char* objectName, const char* handler, const std::string& arg) {
    pf::Object* o = world.Find(objectName);
    if (!o) return false;
    for (auto& c : o->components())
        if (c->CallHandler(handler, arg)) return true;
    return false;
}

// The double remainder also brings negative numbers into range: look -1 becomes 9 and frame 9
// becomes 1.
const pf::Sprite* love::LookFrame(int sex, int look, int frame) {
    char name[48];
    std::snprintf(name, sizeof name, "newchar/%s/%02d_%d", sex == 0 ? "OXTDMAN" : "OXTDWOMAN",
                  ((look % kLooks) + kLooks) % kLooks,
                  ((frame % kFramesPerLook) + kFramesPerLook) % kFramesPerLook);
    return pf::Resources::GetSprite(name);
}

// An index outside the bank, or an empty place in it, falls back to the front frame of the look
// with that number.
const pf::Sprite* love::HairPortrait(int sex, int hair) {
    if (WholeClass* host = WholeClass::instance.get()) {
        const auto& bank = sex == 0 ? host->Hair_Man : host->Hair_Woman;
        if (hair >= 0 && hair < static_cast<int>(bank.size()) && bank[hair]) return bank[hair];
    }
    return LookFrame(sex, hair, 0);
}

const pf::Sprite* love::ChildFrame(int id, int frame) {
    // Id 7 gives look 10 + 2 = 12. LookFrame cannot serve here, as it wraps looks at ten.
    int look = kFirstChildLook + ((id % kChildLooks) + kChildLooks) % kChildLooks;
    char name[48];
    std::snprintf(name, sizeof name, "newchar/OXTDWOMAN/%02d_%d", look,
                  ((frame % kFramesPerLook) + kFramesPerLook) % kFramesPerLook);
    return pf::Resources::GetSprite(name);
}

void LookPortrait::SetChar(int sex, int look) {
    sex_ = sex;
    look_ = look;
    child_ = -1;
    Show();
}

void LookPortrait::SetChild(int id) {
    child_ = id;
    Show();
}

void LookPortrait::Turnround(int facing) {
    // Step and clock restart, so a new facing begins on its first frame and holds it for a full
    // step.
    facing_ = facing < 0 || facing > 3 ? 0 : facing;
    step_ = 0;
    clock_ = 0;
    Show();
}

void LookPortrait::Update() {
    clock_ += pf::Time::deltaTime();
    if (clock_ < kStepSeconds) return;
    // Subtracting keeps the remainder: at 0.25 s the next step starts with 0.05 s already counted.
    clock_ -= kStepSeconds;
    step_ = 1 - step_;
    Show();
}

void LookPortrait::Show() {
    auto* img = object().Get<pf::Image>();
    if (!img) return;
    // Frames lie in pairs by facing: facing 2 with step 1 is frame 5.
    int frame = facing_ * 2 + step_;
    img->SetSprite(child_ >= 0 ? love::ChildFrame(child_, frame) : love::LookFrame(sex_, look_, frame));
}

namespace {
const pf::Register<LookPortrait> regPortrait("LookPortrait");
}
