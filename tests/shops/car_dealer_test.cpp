// The car dealer against a real save: stalls, the card buttons and the checkout's record, the parked cars'
// use and rental, and the effect the owned cars have at home.
#include <gtest/gtest.h>

#include <filesystem>

#include "home/car_rules.h"
#include "home/cars.h"
#include "home/home_menu.h"
#include "life/bar_cont.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shops/car_dealer.h"
#include "shops/checkout.h"
#include "title/tutorial_state.h"

namespace {

using L = LocalDataManager;
constexpr float kFrame = 1 / 60.0f;
constexpr int64_t kMonday = 1767600000;  // a fixed device time, so rentals do not follow the real clock

// Every test runs a whole App over a save folder of its own. The pattern is to write keys through
// L, open the dealer, tap objects by path, then check both what the canvas shows and what the save
// recorded.
class CarsTest : public ::testing::Test {
  protected:
    // The folder is emptied before the App opens on it. The mode, the tutorial flag, the device
    // clock and the car flags are static state that a new App is not relied on to reset, so each
    // is set by hand.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("rented-cars-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        app = std::make_unique<pf::App>(folder, true);
        texts.Load();
        TxtManager::Instance = &texts;
        pf::device::SetVirtualClock(kMonday);
        L::GameDifficulty = 0;
        L::SetInt("Tutorial_Int", 1);
        TutorialCont::Tutorial_Int = 1;
        // Money is stored as decimal text, while gems under "gem2" are a plain int.
        L::SetString("final_money2", "0");
        for (int car = 0; car < cars::kCars; ++car) *CarCont::CarFlag(car) = 0;
    }
    // The static pointer is cleared while texts still exists, and the App is destroyed before the
    // folder it works in is deleted.
    void TearDown() override {
        TxtManager::Instance = nullptr;
        app.reset();
        std::filesystem::remove_all(folder);
    }
    // load_num has to be set before the load, since it picks what newone2 opens with. The extra
    // frame lets the scene settle before a test taps anything. A failed ASSERT leaves only this
    // helper, not the calling test.
    void OpenDealer() {
        scene_controll_2::load_num = 7;
        ASSERT_TRUE(app->world().LoadSceneNow("newone2"));
        app->Step(kFrame);
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) app->Step(kFrame);
    }
    // The first name anywhere under the canvas, hidden or not; the rest of the path below it.
    pf::Object* Find(const std::string& path) {
        // For "3-4/bazaar/list/0", "3-4" is searched for at any depth and "bazaar/list/0" is then
        // followed from there. Without a slash, substr takes the whole path and the object found
        // first is the answer.
        const size_t slash = path.find('/');
        pf::Object* canvas = app->world().Find("Canvas");
        pf::Object* at = canvas ? canvas->FindDescendant(path.substr(0, slash)) : nullptr;
        return at && slash != std::string::npos ? at->FindChild(path.substr(slash + 1)) : at;
    }
    // A missing object counts as not shown, so a false result does not prove that the path exists.
    bool Shown(const std::string& path) {
        pf::Object* o = Find(path);
        return o && o->activeInHierarchy();
    }
    std::string Text(const std::string& path) { return Find(path)->Get<pf::Label>()->text(); }
    void Tap(const std::string& path) { Find(path)->Get<pf::Button>()->Click(); }
    s3_4& Dealer() { return *s3_4::instance; }
    static void Own(std::initializer_list<int> cars) {
        for (int car : cars) L::SetInt(cars::CarKey(car), 1);
    }
    // Fills stalls 0 to n - 1 and clears none, so a repeated call with a larger n just adds the
    // stalls on top.
    static void BuyStalls(int n) {
        for (int s = 0; s < n; ++s) L::SetInt(cars::StallKey(s), 1);
    }
    // A new process on the same save.
    void Restart() {
        // The old App must be gone before the new one opens the folder; assigning directly would
        // build the second while the first was still alive. Static variables keep their values,
        // unlike in a real new process.
        app.reset();
        app = std::make_unique<pf::App>(folder, true);
    }
    std::filesystem::path folder;
    std::unique_ptr<pf::App> app;
    TxtManager texts;
};

