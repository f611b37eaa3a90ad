/*
 * Keeps the handles of the sounds one source has started, one for its clip and a list for its
 * one-shots, and turns each setting into calls on the mixer. Play and PlayOneShot hand pitch,
 * looping and gain to the mixer as they stand at that moment. Later changes of volume or mute
 * reach the running sounds through ApplyGain, which needs those handles.
 */
#include "platform/audio/source.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pf::audio {

Source::Source(Mixer& mixer) : mixer_(&mixer) {}

Source::~Source() { Stop(); }

// The exchanges leave the other source with no handles, so its destructor cannot stop the sounds
// taken over here.
Source::Source(Source&& other) noexcept
    : mixer_(other.mixer_),
      clip_(other.clip_),
      loop_(other.loop_),
      pitch_(other.pitch_),
      volume_(other.volume_),
      mute_(other.mute_),
      main_(std::exchange(other.main_, {})),
      shots_(std::exchange(other.shots_, {})) {}

Source& Source::operator=(Source&& other) noexcept {
    if (this == &other) return *this;
    // The own sounds must stop first: once their handles are overwritten, nothing here could halt
    // them.
    Stop();
    mixer_ = other.mixer_;
    clip_ = other.clip_;
    loop_ = other.loop_;
    pitch_ = other.pitch_;
    volume_ = other.volume_;
    mute_ = other.mute_;
    main_ = std::exchange(other.main_, {});
    shots_ = std::exchange(other.shots_, {});
    return *this;
}

void Source::SetClip(const Clip* clip) {
    if (clip == clip_) return;
    mixer_->Halt(main_);
    main_ = {};
    clip_ = clip;
}

void Source::SetLoop(bool loop) {
    if (loop_ && !loop) mixer_->EndLoop(main_);
    loop_ = loop;
}

void Source::SetPitch(float pitch) { pitch_ = SafePitch(pitch); }

void Source::SetVolume(float volume) {
    // std::clamp would pass NaN through, since comparisons with it are false.
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void Source::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

void Source::ApplyGain() {
    mixer_->SetGain(main_, Gain());
    for (const auto& shot : shots_) mixer_->SetGain(shot, Gain());
}

void Source::Play() {
    mixer_->Halt(main_);
    main_ = clip_ ? mixer_->Start(*clip_, pitch_, loop_, Gain()) : Mixer::Voice{};
}

void Source::Stop() {
    mixer_->Halt(main_);
    main_ = {};
    for (const auto& shot : shots_) mixer_->Halt(shot);
    shots_.clear();
}

bool Source::IsPlaying() const { return mixer_->Playing(main_); }

void Source::PlayOneShot(const Clip* clip) {
    if (!clip) return;
    if (clip->music()) {
        ReportFault("the tune \"" + clip->name() + "\" cannot play as a one-shot");
        return;
    }
    // Finished one-shots are forgotten here, so the list stays as short as what is sounding.
    std::erase_if(shots_, [this](const Mixer::Voice& shot) { return !mixer_->Playing(shot); });
    const Mixer::Voice shot = mixer_->Start(*clip, pitch_, false, Gain());
    if (shot.ticket != 0) shots_.push_back(shot);
}

}  // namespace pf::audio
