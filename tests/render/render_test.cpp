// The renderer paints only what changed since the last frame: after any change the picture must be the one
// that painting everything again gives, pixel for pixel, and a change nobody can see paints nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <filesystem>
#include <functional>

#include "platform/app.h"
#include "platform/render/raster.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace {

// The corners outside the rounded border are clear while the middle is solid, so a picture behind
// this one may show at a corner but has to stay hidden further in.
const char* kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">
<rect x="3" y="3" width="114" height="74" rx="16" fill="#fffaf0" stroke="#4a3428" stroke-width="5"/></svg>)";
const char* kBall = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
<circle cx="30" cy="30" r="26" fill="#ffbf0f" stroke="#4a3428" stroke-width="4"/></svg>)";
// The whole square is opaque, sky above and ground from 60 percent down, so as a backdrop it gives
// every pixel beneath the other pictures a known colour.
const char* kWall = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<rect width="100" height="100" fill="#a8d8f0"/><rect y="60" width="100" height="40" fill="#c89060"/></svg>)";

// The caller owns the sprite, while pictures take it as a bare pointer, so it has to live as long
// as something drawn uses it.
std::unique_ptr<pf::Sprite> Svg(const char* name, const char* svg, pf::Vec2 size) {
    auto s = std::make_unique<pf::Sprite>(name, pf::Sprite::Kind::Svg, size);
    s->svg = svg;
    return s;
}

// GoogleTest builds a new fixture for each test, so a test may move, hide or recolour what it
// likes. Positions are canvas units from the parent's centre with y upwards. The 1080 by 1920
// canvas is drawn at 540 by 960, so two units make one pixel.
class RenderTest : public ::testing::Test {
  protected:
    // The folder carries the test's name, so tests of this fixture running side by side in
    // separate processes do not share or delete one another's files.
    RenderTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("rented-render-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          app(folder, true) {
        panel = Svg("test/panel", kPanel, {120, 80});
        // The rounded corners end 19 units in (an inset of 3 plus the radius of 16), so a slice of
        // 30 on each side takes in the whole curve.
        panel->slice = {30, 30, 30, 30};
        ball = Svg("test/ball", kBall, {60, 60});
        wall = Svg("test/wall", kWall, {100, 100});
        canvas = app.world().CreateRoot("Canvas");
        // Anchors at opposite corners with no size difference make the canvas as large as the
        // screen it hangs in.
        canvas->SetAnchors({0, 0}, {1, 1});
        canvas->SetSizeDelta({0, 0});
        // Children paint in the order they are added, later ones on top, so the order of these
        // calls decides what hides what. The wall comes first and lies under everything.
        Picture("wall", wall.get(), {0, 0}, {1080, 1920});
        // Spans x -300 to -200 and y 450 to 550, well inside the panel added below at x -480 to 80
        // and y 350 to 650, so it starts out fully hidden.
        behind = Picture("behind", ball.get(), {-250, 500}, {100, 100});
        beam = Picture("beam", wall.get(), {-200, 460}, {700, 60});  // wider than the panel over it
        panelObject = Picture("panel", panel.get(), {-200, 500}, {560, 300});
        list = Picture("list", panel.get(), {200, -300}, {500, 400});
        // The scroll view clips its children. The rows sit at y 150, 40, -70 and -180; the last
        // reaches down to -225, past the list's edge at -200, so clipping matters from the first
        // frame.
        list->Add<pf::ScrollView>();
        for (int i = 0; i < 4; ++i)
            Picture("row" + std::to_string(i), ball.get(), {0, 150.0f - 110 * i}, {90, 90}, list);
        ballObject = Picture("ball", ball.get(), {-300, -100}, {120, 120});
        label = Picture("label", nullptr, {-200, 500}, {500, 120});
        label->Add<pf::Label>()->SetText("房租又涨了");
        turned = Picture("turned", ball.get(), {300, 300}, {150, 150});
        // At 30 degrees the square's upright box grows from 150 to about 205 units, so repainting
        // by the unturned size would miss its corners.
        turned->SetRotation(30);
        timer = Picture("timer", ball.get(), {-300, -600}, {200, 200});
        auto* fill = timer->Get<pf::Image>();
        // A new fill amount alters the visible shape while position and size stay the same, so the
        // renderer has to notice the amount itself.
        fill->type = pf::ImageType::Filled;
        fill->fillMethod = pf::FillMethod::Radial;
        fill->SetFillAmount(0.4f);
        // A clipped field of small drops in rows, as the treasure bowl's coins fall.
        field = Picture("field", nullptr, {250, -650}, {400, 300});
        field->Add<pf::ScrollView>();
        for (int i = 0; i < kDrops; ++i) {
            // Drop 37 is row 3, column 7, which puts it at x 7 * 40 - 180 = 100 and y 3 * 50 - 125
            // = 25. The ten columns of 40 exactly fill the field's width of 400.
            const int row = i / 10, column = i % 10;
            Picture("drop" + std::to_string(i), ball.get(),
                    {static_cast<float>(column) * 40 - 180, static_cast<float>(row) * 50 - 125}, {40, 40},
                    field);
        }
        // The tree was put together by hand, so the world is told of it once it is complete, and
        // the starts this leaves pending run before a test draws its first frame.
        app.world().Activated(*canvas);
        app.world().RunPendingStarts();
    }
    ~RenderTest() override {
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Without a sprite the object gets no Image and serves as a bare holder for a label or scroll
    // view; without a parent it goes on the canvas, above what is there. The tree owns the object,
    // and the returned pointer is only borrowed.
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
        // The pitch is in bytes, so a quarter of it is the row length in 32-bit pixels, padding
        // included. The result is a copy because the next Render paints over the same surface.
        const SDL_Surface* s = app.offscreen();
        const auto* p = static_cast<const Uint32*>(s->pixels);
        return {p, p + static_cast<size_t>(s->pitch / 4) * s->h};
    }
    // Draws what changed, then everything; the two pictures must be the same.
    void ExpectRepaintedExactly(const std::string& change) {
        // The partial paint has to come first and be copied, since the full paint then overwrites
        // it. The full paint also leaves a correct frame behind, so one bad change does not spoil
        // the check of the next.
        app.Render();
        const auto changed = Pixels();
        app.Render(true);
        const auto whole = Pixels();
        size_t differ = 0;
        // Counting the differences keeps a failure to one number; comparing the vectors directly
        // would try to print pixels out of half a million.
        for (size_t i = 0; i < whole.size(); ++i) differ += changed[i] != whole[i];
        EXPECT_EQ(differ, 0u) << change << ": pixels that only painting everything got right";
    }

