// The home screen's quest board, activity panel, lottery and achievements against a real save.
#include "cash_fixture.h"
#include "cashshop/achievements.h"
#include "cashshop/activity.h"
#include "cashshop/cash_common.h"
#include "cashshop/lottery.h"
#include "cashshop/quests.h"
#include "companions/pet.h"
#include "home/store_manager.h"
#include "life/bar_cont.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shops/checkout.h"

namespace {

// These tests run the home scene's quest board, activity panel and item pictures against values
// written to the save. Most seed the save first, load the scene, press a controller's method
// directly and then read the save back, often beside the static copies that must agree with it.
// Presses are repeated on purpose, to show that a reward is paid once or exactly as often as it
// was earned. The picture test needs no scene and puts its own sprite banks behind the shared
// instance.
class HomeTest : public CashTest {
  protected:
    void OpenHome() {
        L::SetInt("present", 1);  // no welcome gems
        Load("newone");
    }
    QuestControll& quests() { return On<QuestControll>("QuestControll"); }
    // A null object counts as not usable, so callers can pass a looked-up pointer without checking
    // it.
    bool Usable(pf::Object* o) { return o && o->Get<pf::Button>()->interactable(); }
};

TEST_F(HomeTest, AClaimLeavesTheSurplusRaisesTheGoalAndPaysTheStoredRewardFirst) {
    L::SetInt("ClotheBuyOK", 9);
    L::SetInt("Goal_Clothes", 4);
    // An odd amount no default would produce, so the payment must come from the save. The claim
    // takes the goal from the count (9 - 4 = 5), raises the goal to 8, pays 12345 and only then
    // stores 20000 for the next round.
    L::SetInt("M_Clothes", 12345);
    OpenHome();
    EXPECT_TRUE(Usable(quests().Claims[0].get()));
    quests().Claim(0);
    EXPECT_EQ(L::GetInt("ClotheBuyOK"), 5);
    EXPECT_EQ(s3_7::ClotheBuyOK, 5);
    EXPECT_EQ(L::GetInt("Goal_Clothes"), 8);
    EXPECT_EQ(L::GetString("final_money2"), "12345");
    EXPECT_EQ(L::GetInt("M_Clothes"), 20000);
    EXPECT_FALSE(Usable(quests().Claims[0].get()));
    quests().Claim(0);  // not reached: nothing
    EXPECT_EQ(L::GetString("final_money2"), "12345");
}

TEST_F(HomeTest, AnItemGrantedOnHomeIsCountedByTheNextClaim) {
    L::SetInt("ClotheBuyOK", 4);
    L::SetInt("Goal_Clothes", 4);
    OpenHome();
    // A drawn or gifted outfit raises the counter in the save and in the checkout together.
    EXPECT_EQ(cashshop::GrantItem(Row(1017)), std::optional<bool>(true));
    // The outfit is already owned, so the second grant reports false and leaves the counter at 5.
    // The claim then leaves 5 - 4 = 1, while ClotheBuyOK2 is not reduced by claims.
    EXPECT_EQ(cashshop::GrantItem(Row(1017)), std::optional<bool>(false));
    EXPECT_EQ(s3_7::ClotheBuyOK, 5);
    quests().Claim(0);
    EXPECT_EQ(L::GetInt("ClotheBuyOK"), 1);
    EXPECT_EQ(L::GetInt("ClotheBuyOK2"), 1);
    // A count another screen saved without its static is not written over by the next claim.
    L::SetInt("HairBuyOK", 3);
    // The save says 3 and the static says 0. A car claim that wrote the statics back without first
    // reading the save would wipe the three hair purchases.
    s3_7::HairBuyOK = 0;
    L::SetInt("CarBuyOK", 1);
    quests().Claim(3);
    EXPECT_EQ(L::GetInt("CarBuyOK"), 0);
    EXPECT_EQ(L::GetInt("HairBuyOK"), 3);
    EXPECT_EQ(s3_7::HairBuyOK, 3);
}

TEST_F(HomeTest, ThreeCarsGiveThreeCarClaimsOfFiveGems) {
    L::SetInt("CarBuyOK", 3);
    OpenHome();
    // Each claim uses up one car and the goal stays at 1, unlike the clothes goal, so three cars
    // allow three claims. The fourth finds a count of 0 and pays nothing: 3 x 5 = 15 gems.
    for (int left : {2, 1, 0}) {
        quests().Claim(3);
        EXPECT_EQ(L::GetInt("CarBuyOK"), left);
    }
    quests().Claim(3);
    EXPECT_EQ(L::GetInt("gem2"), 15);
    EXPECT_EQ(L::GetInt("Goal_Car"), 1);
}

TEST_F(HomeTest, TheBadgeGoesWithinAPollOfTheLastClaim) {
    L::SetInt("Q_AlbaN", 4);
    L::SetInt("Goal_Alba", 4);
    // The other goals are put out of reach of their empty counts, so row 8 alone keeps the badge
    // lit.
    for (const char* goal :
         {"Goal_Clothes", "Goal_Hair", "Goal_Pet", "Goal_Friend", "Goal_Spec", "Goal_Buff", "Goal_Study"})
        L::SetInt(goal, 5);
    OpenHome();
    EXPECT_TRUE(quests().Notice->activeSelf());
    quests().Claim(8);
    // Eight frames of 1/60 s are about 0.13 s, which has to cover one poll of the badge.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_FALSE(quests().Notice->activeSelf());
}

// A save from before the board (or a damaged one) has no goals: each row reads its first-life goal and pay.
TEST_F(HomeTest, AMissingOrBrokenGoalReadsAsTheFirstLifesGoal) {
    // Zero and a negative number are the broken values: both must be treated like a missing key,
    // giving goal 1 and pay 10,000.
    L::SetInt("Goal_Hair", 0);
    L::SetInt("M_Hair", -5);
    L::SetInt("Q_SpecN", 5);
    OpenHome();
    const struct {
        int quest;
        const char* progress;
    } rows[] = {{0, "0/1"}, {1, "0/1"}, {4, "0/10"}, {5, "5/5"}, {7, "0/4"}, {8, "0/4"}};
    for (const auto& row : rows) EXPECT_EQ(quests().Progress[row.quest]->text(), row.progress) << row.quest;
    EXPECT_EQ(quests().Rewards[1]->text(), "10,000");
    EXPECT_FALSE(Usable(quests().Claims[1].get()));
    // With neither goal nor pay stored for this row, the claim works from the same defaults the
    // board shows: 5 of 5 is reached, 100,000 is paid, and the next goal is 10.
    quests().Claim(5);
    EXPECT_EQ(L::GetString("final_money2"), "100000");
    EXPECT_EQ(L::GetInt("Goal_Spec"), 10);
}

TEST_F(HomeTest, TheHarpSealRaisesTheStoredMaximaOnceAndIsOwnedForGood) {
    L::SetInt("EndingCount", 5);
    for (const char* key : {"hp_Maxpoint", "mp_Maxpoint", "int_Maxpoint", "happy_Maxpoint"})
        L::SetFloat(key, 50);
    L::SetInt("HowmanyPETOK", 2);
    OpenHome();
    quests().OpenQuest();
    quests().OpenGrauQuest();
    EXPECT_TRUE(Usable(quests().Btn_half.get()));
    EXPECT_FALSE(Usable(quests().Btn_wdragon.get()));
    quests().btn_gethalf();
    // The repeat must change nothing: the maxima end at 50 + 30 = 80, not 110, and the pet
    // counters rise by one only.
    quests().btn_gethalf();
    for (const char* key : {"hp_Maxpoint", "mp_Maxpoint", "int_Maxpoint", "happy_Maxpoint"})
        EXPECT_FLOAT_EQ(L::GetFloat(key), 80) << key;
    EXPECT_FLOAT_EQ(BarCont::hp_max, 80);
    EXPECT_EQ(L::GetInt("pet_23"), 1);
    // The seal also becomes the current pet, in the save and in the static, whereas a pet drawn in
    // the lottery is only owned.
    EXPECT_EQ(L::GetInt("Pet_N"), 23);
    EXPECT_EQ(Pet::Pet_N, 23);
    EXPECT_EQ(L::GetInt("HowmanyPETOK"), 3);
    EXPECT_EQ(L::GetInt("HowmanyPETOK2"), 1);
    // A reload rebuilds the board from the save, so the button has to stay off without any help
    // from the old scene's state.
    Load("newone");
    quests().OpenQuest();
    quests().OpenGrauQuest();
    EXPECT_FALSE(Usable(quests().Btn_half.get()));
}

TEST_F(HomeTest, TheSapphireWolfNeedsMoreThan84SuddenDeaths) {
    // The limit is strict, so the pair sits on both sides of it: 84 is refused and 85 accepted.
    for (auto [deaths, usable] : {std::pair{84, false}, {85, true}}) {
        L::SetInt("Death_Count", deaths);
        OpenHome();
        quests().OpenQuest();
        quests().OpenSuddenQuest();
        EXPECT_EQ(Usable(quests().btn_wolf.get()), usable) << deaths;
    }
}

// Adds access to the activity panel, which is opened through the quest board before it is looked
// up, and to the hud's height, which shifts when the banner closes.
class CardTest : public HomeTest {
  protected:
    ActivityConsole& panel() {
        quests().OpenActivityPanel();
        return On<ActivityConsole>("ActivityPanel");
    }
    float HudY() { return world().Find("hud")->anchoredPosition().y; }
};

TEST_F(CardTest, CardGemsAddToWhatTheSaveHoldsAndRepeatedCardsStack) {
    OpenHome();
    ActivityConsole& p = panel();
    // A card that added to a remembered balance would lose these 40 gems; read from the save, two
    // cards give 40 + 2 x 200 = 440.
    L::SetInt("gem2", 40);  // put there by the same gift code, not yet in the wallet's memory
    p.ButtonCard2Success();
    p.ButtonCard2Success();
    EXPECT_EQ(L::GetInt("gem2"), 440);
    EXPECT_NEAR(L::GetFloat("bonussale"), 0.01f, 1e-6);
    EXPECT_EQ(L::GetInt("cont_w_clothse[41]"), 1);
    EXPECT_EQ(L::GetInt("InspireBanner"), 1);
    EXPECT_FALSE(Usable(p.buttonsMember[1].get()));
}

TEST_F(CardTest, TheHomePanelsMoveUpOnceHoweverManyCardsCloseTheBanner) {
    // Both orders are tried because either card closes the banner: whichever comes second must not
    // move the hud another 130. The save is wiped in between so that the second pass starts
    // without cards.
    for (bool cardOneFirst : {true, false}) {
        L::DeleteAll();
        L::GameDifficulty = 0;
        OpenHome();
        const float before = HudY();
        ActivityConsole& p = panel();
        if (cardOneFirst) p.ButtonCard1Success();
        p.ButtonCard3Success();
        if (!cardOneFirst) p.ButtonCard1Success();
        EXPECT_FLOAT_EQ(HudY(), before + 130) << cardOneFirst;
        EXPECT_EQ(L::GetInt("TopBanner"), 1);
        EXPECT_EQ(L::GetInt("Buffer_all_N"), 1);
        EXPECT_EQ(L::GetInt("pet_26"), 1);
        EXPECT_EQ(L::GetInt("gem2"), 600);
    }
}

// A gift code's cards reach the panel through the home menu, which holds it while it is still hidden.
TEST_F(CardTest, AGiftCodeGrantsItsCardsOnTheHiddenPanelOfTheHome) {
    OpenHome();
    L::SetInt("gem2", 0);
    auto bundle = BundleActivationCodeInfo::fromString(
        R"({"bundle":{"name":"会员","description":"三张卡"},"tools":[{"category":101},{"category":102},)"
        R"({"category":103}]})");
    ASSERT_TRUE(bundle);
    // The panel has not been opened yet at this point. Cards one and three bring 600 gems and card
    // two 200, hence 800 below.
    StoreManager::GetGiftPackage(*bundle);
    for (const char* key : {"memberLevve_1", "memberLevve_2", "memberLevve_3"})
        EXPECT_EQ(L::GetInt(key), 1) << key;
    EXPECT_EQ(L::GetInt("gem2"), 800);
    EXPECT_EQ(L::GetInt("TopBanner"), 1);
    ActivityConsole& p = panel();
    for (const auto& card : p.buttonsMember) EXPECT_FALSE(Usable(card.get()));
}

TEST_F(CardTest, TheGiftPackPaysOnceAndGivesTheThreeItemsItShows) {
    L::SetInt("Sex", 1);
    OpenHome();
    ActivityConsole& p = panel();
    p.ButtonDownAll(1);
    p.ButtonDownAll(0);
    // Coming back to the page fills it again, and the list must still hold three items, not six.
    p.ButtonDownAll(1);
    ActivityLibao& pack = On<ActivityLibao>("ActivityPanel/window/page1");
    ASSERT_EQ(pack.item.size(), 3u);
    EXPECT_EQ(pack.item[1].ItemID, "2049");
    EXPECT_EQ(pack.item[2].ItemID, "1066");
    pack.btn->Get<pf::Button>()->Click();
    // The button has already paid, so this direct call must be refused; the totals below are those
    // of one pack.
    pack.ClickBtn();
    EXPECT_EQ(L::GetString("final_money2"), "1000000");
    EXPECT_EQ(L::GetInt("gem2"), 500);
    EXPECT_EQ(L::GetInt("pet_14"), 1);
    EXPECT_EQ(L::GetInt("cash_hair_Woman_N8"), 1);
    EXPECT_EQ(L::GetInt("cont_w_clothse[17]"), 1);
    EXPECT_EQ(L::GetInt("HowmanyPETOK"), 1);
}

TEST(ItemPicture, AWomansLookShowsTheWomensPictureAtItsOwnIndex) {
    // Owns the sprites while the banks hold bare pointers. Each sprite has its own heap
    // allocation, so the pointers stay valid as this vector grows.
    std::vector<std::unique_ptr<pf::Sprite>> made;
    auto bank = [&](int n) {
        std::vector<const pf::Sprite*> b;
        b.reserve(n);
        for (int i = 0; i < n; ++i)
            b.push_back(
                made.emplace_back(std::make_unique<pf::Sprite>("s", pf::Sprite::Kind::Png, pf::Vec2{1, 1}))
                    .get());
        return b;
    };
    WholeClass bridge;
    bridge.Hair_Man = bank(42);
    bridge.Hair_Woman = bank(42);
    bridge.Clothes_Man = bank(50);
    bridge.Clothes_Woman = bank(50);
    // The picture lookup reads its banks through this shared pointer. The bridge is a local
    // object, so the pointer is cleared at the end, before it could dangle into later tests.
    WholeClass::instance = &bridge;
    auto row = [](const char* id, const char* type, int sex) {
        ItemMenu r;
        r.ItemID = id;
        r.ItemType = type;
        r.sex = sex;
        return r;
    };
    // Every sprite is a separate object, so comparing pointers checks both the bank and the index.
    // Ids 2201, 1201 and 1101 land on the last entry of their banks, 41 or 49; a car has no
    // picture here.
    EXPECT_EQ(cashshop::ItemPicture(row("2201", "发型", 1)), bridge.Hair_Woman[41]);
    EXPECT_EQ(cashshop::ItemPicture(row("2045", "发型", 1)), bridge.Hair_Woman[4]);
    EXPECT_EQ(cashshop::ItemPicture(row("1201", "服饰", 1)), bridge.Clothes_Woman[49]);
    EXPECT_EQ(cashshop::ItemPicture(row("1101", "服饰", 0)), bridge.Clothes_Man[49]);
    EXPECT_EQ(cashshop::ItemPicture(row("1017", "服饰", 0)), bridge.Clothes_Man[17]);
    EXPECT_EQ(cashshop::ItemPicture(row("4001", "车", 0)), nullptr);
    WholeClass::instance = nullptr;
}

}  // namespace
