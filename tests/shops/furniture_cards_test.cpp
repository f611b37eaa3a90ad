// The furniture shop's cards show the pieces of the line that the room will stand: the first two of the line
// that the house has, drawn from the room's own furniture pictures.
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "shops/furniture_catalogue.h"

namespace {

struct Shown {
    int house;
    std::string kind;
};

// Each picture of a file with the pictures it includes.
std::map<std::string, std::vector<std::string>> Includes(const std::string& file) {
    std::map<std::string, std::vector<std::string>> out;
    const auto text = pf::assets::ReadText(file);
    pugi::xml_document doc;
    if (!text || !doc.load_string(text->c_str())) return out;
    for (auto picture : doc.document_element().children("picture")) {
        auto& pics = out[picture.attribute("name").value()];
        for (auto include : picture.children("include")) pics.push_back(include.attribute("pic").value());
    }
    return out;
}

std::string CardName(const furniture::Picture& picture) {
    const std::string index = std::to_string(picture.index);
    return std::string(picture.sheet) + "/" + (index.size() < 2 ? "0" : "") + index;
}

// What a line's card shows in a house, in any order: its main piece and the piece beside it. The first two
// houses have no bath, and the island's pool stands in for the desk.
std::multiset<std::string> ExpectedKinds(furniture::Line line, int house) {
    switch (line) {
        case furniture::Bed:
            return {"bed", house == 17 ? "pool" : "desk"};
        case furniture::Kitchen:
            return {"kitchen", "table"};
        case furniture::Bath:
        default:
            if (house <= 2) return {"toilet"};
            return {"toilet", "bath"};
    }
}

}  // namespace

TEST(FurnitureCards, EveryCardShowsTheLinesPiecesOfItsHouse) {
    const auto cards = Includes("art/pictures/town-furniture.xml");
    const auto pieces = Includes("art/pictures/home-furniture.xml");
    ASSERT_GT(pieces.size(), 400u);
    const std::regex piece(R"(home/furn/(\d+)/(\w+)_\d+)");
    for (int house = 1; house <= furniture::kHouses; ++house) {
        for (int tier = 0; tier < furniture::kTiers; ++tier) {
            for (const auto line : {furniture::Bed, furniture::Kitchen, furniture::Bath}) {
                const std::string name = CardName(furniture::PictureOf(line, house, tier));
                const auto card = cards.find(name);
                ASSERT_NE(card, cards.end()) << name;
                std::multiset<std::string> kinds;
                for (const std::string& pic : card->second) {
                    std::smatch m;
                    ASSERT_TRUE(std::regex_match(pic, m, piece)) << name << " shows " << pic;
                    EXPECT_TRUE(pieces.count(pic)) << name << " shows " << pic << ", which is not drawn";
                    // A few tiers share their card with the neighbour before them, as the shop's table has
                    // it.
                    const int shown = std::stoi(m[1]);
                    EXPECT_TRUE(shown == house || shown == house - 1)
                        << name << " for house " << house << " shows house " << shown;
                    kinds.insert(m[2]);
                }
                EXPECT_EQ(kinds, ExpectedKinds(line, house))
                    << name << " for house " << house << " tier " << tier;
            }
        }
    }
}
