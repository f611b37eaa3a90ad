// The furniture's pictures climb: every tier of a house is drawn from other parts than the tier below, and a
// piece three houses on (the next size of house) has another shape, not only another palette.
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/assets.h"

namespace {

using Piece = std::tuple<int, std::string, int>;  // house, kind, tier

// The part files and groups of every furniture picture, colours left out: what gives a piece its shape.
std::map<Piece, std::vector<std::string>> FurnitureShapes() {
    std::map<Piece, std::vector<std::string>> out;
    const auto text = pf::assets::ReadText("art/pictures/home-furniture.xml");
    pugi::xml_document doc;
    if (!text || !doc.load_string(text->c_str())) return out;
    const std::regex name(R"(home/furn/(\d+)/(\w+)_(\d+))");
    for (auto picture : doc.document_element().children("picture")) {
        std::smatch m;
        const std::string n = picture.attribute("name").value();
        if (!std::regex_match(n, m, name)) continue;
        auto& parts = out[{std::stoi(m[1]), m[2], std::stoi(m[3])}];
        for (auto part : picture.children("part")) parts.push_back(part.attribute("src").value());
    }
    return out;
}

constexpr int kHousesPerSize = 3;  // houses come in sizes of three, as their rents do

}  // namespace

TEST(FurnitureArt, EveryTierAndEverySizeOfHouseHasABetterShapedPiece) {
    const auto shapes = FurnitureShapes();
    ASSERT_GT(shapes.size(), 200u);
    for (const auto& [piece, parts] : shapes) {
        const auto& [house, kind, tier] = piece;
        EXPECT_FALSE(parts.empty()) << kind << " of house " << house << " tier " << tier;
        if (auto below = shapes.find({house, kind, tier - 1}); below != shapes.end()) {
            EXPECT_NE(parts, below->second)
                << kind << " of house " << house << ": tier " << tier << " looks like the tier below";
        }
        if (auto smaller = shapes.find({house - kHousesPerSize, kind, tier}); smaller != shapes.end()) {
            EXPECT_NE(parts, smaller->second) << kind << " tier " << tier << ": house " << house
                                              << " has the same piece as house " << house - kHousesPerSize;
        }
    }
}

// A piece never loses things as the player moves up: the rung below a tier is the tier below in the same
// house, and the same tier one house back. A new shape keeps the small things that suit it, so no rung has
// fewer parts.
TEST(FurnitureArt, NoRungHasFewerPartsThanTheRungBelow) {
    const auto shapes = FurnitureShapes();
    ASSERT_GT(shapes.size(), 200u);
    for (const std::string kind :
         {"bed", "bed2", "desk", "kitchen", "toilet", "bath", "table", "tv", "pool"}) {
        int compared = 0;
        for (const auto& [piece, parts] : shapes) {
            const auto& [house, pieceKind, tier] = piece;
            if (pieceKind != kind) continue;
            for (const Piece& lower : {Piece{house, kind, tier - 1}, Piece{house - 1, kind, tier}}) {
                const auto below = shapes.find(lower);
                if (below == shapes.end()) continue;
                ++compared;
                EXPECT_GE(parts.size(), below->second.size())
                    << kind << " of house " << house << " tier " << tier << " has fewer parts than house "
                    << std::get<0>(lower) << " tier " << std::get<2>(lower);
            }
        }
        EXPECT_GT(compared, 0) << "no " << kind << " was compared";
    }
}

// A house's top tier and the next house's first tier stand for one furniture level, so a player who moves up
// keeps what the pieces had gathered: the same parts, drawn in the new house's colours.
TEST(FurnitureArt, MovingUpAHouseKeepsEveryPieceAsItWas) {
    const auto shapes = FurnitureShapes();
    ASSERT_GT(shapes.size(), 200u);
    int compared = 0;
    for (const auto& [piece, parts] : shapes) {
        const auto& [house, kind, tier] = piece;
        if (tier != 1) continue;
        const int topTier = house - 1 == 1 ? 3 : 4;  // the first room has three tiers
        const auto before = shapes.find({house - 1, kind, topTier});
        if (before == shapes.end()) continue;
        ++compared;
        EXPECT_EQ(parts, before->second) << kind << " of house " << house << " tier 1 is not house "
                                         << house - 1 << " tier " << topTier << " moved";
    }
    EXPECT_GT(compared, 100);
}
