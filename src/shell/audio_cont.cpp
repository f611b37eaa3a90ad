/*
 * Applies the saved sound setting to audio sources and the global volume, and plays music and
 * effect clips. AudioCont reads the setting in Create and applies it in Start; _mute and Un_mute
 * store and apply a new one at once, while Quite and Play only store it. SoundEffect_newone puts
 * its clips on the single source of its own object, so a new clip takes the place of the last, and
 * delayed calls undo the pitch and loop that Study and GoAbroad set.
 */
#include "shell/audio_cont.h"

#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/ui/audio_source.h"
#include "shell/local_data_manager.h"

int AudioCont::Mute_b = 0;
SoundEffect_newone* SoundEffect_newone::Instance = nullptr;

void ApplyMuteSetting(int muteB) {
    if (muteB == 1) pf::AudioSource::SetGlobalVolume(0);
    if (muteB == 2) pf::AudioSource::SetGlobalVolume(1);
}

void AudioCont::Create() { Mute_b = LocalDataManager::GetInt("Mute_b"); }

// With 0, a setting never made, neither branch runs and the sources and the volume stay as they
// are.
void AudioCont::Start() {
    if (Mute_b == 1)
        _mute();
    else if (Mute_b == 2)
        Un_mute();
}

void AudioCont::MuteSources(bool mute) {
    // Covers the source on this object and those on the two linked objects; an empty reference or
    // an object without a source is passed over.
    for (pf::Object* o : {owner(), Sounds.get(), SuddenDeathSound.get()})
        if (o)
            if (auto* s = o->Get<pf::AudioSource>()) s->SetMute(mute);
}

void AudioCont::_mute() {
    LocalDataManager::SetInt("Mute_b", 1);
    // Read back from the store, so the static copy holds what GetInt will report later.
    Mute_b = LocalDataManager::GetInt("Mute_b");
    MuteSources(true);
    // The global volume also covers sources beyond the three that MuteSources reaches.
    pf::AudioSource::SetGlobalVolume(0);
    pf::Log("_mute" + std::to_string(pf::AudioSource::GlobalVolume()));
}

void AudioCont::Un_mute() {
    LocalDataManager::SetInt("Mute_b", 2);
    Mute_b = LocalDataManager::GetInt("Mute_b");
    MuteSources(false);
    pf::AudioSource::SetGlobalVolume(1);
}

// Stores "muted" without touching a source or the volume. The change is heard once something
// applies it, such as the next Start or a call of ApplyMuteSetting.
void AudioCont::Quite() {
    LocalDataManager::SetInt("Mute_b", 1);
    Mute_b = LocalDataManager::GetInt("Mute_b");
}

// The counterpart of Quite: it stores "on" and, despite its name, starts no clip.
void AudioCont::Play() {
    LocalDataManager::SetInt("Mute_b", 2);
    Mute_b = LocalDataManager::GetInt("Mute_b");
}

void AudioCont::PlayOXTT() {
    auto* s = object().Get<pf::AudioSource>();
    if (!s) return;
    // Must come before the clip is replaced, since PlayOrigin brings back what is kept here.
    originClip = s->clip;
    s->clip = oxttClip;
    s->Play();
}

void AudioCont::PlayOrigin() {
    auto* s = object().Get<pf::AudioSource>();
    if (!s) return;
    // originClip is filled by PlayOXTT, so that call has to come first.
    s->clip = originClip;
    s->Play();
}

void AudioCont::QuiteSuddenDeath() {
    // The clip stays on the source, so Playagain can start it again.
    if (auto* s = object().Get<pf::AudioSource>()) s->Stop();
}

void AudioCont::Playagain() {
    if (auto* s = object().Get<pf::AudioSource>()) s->Play();
}

pf::AudioSource* SoundEffect_newone::Source() { return object().Get<pf::AudioSource>(); }

void SoundEffect_newone::PlayClip(const pf::AudioClip* clip) {
    auto* s = Source();
    // An unset clip is ignored, and whatever the source is playing goes on.
    if (!s || !clip) return;
    s->clip = clip;
    s->Play();
}

void SoundEffect_newone::Start() { Instance = this; }
void SoundEffect_newone::Destroyed() {
    // If a newer player has already taken Instance, the end of the older one must not clear it.
    if (Instance == this) Instance = nullptr;
}

