/*
 * Runs the bonus creature on named timers. Start schedules Setbakui, which shows the creature,
 * schedules falsebakui to hide it and then schedules itself again. Bakui_fever opens the reward
 * window and sets Fever, which holds back further appearances until CloseWindow or Feverfinish
 * clears it. Only Win_Ok pays; both answers close the window.
 */
#include "home/clicker.h"

#include "home/furn_cont.h"
#include "life/companion_state.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

namespace {

using L = LocalDataManager;

constexpr float kEnterX = 455, kLowestY = -353, kHighestY = 216;
constexpr float kSlowest = 0.2f, kFastest = 0.5f;

void RandomSpeed(pf::Object* creature) {
    if (auto* a = creature ? creature->Get<pf::Animator>() : nullptr)
        a->speed = pf::Random::Range(kSlowest, kFastest);
}

}  // namespace

// With no saved house level the level counts as 1. Level 3, for example, pays 3 * 50,000 =
// 150,000.
int64_t Clicker::Reward() { return static_cast<int64_t>(L::GetInt("Room_N", 1)) * kRewardPerHouse; }

void Clicker::Start() {
    PetStatics::Pet_N = L::GetInt("Pet_N");
    Setmoney();
    RandomSpeed(Bakui.get());
    Invoke("Setbakui", kEvery);
}

void Clicker::Setbakui() {
    // While the window is open the appearance is skipped, but the timer below is still renewed;
    // without that the creature would never return.
    if (!Fever && Bakui) {
        Bakui->SetAnchoredPosition({kEnterX, pf::Random::Range(kLowestY, kHighestY)});
        if (auto* image = Bakui->Get<pf::Image>()) image->SetEnabled(true);
        RandomSpeed(Bakui.get());
        Bakui->SetActive(true);
        Invoke("falsebakui", kShown);
    }
    Invoke("Setbakui", kEvery);
}

void Clicker::falsebakui() {
    if (Bakui) Bakui->SetActive(false);
}

void Clicker::Bakui_fever() {
    Fever = true;
    // The creature is hidden right here, so the hide still pending from this appearance is
    // dropped.
    CancelInvoke("falsebakui");
    if (Bakui) Bakui->SetActive(false);
    pf::Template* t = pf::Resources::GetTemplate("bakuiWin");
    pf::Object* vek = world().Find("vek");
    // Without its window the creature must not stay in the open-window state, or it never comes back.
    if (!t || !vek) {
        Fever = false;
        return;
    }
    win.Reset(world().Instantiate(*t, vek));
    win->SetLocalPosition({0, 0});
    win->SetScale({1, 1});
    // The window is addressed by child position: child 0 holds the refusing button and then the
    // accepting one, and child 1 holds the amount. Reordering the template would swap the answers.
    if (pf::Object* buttons = win->child(0)) {
        auto bind = [&](size_t index, const char* handler) {
            pf::Object* o = buttons->child(index);
            if (auto* b = o ? o->Get<pf::Button>() : nullptr) b->AddCall(*this, handler);
        };
        bind(0, "Win_no");
        bind(1, "Win_Ok");
    }
    if (pf::Object* amount = win->child(1))
        if (auto* label = amount->GetInChildren<pf::Label>())
            label->SetText(StringExtensions::Format("+{0}", ToolManager::NumToString(Reward())));
}

void Clicker::CloseWindow() {
    if (win) world().Destroy(win.get());
    win.Reset(nullptr);
    Fever = false;
}

void Clicker::Win_no() { CloseWindow(); }

void Clicker::Win_Ok() {
    // An answer closes the window; the appearances go on in their one 600 s cycle.
    CloseWindow();
    // The amount is worked out once, so the money added and the toast agree.
    int64_t amount = Reward();
    Wallet::AddMoney(amount);
    Toast::Reward(0, StringExtensions::Format("+ {0}", ToolManager::NumToString(amount)),
                  world().Find("vek"));
}

void Clicker::Setmoney() {
    // Furniture levels 2, 1 and 0 give 2 + 1 + 0 + 3 = 6 a tap, or 6 * 10 + 30 = 90 during Fever.
    int64_t sum = FurnCont::Kitchen_N + FurnCont::Bed_N + FurnCont::Toilet_N + 3;
    Clickmoney = Fever ? sum * 10 + 30 : sum;
}

void Clicker::Feverfinish() {
    Fever = false;
    // This must follow the clearing of Fever, because Setmoney reads it to choose between the
    // plain and the raised value.
    Setmoney();
    if (Bakui)
        if (auto* b = Bakui->Get<pf::Button>()) b->SetInteractable(true);
    // These objects are not held in fields, so they are found by their instance names; one that is
    // absent is skipped.
    for (const char* name : {"Feveranim(Clone)", "fevertime_T(Clone)"})
        if (pf::Object* o = world().Find(name)) world().Destroy(o);
    if (AudioCont_)
        if (auto* music = AudioCont_->Get<pf::AudioSource>()) music->pitch = 1;
}

void Clicker::Sound() {
    if (auto* source = object().Get<pf::AudioSource>(); source && Coinsound) source->PlayOneShot(Coinsound);
}

namespace {
const pf::Register<Clicker> reg("Clicker", [](pf::Binder<Clicker>& b) {
    b.Field("Bakui", &Clicker::Bakui);
    b.Field("Coinsound", &Clicker::Coinsound);
    b.Field("AudioCont_", &Clicker::AudioCont_);
    b.Handler("Setbakui", &Clicker::Setbakui);
    b.Handler("falsebakui", &Clicker::falsebakui);
    b.Handler("Bakui_fever", &Clicker::Bakui_fever);
    b.Handler("Win_no", &Clicker::Win_no);
    b.Handler("Win_Ok", &Clicker::Win_Ok);
    b.Handler("Setmoney", &Clicker::Setmoney);
    b.Handler("Feverfinish", &Clicker::Feverfinish);
    b.Handler("Sound", &Clicker::Sound);
    b.Handler("Click", &Clicker::Click);
});
}  // namespace
