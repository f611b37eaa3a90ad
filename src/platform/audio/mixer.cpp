#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <span>

#include "platform/assets.h"
#include "platform/audio/resample.h"

namespace pf::audio {

// The decoded sound behind a clip, with the resampled copies made for the pitches it was played at.
struct ClipData {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    std::map<int, Mix_Chunk*> pitched;  // by pitch in kPitchSteps
};

namespace {

// The device format is fixed (SDL converts for the hardware), so decoded samples can be resampled directly.
constexpr int kRate = 44100;
constexpr Uint16 kFormat = AUDIO_S16SYS;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 16;
constexpr int kMusicChannel = -2;  // the channel number of a voice on the music stream
constexpr int kPitchSteps = 1000;  // pitches are told apart to a thousandth
constexpr double kBytesPerSecond = static_cast<double>(kRate) * kOutputChannels * sizeof(std::int16_t);
// How far the device may run ahead of the clock: two buffers.
constexpr int kDeviceLagMs = 2 * kBufferFrames * 1000 / kRate;
// A plain recording first: it streams without decoding (the music is built so, since a tune plays for as long
// as a screen is idle, and decoding a compressed one costs a share of a core).
constexpr const char* kExtensions[] = {".wav", ".ogg"};

std::atomic<bool> device_taken{false};

std::function<void(std::string)>& Sink() {
    static std::function<void(std::string)> sink;
    return sink;
}

std::optional<std::filesystem::path> FindFile(const std::string& name) {
    // A name may carry its extension; otherwise the encodings the game ships are tried in order.
    if (std::filesystem::path(name).has_extension()) return assets::Find(name);
    for (const char* extension : kExtensions)
        if (auto path = assets::Find(name + extension)) return path;
    return std::nullopt;
}

double ChunkSeconds(const Mix_Chunk& chunk) { return chunk.alen / kBytesPerSecond; }

int MixLevel(float share) {
    const long level = std::lround(share * MIX_MAX_VOLUME);
    return static_cast<int>(std::clamp(level, 0L, static_cast<long>(MIX_MAX_VOLUME)));
}

bool OpenDevice(const std::string& driver) {
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        SDL_Log("sound: no audio (%s); the game stays silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(kRate, kFormat, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        SDL_Log("sound: no sound device (%s); the game stays silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kVoices);
    return true;
}

void CloseDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A chunk that owns a copy of `samples`, or nullptr when there is nothing to hold.
Mix_Chunk* OwnedChunk(const std::vector<std::int16_t>& samples) {
    if (samples.empty()) return nullptr;
    const auto bytes = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    if (!buffer) return nullptr;
    std::memcpy(buffer, samples.data(), bytes);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, bytes);
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk then frees the samples with the chunk
    return chunk;
}

// The clip's sound at `pitch`, resampled the first time it is asked for; the original when that fails.
Mix_Chunk* PitchedChunk(ClipData& data, float pitch) {
    const int key = static_cast<int>(std::lround(SafePitch(pitch) * kPitchSteps));
    if (key == kPitchSteps || !data.chunk) return data.chunk;
    if (auto found = data.pitched.find(key); found != data.pitched.end()) return found->second;
    const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(data.chunk->abuf),
                                                data.chunk->alen / sizeof(std::int16_t));
    Mix_Chunk* chunk = OwnedChunk(Resample(samples, kOutputChannels, static_cast<double>(key) / kPitchSteps));
    if (!chunk) return data.chunk;
    data.pitched.emplace(key, chunk);
    return chunk;
}

}  // namespace

void SetFaultSink(std::function<void(std::string)> sink) { Sink() = std::move(sink); }

void ReportFault(std::string message) {
    if (Sink())
        Sink()(std::move(message));
    else
        SDL_Log("sound: %s", message.c_str());
}

float SafePitch(float pitch) {
    if (std::isnan(pitch)) return 1.0f;
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

Clip::Clip(std::string name, bool music)
    : name_(std::move(name)), music_(music), data_(std::make_unique<ClipData>()) {}

Clip::~Clip() {
    for (auto& [key, chunk] : data_->pitched) Mix_FreeChunk(chunk);
    if (data_->chunk) Mix_FreeChunk(data_->chunk);
    if (data_->music) Mix_FreeMusic(data_->music);
}

Mixer::Mixer(const Options& options) {
    // SDL_mixer drives one device per program: a second mixer while one is open stays silent.
    if (device_taken.exchange(true)) {
        SDL_Log("sound: a mixer is open already; this one stays silent");
        return;
    }
    open_ = OpenDevice(options.driver);
    if (!open_) {
        device_taken = false;
        return;
    }
    channels_.resize(kVoices);
}

Mixer::~Mixer() {
    if (!open_) return;
    StopAll();
    // The clips' samples go before the device that they were decoded for.
    effects_.clear();
    tunes_.clear();
    CloseDevice();
    device_taken = false;
}

Mixer& Mixer::Game() {
    static Mixer mixer;
    return mixer;
}

bool Mixer::Silent() const { return !open_; }

const Clip* Mixer::Load(std::string_view name) { return Fetch(name, false); }

const Clip* Mixer::LoadMusic(std::string_view name) { return Fetch(name, true); }

const Clip* Mixer::Fetch(std::string_view name, bool music) {
    auto& cache = music ? tunes_ : effects_;
    if (auto found = cache.find(name); found != cache.end()) return found->second.get();
    // A failed name is kept too, so that it is reported once and not looked for again.
    auto clip = Decode(std::string(name), music);
    return cache.emplace(std::string(name), std::move(clip)).first->second.get();
}

std::unique_ptr<Clip> Mixer::Decode(std::string name, bool music) {
    const auto path = FindFile(name);
    if (!path) {
        ReportFault("no sound file for \"" + name + "\"");
        return nullptr;
    }
    std::unique_ptr<Clip> clip(new Clip(std::move(name), music));
    if (!open_) return clip;  // nothing to decode for, but the name is good
    ClipData& data = *clip->data_;
    if (music) {
        data.music = Mix_LoadMUS(path->c_str());
        if (data.music) clip->seconds_ = std::max(0.0, Mix_MusicDuration(data.music));
    } else {
        data.chunk = Mix_LoadWAV(path->c_str());
        if (data.chunk) clip->seconds_ = ChunkSeconds(*data.chunk);
    }
    if (!data.music && !data.chunk) {
        ReportFault("cannot decode \"" + clip->name_ + "\": " + Mix_GetError());
        return nullptr;
    }
    return clip;
}

void Mixer::SetVolume(float volume) {
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    for (int channel = 0; channel < kVoices; ++channel) Apply(channel);
    Apply(kMusicChannel);
}

double Mixer::PlayedSeconds(const Clip* clip, float pitch) {
    if (!clip || clip->music_) return 0.0;
    const Mix_Chunk* chunk = PitchedChunk(*clip->data_, pitch);
    return chunk ? ChunkSeconds(*chunk) : 0.0;
}

void Mixer::StopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& channel : channels_) channel.ticket = 0;
    stream_.ticket = 0;
}

