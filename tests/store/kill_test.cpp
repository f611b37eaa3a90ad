// A game killed at any moment while saving comes back with whole frames only, and with every frame it
// committed.
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <random>

#include "platform/store/pref_store.h"
#include "store_fixture.h"

namespace {

using pf::Opened;
using pf::PrefStore;
using store_test::StoreFolder;

constexpr int kKills = 30;
constexpr int kLongestLifeUs =
    40'000;  // long enough to reach the frames, short enough to land in the opening too
// On a loaded machine the child may not reach its first frame in that time; while none has been committed,
// each kill waits twice as long as the one before, up to this much, so the kills still land among frames.
constexpr int kSlowestLifeUs = 2'000'000;
constexpr int kFramesAtMost = 1'000'000;    // the child stops by itself if the kill never comes
constexpr std::size_t kLogRepeats = 1'000;  // a frame that spans several pages, not just one

std::string LogOf(std::int32_t frame) {
    std::string log;
    for (std::size_t i = 0; i < kLogRepeats; ++i) log += std::to_string(frame) + ";";
    return log;
}

// Each frame sets a = b = n and a long text made of n, then commits: the three must always agree on disk.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder) {
    PrefStore store(folder);
    std::int32_t frame = store.GetInt("a").value_or(0);
    for (int i = 0; i < kFramesAtMost; ++i) {
        ++frame;
        store.SetInt("a", frame);
        store.SetString("log", LogOf(frame));
        store.SetInt("b", frame);
        store.Commit();
    }
    _exit(0);
}

using SaveUnderKill = StoreFolder;

TEST_F(SaveUnderKill, ReopensWithWholeFramesAndLosesNoCommittedFrame) {
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::int32_t committed = 0;
    int longest = kLongestLifeUs;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(folder());
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, longest)(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        PrefStore store(folder());
        SCOPED_TRACE("kill " + std::to_string(kill));
        // A kill never damages the save, so there is nothing to restore.
        EXPECT_TRUE(store.opened() == Opened::Loaded || store.opened() == Opened::Fresh);
        const std::int32_t a = store.GetInt("a").value_or(0);
        EXPECT_EQ(store.GetInt("b").value_or(0), a);
        EXPECT_EQ(store.GetString("log").value_or(LogOf(0)), LogOf(a));
        EXPECT_GE(a, committed);
        committed = a;
        if (committed == 0) longest = std::min(2 * longest, kSlowestLifeUs);
    }
    EXPECT_GT(committed, 0) << "no frame was ever committed: the kills proved nothing";
}

}  // namespace
