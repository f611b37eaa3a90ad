// The town scene against a real save: the checkout, the furniture shop and the house agent, and the tables
// their buttons and previews read.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "home/char_state.h"
#include "home/furn_cont.h"
#include "home/home_hub.h"
#include "home/home_menu.h"
#include "home/room_cont.h"
#include "life/fee_cont.h"
#include "looks/head.h"
#include "looks/outfit_layer.h"
#include "looks/previews.h"
#include "platform/app.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/tutorial_state.h"
#include "shell/wallet.h"
#include "shops/checkout.h"
#include "shops/furniture_catalogue.h"
#include "shops/furniture_shop.h"
#include "shops/house_agent.h"
#include "support/game_test.h"
#include "town/dressing_room.h"
#include "town/town_scene.h"

namespace {

using L = LocalDataManager;
// One simulated frame, a sixtieth of a second. Time in these tests passes only through steps of
// this length, so Wait(0.7f) is about 42 steps however fast the machine runs.
constexpr float kFrame = 1 / 60.0f;

// Most tests here write the save first, then call Open, then tap by path. The order matters
// because the shop keeps its own arrays of the flags: a save key changed after Open reaches them
// only through a reload such as Furniture().LoadFlags().
class TownTest : public game_test::GameTest {
  protected:
    // These counters are statics, so they outlive a scene and would carry one test's values into
    // the next in the same process. The start is house 1, furniture level 0 and no first tier
    // marked as bought.
    void SetUp() override {
        OpenGame();
        RoomCont::Room_N = 1;
        FurnCont::Bed_N = FurnCont::Kitchen_N = FurnCont::Toilet_N = 0;
        s3_7::Lv1_bed = s3_7::Lv1_living = s3_7::Lv1_toilet = 0;
        s3_7::ClotheBuyOK = 0;
    }
    // The town scene, opened on the panel the home menu asks for (2 the street, 8 the house agent).
    void Open(int loadNum) {
        // LoadSceneNow takes only the scene's name, so the wanted panel travels in this static and
        // has to be set before the load.
        scene_controll_2::load_num = loadNum;
        ASSERT_TRUE(app->world().LoadSceneNow("newone2"));
        app->Step(kFrame);
    }
    // Rounds up to whole frames: any positive time runs at least one step, and zero runs none.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) app->Step(kFrame);
    }
    // Hidden objects too: the checkout's own panel stays hidden while it serves the other shops.
    pf::Object* Find(const std::string& path) { return FindPath(path); }
    // Reads the object's own switch, not its parents', so a child can count as shown inside a
    // hidden panel. A path that finds nothing gives false as well, so false does not tell hidden
    // from absent.
    bool Shown(const char* path) {
        pf::Object* o = Find(path);
        return o && o->activeSelf();
    }
    // These three look the component up on each call, because Open loads the scene again and a
    // reference kept from before would belong to the old one. They dereference the result without
    // a check, so the scene must be open.
    s3_3& Furniture() { return *Find("3-3")->Get<s3_3>(); }
    s3_2& Agent() { return *Find("3-2")->Get<s3_2>(); }
    s3_7& Checkout() { return *Find("3-7")->Get<s3_7>(); }
    // Runs the button's click directly, with no pointer position, so whatever lies over the button
    // plays no part.
    void Tap(const char* path) { Find(path)->Get<pf::Button>()->Click(); }
    // Writes nine flags, three lines by three tiers, to the save alone. Tests that need a gap set
    // one key back to 0 afterwards.
    void OwnAllTiers() {
        for (int line = 0; line < 3; ++line)
            for (int t = 0; t < 3; ++t) L::SetInt(s3_3::FlagKey(line, t), 1);
    }
};

