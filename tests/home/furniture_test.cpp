// Furniture use in the real home scene: what a tap restores and costs, what it refuses, and that every house
// at every tier has a piece for each of the four needs, with the pose figure on the piece.
#include <fmt/format.h>
#include <map>
#include <set>

#include "home/acting_char.h"
#include "home/cars.h"
#include "home/furnanim.h"
#include "home/home_links.h"
#include "home_fixture.h"
#include "platform/scene/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

using Kind = HouseTables::Kind;

// Every hotspot of the furniture on show, by its handler.
std::vector<std::pair<std::string, pf::Button*>> Hotspots(pf::World& world) {
    std::vector<std::pair<std::string, pf::Button*>> out;
    pf::Object* room = world.Find("Room");
    std::function<void(pf::Object&)> walk = [&](pf::Object& o) {
        if (auto* b = o.Get<pf::Button>())
            for (const auto& label : b->HandlerLabels()) out.emplace_back(label, b);
        for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    if (room) walk(*room);
    return out;
}

// The pose a piece's handler shows.
PoseKind PoseOf(const std::string& handler) {
    static const std::map<std::string, PoseKind> kPoses = {{"SubFurnbtn::Bed", PoseKind::Bed},
                                                           {"SubFurnbtn::Bed2", PoseKind::Bed2},
                                                           {"SubFurnbtn::Kitchen", PoseKind::Kitchen},
                                                           {"SubFurnbtn::Table", PoseKind::Table},
                                                           {"SubFurnbtn::Toilet", PoseKind::Toilet},
                                                           {"SubFurnbtn::Bath", PoseKind::Bath},
                                                           {"SubFurnbtn::Desk", PoseKind::Desk},
                                                           {"SubFurnbtn::Water_pool", PoseKind::Waterpool},
                                                           {"SubFurnbtn::TV", PoseKind::TV}};
    return kPoses.at(handler);
}

Need NeedOf(const std::string& handler) {
    if (handler == "SubFurnbtn::Bed" || handler == "SubFurnbtn::Bed2") return Need::Hp;
    if (handler == "SubFurnbtn::Kitchen" || handler == "SubFurnbtn::Table") return Need::Mp;
    if (handler == "SubFurnbtn::Toilet" || handler == "SubFurnbtn::Bath") return Need::Int;
    return Need::Happy;
}

// Whether a label under `parent` (at any depth) reads `text`.
bool ShowsText(pf::Object* parent, const std::string& text) {
    if (!parent) return false;
    if (auto* label = parent->Get<pf::Label>(); label && label->text() == text) return true;
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (ShowsText(parent->child(i), text)) return true;
    return false;
}

}  // namespace

TEST_F(HomeScene, ABedUseRestoresByTheHouseAndCostsOneTimePoint) {
    const std::pair<int, float> gains[] = {{1, 6}, {2, 8}, {9, 22}, {15, 34}, {16, 35}, {17, 36}};
    for (auto [house, gain] : gains) {
        SetNeeds(10, 100);
        SetTimePoints(100);
        Home(house);
        Uses().Energy_HP_Button();
        Run(2.2f);
        EXPECT_FLOAT_EQ(BarCont::_hp, 10 + gain) << "house " << house;
        EXPECT_FLOAT_EQ(L::GetFloat("hp"), 10 + gain) << "house " << house;
        EXPECT_FLOAT_EQ(L::GetFloat("st"), 99) << "house " << house;
        EXPECT_TRUE(ShowsText(Find("popups"), fmt::format("+{}.00", gain))) << "house " << house;
        EXPECT_FALSE(Uses().Busy());
    }
}

TEST_F(HomeScene, AFullNeedShowsTheNoticeForASecondAndAHalfAndStartsNothing) {
    Home(3);
    BarCont::_mp = 100;
    Uses().Hungry_Mp_Button();
    EXPECT_FALSE(Uses().Busy());
    EXPECT_EQ(L::GetInt("I_Kitchen_Tuto"), 1);
    EXPECT_TRUE(Find("use_alert"));
    Run(1.6f);
    EXPECT_FALSE(Find("use_alert"));
    EXPECT_FLOAT_EQ(BarCont::_st, 100);
}

TEST_F(HomeScene, CarsAndTheKeptRebirthBonusCutTheCostAndTheBonusIsReadAtStart) {
    L::SetFloat("Buff_minustime", 0.1f);
    Home(1);
    // The car controller works the share out from the owned cars at start; here it is set after.
    CarCont::all_car_effect = 0.3f;
    EXPECT_FLOAT_EQ(FurnBtn::Buff_minustime, 0.1f);
    Uses().Toilet_Int_Button();
    Run(2.2f);
    EXPECT_NEAR(BarCont::_st, 99.4f, 1e-4);
    CarCont::all_car_effect = 0;
}

