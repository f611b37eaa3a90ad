// The title's screens: the first run's values, character creation and its name field, the new game's
// reset, and the first tour's pointing hand, each on a real preference store in a fresh folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "shell/local_data_manager.h"
#include "support/game_test.h"
#include "title/char_select.h"
#include "title/start_scenes.h"
#include "title/tutorial_state.h"

namespace {

using L = LocalDataManager;

// A headless game on a fresh save that has seen nothing yet: no character, no tour behind it.
class TitleTest : public game_test::GameTest {
  protected:
    void SetUp() override {
        folder = game_test::FreshFolder();
        app = std::make_unique<pf::App>(folder, true);
        L::GameDifficulty = 0;
    }
};

TEST(Nickname, WidthOfTwelveUnits) {
    auto accepts = [](const std::string& current, char32_t c) {
        return s1_1::ValidateInput(pf::ToUtf32(current), c) != 0;
    };
    EXPECT_TRUE(accepts("abcdefghijk", U'l'));
    EXPECT_FALSE(accepts("abcdefghijkl", U'm'));
    EXPECT_TRUE(accepts("一二三四五", U'六'));
    EXPECT_FALSE(accepts("一二三四五六", U'七'));
    EXPECT_TRUE(accepts("一二三四五a", U'b'));
    EXPECT_FALSE(accepts("一二三四五ab", U'c'));
}

TEST_F(TitleTest, FirstRunValuesRestartQuestCountersOnlyBeforeACharacterExists) {
    L::SetInt("M_Pet", 20000);
    StartScene::WriteFirstRunValues();
    EXPECT_EQ(L::GetInt("M_Pet"), 0);
    EXPECT_EQ(L::GetString("final_money2"), "30000");
    EXPECT_EQ(L::GetFloat("st"), 100);
    L::SetInt("s1_1", 1);
    L::SetInt("M_Pet", 20000);
    L::SetInt("M_Study", 10000);
    StartScene::WriteFirstRunValues();
    EXPECT_EQ(L::GetInt("M_Pet"), 20000);
    EXPECT_EQ(L::GetInt("M_Study"), 10000);
}

TEST_F(TitleTest, TheNewGameResetsTheLifeButKeepsALaterLifesQuests) {
    L::SetInt("Tutorial_Int", 1);
    L::SetInt("Goal_Pet", 7);
    L::SetString("final_money2", "999");
    L::SetInt("OneMonth", 9);
    TutorialCont::Tutorial_Int = 1;
    s1_5::WriteNewGame();
    EXPECT_EQ(L::GetInt("Goal_Pet"), 7);
    EXPECT_EQ(L::GetString("final_money2"), "30000");
    EXPECT_EQ(L::GetInt("OneMonth"), 3);
    EXPECT_EQ(L::GetFloat("hp"), 50);
    TutorialCont::Tutorial_Int = 0;
    s1_5::WriteNewGame();
    EXPECT_EQ(L::GetInt("Goal_Pet"), 1);
    EXPECT_EQ(L::GetFloat("Alba_Lv[9]"), 1);
}

// The tour's hand is hidden while a tap anywhere goes on; when a step asks for one control it points at
// that control's edge: from below, or from above when the control sits down by the talk bubble, which then
// rises so that neither the control nor the hand covers what it says.
TEST_F(TitleTest, TheToursHandPointsAtWhatEachStepAsksToTap) {
    constexpr float kReach = 34;  // the gap and the hand's bob
    TutorialCont::Tutorial_Int = 0;
    Tuto_1::Tutorial_Scene = 0;
    ASSERT_TRUE(app->world().LoadSceneNow("newone"));
    app->Step(1 / 60.0f);
    pf::Object* panel = app->world().Find("Tuto_1(Clone)");
    ASSERT_NE(panel, nullptr);
    pf::Object* hand = panel->FindChild("pointer");
    ASSERT_NE(hand, nullptr);
    auto next = [&] {
        panel->Get<Tuto_1>()->NEXT();
        app->Step(1 / 60.0f);
    };
    auto onCanvas = [](const pf::Object& o) {
        const pf::Rect r = o.localRect();
        const pf::Vec2 a = o.toCanvas().Apply({r.x, r.y}), b = o.toCanvas().Apply({r.x + r.w, r.y + r.h});
        return pf::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    auto pointsAt = [&](const char* name, bool fromBelow) {
        pf::Object* target = app->world().Find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(hand->activeInHierarchy()) << name;
        const pf::Rect t = onCanvas(*target), h = onCanvas(*hand);
        EXPECT_GE(h.x + h.w / 2, t.x) << name;
        EXPECT_LE(h.x + h.w / 2, t.x + t.w) << name;
        const float gap = fromBelow ? t.y - (h.y + h.h) : h.y - (t.y + t.h);
        EXPECT_GE(gap, -kReach) << name;
        EXPECT_LE(gap, kReach) << name;
        EXPECT_EQ(hand->Get<pf::Image>()->sprite(),
                  pf::Resources::GetSprite(fromBelow ? "emoji/👆" : "emoji/👇"))
            << name;
        const pf::Rect talk = onCanvas(*panel->FindChild("talk"));
        for (const pf::Rect& r : {t, h})
            EXPECT_TRUE(r.y >= talk.y + talk.h || r.y + r.h <= talk.y) << name << " covers the talk";
    };
    const pf::Rect restingTalk = onCanvas(*panel->FindChild("talk"));
    EXPECT_FALSE(hand->activeInHierarchy()) << "the greeting";
    for (int step = 0; step < 4; ++step) {
        next();
        EXPECT_FALSE(hand->activeInHierarchy()) << "step " << step;
    }
    next();
    pointsAt("Tutorial_Scene5", true);
    // The profile moves the tour on itself, as the player taps it.
    auto tap = [&](const char* name) {
        app->world().Find(name)->Get<pf::Button>()->Click();
        app->Step(1 / 60.0f);
    };
    tap("Tutorial_Scene5");
    EXPECT_FALSE(hand->activeInHierarchy()) << "the profile is read with a tap anywhere";
    next();
    pointsAt("Tutorial_Scene7", true);
    next();
    pointsAt("menu_RentHouse(Clone)", false);
    // A step that points at nothing has the bubble back in its place.
    Tuto_1::Tutorial_Scene = 0;
    panel->Get<Tuto_1>()->SetTxt();
    EXPECT_EQ(onCanvas(*panel->FindChild("talk")).y, restingTalk.y);
}

TEST_F(TitleTest, TheChosenCardSaysItsLineInPlaceOfItsQuietBubble) {
    ASSERT_TRUE(app->world().LoadSceneNow("char_select"));
    app->Step(1 / 60.0f);
    // One bubble a card: the line and the "..." shown together would draw two tails.
    auto says = [&](const std::string& who, bool line) {
        pf::Object* card = app->world().Find("frame_" + who);
        ASSERT_NE(card, nullptr) << who;
        EXPECT_EQ(card->FindChild("thinking")->activeSelf(), !line) << who;
        EXPECT_EQ(card->FindChild(who + "_talk")->activeSelf(), line) << who;
    };
    says("man", false);
    says("woman", false);
    for (const std::string pick : {"woman", "man", "woman"}) {
        app->world().Find("frame_" + pick)->FindChild("choose")->Get<pf::Button>()->Click();
        app->Step(1 / 60.0f);
        says("man", pick == "man");
        says("woman", pick == "woman");
    }
}

}  // namespace