    // Every drop of the field falls a little, the lowest out of the field and back in at its top.
    void Rain() {
        for (size_t i = 0; i < field->childCount(); ++i) {
            pf::Object* drop = field->child(i);
            pf::Vec2 at = drop->anchoredPosition() - pf::Vec2{0, 23};
            // A drop is 40 high and the field ends at -150, so below -170 it is wholly out of
            // sight. The lowest row goes from -125 to -148 on the first call, then to -171, which
            // wraps to 149, half across the top edge.
            if (at.y < -170) at.y += 320;
            drop->SetAnchoredPosition(at);
        }
    }

    static constexpr int kDrops = 60;
    // Declared before app because members are initialised in this order and app is constructed
    // from the folder.
    std::filesystem::path folder;
    pf::App app;
    std::unique_ptr<pf::Sprite> panel, ball, wall;
    // These are borrowed from the tree under the canvas. panelObject is the object in the scene,
    // while panel is the sprite that it and the list share.
    pf::Object *canvas = nullptr, *list = nullptr, *ballObject = nullptr, *label = nullptr, *turned = nullptr,
               *timer = nullptr, *behind = nullptr, *beam = nullptr, *panelObject = nullptr, *field = nullptr;
};

TEST_F(RenderTest, PaintingOnlyWhatChangedGivesTheWholePicture) {
    // A partial paint needs an earlier frame to compare with, so the first one is painted whole.
    app.Render(true);
    // The entries run in order and build on one another, so moving or dropping one changes what
    // later ones test. For example, the swap to sibling index 1 puts the ball just above the wall,
    // and from then on it lies under the panel.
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
             // The colour carries its own alpha of 1, so this step also ends the half fade of the
             // entry before it.
             ballObject->Get<pf::Image>()->SetColor({1, 0.5f, 0.5f, 1});
         }},
        {"a turned picture turns", [&] { turned->SetRotation(75); }},
        {"a timer runs down", [&] { timer->Get<pf::Image>()->SetFillAmount(0.15f); }},
        {"a list scrolls its rows past its edge",
         [&] {
             // The rows move from 150, 40, -70 and -180 to 220, 110, 0 and -110: the top one now
             // crosses the upper edge at 200 and the last one comes fully into view.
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
        {"a picture moves behind a panel",
         [&] {
             behind->SetAnchoredPosition({-180, 520});
         }},
        {"a picture moves out under a panel's round corner",
         [&] {
             // The panel's top left corner is at (-480, 650), and the picture now spans x -520 to
             // -420 and y 590 to 690, so it shows outside the panel and through the clear bit
             // beside the curve.
             behind->SetAnchoredPosition({-470, 640});
         }},
        {"a wide picture moves behind a panel, out on both sides",
         [&] {
             beam->SetAnchoredPosition({-200, 540});
         }},
        {"a panel over a picture fades", [&] { panelObject->Get<pf::Image>()->SetAlpha(0.6f); }},
        {"a picture moves behind a faded panel",
         [&] {
             // Under a panel at alpha 0.6 the picture is visible, so this move has to paint,
             // unlike the same kind of move under an opaque panel.
             behind->SetAnchoredPosition({-200, 480});
         }},
        {"a panel shows again over a picture that moved",
         [&] {
             // Both happen within one frame: the picture's old place, which showed through the
             // faded panel, has to be covered although the picture has already left it.
             panelObject->Get<pf::Image>()->SetAlpha(1);
             behind->SetAnchoredPosition({-260, 500});
         }},
        {"drops rain through a clipped field", [&] { Rain(); }},
        {"drops rain while a picture moves far from them",
         [&] {
             Rain();
             ballObject->SetAnchoredPosition({-300, -120});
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
    // The hiding is itself a visible change, so it is rendered away first; what follows then
    // measures the move of the hidden picture alone.
    turned->SetActive(false);
    app.Render();
    turned->SetAnchoredPosition({0, 0});  // hidden: the world changed, the picture did not
    EXPECT_FALSE(app.Render());
    EXPECT_EQ(app.renderer().paintedPixels(), 0);
    EXPECT_FALSE(app.Render()) << "nothing changed since";

    // Four units are two pixels, so the old and new places together cover about 62 by 60 pixels,
    // far below the limit of 518400 / 20 = 25920.
    ballObject->SetAnchoredPosition({-296, -100});
    EXPECT_TRUE(app.Render());
    const long screen = 540L * 960L;
    EXPECT_GT(app.renderer().paintedPixels(), 0);
    EXPECT_LT(app.renderer().paintedPixels(), screen / 20) << "a small move repaints only around it";

    behind->SetAnchoredPosition({-180, 520});
    EXPECT_FALSE(app.Render()) << "a move behind an opaque panel shows nowhere";
    EXPECT_EQ(app.renderer().paintedPixels(), 0);
    // The beam is 700 wide and the panel 560, leaving 35 pixels out at either end. At 30 pixels
    // high, two ends in two places make 4200 pixels, under the limit of 7000.
    beam->SetAnchoredPosition({-200, 520});
    EXPECT_TRUE(app.Render());
    const long beamPixels = 350L * 40L;  // where it was and is, at 540 x 960
    EXPECT_LT(app.renderer().paintedPixels(), beamPixels / 2) << "only its ends past the panel";

    // A rain of many drops and a move far from them: the field's box and the move, not the screen between.
    Rain();
    ballObject->SetAnchoredPosition({-300, -60});
    EXPECT_TRUE(app.Render());
    // Each ball place is 60 pixels wide, counted as 64 to leave room for edges. The limit is 30000
    // + 8192 = 38192, while one box round the ball and the field would take about 405 by 400 =
    // 162000.
    const long fieldPixels = 200L * 150L, ballPixels = 2 * 64L * 64L;
    EXPECT_LE(app.renderer().paintedPixels(), fieldPixels + ballPixels);
}

// A picture at part alpha is drawn from a copy faded once: it must blend as the alpha says, tinted as its
// colour says, and each step of a fade makes one copy, not one a frame.
TEST_F(RenderTest, AFadedPictureBlendsAtItsAlphaFromOneCopyAStep) {
    auto at = [&](int x, int y) {
        const SDL_Surface* s = app.offscreen();
        const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        return std::array<int, 3>{static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255),
                                  static_cast<int>(p & 255)};
    };
    // The ball's amber middle over the wall's sky, at 540 x 960.
    const int x = 120, y = 530;
    struct Case {
        pf::Color color;
        std::array<int, 3> want;
    };
    // Each wanted channel is amber * alpha + sky * (1 - alpha). Red at a half is 255 * 0.5 + 168 *
    // 0.5 = 211.5, so 212; the tint's zero green leaves only the sky's share, 216 * 0.5 = 108.
    const Case cases[] = {
        {{1, 1, 1, 0.5f}, {212, 204, 128}},   // amber #ffbf0f half over sky #a8d8f0
        {{1, 1, 1, 0.25f}, {190, 210, 184}},  // a quarter
        {{1, 0, 1, 0.5f}, {212, 108, 128}},   // tinted: no green of its own
    };
    for (const Case& c : cases) {
        ballObject->Get<pf::Image>()->SetColor(c.color);
        app.Render(true);
        const auto got = at(x, y);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[k], c.want[k], 3) << "alpha " << c.color.a << " channel " << k;
    }
    ballObject->Get<pf::Image>()->SetColor({1, 1, 1, 0.5f});
    app.Render();
    ballObject->Get<pf::Image>()->SetAlpha(0.25f);
    app.Render();
    // Taken after both alphas have been drawn once, so the copies for 0.5 and 0.25 are already
    // counted and the ten frames below should add nothing.
    const size_t kept = app.renderer().cacheBytes();
    for (int frame = 0; frame < 10; ++frame) {
        ballObject->Get<pf::Image>()->SetAlpha(frame % 2 ? 0.5f : 0.25f);
        app.Render();
    }
    EXPECT_EQ(app.renderer().cacheBytes(), kept) << "a fade between two steps makes no more copies";
}

// A tree prepared before it shows has its rasters made then: it later shows without making any, and the
// preparing itself leaves the frame on screen as it was.
TEST_F(RenderTest, APreparedTreeShowsWithoutRasterising) {
    app.Render(true);
    const auto before = Pixels();
    // Two calls give equal but separate trees, so the second can be served only if rasters are
    // found by what they show and not by the object that asked. Fixed sizes keep the loose tree
    // and the one under the canvas alike.
    auto make = [&] {
        auto root = std::make_unique<pf::Object>("coming");
        root->SetSizeDelta({1080, 1920});
        auto big = std::make_unique<pf::Object>("big");
        big->SetSizeDelta({700, 500});
        big->Add<pf::Image>()->SetSprite(wall.get());
        root->AddChild(std::move(big));
        auto say = std::make_unique<pf::Object>("say");
        say->SetSizeDelta({500, 100});
        say->Add<pf::Label>()->SetText("下个月的房租");
        root->AddChild(std::move(say));
        return root;
    };
    auto ahead = make();
    app.renderer().Prepare(*ahead);
    EXPECT_FALSE(app.Render()) << "preparing changes nothing on screen";
    EXPECT_EQ(Pixels(), before);
    // This total counts what has been made so far, so it would grow even if a new raster merely
    // took the place of an old one.
    const size_t made = app.renderer().rasterisedBytes();
    canvas->AddChild(make());
    app.Render();
    EXPECT_EQ(app.renderer().rasterisedBytes(), made) << "the shown copy finds its rasters made";
}

// A picture turned by a quarter is turned, not mirrored: its one red corner, top left when upright, goes
// down when turned anticlockwise and right when turned clockwise.
TEST_F(RenderTest, AQuarterTurnTurnsAPictureInsteadOfMirroringIt) {
    const char* kCorner =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
<rect width="30" height="30" fill="#ff0000"/></svg>)";
    auto corner = Svg("test/corner", kCorner, {60, 60});
    pf::Object* marker = Picture("marker", corner.get(), {300, -300}, {200, 200});
    // Quarter centres at 540 x 960: the picture's centre is at (420, 630), each quarter 50 pixels across.
    struct Spot {
        const char* name;
        int x, y;
    };
    const Spot spots[] = {{"top left", 395, 605},
                          {"top right", 445, 605},
                          {"bottom left", 395, 655},
                          {"bottom right", 445, 655}};
    // The clear quarters let the list's cream panel show through, and that is as strong in red as
    // the marker, so the green has to be low as well.
    auto redAt = [&](const Spot& spot) {
        const SDL_Surface* s = app.offscreen();
        const Uint32 p = static_cast<const Uint32*>(s->pixels)[spot.y * (s->pitch / 4) + spot.x];
        return (p >> 16 & 255) > 200 && (p >> 8 & 255) < 60;
    };
    // The cases 0 and 180 would pass even with the angle's sign reversed; 90 and -90 are the ones
    // that tell the directions apart.
    const struct {
        float degrees;
        const char* red;
    } cases[] = {{0, "top left"}, {90, "bottom left"}, {-90, "top right"}, {180, "bottom right"}};
    for (const auto& c : cases) {
        marker->SetRotation(c.degrees);
        app.Render(true);
        for (const Spot& spot : spots)
            EXPECT_EQ(redAt(spot), std::string(spot.name) == c.red)
                << "turned " << c.degrees << ", the " << spot.name << " quarter";
    }
}