TEST_F(TownTest, AFurnitureTierIsBoughtForExactlyItsPriceAndRecordedOnce) {
    struct Case {
        const char* money;
        const char* refusal;  // the notice shown instead of the confirm panel, or null
    };
    // The first tier of house 1 costs 10,000, so the two rounds stand on either side of the limit:
    // an equal sum is enough, one less is refused.
    for (const Case& c : {Case{"10000", nullptr}, Case{"9999", "notice1"}}) {
        L::SetString("final_money2", c.money);
        // The first round has bought this tier and the save lasts into the second, so the flag
        // must be cleared or the bed would already be owned.
        L::SetInt(s3_3::FlagKey(furniture::Bed, 0), 0);
        Open(2);
        Tap("3-1/btn_ikea");
        Tap("3-3/line_bed/bed_0");
        EXPECT_EQ(Shown("notice7"), c.refusal == nullptr) << c.money;
        if (c.refusal) {
            EXPECT_TRUE(Shown(c.refusal));
            EXPECT_EQ(Furniture().bed_num[0], 0);
            // The notice closes by itself, and 1.1 seconds of frames outlast it. The balance is
            // read after that, to show that nothing was taken late either.
            Wait(1.1f);
            EXPECT_FALSE(Shown(c.refusal));
            EXPECT_EQ(L::GetString("final_money2"), c.money);
            continue;
        }
        Tap("notice7/window/yes");
        EXPECT_FALSE(Shown("notice7")) << "one confirm pays once";
        // Read before any frame has run since the tap, so the flag must be written inside the
        // click itself and not by a later step.
        EXPECT_EQ(L::GetInt("bed_num[0]"), 1) << "recorded with the payment, so a quit cannot split them";
        Wait(0.7f);
        EXPECT_EQ(L::GetString("final_money2"), "0");
        EXPECT_EQ(L::GetInt("bed_num[0]"), 1);
        EXPECT_EQ(L::GetInt("Lv1_bed"), 1);
        // The first tier of the first house is level 0, the same value SetUp gave, so Bed_N cannot
        // tell whether the bed was bought. The flag and Lv1_bed do that.
        EXPECT_EQ(FurnCont::Bed_N, 0);
        EXPECT_FALSE(Find("3-3/line_bed/bed_0")->Get<pf::Button>()->interactable());
        EXPECT_TRUE(Find("3-3/line_bed/bed_1")->Get<pf::Button>()->interactable());
        EXPECT_FALSE(Shown("notice3"));
    }
}