TEST_F(CarsTest, EveryCarIsSoldAtItsPriceInItsCurrencyAndStillOwnedAfterARestart) {
    for (int car = 0; car < cars::kCars - 1; ++car) {  // the last car comes only in a cash-shop pack
        SCOPED_TRACE(car);
        L::SetInt("CarEnding", 0);
        // Cars from earlier rounds stay owned, so round 4 has four cars parked and needs a fifth
        // stall for the new one.
        BuyStalls(car + 1);
        const int price = cars::CarPrice(car);
        ASSERT_GT(price, 0);
        const bool gems = cars::GemCar(car);
        // The wallet holds exactly the price in the right currency and 0 in the other, so charging
        // the wrong one cannot pass, and both must end at 0.
        L::SetString("final_money2", gems ? "0" : std::to_string(price));
        L::SetInt("gem2", gems ? price : 0);
        OpenDealer();
        Tap("3-4/bazaar/list/" + std::to_string(car));
        ASSERT_TRUE(Shown("notice7"));
        EXPECT_EQ(Shown("notice7/window/icon_gem"), gems);
        Tap("notice7/window/yes");
        Wait(0.2f);
        EXPECT_EQ(L::GetInt(cars::CarKey(car)), 1);
        EXPECT_EQ(L::GetInt("CarEnding"), 1);
        EXPECT_EQ(L::GetString("final_money2"), "0");
        EXPECT_EQ(L::GetInt("gem2"), 0);
        EXPECT_FALSE(Find("3-4/bazaar/list/" + std::to_string(car))->Get<pf::Button>()->interactable());
        EXPECT_NE(Find("3-4/bazaar/list/" + std::to_string(car) + "/owned"), nullptr);
    }
    Restart();
    OpenDealer();
    EXPECT_EQ(cars::CarsOwned(), cars::kCars - 1);
    EXPECT_FALSE(Find("3-4/bazaar/list/17")->Get<pf::Button>()->interactable())
        << "cars 17-19 are marked too";
}

TEST_F(CarsTest, ACarNeedsAFreeStallAndOneUnitShortOfThePriceIsRefused) {
    L::SetString("final_money2", std::to_string(cars::CarPrice(0) - 1));
    OpenDealer();
    Tap("3-4/bazaar/list/0");
    EXPECT_TRUE(Shown("3-4/noStall")) << "no stall bought";
    EXPECT_FALSE(Shown("notice7"));
    Tap("3-4/noStall/window/yes");
    EXPECT_FALSE(Shown("3-4/noStall"));

    // The stall is written to the save while the dealer is open, and the next tap must already
    // count it. The refusal is then about money alone.
    BuyStalls(1);
    Tap("3-4/bazaar/list/0");
    EXPECT_TRUE(Shown("notice1"));
    EXPECT_FALSE(Shown("notice7"));
    // The notice closes by itself; 1.1 seconds is about 66 frames.
    Wait(1.1f);
    EXPECT_FALSE(Shown("notice1"));
    // A refused car must leave no pending price behind for the checkout.
    EXPECT_EQ(s3_7::price, 0);
    EXPECT_EQ(L::GetInt(cars::CarKey(0)), 0);
}

TEST_F(CarsTest, StallsAreBoughtInOrderForExactlyTheirPrice) {
    BuyStalls(3);
    OpenDealer();
    const int price = Dealer().buyStallCold[3];
    L::SetString("final_money2", std::to_string(price - 1));
    Tap("3-4/tabs/tab_stall");
    Tap("3-4/stalls/lot/stall_3/lock");
    EXPECT_NE(Text("3-4/buyStall/window/text_title").find(std::to_string(price)), std::string::npos);
    Tap("3-4/buyStall/window/yes");
    EXPECT_TRUE(Shown("notice1"));
    EXPECT_EQ(L::GetInt(cars::StallKey(3)), 0);
    EXPECT_TRUE(Shown("3-4/buyStall")) << "the panel stays for another try";
    Wait(1.1f);

    L::SetString("final_money2", std::to_string(price));
    Tap("3-4/buyStall/window/yes");
    EXPECT_EQ(L::GetInt(cars::StallKey(3)), 1);
    EXPECT_EQ(L::GetString("final_money2"), "0");
    EXPECT_FALSE(Shown("3-4/stalls/lot/stall_3/lock"));
    // Stalls 0 to 3 are now bought, so 16 of 20 remain and the next one to buy has index 4.
    EXPECT_EQ(Text("3-4/stalls/count"), "当前可购买车位：16/20");
    EXPECT_EQ(Dealer().indexStall, 4);
}

