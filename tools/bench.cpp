// build/bench: what a frame costs. First the figures that the game is held to, measured on the busiest home
// (the largest house with a pet, a lover and a child) and each set against its target; then the finer
// benchmarks (`--benchmark_filter=...` runs only those chosen). `bench --check [FACTOR]` measures only the
// figures, briefly, and fails when one exceeds its target by more than FACTOR (a guard against gross
// regressions on slower machines). Memory does not depend on the machine's speed, so the memory figures are
// held to their targets as they stand. The benchmarks on the game come before the synthetic ones, since a
// second world in the process takes over what the game's frames lean on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "companions/treasure_bowl.h"
#include "platform/app.h"
#include "platform/driver/driver.h"
#include "platform/faults.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "settings.h"
#include "shell/boot.h"

// ---- the figures on the busiest home
namespace home_figures {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// What the save holds besides a new life: the last house, a pet, a lover who lives here and their child.
constexpr const char* kBusiestHome[] = {
    "set int Tutorial_Int 1",
    "set int Room_N 17",
    "set int PetBuyOK 1",
    "set int Pet_N 3",
    "set int Pet_3_level 1",
    "set int Death_20 1",  // the pet's one mishap is behind them, so no window comes up over the home
    "set int Firsttime 1",
    "set int Phone 1",
    "set string Lovername 小满",
    "set int LoverLv2 1",
    "set int LoverLv3 1",
    "set int love_haveChild 1",
    "set int love_childId 0",
    "set string love_childName 小豆",
    "set string final_money2 20000000",
};

// The scenes a player moves between, each left for the home again.
constexpr const char* kTour[] = {"newone2", "Cashshop", "ending"};

struct Figure {
    std::string what;
    std::string unit;
    double target;  // 0: shown for information
    double measured = 0;
    // Times vary with the machine and its load; memory does not.
    bool Timed() const { return unit == "us" || unit == "ms"; }
};

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kib = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> kib;
            break;
        }
        status.ignore(1 << 12, '\n');
    }
    return kib;
}

// The game played headless, as the driver plays it: a new life from the journey that starts every other,
// then the busiest home's save, then the title and the first mode.
class Home {
  public:
    Home() : driver_({}, [](pf::App& app) { shell::Boot(app); }) {
        const auto journey = std::filesystem::path(settings::kSourceAssets).parent_path() / "tests" /
                             "journeys" / "new_life.play";
        std::ifstream in(journey);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#' && line.rfind("expect", 0) != 0) Run(line);
        for (const char* l : kBusiestHome) Run(l);
        world().LoadSceneNow("Start");
        Run("play 0");
        driver_.Wait(2);
        if (world().sceneName() != "newone") throw std::runtime_error("the home did not come");
    }
    pf::World& world() { return driver_.app().world(); }
    pf::App& app() { return driver_.app(); }
    void Frame() { driver_.Frame(); }
    // From asking for a scene to its first frame on screen.
    double ChangeTo(const std::string& scene) {
        const auto start = Clock::now();
        world().LoadScene(scene);
        driver_.Frame();
        app().Render();
        const double ms = Millis(Clock::now() - start);
        if (world().sceneName() != scene) throw std::runtime_error("scene " + scene + " did not load");
        return ms;
    }

    void Run(const std::string& line) {
        auto reply = driver_.Execute(line);
        if (!reply["ok"].get<bool>())
            throw std::runtime_error(line + ": " + reply["error"].get<std::string>());
    }

  private:
    pf::Driver driver_;
};

// The game keeps process-wide state, so one process plays one game: the figures and the bowl's benchmarks
// share it. It is never destroyed: the statics it leans on may be gone at exit.
Home& Busiest() {
    static Home* home = new Home;
    return *home;
}

