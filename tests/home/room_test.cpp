// The room itself: the reset to the first house, the bonus creature's reward, and the talk bubble's prompt
// and portrait.
#include "companions/pet_income.h"
#include "home/clicker.h"
#include "home/death_table.h"
#include "home/house_tables.h"
#include "home/talking_text.h"
#include "home/walker.h"
#include "home_fixture.h"
#include "looks/head.h"
#include "online/network_control.h"
#include "platform/scene/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/wallet.h"

namespace {
int Count(pf::World& world, const std::string& name) {
    int n = 0;
    world.Walk([&](pf::Object& o) {
        n += o.name() == name;
        return true;
    });
    return n;
}
}  // namespace

TEST_F(HomeScene, TheResetMovesBackToTheFirstHouseWithItsFirstPiecesAndOneBackground) {
    L::SetInt("bed_num[1]", 1);
    L::SetInt("clickFurnNun", 1);
    Home(9, 4);
    pf::Object* house = ShowFamily();
    pf::Object* child = house->FindChild("ChildFigure");
    Run(0.1f);
    pf::Template* t = pf::Resources::GetTemplate("ResetRoomReally");
    ASSERT_TRUE(t);
    app->world().Instantiate(*t, Find("SettingWindow"))->Get<ResetRoomPrefab>()->SetRoom_1();
    EXPECT_EQ(Find("Char")->localPosition(), (pf::Vec2{-170, -78}));
    EXPECT_EQ(child->localPosition(), *HouseTables::ChildStart(1)) << "the child comes along";
    EXPECT_EQ(house->FindChild("LoverFigure")->localPosition(), *HouseTables::LoverStart(1))
        << "so does the lover";
    EXPECT_EQ(Find("PetController")->Get<PetPosition>()->PetObj->localPosition(), (pf::Vec2{-196, -118}))
        << "the pet moves to the first house's spawn point too";
    Run(0.1f);
    EXPECT_EQ(L::GetInt("Room_N"), 1);
    for (const char* piece : {"Bed_1_1(Clone)", "Kitchen_1_1(Clone)", "Toilet_1_1(Clone)"})
        EXPECT_TRUE(Find(piece)) << piece;
    EXPECT_FALSE(Find("Bed_9_4(Clone)"));
    EXPECT_EQ(Count(app->world(), "Room9_BG(Clone)"), 0);
    EXPECT_EQ(Count(app->world(), "Room1_BG(Clone)"), 1);
    EXPECT_EQ(L::GetInt("bed_num[1]"), 0);
    EXPECT_TRUE(Find("furnTip_hp(Clone)")) << "fewer than three uses: the tips come back";
    EXPECT_FALSE(Find("ResetRoomReally(Clone)"));
}

TEST_F(HomeScene, TheCreaturesRewardFollowsTheHouseAndAnswersKeepOneCycle) {
    Home(17);
    Wallet::SaveMoney(1000);
    auto* clicker = Find("Clicker")->Get<Clicker>();
    int shown = 0;
    for (int round = 0; round < 2; ++round) {
        clicker->Setbakui();
        Run(0.1f);
        ASSERT_TRUE(Find("Bakui"));
        clicker->Bakui_fever();
        Run(0.1f);
        ASSERT_TRUE(Find("bakuiWin(Clone)"));
        EXPECT_EQ(Find("bakuiWin(Clone)")->child(1)->Get<pf::Label>()->text(), "+850000");
        Find("bakuiWin(Clone)")->child(0)->child(1)->Get<pf::Button>()->Click();
        Run(0.1f);
    }
    EXPECT_EQ(L::GetString("final_money2"), "1701000");
    EXPECT_FALSE(clicker->Fever);
    // Answers add no cycle of their own: in the next 1200 s the creature comes by at most three times.
    for (float t = 0; t < 1200; t += 1) {
        bool before = Find("Bakui") != nullptr;
        Run(1);
        if (!before && Find("Bakui")) ++shown;
    }
    EXPECT_LE(shown, 3);
    EXPECT_GE(shown, 1);
}