TEST_F(CarsTest, OwnedCarsParkInStallOrderAndSharedCarsGetAFreeStall) {
    struct Case {
        std::vector<int> owned;
        int stalls;
        std::vector<std::pair<int, int>> parked;  // (stall, car) after the set-up
        int stallsAfter;
        const char* freeLabel;
    };
    // The label is stalls minus owned cars, so it can fall below 0: cars 2, 5 and 9 on two stalls
    // give -1, and car 9 stays unparked. Car 12 is a shared car and adds one stall, but does not
    // reserve it: with cars 3, 4 and 12 on one bought stall, the two lower cars take both places.
    const Case cases[] = {
        {{2, 5, 9}, 2, {{0, 2}, {1, 5}}, 2, "当前空余车位：-1/2"},
        {{12}, 0, {{0, 12}}, 1, "当前空余车位：0/1"},
        {{3, 12}, 1, {{0, 3}, {1, 12}}, 2, "当前空余车位：0/2"},
        {{3, 4, 12}, 1, {{0, 3}, {1, 4}}, 2, "当前空余车位：-1/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeLabel);
        // This wipes the stalls and cars of the previous case, along with the keys SetUp wrote.
        L::DeleteAll();
        for (int car : c.owned) L::SetInt(cars::CarKey(car), 1);
        BuyStalls(c.stalls);
        OpenDealer();
        EXPECT_EQ(cars::Layout(), c.parked);
        EXPECT_EQ(cars::StallsBought(), c.stallsAfter);
        EXPECT_EQ(Text("3-4/head/leisure"), c.freeLabel);
        EXPECT_EQ(Dealer().carDictionary.size(), c.parked.size());
    }
}

TEST_F(CarsTest, AParkedCarIsUsedOrRentedOutAndItsRentIsCollectedOnce) {
    Own({3, 5});
    BuyStalls(2);
    BarCont::st = 40;
    OpenDealer();
    Tap("3-4/tabs/tab_stall");
    Tap("3-4/stalls/lot/stall_1");  // car 5
    ASSERT_TRUE(Shown("3-4/ClickTip"));
    EXPECT_EQ(Text("3-4/ClickTip/window/Text_Name"), "圆头复古小车");
    Tap("3-4/ClickTip/window/Button_Use");
    EXPECT_EQ(L::GetInt("UesCarIndex"), 5);
    EXPECT_TRUE(Shown("3-4/stalls/lot/UseTip"));
    Tap("3-4/stalls/lot/stall_1");
    EXPECT_TRUE(Shown("3-4/CancelUseCarTip")) << "the car in use can only be parked again";
    Tap("3-4/CancelUseCarTip/window/Button_Cancel");
    // -1 stands for no car in use.
    EXPECT_EQ(L::GetInt("UesCarIndex"), -1);
    EXPECT_FALSE(Shown("3-4/stalls/lot/UseTip"));

    Tap("3-4/stalls/lot/stall_0");  // car 3
    Tap("3-4/ClickTip/window/Button_RentOut");
    EXPECT_EQ(L::GetInt(cars::RentKey(3)), 1);
    // 599 seconds is 9.98 minutes, one second short of the ten at which the rent is offered.
    pf::device::SetVirtualClock(kMonday + int64_t{9} * 60 + 59);
    app->Step(kFrame);
    EXPECT_EQ(Text("3-4/stalls/lot/stall_0/RentTip(Clone)/time"), "已出租9.98分钟");
    EXPECT_FALSE(Shown("3-4/stalls/lot/stall_0/RentTip(Clone)/GetGold"));

    // Away and back twelve minutes later: the row offers the rent at once.
    Restart();
    pf::device::SetVirtualClock(kMonday + int64_t{12} * 60);
    OpenDealer();
    Tap("3-4/tabs/tab_stall");
    ASSERT_TRUE(Shown("3-4/stalls/lot/stall_0/RentTip(Clone)/GetGold"));
    const int64_t before = 0;
    // The pointer is kept so that both clicks reach the same button, whatever the first one does
    // to the row. The second must neither pay again nor take another point from st.
    pf::Button* collect = Find("3-4/stalls/lot/stall_0/RentTip(Clone)/GetGold")->Get<pf::Button>();
    collect->Click();
    collect->Click();
    EXPECT_EQ(L::GetString("final_money2"), std::to_string(before + cars::CarRentIncome(3)));
    EXPECT_FLOAT_EQ(L::GetFloat("st"), 39);
    EXPECT_EQ(L::GetInt(cars::RentKey(3)), 0);
    app->Step(kFrame);
    EXPECT_EQ(Text("RentGetGoldTip(Clone)/window/gold"),
              "成功领取：" + std::to_string(cars::CarRentIncome(3)));
    EXPECT_EQ(Text("RentGetGoldTip(Clone)/window/time"), "时间减少：1");

    // A damaged start begins the rental again: no rent before its ten minutes.
    L::SetInt(cars::RentKey(5), 1);
    L::SetString(cars::RentTimeKey(5), "not a time");
    Restart();
    OpenDealer();
    Tap("3-4/tabs/tab_stall");
    EXPECT_FALSE(Shown("3-4/stalls/lot/stall_1/RentTip(Clone)/GetGold"));
    EXPECT_EQ(Text("3-4/stalls/lot/stall_1/RentTip(Clone)/time"), "已出租0.00分钟");
}

TEST_F(CarsTest, TheOwnedCarsShareTheirEffectAndTheCarInUseCountsTwice) {
    struct Case {
        std::vector<int> owned;
        int inUse;
        int mode;
        int off;
        float effect;
        bool boughtInModeZero = false;
    };
    // The shares of cars 1 and 4 in mode 0. With car 4 in use the sum is 0.012 + 0.018 + 0.018 =
    // 0.048; mode 2 halves each share, giving 0.015 with no car in use, and mode 5 gives nothing.
    const float s1 = 0.012f, s4 = 0.018f;
    const Case cases[] = {
        {{}, -1, 0, 0, 0},    {{1, 4}, 4, 0, 0, s1 + s4 + s4},
        {{1, 4}, 4, 0, 1, 0}, {{1, 4}, -1, 2, 0, 0.006f + 0.009f},
        {{1, 4}, 1, 5, 0, 0}, {{12}, -1, 1, 0, 0.024f, true},
    };
    for (const Case& c : cases) {
        L::DeleteAll();
        // Modes above 2 use slot 0 for the save here, while Effect is still given the real mode.
        const int slot = c.mode <= 2 ? c.mode : 0;
        // A car's key is written under the mode set at that moment. Car 12 is bought in mode 0 and
        // read in mode 1, which shows that a shared car counts there too.
        L::GameDifficulty = c.boughtInModeZero ? 0 : slot;
        for (int car : c.owned) L::SetInt(cars::CarKey(car), 1);
        L::GameDifficulty = slot;
        L::SetInt("UesCarIndex", c.inUse);
        L::SetInt("Careffect", c.off);
        // No scene is opened in this test, so the flags are loaded by hand, after the mode and the
        // car keys are in place.
        CarCont::LoadFlags();
        const float effect = cars::Effect(c.mode, c.off == 1, cars::CarInUse());
        EXPECT_NEAR(effect, c.effect, 1e-6) << c.owned.size() << " cars, mode " << c.mode;
        if (c.off == 1) {
            EXPECT_EQ(cars::EffectText(effect, true), "No effect");
        }
    }
    L::GameDifficulty = 0;
    // An effect of 0 that is switched on reads "0%"; "No effect" is kept for the switched-off case
    // above.
    EXPECT_EQ(cars::EffectText(0, false), "0%");
    EXPECT_EQ(cars::EffectText(0.5f, false), "50%");
}

}  // namespace
