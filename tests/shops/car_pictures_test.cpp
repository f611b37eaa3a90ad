// The dealer's car pictures: what a car wears on top of its body (badges, spoilers, ears, gems) stays on the
// roof and the upper body, so at any size of the trim the wheels and sills are drawn as the body draws them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "home/car_rules.h"
#include "platform/assets.h"
#include "platform/picture/library.h"
#include "support/pixels.h"

namespace {

using game_test::ColourAt;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kWidth = 400, kHeight = 220;  // a car picture's own size, one pixel a unit
constexpr int kWheelLine = 150;             // from here down the picture is the body's wheels and sills
constexpr int kTolerance = 6;               // a channel difference that is only smoothing at an edge

bool Near(SDL_Color p, SDL_Color q) {
    return std::abs(p.r - q.r) <= kTolerance && std::abs(p.g - q.g) <= kTolerance &&
           std::abs(p.b - q.b) <= kTolerance && std::abs(p.a - q.a) <= kTolerance;
}

// The pixels of the rows from kWheelLine down in which the two pictures differ.
int ChangedBelowWheelLine(SDL_Surface* a, SDL_Surface* b) {
    int changed = 0;
    for (int y = kWheelLine; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) changed += !Near(ColourAt(a, x, y), ColourAt(b, x, y));
    return changed;
}

std::vector<std::filesystem::path> ArtRoots() {
    std::vector<std::filesystem::path> roots;
    for (const auto& root : pf::assets::Roots())
        if (std::filesystem::is_directory(root / "art")) roots.push_back(root / "art");
    return roots;
}

TEST(CarPictures, TrimsNeverReachTheWheels) {
    pf::picture::Library library(ArtRoots());
    std::vector<std::string> faults;
    library.SetFaultSink([&faults](std::string message) { faults.push_back(std::move(message)); });

    // The same cars again as bare bodies: every trim taken off, under names of their own.
    const auto cars = pf::assets::ReadText("art/pictures/shops-cars.xml");
    ASSERT_TRUE(cars);
    std::string bare = std::regex_replace(*cars, std::regex(R"(<part src="shops/trim#[^>]*/>)"), "");
    bare = std::regex_replace(bare, std::regex(R"(name=")"), R"(name="bare/)");
    library.AddFile("pictures/bare-cars.xml", bare);

    for (int car = 0; car < cars::kCars; ++car) {
        SCOPED_TRACE(car);
        const std::string name = "cars/car_" + std::to_string(car);
        Surface dressed(library.Rasterise(name, kWidth, kHeight), SDL_FreeSurface);
        Surface body(library.Rasterise("bare/" + name, kWidth, kHeight), SDL_FreeSurface);
        ASSERT_TRUE(dressed && body);
        EXPECT_EQ(ChangedBelowWheelLine(dressed.get(), body.get()), 0) << name << " has trim over its wheels";
    }
    EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