// The treasure bowl opened over the home and started, as a player taps it, unless it is open already; after
// three seconds the rain of coins is steady.
JBPgameMgr& StartBowl(Home& home) {
    if (pf::Object* open = home.world().Find("jbpPanel"))
        if (auto* bowl = open->Get<JBPgameMgr>()) return *bowl;
    home.Run("press TreasureBowlMenu::OpenBowl");
    home.Run("press JBPgameMgr::ClickBegin_jbp");
    for (int i = 0; i < 180; ++i) {
        home.Frame();
        home.app().Render();
    }
    pf::Object* panel = home.world().Find("jbpPanel");
    auto* bowl = panel ? panel->Get<JBPgameMgr>() : nullptr;
    if (!bowl) throw std::runtime_error("the bowl did not open");
    return *bowl;
}

// The coins in the air: every copy under the coins' parent that is not parked.
int CoinsFalling(const JBPgameMgr& bowl) {
    const pf::Object* coins = bowl.jbpItem->parent();
    return static_cast<int>(coins->childCount() - bowl.parkedCoins());
}

struct Counts {
    int frames = 600;  // ten seconds of play
    int fullDraws = 20;
    int tours = 5;       // warm rounds of the tour
    int changes = 1000;  // for the memory figure
    int bowlFrames = 600;
};

std::vector<Figure> Measure(const Counts& n) {
    Home& home = Busiest();
    std::vector<Figure> figures = {
        {"home logic a frame", "us", 50},
        {"home drawing a frame (540 x 960, software)", "ms", 2},
        {"home drawn whole", "ms", 0},
        {"rasterised pictures and texts kept, at home", "MiB", 0},
        {"resident memory at home", "MiB", 100},
        {"scene change, first time", "ms", 200},
        {"scene change", "ms", 50},
        {"resident memory growth over " + std::to_string(n.changes) + " scene changes", "MiB", 2},
        {"treasure bowl: logic a frame (physics included)", "us", 0},
        {"treasure bowl: drawing a frame over the home", "ms", 2},
        {"treasure bowl: coins in the air", "", 0},
        {"home's first frame drawn, nothing rasterised yet", "ms", 200},
    };
    // The first draw rasterises every picture and text of the home: it belongs to the home's first arrival,
    // not to the frames of play after it.
    auto t = Clock::now();
    home.app().Render();
    figures[11].measured = Millis(Clock::now() - t);
    Clock::duration logic{}, draw{};
    for (int i = 0; i < n.frames; ++i) {
        auto t = Clock::now();
        home.Frame();
        logic += Clock::now() - t;
        t = Clock::now();
        home.app().Render();
        draw += Clock::now() - t;
    }
    figures[0].measured = Millis(logic) * 1000 / n.frames;
    figures[1].measured = Millis(draw) / n.frames;
    t = Clock::now();
    for (int i = 0; i < n.fullDraws; ++i) home.app().Render(true);
    figures[2].measured = Millis(Clock::now() - t) / n.fullDraws;
    figures[3].measured = static_cast<double>(home.app().renderer().cacheBytes()) / (1 << 20);

    double first = 0, again = 0;
    for (const char* scene : kTour) first = std::max({first, home.ChangeTo(scene), home.ChangeTo("newone")});
    for (const char* scene : kTour) {
        double sum = 0;
        for (int i = 0; i < n.tours; ++i) sum += home.ChangeTo(scene) + home.ChangeTo("newone");
        again = std::max(again, sum / (2 * n.tours));
    }
    figures[4].measured = static_cast<double>(ResidentKiB()) / 1024;
    figures[5].measured = first;
    figures[6].measured = again;

    const long before = ResidentKiB();
    for (int i = 0; i < n.changes / 2; ++i) {
        home.ChangeTo(kTour[i % std::size(kTour)]);
        home.ChangeTo("newone");
    }
    figures[7].measured = static_cast<double>(ResidentKiB() - before) / 1024;

    JBPgameMgr& bowl = StartBowl(home);
    logic = draw = {};
    long coins = 0;
    for (int i = 0; i < n.bowlFrames; ++i) {
        t = Clock::now();
        home.Frame();
        logic += Clock::now() - t;
        t = Clock::now();
        home.app().Render();
        draw += Clock::now() - t;
        coins += CoinsFalling(bowl);
    }
    figures[8].measured = Millis(logic) * 1000 / n.bowlFrames;
    figures[9].measured = Millis(draw) / n.bowlFrames;
    figures[10].measured = static_cast<double>(coins) / n.bowlFrames;
    return figures;
}

