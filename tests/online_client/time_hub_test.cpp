// The timer hub: countdowns and their saving (kills included), the free boosts, stat decay, play time and the
// hourly ranking upload.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "life/time_buff.h"
#include "platform/net/http_server.h"
#include "service_fixture.h"

namespace {

class HubTest : public ServiceTest {
  protected:
    // A copy of the save as it is on disk now, as a killed game leaves it; opened as the next run.
    void KillAndRestart() {
        Frame(0);  // writes made outside a frame reach the disk with the next one
        std::filesystem::path copy = folder.string() + "-after-kill";
        std::filesystem::remove_all(copy);
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            if (name == "save.lock" || name.ends_with("-shm")) continue;
            std::filesystem::copy(entry.path(), copy / name, std::filesystem::copy_options::recursive);
        }
        app.reset();  // the old run's leaving goes to the old folder, not the copy
        std::filesystem::remove_all(folder);
        std::filesystem::rename(copy, folder);
        Open(folder);
    }
};

TEST_F(HubTest, ACountdownOfThirtyMinutesTellsEachSecondAndEndsAtZero) {
    net->LoadTimeItem();
    std::vector<std::pair<int, int>> told;
    EXPECT_FALSE(net->AddTime("k", 29, 60, [&](int m, int s) { told.emplace_back(m, s); }));
    Seconds(1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_pair(29, 59));
    EXPECT_EQ(L::GetString("k"), "29-59");
    Seconds(59);
    EXPECT_EQ(told.back(), std::make_pair(28, 60));  // the second counter shows 60
    Seconds(1740);
    EXPECT_EQ(told.size(), 1800u);
    EXPECT_EQ(told.back(), std::make_pair(0, 0));
    EXPECT_TRUE(net->FindTime("k")->End);
    L::SetString("k", "untouched");
    Seconds(3);
    EXPECT_EQ(told.size(), 1800u);
    EXPECT_EQ(L::GetString("k"), "untouched");
    // Registering the key again only swaps the callback and reports the end.
    EXPECT_TRUE(net->AddTime("k", 5, 60, nullptr));
    EXPECT_EQ(net->FindTime("k")->Minute, 0);
}

TEST_F(HubTest, TheRegistryIsOnDiskAfterEveryTickSoAKillLosesAtMostASecond) {
    net->LoadTimeItem();
    net->AddTime("lovetime2", 2, 60, nullptr);
    EXPECT_FALSE(net->Get_freed_alba_btn(1, nullptr));
    EXPECT_EQ(L::GetInt("_freebuff_alba"), 1);
    EXPECT_EQ(TimeBuff::FreeBuff_Alba, 1);
    Seconds(5);
    KillAndRestart();
    TimeBuff::FreeBuff_Alba = 0;               // a new process starts with the static clear
    EXPECT_FALSE(net->HaveTime("lovetime2"));  // nothing is read before the mode is chosen
    net->LoadTimeItem();
    ASSERT_TRUE(net->HaveTime("lovetime2"));
    EXPECT_EQ(net->FindTime("lovetime2")->Minute, 2);
    EXPECT_EQ(net->FindTime("lovetime2")->Second, 55);
    ASSERT_TRUE(net->HaveTime("freed_alba_time_ti"));
    EXPECT_EQ(net->FindTime("freed_alba_time_ti")->Second, 55);
    EXPECT_EQ(L::GetInt("_freebuff_alba"), 1);
    // The resumed effect still ends the boost.
    EXPECT_EQ(TimeBuff::FreeBuff_Alba, 1);  // the static follows the flag after a restart too
    Seconds(20 * 60 - 5);
    EXPECT_EQ(L::GetInt("_freebuff_alba"), 0);
    EXPECT_EQ(TimeBuff::FreeBuff_Alba, 0);
    EXPECT_FALSE(net->HaveTime("freed_alba_time_ti"));
}

TEST_F(HubTest, ARemovalIsOnDiskAtOnceAndAFlagWithoutItsEffectIsCleared) {
    net->LoadTimeItem();
    net->AddTime("a", 1, 60, nullptr);
    net->AddTime("b", 1, 60, nullptr);
    net->RemoveTime("a");
    L::SetInt("_freebuff_buffer", 1);  // as a game killed before the effect was saved left it
    KillAndRestart();
    net->LoadTimeItem();
    EXPECT_FALSE(net->HaveTime("a"));
    EXPECT_TRUE(net->HaveTime("b"));
    EXPECT_EQ(L::GetInt("_freebuff_buffer"), 0);
}