TEST_F(HomeScene, TapsDuringAUseAreIgnoredAndALeftoverUseDoesNotBlockTheNextHome) {
    Home(4);
    Uses().Fun_Happy_Button();
    Run(0.5f);
    Uses().Fun_Happy_Button();
    Uses().Energy_HP_Button();
    Run(2.2f);
    EXPECT_FLOAT_EQ(BarCont::_st, 99);
    EXPECT_FLOAT_EQ(BarCont::_hp, 50);
    EXPECT_FLOAT_EQ(BarCont::_happy, 50 + 12);
    // Leaving in the middle of a use: the next home scene starts idle.
    Uses().Fun_Happy_Button();
    Run(0.3f);
    Home(4);
    EXPECT_FALSE(FurnBtn::Charwork);
    Uses().Energy_HP_Button();
    EXPECT_TRUE(Uses().Busy());
}

TEST_F(HomeScene, SpentTimePointsMakeAUseFreeAndTheThirdUseTakesTheTipsAway) {
    Home(1);
    EXPECT_TRUE(Find("furnTip_hp(Clone)"));
    BarCont::_st = 0.05f;
    for (int i = 0; i < 3; ++i) {
        Uses().Toilet_Int_Button();
        Run(2.2f);
    }
    EXPECT_FLOAT_EQ(BarCont::_st, 0.05f);
    EXPECT_EQ(L::GetInt("clickFurnNun"), 3);
    EXPECT_FALSE(Find("furnTip_hp(Clone)"));
    EXPECT_FALSE(Find("furnTip_int(Clone)"));
}

TEST_F(HomeScene, EveryHouseAndTierRestoresAllFourNeedsWithTheFigurePosedOnThePiece) {
    for (int house = 1; house <= HouseTables::kHouses; ++house) {
        for (int tier = 1; tier <= (house == 1 ? 3 : 4); ++tier) {
            SetNeeds(10, 100);
            SetTimePoints(100);
            Home(house, tier);
            // The needs restored by a tap whose figure stood on the tapped piece.
            std::set<Need> posed;
            for (auto& [handler, button] : Hotspots(app->world())) {
                if (handler.starts_with("SubFurnbtn::Death_")) continue;  // a mishap, not a use
                Need need = NeedOf(handler);
                float before = HomeLinks::NeedValue(need);
                button->Click();
                Run(0.05f);
                bool onPiece = false;
                // A routine whose groups leave this tier out makes the figure but does not move it.
                const bool placed =
                    Furnanim_japan::PositionFor(house, PoseOf(handler), HouseTables::LevelIndex(house, tier))
                        .has_value();
                if (pf::Object* figure = Find("ActingChar(Clone)"); figure && placed) {
                    pf::Rect piece = button->object().localRect();
                    pf::Vec2 at = button->object().CanvasToLocal(figure->toCanvas().Apply({0, 0}));
                    float reach = 18;
                    onPiece = at.x > piece.x - reach && at.x < piece.x + piece.w + reach &&
                              at.y > piece.y - reach && at.y < piece.y + piece.h + reach;
                    EXPECT_TRUE(onPiece) << handler << " in house " << house << " tier " << tier
                                         << " poses at " << at.x << "," << at.y;
                }
                Run(2.2f);
                if (onPiece && HomeLinks::NeedValue(need) > before) posed.insert(need);
            }
            EXPECT_EQ(posed.size(), 4u) << "house " << house << " tier " << tier;
        }
    }
}

TEST_F(HomeScene, ThePoseGroupsFollowTheirLevelsAndFallBack) {
    struct Case {
        int house;
        PoseKind kind;
        int index;
        bool placed;
        pf::Vec2 at;
    };
    const Case cases[] = {
        {1, PoseKind::Table, 1, false, {}},
        {1, PoseKind::Table, 2, true, {-78.1f, 25.3f}},
        {1, PoseKind::Toilet, 0, true, {-114.8f, 46.5f}},
        {1, PoseKind::Toilet, 30, true, {-115, 51}},
        {8, PoseKind::Bath, 23, true, {6.8f, -58.16f}},
        {8, PoseKind::TV, 21, true, {-102.51f, -25.81f}},
        {16, PoseKind::Kitchen, 44, true, {-182.4f, 88.8f}},
        {16, PoseKind::Kitchen, 45, false, {}},
        {17, PoseKind::Bath, 60, true, {-25.8f, 93.8f}},
        {17, PoseKind::Bath, 40, false, {}},
        {17, PoseKind::Bed2, 0, true, {61.1f, -79.7f}},
    };
    for (const Case& c : cases) {
        auto at = Furnanim_japan::PositionFor(c.house, c.kind, c.index);
        ASSERT_EQ(at.has_value(), c.placed)
            << Furnanim_japan::RoutineName(c.house, c.kind) << " at " << c.index;
        if (c.placed) {
            EXPECT_EQ(*at, c.at) << Furnanim_japan::RoutineName(c.house, c.kind);
        }
    }
}