// The opaque middle of a raster, round its centre: every pixel in it is opaque, and it is most of the
// picture where the picture allows.
TEST_F(RenderTest, RastersAreKeptForTheLastFewVisitsOnly) {
    // A raster last used in one visit stays through the next kKeptVisits - 1 and goes when one
    // more begins. What is drawn in every visit stays throughout.
    pf::Renderer& renderer = app.renderer();
    app.Render(true);
    const size_t shown = renderer.cacheBytes();
    // A tip shows for a moment, then the label's own text again.
    label->Get<pf::Label>()->SetText("押金不退");
    app.Render();
    const size_t withTip = renderer.cacheBytes();
    // If the tip had added nothing to the cache, the later checks on keeping and dropping it would
    // pass without proving anything.
    ASSERT_GT(withTip, shown);
    label->Get<pf::Label>()->SetText("房租又涨了");
    app.Render();
    const size_t made = renderer.rasterisedBytes();
    for (size_t visit = 1; visit < pf::Renderer::kKeptVisits; ++visit) {
        renderer.BeginVisit();
        // Painting everything uses each raster on screen again, so those count as used in this
        // visit while the tip's grows older.
        app.Render(true);
        EXPECT_EQ(renderer.cacheBytes(), withTip) << "visit " << visit;
    }
    renderer.BeginVisit();
    app.Render(true);
    EXPECT_EQ(renderer.cacheBytes(), shown) << "the tip outlived the visits it is kept for";
    EXPECT_EQ(renderer.rasterisedBytes(), made) << "what every visit showed was made again";
}

