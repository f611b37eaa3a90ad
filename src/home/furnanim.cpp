/*
 * Places the figure that acts out a furniture use. A routine name such as "room5_bed" is
 * registered as a handler for each valid pair of house and kind, and each handler ends in Pose,
 * which checks the need, sets the pose code, makes the figure and moves it. The kinds come from
 * the kPoses table and the positions from a text asset that is parsed once, on first use.
 */
#include "home/furnanim.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

#include "home/acting_char.h"
#include "home/furn_cont.h"
#include "home/home_links.h"
#include "home/house_tables.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace {

// One kind of pose: its routine suffix, pose code, need, the furniture line whose level it reads, and the
// houses that have a routine for it.
struct PoseRow {
    PoseKind kind;
    const char* suffix;
    int code;
    Need need;
    // A pointer, not a value, so the level is read at the moment of the pose and follows later
    // upgrades.
    int* level;  // null: one position at every level
    int fromHouse, toHouse;
    // Single houses outside the range; 0 means none. Table has 1 to 10 plus 16 and 17, so houses
    // 11 to 15 have no table routine.
    int alsoHouse1 = 0, alsoHouse2 = 0;
};

// The rows must stay in the order of PoseKind, because RowOf uses the enum value as the index.
const PoseRow kPoses[] = {
    {PoseKind::Toilet, "toilet", 1, Need::Int, &FurnCont::Toilet_N, 1, 17},
    {PoseKind::Kitchen, "kitchen", 2, Need::Mp, &FurnCont::Kitchen_N, 1, 16},
    {PoseKind::Bed, "bed", 3, Need::Hp, &FurnCont::Bed_N, 1, 17},
    {PoseKind::Bed2, "bed2", 3, Need::Hp, nullptr, 17, 17},
    {PoseKind::Desk, "desk", 4, Need::Happy, &FurnCont::Bed_N, 1, 16},
    {PoseKind::Waterpool, "waterpool", 4, Need::Happy, nullptr, 17, 17},
    {PoseKind::Table, "table", 5, Need::Mp, &FurnCont::Kitchen_N, 1, 10, 16, 17},
    {PoseKind::Bath, "bath", 6, Need::Int, &FurnCont::Toilet_N, 3, 17},
    {PoseKind::TV, "tv", 7, Need::Happy, &FurnCont::Kitchen_N, 8, 17},
};

const PoseRow& RowOf(PoseKind kind) { return kPoses[static_cast<int>(kind)]; }

// A group of tiers sharing one position; a fallback serves every tier that no other group holds.
struct Group {
    int from = 0, to = 0;
    bool fallback = false;
    pf::Vec2 at;
};

const std::map<std::string, std::vector<Group>>& Table() {
    // Built on the first call and kept for the run. A missing asset leaves it empty, and every
    // PositionFor then returns nothing.
    static const std::map<std::string, std::vector<Group>> table = [] {
        std::map<std::string, std::vector<Group>> out;
        const pf::TextAsset* asset = pf::Resources::GetText("tables/home_poses");
        if (!asset) return out;
        // Exceptions are off for the parse, so malformed text gives a discarded value, which fails
        // the array test below and is reported there.
        auto json = nlohmann::json::parse(asset->text(), nullptr, false);
        if (!json.is_array()) {
            pf::Fault("tables/home_poses: not a list of routines");
            return out;
        }
        for (auto& row : json) {
            // Rows that repeat a routine name add their groups to the same list.
            auto& groups = out[row.value("routine", "")];
            for (auto& g : row.value("groups", nlohmann::json::array()))
                groups.push_back({g.value("from", 0),
                                  g.value("to", 0),
                                  g.value("fallback", false),
                                  {g.value("x", 0.0f), g.value("y", 0.0f)}});
        }
        return out;
    }();
    return table;
}

}  // namespace

std::string Furnanim_japan::RoutineName(int house, PoseKind kind) {
    return fmt::format("room{}_{}", house, RowOf(kind).suffix);
}

bool Furnanim_japan::HasRoutine(int house, PoseKind kind) {
    const PoseRow& r = RowOf(kind);
    // The nonzero tests keep an unused 0 from matching a house number of 0.
    return (house >= r.fromHouse && house <= r.toHouse) || (r.alsoHouse1 && house == r.alsoHouse1) ||
           (r.alsoHouse2 && house == r.alsoHouse2);
}

// Both bounds are inclusive and the first matching group wins. The fallback is remembered and used
// after the loop, so its place in the list does not matter: with groups 1 to 2 and a fallback,
// tier 2 takes the group and tier 3 the fallback.
std::optional<pf::Vec2> Furnanim_japan::PositionFor(int house, PoseKind kind, int index) {
    auto it = Table().find(RoutineName(house, kind));
    if (it == Table().end()) return std::nullopt;
    int tier = HouseTables::RawTier(house, index);
    const Group* fallback = nullptr;
    for (const Group& g : it->second) {
        if (g.fallback)
            fallback = &g;
        else if (tier >= g.from && tier <= g.to)
            return g.at;
    }
    if (fallback) return fallback->at;
    return std::nullopt;
}

// False means that the house has no such routine. A need already at its maximum returns true
// without making a figure.
bool Furnanim_japan::Pose(int house, PoseKind kind) {
    if (!HasRoutine(house, kind)) return false;
    const PoseRow& r = RowOf(kind);
    if (!(HomeLinks::NeedValue(r.need) < HomeLinks::NeedMax(r.need))) return true;
    // Set before the figure is made, so anything that reads the code during its creation finds the
    // one for this use.
    Actingchar::Acting_N = r.code;
    Setanim();
    // A kind without a level passes index 0. When no position is found, the figure stays where
    // Setanim left it.
    auto at = PositionFor(house, kind, r.level ? *r.level : 0);
    if (at && Actanim) Actanim->SetLocalPosition(*at);
    return true;
}

// Makes a new figure on each call and points Actanim at it; an earlier figure is not destroyed
// here. Without the template, Actanim is unchanged.
void Furnanim_japan::Setanim() {
    Prefabs_anim = pf::Resources::GetTemplate("ActingChar");
    if (!Prefabs_anim) return;
    Actanim.Reset(world().Instantiate(*Prefabs_anim, nullptr));
    actanim_Parent.Reset(world().Find("room_BG"));
    if (actanim_Parent) Actanim->SetParent(actanim_Parent.get(), true);
    Actanim->SetScale({1, 1});
}

namespace {
const pf::Register<Furnanim_japan> reg("Furnanim_japan", [](pf::Binder<Furnanim_japan>& b) {
    b.Handler("Setanim", &Furnanim_japan::Setanim);
    // The 105 routines, one handler each, from the kinds' table.
    for (const PoseRow& r : kPoses)
        for (int house = 1; house <= HouseTables::kHouses; ++house) {
            // The ranges give 17 toilet, 16 kitchen, 17 bed, 1 bed2, 16 desk, 1 waterpool, 12
            // table, 15 bath and 10 tv, which makes the 105.
            if (!Furnanim_japan::HasRoutine(house, r.kind)) continue;
            PoseKind kind = r.kind;
            b.Handler(Furnanim_japan::RoutineName(house, kind), pf::ArgKind::None,
                      [house, kind](Furnanim_japan& f, const std::string&) { f.Pose(house, kind); });
        }
});
}  // namespace