TEST_F(HomeScene, ThePromptComesOnTheTwentiethCountedTapAndTheLikeRewardIsShownAtOnce) {
    Home(8);
    TalkingText::PopUpran = 0;
    auto* talk = Find("window_talk")->Get<TalkingText>();
    std::string saved = L::GetString("final_money2");
    for (int tap = 1; tap <= 19; ++tap) talk->TalkDirection();
    EXPECT_FALSE(Find("TalkPopUp"));
    EXPECT_EQ(L::GetString("final_money2"), saved) << "a line neither saves nor reloads the wallet";
    talk->TalkDirection();
    EXPECT_TRUE(Find("TalkPopUp"));
    talk->GoGoogle();
    EXPECT_EQ(L::GetInt("PopUp_Bool"), 1);
    talk->PopUp_Bool = 1;
    TalkingText::PopUpran = 0;
    talk->EventDelay = 0;
    for (int tap = 1; tap <= 20; ++tap) talk->TalkDirection();
    ASSERT_TRUE(Find("TalkPopUp/window/like"));
    Wallet::SaveMoney(100);
    talk->GoFacebook();
    Run(0.1f);
    EXPECT_EQ(L::GetString("final_money2"), "500100");
    EXPECT_EQ(Find("btn_cash/money")->Get<pf::Label>()->text(), "500,100G");
    EXPECT_EQ(L::GetInt("PopUp_Bool"), 2);
}

// The portrait beside the bubble wears what the figure in the room wears: the worn hairstyle in front of the
// face and behind the shoulders, the worn outfit, and a costume channel's costume for the default outfit.
TEST_F(HomeScene, ThePortraitWearsTheLookThatIsWorn) {
    struct Case {
        int sex, hair, outfit, channel;
        const char *head, *back, *clothes;
    };
    const Case cases[] = {
        {0, 5, 7, 17, "man/hair/5", "man/hair_back/5", "man/outfit/7"},
        {1, 8, 41, 17, "woman/hair/8", "woman/hair_back/8", "woman/outfit/41"},
        {1, 41, 0, 14, "woman/hair/41", "woman/hair_back/41", "woman/outfit/ch14"},
        {0, 0, 3, 2, "man/hair/0", "man/hair_back/0", "man/outfit/3"},
    };
    const int channel = NetWorkControl::channel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clothes);
        L::SetInt("Sex", c.sex);
        L::SetInt("Hair_N", c.hair);
        L::SetInt("Clothes_N", c.outfit);
        NetWorkControl::channel = c.channel;
        Home(2);
        Run(0.1f);
        const std::string who = c.sex == 0 ? "_m" : "_w";
        const std::string group = c.sex == 0 ? "man/" : "woman/";
        auto shown = [&](const std::string& path) {
            pf::Object* o = Find("window_talk/portrait/" + path);
            auto* image = o ? o->Get<pf::Image>() : nullptr;
            return image && image->sprite() && o->activeInHierarchy() ? image->sprite()->name() : "";
        };
        auto layer = [&](const char* kind) {
            std::string path = group;
            path += kind;
            return path += who;
        };
        EXPECT_EQ(shown("head" + who), std::string("home/portrait/") + c.head);
        EXPECT_EQ(shown(layer("back")), std::string("home/portrait/") + c.back);
        EXPECT_EQ(shown(layer("clothes")), std::string("home/portrait/") + c.clothes);
    }
    NetWorkControl::channel = channel;
}

// Each of the thirty mishaps hidden in a piece is on show in its own house and tier, starts its event once
// tapped, and is gone for good once seen; while the tour runs the tap shows nothing and the prop stays.
TEST_F(HomeScene, EveryMishapHiddenInAPieceStartsItsEventAndThenHides) {
    L::SetInt("Tutorial_Int", 1);
    for (int event : DeathTable::HotspotOrder()) {
        const DeathEvent& e = DeathTable::Event(event);
        const std::string name = "Death_" + std::to_string(event);
        Home(e.house, e.house == 1 ? e.level + 1 : e.level - (3 * e.house - 5));
        pf::Object* spot = Find(name);
        ASSERT_TRUE(spot) << name << " in house " << e.house;
        auto* button = spot->Get<pf::Button>();
        ASSERT_TRUE(button) << name;
        button->Click();
        Run(0.1f);
        EXPECT_EQ(L::GetInt(name), 1) << name;
        EXPECT_TRUE(Find("SuddenDeathScreen")) << name;
        EXPECT_FALSE(Find(name)) << name << " hides once seen";
        Home(e.house, e.house == 1 ? e.level + 1 : e.level - (3 * e.house - 5));
        EXPECT_FALSE(Find(name)) << name << " stays hidden in the next visit";
    }
}

