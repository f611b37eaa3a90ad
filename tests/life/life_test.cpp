// The life simulation's rules: the calendar's tables and countdowns as plain functions, and the month's end,
// the trips and the hearts on the home scene itself over a real save.
#include <gtest/gtest.h>

#include <filesystem>

#include "endings/graduate_cont.h"
#include "home/talking_text.h"
#include "life/calendar_rules.h"
#include "life/cut_money_event.h"
#include "life/fee_cont.h"
#include "life/go_abroad_cont.h"
#include "life/life_ui.h"
#include "life/report_cont.h"
#include "life/text_up.h"
#include "life/time_cont.h"
#include "online/host_bridge.h"
#include "online/records.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "support/game_test.h"
#include "title/tutorial_state.h"

namespace {

using L = LocalDataManager;

TEST(CalendarRules, GradeBandsNeedTheirExactScore) {
    struct Case {
        float points;
        int index;
        int scholarship;
    };
    const Case cases[] = {{100, 12, 1'000'000}, {80.5f, 12, 1'000'000}, {80, 11, 800'000},
                          {79.9f, 10, 600'000}, {70, 9, 400'000},       {60.01f, 9, 400'000},
                          {60, 8, 200'000},     {59.99f, 7, 100'000},   {50, 6, 0},
                          {40, 5, 0},           {39.9f, 4, 0},          {30, 3, 0},
                          {20, 2, 0},           {19.99f, 1, 0},         {0, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(life::GradeIndex(c.points), c.index) << c.points;
        EXPECT_EQ(life::Scholarship(c.index), c.scholarship) << c.points;
    }
    EXPECT_STREQ(life::GradeLetter(0), "-");
    EXPECT_STREQ(life::GradeLetter(1), "F");
    EXPECT_STREQ(life::GradeLetter(12), "A+");
    EXPECT_STREQ(life::GradeLetter(13), "-");
}

TEST(CalendarRules, TheDayCountAddsSettledMonthsTheSpentPartAndTheExtension) {
    int none[life::kMonths] = {};
    EXPECT_EQ(life::DayCount(none, 3, 100, 0), 1);
    int march[life::kMonths] = {};
    march[2] = 1;
    EXPECT_EQ(life::DayCount(march, 4, 50, 0), 47);  // 31 + 15 + 1
    EXPECT_EQ(life::DayCount(march, 4, 50, -500), 1);
    EXPECT_EQ(life::DayCount(none, 0, 0, 0), 1);  // a month 0 counts no days
    EXPECT_EQ(life::MonthDays(2), 28);
    EXPECT_EQ(life::PassedMonthDays(1), 306);  // March to December
    EXPECT_EQ(life::PassedMonthDays(2), 337);
    EXPECT_EQ(life::PassedMonthDays(3), 0);
}

TEST(CalendarRules, OnlyPassedSecondSemestersAdvanceTheYear) {
    EXPECT_EQ(life::NextGrade(1, 0, 0, 0, 0), 1);  // the first year failed: repeated
    EXPECT_EQ(life::NextGrade(1, 9, 0, 0, 0), 2);
    EXPECT_EQ(life::NextGrade(2, 9, 0, 0, 0), 2);  // the second year failed
    EXPECT_EQ(life::NextGrade(2, 9, 8, 0, 0), 3);
    EXPECT_EQ(life::NextGrade(3, 9, 8, 12, 0), 4);
}

TEST(CalendarRules, TheSchoolYearsPeriods) {
    const std::pair<int, const char*> months[] = {{3, "上学期"}, {6, "上学期"},  {7, "暑假"}, {8, "暑假"},
                                                  {9, "下学期"}, {12, "下学期"}, {1, "寒假"}, {2, "寒假"}};
    for (auto [month, label] : months) EXPECT_STREQ(life::PeriodOf(month).label, label) << month;
    EXPECT_EQ(life::PeriodOf(7).icon, 2);
    EXPECT_EQ(life::PeriodOf(1).icon, 3);
}

TEST(CalendarRules, TimeAwayComesOffTheWholeCountdown) {
    struct Case {
        life::Countdown saved;
        int64_t away;
        life::Countdown left;
        const char* shown;
    };
    const Case cases[] = {
        {{10, 30}, 340, {4, 50}, "04:50"},     // 10:30 less 5:40
        {{9, 30}, 1200, {0, 1}, "00:01"},      // ran out while away: its last tick, one heart
        {{14, 60}, 0, {14, 60}, "14:60"},      // nothing passed
        {{14, 60}, -3600, {14, 60}, "14:60"},  // the clock went back: no time passed
        {{0, 0}, 500, {0, 0}, "00:00"},        // a stopped countdown stays stopped
        {{2, 60}, 120, {0, 60}, "00:60"},
    };
    for (const Case& c : cases) {
        const life::Countdown left = life::AfterAway(c.saved, c.away);
        EXPECT_EQ(left.minutes, c.left.minutes) << c.shown;
        EXPECT_EQ(left.seconds, c.left.seconds) << c.shown;
        EXPECT_EQ(life::CountdownText(left), c.shown);
    }
    // A damaged count is never shown below zero, and a long one is shown whole.
    EXPECT_EQ(life::CountdownText({-3, 7}), "00:07");
    EXPECT_EQ(life::CountdownText({120, -1}), "120:00");
    for (auto [value, text] : {std::pair{7, "07"}, {0, "00"}, {12, "12"}, {120, "120"}, {-1, "-1"}})
        EXPECT_EQ(life::TwoDigits(value), text);
}

TEST(CalendarRules, ANewDateGivesAHeartAndANewMonthAllOfThem) {
    auto at = [](const char* text) { return pf::device::ParseIsoTime(text); };
    using D = life::DateChange;
    EXPECT_EQ(life::CompareDates(at("2026-03-02T08:00:00"), at("2026-03-02T23:59:59")), D::None);
    EXPECT_EQ(life::CompareDates(at("2026-03-02T23:59:59"), at("2026-03-03T00:00:01")), D::NewDay);
    EXPECT_EQ(life::CompareDates(at("2026-03-31T22:00:00"), at("2026-04-01T08:00:00")), D::NewMonth);
    EXPECT_EQ(life::CompareDates(at("2026-12-31T22:00:00"), at("2027-01-01T08:00:00")), D::NewMonth);
    EXPECT_EQ(life::CompareDates(at("2026-04-01T08:00:00"), at("2026-03-31T08:00:00")), D::None);
}

// The bill, the report card and the sick notice show the nickname masked, even before the room has read it.
class LifeNames : public game_test::GameTest {
  protected:
    void SetUp() override { OpenGameWithTables(); }
};

TEST_F(LifeNames, TheNicknameIsShownWithItsBannedWordsMasked) {
    TalkingText::Name.clear();
    PlayerInfo user;
    user.nick = "傻逼小明";
    PlayerPrefsExtend::Save("user", user);
    EXPECT_EQ(life::Nickname(), "*小明");
}

// The home scene over a save prepared by each test.
class HomeLife : public game_test::GameTest {
  protected:
    void SetUp() override {
        OpenGame();
        L::SetInt("present", 1);
        L::SetInt("Room_N", 1);
        L::SetInt("Grade", 1);
        L::SetInt("OneSemes", 1);
        L::SetInt("OneMonth", 3);
        L::SetFloat("st", 100);
        for (const char* need : {"hp", "mp", "int", "happy"}) L::SetFloat(need, 50);
        ReportCont::Grade_N = 0;
        ReportCont::Janghak_money_ = 0;
    }
    void Home() {
        ASSERT_TRUE(app->world().LoadSceneNow("newone"));
        Step(1.5f);
    }
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) app->Step(1 / 60.0f);
    }
    FeeCont& bill() { return *app->world().Find("FeeCont")->Get<FeeCont>(); }
    TimeCont& calendar() { return *app->world().Find("TimeController")->Get<TimeCont>(); }
    GoAbroadCont& trip() {
        return *app->world().Find("Canvas")->FindDescendant("CarCont")->Get<GoAbroadCont>();
    }
    void Money(int64_t amount) { L::SetString("final_money2", std::to_string(amount)); }
    // An exam month with the exam taken and the month's points spent.
    void Exam(int month, float points) {
        L::SetInt("OneMonth", month);
        L::SetFloat("st", 0);
        L::SetFloat("point", points);
        L::SetInt("Testcomplete", 1);
    }
};

TEST_F(HomeLife, MoneyEqualToTheBillIsNotEnoughSoTheMotherHelpsOnce) {
    Money(200'000);
    L::SetFloat("st", 0);
    Home();
    ASSERT_EQ(FeeCont::MonthTOtal, 200'000);
    bill().FeeDeath();
    EXPECT_EQ(Wallet::LoadMoney(), 400'000);
    EXPECT_EQ(L::GetInt("MomHelp"), 1);
    EXPECT_EQ(L::GetInt("OneMonth"), 3);
    EXPECT_EQ(L::GetInt("_month3"), 0);  // a month is counted when it closes, not per press
    bill().FeeDeath();
    EXPECT_EQ(Wallet::LoadMoney(), 200'000);
    EXPECT_EQ(L::GetInt("OneMonth"), 4);
    EXPECT_EQ(L::GetInt("_month3"), 1);
    EXPECT_EQ(L::GetFloat("st"), 100);
}

TEST_F(HomeLife, AScholarshipAboveTuitionAndRentPaysOut) {
    Money(1'000);
    Exam(6, 85);
    Home();
    EXPECT_EQ(ReportCont::Grade_N, 12);
    EXPECT_EQ(FeeCont::MonthTOtal, 450'000 + 200'000 - 1'000'000);
    bill().FeeDeath();
    EXPECT_EQ(Wallet::LoadMoney(), 351'000);
    EXPECT_EQ(L::GetInt("OneMonth"), 7);
    EXPECT_EQ(L::GetInt("Testcomplete"), 0);
    EXPECT_EQ(L::GetFloat("point"), 0);
}

TEST_F(HomeLife, AnFIsPaidForOnceAndTheContinueClosesTheMonthWithoutPaying) {
    Money(5'000'000);
    Exam(12, 10);
    L::SetInt("score1-1", 5);
    Home();
    ASSERT_EQ(ReportCont::Grade_N, 1);
    const int64_t bill12 = FeeCont::MonthTOtal;
    bill().FeeDeath();
    EXPECT_EQ(Wallet::LoadMoney(), 5'000'000 - bill12);
    EXPECT_EQ(L::GetInt("OneMonth"), 12);
    EXPECT_EQ(ReportCont::Grade_N, 0);
    // A restart before the continue keeps the F cleared.
    calendar().ResumeCalendar();
    EXPECT_EQ(ReportCont::Grade_N, 0);
    EXPECT_EQ(L::GetInt("EveryPoint"), 1);
    bill().death23_closemonth();
    EXPECT_EQ(Wallet::LoadMoney(), 5'000'000 - bill12);
    EXPECT_EQ(L::GetInt("OneMonth"), 1);
    EXPECT_EQ(L::GetInt("_month12"), 1);
    EXPECT_EQ(L::GetInt("Testcomplete"), 0);
}

TEST_F(HomeLife, AFailedYearStartsItsFirstSemesterAgainInMarch) {
    Money(5'000'000);
    Exam(12, 59.9f);
    L::SetInt("OneSemes", 2);
    L::SetInt("score1-1", 8);
    Home();
    EXPECT_EQ(ReportCont::Grade_N, 7);
    EXPECT_EQ(L::GetInt("score1-2"), 0);
    EXPECT_EQ(L::GetInt("repeat"), 1);
    bill().FeeDeath();  // into January
    ASSERT_EQ(L::GetInt("OneMonth"), 1);
    L::SetInt("OneMonth", 2);
    L::SetFloat("st", 0);
    bill().MonthReport_();
    bill().FeeDeath();  // into March
    EXPECT_EQ(L::GetInt("OneMonth"), 3);
    EXPECT_EQ(L::GetInt("OneSemes"), 1);
    EXPECT_EQ(L::GetInt("Grade"), 1);
    EXPECT_EQ(L::GetInt("repeat"), 1);
}

TEST_F(HomeLife, TheCheaperTripIsChargedOnceAndTheFarOneReachesTheNextSemesterAtOnce) {
    Money(150'000);
    L::SetInt("OneMonth", 7);
    Home();
    trip().Philippines();
    EXPECT_EQ(Wallet::LoadMoney(), 50'000);
    EXPECT_EQ(L::GetInt("bool_Goabroad"), 1);
    trip().Philippines();
    trip().NewYork();  // a late reward after the offer was used
    EXPECT_EQ(Wallet::LoadMoney(), 50'000);
    trip().ResltwinClose();
    EXPECT_EQ(Wallet::LoadMoney(), 50'000);

    L::SetInt("bool_Goabroad", 0);
    L::SetInt("OneMonth", 1);
    L::SetInt("OneSemes", 2);
    L::SetInt("score1-2", 9);
    trip().NewYork();
    EXPECT_EQ(Wallet::LoadMoney(), 3'050'000);
    EXPECT_EQ(L::GetInt("OneMonth"), 3);
    EXPECT_EQ(L::GetInt("OneSemes"), 1);
    EXPECT_EQ(L::GetInt("Grade"), 2);
    EXPECT_EQ(L::GetInt("_month1"), 0);  // a month jumped over is never counted
}

TEST_F(HomeLife, ASpentHeartRefillsAfterItsCountdownOnceAndTheIconsFollow) {
    L::SetInt("Heart_N_Q", 3);
    Home();
    calendar().CutHeart(0);
    EXPECT_EQ(TimeCont::Heart_N, 2);
    EXPECT_EQ(L::GetInt("spec_num_1"), -1);
    EXPECT_FALSE(app->world().Find("Hearts/heart3"));
    EXPECT_EQ(TimeCont::Minutes, 14);
    Step(897);
    EXPECT_EQ(TimeCont::Heart_N, 2);
    Step(2);
    EXPECT_EQ(TimeCont::Heart_N, 3);
    EXPECT_TRUE(app->world().Find("Hearts/heart3"));
    EXPECT_EQ(TimeCont::Minutes, 0);
    EXPECT_EQ(TimeCont::Seconds, 0);
}

// A life event applies once: by its button, or with the plain amount when the popup just goes; an ad
// reward that comes after the popup has gone pays nothing.
TEST_F(HomeLife, ALifeEventAppliesOnceHoweverThePopupEnds) {
    EXPECT_EQ(CutMoneyEventMgr::Amount(2, "10", 12'345), 1'234);
    EXPECT_EQ(CutMoneyEventMgr::Amount(0, "8000", 12'345), 8'000);
    Money(10'000);
    Home();
    auto popup = [&](const char* kind, const char* money, const char* ad) {
        pf::Object* o =
            app->world().Instantiate(*pf::Resources::GetTemplate("CutMoneyEvent"), app->world().Find("vek"));
        auto* mgr = o->Get<CutMoneyEventMgr>();
        eventMenu row;
        row.name = "测试";
        row.moneyType = kind;
        row.money = money;
        row.money_ad = ad;
        mgr->Init(row);
        return mgr;
    };
    popup("1", "20000", "10000")->ClickBtn();
    Step(0.1f);
    EXPECT_EQ(Wallet::LoadMoney(), 0);  // a loss beyond the money leaves 0

    CutMoneyEventMgr* left = popup("0", "3000", "6000");
    app->world().Destroy(&left->object());
    Step(0.1f);
    EXPECT_EQ(Wallet::LoadMoney(), 3'000);

    CutMoneyEventMgr* watched = popup("0", "3000", "6000");
    watched->ClickADbtn();
    app->world().Destroy(&watched->object());
    Step(0.1f);
    EXPECT_EQ(Wallet::LoadMoney(), 6'000);  // left before the ad ended: the plain amount
    if (WholeClass* bridge = WholeClass::instance.get()) bridge->OnAdShowCallBack();
    Step(0.1f);
    EXPECT_EQ(Wallet::LoadMoney(), 6'000);

    popup("5", "3", "6")->ClickBtn();
    Step(0.1f);
    EXPECT_EQ(L::GetInt("ExtensionOfGraduationDay"), -3);
}

// Every event's picture shows the player's own figure, whatever sex its moment was first drawn with (the
// club outing was drawn with a woman, the roommate's treat with two men); a damaged value draws a man.
TEST_F(HomeLife, ALifeEventPictureShowsThePlayersOwnSex) {
    Home();
    pf::Object* o =
        app->world().Instantiate(*pf::Resources::GetTemplate("CutMoneyEvent"), app->world().Find("vek"));
    auto* mgr = o->Get<CutMoneyEventMgr>();
    const auto* image = mgr->picture->Get<pf::Image>();
    ASSERT_EQ(mgr->icon.size(), 16u);
    for (auto [sex, suffix] : {std::pair{1, "/woman"}, {0, "/man"}, {7, "/man"}}) {
        L::SetInt("Sex", sex);
        for (int id = 0; id < 16; ++id) {
            eventMenu row;
            row.id = id;
            row.moneyType = "0";
            mgr->Init(row);
            ASSERT_TRUE(image->sprite()) << "event " << id << suffix;
            EXPECT_EQ(image->sprite()->name(), "life/event/" + std::to_string(id) + suffix);
        }
    }
}

}  // namespace

// The need texts rise over their bars, higher once the banner strip is gone for good (health 200, the others
// 150); the money text stays where it stands; a furniture piece's text starts on the piece itself.
TEST_F(HomeLife, RisingTextsStartOverTheirBarsAndMoveUpWithoutTheBanner) {
    Home();
    pf::World& w = app->world();
    TextUP& texts = *w.Find("TextUP")->Get<TextUP>();
    auto risen = [&](const char* name) { return w.Find(std::string(name) + "(Clone)"); };
    auto heightOf = [&](const char* name) { return risen(name)->anchoredPosition().y; };
    const float hp = texts.hpUp->anchoredPosition().y, mp = texts.mpUp->anchoredPosition().y;
    const float money = texts.MoneyUp->anchoredPosition().y;
    auto riseAll = [&] {
        for (const char* name : {"hp", "mp", "money"})
            if (pf::Object* o = risen(name)) w.Destroy(o);
        texts.PlusHP();
        texts.PlusMP();
        texts.PlusMONEY();
    };
    riseAll();
    EXPECT_EQ(heightOf("hp"), hp);
    EXPECT_EQ(heightOf("mp"), mp);
    // Each starts one second's rise below what it changes, straight under it, and ends its second there.
    for (auto [text, at] : {std::pair{texts.hpUp.get(), texts.hpAt.get()},
                            {texts.MoneyUp.get(), texts.moneyAt.get()},
                            {texts.MonthUp.get(), texts.monthAt.get()}}) {
        const pf::Vec2 from = text->worldPosition(), to = at->worldPosition();
        EXPECT_NEAR(from.x, to.x, 0.01f) << text->name();
        EXPECT_NEAR((to.y - from.y) * 192, 0.6f * 192, 0.5f) << text->name();
    }
    WholeClass::SetTopBanner(1);
    riseAll();
    EXPECT_EQ(heightOf("hp"), hp + 200);
    EXPECT_EQ(heightOf("mp"), mp + 150);
    EXPECT_EQ(heightOf("money"), money);

    pf::Object* piece = w.Find("reportbtn");
    texts.PlusHP(piece, 2.5f);
    pf::Object* onPiece = piece->FindChild("hp(Clone)");
    ASSERT_TRUE(onPiece);
    EXPECT_EQ(onPiece->localPosition().x, 0);
    EXPECT_EQ(onPiece->localPosition().y, 0);
    EXPECT_EQ(onPiece->GetInChildren<pf::Label>()->text(), "+2.50");

    // The new month is told in the player's language: its old format is translated first.
    TxtManager::Instance = game_test::Tables();
    TimeCont::OneMonth = 4;
    texts.PlusMONTH();
    pf::Object* month = risen("month");
    ASSERT_TRUE(month);
    EXPECT_EQ(month->GetInChildren<pf::Label>()->text(), "4月到了！");
}

namespace {

// The countdowns' steps, run by name as a delayed call or a control would, never start a second tick chain:
// the hearts' countdown still loses one second a second, and the lover's timer goes the same way.
TEST_F(HomeLife, TheCountdownStepsByNameKeepOneTickChain) {
    L::SetInt("Heart_N_Q", 2);
    Home();
    TimeCont& c = calendar();
    auto left = [] { return life::Countdown{TimeCont::Minutes, TimeCont::Seconds}.total(); };
    const int before = left();
    ASSERT_GT(before, 800);
    for (const char* step : {"Wait", "Wait", "CountGo_", "Wait"}) EXPECT_TRUE(c.CallHandler(step)) << step;
    Step(10);
    EXPECT_NEAR(left(), before - 10, 1);
    TimeCont::Minutes = 5;
    TimeCont::Seconds = 1;
    ASSERT_TRUE(c.CallHandler("MinusSeconds"));
    EXPECT_EQ(TimeCont::Minutes, 4);
    EXPECT_EQ(TimeCont::Seconds, 60);

    TimeCont::Stop = 0;
    TimeCont::L_Minutes = 2;
    TimeCont::L_Seconds = 60;
    ASSERT_TRUE(c.CallHandler("L_MinusSeconds"));
    EXPECT_EQ(TimeCont::L_Seconds, 59);
    for (const char* step : {"L_Wait", "L_Wait"}) EXPECT_TRUE(c.CallHandler(step)) << step;
    Step(10);
    const int loverLeft = life::Countdown{TimeCont::L_Minutes, TimeCont::L_Seconds}.total();
    EXPECT_NEAR(loverLeft, 179 - 10, 1);
    ASSERT_TRUE(c.CallHandler("L_StartAgain"));
    EXPECT_EQ(TimeCont::L_Minutes, 2);
    EXPECT_EQ(TimeCont::L_Seconds, 60);
    Step(3);
    EXPECT_EQ(TimeCont::L_Seconds, 60);  // set back without ticking
}

// A short date is read as year/month/day, with dashes or dots as well; anything else is day 0.
TEST(CalendarRules, AShortDateGivesItsDayNumber) {
    struct Case {
        const char* text;
        double day;
    };
    for (Case c :
         {Case{"2026/3/2", 2026 * 365.0 + 90 + 2}, Case{"2026-03-31", 2026 * 365.0 + 90 + 31},
          Case{"2.4.2026", 2 * 365.0 + 120 + 2026}, Case{"2026/3", 0}, Case{"today", 0}, Case{"", 0}})
        EXPECT_EQ(TimeCont::ToDay(c.text), c.day) << c.text;
}

// Starting the save over from the graduation prompt leaves no F and no graduation of the old life behind.
TEST_F(HomeLife, StartingOverLeavesNoFBehind) {
    L::SetInt("GraduBonus", 1);
    L::SetInt("GraduEnd_OK", 1);
    Home();
    ReportCont::Grade_N = 1;
    L::SetInt("GradedExam", 1);
    GraduateCont::GraduBonus = GraduateCont::GraduEnd_OK = 1;
    calendar().SuddenRebirth();
    EXPECT_EQ(ReportCont::Grade_N, 0);
    EXPECT_EQ(L::GetInt("GradedExam"), 0);
    EXPECT_EQ(GraduateCont::GraduBonus, 0);
    EXPECT_EQ(GraduateCont::GraduEnd_OK, 0);
    EXPECT_EQ(L::GetInt("OneMonth"), 3);
}

// A damaged calendar starts as one that can be: the school year within four, the semester of the month, the
// countdowns no longer than they start, and a grading that is no grade is made again.
TEST_F(HomeLife, ADamagedCalendarIsSetRight) {
    struct Case {
        int grade, semester, month;
        int wantGrade, wantSemester;
    };
    for (Case c : {Case{9, 1, 4, 4, 1}, Case{0, 7, 3, 1, 1}, Case{-3, 0, 10, 1, 2}, Case{2, 2, 1, 2, 2}}) {
        L::SetInt("Grade", c.grade);
        L::SetInt("OneSemes", c.semester);
        L::SetInt("OneMonth", c.month);
        Home();
        EXPECT_EQ(L::GetInt("Grade"), c.wantGrade) << c.grade;
        EXPECT_EQ(L::GetInt("OneSemes"), c.wantSemester) << c.semester;
    }
    L::SetInt("Heart_N_Q", 1);
    L::SetInt("SavedMinute", 50);
    L::SetInt("SavedSecon", 9999);
    Home();
    EXPECT_LE((life::Countdown{TimeCont::Minutes, TimeCont::Seconds}.total()), 900);
    EXPECT_GT((life::Countdown{TimeCont::Minutes, TimeCont::Seconds}.total()), 890);

    L::SetInt("EveryPoint", 0);
    L::SetInt("GradedExam", 77);
    Exam(6, 65);
    Home();
    EXPECT_EQ(ReportCont::Grade_N, 9);
    EXPECT_EQ(L::GetInt("GradedExam"), 9);
    EXPECT_EQ(L::GetInt("EveryPoint"), 9);
}

// The developer shortcuts jump the calendar and keep the jump: a restart finds the same year and month.
TEST_F(HomeLife, TheCalendarShortcutsJumpAndSaveTheJump) {
    Home();
    struct Case {
        void (TimeCont::*jump)();
        int grade, month, semester;
    };
    for (Case c : {Case{&TimeCont::grade4, 4, 11, 2}, Case{&TimeCont::grade2, 2, 3, 1},
                   Case{&TimeCont::month7, 2, 7, 1}, Case{&TimeCont::month1, 2, 1, 2},
                   Case{&TimeCont::grade1, 1, 3, 1}}) {
        (calendar().*c.jump)();
        EXPECT_EQ(L::GetInt("Grade"), c.grade);
        EXPECT_EQ(L::GetInt("OneMonth"), c.month);
        EXPECT_EQ(L::GetInt("OneSemes"), c.semester);
    }
    EXPECT_EQ(L::GetFloat("st"), 10);  // the first year's jump leaves ten points for a quick month's end
    calendar().TestPlusGrade();
    EXPECT_EQ(L::GetInt("Grade"), 2);
}

}  // namespace
