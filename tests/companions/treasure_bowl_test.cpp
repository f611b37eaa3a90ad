// The treasure bowl on the real home scene: its daily amounts, the countdown text it resumes from, the coin
// pool that never hands one coin out twice, and a collect that pays once per ready bowl.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "companions/falling_pool.h"
#include "companions/treasure_bowl.h"
#include "online/network_control.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "support/game_test.h"
#include "title/tutorial_state.h"

namespace {

using L = LocalDataManager;

TEST(BowlRules, CountdownTextsAndDayKeys) {
    struct Case {
        const char* text;
        bool ok;
        int m, s;
    };
    const Case cases[] = {{"4-60", true, 4, 60}, {"0-0", true, 0, 0},   {"12-7", true, 4, 60},
                          {"", false, 0, 0},     {"4-", false, 0, 0},   {"-4-3", false, 0, 0},
                          {"a-3", false, 0, 0},  {"3-4x", false, 0, 0}, {"99-99", true, 4, 60},
                          {"5-1", true, 4, 60},  {"0-75", true, 0, 75}};  // never longer than a fresh bowl
    for (const Case& c : cases) {
        int m = -9, s = -9;
        EXPECT_EQ(bowl::ParseCountdown(c.text, m, s), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(std::pair(m, s), std::pair(c.m, c.s)) << c.text;
        }
    }
    std::tm day{};
    day.tm_year = 126;
    day.tm_mon = 2;
    day.tm_mday = 2;
    EXPECT_EQ(bowl::DayKey(day), "jbpdt2026/03/02");
    // A damaged day counter reads as a count that can be, and no count makes a bowl cost or overpay.
    for (auto [saved, used, amount] :
         {std::tuple{0, 0, 10'000}, {2, 2, 50'000}, {-5, 0, 10'000}, {3, 3, 50'000}, {99, 3, 50'000}})
        EXPECT_EQ(std::pair(bowl::UsedToday(saved), bowl::Amount(bowl::UsedToday(saved))),
                  std::pair(used, amount))
            << saved;
}

class BowlTest : public game_test::GameTest {
  protected:
    static void SetUpTestSuite() { TxtManager::Instance = game_test::Tables(); }
    void SetUp() override {
        pf::device::SetVirtualClock(pf::device::ParseIsoTime("2026-03-02T10:00:00"));
        OpenGame();
        L::SetInt("present", 1);
        NetWorkControl::ResetForTest();
        ASSERT_TRUE(app->world().LoadSceneNow("newone"));
        app->world().CreateRoot("Service")->Add<NetWorkControl>();
        Run(1 / 60.0f);
        panel = app->world().Find("BowlMenu")->Get<TreasureBowlMenu>();
        panel->OpenBowl();
        Run(0.1f);
        bowl = app->world().Find("jbpPanel")->Get<JBPgameMgr>();
    }
    // Whole seconds in frames of a tenth, so that each second gives the timer hub one tick.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) app->Step(0.1f);
    }
    // Starts a bowl and lets it gather until it is ready.
    void Gather() {
        bowl->ClickBegin_jbp();
        Run(302);
        ASSERT_TRUE(bowl->ready());
    }
    std::string Free() { return bowl->free_txt->text(); }
    pf::Object* Coins() { return bowl->jbpItem->parent(); }

    TreasureBowlMenu* panel = nullptr;
    JBPgameMgr* bowl = nullptr;
};

TEST_F(BowlTest, ThreeBowlsADayPayRisingAmountsAndThenStop) {
    Wallet::SaveMoney(0);
    EXPECT_EQ(Free(), "免费 0/3");
    const int64_t totals[] = {10'000, 40'000, 90'000};
    for (int64_t total : totals) {
        Gather();
        bowl->ClickGet_jbp();
        EXPECT_EQ(Wallet::LoadMoney(), total);
        EXPECT_FALSE(bowl->ready());
    }
    EXPECT_EQ(L::GetInt("jbpdt2026/03/02"), 3);
    EXPECT_EQ(Free(), "免费 3/3，免费次数用完，明天再来。");
    EXPECT_EQ(bowl->money_txt->text(), "0");
    EXPECT_FALSE(bowl->beginBtn->activeSelf());
    bowl->ClickBegin_jbp();  // the hidden button's handler starts nothing either
    Run(302);
    EXPECT_FALSE(bowl->ready());
}

TEST_F(BowlTest, ALateOrRepeatedAdReportPaysNothing) {
    Wallet::SaveMoney(0);
    bowl->GetMoney(2);  // nothing gathered yet
    EXPECT_EQ(Wallet::LoadMoney(), 0);
    Gather();
    bowl->GetMoney(2);
    bowl->GetMoney(2);
    bowl->ClickGet_jbp();
    EXPECT_EQ(Wallet::LoadMoney(), 20'000);
    EXPECT_EQ(L::GetInt("jbpdt2026/03/02"), 1);
}

TEST_F(BowlTest, TheBowlGathersWhileHiddenAndResumesReady) {
    bowl->ClickBegin_jbp();
    Run(10);
    EXPECT_EQ(L::GetString("free_jbp_time"), "4-50");
    panel->CloseBowl();
    Run(300);
    panel->OpenBowl();
    Run(0.1f);
    EXPECT_TRUE(bowl->ready());
    EXPECT_TRUE(bowl->getBtn->activeSelf());
    EXPECT_TRUE(bowl->jbpObj->activeSelf());
}

TEST_F(BowlTest, HidingParksEveryCoinOnceAndTheRainReusesThem) {
    bowl->ClickBegin_jbp();
    Run(3);
    size_t coins = Coins()->childCount();
    EXPECT_GT(coins, 60u);  // a steady rain: coins land while new ones fall
    for (int round = 0; round < 3; ++round) {
        panel->CloseBowl();
        Run(0.1f);
        EXPECT_EQ(bowl->parkedCoins(), Coins()->childCount()) << round;
        panel->OpenBowl();
        Run(3);
    }
    // Coins that land are reused, so the count stays near what one rain keeps alive.
    EXPECT_LT(Coins()->childCount(), coins + 40);
}

TEST_F(BowlTest, ADamagedDayCounterStartsAFreeBowlThatPays) {
    Wallet::SaveMoney(0);
    panel->CloseBowl();
    L::SetInt("jbpdt2026/03/02", -7);
    panel->OpenBowl();
    Run(0.1f);
    EXPECT_EQ(Free(), "免费 0/3");
    Gather();
    bowl->ClickGet_jbp();
    EXPECT_EQ(Wallet::LoadMoney(), 10'000);
    EXPECT_EQ(L::GetInt("jbpdt2026/03/02"), 1);
}

// The rain's widest row still falls on the rim: a coin that met no catch area would fall for ever, unseen
// and never reused.
TEST_F(BowlTest, EveryCoinOfTheRainLandsOnACatchArea) {
    const pf::Object* coin = bowl->jbpItem.get();
    const float radius = coin->size().x / 2;  // at the largest scale a coin is drawn
    auto canvasX = [](const pf::Object& o, float x) { return o.toCanvas().Apply({x, 0}).x; };
    std::vector<std::pair<float, float>> areas;
    for (const auto* area : {&bowl->jbpCollider, &bowl->jbpCollider2, &bowl->jbpCollider3}) {
        const pf::Rect r = (*area)->localRect();
        areas.emplace_back(canvasX(**area, r.x), canvasX(**area, r.x + r.w));
    }
    std::sort(areas.begin(), areas.end());
    float from = canvasX(*Coins(), bowl::kRainFirst) - radius;
    const float to = canvasX(*Coins(), bowl::kRainLast) + radius;
    for (auto [left, right] : areas)
        if (left <= from) from = std::max(from, right);
    EXPECT_GE(from, to) << "the rain reaches past the catch areas";
}

// A frame of the rain over the home paints the falling coins and what lies over them, never the home behind
// the panel, and leaves the picture that painting everything gives.
TEST_F(BowlTest, TheRainIsPaintedExactlyAndOnlyInItsField) {
    auto pixels = [this] {
        const SDL_Surface* s = app->offscreen();
        const auto* p = static_cast<const Uint32*>(s->pixels);
        return std::vector<Uint32>(p, p + static_cast<size_t>(s->pitch / 4) * s->h);
    };
    bowl->ClickBegin_jbp();
    for (int i = 0; i < 120; ++i) {  // the rain becomes steady
        app->Step(1 / 60.0f);
        app->Render();
    }
    long painted = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        app->Step(1 / 60.0f);
        app->Render();
        painted += app->renderer().layeredPixels();
        if (frame % 15 != 0) continue;
        const auto changed = pixels();
        app->Render(true);
        EXPECT_EQ(changed, pixels()) << "frame " << frame;
    }
    const long rainPixels = 450L * 210L;  // the rain's field at 540 x 960
    EXPECT_LT(painted / 60, rainPixels) << "layers painted a frame";
    EXPECT_GT(Coins()->childCount() - bowl->parkedCoins(), 60u) << "coins were falling";
}

TEST(FallingPoolTest, AParkedObjectIsQueuedOnceAndTakenOldestFirst) {
    pf::Object a("a"), b("b");
    FallingPool pool;
    EXPECT_TRUE(pool.Park(a, {-1000, -1000}));
    EXPECT_FALSE(pool.Park(a, {-1000, -1000}));
    EXPECT_TRUE(pool.Park(b, {-1000, -1000}));
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool.Take(), &a);
    EXPECT_TRUE(pool.Park(a, {0, 0}));  // taken out, it may be parked again
    EXPECT_EQ(pool.Take(), &b);
    EXPECT_EQ(pool.Take(), &a);
    EXPECT_EQ(pool.Take(), nullptr);
}

}  // namespace
