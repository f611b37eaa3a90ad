// Clicker, the bonus creature: now and then it wanders into the room for 10 s, and a tap on it opens a window
// that pays money by the house level. It also keeps the coin value of a room tap that the money text shows.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "shell/home_state.h"

namespace pf {
class AudioClip;
}

class Clicker : public pf::Component, public ClickerStatics {
  public:
    pf::Ref<pf::Object> Bakui;
    bool Fever = false;
    pf::Ref<pf::Object> win;
    const pf::AudioClip* Coinsound = nullptr;
    pf::Ref<pf::Object> AudioCont_;

    // Between two appearances, and how long one lasts.
    static constexpr float kEvery = 600, kShown = 10;
    // The reward of the window: the house level times this.
    static constexpr int64_t kRewardPerHouse = 50'000;

    void Start() override;
    void Setbakui();
    void falsebakui();
    void Bakui_fever();
    void Win_no();
    void Win_Ok();
    void Setmoney();
    void Feverfinish();
    void Sound();
    void Click() {}

    static int64_t Reward();

  private:
    void CloseWindow();
};
