#include "title/start_scenes.h"

#include <string>

#include "online/host_bridge.h"
#include "online/network_control.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/audio_cont.h"
#include "shell/local_data_manager.h"
#include "shell/purchases.h"
#include "shell/wallet.h"
#include "title/tutorial_state.h"

namespace {
constexpr float kBeforeLogos = 0.5f;  // seconds of the bare screen before the first logo
constexpr float kLogoSpeed = 3;       // scale units a second
constexpr float kLogoHold = 1;        // seconds at full size
constexpr float kLastLogoHold = 1;    // the third logo, shown still
constexpr float kModeButtonsAfter = 1;
constexpr float kLeaveAfter = 2;
// Loading-view pictures 2 to 6 are these frames of the talk-bubble sheet.
constexpr int kTalkFrames[] = {6, 8, 5, 7, 10};
}  // namespace

// ---- logos

void StartInitScene::Start() {
    for (auto& l : logo)
        if (l) l->SetScale({0, 0});
    StartRoutine(DelayShow());
}

pf::Routine StartInitScene::DelayShow() {
    co_await pf::Wait(kBeforeLogos);
    StartRoutine(ShowLogo());
    // While the first logo stands still, the title's pictures are made ahead, so that the title comes without
    // a stall and costs nothing more once it shows.
    co_await pf::Wait(1 / kLogoSpeed + kLogoHold / 2);
    if (pf::App* app = pf::App::Current()) app->PrepareScene("Start");
}

pf::Routine StartInitScene::ShowLogo() {
    pf::Object* current = _index < static_cast<int>(logo.size()) ? logo[_index].get() : nullptr;
    for (float s = 0; s < 1;) {
        s += pf::Time::deltaTime() * kLogoSpeed;
        if (current) current->SetScale({std::min(s, 1.0f), std::min(s, 1.0f)});
        co_await pf::Wait(0.001f);
    }
    co_await pf::Wait(kLogoHold);
    for (float s = 0; s < 1;) {
        s += pf::Time::deltaTime() * kLogoSpeed;
        if (current) current->SetScale({std::max(1 - s, 0.0f), std::max(1 - s, 0.0f)});
        co_await pf::Wait(0.001f);
    }
    ++_index;
    if (_index == 2) {
        if (_index < static_cast<int>(logo.size()) && logo[_index]) logo[_index]->SetScale({1, 1});
        co_await pf::Wait(kLastLogoHold);
        ToStartScene();
    } else {
        StartRoutine(ShowLogo());
    }
}

void StartInitScene::ToStartScene() { world().LoadScene("Start"); }

// ---- title

void StartScene::Create() {
    // The window keeps 9:16 whatever its size (the renderer letterboxes); nothing to set here.
    StartConfirm = LocalDataManager::GetInt("s1_1");
    auto talk = pf::Resources::GetSheet("talkboxx2");
    TutorialCont::Tutorial_Int = LocalDataManager::GetInt("Tutorial_Int");
    std::vector<const pf::Sprite*> pictures = {pf::Resources::GetSprite("house_2"),
                                               pf::Resources::GetSprite("logo_2")};
    for (int frame : kTalkFrames)
        pictures.push_back(frame < static_cast<int>(talk.size()) ? talk[frame] : nullptr);
    for (size_t i = 0; i < img_load.size() && i < pictures.size(); ++i)
        if (img_load[i] && pictures[i]) img_load[i]->SetSprite(pictures[i]);
    if (TutorialCont::Tutorial_Int == 1) LocalDataManager::SetInt("Tutoint_event", 0);
    for (size_t i = 0; i < btn.size(); ++i) {
        pf::Object* b = btn[i].get();
        auto* button = b ? b->Get<pf::Button>() : nullptr;
        if (!button) continue;
        button->AddCall(*this, "ToStartScene", std::to_string(i));
        button->SetInteractable(false);
    }
    CheckVersion();
}

void StartScene::CheckVersion() {
    if (tipversion) tipversion->SetActive(false);
    Invoke("SetInteractable", kModeButtonsAfter);
    NetWorkControl::LoginSaved();
}

void StartScene::Start() {
    if (ci) ci->SetActive(true);
    if (title) title->SetActive(false);
    TutorialCont::Tutorial_Int = LocalDataManager::GetInt("Tutorial_Int");
    AudioCont::Mute_b = LocalDataManager::GetInt("Mute_b");
    LocalDataManager::SetInt("Mute_b", AudioCont::Mute_b);
    ApplyMuteSetting(AudioCont::Mute_b);
    Settitle();
}

void StartScene::Settitle() {
    if (pf::Object* canvas = world().Find("Canvas"))
        if (auto* music = canvas->Get<pf::AudioSource>()) music->Play();
    if (ci) ci->SetActive(false);
    if (title) title->SetActive(true);
    if (auto* b = ParticleParent2 ? ParticleParent2->Get<pf::Button>() : nullptr) b->SetInteractable(false);
    Invoke("tap_start", 1);
}

void StartScene::tap_start() {
    if (tap) tap->SetActive(true);
    Invoke("ButtonOK", 1);
}

void StartScene::ButtonOK() {
    if (auto* b = ParticleParent2 ? ParticleParent2->Get<pf::Button>() : nullptr) b->SetInteractable(true);
}

