// build/bench: what a frame costs. A scene of 2,000 objects of which 300 are shown: the logic of a frame, and
// drawing it at 540 x 960 with the software renderer (once rasterised; the cache keeps it).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "companions/treasure_bowl.h"
#include "online/network_control.h"
#include "platform/app.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kShown = 300;

// A small controller that does a little work every frame, as most of the game's do.
class Spinner : public pf::Component {
  public:
    void Update() override { angle_ += pf::Time::deltaTime(); }
    float angle_ = 0;
};

const char* kPanelSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">
<rect x="3" y="3" width="114" height="74" rx="16" fill="#fffaf0" stroke="#4a3428" stroke-width="5"/>
<circle cx="40" cy="40" r="18" fill="#ffbf0f"/></svg>)";

struct Fixture {
    Fixture() : data(std::filesystem::temp_directory_path() / "rented-bench"), app(data, true) {
        sprite = std::make_unique<pf::Sprite>("bench/panel", pf::Sprite::Kind::Svg, pf::Vec2{120, 80});
        sprite->svg = kPanelSvg;
        pf::Object* canvas = app.world().CreateRoot("Canvas");
        canvas->SetAnchors({0, 0}, {1, 1});
        canvas->SetSizeDelta({0, 0});
        for (int i = 0; i < kObjects; ++i) {
            auto o = std::make_unique<pf::Object>("item" + std::to_string(i));
            o->SetSizeDelta({120, 80});
            o->SetAnchoredPosition(
                {static_cast<float>((i % 8) * 130 - 455), static_cast<float>((i / 8 % 20) * 90 - 860)});
            o->Add<pf::Image>()->SetSprite(sprite.get());
            if (i % 10 == 0) o->Add<pf::Label>()->SetText("租金" + std::to_string(i));
            o->Add<Spinner>();
            o->SetActive(i % (kObjects / kShown) == 0 && i / (kObjects / kShown) < kShown);
            canvas->AddChild(std::move(o));
        }
        app.world().Activated(*canvas);
        app.world().RunPendingStarts();
    }
    std::filesystem::path data;
    pf::App app;
    std::unique_ptr<pf::Sprite> sprite;
};

Fixture& Scene() {
    static Fixture f;
    return f;
}

void FrameLogic(benchmark::State& state) {
    auto& world = Scene().app.world();
    for (auto _ : state) world.Frame(1 / 60.0f);
}
BENCHMARK(FrameLogic)->Unit(benchmark::kMicrosecond);

void FrameDraw(benchmark::State& state) {
    auto& app = Scene().app;
    app.Render(true);  // the first draw rasterises; the rest come from the cache
    for (auto _ : state) app.Render(true);
    state.counters["cache_MiB"] = static_cast<double>(app.renderer().cacheBytes()) / (1 << 20);
}
BENCHMARK(FrameDraw)->Unit(benchmark::kMillisecond);

void IdleFrameIsNotDrawn(benchmark::State& state) {
    auto& app = Scene().app;
    app.Render(true);
    int drawn = 0;
    for (auto _ : state) drawn += app.Render(false);
    state.counters["drawn"] = drawn;
}
BENCHMARK(IdleFrameIsNotDrawn);

}  // namespace

// ---- text: laying out and drawing one label
namespace text_bench {

// A label of about 30 characters as the game shows them: a colour and size tag, Chinese with a name.
constexpr const char* kLabel =
    "这是你的属性和成绩，参加任何项目都需要<color=#0000ff><size=32>消耗属性值</size></color>！";

pf::text::Style LabelStyle(pf::text::Overflow overflow) {
    pf::text::Style style;
    style.size = 28;
    style.overflow = overflow;
    style.align = pf::text::Align::MiddleCenter;
    return style;
}

void TextLayOut(benchmark::State& state) {
    const auto style = LabelStyle(pf::text::Overflow::Truncate);
    for (auto _ : state) benchmark::DoNotOptimize(pf::text::LayOut(kLabel, style, 400, 120, 1.5f));
}
BENCHMARK(TextLayOut)->Unit(benchmark::kMicrosecond);

// Best fit into a box that needs about half the size.
void TextLayOutShrink(benchmark::State& state) {
    const auto style = LabelStyle(pf::text::Overflow::Shrink);
    for (auto _ : state) benchmark::DoNotOptimize(pf::text::LayOut(kLabel, style, 200, 60, 1.5f));
}
BENCHMARK(TextLayOutShrink)->Unit(benchmark::kMicrosecond);

void TextRasterise(benchmark::State& state) {
    const auto layout = pf::text::LayOut(kLabel, LabelStyle(pf::text::Overflow::Truncate), 400, 120, 1.5f);
    for (auto _ : state) SDL_FreeSurface(pf::text::Rasterise(layout));
}
BENCHMARK(TextRasterise)->Unit(benchmark::kMicrosecond);

}  // namespace text_bench

// ---- the treasure bowl on the real home scene: a frame while coins rain into it (logic with physics, then
//      drawing), with the number of coins in the air as a counter.
namespace bowl_bench {

// A fresh save each run, so that the day's three bowls are always left.
std::filesystem::path FreshFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    return folder;
}

struct BowlFixture {
    BowlFixture() : data(FreshFolder("rented-bench-bowl")), app(data, true) {
        tables.Load();
        TxtManager::Instance = &tables;
        LocalDataManager::SetInt("Tutorial_Int", 1);
        app.world().LoadSceneNow("newone");
        app.world().CreateRoot("Service")->Add<NetWorkControl>();
        app.Step(1 / 60.0f);
        app.world().Find("BowlMenu")->Get<TreasureBowlMenu>()->OpenBowl();
        app.Step(1 / 60.0f);
        bowl = app.world().Find("jbpPanel")->Get<JBPgameMgr>();
        bowl->ClickBegin_jbp();
        for (int i = 0; i < 180; ++i) app.Step(1 / 60.0f);  // three seconds: the rain is steady
    }
    int Falling() const {
        pf::Object* coins = bowl->jbpItem->parent();
        return static_cast<int>(coins->childCount() - bowl->parkedCoins());
    }
    std::filesystem::path data;
    pf::App app;
    TxtManager tables;
    JBPgameMgr* bowl = nullptr;
};

BowlFixture& Bowl() {
    static BowlFixture f;
    return f;
}

void BowlRainFrame(benchmark::State& state) {
    auto& f = Bowl();
    int falling = 0, frames = 0;
    for (auto _ : state) {
        f.app.Step(1 / 60.0f);
        falling += f.Falling();
        ++frames;
    }
    state.counters["coins_falling"] = static_cast<double>(falling) / frames;
}
BENCHMARK(BowlRainFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);  // 50 s of one bowl

void BowlRainDraw(benchmark::State& state) {
    auto& f = Bowl();
    for (int i = 0; i < 60; ++i) f.app.Render(true);  // the first draws rasterise; later ones use the cache
    for (auto _ : state) {
        f.app.Step(1 / 60.0f);
        f.app.Render(true);
    }
}
BENCHMARK(BowlRainDraw)->Unit(benchmark::kMillisecond);

// The same home with the panel closed: what the home itself costs to draw.
void HomeBehindBowlDraw(benchmark::State& state) {
    auto& f = Bowl();
    f.app.world().Find("BowlMenu")->Get<TreasureBowlMenu>()->CloseBowl();
    for (auto _ : state) {
        f.app.Step(1 / 60.0f);
        f.app.Render(true);
    }
}
BENCHMARK(HomeBehindBowlDraw)->Unit(benchmark::kMillisecond);

}  // namespace bowl_bench

BENCHMARK_MAIN();
