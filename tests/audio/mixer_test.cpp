#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "audio_test.h"
#include "platform/audio/resample.h"
#include "platform/audio/source.h"

namespace pf::audio {
namespace {

using testing::HasSubstr;

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

// Waits until `done` holds or `seconds` have passed; says whether it held.
bool WaitUntil(double seconds, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

TEST(Resample, StretchesOrSqueezesFramesAndKeepsChannelsApart) {
    // Two channels over five frames: the left rises by 100 a frame, the right falls by 100.
    std::vector<std::int16_t> ramp;
    for (int frame = 0; frame < 5; ++frame) {
        ramp.push_back(static_cast<std::int16_t>(frame * 100));
        ramp.push_back(static_cast<std::int16_t>(-frame * 100));
    }
    const auto slow = Resample(ramp, 2, 0.5);
    ASSERT_EQ(slow.size(), 20u);
    EXPECT_EQ(slow[2], 50);    // halfway between the first two frames, left
    EXPECT_EQ(slow[3], -50);   // and right
    EXPECT_EQ(slow[18], 400);  // past the end the last frame holds
    EXPECT_EQ(slow[19], -400);

    const auto fast = Resample(ramp, 2, 2.0);
    EXPECT_EQ(fast, (std::vector<std::int16_t>{0, 0, 200, -200, 400, -400}));

    EXPECT_TRUE(Resample(ramp, 2, 0.0).empty());
    EXPECT_TRUE(Resample(ramp, 2, -1.0).empty());
    EXPECT_TRUE(Resample(ramp, 2, std::nan("")).empty());
    EXPECT_TRUE(Resample(ramp, 0, 1.0).empty());
    EXPECT_TRUE(Resample({}, 2, 1.0).empty());
}

TEST(SilentMixer, WithoutADeviceEverythingWorksAndNothingSounds) {
    FaultLog log;
    Mixer mixer(Mixer::Options{.driver = "no-such-driver"});
    ASSERT_TRUE(mixer.Silent());

    const Clip* click = mixer.Load("sound/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(mixer.Load("sound/click"), click);
    const Clip* tune = mixer.LoadMusic("music/home");
    ASSERT_NE(tune, nullptr);

    Source source(mixer);
    source.SetClip(click);
    source.SetLoop(true);
    source.SetPitch(0.5f);
    source.Play();
    source.PlayOneShot(click);
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(false);
    source.SetClip(tune);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    mixer.SetVolume(0.0f);
    source.SetMute(true);
    source.Stop();
    mixer.StopAll();
    EXPECT_EQ(mixer.PlayedSeconds(click, 0.5f), 0.0);
    EXPECT_TRUE(log.faults.empty());
}

TEST(SilentMixer, OnlyOneMixerHoldsTheDeviceAtATime) {
    {
        Mixer first(Mixer::Options{.driver = "dummy"});
        Mixer second(Mixer::Options{.driver = "dummy"});
        EXPECT_FALSE(first.Silent());
        EXPECT_TRUE(second.Silent());
    }
    Mixer again(Mixer::Options{.driver = "dummy"});
    EXPECT_FALSE(again.Silent());
}

TEST_F(DummyMixerTest, TheSameNameGivesTheSameClip) {
    const Clip* click = mixer.Load("sound/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(mixer.Load("sound/click"), click);
    EXPECT_EQ(click->name(), "sound/click");
    EXPECT_FALSE(click->music());
    EXPECT_NE(mixer.Load("sound/coin"), click);

    const Clip* home = mixer.LoadMusic("music/home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(mixer.LoadMusic("music/home"), home);
    EXPECT_TRUE(home->music());
    EXPECT_GT(home->seconds(), 0.0);
    EXPECT_TRUE(log.faults.empty());
}

TEST_F(DummyMixerTest, PitchResamplesToTheExpectedLength) {
    const Clip* study = mixer.Load("sound/study");
    ASSERT_NE(study, nullptr);
    const double base = study->seconds();
    ASSERT_GT(base, 0.1);
    struct Case {
        float pitch;
        double stretch;  // played length over the clip's own
    };
    const Case cases[] = {
        {1.0f, 1.0},
        {0.5f, 2.0},
        {0.4f, 2.5},
        {0.3f, 1.0 / 0.3},
        {2.0f, 0.5},
        {10.0f, 1.0 / kMaxPitch},  // clamped
        {0.0f, 1.0 / kMinPitch},   // clamped
        {kNotANumber, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(mixer.PlayedSeconds(study, c.pitch), base * c.stretch, 0.001) << "pitch " << c.pitch;
        // The second ask is served from the cache and must agree.
        EXPECT_NEAR(mixer.PlayedSeconds(study, c.pitch), base * c.stretch, 0.001) << "pitch " << c.pitch;
    }
    EXPECT_EQ(mixer.PlayedSeconds(mixer.LoadMusic("music/home"), 0.5f), 0.0);
    EXPECT_EQ(mixer.PlayedSeconds(nullptr, 0.5f), 0.0);
}

TEST_F(DummyMixerTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    EXPECT_EQ(mixer.Load("sound/no-such-clip"), nullptr);
    EXPECT_EQ(mixer.Load("sound/no-such-clip"), nullptr);
    ASSERT_EQ(log.faults.size(), 1u);
    EXPECT_THAT(log.faults[0], HasSubstr("sound/no-such-clip"));

    EXPECT_EQ(mixer.LoadMusic("music/no-such-tune"), nullptr);
    EXPECT_EQ(mixer.Load(""), nullptr);
    EXPECT_EQ(log.faults.size(), 3u);

    Source source(mixer);
    source.SetClip(mixer.Load("sound/no-such-clip"));
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(log.faults.size(), 3u);
}

TEST_F(DummyMixerTest, ATuneCannotBeAOneShot) {
    Source source(mixer);
    source.PlayOneShot(mixer.LoadMusic("music/home"));
    ASSERT_EQ(log.faults.size(), 1u);
    EXPECT_THAT(log.faults[0], HasSubstr("music/home"));
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(DummyMixerTest, AnEffectEndsByItselfAndALoopEndsAfterLoopingStops) {
    const Clip* click = mixer.Load("sound/click");
    ASSERT_NE(click, nullptr);
    Source source(mixer);
    source.SetClip(click);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    EXPECT_TRUE(WaitUntil(click->seconds() + 1.0, [&] { return !source.IsPlaying(); }));

    // Looping is turned off halfway through the third pass, which then plays to its end.
    source.SetLoop(true);
    source.Play();
    Sleep(click->seconds() * 2.5);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(WaitUntil(click->seconds() + 1.0, [&] { return !source.IsPlaying(); }));
}

TEST_F(DummyMixerTest, OneShotsPlayOverTheClipAndStopWithIt) {
    const Clip* click = mixer.Load("sound/click");
    const Clip* coin = mixer.Load("sound/coin");
    Source source(mixer);
    source.SetClip(click);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(coin);
    source.PlayOneShot(coin);
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);

    // A one-shot alone does not count as the source playing.
    source.PlayOneShot(coin);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(DummyMixerTest, OneTuneAtATime) {
    Source home(mixer);
    Source title(mixer);
    home.SetClip(mixer.LoadMusic("music/home"));
    title.SetClip(mixer.LoadMusic("music/title"));
    home.SetLoop(true);
    home.Play();
    EXPECT_TRUE(home.IsPlaying());
    title.Play();
    EXPECT_FALSE(home.IsPlaying());
    EXPECT_TRUE(title.IsPlaying());
    home.Stop();  // no longer holds the stream, so it must not stop the title's tune
    EXPECT_TRUE(title.IsPlaying());
    title.SetClip(nullptr);  // a different clip stops the one playing
    EXPECT_FALSE(title.IsPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(DummyMixerTest, MovingASourceHandsOverItsSound) {
    Source first(mixer);
    first.SetClip(mixer.Load("sound/click"));
    first.SetLoop(true);
    first.Play();
    Source second(std::move(first));
    EXPECT_TRUE(second.IsPlaying());
    {
        Source third(mixer);
        third = std::move(second);
        EXPECT_TRUE(third.IsPlaying());
    }
    EXPECT_EQ(Mix_Playing(-1), 0);  // the last owner took its sound with it
}

// The loudest sample the device mixed since the last Reset, heard through the mixer's post-mix hook.
class Meter {
  public:
    Meter() { Mix_SetPostMix(&Meter::Hear, this); }
    ~Meter() { Mix_SetPostMix(nullptr, nullptr); }

    // The loudest sample while `seconds` pass, as a share of full scale.
    double Listen(double seconds) {
        loudest_ = 0;
        Sleep(seconds);
        return loudest_ / 32767.0;
    }

  private:
    // NOLINTNEXTLINE(readability-non-const-parameter): the mixer's post-mix hook has this signature.
    static void Hear(void* self, Uint8* stream, int bytes) {
        auto* meter = static_cast<Meter*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        int loudest = meter->loudest_;
        for (int i = 0; i < bytes / 2; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
        meter->loudest_ = loudest;
    }

    std::atomic<int> loudest_{0};
};

TEST_F(DummyMixerTest, VolumeAndMuteScaleWhatIsHeard) {
    Meter meter;
    Source source(mixer);
    source.SetClip(mixer.Load("sound/study"));
    source.SetLoop(true);
    source.Play();
    const double full = meter.Listen(0.6);
    ASSERT_GT(full, 0.2);

    struct Case {
        float global, volume;
        bool mute;
        double share;  // of the full level
    };
    const Case cases[] = {
        {0.5f, 1.0f, false, 0.5}, {1.0f, 0.25f, false, 0.25}, {0.5f, 0.5f, false, 0.25},
        {0.0f, 1.0f, false, 0.0}, {1.0f, 1.0f, true, 0.0},    {kNotANumber, 0.5f, false, 0.5},
    };
    // The global volume is set last, so it must reach the sound that is already playing.
    for (const auto& c : cases) {
        mixer.SetVolume(1.0f);
        source.SetVolume(c.volume);
        source.SetMute(c.mute);
        mixer.SetVolume(c.global);
        meter.Listen(0.1);  // what was already mixed at the old level drains first
        EXPECT_NEAR(meter.Listen(0.6) / full, c.share, 0.05)
            << "global " << c.global << " volume " << c.volume << " mute " << c.mute;
    }

    // The global volume reaches effects and the music, whether set before or after they start.
    source.Stop();
    source.SetMute(false);
    source.SetVolume(1.0f);
    Source music(mixer);
    music.SetClip(mixer.LoadMusic("music/idol"));
    for (Source* playing : {&source, &music}) {
        mixer.SetVolume(0.0f);
        playing->Play();
        EXPECT_EQ(meter.Listen(0.5), 0.0);
        mixer.SetVolume(1.0f);
        EXPECT_GT(meter.Listen(0.5), 0.2);
        playing->Stop();
    }
}

}  // namespace
}  // namespace pf::audio