TEST_F(HubTest, ASecondLoadInARunChangesNothing) {
    net->LoadTimeItem();
    net->AddTime("lovetime3", 5, 60, nullptr);
    Seconds(2);
    // A stale entry in the save must not come back over the live countdown.
    L::SetString("timeItem_0", R"({"TimeKey":"lovetime3","Minute":9,"Second":60,"End":false})");
    L::SetInt("timeItemCount", 1);
    net->LoadTimeItem();
    EXPECT_EQ(net->FindTime("lovetime3")->Minute, 5);
    Seconds(1);
    EXPECT_EQ(net->FindTime("lovetime3")->Second, 57);  // ticking once a second, not twice
}

TEST_F(HubTest, DamagedSavedCountdownsAreDroppedAndTheRestLoad) {
    L::SetInt("timeItemCount", 4);
    L::SetString("timeItem_0", R"({"TimeKey":"free_jbp_time","Minute":3,"Second":12,"End":false})");
    L::SetString("timeItem_1", "{not json");
    L::SetString("timeItem_2", R"({"TimeKey":"x","Minute":"three","Second":1,"End":false})");
    // timeItem_3 is missing
    net->LoadTimeItem();
    EXPECT_TRUE(net->HaveTime("free_jbp_time"));
    EXPECT_FALSE(net->HaveTime("x"));
    EXPECT_EQ(L::GetInt("timeItemCount"), 1);
    EXPECT_EQ(L::GetString("timeItem_0"),
              R"({"TimeKey":"free_jbp_time","Minute":3,"Second":12,"End":false})");
}

TEST_F(HubTest, ANewLifeKeepsOnlyTheCountdownsNamedFree) {
    net->LoadTimeItem();
    for (const char* key : {"freed_gem_btn_ti", "free_jbp_time", "lovetime2"})
        net->AddTime(key, 4, 60, nullptr);
    Seconds(1);
    EXPECT_EQ(L::GetString("lovetime2"), "4-59");
    net->DeleAllTimeItem();
    EXPECT_TRUE(net->HaveTime("freed_gem_btn_ti"));
    EXPECT_TRUE(net->HaveTime("free_jbp_time"));
    EXPECT_FALSE(net->HaveTime("lovetime2"));
    EXPECT_FALSE(L::HasKey("lovetime2"));
    EXPECT_EQ(L::GetInt("timeItemCount"), 2);
}

TEST_F(HubTest, TheFreeBoostsRunTheirCooldownsAndEffects) {
    net->LoadTimeItem();
    std::pair<int, int> shown{-1, -1};
    EXPECT_TRUE(net->Get_freed_buffer_btn(0, nullptr));
    net->Get_freed_buffer_btn(1, [&](int m, int s) { shown = {m, s}; });
    EXPECT_EQ(L::GetInt("_freebuff_buffer"), 1);
    EXPECT_FALSE(net->Get_freed_buffer_btn(0, nullptr));
    EXPECT_FALSE(net->Get_freed_buffer_btn(7, nullptr));
    net->Get_freed_buffer_btn(0, [&](int m, int s) { shown = {m, s}; });
    Seconds(20 * 60);
    EXPECT_EQ(L::GetInt("_freebuff_buffer"), 0);
    EXPECT_EQ(shown, std::make_pair(9, 60));
    Seconds(10 * 60);
    EXPECT_EQ(shown, std::make_pair(0, 0));
    EXPECT_TRUE(net->Get_freed_buffer_btn(0, nullptr));
    net->RemoveFreeBufferBtnCall();
    EXPECT_FALSE(net->HaveTime("freed_buffer_btn_ti"));

    net->Get_freed_gem_btn(1, nullptr);
    EXPECT_EQ(net->FindTime("freed_gem_btn_ti")->Minute, 9);
}

