// AudioCont and SoundEffect_newone, the game's one sound setting (muted or on) and the home music: AudioCont
// mutes and unmutes the scene's sources and the global volume; SoundEffect_newone plays the effect clips on
// its one source.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class AudioSource;
}

class AudioCont : public pf::Component {
  public:
    static int Mute_b;  // 1 muted, 2 on, 0 never set
    pf::Ref<pf::Object> Sounds, SuddenDeathSound;
    const pf::AudioClip* oxttClip = nullptr;
    const pf::AudioClip* originClip = nullptr;

    void _mute();
    void Un_mute();
    void Quite();
    void Play();
    void PlayOXTT();
    void PlayOrigin();
    void QuiteSuddenDeath();
    void Playagain();

    void Create() override;
    void Start() override;

  private:
    void MuteSources(bool mute);
};

class SoundEffect_newone : public pf::Component {
  public:
    static SoundEffect_newone* Instance;  // the live player, null once its scene is gone
    const pf::AudioClip *Button_1 = nullptr, *Furn_Button = nullptr, *Coin_Sound = nullptr,
                        *StudyIncrease = nullptr, *Success_sound = nullptr, *Fail_sound = nullptr,
                        *Chaching_sound = nullptr;

    void ButtonSound_1() { PlayClip(Button_1); }
    void FurnitureButton() { PlayClip(Furn_Button); }
    void Success() { PlayClip(Success_sound); }
    void CoinSound() { PlayClip(Coin_Sound); }
    void Fail() { PlayClip(Fail_sound); }
    void Chaching() { PlayClip(Chaching_sound); }
    void Study();
    void GoAbroad();
    void pitchReset();
    void Destroyed() override;
    void loopReset();

    void Start() override;

  private:
    void PlayClip(const pf::AudioClip* clip);
    pf::AudioSource* Source();
};

// The global volume from the sound setting: 1 silences everything, 2 sounds; other values leave it.
void ApplyMuteSetting(int muteB);
