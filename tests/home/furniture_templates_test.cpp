// The furniture templates as data: which piece of which template carries which use or mishap, checked against
// the houses' rules, so that a slip in a plan or a hand edit of a template is caught before a player finds a
// bed that cannot be slept in.
#include <fmt/format.h>

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "home/furnanim.h"
#include "home/house_tables.h"
#include "home_fixture.h"
#include "platform/assets.h"

namespace {

using HouseTables::Kind;
using HouseTables::Line;

// What one template holds: the handler of each button, by the object that carries it.
using Buttons = std::map<std::string, std::string>;  // object name -> handler

Buttons ButtonsOf(const std::string& path) {
    Buttons out;
    const auto text = pf::assets::ReadText("templates/" + path + ".xml");
    pugi::xml_document doc;
    if (!text || !doc.load_string(text->c_str())) return out;
    for (const auto& found : doc.select_nodes("//object[Button]"))
        out[found.node().attribute("name").value()] =
            found.node().child("Button").attribute("onclick").value();
    return out;
}

// The uses, by handler: the pose kind that shows them and the kind whose piece a use switches off.
struct Use {
    const char* handler;
    PoseKind pose;
    std::optional<Kind> switched;
};
const Use kUses[] = {
    {"SubFurnbtn::Bed", PoseKind::Bed, std::nullopt},
    {"SubFurnbtn::Bed2", PoseKind::Bed2, std::nullopt},
    {"SubFurnbtn::Desk", PoseKind::Desk, Kind::Desk},
    {"SubFurnbtn::Water_pool", PoseKind::Waterpool, Kind::Desk},
    {"SubFurnbtn::Kitchen", PoseKind::Kitchen, Kind::Kitchen},
    {"SubFurnbtn::Table", PoseKind::Table, std::nullopt},
    {"SubFurnbtn::TV", PoseKind::TV, Kind::TV},
    {"SubFurnbtn::Toilet", PoseKind::Toilet, std::nullopt},
    {"SubFurnbtn::Bath", PoseKind::Bath, Kind::Bath},
};

const Use* UseOf(const std::string& handler) {
    for (const Use& u : kUses)
        if (handler == u.handler) return &u;
    return nullptr;
}

int Tiers(int house) { return house == 1 ? 3 : 4; }

}  // namespace