TEST_F(HomeScene, APoseIsShownOnlyBelowTheMaximumAndKeepsItsCodeOtherwise) {
    Home(17);
    Actingchar::Acting_N = 0;
    BarCont::_happy = 100;
    auto* poses = Find("ROOM_pet_man")->Get<Furnanim_japan>();
    poses->Pose(17, PoseKind::Waterpool);
    EXPECT_FALSE(Find("ActingChar(Clone)"));
    EXPECT_EQ(Actingchar::Acting_N, 0);
    BarCont::_happy = 99.5f;
    poses->Pose(17, PoseKind::Waterpool);
    Run(0.05f);
    EXPECT_EQ(Actingchar::Acting_N, 4);
    pf::Object* figure = Find("ActingChar(Clone)");
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->FindChild("waterpool")->activeSelf());
    EXPECT_FALSE(figure->FindChild("sleeping")->activeSelf());
}

// A piece in a house with no pose routine for it still starts its use, alone: the table in house 12, the TV
// in house 7 and the kitchen on the island. A routine without a group for the tier makes the figure and
// leaves it where it was made: house 16's kitchen poses at the counter only at tier 1.
TEST_F(HomeScene, APieceWithoutAPoseStartsItsUseAndAnUngroupedTierLeavesTheFigureUnmoved) {
    struct Case {
        int house, tier;
        std::string piece, handler, progress;
        int poseCode;  // 0: no figure
    };
    const Case cases[] = {
        {12, 2, "Table_12_2", "SubFurnbtn::Table", "吃饭..", 0},
        {7, 1, "TV_7_1", "SubFurnbtn::TV", "看电视..", 0},
        {17, 4, "Kitchen_17_4(Clone)", "SubFurnbtn::Kitchen", "烹饪..", 0},
        {16, 2, "Kitchen_16_2(Clone)", "SubFurnbtn::Kitchen", "烹饪..", 2},
        {16, 3, "Desk_16_3", "SubFurnbtn::Desk", "玩乐..", 4},
        {1, 1, "Table_1_1", "SubFurnbtn::Table", "吃饭..", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        SetNeeds(10, 100);
        Home(c.house, c.tier);
        Actingchar::Acting_N = 0;
        pf::Object* piece = Find(c.piece);
        ASSERT_TRUE(piece && piece->Get<pf::Button>());
        EXPECT_EQ(piece->Get<pf::Button>()->HandlerLabels(), std::vector<std::string>{c.handler});
        piece->Get<pf::Button>()->Click();
        Run(0.05f);
        EXPECT_TRUE(Uses().Busy());
        EXPECT_TRUE(ShowsText(Find("use_bar"), c.progress));
        pf::Object* figure = Find("ActingChar(Clone)");
        EXPECT_EQ(figure != nullptr, c.poseCode != 0);
        EXPECT_EQ(Actingchar::Acting_N, c.poseCode);
        if (figure) {
            const pf::Vec2 made = pf::Resources::GetTemplate("ActingChar")->root().localPosition();
            EXPECT_NEAR(figure->worldPosition().x, made.x, 0.01f);
            EXPECT_NEAR(figure->worldPosition().y, made.y, 0.01f);
        }
        Run(2.2f);
        EXPECT_FALSE(Uses().Busy());
    }
}

// The first house's tips hang where the house puts them, and each one's tail ends on the piece that serves
// the need it names (the play tip on the desk, not on the bed it hangs from), at every tier of the house.
TEST_F(HomeScene, EachFirstUseTipPointsAtThePieceOfItsNeed) {
    struct Tip {
        const char* name;
        pf::Vec2 at;  // on the piece it hangs from
        const char* piece;
    };
    const Tip tips[] = {{"furnTip_hp", {-21, -10}, "Bed_1_{}(Clone)"},
                        {"furnTip_happy", {-23, -43}, "Desk_1_{}"},
                        {"furnTip_mp", {-23, 10}, "Kitchen_1_{}(Clone)"},
                        {"furnTip_int", {-15, -7}, "Toilet_1_{}(Clone)"}};
    for (int tier = 1; tier <= 3; ++tier) {
        Home(1, tier);
        Run(0.5f);  // the tips bob
        for (const Tip& t : tips) {
            SCOPED_TRACE(fmt::format("{} at tier {}", t.name, tier));
            pf::Object* tip = Find(fmt::format("{}(Clone)", t.name));
            pf::Object* piece = Find(fmt::format(fmt::runtime(t.piece), tier));
            ASSERT_TRUE(tip && piece);
            EXPECT_EQ(tip->localPosition(), t.at);
            const pf::Object* hang = tip->FindChild("hang");
            ASSERT_TRUE(hang);
            const pf::Vec2 tail = piece->CanvasToLocal(hang->toCanvas().Apply({0, 0}));
            const pf::Rect r = piece->localRect();
            EXPECT_TRUE(r.Contains(tail)) << "the tail ends at " << tail.x << "," << tail.y;
        }
    }
}
