// The companions against the real home scene and tables: pet income, levels and walk; the lover's stages,
// payments and break-up; the child's prices; the date games' scores.
#include <gtest/gtest.h>

#include <filesystem>

#include "companions/child.h"
#include "companions/date_games.h"
#include "companions/love_common.h"
#include "companions/love_stages.h"
#include "companions/lover.h"
#include "companions/lover_prompts.h"
#include "companions/pet.h"
#include "companions/pet_income.h"
#include "home/walker.h"
#include "life/time_cont.h"
#include "platform/app.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "support/game_test.h"
#include "title/tutorial_state.h"

namespace {

using L = LocalDataManager;

// The fixture works through saved keys and static members. A test writes its saved values first
// and calls Home() after that, because the scene's components take them over when they start; a
// key written later may be missed by what was already loaded.
class HomeTest : public game_test::GameTest {
  protected:
    // One set of tables is assigned for the whole suite and shared by its tests, so a test must
    // not change it.
    static void SetUpTestSuite() { TxtManager::Instance = game_test::Tables(); }
    void SetUp() override {
        OpenGame();
        L::SetInt("present", 1);  // the landlord's welcome gems are given already
        // At 50 all four needs are well above the floor at which pet income stops, so a test that
        // wants no income lowers just one of them.
        for (const char* k : {"hp", "mp", "int", "happy"}) L::SetFloat(k, 50);
        // These are statics, which outlive the app of a single test. Without the reset, a rest or
        // an income share left by one test would change the next one.
        TimeCont::L_Minutes = TimeCont::L_Seconds = 0;
        PetPosition::bonuspercent = 0;
    }
    // The ASSERT ends only this helper, not the test that called it, so the checks after a failed
    // load still run and fail as well.
    void Home() {
        ASSERT_TRUE(app->world().LoadSceneNow("newone"));
        app->Step(1 / 60.0f);
    }
    // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
    // value; the message names the object that was looked for.
    template <class T>
    T& On(const char* object) {
        pf::Object* o = app->world().Find(object);
        EXPECT_NE(o, nullptr) << object;
        return *o->Get<T>();
    }
    PetPosition& pets() { return On<PetPosition>("PetController"); }
    Lovercont& lover() { return On<Lovercont>("Lover_window"); }
    // The number is stored unchecked, which lets tests own the gem pet (26) or a number outside
    // the table (100). Call it before Home().
    void OwnPet(int n) {
        L::SetInt("PetBuyOK", 1);
        L::SetInt("Pet_N", n);
    }
    // A lover who lives here and has a name.
    void LiveTogether() {
        // Level and threshold belong together: 500 is the threshold of level 1, 2000 that of level
        // 2. Favor is not written here, so a test that depends on its start value sets it itself.
        L::SetInt("Firsttime", 1);
        L::SetInt("Phone", 1);
        L::SetInt("Newlover", 1);
        L::SetInt("LoverLv", 1);
        L::SetInt("LoverMaxExp", 500);
    }
};

// ---- pets

TEST_F(HomeTest, PetYieldFollowsLevelModeAndShare) {
    struct Case {
        int mode, pet, level;
        float share;
        int coins;
    };
    // Pet 0 brings 10 a tick in mode 0 and 7 in modes 1 and 2; half the base more per level.
    const Case cases[] = {{0, 0, 1, 0, 10}, {0, 0, 3, 0, 20},  {0, 0, 3, 0.05f, 21},
                          {2, 0, 1, 0, 7},  {1, 0, 2, 0, 10},  {0, 26, 5, 0, 0},
                          {0, 27, 1, 0, 0}, {0, 100, 1, 0, 0}, {0, -1, 1, 0, 0}};
    // The result is cut to whole coins. Mode 0 at level 3 gives 10 + 2 × 5 = 20, and a share of
    // 0.05 makes it 21; mode 1 at level 2 gives 7 + 3.5 = 10.5, paid as 10. Pet 26 brings no coins
    // at any level tried here, since it pays in gems.
    for (const Case& c : cases) {
        L::GameDifficulty = c.mode;
        // The check keeps the test itself from writing outside the level array for numbers such as
        // 100 and -1.
        if (Pet::IsPet(c.pet)) PetPosition::Pet_level[c.pet] = c.level;
        PetPosition::bonuspercent = c.share;
        EXPECT_EQ(PetPosition::GetPetMoney(c.pet), c.coins) << "mode " << c.mode << " pet " << c.pet;
    }
}

TEST_F(HomeTest, MissingPetLevelsAreRepairedAtEveryStartAndRaisedOnesKept) {
    L::SetInt("Pet_5_level", 4);
    L::SetFloat("Pet_5_Max", 112.5f);
    // A saved threshold of 0 counts as missing, as an unsaved one does, and must come back as 50;
    // otherwise any experience at all would reach it.
    L::SetFloat("Pet_7_Max", 0);
    L::SetInt("monkeyandwolf", 1);
    L::SetInt("Pet_25_level", 3);
    L::GameDifficulty = 1;  // a mode whose own set-up flag was never written
    Home();                 // with no pet owned: the controller still runs
    EXPECT_EQ(PetPosition::Pet_level[5], 4);
    EXPECT_EQ(PetPosition::Pet_Max[5], 112.5f);
    EXPECT_EQ(PetPosition::Pet_level[6], 1);
    EXPECT_EQ(PetPosition::Pet_Max[6], 50);
    EXPECT_EQ(PetPosition::Pet_Max[7], 50);
    EXPECT_EQ(PetPosition::Pet_level[25], 3);
    // The start also fills the stored yield of each pet checked here, and it must agree with what
    // GetPetMoney works out from the repaired level.
    EXPECT_EQ(PetPosition::Pet_money[5], static_cast<int>(PetPosition::GetPetMoney(5)));
}

TEST_F(HomeTest, TheTourPutsEveryPetBackToLevelOneButKeepsExperience) {
    L::SetInt("Pet_3_level", 6);
    L::SetFloat("Pet_3_exp", 12);
    // The tour's step exists both as a saved key and as a static; both are set to 0 so that the
    // start sees a running tour whichever of them it reads.
    L::SetInt("Tutorial_Int", 0);
    TutorialCont::Tutorial_Int = 0;
    Home();
    // Level 6 falls to 1 and the threshold returns to 50 with it, while the 12 experience points
    // stay.
    EXPECT_EQ(PetPosition::Pet_level[3], 1);
    EXPECT_EQ(PetPosition::Pet_Max[3], 50);
    EXPECT_EQ(PetPosition::Pet_exp[3], 12);
}

TEST_F(HomeTest, CareClicksLevelUpBelowTheCapAndCountFromTheSavedTotal) {
    OwnPet(0);
    L::SetInt("Pet_0_level", 9);
    L::SetFloat("Pet_0_exp", 49);
    L::SetFloat("Pet_0_Max", 50);
    L::SetInt("Q_P_Friendly", 7);
    Home();
    // One click adds one point: 49 + 1 = 50 meets the threshold, so level 9 becomes 10, the
    // experience restarts at 0 and the next threshold is 75.
    pets().PetPointUp();
    EXPECT_EQ(L::GetInt("Pet_0_level"), 10);
    EXPECT_EQ(L::GetFloat("Pet_0_exp"), 0);
    EXPECT_EQ(L::GetFloat("Pet_0_Max"), 75);
    EXPECT_EQ(L::GetInt("Q_P_Friendly"), 8);  // not 1: the count was loaded before the first click
    // The static array is what a click counts from, so the test sets it directly and then reads
    // the saved key. 75 already meets the threshold of 75, yet at level 10 the click only makes it
    // 76.
    PetPosition::Pet_exp[0] = 75;
    pets().PetPointUp();  // at the cap the experience only grows
    EXPECT_EQ(L::GetInt("Pet_0_level"), 10);
    EXPECT_EQ(L::GetFloat("Pet_0_exp"), 76);
}

TEST_F(HomeTest, IncomeIsPaidOnlyWhileAllFourNeedsAreAboveTheFloor) {
    OwnPet(0);
    L::SetString("final_money2", "1000");
    Home();
    // The floor itself does not count as above it: 0.01 pays nothing, 0.02 pays the full tick. One
    // need on the floor is enough to stop the income while the other three stand at 50.
    L::SetFloat("mp", 0.01f);
    pets().Delay();
    EXPECT_EQ(L::GetString("final_money2"), "1000");
    L::SetFloat("mp", 0.02f);
    pets().Delay();
    EXPECT_EQ(L::GetString("final_money2"), "1010");
    // Delay() was called twice by hand. Had each call left a timer of its own running, this one
    // period would bring more than 10 coins and the total would pass 1020.
    Run(10.1f);  // one tick per period, not a second chain
    EXPECT_EQ(L::GetString("final_money2"), "1020");
}

TEST_F(HomeTest, TheGemPetStopsAtOneHundredFiftyADay) {
    OwnPet(26);
    L::SetInt("gem2", 0);
    // Starting at 149 leaves room for exactly one more gem: the first tick pays it and reaches
    // 150, and from then on neither a direct call nor the timer may add another.
    L::SetInt(PetPosition::WolfKey(), 149);
    Home();
    pets().Delay();
    EXPECT_EQ(L::GetInt("gem2"), 1);
    EXPECT_TRUE(pets().CheckWolfDayGemExceed());
    pets().Delay();
    EXPECT_EQ(L::GetInt("gem2"), 1);
    // Sixty-one seconds cover six income periods, so the limit is proven for the timer's own ticks
    // too.
    Run(61);
    EXPECT_EQ(L::GetInt("gem2"), 1);
}

TEST_F(HomeTest, APetNumberOutsideTheTableIsNoPet) {
    OwnPet(100);  // a lottery pet worn on the pet page leaves this behind
    L::SetString("final_money2", "500");
    Home();
    // Both calls must return before they use 100 as an index into the pet arrays; the money stays
    // at 500 and no pet card is shown.
    pets().Delay();
    pets().PetPointUp();
    EXPECT_EQ(L::GetString("final_money2"), "500");
    EXPECT_FALSE(app->world().Find("PetCard"));
}

TEST(PetWalk, DoorwaysAndStepLength) {
    pf::Vec2 to;
    // ASSERT is needed here because the coordinates read next mean something only when the doorway
    // is known; an unknown name returns false, as Room18 does below.
    ASSERT_TRUE(Pet::PortalTarget("Room9_launary_Potal_In", to));
    EXPECT_EQ(to.x, -11.6f);
    EXPECT_EQ(to.y, -24.9f);
    ASSERT_TRUE(Pet::PortalTarget("Room17_kitchen_Potal_Out", to));
    EXPECT_EQ(to.x, -624);
    EXPECT_FALSE(Pet::PortalTarget("Room18_Bed_Potal_In", to));
    // The step length counts twice: 16 × dt² a step, 0.32 units a second at 0.02 s.
    EXPECT_NEAR(Pet::StepVector(PetD::U, 0.02f).y * 50, 0.32f, 1e-5f);
    // At 0.01 s a step is 16 × 0.0001 = 0.0016, and a hundred of them make 0.16 units a second.
    // Half the step time halves the speed, so the pet's pace depends on the fixed step.
    EXPECT_NEAR(Pet::StepVector(PetD::L, 0.01f).x * 100, -0.16f, 1e-5f);
    EXPECT_EQ(Pet::StepVector(PetD::S, 0.02f).x, 0);
}

// The first house's walls stop the pet, whichever way it walks (it may lean into a wall, never through it).
TEST_F(HomeTest, PetWalksInsideTheRoom) {
    OwnPet(3);
    Home();
    pf::Object& pet = *app->world().Find("Pet");
    for (int leg = 0; leg < 8; ++leg) {
        // The directions 1 to 4 are gone through twice, ten seconds each. The second round starts
        // wherever the first one left the pet, which brings it to the walls from other positions.
        Pet::PetD_N = 1 + leg % 4;
        Run(10);
        pf::Vec2 p = pet.localPosition();
        EXPECT_GT(p.y, -264) << "leg " << leg;
        EXPECT_LT(p.y, 294) << "leg " << leg;
        EXPECT_GT(p.x, -484) << "leg " << leg;
        EXPECT_LT(p.x, 84) << "leg " << leg;
    }
}

// ---- the lover

TEST_F(HomeTest, AnswersTurnOnlyOnAChangeAndOnlyTheOpenPhoneIsTold) {
    int calls = 0;
    Lovercont::RefreshAnswerCall = [&](bool) { ++calls; };
    // The answer state is static, so the value found here is put back afterwards and later steps
    // start from it.
    bool was = Lovercont::ShowAnswer();
    Lovercont::SetShowAnswer(was);
    EXPECT_EQ(calls, 0);
    Lovercont::SetShowAnswer(!was);
    EXPECT_EQ(calls, 1);
    Lovercont::SetShowAnswer(was);

    // From here on a real phone takes over the callback. The counting lambda holds a local
    // variable by reference and must not survive the test, which the last check confirms.
    LiveTogether();
    Home();
    lover().TalkLover();
    app->Step(1 / 60.0f);
    pf::Object* copy = app->world().Find("Smartphone(Clone)");
    ASSERT_TRUE(copy);
    // The owner must be the phone opened by the talk, not the one in the lover window's tab, since
    // only the open phone may be told.
    EXPECT_EQ(Lovercont::RefreshAnswerOwner, copy->Get<Lover_phone>());
    app->world().Destroy(copy);
    app->Step(1 / 60.0f);
    EXPECT_FALSE(Lovercont::RefreshAnswerCall);  // nothing is left to call into a window that is gone
}

TEST_F(HomeTest, APhoneOpenedDuringARestKeepsItsAnswersClosed) {
    LiveTogether();
    // A rest of 1 min 20 s is still running when the scene starts, so the phone has to take its
    // state from the clock and not from its default.
    TimeCont::L_Minutes = 1;
    TimeCont::L_Seconds = 20;
    Home();
    lover().Openwindow();
    app->Step(1 / 60.0f);
    EXPECT_FALSE(Lovercont::ShowAnswer());
    EXPECT_FALSE(app->world().Find("Smartphone/answers"));
}

TEST_F(HomeTest, TheLoverLevelRisesAtItsThresholdAndDropsTheRest) {
    LiveTogether();
    // 497 is below the threshold of 500, and a single answer carries it over. What goes beyond 500
    // is not carried to level 2: favor restarts at 0 against the new threshold of 2000.
    L::SetInt("favor", 497);
    Home();
    lover().Openwindow();
    app->Step(1 / 60.0f);
    On<Lover_phone>("Smartphone").Answer2_btn();
    EXPECT_EQ(L::GetInt("LoverLv"), 2);
    EXPECT_EQ(L::GetInt("favor"), 0);
    EXPECT_EQ(L::GetInt("LoverMaxExp"), 2000);
    EXPECT_EQ(L::GetInt("Firsttime"), 1);
}

TEST_F(HomeTest, ABreakUpCostsExactlyOneHundredGemsAndClearsTheLaterStages) {
    // 99 and 100 stand on either side of the price. Each pass writes its state again and reloads
    // the scene, so nothing from the refused break-up reaches the paid one.
    for (int gems : {99, 100}) {
        LiveTogether();
        L::SetInt("gem2", gems);
        for (const char* k : {"LoverLv2", "favor3", "love_haveChild"}) L::SetInt(k, 2);
        L::SetInt("love_ranGame", 40);
        Home();
        pf::Template* t = pf::Resources::GetTemplate("Confrim_notice");
        pf::Object* popup = love::Popup(app->world(), *t, lover().owner());
        // Key 0 makes this shared notice the break-up question; the key has to be set before the
        // button is pressed.
        popup->Get<Confrim_notice>()->SetTxtKey(0);
        app->Step(1 / 60.0f);
        popup->Get<Confrim_notice>()->Btn();
        app->Step(1 / 60.0f);
        EXPECT_FALSE(app->world().Find("Confrim_notice(Clone)")) << "a second tap cannot pay twice";
        if (gems == 99) {
            EXPECT_TRUE(app->world().Find("No_gem_notice(Clone)"));
            EXPECT_EQ(L::GetInt("gem2"), 99);
            EXPECT_EQ(L::GetInt("Phone"), 1);
            EXPECT_EQ(L::GetInt("LoverLv2"), 2);
            continue;
        }
        EXPECT_EQ(L::GetInt("gem2"), 0);
        EXPECT_EQ(L::GetInt("Phone"), 0);
        EXPECT_EQ(L::GetInt("Newlover"), 0);
        // HasKey shows that the later stages are erased and not merely set to 0, so the next lover
        // starts as if they had never been saved. The date game roll in love_ranGame is kept.
        for (const char* k : {"LoverLv2", "favor3", "love_haveChild"}) EXPECT_FALSE(L::HasKey(k)) << k;
        EXPECT_EQ(L::GetInt("love_ranGame"), 40);
        // The break-up also leaves a look for the next lover, whose hair number must be at least
        // 1.
        EXPECT_GE(L::GetInt("L_Hair_N"), 1);
    }
}

TEST_F(HomeTest, TheSexOfALoverStillOnThePhoneCannotBeChanged) {
    L::SetInt("Firsttime", 1);
    L::SetInt("gem2", 500);
    Home();
    // This lover has only been met on the phone, as Newlover was never set. The request must end
    // before the confirmation opens, although 500 gems are there, and nothing may be charged.
    lover().Reallychange();
    app->Step(1 / 60.0f);
    EXPECT_FALSE(app->world().Find("Confrim_notice(Clone)"));
    EXPECT_EQ(L::GetInt("gem2"), 500);
}

TEST_F(HomeTest, MarriageFavorNamesTheChildFromLevelOneOnAndMayGoNegative) {
    LiveTogether();
    // A value of 1 here is what opens tab 2, the marriage page, for a lover who lives here.
    L::SetInt("LoverLv2", 1);
    L::SetInt("favor3", 490);
    Home();
    lover().Openwindow();
    On<LoveTable>("lovetable").ClickBtn(2);
    app->Step(1 / 60.0f);
    Love3& marriage = On<Love3>("LovePage3");
    // 490 + 10 = 500 meets the threshold exactly, so equality is enough for the level. Favor
    // returns to 0 and the page asks for the child's name.
    marriage.AddFavor(10);
    EXPECT_EQ(L::GetInt("LoverLv3"), 1);
    EXPECT_EQ(L::GetInt("favor3"), 0);
    EXPECT_EQ(L::GetInt("LoverMaxExp3"), 500);
    EXPECT_TRUE(app->world().Find("LovePage3/kidname"));
    // Nothing holds favor at 0: from 0 a loss of 2 is saved as -2.
    marriage.AddFavor(-2);
    EXPECT_EQ(L::GetInt("favor3"), -2);
    // Unnamed at level 2 the child is still asked for when the page opens again.
    L::SetInt("LoverLv3", 2);
    // Going to tab 0 and back closes the page and opens it again, so the naming is decided afresh
    // from the saved level and the missing name.
    On<LoveTable>("lovetable").ClickBtn(0);
    On<LoveTable>("lovetable").ClickBtn(2);
    app->Step(1 / 60.0f);
    EXPECT_TRUE(app->world().Find("LovePage3/kidname"));
}

TEST_F(HomeTest, OneFavorMarkerShowsPerHundredBelowFourHundred) {
    Home();
    // Marker 0 stands for anything below 100, a damaged negative favor too; from 400 on none shows.
    const std::pair<int, int> cases[] = {{-3, 0},  {99, 0},  {100, 1}, {199, 1}, {200, 2},
                                         {299, 2}, {300, 3}, {399, 3}, {400, -1}};
    // The second number is the marker expected to show, one per full hundred: 299 shows marker 2.
    // For 400 it is -1, which equals no index, so all four must be hidden.
    for (auto [favor, shown] : cases) {
        Lovercont::favor = favor;
        lover().Setgem_img();
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(lover().gem_img[m]->activeSelf(), m == shown) << "favor " << favor << " marker " << m;
    }
}

TEST_F(HomeTest, ANameConfirmedWithoutItsAskerIsGivenOnTheTabsPhone) {
    L::SetInt("Firsttime", 1);
    Home();
    lover().Openwindow();
    app->Step(1 / 60.0f);
    ASSERT_TRUE(app->world().Find("Smartphone/naming"));
    app->world().Find("Smartphone/naming/card/field")->Get<pf::InputField>()->SetText("阿北");
    // The notice is opened without being told who asked. Confirming it must therefore find the
    // phone in the tab by itself and take the name typed there.
    pf::Object* popup =
        love::Popup(app->world(), *pf::Resources::GetTemplate("Confrim_notice"), lover().owner());
    app->Step(1 / 60.0f);
    popup->Get<Confrim_notice>()->Btn();
    EXPECT_EQ(L::GetInt("Newlover"), 1);
    EXPECT_EQ(L::GetString("Lovername"), "阿北");
}

TEST_F(HomeTest, ADamagedThresholdIsTheOneItsLevelGivesNotALevelAtEveryAnswer) {
    LiveTogether();
    L::SetInt("LoverLv", 2);
    // A threshold of 0, or the -5 below, would be met by any favor, so every answer would raise
    // the level. The start replaces it with the one that belongs to the level, 2000 for level 2.
    L::SetInt("LoverMaxExp", 0);
    L::SetInt("LoverLv2", 1);
    L::SetInt("LoverMaxExp2", -5);
    Home();
    EXPECT_EQ(L::GetInt("LoverMaxExp"), 2000);
    lover().Openwindow();
    On<Lover_phone>("Smartphone").Answer1_btn();
    EXPECT_EQ(L::GetInt("LoverLv"), 2);
    EXPECT_EQ(L::GetInt("favor"), 1);
    On<LoveTable>("lovetable").ClickBtn(1);
    // The purchase adds one favor. With -5 left in place that would already be a level, so
    // LoverLv2 staying at 1 shows that the second threshold was repaired too.
    On<Love2>("LovePage2").BuyItem_1();
    EXPECT_EQ(L::GetInt("LoverLv2"), 1);
    EXPECT_EQ(L::GetInt("favor2"), 1);
}

TEST_F(HomeTest, LockedTabsStayOnTheOpenPage) {
    L::SetInt("Firsttime", 1);
    Home();
    lover().Openwindow();
    LoveTable& tabs = On<LoveTable>("lovetable");
    // With only Firsttime saved the other three tabs are locked; finding the phone after each
    // click shows that page 0 was never closed.
    for (int tab : {1, 2, 3}) {
        tabs.ClickBtn(tab);
        EXPECT_TRUE(app->world().Find("Smartphone")) << tab;
    }
}

// ---- the child

TEST(Child, StepsAndPricesGrowThreefoldAndSaturate) {
    struct Case {
        int age;
        int64_t done, steps, rest;
    };
    // Steps are 10 × 3^(age - 1), and each missing step costs 100,000. Age 2 needs 30 steps, or
    // 3,000,000. At 29 the steps still fit 64 bits but their price does not; at 39 neither does.
    // Both then stop at the largest value instead of wrapping round to a negative price.
    const int64_t kMax = std::numeric_limits<int64_t>::max();
    const Case cases[] = {{1, 0, 10, 1'000'000},
                          {1, 9, 10, 100'000},
                          {2, 0, 30, 3'000'000},
                          {19, 0, 3'874'204'890, 387'420'489'000'000},
                          {29, 0, 228'767'924'549'610, kMax},
                          {39, 0, kMax, kMax},
                          {60, 5, kMax, kMax},
                          {3, 90, 90, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(LoveKid::StepsOf(c.age), c.steps) << c.age;
        EXPECT_EQ(LoveKid::RestPrice(c.age, c.done), c.rest) << c.age;
    }
    EXPECT_EQ(LoveKid::StepsOf(41), kMax);
}

TEST(Child, AgeAndEffectTexts) {
    EXPECT_EQ(LoveKid::AgeText(11), "11月");
    EXPECT_EQ(LoveKid::AgeText(12), "1年0月");
    EXPECT_EQ(LoveKid::AgeText(25), "2年1月");
    // The effect is the first text plus the second times the level, written in three ways: 0.05 +
    // 2 × 0.01 as +7%, -0.03 + 0.01 as -0.02, and 5 + 2 × 5 as +15.
    KidTalentMenu share{1, "", "", 0, "0.05", "0.01", 1, 100, 60};
    EXPECT_EQ(LoveKid::EffectText(share, 0), "+5%");
    EXPECT_EQ(LoveKid::EffectText(share, 2), "+7%");
    KidTalentMenu shy{2, "", "", 1, "-0.03", "0.01", 0, 60, 60};
    EXPECT_EQ(LoveKid::EffectText(shy, 1), "-0.02");
    KidTalentMenu coins{3, "", "", 4, "5", "5", 0, 120, 60};
    EXPECT_EQ(LoveKid::EffectText(coins, 2), "+15");
}

TEST_F(HomeTest, ADamagedChildAgeReadsAsOneThatCanBe) {
    // Ages below 1 read as 1. The largest int reads as one less, so that adding a month to it
    // cannot overflow.
    const std::pair<int, int> cases[] = {
        {-1, 1}, {0, 1}, {5, 5}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 1}};
    for (auto [saved, read] : cases) {
        LocalDataManager::SetInt(LoveKid::kidAge_key, saved);
        EXPECT_EQ(LoveKid::SavedAge(), read) << saved;
    }
}

TEST(Child, EveryChildLookHasItsEightFrames) {
    for (int id = 0; id < 5; ++id)
        for (int frame = 0; frame < 8; ++frame) {
            const pf::Sprite* s = love::ChildFrame(id, frame);
            ASSERT_NE(s, nullptr) << id << " " << frame;
            // The file name joins a 1 with the look, then the frame: look 3 at frame 5 is 13_5.
            EXPECT_EQ(s->name(), "newchar/OXTDWOMAN/1" + std::to_string(id) + "_" + std::to_string(frame));
        }
}

// ---- the date games

TEST(DateGames, WhackFavorIsTheHitShareCutToWholeTenths) {
    // Favor is ten times the hits over all strikes, cut down: 2 of 3 gives 6, 1 of 12 gives 0. A
    // game without a single strike is 0 and must not divide by zero.
    const std::array<int, 3> cases[] = {{5, 0, 10}, {0, 7, 0}, {2, 1, 6}, {1, 11, 0}, {9, 1, 9}, {0, 0, 0}};
    for (auto [hits, misses, favor] : cases)
        EXPECT_EQ(GameMgr_2::FavorOf(hits, misses), favor) << hits << "/" << misses;
}

TEST(DateGames, TapRaceScore) {
    struct Case {
        int taps, base, blocks, total, favor;
    };
    // A tap is worth 10 and a block adds 30 to the total; each full 400 of the total is one favor,
    // up to 10. 387 taps give 3870 + 4 × 30 = 3990 and favor 9, one tap more gives 4000 and favor
    // 10. At 1000 taps the cap holds favor at 10.
    const Case cases[] = {{0, 0, 0, 0, 0},
                          {39, 390, 0, 390, 0},
                          {79, 790, 0, 790, 1},
                          {100, 1000, 1, 1030, 2},
                          {387, 3870, 4, 3990, 9},
                          {388, 3880, 4, 4000, 10},
                          {1000, 10000, 12, 10360, 10}};
    for (const Case& c : cases) {
        GameMgr_3::Score s = GameMgr_3::ScoreOf(c.taps);
        EXPECT_EQ(s.base, c.base) << c.taps;
        EXPECT_EQ(s.blocks, c.blocks) << c.taps;
        EXPECT_EQ(s.total, c.total) << c.taps;
        EXPECT_EQ(s.favor, c.favor) << c.taps;
    }
}

TEST_F(HomeTest, ARaceReachedByBothInOneFrameIsThePlayersAndPaysOnce) {
    Home();
    pf::Template* t = pf::Resources::GetTemplate("newui/rail/rail");
    pf::Object* race = app->world().Instantiate(*t, app->world().Find("Lover_window"));
    RaceMgr& r = *race->Get<RaceMgr>();
    std::vector<int> results;
    r.SetEndCall([&](int favor) { results.push_back(favor); });
    app->Step(1 / 60.0f);
    // The race is set running by hand at top speed with both runners at 1899, so that a single
    // frame takes both over the finish. Result 1 is the player's win.
    r._start = true;
    r._speed = RaceMgr::kTopSpeed;
    r.man1->SetAnchoredPosition({1899, r.man1->anchoredPosition().y});
    r.man2->SetAnchoredPosition({1899, r.man2->anchoredPosition().y});
    r.RaceFrame();
    EXPECT_EQ(r._result, 1);
    // The loop has a bound so that a race which never ends fails the next check instead of hanging
    // the test.
    for (int i = 0; i < 30 && r._start; ++i) r.RaceFrame();
    EXPECT_FALSE(r._start);
    EXPECT_EQ(r._favor, RaceMgr::kWinFavor);
    // Closing twice must report once: the list would hold two favors if the second call reached
    // the callback again.
    r.Close();
    r.Close();
    EXPECT_EQ(results, std::vector<int>{RaceMgr::kWinFavor});
}

}  // namespace

namespace {

// ---- the lover's reply timer, the date's pause of the avatar and the new-lover offer

// After an answer the lover at home rests 178 s: the bubble is gone, the lover cannot be tapped and the
// phone button counts down; a resumed calendar keeps one tick chain, so the rest is as long as ever.
TEST_F(HomeTest, TheLoverRestsAfterAnAnswerThenSpeaksAgain) {
    LiveTogether();
    Home();
    pf::World& w = app->world();
    ASSERT_TRUE(w.Find("LoverFigure") && w.Find("Btn_phone"));
    pf::Object* bubble = w.Find("LoverFigure")->FindChild("notice");
    pf::Object* countdown = w.Find("Btn_phone")->FindChild("love_time");
    ASSERT_TRUE(bubble && countdown);
    lover().TalkLover();
    app->Step(1 / 60.0f);
    w.Find("Smartphone(Clone)")->Get<Lover_phone>()->Answer2_btn();
    app->Step(1 / 60.0f);
    // 178 s is 2 min 58 s, and the minutes must be saved by the first frame after the answer.
    EXPECT_EQ(L::GetInt("L_SavedMinute"), 2) << "a quit in the rest's first second would end it";
    Run(2);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_FALSE(w.Find("LoverFigure/look")->Get<pf::Button>()->interactable());
    EXPECT_TRUE(countdown->activeSelf());
    EXPECT_FALSE(Lovercont::ShowAnswer());
    // Each of these calls could start another tick chain. With two chains the rest would be over
    // in half the time, well inside the 170 s that follow.
    for (int i = 0; i < 3; ++i) On<TimeCont>("TimeController").ResumeCalendar();
    Run(170);
    EXPECT_FALSE(bubble->activeSelf()) << "the rest ran out early: more than one tick chain";
    // 2 + 170 = 172 s is still inside the rest of 178 s; ten more seconds take it past the end.
    Run(10);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_TRUE(w.Find("LoverFigure/look")->Get<pf::Button>()->interactable());
    EXPECT_FALSE(countdown->activeSelf());
    EXPECT_TRUE(Lovercont::ShowAnswer());
}

// A date stops the player walking in the room; the game's result lets them walk again.
TEST_F(HomeTest, ADateHoldsTheAvatarUntilItsGameReportsItsResult) {
    LiveTogether();
    L::SetInt("LoverLv2", 1);
    L::SetInt("love_ranGame", 80);  // the bathhouse tap race
    Home();
    lover().Openwindow();
    On<LoveTable>("lovetable").ClickBtn(2);
    app->Step(1 / 60.0f);
    // The reference is held across the whole date, which works because the game opens over the
    // home scene and does not replace it.
    Char& avatar = *app->world().Find("room_window/RoomArea/House/Char")->Get<Char>();
    On<Love3>("LovePage3").StartGame();
    app->Step(1 / 60.0f);
    EXPECT_TRUE(avatar._stopMove);
    pf::Object* game = app->world().Find("jjim(Clone)");
    ASSERT_TRUE(game);
    // Closing the game is what reports its result, and that report sets the avatar free again.
    game->GetInChildren<GameMgr_3>()->CloseGame();
    app->Step(1 / 60.0f);
    EXPECT_FALSE(avatar._stopMove);
}

// A lover who left (stage 2) is offered again in months 3, 5, 9 and 11 only; a lover at home never.
TEST_F(HomeTest, ANewLoverIsOfferedOnlyAfterALoverLeftAndOnlyInItsMonths) {
    struct Case {
        int stage, month;
        bool offered;
    };
    for (const Case c : {Case{2, 3, true}, Case{2, 5, true}, Case{2, 9, true}, Case{2, 11, true},
                         Case{2, 4, false}, Case{1, 3, false}, Case{0, 9, false}}) {
        // The scene is loaded again for each case, so an offer opened by an earlier case cannot be
        // found by a later one. The last three cases fail on one condition at a time: the month
        // for stage 2, the stage for months 3 and 9.
        L::SetInt("Phone", c.stage);
        Home();
        Lovercont::OfferNewLover(app->world(), c.month);
        app->Step(1 / 60.0f);
        EXPECT_EQ(app->world().Find("NewLover(Clone)") != nullptr, c.offered) << c.stage << " " << c.month;
    }
}

}  // namespace
