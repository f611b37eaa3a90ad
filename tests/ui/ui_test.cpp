// Controls under real pointer input: taps, drags in lists, covered and locked buttons, typing, animation
// states.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/app.h"
#include "platform/driver/driver.h"
#include "platform/scene/loader.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace {

int gClicks = 0;
std::string gLast;

class Counter : public pf::Component {
  public:
    void Hit(std::string which) {
        ++gClicks;
        gLast = std::move(which);
    }
};
const pf::Register<Counter> reg("Counter", [](pf::Binder<Counter>& b) { b.Handler("Hit", &Counter::Hit); });

// A driver over a scene written in the test.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gClicks = 0;
        gLast.clear();
        driver = std::make_unique<pf::Driver>("", nullptr);
    }
    void Load(const std::string& body) {
        pf::LoadedScene scene;
        ASSERT_TRUE(pf::LoadSceneText(
            "<scene><object name=\"Canvas\" fill=\"true\"><Counter/>" + body + "</object></scene>", "ui.xml",
            scene));
        for (auto& root : scene.roots) driver->app().world().AdoptRoot(std::move(root));
        driver->app().world().RunPendingStarts();
    }
    nlohmann::json Run(const std::string& line) { return driver->Execute(line); }
    pf::World& world() { return driver->app().world(); }
    std::unique_ptr<pf::Driver> driver;
};

const char* kButton =
    R"x(<object name="{n}" anchor="{a}" pos="{x},{y}" size="300,120"><Image sprite="ui/cover"/>
    <Button onclick="Counter::Hit {n}"/></object>)x";

std::string ButtonAt(const std::string& name, int x, int y, const std::string& anchor = "center") {
    std::string b = kButton;
    for (auto [k, v] :
         {std::pair{"{n}", name}, {"{x}", std::to_string(x)}, {"{y}", std::to_string(y)}, {"{a}", anchor}})
        for (size_t at = b.find(k); at != std::string::npos; at = b.find(k))
            b.replace(at, std::string(k).size(), v);
    return b;
}

TEST_F(UiTest, PressTapsTheTopmostButtonAndFailsWhenCoveredLockedOrAbsent) {
    Load(ButtonAt("a", 0, 0) + ButtonAt("b", 0, 400) +
         R"x(<object name="cover" pos="0,400" size="400,200"><Image sprite="ui/cover"/></object>)x" +
         ButtonAt("c", 0, -400));
    world().Find("c")->Get<pf::Button>()->SetInteractable(false);
    EXPECT_TRUE(Run("press Counter::Hit a")["ok"]);
    EXPECT_EQ(gLast, "a");
    auto covered = Run("press Counter::Hit b");
    EXPECT_FALSE(covered["ok"]);
    EXPECT_NE(covered["error"].get<std::string>().find("covered"), std::string::npos);
    auto locked = Run("press Counter::Hit c");
    EXPECT_NE(locked["error"].get<std::string>().find("disabled"), std::string::npos);
    EXPECT_FALSE(Run("press Counter::Hit nowhere")["ok"]);
    // The locked button still swallows a plain touch; nothing runs.
    Run("touch 540 1360");
    EXPECT_EQ(gClicks, 1);
    auto screen = Run("screen");
    EXPECT_EQ(screen["buttons"].size(), 1u);  // only "a" could be tapped now
}

TEST_F(UiTest, AListScrollsByDragAndWheelAndADragIsNoTap) {
    std::string items;
    for (int i = 0; i < 12; ++i) items += ButtonAt("item" + std::to_string(i), 0, -80 - i * 160, "top");
    Load(R"x(<object name="list" size="600,600"><Image sprite="ui/cover" color="#eeeeee"/>
        <ScrollView content="list/content"/>
        <object name="content" anchor="top" pivot="0.5,1" size="600,1960">)x" +
         items + "</object></object>");
    // item0 sits at the top of the view; item10 is far below, out of sight.
    auto pressed = Run("press Counter::Hit item10");  // press scrolls the list to reach it
    EXPECT_TRUE(pressed["ok"]) << pressed.dump();
    EXPECT_EQ(gLast, "item10");
    auto* view = world().Find("list")->Get<pf::ScrollView>();
    float reached = view->position();
    EXPECT_GT(reached, 0.5f);
    gClicks = 0;
    Run("drag 540 800 540 1100");  // drags down: back towards the top, over buttons, without a click
    EXPECT_EQ(gClicks, 0);
    EXPECT_LT(view->position(), reached);
    view->SetPosition(0);
    driver->app().world().Frame(1 / 60.0f);
    pf::Input::Wheel(-2, {540, 960});
    driver->Frame();
    EXPECT_GT(view->position(), 0);
}

