// The people in the room: they walk for ten game minutes without leaving the floor or standing stuck, go
// through the doorways to the listed spots, and stop and turn by what they bump into.
#include <cmath>
#include <vector>

#include "home/char_ctrl.h"
#include "home/house_tables.h"
#include "home/room_cont.h"
#include "home/walker.h"
#include "home_fixture.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"

namespace {

// The longest time the walker spent without moving, and whether it stayed inside the house's frame.
struct Walk {
    float longestStill = 0;
    float moving = 0;  // the share of the time spent walking
    bool inside = true;
    int doorways = 0;
};

// Follows the walkers together for `seconds`, one record each.
std::vector<Walk> Follow(pf::App& app, const std::vector<pf::Object*>& walkers, float seconds) {
    std::vector<Walk> out(walkers.size());
    auto* frame = app.world().Find("room_parent")->child(0)->Get<HouseFrame>();
    std::vector<pf::Vec2> last;
    for (const pf::Object* w : walkers) last.push_back(w->localPosition());
    std::vector<float> still(walkers.size(), 0);
    for (float t = 0; t < seconds; t += 1 / 60.0f) {
        app.Step(1 / 60.0f);
        for (size_t i = 0; i < walkers.size(); ++i) {
            Walk& walk = out[i];
            pf::Vec2 p = walkers[i]->localPosition();
            float moved = std::hypot(p.x - last[i].x, p.y - last[i].y);
            if (moved > 40) ++walk.doorways;
            still[i] = moved < 0.01f ? still[i] + 1 / 60.0f : 0;
            if (moved >= 0.01f) walk.moving += 1 / 60.0f / seconds;
            walk.longestStill = std::max(walk.longestStill, still[i]);
            if (p.x < frame->min.x || p.x > frame->max.x || p.y < frame->min.y || p.y > frame->max.y)
                walk.inside = false;
            last[i] = p;
        }
    }
    return out;
}

}  // namespace

TEST_F(HomeScene, EveryoneWalksTenMinutesInEveryHouseWithoutLeavingOrSticking) {
    int doorways = 0;
    for (int house = 1; house <= HouseTables::kHouses; ++house) {
        // The furniture differs by tier: the houses take turns at each.
        Home(house, house == 1 ? 3 : 1 + house % 4);
        ShowFamily();
        Run(0.1f);
        const char* names[] = {"Char", "ChildFigure", "LoverFigure"};
        std::vector<pf::Object*> walkers;
        for (const char* who : names) walkers.push_back(Find("room_window/RoomArea/House")->FindChild(who));
        const std::vector<Walk> walks = Follow(*app, walkers, 600);
        for (size_t i = 0; i < walks.size(); ++i) {
            const char* who = names[i];
            const Walk& walk = walks[i];
            EXPECT_TRUE(walk.inside) << who << " left house " << house;
            // Standing after a bump lasts 5 s, and a bump while standing starts it again; a walker that
            // stands for longer, or walks less than a fifth of the time, is stuck.
            EXPECT_LE(walk.longestStill, 15.5f)
                << who << " stood still in house " << house << " for " << walk.longestStill;
            EXPECT_GT(walk.moving, 0.2f) << who << " hardly walked in house " << house << ": " << walk.moving;
            doorways += walk.doorways;
        }
    }
    EXPECT_GT(doorways, 10);
}

// The lover moves in beside the player, never onto the player's feet, in every house.
TEST_F(HomeScene, TheLoverStartsBesideThePlayer) {
    for (int house = 1; house <= HouseTables::kHouses; ++house) {
        Home(house, 2);
        pf::Object* lover = Find("room_window/RoomArea/House")->FindChild("LoverFigure");
        lover->SetActive(true);
        Run(0.02f);
        // The figures are drawn 100 units wide: apart by that much, or staggered in depth, neither covers the
        // other.
        const pf::Vec2 d = lover->localPosition() - Find("Char")->localPosition();
        EXPECT_TRUE(std::abs(d.x) >= 100 || std::abs(d.y) >= 100) << "house " << house;
        const pf::Vec2 off = lover->localPosition() - *HouseTables::LoverStart(house);
        EXPECT_LT(std::hypot(off.x, off.y), 5.f) << "house " << house << ": the lover starts at its own spot";
    }
}

