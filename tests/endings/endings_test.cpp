// Sudden deaths, graduation, rebirth and the albums: the rules tables, and the controllers in the real home
// scene against a real save in a fresh folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "activities/activity_scene.h"
#include "endings/albums.h"
#include "endings/ending_table.h"
#include "endings/graduate_cont.h"
#include "endings/photo_album.h"
#include "endings/rebirth.h"
#include "endings/sudden_death_cont.h"
#include "home/death_table.h"
#include "home/home_hub.h"
#include "life/bar_cont.h"
#include "life/report_cont.h"
#include "online/host_bridge.h"
#include "platform/app.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "support/game_test.h"
#include "title/tutorial_state.h"

namespace {

using L = LocalDataManager;

// ---- the rules tables

TEST(DeathTable, EveryPictureBelongsToExactlyOneNumberAndLeadsBackToIt) {
    // An ordered set, so begin() and rbegin() below are the smallest and largest picture numbers
    // met.
    std::set<int> seen;
    // Checks one number both ways: its picture must be new to the set, and looking that picture up
    // must lead back to a place with the same save key. Numbers without a picture are skipped, so
    // they neither fail nor count.
    auto note = [&](DeathFamily family, int number) {
        auto picture = DeathTable::Picture(family, number);
        if (!picture) return;
        EXPECT_TRUE(seen.insert(*picture).second) << "picture " << *picture << " used twice";
        auto place = DeathTable::PlaceOfPicture(*picture);
        ASSERT_TRUE(place);
        EXPECT_EQ(DeathTable::Key(place->family, place->number), DeathTable::Key(family, number));
    };
    for (const DeathEvent& e : DeathTable::Events()) note(e.family, e.number);
    for (int n = 1; n <= kJobMishapCount; ++n) note(DeathFamily::Job, n);
    // These three checks work together: kPictureCount distinct whole numbers whose smallest is 1
    // and largest is kPictureCount leave no room for a gap.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kPictureCount));
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), kPictureCount);
    // Event 8 (named cause 1) has neither a picture nor a trigger.
    EXPECT_FALSE(DeathTable::Picture(DeathFamily::Cause, 1));
    EXPECT_EQ(DeathTable::Event(8).trigger, Trigger::None);
}

TEST(DeathTable, SeenKeysFollowTheFamilyAndARolledCauseNumberHasNone) {
    struct Case {
        DeathFamily family;
        int number;
        const char* key;
    };
    // Mishaps and named causes share the "Death_" numbering, so a key must have one owner. Cause 2
    // owns "Death_14", and mishap 14 therefore answers with an empty key instead of a second claim
    // on it. Job mishaps have a prefix of their own.
    const Case cases[] = {{DeathFamily::Mishap, 1, "Death_1"},    {DeathFamily::Mishap, 14, ""},
                          {DeathFamily::Mishap, 8, ""},           {DeathFamily::Cause, 2, "Death_14"},
                          {DeathFamily::Cause, 15, "Death_49"},   {DeathFamily::Cause, 16, ""},
                          {DeathFamily::Job, 31, "AlbaDeath_31"}, {DeathFamily::Job, 32, ""}};
    for (const Case& c : cases) EXPECT_EQ(DeathTable::Key(c.family, c.number), c.key) << c.number;
}

