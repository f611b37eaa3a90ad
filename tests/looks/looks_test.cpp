// The figure's looks: the hair and outfit rules, the layers that follow the worn look and the facing, and the
// art that every worn look needs, each look drawn differently from the others.
#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "home/char_state.h"
#include "home/home_menu.h"
#include "looks/head.h"
#include "looks/look_rules.h"
#include "looks/lover_look.h"
#include "looks/outfit_layer.h"
#include "looks/portrait.h"
#include "looks/previews.h"
#include "online/host_bridge.h"
#include "online/network_control.h"
#include "platform/app.h"
#include "platform/driver/driver.h"
#include "platform/faults.h"
#include "platform/picture/library.h"
#include "platform/scene/loader.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "shell/local_data_manager.h"
#include "town/dressing_room.h"

namespace {

using L = LocalDataManager;
using looks::HairFrameIndex;
using looks::OutfitControllerPath;

// Stands for an empty result in the tables below, through value_or, so that a rejected look can
// sit in the same column as a real index.
constexpr int kNone = -1;
// These are the facing numbers the rules take, not the order of the pictures in a sheet: up is 0
// here, yet it is the last of a style's four pictures.
constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kStanding = 4;

// The index is four times the style plus an offset for the facing: right 0, down 1, left 2, up 3,
// with standing drawn as down. Style 3 facing up gives 3 * 4 + 3 = 15.
TEST(HairRule, IndexesFourPicturesAStyleAndRejectsWhatItCannotDraw) {
    struct Case {
        int style, facing, index;
    };
    // The rule takes styles 0 to 50, so its highest index is 50 * 4 + 3 = 203. Style 51, a
    // negative style and a facing outside 0 to 4 give no index at all.
    const Case cases[] = {
        {3, kRight, 12},     {3, kDown, 13}, {3, kLeft, 14},       {3, kUp, 15},   {3, kStanding, 13},
        {0, kStanding, 1},   {41, kUp, 167}, {50, kStanding, 201}, {50, kUp, 203}, {51, kDown, kNone},
        {-1, kRight, kNone}, {0, 5, kNone},  {0, -1, kNone},
    };
    for (const Case& c : cases) {
        const auto index = HairFrameIndex(c.style, c.facing);
        EXPECT_EQ(index.value_or(kNone), c.index) << "style " << c.style << " facing " << c.facing;
    }
}

// Controller numbers run one ahead of the outfit up to 40, so outfit 5 is C (6). Outfit 41 is the
// shared one and takes no number of its own, which is why outfit 42 is C (42) and the two numbers
// agree from there on. An unknown sex or outfit gives an empty path.
TEST(OutfitRule, NamesOneControllerPerOutfitWithTheUnisexOutfitShared) {
    struct Case {
        int sex, outfit;
        const char* path;
    };
    const Case cases[] = {
        {0, 0, "m_Clothes_Anim/C (1)/m_Clothes_1"},
        {1, 5, "w_Clothes_Anim/C (6)/w_Clothes_6"},
        {0, 40, "m_Clothes_Anim/C (41)/m_Clothes_41"},
        {0, 41, "Unisex_Clothes/Uni_Clothes/Uni_Clothes_1"},
        {1, 41, "Unisex_Clothes/Uni_Clothes/Uni_Clothes_1"},
        {0, 42, "m_Clothes_Anim/C (42)/m_Clothes_42"},
        {1, 49, "w_Clothes_Anim/C (49)/w_Clothes_49"},
        {0, 50, ""},
        {1, -1, ""},
        {2, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(OutfitControllerPath(c.sex, c.outfit), c.path);
    // A set drops duplicates, so its size counts distinct paths. With 50 outfits for each of two
    // sexes the 100 calls must leave 99 paths; a smaller number means that two outfits share a
    // controller by mistake.
    std::set<std::string> paths;
    for (int sex : {0, 1})
        for (int n = 0; n < looks::kOutfits; ++n) paths.insert(OutfitControllerPath(sex, n));
    EXPECT_EQ(paths.size(), 2u * looks::kOutfits - 1) << "only the unisex outfit may share a controller";
}

// A state name is the facing's letter, followed by the channel number when the channel has a
// costume: up on channel 3 is U3. Channel 17 has none, so it gives the bare letter. The result is
// a pointer, null for a facing outside the known five, and callers must check it before reading
// the name.
TEST(OutfitRule, StandingWalksFacingDownAndACostumeChannelNamesItsOwnState) {
    EXPECT_EQ(*looks::OutfitState(kStanding), "D");
    EXPECT_EQ(*looks::OutfitState(kLeft), "L");
    EXPECT_EQ(*looks::OutfitState(kStanding, 14), "D14");
    EXPECT_EQ(*looks::OutfitState(kUp, 3), "U3");
    EXPECT_EQ(*looks::OutfitState(kRight, 17), "R");
    EXPECT_EQ(looks::OutfitState(7), nullptr);
    EXPECT_EQ(looks::OutfitState(-1, 2), nullptr);
}

// The figure on a scene of its own, driven frame by frame.
class FigureTest : public ::testing::Test {
  protected:
    // The sex, facing and channel are statics that outlive a test, so they are put back here to a
    // man standing on a channel without a costume. Faults are cleared after the driver is built,
    // so a test answers only for what happens from then on.
    void SetUp() override {
        driver = std::make_unique<pf::Driver>("", nullptr);
        pf::ClearFaults();
        NetWorkControl::channel = 17;
        Char::Sex = 0;
        Char::_CharD = CharD::S;
    }
    // A fault fails the test even when all its expectations held, so a test that provokes one on
    // purpose must clear it first. The front of the list is read only when the check fails, and
    // then the list has an entry. The driver still exists here, since the fixture's members are
    // destroyed after TearDown.
    void TearDown() override { EXPECT_TRUE(pf::Faults().empty()) << pf::Faults().front(); }
    // Adds objects to the running world without removing earlier ones, so a test that loads twice
    // needs a fresh name for each object it looks up. The pending starts run before it returns,
    // which lets a test check what a start did without a step. A failed assertion here leaves only
    // this helper; the test itself goes on.
    void Load(const std::string& body) {
        pf::LoadedScene scene;
        ASSERT_TRUE(pf::LoadSceneText("<scene>" + body + "</scene>", "figure.xml", scene));
        for (auto& root : scene.roots) world().AdoptRoot(std::move(root));
        world().RunPendingStarts();
    }
    // Each step advances the app by a fixed 0.02 seconds, so five steps are a tenth of a second
    // whatever the speed of the machine.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) driver->app().Step(0.02f);
    }
    pf::World& world() { return driver->app().world(); }
    // The object must exist and carry the component: both pointers are followed without a check,
    // so a misspelt name crashes the test instead of failing an expectation.
    template <class T>
    T& Find(const std::string& name) {
        return *world().Find(name)->Get<T>();
    }
    // Tests compare the sprite pointer itself, so a picture matches only if it is the very object
    // that the resources hand out for that name.
    const pf::Sprite* Shown(const std::string& name) { return Find<pf::Image>(name).sprite(); }
    static const pf::Sprite* Sheet(const std::string& sheet, int i) {
        return pf::Resources::GetSheet(sheet).at(i);
    }
    std::unique_ptr<pf::Driver> driver;
};

constexpr const char* kPlayerHair =
    R"(<object name="hair" size="400,520"><Image sprite="ui/cover"/>
       <Head Hair_Image_M="sheet:looks/hair/man" Hair_Image_W="sheet:looks/hair/woman"/></object>)";

// The scene holds nothing but the hair, yet both the style and the outfit number are expected from
// the save, so the start of Head must load the two. The 2 set beforehand must give way to the
// saved 7.
TEST_F(FigureTest, HairStartsFromTheSaveAppendsTheCrownedStyleAndFollowsSexStyleAndFacing) {
    L::SetInt("Hair_N", 7);
    L::SetInt("Clothes_N", 12);
    Head::Hair_N = 2;
    Load(kPlayerHair);
    EXPECT_EQ(Head::Hair_N, 7);
    EXPECT_EQ(Clothes::Clothes_N, 12);
    // The man's sheet holds 164 pictures, four for each of styles 0 to 40. The four of style 41
    // are appended from another sheet, which makes 168.
    EXPECT_EQ(Find<Head>("hair").Hair_Image_M.size(), 168u);

    struct Case {
        int sex, style;
        CharD facing;
        const pf::Sprite* shown;
    };
    // The rows build on each other, because a look that cannot be drawn leaves the picture of the
    // row before. Style 41 facing right is index 164, the first appended picture, and facing up is
    // 167, the last. The final two rows, a style too high and an unknown sex, must both still show
    // the picture of row five.
    const Case cases[] = {
        {0, 3, CharD::D, Sheet("looks/hair/man", 13)},
        {0, 4, CharD::D, Sheet("looks/hair/man", 17)},
        {1, 0, CharD::S, Sheet("looks/hair/woman", 1)},
        {0, 41, CharD::R, Sheet("newui/1/JBLCXK", 4)},
        {1, 41, CharD::U, Sheet("newui/1/JBLCXK", 22)},
        {1, 51, CharD::L, Sheet("newui/1/JBLCXK", 22)},  // nothing to draw: the last picture stays
        {2, 5, CharD::L, Sheet("newui/1/JBLCXK", 22)},
    };
    for (const Case& c : cases) {
        Char::Sex = c.sex;
        Head::Hair_N = c.style;
        Char::_CharD = c.facing;
        Step();
        EXPECT_EQ(Shown("hair"), c.shown) << "sex " << c.sex << " style " << c.style;
    }
}

constexpr const char* kPlayerOutfit =
    R"(<object name="NAME" size="400,520"><Image sprite="ui/cover"/><Animator/><Clothes/></object>)";

// Gives a copy of the markup its own object name. Only the first NAME is replaced, and the markup
// must contain one: without it the position is npos and replace throws.
std::string Named(std::string body, const std::string& name) {
    return body.replace(body.find("NAME"), 4, name);
}

// The controller is settled when the object starts, from the sex and the saved outfit, while the
// state is worked out again on each step from the facing, the channel and the save. That is why
// each row loads a new object after setting its values.
TEST_F(FigureTest, OutfitPicksItsControllerOnceAndItsWalkEveryStep) {
    struct Case {
        int sex, outfit, channel;
        CharD facing;
        const char* controller;
        const char* state;
    };
    // A costume state needs both the default outfit 0 and a channel with a costume: outfit 5 on
    // channel 2 walks in plain U, while outfit 0 on channel 3 shows U3. Outfit 50 and sex 2 have
    // no controller path, so both rows fall back to the same controller.
    const Case cases[] = {
        {0, 0, 17, CharD::L, "m_Clothes_Anim/C (1)/m_Clothes_1", "L"},
        {0, 0, 14, CharD::S, "m_Clothes_Anim/C (1)/m_Clothes_1", "D14"},
        {1, 0, 3, CharD::U, "w_Clothes_Anim/C (1)/w_Clothes_1", "U3"},
        {1, 5, 2, CharD::U, "w_Clothes_Anim/C (6)/w_Clothes_6", "U"},
        {1, 50, 17, CharD::R, "m_Clothes_Anim/C (40)/m_Clothes_40", "R"},
        {2, 3, 17, CharD::D, "m_Clothes_Anim/C (40)/m_Clothes_40", "D"},
    };
    int made = 0;
    for (const Case& c : cases) {
        Char::Sex = c.sex;
        NetWorkControl::channel = c.channel;
        Char::_CharD = c.facing;
        L::SetInt("Clothes_N", c.outfit);
        const std::string name = "clothes" + std::to_string(made++);
        Load(Named(kPlayerOutfit, name));
        Step();
        auto& animator = Find<pf::Animator>(name);
        EXPECT_EQ(animator.controller()->name(), c.controller) << "outfit " << c.outfit;
        EXPECT_EQ(animator.currentState(), c.state) << "outfit " << c.outfit;
    }
    // Saving another outfit ends the costume at once, while the controller waits for a new start.
    L::SetInt("Clothes_N", 0);
    Char::Sex = 0;
    NetWorkControl::channel = 15;
    Load(Named(kPlayerOutfit, "costume"));
    Step();
    EXPECT_EQ(Find<pf::Animator>("costume").currentState(), "D15");
    // Only the saved number changes here, and one step is enough to drop D15 to D. The controller
    // is still the one for outfit 0, since no new start has run.
    L::SetInt("Clothes_N", 9);
    Step();
    EXPECT_EQ(Find<pf::Animator>("costume").currentState(), "D");
    EXPECT_EQ(Find<pf::Animator>("costume").controller()->name(), "m_Clothes_Anim/C (1)/m_Clothes_1");
}

// The style and outfit numbers stay the same when the sex changes, and only the sheet or
// controller they point into differs. Style 12 facing left is index 12 * 4 + 2 = 50 in the man's
// sheet and in the woman's.
TEST_F(FigureTest, LoverKeepsLookNumbersAcrossASexChange) {
    L::SetInt("L_Sex", 0);
    L::SetInt("L_Clothes_N", 5);
    L::SetInt("L_Hair_N", 12);
    LoverChar::_L_CharD = L_CharD::L;
    Load(R"(<object name="L_Head" size="400,520"><Image sprite="ui/cover"/>
              <LoverHead Hair_Image_M="sheet:looks/hair/man" Hair_Image_W="sheet:looks/hair/woman"/></object>
            <object name="L_Clothes" size="400,520"><Image sprite="ui/cover"/><Animator/><LoverClothes/></object>)");
    Step();
    EXPECT_EQ(LoverHead::L_Hair_N, 12);
    EXPECT_EQ(Shown("L_Head"), Sheet("looks/hair/man", 50));
    EXPECT_EQ(Find<pf::Animator>("L_Clothes").controller()->name(), "m_Clothes_Anim/C (6)/m_Clothes_6");

    // The order the lover's screens use: sex saved and loaded, then the outfit, then the hair.
    L::SetInt("L_Sex", 1);
    // The sex is set in the save and in the static, because the lover's parts work from the static
    // after their start. It has to be in place before Init, which picks the controller for the
    // current sex.
    LoverChar::L_Sex = 1;
    Find<LoverClothes>("L_Clothes").Init();
    LoverHead::L_Hair_N = 3;  // drawn at once, not saved
    Step();
    EXPECT_EQ(Shown("L_Head"), Sheet("looks/hair/woman", 14));
    // Init reads the style from the save again, so the unsaved 3 is dropped and the saved 12
    // returns, now from the woman's sheet.
    Find<LoverHead>("L_Head").Init();
    Step();
    EXPECT_EQ(Shown("L_Head"), Sheet("looks/hair/woman", 50));
    EXPECT_EQ(Find<pf::Animator>("L_Clothes").controller()->name(), "w_Clothes_Anim/C (6)/w_Clothes_6");
    EXPECT_EQ(Find<pf::Animator>("L_Clothes").currentState(), "L");
    // An unknown sex loads nothing: the outfit stays as it was.
    LoverChar::L_Sex = 2;
    Find<LoverClothes>("L_Clothes").Init();
    EXPECT_EQ(Find<pf::Animator>("L_Clothes").controller()->name(), "w_Clothes_Anim/C (6)/w_Clothes_6");
}

// The start of this figure replaces the static style with the saved one, 0 when nothing is saved,
// and stores the result. The 9 set beforehand is therefore lost.
TEST_F(FigureTest, WomanOnlyFigureWritesTheStyleBackAndDrawsOnlyForAWoman) {
    Head::Hair_N = 9;
    NetWorkControl::channel = 14;
    Load(
        R"(<object name="w_hair" size="400,520"><Image sprite="ui/cover"/><w_Head w_Hair_Image="sheet:looks/hair/woman"/></object>
            <object name="w_clothes" size="400,520"><Image sprite="ui/cover"/><Animator/><w_Clothes/></object>)");
    EXPECT_EQ(Head::Hair_N, 0);
    // The default of -1 tells a stored 0 from a key that was never written, so this proves that
    // the start wrote the style back.
    EXPECT_EQ(L::GetInt("Hair_N", -1), 0);
    const pf::Sprite* before = Shown("w_hair");
    Char::_CharD = CharD::L;
    Step();
    EXPECT_EQ(Shown("w_hair"), before) << "a man's figure keeps its picture";
    // Only the hair depends on the sex: the outfit follows the facing for a man too.
    EXPECT_EQ(Find<pf::Animator>("w_clothes").currentState(), "L");
    Char::Sex = 1;
    Head::Hair_N = 5;
    Char::_CharD = CharD::S;
    Step();
    // Style 5 standing is index 5 * 4 + 1 = 21.
    EXPECT_EQ(Shown("w_hair"), Sheet("looks/hair/woman", 21));
    EXPECT_EQ(Find<pf::Animator>("w_clothes").currentState(), "D") << "no costume on this figure";
    EXPECT_EQ(Find<pf::Animator>("w_clothes").controller()->name(), "m_Clothes_40");
}

TEST_F(FigureTest, ChannelPreviewsAndIconsShowTheChannelsCostume) {
    // Joins the icon names with a bar between them, in the order of kCostumeIconOrder. The
    // bridge's list therefore has its icons at the positions its readers expect, which is not the
    // order of the channel numbers.
    auto list = [](const std::string& sex) {
        std::string names;
        for (int c : looks::kCostumeIconOrder)
            names += (names.empty() ? "" : "|") + ("looks/icon/channel/" + sex + "/") + std::to_string(c);
        return names;
    };
    NetWorkControl::channel = 15;
    // The raw strings are cut just inside the quotes of an attribute, so that each joined list
    // becomes that attribute's value.
    Load(R"(<object name="WholeClass" size="10,10"><WholeClass channelClothes_ManIcon=")" + list("man") +
         R"(" channelClothes_WomanIcon=")" + list("woman") + R"("/></object>
            <object name="icon" size="100,100"><Image sprite="ui/cover"/><SetChannelIcon man="0"/></object>
            <object name="preview" size="400,520"><Image sprite="ui/cover"/><Animator controller="Load_clo 41"/><SetChannelAnim/></object>
            <object name="other" size="400,520"><Image sprite="ui/cover"/><Animator controller="m_Clothes_Anim/C (2)/m_Clothes_2"/><SetChannelAnim/></object>)");
    EXPECT_EQ(Shown("icon"), pf::Resources::GetSprite("looks/icon/channel/woman/15"));
    Step();
    // One step is 0.02 seconds, too early for the preview to switch. After five more, 0.12 seconds
    // in all, it must play the state named by the bare channel number. The object with an ordinary
    // outfit controller has no such state and stays on D.
    EXPECT_NE(Find<pf::Animator>("preview").currentState(), "15") << "the preview waits a moment";
    Step(5);
    EXPECT_EQ(Find<pf::Animator>("preview").currentState(), "15");
    EXPECT_EQ(Find<pf::Animator>("other").currentState(), "D");

