#include <SDL.h>
#include <SDL_mixer.h>

#include <set>
#include <string>

#include "audio_test.h"
#include "platform/assets.h"

namespace pf::audio {
namespace {

constexpr double kEffectMinSeconds = 0.1;
constexpr double kEffectMaxSeconds = 0.6;
constexpr double kMusicMinSeconds = 10.0;
constexpr double kMusicMaxSeconds = 60.0;
constexpr double kAudiblePeak = 0.2;  // of full scale: the renderer levels effects and music well above it

// The clips the game plays by name.
const char* const kGameClips[] = {
    "sound/click", "sound/furniture", "sound/coin", "sound/study",    "sound/success",
    "sound/fail",  "sound/chaching",  "sound/pop",  "sound/confetti", "sound/death",
    "music/title", "music/home",      "music/idol",
};

// The loudest sample of a decoded sound file, as a share of full scale.
double Peak(const std::string& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return 0.0;
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    int loudest = 0;
    for (Uint32 i = 0; i < chunk->alen / 2; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
    Mix_FreeChunk(chunk);
    return loudest / 32767.0;
}

std::string Stem(const std::string& file) { return file.substr(0, file.rfind('.')); }

TEST_F(DummyMixerTest, EveryWrittenTuneBecameAnAudibleFileOfASensibleLength) {
    const auto tunes = assets::List("", ".abc");
    std::set<std::string> written;
    for (const auto& tune : tunes) written.insert(Stem(tune));
    for (const char* clip : kGameClips) EXPECT_TRUE(written.count(clip)) << clip << " has no tune";

    for (const auto& stem : written) {
        SCOPED_TRACE(stem);
        const bool music = stem.starts_with("music/");
        // The music is plain PCM, so that it plays without decoding; the effects are Ogg.
        const auto file = assets::Find(stem + (music ? ".wav" : ".ogg"));
        ASSERT_TRUE(file) << "not rendered";
        const Clip* clip = music ? mixer.LoadMusic(stem) : mixer.Load(stem);
        ASSERT_NE(clip, nullptr);
        if (music) {
            EXPECT_GT(clip->seconds(), kMusicMinSeconds);
            EXPECT_LT(clip->seconds(), kMusicMaxSeconds);
        } else {
            EXPECT_GT(clip->seconds(), kEffectMinSeconds);
            EXPECT_LT(clip->seconds(), kEffectMaxSeconds);
        }
        EXPECT_GT(Peak(file->string()), kAudiblePeak);
    }
    EXPECT_TRUE(log.faults.empty());
}

}  // namespace
}  // namespace pf::audio