void StartScene::Update() {
    pf::Label* label = TXT.get();
    if (!label || ts.size() < 2) return;
    float a = label->alpha();
    if (a > 0.8f) b_change = true;
    if (a < 0.01f && b_change) {
        b_change = false;
        index_t = index_t == 0 ? 1 : 0;
        label->SetText(ts[index_t]);
    }
}

void StartScene::SetInteractable() {
    const int top = LocalDataManager::GameDifficultyTop;
    for (int k = 0; k < static_cast<int>(btn.size()); ++k) {
        pf::Object* b = btn[k].get();
        if (!b) continue;
        if (auto* button = b->Get<pf::Button>()) button->SetInteractable(k <= top);
        if (k < top && b->childCount() > 1) b->child(1)->SetActive(true);
        // A closed mode says so, and which graduation opens it: a disabled button alone looks almost open.
        if (pf::Object* locked = b->FindChild("locked")) locked->SetActive(k > top);
        b->SetActive(true);
    }
}

void StartScene::ToStartScene(int mode) {
    // The host is asked whether the player is logged in to the platform; its answer (at once on the desktop)
    // chooses the slot and goes on. The answer is taken once: a later login message must not start again.
    if (chosen_) return;
    auto go = [this, mode] {
        if (chosen_) return;
        chosen_ = true;
        LocalDataManager::GameDifficulty = mode;
        real_start();
        if (NetWorkControl::Instance) NetWorkControl::Instance->LoadTimeItem();
    };
    if (WholeClass* bridge = WholeClass::instance.get())
        bridge->JudegeIsLogined(pf::Weak<>(this, std::function<void()>(go)));
    else
        go();
}

void StartScene::real_start() {
    Wallet::LoadMoney();
    WalletStatics::gem = LocalDataManager::GetInt("gem2");
    if (black_panel) black_panel->SetActive(true);
    if (auto* s = object().Get<pf::AudioSource>(); s && click) s->PlayOneShot(click);
    if (TutorialCont::Tutorial_Int == 0) WriteFirstRunValues();
    Invoke("GoScene", kLeaveAfter);
}

void StartScene::WriteFirstRunValues() {
    using L = LocalDataManager;
    for (const char* key : {"Lv1_living", "Lv1_bed", "Lv1_toilet", "pet_0", "PetBuyOK", "Bed_N", "Toilet_N",
                            "Kitchen_N", "bed_num[0]", "living_num[0]", "toilet_num[0]", "bed_num[1]",
                            "living_num[1]", "toilet_num[1]", "bed_num[2]", "living_num[2]", "toilet_num[2]"})
        L::SetInt(key, 0);
    // The checkout holds the first-tier flags in memory as well; a shop visited before home must see them.
    PurchaseStatics::Lv1_living = L::GetInt("Lv1_living");
    PurchaseStatics::Lv1_bed = L::GetInt("Lv1_bed");
    PurchaseStatics::Lv1_toilet = L::GetInt("Lv1_toilet");
    WalletStatics::money_Text = std::to_string(Wallet::kNewLifeMoney);
    L::SetString("final_money2", WalletStatics::money_Text);
    L::Save();
    L::SetFloat("st", 100);
    for (const char* key : {"hp", "mp", "int", "happy"}) L::SetFloat(key, 50);
    for (const char* key : {"S_class", "Y_class", "M_class", "E_class"}) L::SetInt(key, 0);
    L::SetFloat("point", 0);
    L::SetFloat("Alba_exp[0]", 0);
    // The quest counters restart only while no character exists; a tour begun again keeps what was counted.
    if (L::GetInt("s1_1") == 0)
        for (const char* key : {"M_Pet", "M_Alba", "M_Study"}) L::SetInt(key, 0);
}

void StartScene::GoScene() {
    pf::Resources::UnloadUnused();
    // The start has made any other flag beside a player record a 1; what is left without one has no life to
    // lead to, and the title must never stop without a way on.
    world().LoadScene(StartConfirm == 1 ? "newone" : "char_select");
}

namespace {
const pf::Register<StartInitScene> logoReg("StartInitScene", [](pf::Binder<StartInitScene>& b) {
    b.Field("logo", &StartInitScene::logo);
    b.Handler("Click", &StartInitScene::Click);
    b.Handler("ToStartScene", &StartInitScene::ToStartScene);
});

const pf::Register<StartScene> titleReg("StartScene", [](pf::Binder<StartScene>& b) {
    using S = StartScene;
    b.Field("btn", &S::btn);
    b.Field("ci", &S::ci);
    b.Field("title", &S::title);
    b.Field("tap", &S::tap);
    b.Field("ParticleParent2", &S::ParticleParent2);
    b.Field("black_panel", &S::black_panel);
    b.Field("tipversion", &S::tipversion);
    b.Field("click", &S::click);
    b.Field("img_load", &S::img_load);
    b.Field("TXT", &S::TXT);
    b.Field("ts", &S::ts);
    b.Handler("ToStartScene", &S::ToStartScene);
    for (auto [name, fn] : {std::pair{"Settitle", &S::Settitle},
                            {"tap_start", &S::tap_start},
                            {"ButtonOK", &S::ButtonOK},
                            {"SetInteractable", &S::SetInteractable},
                            {"real_start", &S::real_start},
                            {"GoScene", &S::GoScene},
                            {"CheckVersion", &S::CheckVersion}})
        b.Handler(name, fn);
});
}  // namespace