    NetWorkControl::channel = 17;
    Load(
        R"(<object name="plain" size="100,100"><Image sprite="ui/cover"/><SetChannelIcon man="1"/></object>)");
    // Channel 17 has no costume, so an icon that already has a picture keeps it.
    EXPECT_EQ(Shown("plain"), pf::Resources::GetSprite("ui/cover"));

    // Without the bridge the costume is found by its own name; an icon drawn empty shows the default outfit.
    world().Destroy(world().Find("WholeClass"));
    // The step lets the destruction finish. The assertion then makes sure that the bridge's static
    // instance is gone, as the next checks would otherwise still be answered through it.
    Step();
    ASSERT_FALSE(WholeClass::instance);
    NetWorkControl::channel = 3;
    Load(R"(<object name="alone" size="100,100"><Image/><SetChannelIcon man="1"/></object>)");
    EXPECT_EQ(Shown("alone"), pf::Resources::GetSprite("looks/icon/channel/man/3"));
    NetWorkControl::channel = 17;
    Load(R"(<object name="empty" size="100,100"><Image/><SetChannelIcon man="0"/></object>)");
    EXPECT_EQ(Shown("empty"), pf::Resources::GetSprite("looks/icon/clothes/woman/0"));
    // On an object that cannot show a picture the icon says so rather than staying an empty box.
    Load(R"(<object name="bare" size="100,100"><SetChannelIcon man="0"/></object>)");
    ASSERT_EQ(pf::Faults().size(), 1u);
    EXPECT_NE(pf::Faults().front().find("costume icon"), std::string::npos);
    // The fault was expected, so it is cleared here; otherwise TearDown would fail the test for
    // it.
    pf::ClearFaults();
}