// The child starts just above the player's feet; whoever comes second makes room a step aside, so that from
// the first steps three people are seen, not one heap of them standing where they bumped at the door.
TEST_F(HomeScene, ThePeopleWhoStartTogetherAreApartFromTheFirstSteps) {
    for (int house = 1; house <= HouseTables::kHouses; ++house) {
        Home(house, 2);
        pf::Object* room = ShowFamily();
        pf::Object* child = room->FindChild("ChildFigure");
        pf::Object* lover = room->FindChild("LoverFigure");
        Run(0.05f);
        const pf::Object* people[] = {room->FindChild("Char"), child, lover};
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                const pf::Vec2 d = people[a]->localPosition() - people[b]->localPosition();
                EXPECT_TRUE(std::abs(d.x) >= 100 || std::abs(d.y) >= 100)
                    << people[a]->name() << " on " << people[b]->name() << " in house " << house << ": "
                    << d.x << "," << d.y;
            }
    }
}

TEST_F(HomeScene, ADoorwayPutsThePersonAtItsSpotWhateverTheHouse) {
    Home(8);
    pf::Object* player = Find("Char");
    player->Get<Char>()->StopMove();  // held still, so that only the doorway moves it
    pf::Object* trigger = Find("Room8_bath_Potal_In");
    ASSERT_TRUE(trigger);
    player->SetWorldPosition(trigger->worldPosition());
    Run(0.1f);
    EXPECT_NEAR(player->localPosition().x, 83.9f, 3);
    EXPECT_NEAR(player->localPosition().y, -239.3f, 3);
    EXPECT_FALSE(HouseTables::PortalTarget("room8_bath_Potal_In"));
}

TEST_F(HomeScene, APlayerHeldStillStaysStillUntilRestarted) {
    Home(1);
    auto* player = Find("Char")->Get<Char>();
    player->StopMove();
    pf::Vec2 at = player->object().localPosition();
    Run(12);
    EXPECT_EQ(player->object().localPosition(), at);
    player->ReStart();
    EXPECT_GE(Char::CharD_N, 1);
    EXPECT_LE(Char::CharD_N, 4);
    EXPECT_TRUE(player->IsInvoking("ChangeDes"));
    EXPECT_FALSE(player->IsInvoking("ChangeStart"));
}

TEST(CharCtrlTest, TurningRoundShowsEveryFacingInTurn) {
    std::array<int, 4> order = {0, 1, 3, 2};
    int dir = 0, index = 0;
    std::vector<int> keys = {0};
    for (int i = 0; i < 8; ++i) keys.push_back(CharCtrl::NextTurnKey(dir, index, order, dir, index));
    EXPECT_EQ(keys, (std::vector<int>{0, 1, 2, 3, 6, 7, 4, 5, 0}));
}

// The player and the lover wear the layered figure with their own looks; the child keeps its box however
// large its frames are, so it does not tower over the house.
TEST_F(HomeScene, TheWalkersWearTheirLooksAtTheirOwnSize) {
    L::SetInt("Sex", 1);
    L::SetInt("Hair_N", 4);
    L::SetInt("L_Sex", 0);
    L::SetInt("L_Clothes_N", 41);
    Home(17);
    ShowFamily();
    Run(0.1f);
    const std::string hair = Find("Char/look/PlayerFigure/hair")->Get<pf::Image>()->sprite()->name();
    EXPECT_EQ(hair.rfind("looks/hair/woman/4/", 0), 0u) << hair;
    const auto* lover = Find("LoverFigure/look/LoverFigure/L_Clothes")->Get<pf::Animator>()->controller();
    ASSERT_TRUE(lover);
    EXPECT_EQ(lover->name(), "Unisex_Clothes/Uni_Clothes/Uni_Clothes_1");
    EXPECT_EQ(Find("ChildFigure/look")->size(), (pf::Vec2{75, 95}));
}

// A child whose saved look the sheet does not hold still walks in the room as somebody: the first child.
TEST_F(HomeScene, AChildOfALookThatDoesNotExistIsDrawnAsTheFirstChild) {
    Home(4);
    pf::Object* child = Find("room_window/RoomArea/House")->FindChild("ChildFigure");
    child->SetActive(true);
    for (int id : {999, 0}) {
        child->Get<ChildChar>()->ShowChild(id, "小豆");
        Run(0.3f);
        const pf::Sprite* shown = Find("ChildFigure/look")->Get<pf::Image>()->sprite();
        ASSERT_TRUE(shown) << "look " << id;
        EXPECT_EQ(shown->name().rfind("newchar/OXTDWOMAN", 0), 0u) << shown->name();
    }
}