TEST_F(UiTest, TypingPassesTheFilterAndPasteAndIsNeverMarkup) {
    Load(R"x(<object name="field" size="600,120"><Image sprite="ui/cover"/>
        <InputField label="field/text" limit="5"/><object name="text" fill="true"><Label/></object></object>)x");
    auto* field = world().Find("field")->Get<pf::InputField>();
    field->filter = [](const std::u32string&, char32_t c) -> char32_t { return c == U'x' ? 0 : c; };
    EXPECT_TRUE(Run("type a<bx>cdef")["ok"]);
    EXPECT_EQ(field->text(), "a<b>c");  // x refused, limit of five kept
    EXPECT_FALSE(field->textLabel->rich);
    pf::Input::clipboard = "zz";
    field->SetText("");
    pf::Input::KeyPressed(pf::Key::Paste);
    driver->Frame();
    EXPECT_EQ(field->text(), "zz");
}

TEST_F(UiTest, AnimationGoesOnWhenPlayedAgainAndStartsOverWhenShownAgain) {
    Load(
        R"x(<object name="dot" size="100,100"><Image sprite="ui/cover"/><Animator controller="blink"/></object>)x");
    auto* anim = world().Find("dot")->Get<pf::Animator>();
    for (int i = 0; i < 30; ++i) driver->Frame();
    const float t = anim->normalizedTime();
    EXPECT_GT(t, 0.2f);
    anim->Play("blink");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), t);
    pf::Object* dot = world().Find("dot");
    dot->SetActive(false);
    dot->SetActive(true);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
}

// The window sleeps as long as the world's QuietFor: an animation must show no change before the time it
// gives and one right after it, and a delayed call must cut the sleep short.
TEST_F(UiTest, AnAnimationSaysWhenItNextShowsAChange) {
    Load(
        R"x(<object name="pulse" size="100,100"><Image sprite="ui/cover"/><Animator controller="breathe"/></object>
         <object name="train" size="100,100"><Image sprite="ui/cover"/><Animator controller="train_leave"/></object>)x");
    pf::App& app = driver->app();
    auto* pulse = world().Find("pulse")->Get<pf::Image>();
    auto* train = world().Find("train");
    auto* trainAnim = train->Get<pf::Animator>();
    for (int step = 0; step < 8; ++step) {  // down the pulse's first slope
        const float quiet = world().Find("pulse")->Get<pf::Animator>()->QuietFor();
        ASSERT_GT(quiet, 1.0f / 60) << "a slow pulse need not wake every frame";
        const float alpha = pulse->alpha();
        app.Step(quiet * 0.9f);
        EXPECT_EQ(pulse->alpha(), alpha) << "changed before its time, step " << step;
        app.Step(quiet * 0.2f);
        EXPECT_NEAR(std::fabs(pulse->alpha() - alpha), 1 / pf::Animator::kAlphaSteps, 1e-4f)
            << "step " << step;
    }
    // Pictures at 8 a second: the next frame of the wheels comes within an eighth of a second.
    EXPECT_LE(trainAnim->QuietFor(), 0.125f + 1e-4f);
    const pf::Sprite* wheels = train->Get<pf::Image>()->sprite();
    app.Step(trainAnim->QuietFor() + 0.001f);
    EXPECT_NE(train->Get<pf::Image>()->sprite(), wheels);

    EXPECT_LE(world().QuietFor(), trainAnim->QuietFor());
    world().Find("pulse")->SetActive(false);
    train->SetActive(false);
    EXPECT_GT(world().QuietFor(), 1) << "nothing on show moves";
    world().Find("Canvas")->Get<Counter>()->Invoke("Hit", 0.3f);
    EXPECT_NEAR(world().QuietFor(), 0.3, 1e-3) << "a delayed call falls due";
}

// A quick fade (the title's caption: 0 to 1 in 0.8 s) wakes the window 20 times a second, not at each of its
// 32 alpha steps, and still arrives on time.
TEST_F(UiTest, AQuickFadeWakesTheWindowAtMostTwentyTimesASecond) {
    Load(
        R"x(<object name="caption" size="100,100"><Image sprite="ui/cover"/><Animator controller="title_caption"/></object>)x");
    auto* caption = world().Find("caption");
    int wakes = 0;
    for (float at = 0; at < 0.8f; ++wakes) {
        const float quiet = caption->Get<pf::Animator>()->QuietFor();
        ASSERT_GE(quiet, 1.0f / 20 - 1e-4f) << "at " << at;
        driver->app().Step(quiet);
        at += quiet;
    }
    EXPECT_LE(wakes, 17);
    EXPECT_FLOAT_EQ(caption->Get<pf::Image>()->alpha(), 1);
}

TEST_F(UiTest, ImagesClampTheirFillAndLabelsShowWithoutMarkup) {
    Load(R"x(<object name="bar" size="400,40"><Image sprite="ui/cover" type="filled" fill="1.5"/></object>
        <object name="say" size="600,100"><Label text="房租&lt;color=#ff0000&gt;到期&lt;/color&gt;了"/></object>)x");
    auto* bar = world().Find("bar")->Get<pf::Image>();
    bar->SetFillAmount(1.5f);
    EXPECT_EQ(bar->fillAmount(), 1);
    bar->SetFillAmount(-1);
    EXPECT_EQ(bar->fillAmount(), 0);
    auto texts = Run("screen")["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "房租到期了"), texts.end());
}

}  // namespace