TEST_F(HomeScene, AMishapTappedDuringTheTourShowsNothingAndStays) {
    L::SetInt("Tutorial_Int", 0);
    Home(1, 2);
    ASSERT_TRUE(Find("Death_1"));
    Find("Death_1")->Get<pf::Button>()->Click();
    Run(0.1f);
    EXPECT_EQ(L::GetInt("Death_1"), 0);
    EXPECT_TRUE(Find("Death_1"));
}

// A damaged house level is mended to a house that exists: one past the last is the best one reached when that
// record is sound, else the first. Line levels stay as saved; a line outside the house's tiers shows no
// piece.
TEST_F(HomeScene, ADamagedHouseLevelIsMendedAndLineLevelsStayAsSaved) {
    struct Case {
        int room, best;
        int bed, kitchen, toilet;
        int house;                                          // the house built
        const char *bedPiece, *kitchenPiece, *toiletPiece;  // nullptr: that line shows nothing
    };
    const Case cases[] = {
        {5, 5, 40, -3, 13, 5, nullptr, nullptr, "Toilet_5_3(Clone)"},
        {1, 1, 9, 2, 0, 1, nullptr, "Kitchen_1_3(Clone)", "Toilet_1_1(Clone)"},
        {99, 6, 16, 16, 15, 6, "Bed_6_3(Clone)", "Kitchen_6_3(Clone)", "Toilet_6_2(Clone)"},
        {-4, 3, 1, 1, 0, 1, "Bed_1_2(Clone)", "Kitchen_1_2(Clone)", "Toilet_1_1(Clone)"},
        {40, 40, 30, 1, 2, 1, nullptr, "Kitchen_1_2(Clone)", "Toilet_1_3(Clone)"},
        {5, 5, 2, 12, 12, 5, nullptr, "Kitchen_5_2(Clone)", "Toilet_5_2(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("saved house " + std::to_string(c.room));
        for (const char* key : {"Lv1_bed", "Lv1_living", "Lv1_toilet"}) L::SetInt(key, 1);
        L::SetInt("Room_N", c.room);
        L::SetInt("Q_Room_N", c.best);
        L::SetInt("Bed_N", c.bed);
        L::SetInt("Kitchen_N", c.kitchen);
        L::SetInt("Toilet_N", c.toilet);
        ASSERT_TRUE(app->world().LoadSceneNow("newone"));
        Run(0.05f);
        EXPECT_EQ(L::GetInt("Room_N"), c.house);
        EXPECT_TRUE(Find("Room" + std::to_string(c.house) + "_BG(Clone)"));
        EXPECT_EQ(L::GetInt("Bed_N"), c.bed);
        EXPECT_EQ(L::GetInt("Kitchen_N"), c.kitchen);
        EXPECT_EQ(L::GetInt("Toilet_N"), c.toilet);
        size_t pieces = 0;
        for (const char* piece : {c.bedPiece, c.kitchenPiece, c.toiletPiece}) {
            if (!piece) continue;
            ++pieces;
            EXPECT_TRUE(Find(piece)) << piece;
        }
        EXPECT_EQ(Find("Room")->childCount(), pieces) << "one piece a line in range, nothing else";
    }
}

// The island shows its palms in front of everyone, at the room's scale; no other house grows any.
TEST_F(HomeScene, OnlyTheIslandHasItsPalmsInFrontAtTheRoomsScale) {
    for (int house : {16, 17}) {
        Home(house);
        pf::Object* palms = Find("tree_room17(Clone)");
        if (house != 17) {
            EXPECT_FALSE(palms);
            continue;
        }
        ASSERT_TRUE(palms);
        EXPECT_EQ(palms->parent(), Find("room17_ect_p"));
        EXPECT_EQ(palms->scale(), (pf::Vec2{4.2f, 4.2f}));
        pf::Object* house_ = Find("RoomArea/House");
        EXPECT_EQ(house_->child(house_->childCount() - 1), Find("room17_ect_p")) << "drawn after the people";
        EXPECT_GT(palms->childCount(), 0u);
    }
}
