/*
 * Passes a scene component's sound settings to a mixer-side source. The public fields hold the
 * truth: Play and PlayOneShot copy them all to the source first, while the volume and mute setters
 * also pass their value on at once. A clip, loop or pitch assigned directly is therefore not
 * passed on until the next of those two calls.
 */
#include "platform/ui/audio_source.h"

#include "platform/audio/mixer.h"
#include "platform/audio/source.h"
#include "platform/scene/registry.h"

namespace pf {
namespace {
// The prefix must sit at position 0: "music/theme" goes to LoadMusic, "sfx/music/a" to Load.
const audio::Clip* MixerClip(const AudioClip* clip) {
    if (!clip) return nullptr;
    auto& mixer = audio::Mixer::Game();
    return clip->name().rfind("music/", 0) == 0 ? mixer.LoadMusic(clip->name()) : mixer.Load(clip->name());
}
}  // namespace

AudioSource::AudioSource() : source_(std::make_unique<audio::Source>()) {}
// A copy takes the settings but gets a source of its own, so it does not share playback with the
// original.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      loop(o.loop),
      playOnEnable(o.playOnEnable),
      volume(o.volume),
      pitch(o.pitch),
      mute(o.mute),
      source_(std::make_unique<audio::Source>()) {}
// Defaulted here because the header only forward-declares audio::Source, and unique_ptr needs the
// full type to delete it.
AudioSource::~AudioSource() = default;

void AudioSource::Apply() {
    source_->SetClip(MixerClip(clip));
    source_->SetLoop(loop);
    source_->SetPitch(pitch);
    source_->SetVolume(volume);
    source_->SetMute(mute);
}

void AudioSource::Play() {
    Apply();
    source_->Play();
}
void AudioSource::Stop() { source_->Stop(); }
bool AudioSource::IsPlaying() const { return source_->IsPlaying(); }
void AudioSource::PlayOneShot(const AudioClip* c) {
    Apply();
    if (auto* m = MixerClip(c)) source_->PlayOneShot(m);
}
void AudioSource::SetMute(bool m) {
    mute = m;
    source_->SetMute(m);
}
void AudioSource::SetVolume(float v) {
    volume = v;
    source_->SetVolume(v);
}

void AudioSource::Enable() {
    if (playOnEnable && clip) Play();
}
void AudioSource::Disable() { source_->Stop(); }

void AudioSource::SetGlobalVolume(float v) { audio::Mixer::Game().SetVolume(v); }
float AudioSource::GlobalVolume() { return audio::Mixer::Game().Volume(); }

namespace {
const Register<AudioSource> reg("AudioSource", [](Binder<AudioSource>& b) {
    b.Field("clip", &AudioSource::clip);
    b.Field("loop", &AudioSource::loop);
    b.Field("autoplay", &AudioSource::playOnEnable);
    b.Field("volume", &AudioSource::volume);
    b.Field("pitch", &AudioSource::pitch);
    b.Field("mute", &AudioSource::mute);
    b.Handler("Play", &AudioSource::Play);
    b.Handler("Stop", &AudioSource::Stop);
});
}  // namespace

}  // namespace pf
