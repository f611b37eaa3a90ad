// The pictures of the title, character creation and home screens: every one the scenes ask for exists at
// the size their layouts assume and draws something, frames and switch states really differ, and the
// bands kept free for text stay free of ink.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/picture/library.h"
#include "support/pixels.h"

namespace {

using game_test::ColourAt;

using pf::picture::Library;

struct Expected {
    std::string_view name;
    float width, height;
};

// What the scenes place, with the native sizes their layouts are written for.
constexpr Expected kPictures[] = {
    {"title/sky", 1080, 1920},
    {"house_2", 900, 760},
    {"logo_2", 880, 360},
    {"charsel/backdrop", 1080, 1920},
    {"charsel/portrait_man", 460, 600},
    {"charsel/portrait_woman", 460, 600},
    {"charsel/intro_man", 1000, 1300},
    {"charsel/intro_woman", 1000, 1300},
    {"charsel/train/0", 1080, 520},
    {"charsel/train/1", 1080, 520},
    {"charsel/train/2", 1080, 520},
    {"charsel/train/3", 1080, 520},
    {"charsel/train_man", 100, 100},
    {"charsel/train_woman", 100, 100},
    {"charsel/suitcase", 220, 220},
    {"home/hud_top", 1080, 400},
    {"home/menu_row", 1080, 148},
    {"home/settings_sound_on", 200, 120},
    {"home/settings_sound_off", 200, 120},
    {"home/settings_vibrate_on", 200, 120},
    {"home/settings_vibrate_off", 200, 120},
    {"home/settings_particle_on", 200, 120},
    {"home/settings_particle_off", 200, 120},
    {"home/particle", 64, 64},
    {"home/avatar_frame", 220, 220},
    {"home/calendar", 300, 160},
};

constexpr int kTalkBubbles = 12;
constexpr int kTrainFrames = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The library's faults are kept for the test that caused them, and the sink is let go after it.
class ShellPictures : public testing::Test {
  protected:
    void SetUp() override {
        library().SetFaultSink(
            [faults = faults_](std::string message) { faults->push_back(std::move(message)); });
    }
    void TearDown() override {
        for (const std::string& fault : *faults_) ADD_FAILURE() << fault;
        library().SetFaultSink(nullptr);
    }
    static Library& library() { return Library::Get(); }

    // The picture drawn at `scale` times its native size (at least 16 pixels a side); a quarter keeps big
    // backdrops quick.
    static Surface Draw(std::string_view name, float scale = 0.25f) {
        auto info = library().Find(name);
        if (!info) return {nullptr, SDL_FreeSurface};
        const int w = std::max(16, static_cast<int>(info->width * scale));
        const int h = std::max(16, static_cast<int>(info->height * scale));
        return {library().Rasterise(name, w, h), SDL_FreeSurface};
    }

  private:
    std::shared_ptr<std::vector<std::string>> faults_ = std::make_shared<std::vector<std::string>>();
};

int OpaquePixels(SDL_Surface* surface) {
    int count = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) count += ColourAt(surface, x, y).a > 0;
    return count;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const SDL_Color p = ColourAt(a, x, y), q = ColourAt(b, x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
        }
    return true;
}

// Ink is the dark outline colour; anything this dark in a band meant for text would fight it.
bool IsInkDark(SDL_Color c) { return c.a > 128 && (c.r * 299 + c.g * 587 + c.b * 114) / 1000 < 120; }

// How many rows of the box [x0, x1) x [y0, y1) have ink in them.
int InkRows(SDL_Surface* surface, int x0, int y0, int x1, int y1) {
    int rows = 0;
    for (int y = y0; y < y1; ++y) {
        bool ink = false;
        for (int x = x0; x < x1 && !ink; ++x) ink = IsInkDark(ColourAt(surface, x, y));
        rows += ink;
    }
    return rows;
}

TEST_F(ShellPictures, EachExistsAtItsSizeAndDrawsSomething) {
    for (const Expected& expected : kPictures) {
        SCOPED_TRACE(std::string(expected.name));
        auto info = library().Find(expected.name);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->width, expected.width);
        EXPECT_EQ(info->height, expected.height);
        Surface surface = Draw(expected.name);
        ASSERT_TRUE(surface);
        EXPECT_GT(OpaquePixels(surface.get()), surface->w * surface->h / 50) << "next to nothing is drawn";
    }
}

