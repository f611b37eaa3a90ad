// The activity scene: its rules on their own, then the scene itself in a headless app on a fresh save.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "activities/activity_panels.h"
#include "activities/activity_rules.h"
#include "activities/activity_scene.h"
#include "activities/club_dance.h"
#include "cashshop/quests.h"
#include "home/char_state.h"
#include "home/home_hub.h"
#include "home/home_menu.h"
#include "life/bar_cont.h"
#include "life/event_cont.h"
#include "life/time_buff.h"
#include "looks/look_rules.h"
#include "looks/lover_look.h"
#include "looks/outfit_layer.h"
#include "looks/previews.h"
#include "platform/app.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "support/game_test.h"
#include "title/char_select.h"
#include "title/tutorial_state.h"

namespace {

using namespace activity;
using L = LocalDataManager;

TEST(ActivityRules, PayFollowsLevelTierAndBuffs) {
    struct Case {
        int job;
        float level, point;
        int64_t pay;
    };
    const Case cases[] = {
        {0, 1, 0, 17'850},                           // 21,000 less 15 %
        {0, 1, 19.99f, 17'850}, {0, 1, 20, 18'900},  // exactly 20 is the second tier
        {0, 1, 74.9f, 23'100},                       // +10 %
        {0, 1, 75, 24'150},                          // exactly 75 is the top tier
        {4, 2, 55, 52'800},                          // the cafe steps by 4,000, and exactly 55 is +10 %
        {9, 20, 100, 517'500},
    };
    for (const Case& c : cases) EXPECT_EQ(JobPay(c.job, c.level, c.point), c.pay) << c.job << " " << c.point;
    EXPECT_EQ(ListedRunPay(17'850, false, false), 89'250);
    EXPECT_EQ(ListedRunPay(17'850, true, false), 133'875);
    EXPECT_EQ(ListedRunPay(17'850, true, true), 133'875);  // the buffs never stack
    EXPECT_EQ(ListedRunPay(517'500, false, false), 2'587'500);
    EXPECT_EQ(WorkdayPay(10'000, true, true, 0), 15'000);
    EXPECT_EQ(WorkdayPay(10'000, false, true, 0.1f), 13'200);
    EXPECT_EQ(WithBonus(10'000, 0.5f), 15'000);
}

TEST(ActivityRules, ALevelRisesByOneAtAStartAndJobsStopAtTwenty) {
    struct Case {
        float level, exp;
        bool capped;
        float levelAfter, expAfter;
    };
    const Case cases[] = {
        {0, 0, true, 1, 0},                               // a record never stored
        {4, 20, true, 5, 0},                              // 20 of 20 needed
        {4, 19, true, 4, 19},    {20, 100, true, 20, 0},  // capped: the bar empties, the level stays
        {20, 100, false, 21, 0}, {3, 40, true, 4, 0},     // a full bar and more still gives one level
    };
    for (const Case& c : cases) {
        float level = c.level, exp = c.exp;
        LevelUp(level, exp, c.capped);
        EXPECT_EQ(level, c.levelAfter);
        EXPECT_EQ(exp, c.expAfter);
    }
}

TEST(ActivityRules, HeadsBySheetAndView) {
    struct Case {
        int hair, sex;
        View view;
        std::optional<HeadPick> pick;
    };
    const Case cases[] = {
        {0, 0, View::Back, HeadPick{0, 3}},   {29, 1, View::Back, HeadPick{1, 119}},
        {5, 1, View::Front, HeadPick{1, 21}}, {30, 0, View::Back, HeadPick{2, 15}},
        {30, 1, View::Side, HeadPick{2, 2}},  {33, 0, View::Back, HeadPick{2, 27}},
        {33, 1, View::Back, HeadPick{2, 27}}, {38, 0, View::Back, HeadPick{2, 89}},
        {38, 1, View::Back, HeadPick{2, 85}}, {39, 1, View::Front, HeadPick{2, 95}},
        {41, 0, View::Back, HeadPick{2, 31}}, {41, 1, View::Back, HeadPick{2, 35}},
        {42, 0, View::Back, std::nullopt},    {-1, 0, View::Back, std::nullopt},
        {3, 2, View::Back, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(HeadFor(c.hair, c.sex, c.view), c.pick) << c.hair << " " << c.sex;
}

TEST(ActivityRules, StudyGainAndTheHouseKeptInRange) {
    EXPECT_FLOAT_EQ(StudyGain(0, 0, 0, 1), 0.315f);
    EXPECT_FLOAT_EQ(StudyGain(1, 0, 0, 1), 0.21f);
    EXPECT_FLOAT_EQ(StudyGain(0, 12, 0, 1), StudyGain(0, 10, 0, 1));  // the lover counts up to 10
    EXPECT_FLOAT_EQ(StudyGain(0, -40, 0, 1), StudyGain(0, 0, 0, 1));  // and a damaged level takes nothing
    EXPECT_FLOAT_EQ(StudyGain(0, 0, 0, 17), 0.45f);
    EXPECT_FLOAT_EQ(StudyGain(0, 0, 0, 40), StudyGain(0, 0, 0, 17));  // a house past 17 is 17
    EXPECT_FLOAT_EQ(StudyGain(0, 0, 0, 0), StudyGain(0, 0, 0, 1));
    EXPECT_EQ(ClampSchoolYear(0), 1);
    EXPECT_EQ(ClampSchoolYear(7), 4);
    EXPECT_EQ(UsableTabs(1), 1);
    EXPECT_EQ(UsableTabs(3), 6);
    EXPECT_EQ(UsableTabs(4), 10);
    const Pace both = PaceFor(true, true);
    EXPECT_FLOAT_EQ(both.albaTime, 0.66f);
    EXPECT_FLOAT_EQ(both.examTime, 5.94f);
    EXPECT_FLOAT_EQ(PaceFor(false, true).stepDelay, 0.66f);
}

TEST(ActivityRules, TheTappingGameScoresAndFrames) {
    EXPECT_EQ(Combo(799), 0);
    EXPECT_EQ(Combo(800), 1);
    EXPECT_EQ(FinalScore(1000), 1030);
    EXPECT_EQ(MaximumReward(1030), 5);
    EXPECT_EQ(MaximumReward(2399), 11);
    EXPECT_EQ(MaximumReward(2400), 12);
    EXPECT_EQ(MaximumReward(9000), 12);
    EXPECT_EQ(MoneyReward(5000), 500'000);
    EXPECT_EQ(TapGain(true, 5), 15);
    EXPECT_EQ(TapGain(false, 5), 10);
    const std::pair<int, std::optional<int>> frames[] = {{199, 0}, {200, std::nullopt}, {400, std::nullopt},
                                                         {401, 1}, {600, std::nullopt}, {601, 2},
                                                         {801, 0}, {3199, 2},           {3200, std::nullopt}};
    for (auto [score, frame] : frames) EXPECT_EQ(PlaceFrame(score), frame) << score;
}

// The scene "ptj" on a fresh save, after the tour, in a chosen mode.
class ActivitySceneTest : public game_test::GameTest {
  protected:
    void SetUp() override {
        OpenGame();
        for (const char* key : {"hp", "mp", "int", "happy"}) L::SetFloat(key, 50);
        L::SetFloat("st", 100);
        L::SetInt("Grade", 1);
        L::SetInt("OneMonth", 3);
        L::SetInt("Room_N", 1);
        L::SetString("final_money2", "100000");
        S2_4::Q_AlbaN = S2_4::cafeAlba = S2_4::Albapaybuff = 0;
        S2_4::Buff_pluspay = 0;
    }
    void Enter(int mode) {
        scene_controll_2::Ptj_N = mode;
        ASSERT_TRUE(app->world().LoadSceneNow("ptj"));
        Run(0.1f);
    }
    S2_4& scene() { return *app->world().Find("vek")->Get<S2_4>(); }
    bool Interactable(const char* name) { return app->world().Find(name)->Get<pf::Button>()->interactable(); }
};

TEST_F(ActivitySceneTest, AJobRunPaysFiveDaysAndTheResultSavesWhatTheRunChanged) {
    L::SetInt("cafeAlba", 4);  // counted in an earlier visit that no screen loaded this time
    L::SetInt("Q_AlbaN", 7);
    L::SetInt("Room_N", 5);
    L::SetFloat("st", 3);
    for (const char* key : {"hp_Maxpoint", "mp_Maxpoint", "int_Maxpoint", "happy_Maxpoint"})
        L::SetFloat(key, 60);
    Enter(1);
    scene().CallHandler("btn_cafe_ptj");
    // A trip to the cash shop would restart the scene and lose the run.
    EXPECT_FALSE(Interactable("btn_cash"));
    EXPECT_FALSE(Interactable("btn_back_ptj"));
    const int64_t pay = S2_4::AlbaPayMoney;
    EXPECT_EQ(pay, JobPay(4, 1, 0));  // computed from the table as the job was chosen
    Run(20);
    EXPECT_EQ(L::GetString("final_money2"), std::to_string(100'000 + 5 * pay));
    EXPECT_EQ(L::GetFloat("st"), 0);   // 3 - 5 is stored as 0
    EXPECT_EQ(L::GetFloat("hp"), 35);  // the stats are saved with the pay
    // The run is counted with its pay too, so a quit on the result panel loses none of it; the way home
    // (tapped twice before the home loads) counts nothing more.
    for (bool home : {false, true}) {
        if (home) {
            scene().GoToHome();
            scene().GoToHome();
        }
        EXPECT_EQ(L::GetInt("cafeAlba"), 5) << home;
        EXPECT_EQ(L::GetInt("Q_AlbaN"), 8) << home;
        EXPECT_EQ(L::GetInt("AlbaDeath5"), 1) << home;
        EXPECT_EQ(L::GetFloat("Alba_exp[4]0"), 1) << home;
    }
    EXPECT_EQ(EventCont::Plus_MONEY, 5 * pay);
}

TEST_F(ActivitySceneTest, ARefusedJobLeftByTheBackButtonDoesNotCountAsTheNextRun) {
    Enter(1);
    scene().CallHandler("btn_aca_ptj");  // needs maxima of 150: refused
    EXPECT_EQ(S2_4::_Alba_N, 10);
    EXPECT_NE(app->world().Find("tip2(Clone)"), nullptr);
    Enter(2);
    scene().CallHandler("btn_sub_class");
    Run(40);
    scene().GoToHome();
    EXPECT_EQ(L::GetInt("AlbaDeath10"), 0);
    EXPECT_EQ(L::GetFloat("Alba_exp[9]0"), 0);
}

TEST_F(ActivitySceneTest, TheRebirthBonusRaisesThePayAndTheListedPay) {
    L::SetFloat("Buff_pluspay", 0.5f);
    Enter(1);
    auto* pay = app->world().Find("page0/rows/row1/pay")->Get<pf::Label>();
    EXPECT_EQ(pay->text(), "133,875");  // 17,850 x 1.5 for five days
    scene().CallHandler("btn_event_ptj");
    EXPECT_EQ(S2_4::AlbaPayMoney, 26'775);
    // With no job chosen the stored pay is left as it is.
    S2_4::_Alba_N = 0;
    scene().SetAlbaPayMoney();
    EXPECT_EQ(S2_4::AlbaPayMoney, 26'775);
}

TEST_F(ActivitySceneTest, ThePermanentPayBuffCostsTwoHundredGemsAndIsRefusedWithFewer) {
    L::SetInt("gem2", 199);
    Enter(1);
    scene().Paybufftest();
    EXPECT_EQ(L::GetInt("gem2"), 199);
    EXPECT_EQ(L::GetInt("Albapaybuff"), 0);
    EXPECT_NE(app->world().Find("No_gem_notice(Clone)"), nullptr);
    Run(2.5f);
    EXPECT_EQ(app->world().Find("No_gem_notice(Clone)"), nullptr);
    L::SetInt("gem2", 400);
    scene().Paybufftest();
    scene().Paybufftest();  // a second confirm buys nothing more
    EXPECT_EQ(L::GetInt("gem2"), 200);
    EXPECT_EQ(S2_4::Albapaybuff, 1);
    EXPECT_FALSE(Interactable("paybuff_inapp"));
    EXPECT_EQ(app->world().Find("page0/rows/row1/pay")->Get<pf::Label>()->text(), "133,875");
}

TEST_F(ActivitySceneTest, AClassTakesFiveThousandAndKeepsItsPointsOnTheResultPanel) {
    L::SetInt("Grade", 0);  // a year outside 1..4 still has a room
    L::SetInt("Room_N", 3);
    Enter(2);
    EXPECT_EQ(app->world().Find("list_subjects/head/fee")->Get<pf::Label>()->text(), "-5,000G");
    scene().CallHandler("btn_E_class");
    EXPECT_FALSE(Interactable("btn_cash"));
    Run(40);
    ASSERT_TRUE(app->world().Find("result_class"));
    EXPECT_EQ(L::GetString("final_money2"), "95000");
    EXPECT_NEAR(L::GetFloat("point"), 10 * StudyGain(0, 0, 0, 3), 1e-4);  // saved before the way home
    EXPECT_NEAR(L::GetFloat("int"), 30, 1e-4);                            // E costs int twice
    EXPECT_EQ(L::GetInt("Q_StudyN"), 1);
    scene().GoToHome();
    EXPECT_EQ(EventCont::Plus_MONEY, -5000);
    EXPECT_EQ(L::GetInt("BackFromAlba"), 2);
    EXPECT_EQ(L::GetInt("Q_StudyN"), 1);
    EXPECT_GT(ButtonCont::Plus_Point, 3);
    // The home shows the gain once and clears it, so that no later event can add it a second time.
    Run(0.5f);
    ASSERT_EQ(app->world().sceneName(), "newone");
    EXPECT_EQ(ButtonCont::Plus_Point, 0);
}

TEST_F(ActivitySceneTest, AnOutingChargesMoreThanTheWalletHoldsNeverAndCountsNoTapAfterTheClock) {
    L::SetString("final_money2", "50000");
    Enter(4);
    scene().CallHandler("btn_pub");  // 50,000 in a wallet of 50,000: refused
    EXPECT_EQ(L::GetInt("street_pub", 1), 1);
    EXPECT_EQ(L::GetString("final_money2"), "50000");
    Wallet::SaveMoney(50'001);
    scene().CallHandler("btn_health");
    EXPECT_EQ(L::GetString("final_money2"), "1");
    EXPECT_EQ(L::GetInt("street_health"), 2);
    EXPECT_FALSE(Interactable("btn_cash"));  // the gym closes the way to the cash shop too
    for (int i = 0; i < 100; ++i) scene().uni_tap();
    Run(17);
    for (int i = 0; i < 50; ++i) scene().uni_tap();  // after "0s": ignored
    Run(3);
    EXPECT_EQ(scene().uni_sco, 1000);
    EXPECT_EQ(scene().final_uni_mo_int, 103'000);
    scene().change_point();
    EXPECT_EQ(L::GetFloat("hp_Maxpoint"), 55);  // 50 and 5
    EXPECT_EQ(L::GetFloat("st"), 85);
}

// The jobs, the lecture and the street places draw the first hairstyle's head in their own view, whatever
// is worn; the other classes draw the worn one.
TEST_F(ActivitySceneTest, ActivityFiguresWearTheirHeadsByOneRule) {
    L::SetInt("Hair_N", 12);
    for (const char* key : {"hp_Maxpoint", "mp_Maxpoint", "int_Maxpoint", "happy_Maxpoint"})
        L::SetFloat(key, 200);  // every job open
    const auto& heads = pf::Resources::GetSheet("Head_man");
    struct Case {
        int mode;
        const char* handler;
        int headImage;  // entry of alba_in_head; -1: the street's heads
        int sprite;     // of the men's head sheet
    };
    const Case cases[] = {
        {1, "btn_mac_ptj", 0, 2},    // a job in profile
        {1, "btn_tak_ptj", 5, 1},    // a job facing us
        {2, "btn_sub_class", 9, 3},  // the lecture, from behind
        {2, "btn_Y_class", 10, 51},  // a first-year art class: style 12 from behind
        {4, "btn_health", -1, 1},    // the gym
    };
    for (const Case& c : cases) {
        Enter(c.mode);
        scene().CallHandler(c.handler);
        const auto& images = c.headImage < 0 ? scene().uni_head : scene().alba_in_head;
        const size_t first = c.headImage < 0 ? 0 : static_cast<size_t>(c.headImage);
        const size_t last = c.headImage < 0 ? images.size() : first + 1;
        ASSERT_LT(first, images.size()) << c.handler;
        for (size_t i = first; i < last; ++i) EXPECT_EQ(images[i]->sprite(), heads[c.sprite]) << c.handler;
    }
}

TEST_F(ActivitySceneTest, AtTheClubTheDancerTurnsOutfitHairAndTheHairBehindTogether) {
    L::SetInt("Hair_N", 20);
    Clothes::Clothes_N = 41;  // the unisex outfit, whose name is the same for both sexes
    Enter(4);
    scene().CallHandler("btn_club");
    Run(0.05f);  // the first move comes with the first frame
    pf::Object* dancer = app->world().Find("player_3");
    ASSERT_TRUE(dancer);
    auto* clothes = dancer->FindChild("clothes")->Get<pf::Animator>();
    auto* hair = dancer->FindChild("hair")->Get<pf::Animator>();
    auto* back = dancer->FindChild("hair_back")->Get<pf::Image>();
    ASSERT_TRUE(clothes->controller() && hair->controller());
    EXPECT_EQ(clothes->controller()->name(), previews::Outfit(41, Char::Sex));
    EXPECT_EQ(hair->controller()->name(), previews::Hairstyle(20, Char::Sex));
    std::set<std::string> seen;
    for (int beat = 0; beat < 8; ++beat) {
        const ClubDance::Move& move =
            ClubDance::kDance[app->world().Find("select_3")->Get<ClubDance>()->step()];
        EXPECT_EQ(clothes->currentState(), move.state);
        EXPECT_EQ(hair->currentState(), move.state);
        ASSERT_TRUE(back->sprite());
        EXPECT_EQ(back->sprite()->name(), looks::HairPicture(Char::Sex, 20, move.view, true)) << beat;
        seen.insert(move.state);
        Run(ClubDance::kBeat);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"D", "L", "R", "U"}));
    scene().uni_tap();
    EXPECT_EQ(dancer->Get<pf::Animator>()->currentState(), "hop") << "a tap makes the dancers hop";
    Run(0.5f);
    EXPECT_EQ(dancer->Get<pf::Animator>()->currentState(), "bounce");
}

TEST_F(ActivitySceneTest, AWomanInStyle33DancesWithHerOwnHairBehind) {
    // Style 33's preview is named alike for both sexes; only the saved sex tells whose hair hangs behind.
    L::SetInt("Sex", 1);
    Char::Sex = 1;
    L::SetInt("Hair_N", 33);
    Enter(4);
    scene().CallHandler("btn_club");
    Run(0.05f);
    pf::Object* dancer = app->world().Find("player_3");
    ASSERT_TRUE(dancer);
    auto* back = dancer->FindChild("hair_back")->Get<pf::Image>();
    const ClubDance::Move& move = ClubDance::kDance[app->world().Find("select_3")->Get<ClubDance>()->step()];
    ASSERT_TRUE(back->sprite());
    EXPECT_EQ(back->sprite()->name(), looks::HairPicture(1, 33, move.view, true));
}

TEST_F(ActivitySceneTest, DamagedValuesNeitherPayNorChargeWhatTheyShouldNot) {
    // A job level that no run could give: the page reads a fresh record, and the pay is level 1's.
    for (float level : {-30.f, NAN, INFINITY, 1e30f}) {
        L::SetFloat("Alba_Lv[0]0", level);
        Enter(1);
        scene().CallHandler("btn_event_ptj");
        EXPECT_EQ(S2_4::AlbaPayMoney, JobPay(0, 1, 0)) << level;
        EXPECT_EQ(L::GetFloat("Alba_Lv[0]0"), 1) << level;
    }
    // A place level below the first visit: the first visit's price, never a negative one that pays.
    L::SetInt("street_health", -5);
    Enter(4);
    scene().CallHandler("btn_health");
    EXPECT_EQ(L::GetString("final_money2"), "50000");
    EXPECT_EQ(L::GetInt("street_health"), 2);
}

TEST_F(ActivitySceneTest, ALoverWhoLivesWithThePlayerComesAlongInTheirOwnLook) {
    L::SetString("final_money2", "1000000");
    const struct {
        const char* handler;
        const char* lover;
        int sex, hair, outfit;
    } cases[] = {{"btn_health", "lover_1", 1, 25, 33},
                 {"btn_pub", "lover_2", 0, 30, 47},
                 {"btn_jjim", "lover_4", 1, 41, 12}};
    for (const auto& c : cases) {
        L::SetInt("Phone", 1);
        L::SetInt("L_Sex", c.sex);
        L::SetInt("L_Hair_N", c.hair);
        L::SetInt("L_Clothes_N", c.outfit);
        Enter(4);
        scene().CallHandler(c.handler);
        pf::Object* lover = app->world().Find(c.lover);
        ASSERT_TRUE(lover) << c.lover;
        auto sprite = [&](const char* layer) {
            const pf::Sprite* s = lover->FindChild(layer)->Get<pf::Image>()->sprite();
            return s ? s->name() : std::string();
        };
        EXPECT_EQ(sprite("look"), looks::HairPicture(c.sex, c.hair, "front", false)) << c.lover;
        EXPECT_EQ(sprite("clothes"), looks::StandingPictures(c.sex, 0, c.outfit, 0)->body) << c.lover;
    }
}

TEST_F(ActivitySceneTest, TheExamIsMarkedTakenOnlyOnTheWayHome) {
    // The time buff's uses are counted down from the key, whatever the static last held.
    L::SetInt("Buffer_N", 1);
    L::SetInt("Buff_weekCount", 3);
    TimeBuff::Buff_weekCount = 5;
    Enter(3);
    Run(5);
    EXPECT_EQ(L::GetInt("Testcomplete"), 0);
    Run(15);
    EXPECT_TRUE(app->world().Find("result_exam"));
    scene().GoToHome();
    EXPECT_EQ(L::GetInt("Testcomplete"), 1);
    EXPECT_EQ(scene_controll_2::Ptj_N, 0);
    EXPECT_EQ(L::GetInt("Buff_weekCount"), 2);
}

TEST_F(ActivitySceneTest, InTheVacationEveryWorkdayPaysDouble) {
    L::SetInt("OneMonth", 8);
    Enter(1);
    scene().CallHandler("btn_event_ptj");
    Run(20);
    EXPECT_EQ(L::GetString("final_money2"), std::to_string(100'000 + int64_t{2} * 5 * JobPay(0, 1, 0)));
}

TEST_F(ActivitySceneTest, TheAlertSaysWhyAClassOrAJobMayNotStart) {
    ASSERT_TRUE(app->world().LoadSceneNow("newone"));
    Run(0.1f);
    auto alert = [&](int mode, int64_t money) {
        WalletStatics::money = money;
        scene_controll_2::Ptj_N = mode;
        app->world().Find("vek")->Get<scene_controll_2>()->ShowAlert();
        Run(0.1f);
        pf::Object* window = app->world().Find("Alert_window(Clone)");
        std::string text = window ? window->FindDescendant("text")->Get<pf::Label>()->text() : "";
        if (window) window->Get<Alert>()->No();
        Run(0.1f);
        return text;
    };
    EXPECT_EQ(alert(2, 4'999), "你的生活费不够5000!");
    L::SetFloat("happy", 20);
    EXPECT_EQ(alert(2, 5'000), "属性不足！点击家具恢复。\n需要属性满足20点以上！");
    EXPECT_EQ(alert(1, 999'999), "属性不足！点击家具恢复。\n需要属性满足20点以上！");
    L::SetFloat("happy", 50);
    EXPECT_NE(alert(2, 5'000).find("10,000"), std::string::npos);  // the template's own word on the fee
    QuestControll::GetPet = 2;
    EXPECT_EQ(alert(2, 5'000), "你有一条W型龙!");
    EXPECT_EQ(QuestControll::GetPet, 0);
}

TEST_F(ActivitySceneTest, TheNewLifeResetsTheLevelsThatThePagesRead) {
    L::SetFloat("Alba_Lv[3]0", 12);
    TutorialCont::Tutorial_Int = 0;
    s1_5::WriteNewGame();
    EXPECT_EQ(L::GetFloat("Alba_Lv[3]0"), 1);
    EXPECT_EQ(L::GetFloat("Alba_Lv[3]"), 1);
}

}  // namespace
