// The renderer paints only what changed since the last frame: after any change the picture must be the one
// that painting everything again gives, pixel for pixel, and a change nobody can see paints nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>

#include "platform/app.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace {

const char* kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">
<rect x="3" y="3" width="114" height="74" rx="16" fill="#fffaf0" stroke="#4a3428" stroke-width="5"/></svg>)";
const char* kBall = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
<circle cx="30" cy="30" r="26" fill="#ffbf0f" stroke="#4a3428" stroke-width="4"/></svg>)";
const char* kWall = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<rect width="100" height="100" fill="#a8d8f0"/><rect y="60" width="100" height="40" fill="#c89060"/></svg>)";

std::unique_ptr<pf::Sprite> Svg(const char* name, const char* svg, pf::Vec2 size) {
    auto s = std::make_unique<pf::Sprite>(name, pf::Sprite::Kind::Svg, size);
    s->svg = svg;
    return s;
}

class RenderTest : public ::testing::Test {
  protected:
    RenderTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("rented-render-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          app(folder, true) {
        panel = Svg("test/panel", kPanel, {120, 80});
        panel->slice = {30, 30, 30, 30};
        ball = Svg("test/ball", kBall, {60, 60});
        wall = Svg("test/wall", kWall, {100, 100});
        canvas = app.world().CreateRoot("Canvas");
        canvas->SetAnchors({0, 0}, {1, 1});
        canvas->SetSizeDelta({0, 0});
        Picture("wall", wall.get(), {0, 0}, {1080, 1920});
        Picture("panel", panel.get(), {-200, 500}, {560, 300});
        list = Picture("list", panel.get(), {200, -300}, {500, 400});
        list->Add<pf::ScrollView>();
        for (int i = 0; i < 4; ++i)
            Picture("row" + std::to_string(i), ball.get(), {0, 150.0f - 110 * i}, {90, 90}, list);
        ballObject = Picture("ball", ball.get(), {-300, -100}, {120, 120});
        label = Picture("label", nullptr, {-200, 500}, {500, 120});
        label->Add<pf::Label>()->SetText("房租又涨了");
        turned = Picture("turned", ball.get(), {300, 300}, {150, 150});
        turned->SetRotation(30);
        timer = Picture("timer", ball.get(), {-300, -600}, {200, 200});
        auto* fill = timer->Get<pf::Image>();
        fill->type = pf::ImageType::Filled;
        fill->fillMethod = pf::FillMethod::Radial;
        fill->SetFillAmount(0.4f);
        app.world().Activated(*canvas);
        app.world().RunPendingStarts();
    }
    ~RenderTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    pf::Object* Picture(const std::string& name, const pf::Sprite* sprite, pf::Vec2 at, pf::Vec2 size,
                        pf::Object* parent = nullptr) {
        auto o = std::make_unique<pf::Object>(name);
        o->SetSizeDelta(size);
        o->SetAnchoredPosition(at);
        if (sprite) o->Add<pf::Image>()->SetSprite(sprite);
        return (parent ? parent : canvas)->AddChild(std::move(o));
    }

    // The off-screen picture, as it is now.
    std::vector<Uint32> Pixels() const {
        const SDL_Surface* s = app.offscreen();
        const auto* p = static_cast<const Uint32*>(s->pixels);
        return {p, p + static_cast<size_t>(s->pitch / 4) * s->h};
    }
    // Draws what changed, then everything; the two pictures must be the same.
    void ExpectRepaintedExactly(const std::string& change) {
        app.Render();
        const auto changed = Pixels();
        app.Render(true);
        const auto whole = Pixels();
        size_t differ = 0;
        for (size_t i = 0; i < whole.size(); ++i) differ += changed[i] != whole[i];
        EXPECT_EQ(differ, 0u) << change << ": pixels that only painting everything got right";
    }

    std::filesystem::path folder;
    pf::App app;
    std::unique_ptr<pf::Sprite> panel, ball, wall;
    pf::Object *canvas = nullptr, *list = nullptr, *ballObject = nullptr, *label = nullptr, *turned = nullptr,
               *timer = nullptr;
};

TEST_F(RenderTest, PaintingOnlyWhatChangedGivesTheWholePicture) {
    app.Render(true);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a picture moves",
         [&] {
             ballObject->SetAnchoredPosition({-250, -60});
         }},
        {"a picture moves under a label",
         [&] {
             ballObject->SetAnchoredPosition({-200, 480});
         }},
        {"a text changes", [&] { label->Get<pf::Label>()->SetText("房租又涨了，再涨就搬"); }},
        {"a picture fades", [&] { ballObject->Get<pf::Image>()->SetAlpha(0.5f); }},
        {"a tint changes",
         [&] {
             ballObject->Get<pf::Image>()->SetColor({1, 0.5f, 0.5f, 1});
         }},
        {"a turned picture turns", [&] { turned->SetRotation(75); }},
        {"a timer runs down", [&] { timer->Get<pf::Image>()->SetFillAmount(0.15f); }},
        {"a list scrolls its rows past its edge",
         [&] {
             for (size_t i = 0; i < list->childCount(); ++i)
                 list->child(i)->SetAnchoredPosition(list->child(i)->anchoredPosition() + pf::Vec2{0, 70});
         }},
        {"a picture is hidden", [&] { turned->SetActive(false); }},
        {"a hidden picture comes back", [&] { turned->SetActive(true); }},
        {"two overlapping pictures swap order", [&] { ballObject->SetSiblingIndex(1); }},
        {"a panel grows",
         [&] {
             list->SetSizeDelta({560, 460});
         }},
        {"a new picture appears",
         [&] {
             Picture("late", ball.get(), {100, 0}, {300, 300});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        ExpectRepaintedExactly(what);
    }
}

TEST_F(RenderTest, AChangeNobodyCanSeePaintsNothingAndASmallOnePaintsLittle) {
    app.Render(true);
    turned->SetActive(false);
    app.Render();
    turned->SetAnchoredPosition({0, 0});  // hidden: the world changed, the picture did not
    EXPECT_FALSE(app.Render());
    EXPECT_EQ(app.renderer().paintedPixels(), 0);
    EXPECT_FALSE(app.Render()) << "nothing changed since";

    ballObject->SetAnchoredPosition({-296, -100});
    EXPECT_TRUE(app.Render());
    const long screen = 540L * 960L;
    EXPECT_GT(app.renderer().paintedPixels(), 0);
    EXPECT_LT(app.renderer().paintedPixels(), screen / 20) << "a small move repaints only around it";
}

}  // namespace
