// The furniture's pictures climb: every tier of a house is drawn from other parts than the tier below, and a
// piece three houses on (the next size of house) has another shape, not only another palette.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/assets.h"
#include "platform/picture/library.h"
#include "support/pixels.h"

namespace {

using Piece = std::tuple<int, std::string, int>;  // house, kind, tier

// Reads one of the art files into `doc`; false when it cannot be read.
bool LoadPictures(const char* file, pugi::xml_document& doc) {
    const auto text = pf::assets::ReadText(file);
    return text && doc.load_string(text->c_str());
}

const std::regex kPieceName(R"(home/furn/(\d+)/(\w+)_(\d+))");

// The part files and groups of every furniture picture, colours left out: what gives a piece its shape.
std::map<Piece, std::vector<std::string>> FurnitureShapes() {
    std::map<Piece, std::vector<std::string>> out;
    pugi::xml_document doc;
    if (!LoadPictures("art/pictures/home-furniture.xml", doc)) return out;
    for (auto picture : doc.document_element().children("picture")) {
        std::smatch m;
        const std::string n = picture.attribute("name").value();
        if (!std::regex_match(n, m, kPieceName)) continue;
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

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A card of the furniture shop: its picture's name, keyed by house, the kinds it shows and its tier.
using CardKey = std::tuple<int, std::string, int>;

std::map<CardKey, std::string> ShopCards() {
    std::map<CardKey, std::string> out;
    pugi::xml_document doc;
    if (!LoadPictures("art/pictures/town-furniture.xml", doc)) return out;
    for (auto picture : doc.document_element().children("picture")) {
        std::string kinds;
        int house = 0, tier = 0;
        for (auto include : picture.children("include")) {
            std::smatch m;
            const std::string pic = include.attribute("pic").value();
            if (!std::regex_match(pic, m, kPieceName)) continue;
            house = std::stoi(m[1]);
            tier = std::stoi(m[3]);
            kinds += std::string(m[2]) + " ";
        }
        if (house > 0) out.emplace(CardKey{house, kinds, tier}, picture.attribute("name").value());
    }
    return out;
}

Surface DrawCard(const std::string& name, int w, int h) {
    return {pf::picture::Library::Get().Rasterise(name, w, h), SDL_FreeSurface};
}

// The share of the pixels inked on either card whose colour is plainly another on the other one.
double ChangedShare(SDL_Surface* a, SDL_Surface* b) {
    constexpr int kPlainlyOther = 40;  // the largest channel difference a glance still takes for one colour
    int inked = 0, changed = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const SDL_Color p = game_test::ColourAt(a, x, y), q = game_test::ColourAt(b, x, y);
            if (p.a == 0 && q.a == 0) continue;
            ++inked;
            const int diff = std::max(
                {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            changed += diff > kPlainlyOther;
        }
    return inked ? static_cast<double>(changed) / inked : 0.0;
}

// The card is 300 x 220; the shop draws it a little smaller under its "LV.N" label, which covers this box of
// it.
constexpr int kCardW = 300, kCardH = 220;
constexpr int kLabelRight = 132, kLabelBottom = 44;

int InkUnderLabel(SDL_Surface* card) {
    int count = 0;
    for (int y = 0; y < kLabelBottom; ++y)
        for (int x = 0; x < kLabelRight; ++x) count += game_test::ColourAt(card, x, y).a > 0;
    return count;
}

}  // namespace

// The three cards of a house's row in the shop are the tiers a player buys there, side by side: at the size
// of a card seen on a phone each must look plainly unlike its neighbour (a new piece or new stuff on a good
// part of it), and none may draw over the card's level label.
TEST(FurnitureArt, ShopCardsOfNeighbouringTiersDifferAtAGlanceAndLeaveTheLabelFree) {
    constexpr double kGlance = 0.08;  // of the inked pixels
    constexpr int kGlanceW = kCardW / 2, kGlanceH = kCardH / 2;
    const auto cards = ShopCards();
    ASSERT_GT(cards.size(), 100u);
    int compared = 0;
    for (const auto& [key, name] : cards) {
        const auto& [house, kinds, tier] = key;
        Surface full = DrawCard(name, kCardW, kCardH);
        ASSERT_TRUE(full) << name;
        EXPECT_EQ(InkUnderLabel(full.get()), 0) << name << " (house " << house << ", " << kinds << "tier "
                                                << tier << ") draws under the level label";
        const auto before = cards.find({house, kinds, tier - 1});
        if (before == cards.end() || (house > 1 && tier - 1 < 2)) continue;  // a row starts at tier 2
        ++compared;
        Surface now = DrawCard(name, kGlanceW, kGlanceH), then = DrawCard(before->second, kGlanceW, kGlanceH);
        const double share = ChangedShare(now.get(), then.get());
        EXPECT_GT(share, kGlance) << "house " << house << ", " << kinds << "tier " << tier
                                  << " looks like the tier before at card size: " << share * 100
                                  << "% changed";
    }
    EXPECT_GT(compared, 60);
}