TEST_F(ShellPictures, TalkBubblesAreASheetOfTwelveInNameOrder) {
    // The loading view takes frames of this sheet by index, so its order is the order of the names.
    std::vector<std::string> expected;
    expected.reserve(kTalkBubbles);
    for (int i = 0; i < kTalkBubbles; ++i)
        expected.push_back("talkboxx2/" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    ASSERT_EQ(library().Family("talkboxx2/"), expected);
    for (const std::string& name : expected) {
        Surface surface = Draw(name);
        ASSERT_TRUE(surface) << name;
        EXPECT_GT(OpaquePixels(surface.get()), surface->w * surface->h / 4) << name;
    }
}

TEST_F(ShellPictures, AnimationFramesAndSwitchStatesDiffer) {
    std::vector<Surface> frames;
    frames.reserve(kTrainFrames);
    for (int i = 0; i < kTrainFrames; ++i) frames.push_back(Draw("charsel/train/" + std::to_string(i)));
    for (int i = 0; i < kTrainFrames; ++i) {
        ASSERT_TRUE(frames[i]);
        EXPECT_FALSE(SamePixels(frames[i].get(), frames[(i + 1) % kTrainFrames].get()))
            << "train frames " << i << " and " << (i + 1) % kTrainFrames << " are the same";
    }
    for (std::string_view what : {"sound", "vibrate", "particle"}) {
        const std::string stem = "home/settings_" + std::string(what);
        Surface on = Draw(stem + "_on", 1), off = Draw(stem + "_off", 1);
        ASSERT_TRUE(on && off) << stem;
        EXPECT_FALSE(SamePixels(on.get(), off.get())) << stem;
        // The knob sits right when on and left when off, so the pale knob is bluer than the track beside it
        // (amber or grey), sampled low on the knob, below the mark drawn on it.
        constexpr int kBelowMark = 88, kRight = 146, kLeft = 54;
        EXPECT_GT(ColourAt(on.get(), kRight, kBelowMark).b, ColourAt(on.get(), kLeft, kBelowMark).b) << stem;
        EXPECT_GT(ColourAt(off.get(), kLeft, kBelowMark).b, ColourAt(off.get(), kRight, kBelowMark).b)
            << stem;
    }
}

TEST_F(ShellPictures, BandsKeptForTextHaveNoInk) {
    // The title sky: the top 700 and the bottom 600 of 1920, where the title and the buttons sit.
    Surface sky = Draw("title/sky");
    ASSERT_TRUE(sky);
    const float perUnit = sky->h / 1920.f;
    EXPECT_EQ(InkRows(sky.get(), 0, 0, sky->w, static_cast<int>(700 * perUnit)), 0);
    EXPECT_EQ(InkRows(sky.get(), 0, static_cast<int>(1330 * perUnit), sky->w, sky->h), 0);
    // The painted face of the title board (x 86 to 794, y 90 to 284), where the game writes the title.
    Surface logo = Draw("logo_2", 0.5f);
    ASSERT_TRUE(logo);
    const auto at = [&](float units) { return static_cast<int>(units * logo->h / 360.f); };
    EXPECT_EQ(InkRows(logo.get(), at(110), at(110), at(770), at(264)), 0);
}

// Where a passenger's window lies on the train's frames: the object's box in a scene, turned from the
// train's centre-based layout (y up) to the picture's top-left one.
struct Pane {
    int x, y, w, h;
};

std::optional<Pane> PaneIn(const std::string& scene, const std::string& object) {
    const auto text = pf::assets::ReadText("scenes/" + scene);
    if (!text) return std::nullopt;
    const std::regex pattern("name=\"" + object +
                             "\" pos=\"(-?[0-9]+),(-?[0-9]+)\" size=\"([0-9]+),([0-9]+)\"");
    std::smatch found;
    if (!std::regex_search(*text, found, pattern)) return std::nullopt;
    const int w = std::stoi(found[3]), h = std::stoi(found[4]);
    constexpr int kTrainW = 1080, kTrainH = 520;
    return Pane{kTrainW / 2 + std::stoi(found[1]) - w / 2, kTrainH / 2 - std::stoi(found[2]) - h / 2, w, h};
}

TEST_F(ShellPictures, PassengersSitInTheCoachsOwnWindowInEveryFrame) {
    // The window with someone in it is laid over the train: around the glass it must be the very coach
    // beneath (its side, frame and outline, in its colours), in each frame of the wheels' turn, or it shows
    // as a patch that sticks out or jumps against the coach.
    constexpr int kGlass = 14, kMargin = 3, kNear = 48;
    constexpr double kMostPixels = 0.97;
    const struct {
        const char *scene, *object, *picture;
    } passengers[] = {
        {"char_select.xml", "train_man", "charsel/train_man"},
        {"char_select.xml", "train_woman", "charsel/train_woman"},
        {"rebirth.xml", "passenger_man", "charsel/train_man"},
        {"rebirth.xml", "passenger_woman", "charsel/train_woman"},
    };
    for (const auto& passenger : passengers) {
        SCOPED_TRACE(std::string(passenger.scene) + " " + passenger.object);
        const auto pane = PaneIn(passenger.scene, passenger.object);
        ASSERT_TRUE(pane);
        Surface window = Draw(passenger.picture, 1);
        ASSERT_TRUE(window);
        ASSERT_EQ(window->w, pane->w);
        ASSERT_EQ(window->h, pane->h);
        for (int frame = 0; frame < kTrainFrames; ++frame) {
            Surface train = Draw("charsel/train/" + std::to_string(frame), 1);
            ASSERT_TRUE(train);
            const auto onGlass = [&](int at, int side) {
                return at >= kGlass - kMargin && at < side - kGlass + kMargin;
            };
            int compared = 0, alike = 0;
            for (int y = 0; y < pane->h; ++y)
                for (int x = 0; x < pane->w; ++x) {
                    if (onGlass(x, pane->w) && onGlass(y, pane->h)) continue;
                    const SDL_Color p = ColourAt(window.get(), x, y);
                    const SDL_Color q = ColourAt(train.get(), pane->x + x, pane->y + y);
                    ++compared;
                    alike += std::abs(p.r - q.r) < kNear && std::abs(p.g - q.g) < kNear &&
                             std::abs(p.b - q.b) < kNear && p.a > 250;
                }
            EXPECT_GE(alike, compared * kMostPixels) << "frame " << frame;
        }
    }
}

}  // namespace
