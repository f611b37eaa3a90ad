// A sound source on a scene object: a clip that plays on enable when asked, loops, pitch, volume and mute.
// Tunes under "music/" use the one music stream; everything else plays as an effect.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
namespace audio {
class Source;
class Clip;
}  // namespace audio

class AudioSource final : public Component {
  public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip* clip);
    void SetMute(bool m);
    void SetVolume(float v);

    void Enable() override;
    void Disable() override;

    // The global listener volume, 0..1 (the game's mute sets 0).
    static void SetGlobalVolume(float v);
    static float GlobalVolume();

  private:
    void Apply();
    std::unique_ptr<audio::Source> source_;
};

}  // namespace pf
