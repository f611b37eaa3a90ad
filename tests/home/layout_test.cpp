// The home screen's layout: the room is the heart of the screen, and every window that hangs off the home is
// one tap away on a button a thumb can hit, none of them covering another.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "home/house_tables.h"
#include "home/room_view.h"
#include "home/walker.h"
#include "home_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

constexpr float kCanvasHeight = 1920;
constexpr float kThumb = 90;  // the smallest button
constexpr float kSmallestText = 26;

// The rectangle an object covers on the canvas.
pf::Rect OnCanvas(const pf::Object& o) {
    const pf::Rect r = o.localRect();
    const pf::Affine& m = o.toCanvas();
    pf::Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Overlap(const pf::Rect& a, const pf::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The eight menu buttons and the round buttons of the windows that later parts of the game hang on the home:
// quests, achievements, rankings, lottery, activity panel, online reward, albums, photo album, time buff,
// rebirth bonuses, phone, idol, catch game, treasure bowl, cash shop and settings (the items are a menu
// button).
const std::vector<std::string> kButtons = {
    "menu_study",      "menu_parttime", "menu_special",  "menu_shopping", "menu_street",
    "menu_RentHouse",  "Btn_item",      "Btn_parking",   "Btn_Awards",    "Btn_achievement",
    "Btn_leaderboard", "Btn_lottery",   "Btn_activity",  "Btn_online",    "Btn_ending",
    "Btn_photo",       "btn",           "Btn_GraduBuff", "Btn_phone",     "Btn_idol",
    "Btn_catch",       "Btn_bowl",      "Btn_cash_shop", "Btn_Setting"};

}  // namespace

TEST_F(HomeScene, TheRoomFillsMoreThanHalfTheScreenAndEveryButtonIsBigAndApart) {
    Home(1);
    pf::Object* room = Find("room_window");
    ASSERT_TRUE(room);
    EXPECT_GE(OnCanvas(*room).h, 0.55f * kCanvasHeight) << "with the banner strip on show";
    // With the garage live, as for a player who owns a car: the row is at its fullest.
    Find("menu")->FindChild("Btn_parking")->SetActive(true);
    Run(0.05f);

    std::vector<std::pair<std::string, pf::Rect>> placed;
    for (const std::string& name : kButtons) {
        // Shown or not yet: some go live with the part of the game they open.
        pf::Object* button = Find("menu")->FindChild(name);
        if (!button) button = Find("icons")->FindChild(name);
        ASSERT_TRUE(button && button->Get<pf::Button>()) << name;
        const pf::Rect r = OnCanvas(*button);
        EXPECT_GE(std::min(r.w, r.h), kThumb) << name;
        EXPECT_FALSE(Overlap(r, OnCanvas(*room))) << name << " lies on the room";
        for (const auto& [other, rect] : placed)
            EXPECT_FALSE(Overlap(r, rect)) << name << " covers " << other;
        placed.emplace_back(name, r);
        pf::Object* label = button->FindChild("label");
        ASSERT_TRUE(label && label->Get<pf::Label>()) << name;
        EXPECT_GE(label->Get<pf::Label>()->size, kSmallestText) << name;
    }
}

// The car park's switch sits in the strip above the room, beside the hint line: it never covers a piece of a
// house, zoomed or not, nor the hint.
TEST_F(HomeScene, TheCarParkSwitchSitsAboveTheRoomBesideTheHint) {
    Home(17);
    pf::Object* car = Find("CarBtn");
    pf::Object* area = Find("RoomArea");
    pf::Object* hint = Find("tipline");
    ASSERT_TRUE(car && area && hint);
    const pf::Rect r = OnCanvas(*car);
    EXPECT_GE(std::min(r.w, r.h), kThumb);
    EXPECT_FALSE(Overlap(r, OnCanvas(*area))) << "the car button lies on the room";
    EXPECT_FALSE(Overlap(r, OnCanvas(*hint))) << "the car button covers the hint";
    const pf::Rect window = OnCanvas(*Find("room_window"));
    const pf::Rect room = OnCanvas(*area);
    EXPECT_GE(r.y, room.y + room.h - 0.5f) << "above the room";
    EXPECT_LE(r.y + r.h, window.y + window.h + 0.5f) << "inside the room's frame";
}

// The bottom row with and without the garage: the buttons on show share the row evenly, end to end, so the
// row never shows a gap where the hidden one would stand.
TEST_F(HomeScene, TheMenuRowSharesItsWidthAmongTheButtonsOnShow) {
    Home(1);
    pf::Object* menu = Find("menu");
    ASSERT_TRUE(menu);
    pf::Object* garage = menu->FindChild("Btn_parking");
    ASSERT_TRUE(garage);
    const pf::Rect row = OnCanvas(*menu);
    for (const bool withGarage : {false, true, false}) {
        garage->SetActive(withGarage);
        Run(0.05f);
        std::vector<pf::Rect> shown;
        for (size_t i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->activeSelf()) shown.push_back(OnCanvas(*menu->child(i)));
        ASSERT_EQ(shown.size(), withGarage ? 8u : 7u);
        std::sort(shown.begin(), shown.end(), [](const pf::Rect& a, const pf::Rect& b) { return a.x < b.x; });
        const float left = shown.front().x - row.x, right = row.x + row.w - (shown.back().x + shown.back().w);
        EXPECT_NEAR(left, right, 1.0f) << "the row is balanced, garage " << withGarage;
        EXPECT_LT(left, 20.0f) << "no gap at the ends, garage " << withGarage;
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i].w, shown[0].w, 0.5f);
            EXPECT_NEAR(shown[i].x - (shown[i - 1].x + shown[i - 1].w),
                        shown[1].x - (shown[0].x + shown[0].w), 0.5f);
            EXPECT_GT(shown[i].x, shown[i - 1].x + shown[i - 1].w) << "buttons apart";
        }
        EXPECT_GE(shown[0].w, kThumb);
    }
}