int Mixer::FreeChannel() {
    for (int channel = 0; channel < kVoices; ++channel)
        if (!Mix_Playing(channel)) return channel;
    // Every channel is busy: the sound that has played longest gives way.
    const int oldest = std::max(Mix_GroupOldest(-1), 0);
    Mix_HaltChannel(oldest);
    return oldest;
}

Mixer::Channel* Mixer::Owner(Voice voice) {
    if (voice.ticket == 0) return nullptr;
    Channel* slot = nullptr;
    if (voice.channel == kMusicChannel)
        slot = &stream_;
    else if (voice.channel >= 0 && voice.channel < static_cast<int>(channels_.size()))
        slot = &channels_[voice.channel];
    return slot && slot->ticket == voice.ticket ? slot : nullptr;
}

void Mixer::Apply(int channel) {
    if (channel == kMusicChannel)
        Mix_VolumeMusic(MixLevel(stream_.gain * volume_));
    else
        Mix_Volume(channel, MixLevel(channels_[channel].gain * volume_));
}

Mixer::Voice Mixer::Start(const Clip& clip, float pitch, bool loop, float gain) {
    if (!open_) return {};
    const int loops = loop ? -1 : 0;
    int channel = kMusicChannel;
    double seconds = clip.seconds_;
    if (clip.music_) {
        if (!clip.data_->music) return {};
        Mix_HaltMusic();
        stream_ = Channel{.gain = gain};
        Apply(kMusicChannel);  // before playing, so that no moment sounds at the old level
        if (Mix_PlayMusic(clip.data_->music, loops) != 0) {
            ReportFault("cannot play \"" + clip.name_ + "\": " + Mix_GetError());
            return {};
        }
    } else {
        Mix_Chunk* chunk = PitchedChunk(*clip.data_, pitch);
        if (!chunk) return {};
        channel = FreeChannel();
        channels_[channel] = Channel{.gain = gain};
        Apply(channel);
        if (Mix_PlayChannel(channel, chunk, loops) < 0) {
            ReportFault("cannot play \"" + clip.name_ + "\": " + Mix_GetError());
            return {};
        }
        seconds = ChunkSeconds(*chunk);
    }
    Channel& slot = channel == kMusicChannel ? stream_ : channels_[channel];
    slot.ticket = next_ticket_++;
    slot.started_ms = SDL_GetTicks();
    slot.pass_ms = static_cast<std::uint32_t>(std::lround(seconds * 1000.0));
    slot.looping = loop;
    return {channel, slot.ticket};
}

bool Mixer::Playing(Voice voice) {
    if (!Owner(voice)) return false;
    return voice.channel == kMusicChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(voice.channel) != 0;
}

void Mixer::Halt(Voice voice) {
    Channel* slot = Owner(voice);
    if (!slot) return;
    if (voice.channel == kMusicChannel)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(voice.channel);
    slot->ticket = 0;
}

void Mixer::SetGain(Voice voice, float gain) {
    Channel* slot = Owner(voice);
    if (!slot) return;
    slot->gain = gain;
    Apply(voice.channel);
}

void Mixer::EndLoop(Voice voice) {
    Channel* slot = Owner(voice);
    if (!slot || !slot->looping || voice.channel == kMusicChannel || slot->pass_ms == 0) return;
    slot->looping = false;
    // A playing channel's loop count cannot be changed, so the channel halts where its current pass ends.
    // The device's lag is taken off that time: the pass loses a moment of its faded end, but the next pass
    // never sounds.
    const std::uint32_t played = (SDL_GetTicks() - slot->started_ms) % slot->pass_ms;
    const int left = static_cast<int>(slot->pass_ms - played) - kDeviceLagMs;
    if (left > 0)
        Mix_ExpireChannel(voice.channel, left);
    else
        Mix_HaltChannel(voice.channel);
}

}  // namespace pf::audio