// Where the rules put a use or a mishap, and where they put none: each mishap in the one template that shows
// its level in its house, and the uses that a house has or lacks at a tier.
TEST_F(HomeScene, TheTemplatesCarryTheUsesAndMishapsWhereTheHousesPutThem) {
    struct Expect {
        const char* path;
        const char* object;
        const char* handler;  // null: no button of this object, or (with a null object) no such handler
    };
    const Expect cases[] = {
        // The thirty mishaps.
        {"furniture/Room1/Bed_1_2", "Death_1", "SubFurnbtn::Death_1"},
        {"furniture/Room5/Bed_5_3", "Death_3", "SubFurnbtn::Death_3"},
        {"furniture/Room2/Kitchen_2_2", "Death_4", "SubFurnbtn::Death_4"},
        {"furniture/Room4/Kitchen_4_4", "Death_5", "SubFurnbtn::Death_5"},
        {"furniture/Room1/Kitchen_1_3", "Death_7", "SubFurnbtn::Death_7"},
        {"furniture/Room4/Bed_4_2", "Death_13", "SubFurnbtn::Death_13"},
        {"furniture/Room6/Toilet_6_2", "Death_17", "SubFurnbtn::Death_17"},
        {"furniture/Room4/Kitchen_4_3", "Death_22", "SubFurnbtn::Death_22"},
        {"furniture/Room6/Kitchen_6_4", "Death_25", "SubFurnbtn::Death_25"},
        {"furniture/Room3/Toilet_3_2", "Death_26", "SubFurnbtn::Death_26"},
        {"furniture/Room5/Bed_5_4", "Death_27", "SubFurnbtn::Death_27"},
        {"furniture/Room6/Kitchen_6_3", "Death_29", "SubFurnbtn::Death_29"},
        {"furniture/Room8/Bed_8_2", "Death_30", "SubFurnbtn::Death_30"},
        {"furniture/Room3/Bed_3_4", "Death_31", "SubFurnbtn::Death_31"},
        {"furniture/Room8/Kitchen_8_3", "Death_32", "SubFurnbtn::Death_32"},
        {"furniture/Room2/Kitchen_2_3", "Death_33", "SubFurnbtn::Death_33"},
        {"furniture/Room13/Bed_13_2", "Death_40", "SubFurnbtn::Death_40"},
        {"furniture/Room9/Bed_9_4", "Death_43", "SubFurnbtn::Death_43"},
        {"furniture/Room9/Kitchen_9_3", "Death_46", "SubFurnbtn::Death_46"},
        {"furniture/Room5/Toilet_5_2", "Death_47", "SubFurnbtn::Death_47"},
        {"furniture/Room2/Toilet_2_2", "Death_50", "SubFurnbtn::Death_50"},
        {"furniture/Room7/Toilet_7_4", "Death_51", "SubFurnbtn::Death_51"},
        {"furniture/Room7/Bed_7_3", "Death_52", "SubFurnbtn::Death_52"},
        {"furniture/Room10/Kitchen_10_4", "Death_53", "SubFurnbtn::Death_53"},
        {"furniture/Room7/Kitchen_7_3", "Death_54", "SubFurnbtn::Death_54"},
        {"furniture/Room8/Bed_8_4", "Death_55", "SubFurnbtn::Death_55"},
        {"furniture/Room8/Toilet_8_4", "Death_56", "SubFurnbtn::Death_56"},
        {"furniture/Room10/Bed_10_3", "Death_57", "SubFurnbtn::Death_57"},
        {"furniture/Room7/Bed_7_2", "Death_58", "SubFurnbtn::Death_58"},
        {"furniture/Room10/Bed_10_2", "Death_59", "SubFurnbtn::Death_59"},
        // A level shared with the next house keeps its mishap in the house that tests for it.
        {"furniture/Room2/Kitchen_2_1", "Death_7", nullptr},
        {"furniture/Room5/Kitchen_5_1", "Death_5", nullptr},
        // Uses and their pieces' names.
        // A piece stands at every tier, whether or not its house poses the figure on it at that tier.
        {"furniture/Room1/Kitchen_1_3", "Table_1_3", "SubFurnbtn::Table"},
        {"furniture/Room1/Kitchen_1_1", "Table_1_1", "SubFurnbtn::Table"},
        {"furniture/Room16/Kitchen_16_1", "Kitchen_16_1", "SubFurnbtn::Kitchen"},
        {"furniture/Room16/Kitchen_16_2", "Kitchen_16_2", "SubFurnbtn::Kitchen"},
        {"furniture/Room16/Bed_16_1", "Desk_16_1", "SubFurnbtn::Desk"},
        {"furniture/Room16/Bed_16_4", "Desk_16_4", "SubFurnbtn::Desk"},
        {"furniture/Room17/Kitchen_17_3", "Kitchen_17_3", "SubFurnbtn::Kitchen"},
        {"furniture/Room12/Kitchen_12_2", "Table_12_2", "SubFurnbtn::Table"},
        {"furniture/Room12/Kitchen_12_2", "TV_12_2", "SubFurnbtn::TV"},
        {"furniture/Room7/Kitchen_7_4", "TV_7_4", "SubFurnbtn::TV"},
        {"furniture/Room1/Kitchen_1_1", "TV_1_1", "SubFurnbtn::TV"},
        {"furniture/Room2/Toilet_2_3", nullptr, "SubFurnbtn::Bath"},
        {"furniture/Room5/Toilet_5_3", "Toilet (1)", "SubFurnbtn::Bath"},
        {"furniture/Room8/Toilet_8_1", "Toilet (1)", "SubFurnbtn::Bath"},
        {"furniture/Room8/Toilet_8_3", "Bath_8_3", "SubFurnbtn::Bath"},
        {"furniture/Room9/Toilet_9_1", "Bath_9_1", "SubFurnbtn::Bath"},
        {"furniture/Room9/Toilet_9_4", "Bath (1)", "SubFurnbtn::Bath"},
        {"furniture/Room11/Toilet_11_1", "Bath (1)", "SubFurnbtn::Bath"},
        {"furniture/Room11/Toilet_11_2", "Bath_11_2", "SubFurnbtn::Bath"},
        {"furniture/Room17/Bed_17_3", "Waterpool", "SubFurnbtn::Water_pool"},
        {"furniture/Room17/Bed_17_3", "Bed2", "SubFurnbtn::Bed2"},
        {"furniture/Room17/Kitchen_17_2", "Table_17_2", "SubFurnbtn::Table"},
        {"furniture/Room17/Toilet_17_4", "Bath_17_4", "SubFurnbtn::Bath"},
        {"furniture/Room14/Bed_14_2", "Desk_14_2", "SubFurnbtn::Desk"},
    };
    for (const Expect& c : cases) {
        const Buttons buttons = ButtonsOf(c.path);
        ASSERT_FALSE(buttons.empty()) << c.path;
        if (!c.object) {
            for (const auto& [object, handler] : buttons)
                EXPECT_NE(handler, c.handler) << c.path << ": " << object;
            continue;
        }
        auto it = buttons.find(c.object);
        if (!c.handler) {
            EXPECT_EQ(it, buttons.end()) << c.path << " has " << c.object;
        } else {
            ASSERT_NE(it, buttons.end()) << c.path << " lacks " << c.object;
            EXPECT_EQ(it->second, c.handler) << c.path << ": " << c.object;
        }
    }
}