TEST_F(TownTest, NoOnATierKeepsTheTiersAlreadyOwnedSoTheMoveIsStillAllowed) {
    OwnAllTiers();
    // The one tier left to buy. No must take back this choice alone: the other eight flags stay 1,
    // and the pending sum in fur_money returns to 0.
    L::SetInt("toilet_num[2]", 0);
    L::SetString("final_money2", "1000000");
    Open(2);
    Tap("3-1/btn_ikea");
    Tap("3-3/line_toilet/toilet_2");
    Tap("notice7/window/no");
    EXPECT_EQ(Furniture().bed_num, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(Furniture().toilet_num, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(Furniture().fur_money, 0);
    EXPECT_EQ(L::GetString("final_money2"), "1000000");
}

TEST_F(TownTest, APriceLeftPendingBeforeTheCashShopIsNotPaidOnReturn) {
    L::SetInt("gem2", 100);
    L::SetString("final_money2", "5000");
    // The wallet covers both prices (5000 against 300, 100 against 50), so a lack of funds cannot
    // be what stops the payment. The prices are set before Open here and after it in the next
    // test: opening the scene has to drop them.
    s3_7::price = 300;
    s3_7::price_gem = 50;
    Open(2);
    Checkout().btn_real_buy_yes();
    Wait(0.7f);
    EXPECT_EQ(L::GetInt("gem2"), 100);
    EXPECT_EQ(L::GetString("final_money2"), "5000");
}

TEST_F(TownTest, YesRefusesWhatTheSavedWalletNoLongerCovers) {
    L::SetInt("gem2", 40);
    L::SetString("final_money2", "5000");
    Open(2);
    // Each price is just out of reach in its own currency: 6000 against 5000 of money, 41 against
    // 40 gems. Yes is called without btn_buy before it, so it has to compare the price with the
    // wallet itself.
    for (auto [money, gems, notice] : {std::tuple{6000, 0, "notice1"}, {0, 41, "notice9"}}) {
        s3_7::price = money;
        s3_7::price_gem = gems;
        Checkout().btn_real_buy_yes();
        EXPECT_TRUE(Shown(notice));
        Wait(1.1f);
        EXPECT_FALSE(Shown(notice)) << "the checkout closes its notices while its own panel is hidden";
        EXPECT_EQ(L::GetInt("gem2"), 40);
        EXPECT_EQ(L::GetString("final_money2"), "5000");
    }
}

TEST_F(TownTest, BuyOpensTheConfirmPanelOnlyWhenTheWalletCoversThePrice) {
    struct Case {
        int money, gems, price, priceGem;
        const char* shown;
    };
    // The money price decides first. With 100 money, a price of 50 and a gem price of 999, the
    // confirm panel opens although there are no gems. Gems count only when the money price is 0,
    // and when both prices are 0 the answer is notice2, however many gems there are.
    const Case cases[] = {
        {500, 0, 500, 0, "notice7"}, {499, 0, 500, 0, "notice1"}, {0, 30, 0, 30, "notice7"},
        {0, 29, 0, 30, "notice9"},   {0, 99, 0, 0, "notice2"},    {100, 0, 50, 999, "notice7"},
    };
    for (const Case& c : cases) {
        L::SetString("final_money2", std::to_string(c.money));
        L::SetInt("gem2", c.gems);
        // A fresh scene for each case, so that a panel or notice left open by the case before
        // cannot satisfy the check.
        Open(2);
        s3_7::price = c.price;
        s3_7::price_gem = c.priceGem;
        Checkout().btn_buy();
        EXPECT_TRUE(Shown(c.shown)) << c.money << " " << c.gems << " " << c.price << " " << c.priceGem;
        if (std::string(c.shown) != "notice7") {
            EXPECT_FALSE(Shown("notice7"));
        }
        // The icon follows the kind of price, not the outcome. With 29 gems against 30 the
        // purchase is refused and notice7 stays hidden, yet the icon inside it is switched on,
        // which Shown reports because it reads the icon's own switch.
        EXPECT_EQ(Shown("notice7/window/icon_gem"), c.price == 0 && c.priceGem > 0);
    }
}

TEST_F(TownTest, RunningTotalsRiseFromTheirStoredValues) {
    L::SetInt("ClotheBuyOK", 5);
    L::SetInt("ClotheBuyOK2", 9);
    Open(2);
    Find("3-1")->SetActive(false);
    Find("3-5")->SetActive(true);
    Checkout().thing();
    // SetUp left the static at 0, so 6 rather than 1 shows that the count went on from the saved
    // 5.
    EXPECT_EQ(s3_7::ClotheBuyOK, 6);
    EXPECT_EQ(L::GetInt("ClotheBuyOK"), 6);
    EXPECT_EQ(L::GetInt("ClotheBuyOK2"), 10);
}

TEST_F(TownTest, AMoveIsFreeNeedsAllNineTiersAndStartsTheNewHouseBare) {
    // Every line at house 3's top tier, which is house 4's first: what a player who may move has.
    const int bedBefore = 8;
    for (const char* key : {"Bed_N", "Kitchen_N", "Toilet_N"}) L::SetInt(key, bedBefore);
    L::SetInt("Room_N", 3);
    L::SetString("final_money2", "777");
    // The levels are put both in the save and in the statics, so the two agree when the scene
    // opens.
    FurnCont::Bed_N = FurnCont::Kitchen_N = FurnCont::Toilet_N = bedBefore;
    OwnAllTiers();
    // Eight of nine tiers owned: one missing is enough for notice6 in place of the confirm panel.
    L::SetInt("toilet_num[2]", 0);
    Open(8);
    EXPECT_EQ(Agent().PicturedHouse(), 4);
    Tap("3-2/btn_buy");
    EXPECT_TRUE(Shown("notice6"));
    EXPECT_FALSE(Shown("notice7"));
    Wait(1.1f);

    OwnAllTiers();
    // The shop read its flags when the scene opened, with the last toilet tier missing. Without
    // this reload it would go on refusing the move.
    Furniture().LoadFlags();
    Tap("3-2/btn_buy");
    ASSERT_TRUE(Shown("notice7"));
    Tap("notice7/window/no");
    Tap("3-2/btn_buy");  // No cleared the pending price; the rent shown is still the new house's
    // The panel names a rent of 500,000 while the wallet holds 777. Yes still goes through and the
    // 777 is untouched below, so the figure is shown but not charged.
    EXPECT_EQ(Find("notice7/window/icon_money/price")->Get<pf::Label>()->text(), "500,000");
    Tap("notice7/window/yes");
    Wait(0.2f);
    EXPECT_EQ(L::GetString("final_money2"), "777");
    EXPECT_EQ(L::GetInt("Room_N"), 4);
    // The index counts from zero: house 4 is room_num[3].
    EXPECT_EQ(L::GetInt("room_num[3]"), 1);
    for (int line = 0; line < 3; ++line)
        for (int t = 0; t < 3; ++t) EXPECT_EQ(L::GetInt(s3_3::FlagKey(line, t)), 0);
    EXPECT_EQ(L::GetInt("Bed_N"), bedBefore) << "moving leaves the furniture levels alone";
    app->Step(kFrame);
    EXPECT_EQ(app->world().sceneName(), "newone");
}

// The whole ladder by taps: each house's nine tiers bought in order with exactly their price, then the move,
// from house 1 to house 17; the last house's top tiers end every line at level 50.
TEST_F(TownTest, TierByTierAndHouseByHouseFromTheFirstRoomToTheIsland) {
    // These words build the object paths: line "bed" and tier 0 give 3-3/line_bed/bed_0.
    const char* const lines[furniture::kLines] = {"bed", "living", "toilet"};
    for (int house = 1; house <= furniture::kHouses; ++house) {
        SCOPED_TRACE(house);
        int64_t cost = 0;
        // Three lines at each tier's price, so the first tiers of house 1 add 3 x 10,000 = 30,000.
        // The sum is exact on purpose: an overcharge would keep a later confirm panel shut, and an
        // undercharge would leave money at the end. Prices reach 500,000,000,000, which needs 64
        // bits.
        for (int t = 0; t < furniture::kTiers; ++t) cost += furniture::kLines * furniture::Price(house, t);
        L::SetString("final_money2", std::to_string(cost));
        // The move at the end of a round leads out of the town scene, so each house begins by
        // opening it again, after the new balance is saved.
        Open(2);
        Tap("3-1/btn_ikea");
        for (int t = 0; t < furniture::kTiers; ++t)
            for (const char* line : lines) {
                Tap(("3-3/line_" + std::string(line) + "/" + line + "_" + std::to_string(t)).c_str());
                ASSERT_TRUE(Shown("notice7")) << line << t;
                Tap("notice7/window/yes");
                Wait(0.7f);
            }
        EXPECT_EQ(L::GetString("final_money2"), "0");
        EXPECT_EQ(L::GetInt("Bed_N"), furniture::Level(house, 2));
        EXPECT_EQ(L::GetInt("Toilet_N"), furniture::Level(house, 2));
        // The last house has no move. Leaving here keeps the furniture shop open for the taps
        // after the loop.
        if (house == furniture::kHouses) break;
        Tap("3-3/tabs/Button_RentHome");
        Tap("3-2/btn_buy");
        ASSERT_TRUE(Shown("notice7"));
        Tap("notice7/window/yes");
        Wait(0.2f);
        EXPECT_EQ(L::GetInt("Room_N"), house + 1);
        EXPECT_EQ(L::GetString("final_money2"), "0") << "moving is free";
    }
    EXPECT_EQ(L::GetInt("Kitchen_N"), 50);
    Tap("3-3/tabs/Button_RentHome");
    EXPECT_FALSE(Find("3-2/btn_buy")->Get<pf::Button>()->interactable()) << "no house beyond the island";
}

TEST_F(TownTest, EachPanelShowsTheHouseLivedInOnItsOwnLabel) {
    // SetUp set the static to house 1, so a label of 9 has to come from the save.
    L::SetInt("Room_N", 9);
    Open(2);
    Tap("3-1/btn_ikea");
    EXPECT_EQ(Find("3-3/home_lv_box/home_lv")->Get<pf::Label>()->text(), "9");
}

// The agent's row of houses: the pin over the house lived in (entering from the street or by the rent tab),
// the next house in gold; a house of the row takes no tap, so the move is only ever to the next house.
TEST_F(TownTest, TheHousesRowPinsTheHouseLivedInAndTakesNoTap) {
    // Gathers every house whose pin is on, so comparing with a list of one checks both that the
    // right house is marked and that no other is.
    auto pinned = [&] {
        std::vector<int> houses;
        for (int k = 1; k <= s3_2::kHouses; ++k)
            if (Shown(("3-2/agent_rooms/room" + std::to_string(k) + "/arrow").c_str())) houses.push_back(k);
        return houses;
    };
    L::SetInt("Room_N", 5);
    Open(2);
    Tap("3-1/btn_budongsan");
    EXPECT_EQ(pinned(), std::vector<int>{5});
    Tap("3-2/tabs/Button_RentHome");
    EXPECT_EQ(pinned(), std::vector<int>{5});
    EXPECT_EQ(Agent().PicturedHouse(), 6);
    EXPECT_EQ(Find("3-2/agent_rooms/room6")->Get<pf::Image>()->sprite(),
              pf::Resources::GetSprite("ui/badge_gold"));
    // The row's houses carry no Button component at all, which is stronger than a locked button.
    EXPECT_EQ(Find("3-2/agent_rooms/room17")->Get<pf::Button>(), nullptr);
}

// Gems that arrive while a shop is open (the welcome present of a tour skipped there) show on its bar at
// once.
TEST_F(TownTest, TheShopsGemCounterShowsAGainAtOnce) {
    L::SetInt("gem2", 0);
    Open(8);
    // No frame is stepped between the gains and the checks, so the label must change inside the
    // call that changes the gems: 0 + 200 = 200, then 200 - 50 = 150.
    pf::Label& counter = *Find("SceneController")->Get<scene_controll>()->gem_text;
    ButtonCont::GivePresent(app->world());
    EXPECT_EQ(counter.text(), "200");
    Wallet::AddGems(-50);
    EXPECT_EQ(counter.text(), "150");
}

TEST(TownTables, TheCatalogueAndThePreviewNames) {
    EXPECT_EQ(furniture::Price(1, 0) * 3, 30'000) << "the tour's money buys the three first tiers";
    EXPECT_EQ(furniture::Price(17, 2), 500'000'000'000);
    // Prices do not rise all the way along the ladder: the first tier of house 15 is cheaper than
    // the last tier of house 14.
    EXPECT_LT(furniture::Price(15, 0), furniture::Price(14, 2));
    EXPECT_EQ(furniture::PriceLabel(7, 2), "1,100,000");
    EXPECT_EQ(furniture::PriceLabel(17, 0), "500亿");
    EXPECT_EQ(furniture::LevelLabel(17, 2), "LV.51");
    // A label belongs to a house and a tier together. LV.49 is the first tier of house 17, and
    // asking for it as a second tier matches no house and gives 0. Labels stand one above the
    // stored level: level 50 reads LV.51.
    EXPECT_EQ(furniture::HouseOfLabel("LV.49", 0), 17);
    EXPECT_EQ(furniture::HouseOfLabel("LV.49", 1), 0);

    struct Case {
        std::string name, expected;
    };
    // The numbers follow no single offset. For sex 1, outfit 0 is 41 and outfit 5 is 46, but
    // outfit 49 is 100 and not 90. Hairstyle 38 differs by sex, and a pet number outside the table
    // gives an empty name.
    const Case cases[] = {{previews::Outfit(5, 1), "Load_clo 46"},
                          {previews::Outfit(0, 1), "Load_clo 41"},
                          {previews::Outfit(41, 0), "Load_clo 82"},
                          {previews::Outfit(49, 1), "Load_clo 100"},
                          {previews::Hairstyle(38, 0), "Load_hair 81"},
                          {previews::Hairstyle(38, 1), "Load_hair 80"},
                          {previews::Hairstyle(41, 0), "Load_hair 86"},
                          {previews::Pet(7), "pet_alphadog"},
                          {previews::Pet(26), "Load_pet 3"},
                          {previews::Pet(99), ""}};
    for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);

    // Sets drop repeats. Both sexes add the same count of names, an even total, so the odd sizes
    // 99 and 83 mean that at least one outfit and one hairstyle name comes up twice.
    std::set<std::string> outfits, hair;
    for (int sex : {0, 1}) {
        for (int n = 0; n < previews::kOutfits; ++n) outfits.insert(previews::Outfit(n, sex));
        for (int n = 0; n < previews::kHairstyles; ++n) hair.insert(previews::Hairstyle(n, sex));
    }
    EXPECT_EQ(outfits.size(), 99u);
    EXPECT_EQ(hair.size(), 83u);
    for (int n = 0; n < previews::kHairstyles; ++n)
        EXPECT_EQ(previews::HairstyleOf(previews::Hairstyle(n, 1)), n);
    // The same name is number 41 for sex 0 in the table above and for sex 1 here.
    EXPECT_EQ(previews::OutfitOf("Load_clo 82", 1), 41);
}

}  // namespace

namespace {

// The tour's town part: the panel of the town scene, the furniture step and the end.
class TourTest : public TownTest {
  protected:
    // The tour counts as unfinished while Tutorial_Int is 0, in the save and in the static; its
    // last step sets both to 1.
    void SetUp() override {
        TownTest::SetUp();
        L::SetInt("Tutorial_Int", 0);
        TutorialCont::Tutorial_Int = 0;
    }
    // Tutorial_Scene is a static, so a step left in it would pass to the next test in the process.
    void TearDown() override {
        Tuto_1::Tutorial_Scene = 0;
        TownTest::TearDown();
    }
    // Valid only while the tour runs: its objects leave the world once it ends.
    Tuto_1& Panel() { return *Find("Tuto_2(Clone)")->Get<Tuto_1>(); }
    std::string Talk() { return Find("Tuto_2(Clone)/talk/text")->Get<pf::Label>()->text(); }
};

TEST_F(TourTest, TheFurnitureStepWaitsForAllThreeFirstTiersAndItsButtonLeadsOnOnce) {
    // Exactly the three first tiers at 10,000 each, so the wallet ends at 0 when the step is done.
    L::SetString("final_money2", "30000");
    Tuto_1::Tutorial_Scene = 9;
    Open(8);
    Panel().NEXT();
    EXPECT_EQ(Tuto_1::Tutorial_Scene, 10);
    Tap("3-2/tabs/Button_Furniture");
    EXPECT_EQ(Tuto_1::Tutorial_Scene, 11);
    EXPECT_TRUE(Shown("3-3"));
    // Leaving and coming back presses the same tab that moved the tour from 10 to 11. The step
    // must stay at 11, since only the three purchases lead on.
    Tap("3-3/tabs/Button_RentHome");
    Tap("3-2/tabs/Button_Furniture");
    EXPECT_EQ(Tuto_1::Tutorial_Scene, 11) << "switching tabs must not skip the purchase";
    EXPECT_FALSE(Find("3-3/tabs/btn_back_3_3")->Get<pf::Button>()->interactable());

    for (const char* line : {"bed", "living", "toilet"}) {
        // Checked before each purchase, so one or two tiers are shown not to be enough; the third
        // moves the step to 12 and frees the back button.
        EXPECT_EQ(Tuto_1::Tutorial_Scene, 11) << "before " << line;
        Tap(("3-3/line_" + std::string(line) + "/" + line + "_0").c_str());
        Tap("notice7/window/yes");
        Wait(0.7f);
    }
    EXPECT_EQ(Tuto_1::Tutorial_Scene, 12);
    EXPECT_EQ(L::GetString("final_money2"), "0");
    EXPECT_TRUE(Find("3-3/tabs/btn_back_3_3")->Get<pf::Button>()->interactable());
    EXPECT_EQ(Talk(),
              "非常棒！有钱的时候，一定要记得提升家具等级哦。\n现在，请点击 返回 按钮，返回主界面吧。");
}

TEST_F(TourTest, StepTwelveShowsTheHairStepAndTheLastStepEndsTheTourWithOnePresent) {
    Tuto_1::Tutorial_Scene = 12;
    Open(2);
    Panel().NEXT();
    EXPECT_EQ(Tuto_1::Tutorial_Scene, 15);
    EXPECT_EQ(Talk(), "现在我们来看\n“发型”");

    L::SetInt("gem2", 50);
    // The static disagrees with the saved 50 on purpose. The result of 250 is 50 + 200, so the
    // present is added to the saved gems and not to this 7.
    WalletStatics::gem = 7;
    Tuto_1::Tutorial_Scene = 23;
    Panel().NEXT();
    EXPECT_EQ(Tuto_1::Tutorial_Scene, 23);
    EXPECT_EQ(TutorialCont::Tutorial_Int, 1);
    EXPECT_EQ(L::GetInt("Tutorial_Int"), 1);
    EXPECT_EQ(L::GetInt("gem2"), 250);
    EXPECT_EQ(L::GetInt("present"), 1);
    app->Step(kFrame);
    EXPECT_EQ(app->world().Find("tutorial_parent"), nullptr);

    // The tour is made unfinished again but the present key stays 1, so finishing a second time
    // must leave the gems at 250.
    L::SetInt("Tutorial_Int", 0);
    TutorialCont::Tutorial_Int = 0;
    Open(2);
    Panel().FinishTuto();
    EXPECT_EQ(L::GetInt("gem2"), 250) << "the present is given once";
}

}  // namespace

namespace {

TEST_F(TownTest, TheDressingRoomReadsAWomansOwnRowsAndWearsOnlyWhatSheOwns) {
    TxtManager texts;
    texts.Load();
    // Instance points at a local object, so it is set back to null at the end, before that object
    // goes out of scope.
    TxtManager::Instance = &texts;
    L::SetInt("Sex", 1);
    L::SetInt("cont_w_clothse[3]", 1);
    L::SetInt("cash_hair_Woman_N5", 1);
    L::SetInt("Clothes_N", 0);
    Open(6);
    s1_4& room = *Find("1-4")->Get<s1_4>();
    EXPECT_EQ(room.checkout.get(), &Checkout()) << "the room refreshes the checkout's own marks of the pets";
    ASSERT_EQ(room.itemMenuHair.size(), 42u);
    EXPECT_EQ(room.itemMenuHair[5].ItemName, "高丸子头") << "a woman's hairstyle 5 is row 2046";
    EXPECT_EQ(room.itemMenuHair[41].ItemName, "钻石王冠盘发");
    EXPECT_EQ(room.itemMenuClothes[3].ItemName, "红领结水手服");
    // Outfit 3 is the only one marked as owned, and its 0.002 is the same share that the tip below
    // shows as 0.2%.
    EXPECT_FLOAT_EQ(FeeCont::SaleMonthLife_W, 0.002f) << "the discount sums the outfits she owns";
    EXPECT_EQ(Find("1-4/pages/page1/content/lock_clo_w_3")->Get<pf::Button>()->interactable(), true);
    EXPECT_EQ(Find("1-4/pages/page1/content/lock_clo_w_4")->Get<pf::Button>()->interactable(), false);

    Tap("1-4/pages/page1/content/lock_clo_w_3");
    EXPECT_TRUE(Shown("ConfirmWindow"));
    EXPECT_EQ(Find("ConfirmWindow/nameConfirm")->Get<pf::Label>()->text(), "红领结水手服");
    EXPECT_EQ(Find("ConfirmWindow/explainConfirm")->Get<pf::Label>()->text(), "房租消耗 -0.2%");
    Tap("1-4/btn_wear");
    EXPECT_EQ(L::GetInt("Clothes_N"), 3);
    EXPECT_TRUE(Shown("notice4"));
    Tap("1-4/tabs/icon_hair");
    Tap("1-4/pages/page4/content/lock_hair_w_5");
    EXPECT_EQ(Find("ConfirmWindow/nameConfirm")->Get<pf::Label>()->text(), "高丸子头")
        << "the tip reads her row too";
    Tap("1-4/btn_wear");
    EXPECT_EQ(L::GetInt("Hair_N"), 5);
    EXPECT_FLOAT_EQ(L::GetFloat("minushairpoint_W"), 0.02f);
    Wait(1.1f);
    EXPECT_FALSE(Shown("notice4"));
    // A number the lists do not hold keeps the tip shut rather than naming another item.
    auto& shop = *Find("SceneController")->Get<scene_controll>();
    // The tip is closed first, so if the window shows at the end, one of the calls in the loop has
    // opened it. 999 lies past the end of the lists and -1 before their start.
    shop.ClosePropTip();
    for (PropType kind : {PropType::Clothes, PropType::Hair, PropType::Pet}) {
        shop.ShowPropTip(kind, 999);
        shop.ShowPropTip(kind, -1);
    }
    EXPECT_FALSE(Shown("ConfirmWindow"));
    TxtManager::Instance = nullptr;
}

}  // namespace

namespace {

// A list in item order from rarity letters and ownership, without buttons.
std::vector<PropStruct> Items(const std::vector<std::pair<const char*, int>>& items) {
    std::vector<PropStruct> list;
    for (auto [rarity, owned] : items) {
        PropStruct e;
        // The size before the push is the item's starting position, so IDs run from 0 and still
        // tell after a sort where each entry came from.
        e.ID = static_cast<int>(list.size());
        e.Unlock = owned;
        e.itemMenu.ItemLevel = rarity;
        list.push_back(e);
    }
    return list;
}

std::vector<int> Order(const std::vector<PropStruct>& list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const auto& e : list) ids.push_back(e.ID);
    return ids;
}

TEST(DressingRoomSort, TheFourOrdersMoveEntriesAsTheSwapsDo) {
    // Items 1 and 3 share rarity S but only 3 is owned, so the cases can tell sorting by ownership
    // from sorting by rarity.
    const auto sample = Items({{"B", 1}, {"S", 0}, {"A", 1}, {"S", 1}, {"D", 0}});
    struct Case {
        const char* order;
        void (*apply)(std::vector<PropStruct>&);
        std::vector<int> expected;
    };
    // With nothing worn (100 is no item's ID), owned entries move ahead by swaps: items 1 and 3
    // change places, giving 0, 3, 2, 1, 4. With item 2 worn, it also changes places with the
    // first, giving 2, 3, 0, 1, 4. The owned order sorts each part by rarity: S, A, B owned, then
    // S, D not owned.
    const Case cases[] = {
        {"all, item 2 worn", [](std::vector<PropStruct>& l) { s1_4::SortAllExecute(l, 2); }, {2, 3, 0, 1, 4}},
        {"owned", s1_4::SortHaveAccessExecute, {3, 2, 0, 1, 4}},
        {"rarity", s1_4::SortRarityExecute, {1, 3, 2, 0, 4}},
        {"all, nothing worn",
         [](std::vector<PropStruct>& l) { s1_4::SortAllExecute(l, 100); },
         {0, 3, 2, 1, 4}},
    };
    for (const Case& c : cases) {
        auto list = sample;
        c.apply(list);
        EXPECT_EQ(Order(list), c.expected) << c.order;
        // Sorting a sorted list must change nothing, or entries would jump each time the same
        // order is applied again.
        auto again = list;
        c.apply(again);
        EXPECT_EQ(Order(again), Order(list)) << c.order << " twice";
    }
    // Equal rarities need not keep their order, because entries swap places. S (3) changes with A
    // (0), then A changes with the first B (1), which lands last: 3, 0, 2, 1. A stable sort would
    // give 3, 0, 1, 2 and fail here.
    auto oneRarity = Items({{"A", 1}, {"B", 1}, {"B", 1}, {"S", 1}});
    s1_4::SortRarityExecute(oneRarity);
    EXPECT_EQ(Order(oneRarity), (std::vector<int>{3, 0, 2, 1}));
}

}  // namespace
