// The desktop stand-in for the application that hosts the game on a phone. It shows a banner strip across
// the top while the banner is on, a plainly labelled three-second placeholder for a rewarded ad, asks before
// the game leaves (as a phone does at its back key), and sends one platform login message per run. It answers
// on the main thread, one frame after it was asked, as a phone's host would.
#pragma once

#include <deque>
#include <string>

#include "online/host_bridge.h"
#include "platform/scene/component.h"

class DesktopHost : public HostActivity {
  public:
    static constexpr float kAdSeconds = 3;
    static constexpr float kBannerHeight = 130;

    static DesktopHost& Get();

    void Call(const std::string& method) override;
    void Attach(const std::string& bridgeObject) override;

    // The rewarded-ad placeholder ends: watched to the end, or left early (nothing is granted).
    void AdFinished(bool watched);
    // The answer to the exit question: leave (the game is told to quit) or stay (the question goes).
    void ExitAnswered(bool leave);
    // Sends the queued messages to the bridge object (run every frame by the host's own object); a message
    // that no bridge takes stays queued, in order, until one does.
    void Deliver();

    bool bannerShown() const { return static_cast<bool>(banner_); }
    bool adShown() const { return static_cast<bool>(ad_); }
    bool exitAsked() const { return static_cast<bool>(exit_); }
    // The login text of this device: a token and a user id joined by "&".
    static std::string LoginText();

  private:
    struct Message {
        std::string method, argument;
    };
    void Post(std::string method, std::string argument = "");
    void EnsureRunner();
    pf::Object* Overlay(const char* templateName);

    std::string bridge_;
    std::deque<Message> outbox_;
    bool loginSent_ = false;
    bool waiting_ = false;  // the head message found no bridge yet
    void Close(pf::Ref<pf::Object>& overlay);
    pf::Ref<pf::Object> runner_, banner_, ad_, exit_;
};

// The host's own object, kept across scenes: delivers the host's messages each frame.
class StandinHostRunner : public pf::Component {
  public:
    void Update() override { DesktopHost::Get().Deliver(); }
};

// The exit question's two answers.
class StandinExitConfirm : public pf::Component {
  public:
    void Leave() { DesktopHost::Get().ExitAnswered(true); }
    void Stay() { DesktopHost::Get().ExitAnswered(false); }
};

// The rewarded-ad placeholder: counts down three seconds on its label, then reports the ad watched.
class StandinRewardedAd : public pf::Component {
  public:
    pf::Ref<pf::Label> countdown;
    float left = DesktopHost::kAdSeconds;
    void Start() override;
    void Update() override;
    void Skip();

  private:
    void ShowLeft();
    bool done_ = false;
};