TEST(OpaqueInterior, HoldsOnlyOpaquePixelsAndMostOfAPanel) {
    constexpr int kSize = 100;
    struct Case {
        const char* what;
        std::function<void(SDL_Surface*)> draw;  // on an opaque square
        // Zero means more than no lower limit: the result then has to be empty.
        double leastShare;                       // of the square
    };
    auto clear = [](SDL_Surface* s, SDL_Rect r) { SDL_FillRect(s, &r, 0); };
    const Case cases[] = {
        {"an opaque square", [](SDL_Surface*) {}, 1},
        {"round corners and a soft edge",
         [&](SDL_Surface* s) {
             // Row i loses 14 - i pixels at both ends, 14 in the outermost row and 1 in the last,
             // which cuts a triangle from each corner. The full width between the triangles still
             // gives 100 by 72, or 0.72 of the square.
             for (int i = 0; i < 14; ++i) {
                 clear(s, {0, i, 14 - i, 1});
                 clear(s, {kSize - 14 + i, i, 14 - i, 1});
                 clear(s, {0, kSize - 1 - i, 14 - i, 1});
                 clear(s, {kSize - 14 + i, kSize - 1 - i, 14 - i, 1});
             }
             clear(s, {0, 0, kSize, 2});
         },
         0.7},
        {"a hole beside the centre",
         [&](SDL_Surface* s) {
             // The hole starts six pixels right of the centre. Growing evenly to both sides would
             // stop at a narrow strip, while the columns left of the hole alone give 56 by 100.
             clear(s, {56, 40, 6, 6});
         },
         0.3},
        {"a ring",
         [&](SDL_Surface* s) {
             // The centre itself is clear, so there is no opaque rectangle round it, however much
             // of the ring is solid.
             clear(s, {30, 30, 40, 40});
         },
         0},
        {"a cross",
         [&](SDL_Surface* s) {
             // What remains is two arms 10 pixels thick. One whole arm is 10 by 100, a share of
             // 0.1, while the crossing alone would be just 0.01.
             clear(s, {0, 0, 45, 45});
             clear(s, {55, 0, 45, 45});
             clear(s, {0, 55, 45, 45});
             clear(s, {55, 55, 45, 45});
         },
         0.09},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xff336699);
        c.draw(s);
        const SDL_Rect r = pf::OpaqueInterior(s);
        const auto* pixels = static_cast<const Uint32*>(s->pixels);
        int seeThrough = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) seeThrough += (pixels[y * kSize + x] >> 24) != 0xff;
        EXPECT_EQ(seeThrough, 0) << c.what;
        EXPECT_GE(r.w * r.h, c.leastShare * kSize * kSize) << c.what;
        // An area is at least zero whatever comes back, so the check above proves nothing here and
        // the empty result is asked for outright.
        if (c.leastShare == 0) {
            EXPECT_EQ(r.w * r.h, 0) << c.what;
        }
        SDL_FreeSurface(s);
    }
    // This format's top byte is not alpha, so the answer has to come from the format and not the
    // pixels. Unequal sides would reveal width and height being swapped.
    SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGB888);
    const SDL_Rect whole = pf::OpaqueInterior(plain);
    EXPECT_EQ(std::pair(whole.w, whole.h), std::pair(8, 6)) << "a raster without alpha is opaque throughout";
    SDL_FreeSurface(plain);
}

}  // namespace
