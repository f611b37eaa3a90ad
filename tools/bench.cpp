#include <benchmark/benchmark.h>

#include "platform/text/text.h"

namespace {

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

}  // namespace

BENCHMARK_MAIN();