void SoundEffect_newone::Study() {
    auto* s = Source();
    if (!s) return;
    s->clip = StudyIncrease;
    // The clip slows with the speed buffs, so the rising tone lasts as long as the study does.
    const int bufferN = LocalDataManager::GetInt("Buffer_N");
    // The first match wins: Buffer_all_N at 1 gives pitch 0.3 with a reset after 8, whatever
    // Buffer_N holds. Next, Buffer_N or _freebuff_buffer at 1 gives 0.4 and 14. With Buffer_N at 0
    // the pitch is 0.5 and the clip also loops. Any other value leaves pitch and loop untouched.
    if (LocalDataManager::GetInt("Buffer_all_N") == 1) {
        s->pitch = 0.3f;
        Invoke("pitchReset", 8);
    } else if (bufferN == 1 || LocalDataManager::GetInt("_freebuff_buffer", 0) == 1) {
        s->pitch = 0.4f;
        Invoke("pitchReset", 14);
    } else if (bufferN == 0) {
        s->pitch = 0.5f;
        s->loop = true;
        Invoke("pitchReset", 24);
        // Looping ends at 20 but the pitch returns at 24, so in between the clip keeps its slow
        // pitch and no longer repeats.
        Invoke("loopReset", 20);
    }
    // Started last, when pitch and loop are already set for it.
    s->Play();
}

void SoundEffect_newone::GoAbroad() {
    auto* s = Source();
    if (!s) return;
    s->clip = StudyIncrease;
    s->loop = true;
    s->Play();
    // Loops the same clip as Study but at the pitch the source already has, and ends the looping
    // after 5.
    Invoke("loopReset", 5);
}

void SoundEffect_newone::pitchReset() {
    if (auto* s = Source()) s->pitch = 1;
}
void SoundEffect_newone::loopReset() {
    if (auto* s = Source()) s->loop = false;
}

namespace {
const pf::Register<AudioCont> audioReg("AudioCont", [](pf::Binder<AudioCont>& b) {
    b.Field("Sounds", &AudioCont::Sounds);
    b.Field("SuddenDeathSound", &AudioCont::SuddenDeathSound);
    b.Field("oxttClip", &AudioCont::oxttClip);
    // The first entry spells out std::pair to fix the element type; the braced entries after it
    // rely on that.
    for (auto [name, fn] : {std::pair{"_mute", &AudioCont::_mute},
                            {"Un_mute", &AudioCont::Un_mute},
                            {"Quite", &AudioCont::Quite},
                            {"Play", &AudioCont::Play},
                            {"PlayOXTT", &AudioCont::PlayOXTT},
                            {"PlayOrigin", &AudioCont::PlayOrigin},
                            {"QuiteSuddenDeath", &AudioCont::QuiteSuddenDeath},
                            {"Playagain", &AudioCont::Playagain}})
        b.Handler(name, fn);
});

const pf::Register<SoundEffect_newone> effectReg("SoundEffect_newone", [](pf::Binder<SoundEffect_newone>& b) {
    using S = SoundEffect_newone;
    b.Field("Button_1", &S::Button_1);
    b.Field("Furn_Button", &S::Furn_Button);
    b.Field("Coin_Sound", &S::Coin_Sound);
    b.Field("StudyIncrease", &S::StudyIncrease);
    b.Field("Success_sound", &S::Success_sound);
    b.Field("Fail_sound", &S::Fail_sound);
    b.Field("Chaching_sound", &S::Chaching_sound);
    // pitchReset and loopReset are listed under the very names that Study and GoAbroad pass to
    // Invoke, so a rename has to change both places.
    for (auto [name, fn] : {std::pair{"ButtonSound_1", &S::ButtonSound_1},
                            {"FurnitureButton", &S::FurnitureButton},
                            {"Success", &S::Success},
                            {"CoinSound", &S::CoinSound},
                            {"Fail", &S::Fail},
                            {"Chaching", &S::Chaching},
                            {"Study", &S::Study},
                            {"GoAbroad", &S::GoAbroad},
                            {"pitchReset", &S::pitchReset},
                            {"loopReset", &S::loopReset}})
        b.Handler(name, fn);
});
}  // namespace