TEST_F(HubTest, TheTenSecondStepDecaysTheStatsByMode) {
    struct Case {
        int mode;
        float hp;
        float hpAfter, othersAfter;
        float hpChange, otherChange;
        bool told;
    };
    const Case cases[] = {
        {0, 1, 1, 1, 0, 0, false},
        {1, 1, 0.98f, 0.98f, -0.02f, -0.02f, true},
        {2, 0.01f, 0, 0.95f, -0.01f, -0.05f, true},
    };
    for (const auto& c : cases) {
        L::GameDifficulty = c.mode;
        L::SetFloat("hp", c.hp);
        for (const char* key : {"mp", "int", "happy"}) L::SetFloat(key, 1);
        std::vector<float> changes;
        net->refreshBar = [&](float a, float b, float d, float e) { changes = {a, b, d, e}; };
        Seconds(9);
        EXPECT_FLOAT_EQ(L::GetFloat("hp"), c.hp) << c.mode;
        Seconds(1);
        EXPECT_FLOAT_EQ(L::GetFloat("hp"), c.hpAfter) << c.mode;
        EXPECT_FLOAT_EQ(L::GetFloat("happy"), c.othersAfter) << c.mode;
        ASSERT_EQ(!changes.empty(), c.told) << c.mode;
        if (c.told) {
            EXPECT_FLOAT_EQ(changes[0], c.hpChange);
            EXPECT_FLOAT_EQ(changes[3], c.otherChange);
        }
        net->refreshBar = nullptr;
    }
}

TEST_F(HubTest, PlayTimeCountsUpAndStopsJustPast1900) {
    L::SetString("playTime", "1900");
    KillAndRestart();  // the counter reads the save of a new run
    Seconds(1);
    EXPECT_EQ(L::GetString("playTime"), "1901");
    Seconds(1);
    EXPECT_EQ(L::GetString("playTime"), "1902");
    Seconds(3);
    EXPECT_EQ(L::GetString("playTime"), "1902");
    L::SetString("playTime", "garbage");
    KillAndRestart();
    Seconds(1);
    EXPECT_EQ(L::GetString("playTime"), "1");
}

// The hourly upload goes to a local server that only counts the boards it is sent.
class UploadTest : public HubTest {
  protected:
    void SetUp() override {
        server.Post("/one/user/rank/create", [this](const pf::net::ServerRequest& r) {
            std::lock_guard lock(mutex);
            boards.push_back(r.Param("type").value_or("?") + ":" + r.Param("amount").value_or("?"));
            return pf::net::ServerReply(200, "{}");
        });
        server.Start();
        // 10:59:30 local time when the game starts.
        pf::device::SetVirtualClock(pf::device::ParseIsoTime("2026-03-02T10:59:30"));
        HubTest::SetUp();
        N::ResetForTest();
        N::END_POINT = server.BaseUrl();
    }
    void TearDown() override {
        HubTest::TearDown();
        server.Stop();
    }
    // What the server was sent, sorted: two uploads in flight together may arrive in either order.
    std::vector<std::string> Boards() {
        N::WaitAnswered(2000);
        std::lock_guard lock(mutex);
        std::vector<std::string> sorted = boards;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }
    pf::net::HttpServer server;
    std::mutex mutex;
    std::vector<std::string> boards;
};

TEST_F(UploadTest, MoneyAndGemsGoUpAtOneMinutePastEachHourFromTheSecondGrade) {
    L::SetInt("Grade", 2);
    L::SetString("final_money2", "123456789012");
    L::SetInt("gem2", 40);
    Seconds(89);
    EXPECT_TRUE(Boards().empty());
    Seconds(2);  // 11:01:00 has passed
    EXPECT_EQ(Boards(), (std::vector<std::string>{"0:123456789012", "1:40"}));
    Seconds(3597);
    EXPECT_EQ(Boards().size(), 2u);
    Seconds(3);  // 12:01:00
    EXPECT_EQ(Boards().size(), 4u);
    L::SetInt("Grade", 1);  // mode 0 in the first grade uploads nothing
    Seconds(3600);
    EXPECT_EQ(Boards().size(), 4u);
    L::GameDifficulty = 2;
    L::SetString("final_money2", "5");
    Seconds(3600);
    EXPECT_EQ(Boards(), (std::vector<std::string>{"0:123456789012", "0:123456789012", "1:40", "1:40", "20:5",
                                                  "21:40"}));
}

}  // namespace