// Uses the real templates, so it also checks that the names and components inside them fit the
// code. The player and the lover get opposite sexes and different facings, so a layer that read
// the other figure's look would show the wrong picture.
TEST_F(FigureTest, TheFigureTemplatesDressThemselvesFromTheWornLook) {
    Char::Sex = 1;
    Char::_CharD = CharD::L;
    L::SetInt("Hair_N", 4);
    L::SetInt("Clothes_N", 13);
    L::SetInt("L_Sex", 0);
    L::SetInt("L_Hair_N", 41);
    L::SetInt("L_Clothes_N", 41);
    LoverChar::_L_CharD = L_CharD::U;
    Load(R"(<object name="room" size="1000,1000"><use template="looks/player_figure" name="me"/>
              <use template="looks/lover_figure" name="lover"/><use template="looks/woman_figure" name="her"/></object>)");
    Step();
    EXPECT_EQ(Shown("me/hair"), pf::Resources::GetSprite("looks/hair/woman/4/left"));
    EXPECT_EQ(Shown("me/hair_back"), pf::Resources::GetSprite("looks/hair_back/woman/4/left"));
    EXPECT_EQ(Find<pf::Animator>("me/clothes").controller()->name(), "w_Clothes_Anim/C (14)/w_Clothes_14");
    EXPECT_EQ(Find<pf::Animator>("me/clothes").currentState(), "L");
    EXPECT_EQ(Shown("lover/L_Head"), pf::Resources::GetSprite("newui/1/JBLCXK/06"));
    EXPECT_EQ(Find<pf::Animator>("lover/L_Clothes").controller()->name(),
              "Unisex_Clothes/Uni_Clothes/Uni_Clothes_1");
    // The crowned style of its own sheet: front pictures in front, and its back pictures (the bun) behind.
    Head::Hair_N = looks::kHairStyles - 1;
    // The first entry spells out std::tuple so that the element type can be deduced; the second is
    // then built from its braces.
    for (auto [facing, front, back] : {std::tuple{CharD::L, "18", "19"}, {CharD::U, "22", "23"}}) {
        Char::_CharD = facing;
        Step();
        EXPECT_EQ(Shown("me/hair"), pf::Resources::GetSprite(std::string("newui/1/JBLCXK/") + front));
        EXPECT_EQ(Shown("me/hair_back"), pf::Resources::GetSprite(std::string("newui/1/JBLCXK/") + back));
    }
}

