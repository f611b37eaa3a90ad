// A place sounds come from, with its own clip, looping, pitch, volume and mute.
#pragma once

#include <vector>

#include "platform/audio/mixer.h"

namespace pf::audio {

// A sound source: plays its clip (an effect on a channel, or a tune on the one music stream) and one-shots
// over it. Pitch and looping are taken when a sound starts; volume and mute act at once on everything it
// plays. It must not outlive its mixer.
class Source {
  public:
    explicit Source(Mixer& mixer = Mixer::Game());
    ~Source();
    Source(Source&& other) noexcept;
    Source& operator=(Source&& other) noexcept;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // A different clip stops the one playing; nullptr leaves the source with nothing to play.
    void SetClip(const Clip* clip);
    const Clip* clip() const { return clip_; }

    // Turning looping off lets a looping effect finish its current pass; turning it on, or off for a tune,
    // counts from the next Play.
    void SetLoop(bool loop);
    bool loop() const { return loop_; }

    // Made safe by SafePitch; heard from the next Play or one-shot. Tunes always play at pitch 1.
    void SetPitch(float pitch);
    float pitch() const { return pitch_; }

    // 0 to 1; a value that is not a number changes nothing.
    void SetVolume(float volume);
    float volume() const { return volume_; }

    void SetMute(bool mute);
    bool muted() const { return mute_; }

    // Plays the clip from its start, cutting off what this source's clip was playing.
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // Whether the clip (not a one-shot) is sounding.
    bool IsPlaying() const;
    // Plays an effect once over whatever plays; a tune cannot be a one-shot and is reported.
    void PlayOneShot(const Clip* clip);

  private:
    float Gain() const { return mute_ ? 0.0f : volume_; }
    void ApplyGain();

    Mixer* mixer_;
    const Clip* clip_ = nullptr;
    bool loop_ = false;
    float pitch_ = 1.0f;
    float volume_ = 1.0f;
    bool mute_ = false;
    Mixer::Voice main_;
    std::vector<Mixer::Voice> shots_;
};

}  // namespace pf::audio