// Prints each figure beside its target; true when none exceeds target x factor.
bool Report(const std::vector<Figure>& figures, double factor) {
    bool ok = true;
    std::printf("%-52s %10s %10s\n", "figure", "measured", factor == 1 ? "target" : "limit");
    for (const auto& f : figures) {
        const double limit = f.Timed() ? f.target * factor : f.target;
        const bool within = f.target == 0 || f.measured <= limit;
        ok = ok && within;
        std::printf("%-52s %7.2f %-3s", f.what.c_str(), f.measured, f.unit.c_str());
        if (f.target == 0)
            std::printf("\n");
        else
            std::printf("%7.2f %-3s %s\n", limit, f.unit.c_str(), within ? "ok" : "OVER");
    }
    std::fflush(stdout);
    return ok;
}

}  // namespace home_figures

// ---- the treasure bowl over the busiest home: a frame while coins rain into it (logic with physics, then
//      drawing, each timed alone), with the number of coins in the air as a counter; then the home with the
//      panel closed.
namespace bowl_bench {

using home_figures::Home;

struct BowlFixture {
    BowlFixture() : home(home_figures::Busiest()), bowl(home_figures::StartBowl(home)) {}
    Home& home;
    JBPgameMgr& bowl;
};

BowlFixture& Bowl() {
    static BowlFixture f;
    return f;
}

void BowlRainFrame(benchmark::State& state) {
    auto& f = Bowl();
    long falling = 0;
    for (auto _ : state) {
        f.home.Frame();
        falling += home_figures::CoinsFalling(f.bowl);
    }
    state.counters["coins_falling"] = static_cast<double>(falling) / static_cast<double>(state.iterations());
}
BENCHMARK(BowlRainFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);  // 50 s of one bowl

// Draws each frame after its logic, which is not timed; `painted_px` is the pixels painted a frame and
// `layered_px` the pixels of pictures put down for them, each layer counted.
void DrawAfterFrames(benchmark::State& state, Home& home) {
    home.app().Render();
    long painted = 0, layered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        home.Frame();
        state.ResumeTiming();
        home.app().Render();
        painted += home.app().renderer().paintedPixels();
        layered += home.app().renderer().layeredPixels();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["painted_px"] = static_cast<double>(painted) / frames;
    state.counters["layered_px"] = static_cast<double>(layered) / frames;
}

void BowlRainDraw(benchmark::State& state) { DrawAfterFrames(state, Bowl().home); }
BENCHMARK(BowlRainDraw)->Unit(benchmark::kMillisecond);

// The same home with the panel closed: what the home itself costs to draw.
void HomeBehindBowlDraw(benchmark::State& state) {
    auto& f = Bowl();
    // The benchmark's first run closes the panel; the later ones find it closed.
    if (f.bowl.object().activeSelf()) f.home.Run("press TreasureBowlMenu::CloseBowl");
    DrawAfterFrames(state, f.home);
}
BENCHMARK(HomeBehindBowlDraw)->Unit(benchmark::kMillisecond);

}  // namespace bowl_bench

// ---- a synthetic screen of many objects, a few hundred of them shown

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

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--check") == 0) {
        const double factor = argc >= 3 ? std::atof(argv[2]) : 10;
        home_figures::Counts brief{120, 5, 2, 100, 120};
        return home_figures::Report(home_figures::Measure(brief), factor) ? 0 : 1;
    }
    // With a filter only the chosen benchmarks run.
    const bool filtered = argc >= 2 && std::strncmp(argv[1], "--benchmark_filter", 18) == 0;
    if (!filtered) home_figures::Report(home_figures::Measure({}), 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
