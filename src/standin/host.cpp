#include "standin/host.h"

#include <cmath>

#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"

namespace {
constexpr const char* kRunnerName = "DesktopHost";
constexpr const char* kBannerTemplate = "standin/banner";
constexpr const char* kAdTemplate = "standin/rewarded_ad";
constexpr const char* kExitTemplate = "standin/exit_confirm";
constexpr uint32_t kUidRange = 100'000'000;  // platform user ids have at most eight digits

// Installs the desktop host before the game starts: a plain pointer set at static initialisation.
const bool kInstalled = [] {
    Host::SetActivity(&DesktopHost::Get());
    return true;
}();

uint32_t Fnv1a(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}
}  // namespace

DesktopHost& DesktopHost::Get() {
    static DesktopHost host;
    return host;
}

std::string DesktopHost::LoginText() {
    const std::string device = pf::device::DeviceId();
    const uint32_t id = Fnv1a(device) % kUidRange + 1;
    return "desk-" + device.substr(0, 12) + "&" + std::to_string(id);
}

void DesktopHost::Attach(const std::string& bridgeObject) {
    bridge_ = bridgeObject;
    EnsureRunner();
    // The platform login finishes once per run, soon after the game shows its first bridge.
    if (!loginSent_) {
        loginSent_ = true;
        Post("LoginCompletedCallback", LoginText());
    }
}

void DesktopHost::EnsureRunner() {
    if (runner_) return;
    pf::World* w = pf::World::Current();
    if (!w) return;
    pf::Object* runner = w->CreateRoot(kRunnerName);
    runner->Add<StandinHostRunner>();
    w->KeepAcrossLoads(runner);
    runner_.Reset(runner);
}

void DesktopHost::Post(std::string method, std::string argument) {
    outbox_.push_back({std::move(method), std::move(argument)});
}

// A message that finds no bridge (a scene without one, or the moment between two scenes) waits at the head
// of the queue for the next bridge: an ad watched while the player changed screens still reaches the game.
void DesktopHost::Deliver() {
    while (!outbox_.empty()) {
        const Message& m = outbox_.front();
        if (!Host::Send(bridge_, m.method, m.argument)) {
            if (!waiting_) pf::Log("host message " + m.method + " waits for a bridge");
            waiting_ = true;
            return;
        }
        waiting_ = false;
        outbox_.pop_front();
    }
}

pf::Object* DesktopHost::Overlay(const char* templateName) {
    pf::World* w = pf::World::Current();
    pf::Template* t = pf::Resources::GetTemplate(templateName);
    if (!w || !t) return nullptr;
    // Kept across scenes and drawn above them, as a phone draws its own views over the game.
    pf::Object* o = w->Instantiate(*t, nullptr);
    w->KeepAcrossLoads(o);
    return o;
}

void DesktopHost::Close(pf::Ref<pf::Object>& overlay) {
    if (pf::Object* o = overlay.get())
        if (pf::World* w = pf::World::Current()) w->Destroy(o);
    overlay = nullptr;
}

void DesktopHost::Call(const std::string& method) {
    if (method == "ShowRewardAd") {
        if (!ad_) ad_.Reset(Overlay(kAdTemplate));
    } else if (method == "ShowBannerAd") {
        if (!banner_) banner_.Reset(Overlay(kBannerTemplate));
    } else if (method == "CloseBannerAd") {
        Close(banner_);
    } else if (method == "ExitGame") {
        // The back key asks; pressed again while the question is open, it answers "stay", as a phone's does.
        if (exit_)
            ExitAnswered(false);
        else
            exit_.Reset(Overlay(kExitTemplate));
    } else {
        pf::Log("the desktop host has no method " + method);
    }
}

void DesktopHost::AdFinished(bool watched) {
    Close(ad_);
    if (watched) Post("OnAdShowCallBack");
}

void DesktopHost::ExitAnswered(bool leave) {
    if (!exit_) return;  // a second tap on an answer already given
    Close(exit_);
    if (leave) Post("ExitGameCallBack");
}

// ---- the placeholder

void StandinRewardedAd::Start() { ShowLeft(); }

void StandinRewardedAd::ShowLeft() {
    if (pf::Label* l = countdown.get()) l->SetText(std::to_string(static_cast<int>(std::ceil(left))));
}

void StandinRewardedAd::Update() {
    if (done_) return;
    left -= pf::Time::deltaTime();
    if (left > 0) return ShowLeft();
    done_ = true;
    DesktopHost::Get().AdFinished(true);
}

void StandinRewardedAd::Skip() {
    if (done_) return;
    done_ = true;
    DesktopHost::Get().AdFinished(false);
}

namespace {
const pf::Register<StandinHostRunner> runnerReg("StandinHostRunner");
const pf::Register<StandinExitConfirm> exitReg("StandinExitConfirm", [](pf::Binder<StandinExitConfirm>& b) {
    b.Handler("Leave", &StandinExitConfirm::Leave);
    b.Handler("Stay", &StandinExitConfirm::Stay);
});
const pf::Register<StandinRewardedAd> adReg("StandinRewardedAd", [](pf::Binder<StandinRewardedAd>& b) {
    b.Field("countdown", &StandinRewardedAd::countdown);
    b.Handler("Skip", &StandinRewardedAd::Skip);
});
}  // namespace