// Every house is one flat plan seen whole: at each tier every piece and person lies inside the room's window,
// and each one's button is big enough for a fingertip or a mouse. Through any doorway the player stays
// in view.
TEST_F(HomeScene, TheWholeHouseIsInViewAndEveryPieceIsEasyToTap) {
    constexpr float kFingertip =
        64;  // canvas units: the smallest pieces, in the busiest houses, are about 68
    int count = 0;
    const std::string_view* portals = HouseTables::PortalNames(count);
    for (int house = 1; house <= HouseTables::kHouses; ++house)
        for (int tier = 1; tier <= 3; ++tier) {
            SCOPED_TRACE("house " + std::to_string(house) + " tier " + std::to_string(tier));
            Home(house, tier);
            pf::Object* area = Find("RoomArea");
            ASSERT_TRUE(area && area->Get<RoomView>());
            const pf::Rect window = OnCanvas(*area);
            auto inside = [&](const pf::Rect& r) {
                return r.x >= window.x - 0.5f && r.y >= window.y - 0.5f &&
                       r.x + r.w <= window.x + window.w + 0.5f && r.y + r.h <= window.y + window.h + 0.5f;
            };
            int pieces = 0;
            std::vector<pf::Object*> open = {Find("House")};
            while (!open.empty()) {
                pf::Object* o = open.back();
                open.pop_back();
                if (!o) continue;
                for (size_t i = 0; i < o->childCount(); ++i) open.push_back(o->child(i));
                if (!o->activeInHierarchy() || !o->Get<pf::Button>()) continue;
                const pf::Rect r = OnCanvas(*o);
                ++pieces;
                EXPECT_TRUE(inside(r)) << o->name() << " lies outside the window";
                EXPECT_GE(std::min(r.w, r.h), kFingertip) << o->name();
            }
            EXPECT_GE(pieces, 4) << "a piece for each need";
            pf::Object* player = Find("Char");
            ASSERT_TRUE(player);
            auto playerInView = [&] {
                return window.Contains(player->toCanvas().Apply(player->localRect().Center()));
            };
            EXPECT_TRUE(playerInView()) << "the player is in view from the start";
            if (tier != 1) continue;
            std::optional<pf::Vec2> target;
            for (int i = 0; i < count; ++i)
                if (portals[i].starts_with("Room" + std::to_string(house) + "_"))
                    target = HouseTables::PortalTarget(portals[i]);
            if (!target) continue;
            player->Get<Char>()->StopMove();
            player->SetLocalPosition(*target);
            Run(2);
            EXPECT_TRUE(playerInView()) << "after the last doorway";
        }
}