// A walker that stops rests on the walk's first frame instead of stepping on the spot, and walks on again.
TEST_F(FigureTest, AFigureStandsStillWhenItsWalkerStops) {
    L::SetInt("Clothes_N", 13);
    L::SetInt("L_Sex", 1);
    L::SetInt("L_Clothes_N", 5);
    Load(R"(<object name="room" size="1000,1000"><use template="looks/player_figure" name="me"/>
              <use template="looks/lover_figure" name="lover"/></object>)");
    struct Case {
        const char* walk;
        std::function<void(int)> face;
    };
    const Case cases[] = {{"me/clothes", [](int f) { Char::_CharD = static_cast<CharD>(f); }},
                          {"lover/L_Clothes", [](int f) { LoverChar::_L_CharD = static_cast<L_CharD>(f); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        const pf::Animator& walk = Find<pf::Animator>(c.walk);
        c.face(static_cast<int>(CharD::D));
        Step(3);
        // Proves that the walk was moving before the stop, without which the zero time checked
        // below would mean nothing.
        EXPECT_GT(walk.normalizedTime(), 0);
        c.face(static_cast<int>(CharD::S));
        Step(3);
        // Standing has no state of its own: it is D held at speed 0 and time 0. Turning right must
        // bring the speed back as well as change the state, or the figure would glide along on one
        // frame.
        EXPECT_EQ(walk.currentState(), "D");
        EXPECT_EQ(walk.speed, 0);
        EXPECT_EQ(walk.normalizedTime(), 0);
        c.face(static_cast<int>(CharD::R));
        Step(3);
        EXPECT_EQ(walk.currentState(), "R");
        EXPECT_GT(walk.normalizedTime(), 0);
    }
}

// The lists are indexed directly by style or outfit number, so each must be exactly as long as the
// number of looks. Unlike the controller names, the icons have no shift: outfit 41 is icon 41. The
// channel lists follow the costume order instead, where position 1 is channel 15.
TEST_F(FigureTest, TheBridgeHandsOutAnIconForEveryLook) {
    Load(R"(<include src="looks/bridge.xml"/>)");
    const WholeClass& bridge = Find<WholeClass>("WholeClass");
    for (const auto* icons : {&bridge.Hair_Man, &bridge.Hair_Woman})
        EXPECT_EQ(icons->size(), static_cast<size_t>(looks::kHairStyles));
    for (const auto* icons : {&bridge.Clothes_Man, &bridge.Clothes_Woman})
        EXPECT_EQ(icons->size(), static_cast<size_t>(looks::kOutfits));
    EXPECT_EQ(bridge.channelClothes_ManIcon.at(1), pf::Resources::GetSprite("looks/icon/channel/man/15"));
    EXPECT_EQ(bridge.Clothes_Woman.at(41), pf::Resources::GetSprite("looks/icon/clothes/woman/41"));
}

// Every look a player, a lover or a preview can wear has its walk, its hair and its icons, and no two looks
// are drawn alike.
TEST(LookArt, EveryWornLookHasFourWalksAndEveryCostumeItsStates) {
    pf::ClearFaults();
    // A failed assertion leaves only this lambda, so one missing controller or state is reported
    // and the loops go on to the next look.
    auto walks = [](const std::string& name, const std::vector<std::string>& states) {
        const pf::AnimController* c = pf::Resources::GetAnim(name);
        ASSERT_NE(c, nullptr) << name;
        for (const std::string& s : states) {
            const pf::AnimState* state = c->State(s);
            ASSERT_NE(state, nullptr) << name << " " << s;
            EXPECT_EQ(state->frames.size(), 4u) << name << " " << s;
        }
    };
    const std::vector<std::string> plain = {"U", "D", "L", "R"};
    std::vector<std::string> costumes = plain;
    // Adds a name such as D14 for each facing on each costume channel. Only outfit 0 needs these
    // states, because a costume takes the place of the default outfit alone.
    for (int c : looks::kCostumeChannels)
        for (const std::string& f : plain) costumes.push_back(f + std::to_string(c));
    for (int sex : {0, 1})
        for (int n = 0; n < looks::kOutfits; ++n)
            walks(OutfitControllerPath(sex, n), n == 0 ? costumes : plain);
    walks(looks::kFallbackController, plain);
    walks(looks::kVariantController, plain);
    walks("Load_clo", {"2", "3", "14", "15"});
    walks("Load_clo 41", {"2", "3", "14", "15"});
    // The shops' previews of every outfit and hairstyle, by the shops' own names.
    for (int sex : {0, 1}) {
        for (int n = 0; n < looks::kOutfits; ++n) walks(previews::Outfit(n, sex), plain);
        for (int n = 0; n < looks::kHairStyles; ++n) {
            // A hairstyle preview is a still, so its D state has one frame where a walk has four.
            const pf::AnimController* c = pf::Resources::GetAnim(previews::Hairstyle(n, sex));
            ASSERT_NE(c, nullptr) << n;
            EXPECT_EQ(c->State("D")->frames.size(), 1u) << previews::Hairstyle(n, sex);
        }
    }
    // The name is written out instead of built by previews::Hairstyle, which ties this preview to
    // one exact picture; the loop above checks only how many frames there are.
    EXPECT_EQ(pf::Resources::GetAnim("Load_hair 87")->State("D")->frames.at(0),
              pf::Resources::GetSprite("looks/hairx/woman/41/front"));
    EXPECT_TRUE(pf::Faults().empty()) << pf::Faults().front();
}

// Readers reach into these sheets by a computed index, so a picture too few or too many would
// shift or cut off looks. The hair sheets hold 41 styles times four facings, 164, as the last
// style lives in a sheet of its own, while the icon sheets have all 42.
TEST(LookArt, SheetsHoldWhatTheirReadersIndex) {
    pf::ClearFaults();
    struct Sheet {
        const char* name;
        size_t size;
    };
    const Sheet sheets[] = {
        {"looks/hair/man", 164},
        {"looks/hair/woman", 164},
        {"looks/hair_back/man", 164},
        {"looks/hair_back/woman", 164},
        {"newui/1/JBLCXK", 24},
        {"Head_man", 120},
        {"Head_woman", 120},
        {"Head_woman,man", 106},
        {"looks/icon/hair/man", 42},
        {"looks/icon/hair/woman", 42},
        {"looks/icon/clothes/man", 50},
        {"looks/icon/clothes/woman", 50},
        {"looks/icon/channel/man", 4},
        {"looks/icon/channel/woman", 4},
        {"newchar/OXTDMAN", 80},
        {"newchar/NSYIFU", 80},
        {"newchar/OXTDWOMAN", 120},  // ten women's looks and five children
    };
    for (const Sheet& s : sheets) EXPECT_EQ(pf::Resources::GetSheet(s.name).size(), s.size) << s.name;
    EXPECT_TRUE(pf::Faults().empty()) << pf::Faults().front();
}

// Draws a picture small and returns its pixels, so that looks can be told apart.
std::string Pixels(const std::string& name) {
    SDL_Surface* s = pf::picture::Library::Get().Rasterise(name, 64, 84);
    if (!s) return {};
    std::string bytes(static_cast<const char*>(s->pixels), static_cast<size_t>(s->pitch) * s->h);
    SDL_FreeSurface(s);
    return bytes;
}

TEST(LookArt, NoTwoHairstylesOrOutfitsOfASexLookAlike) {
    struct Family {
        std::string prefix;
        int count;
    };
    const Family families[] = {
        {"looks/icon/hair/man/", looks::kHairStyles},
        {"looks/icon/hair/woman/", looks::kHairStyles},
        {"looks/icon/clothes/man/", looks::kOutfits},
        {"looks/icon/clothes/woman/", looks::kOutfits},
    };
    for (const Family& f : families) {
        // The map starts afresh for each family, so a man's look may match a woman's; only looks
        // within one list must differ.
        std::map<std::string, int> seen;
        for (int n = 0; n < f.count; ++n) {
            const std::string pixels = Pixels(f.prefix + std::to_string(n));
            // Pictures that failed to draw would all be the same empty string and be reported as
            // lookalikes, so a failure is caught here first.
            ASSERT_FALSE(pixels.empty()) << f.prefix << n;
            // The map does not overwrite an existing key, so on a match the second value is still
            // the number of the earlier look, which the message names.
            auto [at, fresh] = seen.emplace(pixels, n);
            EXPECT_TRUE(fresh) << f.prefix << n << " is drawn like " << at->second;
        }
    }
}

// The hair behind a hairstyle preview is the wearer's, also for the style whose preview both sexes share.
TEST_F(FigureTest, APreviewsHairBehindFollowsThePreviewedStyleAndTheWearersSex) {
    struct Case {
        int sex, style, previewSex;
        const char* back;
    };
    const Case cases[] = {
        {1, 33, 1, "looks/hair_back/woman/33/front"},
        {0, 33, 0, "looks/hair_back/man/33/front"},
        {1, 9, 1, "looks/hair_back/woman/9/front"},
        {0, 12, 1, "looks/hair_back/woman/12/front"},  // a woman's style previewed stays a woman's
    };
    int made = 0;
    for (const Case& c : cases) {
        L::SetInt("Sex", c.sex);
        const std::string name = "p" + std::to_string(made++);
        Load(
            fmt::format("<object name=\"{0}\" size=\"400,520\"><object name=\"back\" fill=\"true\">"
                        "<Image sprite=\"ui/cover\"/><PreviewHairBack hair=\"{0}/hair\"/></object>"
                        "<object name=\"hair\" fill=\"true\"><Image sprite=\"ui/cover\"/>"
                        "<Animator controller=\"{1}\"/></object></object>",
                        name, previews::Hairstyle(c.style, c.previewSex)));
        Step();
        EXPECT_EQ(Shown(name + "/back"), pf::Resources::GetSprite(c.back)) << c.style;
    }
}

// The standing look of a portrait: the layers of a worn look, a channel's costume for its default outfit,
// and nothing for a look no one can wear.
TEST(StandingLook, NamesTheThreeLayersOfEveryWornLook) {
    struct Case {
        int sex, hair, outfit, channel;
        const char *back, *body, *hair_;
    };
    const Case cases[] = {
        {0, 3, 7, 17, "looks/hair_back/man/3/front", "looks/walk/man/7/front_0", "looks/hair/man/3/front"},
        {1, 41, 41, 17, "looks/hairx_back/woman/41/front", "looks/walk/unisex/front_0",
         "looks/hairx/woman/41/front"},
        {1, 0, 0, 14, "looks/hair_back/woman/0/front", "looks/walk/woman/ch14/front_0",
         "looks/hair/woman/0/front"},
        {0, 5, 1, 14, "looks/hair_back/man/5/front", "looks/walk/man/1/front_0", "looks/hair/man/5/front"},
    };
    for (const Case& c : cases) {
        const auto look = looks::StandingPictures(c.sex, c.hair, c.outfit, c.channel);
        ASSERT_TRUE(look) << c.body;
        EXPECT_EQ(look->back, c.back);
        EXPECT_EQ(look->body, c.body);
        EXPECT_EQ(look->hair, c.hair_);
    }
    // Each entry breaks one limit: an unknown sex, the first style past the end, a negative style,
    // the first outfit past the end and a negative outfit.
    for (auto [sex, hair, outfit] : {std::tuple{2, 0, 0}, {0, 42, 0}, {0, -1, 0}, {1, 0, 50}, {1, 0, -1}})
        EXPECT_FALSE(looks::StandingPictures(sex, hair, outfit, 17)) << sex << " " << hair << " " << outfit;
    pf::ClearFaults();
    for (int sex : {0, 1})
        for (int hair = 0; hair < looks::kHairStyles; ++hair)
            for (int outfit = 0; outfit < looks::kOutfits; outfit += 7) {
                const auto look = looks::StandingPictures(sex, hair, outfit, 2);
                for (const std::string* picture : {&look->back, &look->body, &look->hair})
                    EXPECT_TRUE(pf::Resources::FindSprite(*picture)) << *picture;
            }
}

// The portrait reads the save when it becomes active, not on every step, so hiding and showing it
// again is what brings a change in. No step is needed in between.
TEST_F(FigureTest, ThePortraitShowsTheSavedLookEachTimeItIsShownAndKeepsItOverADamagedSave) {
    L::SetInt("Sex", 1);
    L::SetInt("Hair_N", 6);
    L::SetInt("Clothes_N", 12);
    Load(R"(<object name="face" size="116,150"><WornPortrait/></object>)");
    EXPECT_EQ(Shown("face/portrait/body"), pf::Resources::GetSprite("looks/walk/woman/12/front_0"));
    EXPECT_EQ(Shown("face/portrait/hair"), pf::Resources::GetSprite("looks/hair/woman/6/front"));
    EXPECT_EQ(Shown("face/portrait/back"), pf::Resources::GetSprite("looks/hair_back/woman/6/front"));

    pf::Object* face = world().Find("face");
    L::SetInt("Clothes_N", 0);
    NetWorkControl::channel = 3;
    face->SetActive(false);
    face->SetActive(true);
    EXPECT_EQ(Shown("face/portrait/body"), pf::Resources::GetSprite("looks/walk/woman/ch3/front_0"));

    // Style 77 does not exist, so no look can be built from the save and the portrait keeps the
    // last good one, here style 6.
    L::SetInt("Hair_N", 77);
    face->SetActive(false);
    face->SetActive(true);
    EXPECT_EQ(Shown("face/portrait/hair"), pf::Resources::GetSprite("looks/hair/woman/6/front"));
}

// The dressing room's stage: the figure wears what is previewed, hair over the outfit, and the pet tab shows
// the previewed pet in its place.
TEST_F(FigureTest, TheDressingRoomFigureWearsThePreviewAndThePetTabShowsThePet) {
    TxtManager texts;  // the pet tab's yield reads the item rows
    texts.Load();
    TxtManager::Instance = &texts;
    // A man in hairstyle 2 and the default outfit, with no pet worn, who owns outfit 9, style 12 and pet 4.
    for (auto [key, value] : {std::pair{"Sex", 0},
                              {"Hair_N", 2},
                              {"Clothes_N", 0},
                              {"Pet_N", 100},
                              {"cont_m_clothse[9]", 1},
                              {"cash_hair_Man_N12", 1},
                              {"pet_4", 1}})
        L::SetInt(key, value);
    scene_controll_2::load_num = 6;
    NetWorkControl::channel = 14;  // a channel whose default outfit is its own costume
    ASSERT_TRUE(world().LoadSceneNow("newone2"));
    Step();
    // Looks the room up by name on each call and returns null for a path that is not there. The
    // two lambdas below follow that pointer unchecked, so the stage's parts are asserted before
    // they are used.
    auto at = [this](const std::string& path) { return world().Find("1-4")->FindChild(path); };
    auto picture = [&](const std::string& path) { return at(path)->Get<pf::Image>()->sprite(); };
    auto playing = [&](const std::string& path) {
        return at(path)->Get<pf::Animator>()->controller()->name();
    };
    s1_4& room = *world().Find("1-4")->Get<s1_4>();
    ASSERT_TRUE(at("stage/figure") && at("stage/pet")) << "the stage has the figure and the pet to preview";
    ASSERT_TRUE(at("stage/figure")->activeInHierarchy());
    EXPECT_EQ(playing("stage/figure/clothes"), previews::Outfit(0, 0)) << "the worn look first";
    EXPECT_EQ(picture("stage/figure/hair"), pf::Resources::GetSprite("looks/hair/man/2/front"));
    EXPECT_EQ(picture("stage/figure/hair_back"), pf::Resources::GetSprite("looks/hair_back/man/2/front"));
    // The costume does not appear in the first step, so the preview gets three more. Its state is
    // the bare channel number, not D14 as on the figure that walks.
    Step(3);
    EXPECT_EQ(at("stage/figure/clothes")->Get<pf::Animator>()->currentState(), "14")
        << "the worn default outfit shows the channel's costume, as in the room";

    room.Preview(s1_4::Outfit, 9);
    room.Preview(s1_4::Hair, 12);
    Step(3);
    EXPECT_EQ(playing("stage/figure/clothes"), previews::Outfit(9, 0));
    const std::string walk = "looks/walk/man/9/front_";
    const pf::Sprite* body = picture("stage/figure/clothes");
    // The preview keeps walking, so the frame on show depends on the time that has passed. Any of
    // the three front pictures of outfit 9 will do.
    EXPECT_TRUE(body == pf::Resources::GetSprite(walk + "0") ||
                body == pf::Resources::GetSprite(walk + "1") || body == pf::Resources::GetSprite(walk + "2"));
    EXPECT_EQ(picture("stage/figure/hair"), pf::Resources::GetSprite("looks/hair/man/12/front"));
    EXPECT_EQ(picture("stage/figure/hair_back"), pf::Resources::GetSprite("looks/hair_back/man/12/front"));
    const pf::Object* figure = at("stage/figure");
    // Siblings are drawn in order, so the hair needs the higher index to lie over the outfit.
    EXPECT_LT(figure->FindChild("clothes")->siblingIndex(), figure->FindChild("hair")->siblingIndex())
        << "hair over the outfit";

    room.btn_pet();
    Step();
    EXPECT_FALSE(at("stage/figure")->activeInHierarchy());
    // Checks the pet's own flag, as activeInHierarchy would also be false if merely a parent were
    // hidden.
    EXPECT_FALSE(at("stage/pet")->activeSelf()) << "no pet worn, none shown";
    // No pet is worn, so only this preview can switch the pet's object on.
    room.Preview(s1_4::PetKind, 4);
    Step();
    ASSERT_TRUE(at("stage/pet")->activeInHierarchy());
    EXPECT_EQ(picture("stage/pet"), pf::Resources::GetSprite("pet/look_4"));
    room.btn_clo();
    EXPECT_TRUE(at("stage/figure")->activeInHierarchy());
    // Returning to the outfits hides the pet although one is still being previewed, since both
    // take the same place on the stage.
    EXPECT_FALSE(at("stage/pet")->activeSelf());
    // The texts are a local of this test, so the shared pointer is cleared before they go out of
    // scope.
    TxtManager::Instance = nullptr;
}

}  // namespace