namespace {

// What each house offers, line by line: every house has a bed, a kitchen, a table, a TV and a toilet; houses
// 1 to 16 a desk, where the island has its pool and a second bed; the bath comes with house 3.
std::map<Line, std::set<std::string>> UsesOf(int house) {
    std::map<Line, std::set<std::string>> out = {
        {Line::Bed, {"SubFurnbtn::Bed"}},
        {Line::Kitchen, {"SubFurnbtn::Kitchen", "SubFurnbtn::Table", "SubFurnbtn::TV"}},
        {Line::Toilet, {"SubFurnbtn::Toilet"}}};
    if (house == HouseTables::kHouses)
        out[Line::Bed].insert({"SubFurnbtn::Bed2", "SubFurnbtn::Water_pool"});
    else
        out[Line::Bed].insert("SubFurnbtn::Desk");
    if (house >= 3) out[Line::Toilet].insert("SubFurnbtn::Bath");
    return out;
}

// Every object of a template that draws a piece of furniture: its picture, whether it takes taps, and the
// handler of its button (empty without one).
struct Drawn {
    std::string object, sprite, handler;
    bool takesTaps;
};
std::vector<Drawn> PiecesDrawn(const std::string& path) {
    std::vector<Drawn> out;
    const auto text = pf::assets::ReadText("templates/" + path + ".xml");
    pugi::xml_document doc;
    if (!text || !doc.load_string(text->c_str())) return out;
    for (const auto& found : doc.select_nodes("//object[Image]")) {
        const pugi::xml_node o = found.node();
        const std::string sprite = o.child("Image").attribute("sprite").value();
        if (!sprite.starts_with("home/furn/")) continue;
        out.push_back({o.attribute("name").value(), sprite, o.child("Button").attribute("onclick").value(),
                       o.child("Image").attribute("raycast").as_bool(true)});
    }
    return out;
}

}  // namespace

// Over all 201 templates: every piece drawn takes a tap and starts a use, every use the house offers has its
// piece in its line at every tier (posed there or not), the piece a use switches off is the one that carries
// it, and every mishap lives in exactly one template.
TEST_F(HomeScene, EveryDrawnPieceIsUsableAndEveryUseOfAHouseHasItsPiece) {
    std::map<std::string, int> mishaps;
    int templates = 0;
    for (int house = 1; house <= HouseTables::kHouses; ++house)
        for (int tier = 1; tier <= Tiers(house); ++tier)
            for (auto& [line, uses] : UsesOf(house)) {
                const std::string path = HouseTables::LinePath(line, house, tier);
                const Buttons buttons = ButtonsOf(path);
                ASSERT_FALSE(buttons.empty()) << path;
                ++templates;
                std::set<std::string> drawn;
                for (const Drawn& piece : PiecesDrawn(path)) {
                    EXPECT_TRUE(piece.takesTaps && UseOf(piece.handler))
                        << path << ": " << piece.object << " is drawn but cannot be used";
                    drawn.insert(piece.handler);
                }
                EXPECT_EQ(drawn, uses) << path;
                const int index = HouseTables::LevelIndex(house, tier);
                for (const auto& [object, handler] : buttons) {
                    if (object.starts_with("Death_")) {
                        EXPECT_EQ(handler, "SubFurnbtn::" + object) << path;
                        ++mishaps[object];
                        continue;
                    }
                    const Use* use = UseOf(handler);
                    ASSERT_TRUE(use) << path << ": " << object << " runs " << handler;
                    if (!use->switched) continue;
                    auto piece = HouseTables::SwitchedPiece(*use->switched, house, index);
                    if (!piece) continue;
                    if (piece->ends_with("(Clone)")) piece->resize(piece->size() - 7);
                    auto it = buttons.find(*piece);
                    EXPECT_TRUE(it != buttons.end() && it->second == handler)
                        << path << ": the " << handler << " use would switch off " << *piece;
                }
            }
    EXPECT_EQ(templates, 201);
    EXPECT_EQ(mishaps.size(), 30u);
    for (const auto& [name, count] : mishaps) EXPECT_EQ(count, 1) << name;
}