TEST(EndingTable, TheBandsChooseAsTheirEdgesSay) {
    struct Case {
        int point, convi, cafe, factory, study, classN, house;
        int64_t money;
        int sex, ending;
    };
    // Columns follow the fields of Case. Many rows come in pairs that differ by one step across an
    // edge: at 8 points, money of 100,000,000 gives ending 23 and one less gives 0; at 12 points,
    // 30 convi runs give 2 and 29 give 4. Moving a threshold by one therefore breaks a row here.
    const Case cases[] = {
        {8, 0, 0, 0, 0, 1, 1, 100'000'000, 0, 23},
        {8, 0, 0, 0, 0, 1, 1, 99'999'999, 0, 0},
        {-3, 0, 0, 0, 0, 1, 1, 0, 0, 0},
        {12, 29, 0, 0, 0, 2, 1, 0, 0, 4},
        {12, 30, 0, 0, 0, 2, 1, 0, 0, 2},
        {20, 0, 28, 0, 0, 1, 1, 0, 0, 7},
        {20, 0, 29, 0, 0, 1, 1, 0, 0, 6},
        {44, 0, 0, 0, 0, 4, 1, 0, 1, 15},
        {44, 0, 0, 0, 0, 1, 1, 0, 0, 16},
        {44, 0, 0, 0, 0, 1, 1, 0, 1, 17},
        {50, 0, 0, 0, 0, 3, 1, 100'000'000, 0, 23},
        {50, 0, 0, 0, 0, 3, 1, 0, 0, 20},
        {60, 0, 0, 0, 0, 1, 1, 0, 0, 21},
        {68, 0, 0, 0, 0, 3, 12, 0, 0, 25},
        {68, 0, 0, 0, 0, 3, 11, 0, 0, 11},
        {68, 0, 0, 0, 0, 3, 5, 0, 0, 8},
        {75, 0, 0, 0, 0, 4, 13, 0, 0, 32},
        {75, 0, 0, 0, 0, 4, 12, 0, 0, 21},
        {75, 0, 0, 0, 0, 4, 4, 0, 0, 12},
        {84, 0, 0, 0, 0, 1, 1, 100'000'000'000, 0, 35},
        {84, 0, 0, 0, 0, 1, 1, 99'999'999'999, 0, 37},
        {84, 0, 0, 0, 0, 1, 1, 50'000'000'000, 0, 37},
        {84, 0, 0, 0, 0, 1, 1, 49'999'999'999, 0, 28},
        {84, 0, 0, 0, 0, 1, 1, 100'000'000, 0, 28},
        {84, 0, 0, 0, 0, 1, 1, 99'999'999, 0, 21},
        {90, 0, 0, 0, 0, 3, 15, 0, 0, 40},
        {90, 0, 0, 0, 0, 3, 14, 0, 0, 22},
        {90, 0, 0, 0, 0, 3, 7, 0, 0, 21},
        {90, 0, 0, 0, 0, 3, 4, 0, 0, 19},
    };
    for (const Case& c : cases) {
        // A fresh summary for each row, so no count, money or seen flag carries over from the row
        // before.
        LifeSummary life;
        life.everyPoint = c.point;
        life.conviAlba = c.convi;
        life.cafeAlba = c.cafe;
        life.factoryAlba = c.factory;
        life.studyAlba = c.study;
        life.classN = c.classN;
        life.house = c.house;
        life.money = c.money;
        life.sex = c.sex;
        EXPECT_EQ(EndingTable::Choose(life), c.ending) << "points " << c.point << " house " << c.house;
    }
    // Ending 31 needs the other endings seen. Flags 0 to 30 are set except 3 and 27, and 31 is
    // still chosen, so those two are not required. Clearing flag 12 is enough to lose it, and the
    // choice falls back to the ordinary band: house 15 with class 3 gives 40.
    LifeSummary all;
    all.everyPoint = 88;
    for (int k = 0; k <= 30; ++k) all.seen[static_cast<size_t>(k)] = k == 3 || k == 27 ? 0 : 1;
    EXPECT_EQ(EndingTable::Choose(all), 31);
    all.seen[12] = 0;
    all.house = 15;
    all.classN = 3;
    EXPECT_EQ(EndingTable::Choose(all), 40);
}

// A class must beat the others outright. With 5, 5, 1, 1 two share the top, so the answer is the
// default 1, the same as for four zeros; with 1, 5, 1, 1 the second leads alone and the answer is
// 2.
TEST(EndingTable, DominantClassNeedsAStrictLeadAndPlacesMapToEndings) {
    EXPECT_EQ(EndingTable::DominantClass(0, 0, 0, 0), 1);
    EXPECT_EQ(EndingTable::DominantClass(5, 5, 1, 1), 1);
    EXPECT_EQ(EndingTable::DominantClass(1, 5, 1, 1), 2);
    EXPECT_EQ(EndingTable::DominantClass(1, 1, 1, 9), 4);
    struct Place {
        int place, ending;
    };
    // Album places are not the ending number plus a fixed step. Place 3 is ending 2 but place 4 is
    // ending 4, and place 26 is ending 26 but place 27 is ending 28. Ending 31, the one for having
    // seen the others, sits at place 40, after ending 41 at place 39.
    for (Place p : {Place{1, 0}, {3, 2}, {4, 4}, {26, 26}, {27, 28}, {29, 30}, {30, 32}, {39, 41}, {40, 31}})
        EXPECT_EQ(s2_3::EndingOfPlace(p.place), p.ending) << p.place;
}

TEST(Graduation, TheGradeIndexOfTheStudyPoints) {
    struct Case {
        float points;
        int index;
    };
    // Exactly 60 and exactly 80 have an index to themselves: 59 gives 7, 60 gives 8 and 60.5 gives
    // 9; likewise 79, 80 and 80.5 give 10, 11 and 12. The fractions are there because rounding the
    // points to whole numbers would merge those steps.
    for (Case c : {Case{0, 1},
                   {19.9f, 1},
                   {20, 2},
                   {30, 3},
                   {39, 4},
                   {40, 5},
                   {50, 6},
                   {59, 7},
                   {60, 8},
                   {60.5f, 9},
                   {79, 10},
                   {80, 11},
                   {80.5f, 12}})
        EXPECT_EQ(GraduateCont::GradeIndex(c.points), c.index) << c.points;
}

TEST(Rebirth, EveryBoxGrantsWhatItDrewAndTheTotalsAddUp) {
    struct Case {
        int box, tier;
        float value;
        const char* shown;
    };
    // Boxes 1 to 4 draw a fraction shown as a percentage, and box 3 shows its gain with a minus
    // sign although the stored value is positive. Box 5 draws an amount of money, shown with
    // thousands separators and no sign.
    const Case cases[] = {{1, 2, 0.05f, "+5%"},  {2, 1, 0.05f, "+5%"}, {2, 3, 0.09f, "+9%"},
                          {3, 3, 0.10f, "-10%"}, {4, 1, 0.01f, "+1%"}, {5, 2, 500'000, "500,000"}};
    for (const Case& c : cases) {
        // Draw adds to these static totals, so they are cleared for each row; otherwise the check
        // that the box granted something could pass on what an earlier row left.
        for (float& b : RbirthItem::Bonus) b = 0;
        RbirthItem::bonusmoney = 0;
        const float drawn = RbirthItem::Draw(c.box, c.tier);
        EXPECT_FLOAT_EQ(drawn, c.value) << c.box;
        EXPECT_EQ(RebirthBoxes::DrawText(c.box, drawn), c.shown);
        EXPECT_GT(RbirthItem::Bonus[c.box], 0) << "box " << c.box << " must grant its draw";
    }
    // Two draws from one box add up: tier 2 brings 0.05 and tier 3 the rest, and the total reads
    // +14%.
    RbirthItem::Bonus[1] = 0;
    RbirthItem::Draw(1, 2);
    RbirthItem::Draw(1, 3);
    EXPECT_EQ(RebirthBoxes::TotalText(1, RbirthItem::Bonus[1]), "+14%");
}

// ---- the home scene

class HomeEndings : public game_test::GameTest {
  protected:
    // Each test gets its own save folder, but static members outlive a test, so the tutorial
    // state, the seen flags and the pending event numbers are reset by hand. GameDifficulty
    // selects the save slot that keys such as Grade are read from, so it is set before the keys
    // are written. The 30000 in money and 100 gems are the starting points of the sums checked
    // further down.
    void SetUp() override {
        folder = game_test::FreshFolder();
        app = std::make_unique<pf::App>(folder, true);
        L::GameDifficulty = 0;
        L::SetInt("Tutorial_Int", 1);
        L::SetInt("s1_1", 1);
        L::SetInt("Room_N", 1);
        L::SetInt("Grade", 1);
        L::SetInt("OneMonth", 3);
        L::SetFloat("st", 100);
        L::SetString("final_money2", "30000");
        L::SetInt("gem2", 100);
        L::SetInt("present", 1);  // the welcome present was taken
        TutorialCont::Tutorial_Int = 1;
        for (int& f : SuddenDeathCont::DeathF) f = 0;
        SuddenDeathCont::SuddenDeath_N = SuddenDeathCont::ReasonDeath_N = SuddenDeathCont::OtherDeath_N = 0;
    }
    // Advances the app in fixed frames of a sixtieth of a second, so timed steps of a scene pass
    // in simulated time and do not depend on the speed of the machine.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) app->Step(1 / 60.0f);
    }
    // Loads the home scene and runs one frame. What a test wants the scene to find at its start
    // must be in the save before this call. Calling it again reloads the scene but keeps the save
    // and the statics.
    void Home() {
        ASSERT_TRUE(app->world().LoadSceneNow("newone"));
        app->Step(1 / 60.0f);
    }
    // Dereferences what Find returns, so it may be used only once a scene holding the controller
    // is loaded.
    SuddenDeathCont& deaths() { return *SuddenDeathCont::Find(); }
    bool ScreenUp() { return deaths().SuddenDeathScreen->activeSelf(); }
    // The name has the form "SadEnding/_13/man": the picture number, then the figure drawn.
    std::string Picture() { return deaths().SuddenDeahtImgObj->Get<pf::Image>()->sprite()->name(); }
};

// The albums show a moment as its screen showed it: with the player's own figure, whatever sex the moment
// was first drawn with.
TEST_F(HomeEndings, TheAlbumsShowThePlayersOwnFigure) {
    // The place that shows ending 0 is searched for through the mapping, so the test follows the
    // table if places move.
    int firstEndingPlace = 0;
    for (int s = 1; s <= s2_3::kPlaces && !firstEndingPlace; ++s)
        if (s2_3::EndingOfPlace(s) == 0) firstEndingPlace = s;
    ASSERT_GT(firstEndingPlace, 0);
    L::SetInt("Death_14", 1);  // named cause 2, the album's first place
    L::SetInt("Gradu_N0", 1);
    for (auto [sex, suffix] : {std::pair{1, "/woman"}, std::pair{0, "/man"}}) {
        // Written before the scene loads, so the whole album is built with this sex on each pass.
        L::SetInt("Sex", sex);
        ASSERT_TRUE(app->world().LoadSceneNow("ending"));
        Wait(0.1f);
        auto* endings = app->world().FindComponent<s2_3>();
        ASSERT_NE(endings, nullptr);
        EXPECT_EQ(endings->img_2_2.at(firstEndingPlace - 1)->sprite()->name(),
                  "RealEnding/_" + std::to_string(firstEndingPlace) + suffix);
        // Its tip shows the same picture.
        EndingBtnCont* hub = EndingBtnCont::Find();
        auto* item = hub->grid_2_3->child(static_cast<size_t>(firstEndingPlace - 1))->Get<EndingItem>();
        ASSERT_NE(item, nullptr);
        TxtManager::Instance = game_test::Tables();  // the reward rows the claim reads
        item->Click();
        ASSERT_TRUE(hub->tipImage->sprite());
        EXPECT_EQ(hub->tipImage->sprite()->name(),
                  "RealEnding/_" + std::to_string(firstEndingPlace) + suffix);
        hub->CloseTipObject();
        L::SetInt("endingMoney" + hub->buttons2_3.at(firstEndingPlace - 1)->name(), 0);  // claimable again
        hub->OpenSuddenDeathScreen();
        Wait(0.1f);
        auto* deaths = app->world().FindComponent<s2_2>();
        ASSERT_NE(deaths, nullptr);
        // This list is indexed by the place number itself, so place 1 is at index 1, while the
        // endings list above holds place 1 at index 0.
        EXPECT_EQ(deaths->img.at(1)->sprite()->name(), std::string("SadEnding/_1") + suffix);
    }
}

TEST_F(HomeEndings, ABlockedStarterLeavesItsEventUnseenAndTheNextScreenMarksOnlyItsOwn) {
    Home();
    // With the tutorial state at 0 the screen may not open. StartEvent still records the number
    // and the pending gem, and those leftovers are what the next event must not mark as seen.
    TutorialCont::Tutorial_Int = 0;
    deaths().StartEvent(2);
    EXPECT_FALSE(ScreenUp());
    EXPECT_EQ(SuddenDeathCont::SuddenDeath_N, 2);
    EXPECT_EQ(SuddenDeathCont::SuddenDeahtPlusGem, 1);
    TutorialCont::Tutorial_Int = 1;
    // Event 38 has to replace the leftover number 2 before anything is saved; a stale number would
    // set Death_2 and lose an event the player never saw.
    deaths().StartEvent(38);  // a talk line's named cause, shown at once
    EXPECT_TRUE(ScreenUp());
    EXPECT_EQ(Picture(), "SadEnding/_7/man");
    EXPECT_EQ(L::GetInt("Death_38"), 1);
    EXPECT_EQ(L::GetInt("Death_2"), 0) << "the event whose screen was blocked stays to be met";
    EXPECT_EQ(L::GetInt("Death_Count"), 1);
    EXPECT_EQ(L::GetInt("Circle_main"), 1);
    // Seen events start nothing more.
    deaths().CloseAds();
    deaths().StartEvent(38);
    EXPECT_FALSE(ScreenUp());
    EXPECT_EQ(L::GetInt("Death_Count"), 1);
}

TEST_F(HomeEndings, NoDeathScreenComesOverTheEndingScreen) {
    Home();
    pf::Object* ending = deaths().FinalDeath.get();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->name(), "GraduEndingScreen");
    ending->SetActive(true);
    // The open ending screen blocks the event before it is marked, so Death_38 stays 0 and the
    // same event can still start once that screen is down.
    deaths().StartEvent(38);
    EXPECT_FALSE(ScreenUp());
    EXPECT_EQ(L::GetInt("Death_38"), 0);
    ending->SetActive(false);
    deaths().StartEvent(38);
    EXPECT_TRUE(ScreenUp());
}

TEST_F(HomeEndings, TheRollShowsAnyNumberAndANumberWithoutAPictureShowsTheNeutralOne) {
    Home();
    // SuddenDeath takes the rolled number and shows its picture without asking whether the event
    // was seen. The roll's number is not the picture's: 4 shows picture 13.
    deaths().SuddenDeath(4);
    EXPECT_EQ(Picture(), "SadEnding/_13/man");
    deaths().CloseAds();
    deaths().SuddenDeath(8);
    EXPECT_TRUE(ScreenUp());
    EXPECT_EQ(Picture(), "SadEnding/_0/man");
    EXPECT_EQ(L::GetInt("Death_8"), 0);
    // The screen from number 8 is still open here, so this also shows that a new roll replaces the
    // picture in place.
    deaths().SuddenDeath(14);  // a named cause's number through the roll: its picture, no key
    EXPECT_EQ(Picture(), "SadEnding/_1/man");
    EXPECT_EQ(L::GetInt("Death_14"), 0);
    // All three showings count, including numbers 8 and 14, which left no seen key.
    EXPECT_EQ(L::GetInt("Death_Count"), 3);
}

TEST_F(HomeEndings, CloseAndAdPayOnceAShowingWhateverIsTappedTwice) {
    Home();
    deaths().StartEvent(4);
    deaths().CloseAds();
    deaths().CloseAds();
    // From 100 gems one showing closed without the ad brings 30, and the second tap on close
    // brings nothing.
    EXPECT_EQ(L::GetInt("gem2"), 130);
    WholeClass::SetMemberLevve_2(1);  // ad rewards without the ad
    deaths().StartEvent(13);
    deaths().AdsBtn();
    deaths().AdsBtn();
    deaths().CloseAds();
    // SetUp does not restore this level, so it is put back before the checks to keep ad rewards
    // normal for later tests.
    WholeClass::SetMemberLevve_2(0);
    // The showing with the ad brings 60 in all, from 130 to 190, however the two ad taps and the
    // close are ordered after it is paid. The pending gem amount ends at zero, which leaves
    // nothing for a further tap.
    EXPECT_EQ(L::GetInt("gem2"), 190);
    EXPECT_EQ(L::GetInt("Rebirth_OK"), 1);
    EXPECT_EQ(SuddenDeathCont::SuddenDeahtPlusGem, 0);
}

TEST_F(HomeEndings, GameOversShowOnceThenRepeatAndContinuePaysTheRefundOnceInEveryHouse) {
    L::SetInt("Room_N", 16);
    Home();
    // The scene tree owns the new object through the unique_ptr; the controller gets only a
    // reference to it, as its monthly report window.
    pf::Object* bill = app->world().Find("Canvas")->AddChild(std::make_unique<pf::Object>("MonthlyReport"));
    deaths().MonthlyReport = pf::Ref<pf::Object>(bill);
    deaths().Death_23();
    EXPECT_TRUE(ScreenUp());
    EXPECT_TRUE(deaths().Gameover_btn->activeSelf());
    EXPECT_EQ(L::GetInt("Death_23"), 1);
    EXPECT_EQ(L::GetInt("Death_Count"), 1);
    EXPECT_EQ(SuddenDeathCont::SuddenDeahtPlusmoney, WholeClass::rentHome[16] / 2);
    // Taken after the screen is up and before continuing, so the difference is the refund alone:
    // half the rent of house 16, added once for two taps.
    const int64_t before = Wallet::LoadMoney();
    deaths().usegem();
    deaths().usegem();
    EXPECT_EQ(Wallet::LoadMoney(), before + WholeClass::rentHome[16] / 2);
    // The money is also read back as the saved string, since a refund held only in memory would be
    // lost on the next load.
    EXPECT_EQ(L::GetString("final_money2"), std::to_string(before + WholeClass::rentHome[16] / 2));
    // The next one is the repeat screen alone: nothing counted.
    deaths().Death_23();
    EXPECT_TRUE(ScreenUp());
    EXPECT_EQ(L::GetInt("Death_Count"), 1);
}

TEST_F(HomeEndings, ContinueAfterAFailedSemesterClearsTheFAndAfterExhaustionRestoresTheNeeds) {
    Home();
    // Grade_N at 1 stands for the failed semester; continuing must bring both it and the saved
    // Testcomplete to 0.
    ReportCont::Grade_N = 1;
    deaths().Death_14();
    deaths().usegem();
    EXPECT_EQ(ReportCont::Grade_N, 0);
    EXPECT_EQ(L::GetInt("Testcomplete"), 0);
    BarCont::hp = 0;
    // Sets the state exhaustion leaves behind. Continuing must refill hp in memory and in the
    // save, and also lower this flag, or the game would still hold the player as exhausted.
    BarCont::death16 = true;
    deaths().Death_16();
    deaths().usegem();
    EXPECT_FLOAT_EQ(BarCont::hp, static_cast<float>(BarCont::hp_Maxpoint));
    EXPECT_FLOAT_EQ(L::GetFloat("hp"), static_cast<float>(BarCont::hp_Maxpoint));
    EXPECT_FALSE(BarCont::death16);
}

TEST_F(HomeEndings, JobMishapsDueTogetherAllCountAndTheGuardsKeepThemWaiting) {
    // Keys without an underscore, such as AlbaDeath9, are counters for a job; keys with one, such
    // as AlbaDeath_15, say that mishap was met. The counters are written before Home because the
    // scene starts due mishaps itself, without a call from the test.
    L::SetInt("AlbaDeath1", 2);   // event staff: job mishap 13
    L::SetInt("AlbaDeath9", 15);  // factory: job mishap 15 only
    Home();
    EXPECT_TRUE(ScreenUp());
    EXPECT_EQ(L::GetInt("AlbaDeath_13"), 1);
    EXPECT_EQ(L::GetInt("AlbaDeath_15"), 1);
    EXPECT_EQ(L::GetInt("AlbaDeath_22"), 0);
    // Both due mishaps are marked and counted although there is only one screen and one picture to
    // show for them.
    EXPECT_EQ(L::GetInt("Death_Count"), 2);
    EXPECT_EQ(Picture(), "SadEnding/_80/man");
}

// The picture follows the player, whatever sex its moment was first drawn with: the rent game over (a man's
// scene) and a rolled mishap each show the player's own figure; a damaged value draws a man.
TEST_F(HomeEndings, TheDeathPictureShowsThePlayersOwnSex) {
    struct Case {
        int sex;
        const char* suffix;
    };
    for (const Case c : {Case{1, "/woman"}, Case{0, "/man"}, Case{7, "/man"}}) {
        L::SetInt("Sex", c.sex);
        Home();
        // The save lasts through the loop, so from the second pass Death_23 is already seen and
        // the repeat screen comes up. Only the start and the end of the picture's name are
        // checked, which holds for either screen.
        deaths().Death_23();
        ASSERT_TRUE(ScreenUp());
        const std::string rent = Picture();
        EXPECT_TRUE(rent.starts_with("SadEnding/_") && rent.ends_with(c.suffix))
            << rent << " for sex " << c.sex;
        deaths().CloseAds();
        deaths().SuddenDeath(4);  // the roll's number 4 is picture 13
        EXPECT_EQ(Picture(), std::string("SadEnding/_13") + c.suffix);
        deaths().CloseAds();
    }
}

// The photo album's pictures show the player too: every photo on the page, and the one enlarged, come from
// the family of the player's own sex.
TEST_F(HomeEndings, ThePhotoAlbumShowsThePlayersOwnSex) {
    for (auto [sex, family] : {std::pair{1, "photo_woman/"}, {0, "photo_man/"}}) {
        L::SetInt("Sex", sex);
        Home();
        app->world().FindComponent<ButtonCont>()->OpenPhotoWin();
        Wait(0.5f);
        auto* album = app->world().FindComponent<PhotoalbumMgr>();
        ASSERT_TRUE(album);
        pf::Object* grid = album->grid.get();
        ASSERT_TRUE(grid && grid->childCount() > 0);
        // Hidden cells and cells without a sprite are skipped, so the count is compared with
        // kCaptions afterwards; without that, a page with no pictures would pass.
        int shown = 0;
        for (size_t i = 0; i < grid->childCount(); ++i) {
            const auto* image = grid->child(i)->Get<pf::Image>();
            if (!grid->child(i)->activeSelf() || !image || !image->sprite()) continue;
            ++shown;
            EXPECT_TRUE(image->sprite()->name().starts_with(family)) << image->sprite()->name();
        }
        EXPECT_EQ(shown, PhotoalbumMgr::kCaptions);
        // The index counts from 0 and the picture names from 1, so item 3 opens "_4".
        album->ClickPhotoItem(3);
        ASSERT_TRUE(album->photoImg && album->photoImg->sprite());
        EXPECT_EQ(album->photoImg->sprite()->name(), std::string(family) + "_4");
    }
}

TEST_F(HomeEndings, TheRebirthMoneyIsPaidOnceOnTopOfTheNewLifesMoney) {
    L::SetInt("bonusmoney", 700'000);
    // This key marks the bonus as owed. The first load pays 30,000 + 700,000 = 730,000, and the
    // second load must find nothing due although the test never clears the key.
    L::SetInt(RbirthItem::kMoneyDueKey, 1);
    Home();
    EXPECT_EQ(Wallet::LoadMoney(), 730'000);
    Home();
    EXPECT_EQ(Wallet::LoadMoney(), 730'000);
}

TEST_F(HomeEndings, GraduationChoosesOnceAVisitPaysOnceAndStartsTheNextModesLife) {
    L::GameDifficultyTop = 0;
    L::SetInt(L::GameDifficultyKey, 0);
    L::SetInt("EveryPoint", 60);
    L::SetInt("M_class", 3);
    L::SetInt("Sex", 1);
    Home();
    GraduateCont& gradu = *GraduateCont::Find();
    gradu.SetGraduEnding();
    // The choice is made when the screen opens about a second later, not at the call. At 60 points
    // another band would apply; at 74 the ending is 12, so a value fixed at the first call would
    // show up here.
    L::SetInt("EveryPoint", 74);  // the final grading comes in after the first call
    gradu.SetGraduEnding();
    Wait(1.1f);
    EXPECT_TRUE(gradu.GraduEndingScreen->activeSelf());
    // Chosen at the opening, with the last grading in: band 72-79, house 1.
    EXPECT_EQ(GraduateCont::Gradu_N, 12);
    // The ending's picture shows the player's own figure.
    EXPECT_TRUE(gradu.Gradu_ImgObj->Get<pf::Image>()->sprite()->name().ends_with("/woman"));
    EXPECT_EQ(L::GetInt("Gradu_N12"), 1);
    EXPECT_EQ(L::GetInt("Circle_gradu"), 1);
    gradu.CloseScene();
    gradu.CloseScene();
    // Two closes pay one reward, 100 + 200 = 300. The slot has already changed to mode 1 by this
    // line, so the gems are shared between modes, unlike Grade or GraduBonus.
    EXPECT_EQ(L::GetInt("gem2"), 300);
    EXPECT_EQ(L::GetInt("EndingCount"), 1);
    EXPECT_EQ(L::GameDifficulty, 1);
    EXPECT_EQ(L::GetInt("Grade"), 1);
    EXPECT_EQ(L::GetInt("GraduBonus"), 0);
    // The default of -1 tells a missing key from a stored 0: EveryPoint must be gone. The bed key
    // below uses a default of 1 for the opposite reason, to prove that a 0 was really written.
    EXPECT_EQ(L::GetInt("EveryPoint", -1), -1);
    EXPECT_EQ(L::GetString("final_money2"), "100000");
    EXPECT_EQ(L::GetInt("bed_num[0]", 1), 0);
    EXPECT_FLOAT_EQ(L::GetFloat("Alba_Lv[3]0"), 1);
    // Going back to slot 0 shows that GraduBonus is kept for each mode: it was 0 in the new life
    // and is 1 in the finished one.
    L::GameDifficulty = 0;
    EXPECT_EQ(L::GetInt("GraduBonus"), 1) << "the slot left behind stays graduated";
    EXPECT_EQ(L::GetInt("GraduEnd_OK"), 1);
}

// The job endings count the runs the save holds, not what this run of the program happened to see.
TEST_F(HomeEndings, TheJobEndingsCountTheSavedRunsAfterARestart) {
    struct Case {
        int everyPoint;
        const char* runs;
        int count, ending;
    };
    const Case cases[] = {{12, "conviAlba", 30, 2},    {20, "cafeAlba", 29, 6},   {35, "takbaeAlba", 29, 5},
                          {44, "factoryAlba", 29, 18}, {50, "studyAlba", 29, 10}, {50, "studyAlba", 28, 20}};
    for (const Case& c : cases) {
        // The save carries over between cases, so all five counters are cleared and only the one
        // under test is set.
        for (const char* key : {"conviAlba", "cafeAlba", "takbaeAlba", "factoryAlba", "studyAlba"})
            L::SetInt(key, 0);
        L::SetInt(c.runs, c.count);
        L::SetInt("EveryPoint", c.everyPoint);
        L::SetInt("Y_class", 1);
        // Zeroing the statics imitates a restarted program. It must come before Home, so the
        // counts can reach the choice only from the save: with 50 points, 29 study runs give
        // ending 10 and 28 give 20.
        S2_4::conviAlba = S2_4::cafeAlba = S2_4::takbaeAlba = S2_4::factoryAlba = S2_4::studyAlba = 0;
        Home();
        GraduateCont::Find()->SetGraduEnding();
        Wait(1.1f);
        EXPECT_EQ(GraduateCont::Gradu_N, c.ending) << c.runs << " " << c.count;
    }
}

TEST_F(HomeEndings, GraduatingIntoAModeWithARunningLifeLeavesThatLifeAlone) {
    L::GameDifficultyTop = 1;
    L::SetInt(L::GameDifficultyKey, 1);
    // Switches to slot 1 to write a life already under way there, then returns to slot 0 to
    // graduate from it. After CloseScene the reads go to slot 1 again, where Grade 3 and money 777
    // must have survived instead of the fresh values a new life gets.
    L::GameDifficulty = 1;
    L::SetInt("Grade", 3);
    L::SetString("final_money2", "777");
    L::GameDifficulty = 0;
    Home();
    GraduateCont& gradu = *GraduateCont::Find();
    gradu.SetGraduEnding();
    Wait(1.1f);
    gradu.CloseScene();
    EXPECT_EQ(L::GameDifficulty, 1);
    EXPECT_EQ(L::GetInt("Grade"), 3);
    EXPECT_EQ(L::GetString("final_money2"), "777");
}

TEST_F(HomeEndings, TheRebirthResetRunsOnceAndKeepsTheBox) {
    for (float& b : RbirthItem::Bonus) b = 0;
    RbirthItem::Bonus[2] = 0.05f;
    L::SetInt("Rebirth", 2);
    L::SetInt("EveryPoint", 50);
    Rebirth::ResetSave(2);
    // One reset moves the count up by exactly one. The drawn bonus is written to the save as
    // Buff_pluspay, while EveryPoint is removed and s1_1 is stored as 0.
    EXPECT_EQ(L::GetInt("Rebirth"), 3);
    EXPECT_FLOAT_EQ(L::GetFloat("Buff_pluspay"), 0.05f);
    EXPECT_EQ(L::GetInt("Item_N_2"), 1);
    EXPECT_EQ(L::GetInt("s1_1", -1), 0);
    EXPECT_EQ(L::GetInt("EveryPoint", -1), -1);
    EXPECT_EQ(L::GetInt("Rebirth_OK"), 2);
}

TEST_F(HomeEndings, PressingOnBeforeTheBoxOpensStillResetsExactlyOnce) {
    ASSERT_TRUE(app->world().LoadSceneNow("rebirth"));
    app->Step(1 / 60.0f);
    // Cleared once the scene is running, so the final count is the number of resets this visit
    // made.
    L::SetInt("Rebirth", 0);
    pf::World& w = app->world();
    RbirthItem* box = nullptr;
    for (RbirthItem* b : w.FindComponents<RbirthItem>())
        if (b->Box == 4) box = b;
    ASSERT_TRUE(box);
    box->Pick();
    Wait(0.5f);
    Rebirth::Find()->OKbtn();
    // Long enough for the box's own opening to finish after the early press. If both paths reset
    // the save, the count below would be 2.
    Wait(3);
    EXPECT_EQ(L::GetInt("Rebirth"), 1);
    EXPECT_EQ(L::GetInt("Item_N_4"), 1);
    // The test does not choose the tier that Pick draws, so it checks only that something was
    // granted.
    EXPECT_GT(L::GetFloat("Buff_minustime"), 0);
}

TEST_F(HomeEndings, TheRebirthAdPaysItsGemsOnceAndOnlyAfterAPick) {
    WholeClass::SetMemberLevve_2(1);  // the card that pays ad rewards without the ad
    ASSERT_TRUE(app->world().LoadSceneNow("rebirth"));
    app->Step(1 / 60.0f);
    pf::Object* ad = app->world().Find("Adsbtn");
    EXPECT_EQ(ad, nullptr) << "no ad before a box is picked";
    for (RbirthItem* b : app->world().FindComponents<RbirthItem>())
        if (b->Box == 1) b->Pick();
    // The ad button appears some time after the pick, so it is looked up again here; the earlier
    // pointer was null.
    Wait(2.5f);
    ad = app->world().Find("Adsbtn");
    ASSERT_TRUE(ad);
    Rebirth::Find()->AdsBtn();
    Rebirth::Find()->AdsBtn();
    Wait(0.1f);
    // Two taps pay 30 once on top of the starting 100, and the button is hidden afterwards.
    EXPECT_EQ(L::GetInt("gem2"), 130);
    EXPECT_FALSE(ad->activeSelf());
    WholeClass::SetMemberLevve_2(0);
}

// Runs without the fixture, so no app or save exists: the album answers from the static seen
// flags, which the test clears itself.
TEST(DeathAlbum, PlacesLightByTheirOwnEventAndMoneyFollowsTheHouse) {
    for (int& f : SuddenDeathCont::DeathF) f = 0;
    for (int& f : SuddenDeathCont::AlbaDeathF) f = 0;
    SuddenDeathCont::DeathF[8] = 1;
    for (int k = 1; k <= s2_2::kPlaces; ++k) EXPECT_EQ(s2_2::Seen(k), 0) << "event 8 lights no place";
    SuddenDeathCont::DeathF[14] = 1;
    // Places and events are numbered apart: event 14 lights place 1 and job mishap 25 lights place
    // 61, while place 2 stays dark.
    SuddenDeathCont::AlbaDeathF[25] = 1;
    EXPECT_EQ(s2_2::Seen(1), 1);
    EXPECT_EQ(s2_2::Seen(61), 1);
    EXPECT_EQ(s2_2::Seen(2), 0);
    // The amount steps up between houses 9 and 10, and the numbers 0 and 18 give no money instead
    // of reading a neighbouring entry.
    EXPECT_EQ(s2_2::MoneyOfHouse(9), 100'000);
    EXPECT_EQ(s2_2::MoneyOfHouse(10), 150'000);
    EXPECT_EQ(s2_2::MoneyOfHouse(0), 0);
    EXPECT_EQ(s2_2::MoneyOfHouse(18), 0);
}

}  // namespace
