// The sound device, the clips loaded for it and the one volume that scales them all.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf::audio {

// Where sound faults go (a clip name with no file, a file that does not decode); nullptr sends them to the
// log.
void SetFaultSink(std::function<void(std::string)> sink);
// Hands one fault to the sink, or to the log when there is none.
void ReportFault(std::string message);

// The pitches a sound can be played at; it is resampled once for each pitch it is played at.
inline constexpr float kMinPitch = 0.1f;
inline constexpr float kMaxPitch = 3.0f;

// The pitch a request turns into: clamped to kMinPitch..kMaxPitch, and 1 for a value that is not a number.
float SafePitch(float pitch);

struct ClipData;

// A sound loaded by its logical name: an effect held whole in memory, or a tune streamed from its file (plain
// PCM, so that streaming it costs no decoding).
class Clip {
  public:
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    const std::string& name() const { return name_; }
    bool music() const { return music_; }
    // Length in seconds at pitch 1; 0 when the mixer is silent and nothing was decoded.
    double seconds() const { return seconds_; }

  private:
    friend class Mixer;
    Clip(std::string name, bool music);

    std::string name_;
    bool music_;
    double seconds_ = 0.0;
    std::unique_ptr<ClipData> data_;
};

// The sound device, opened once: effects play on channels, tunes on the one music stream. With no device it
// stays silent, and every call still works and plays nothing.
class Mixer {
  public:
    struct Options {
        std::string driver;  // an audio driver to insist on; empty leaves the choice to the environment
    };

    explicit Mixer(const Options& options = {});
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The game's mixer, opened on first use from the environment's choice of driver.
    static Mixer& Game();

    bool Silent() const;

    // The effect at a logical name ("sound/click" finds sound/click.ogg), loaded once: the same name gives
    // the same clip. A name with no file, or a file that does not decode, is reported once and gives nullptr.
    const Clip* Load(std::string_view name);
    // The same for a tune that is streamed rather than held in memory.
    const Clip* LoadMusic(std::string_view name);

    // The volume of everything, 0 to 1 (0 silences the game). A value that is not a number changes nothing.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    // How long an effect lasts when played at `pitch` (made safe by SafePitch), measured on the
    // resampled sound that would play. 0 for a tune, a null clip or a silent mixer.
    double PlayedSeconds(const Clip* clip, float pitch);

    // Halts every sound and the music.
    void StopAll();

  private:
    friend class Source;

    // One sound started on a channel or on the music stream; stale once another sound takes its place.
    struct Voice {
        int channel = -1;
        std::uint64_t ticket = 0;
    };
    // What the mixer knows of the sound on one channel (or the music stream).
    struct Channel {
        std::uint64_t ticket = 0;  // the voice that holds it; 0 when nobody does
        float gain = 1.0f;         // the source's share of the volume
        std::uint32_t started_ms = 0;
        std::uint32_t pass_ms = 0;  // the length of one pass of the sound
        bool looping = false;
    };

    const Clip* Fetch(std::string_view name, bool music);
    std::unique_ptr<Clip> Decode(std::string name, bool music);
    int FreeChannel();
    Channel* Owner(Voice voice);
    void Apply(int channel);

    Voice Start(const Clip& clip, float pitch, bool loop, float gain);
    bool Playing(Voice voice);
    void Halt(Voice voice);
    void SetGain(Voice voice, float gain);
    void EndLoop(Voice voice);

    bool open_ = false;
    float volume_ = 1.0f;
    std::uint64_t next_ticket_ = 1;
    std::vector<Channel> channels_;  // the effect channels
    Channel stream_;                 // the music stream
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> effects_;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> tunes_;
};

}  // namespace pf::audio
