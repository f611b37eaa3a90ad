// Every scene and template loads, and every picture, tune, text, template, scene and table row that the game
// names loads too: a name that resolves to nothing is a blank sprite, a silent button or an empty label that
// no other test happens to reach. The code is read as text, so a name typed into a new call is checked the
// day it is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "activities/activity_rules.h"
#include "companions/idol_rules.h"
#include "endings/ending_table.h"
#include "home/car_rules.h"
#include "home/death_table.h"
#include "home/house_tables.h"
#include "looks/previews.h"
#include "platform/assets.h"
#include "platform/faults.h"
#include "platform/scene/loader.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "shell/txt_key.h"
#include "shops/house_agent.h"
#include "support/game_test.h"
#include "support/scene_files.h"
#include "town/dressing_room.h"

namespace {

namespace fs = std::filesystem;

// Names that are known to resolve to nothing today, each with the reason it may stay for now. Keep it short:
// an entry here is a fault a player can meet.
const std::set<std::string> kKnownMissing = {};

// One complaint per line, so a failure reads as the list of what is missing.
std::string Lines(const std::vector<std::string>& items) {
    std::string out;
    for (auto& s : items) out += "  " + s + "\n";
    return out;
}

// Drops what the allow-list excuses; what is left is a fault.
std::vector<std::string> Unexcused(const std::vector<std::string>& found) {
    std::vector<std::string> left;
    for (auto& f : found)
        if (!kKnownMissing.count(f)) left.push_back(f);
    return left;
}

// The game's own code: every source file outside the platform layer (the local server included), as text,
// with adjacent string literals joined as the compiler joins them.
struct Source {
    std::string file, text;
};
std::vector<Source> GameSources() {
    const fs::path src = pf::assets::Roots().front().parent_path() / "src";
    std::vector<Source> out;
    for (auto& e : fs::recursive_directory_iterator(src)) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string rel = fs::relative(e.path(), src).generic_string();
        if (rel.starts_with("platform/")) continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        static const std::regex joined(R"re("\s*\n\s*")re");
        out.push_back({rel, std::regex_replace(text.str(), joined, "")});
    }
    return out;
}

// Every first capture of `pattern` over the texts, with where it was seen.
struct Named {
    std::string name, where;
};
template <class Texts>
std::vector<Named> Captures(const Texts& texts, const std::regex& pattern) {
    std::vector<Named> out;
    for (auto& t : texts)
        for (std::sregex_iterator m(t.text.begin(), t.text.end(), pattern), end; m != end; ++m)
            out.push_back({(*m)[1].str(), t.file});
    return out;
}

// The scene and template files, as text, for the names that the loader takes as plain text.
std::vector<Source> DataFiles() {
    std::vector<Source> out;
    for (const char* folder : {"scenes", "templates"})
        for (auto& rel : pf::assets::List(folder, ".xml"))
            out.push_back({rel, pf::assets::ReadText(rel).value_or("")});
    return out;
}

class AssetsTest : public game_test::GameTest {
  protected:
    void SetUp() override {
        OpenGameWithTables();
        pf::ClearFaults();
    }
    // What the loader and the resources complained of since `from`.
    static std::vector<std::string> NewComplaints(size_t loadFrom) {
        std::vector<std::string> out(pf::LoadErrors().begin() + static_cast<long>(loadFrom),
                                     pf::LoadErrors().end());
        for (auto& f : pf::Faults())
            if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
        return out;
    }
};

TEST_F(AssetsTest, EverySceneAndTemplateLoads) {
    const size_t before = pf::LoadErrors().size();
    std::vector<std::string> unloadable;
    game_test::ForEachSceneAndTemplate(
        [&](const std::string& rel, const std::vector<const pf::Object*>& roots) {
            if (roots.empty()) unloadable.push_back("does not load: " + rel);
        });
    auto complaints = NewComplaints(before);
    complaints.insert(complaints.end(), unloadable.begin(), unloadable.end());
    const auto left = Unexcused(complaints);
    EXPECT_TRUE(left.empty()) << "what does not load:\n" << Lines(left);
}

// One family of names the code gives by literal: how to find them and how to check one.
struct Family {
    const char* what;
    const char* pattern;  // the first capture is the name
    bool (*exists)(const std::string& name);
};

bool SceneExists(const std::string& n) { return pf::assets::Find("scenes/" + n + ".xml").has_value(); }
bool TemplateExists(const std::string& n) { return pf::Resources::FindTemplate(n) != nullptr; }
bool SpriteExists(const std::string& n) { return pf::Resources::FindSprite(n) != nullptr; }
bool SheetExists(const std::string& n) { return !pf::Resources::GetSheet(n).empty(); }
bool ClipExists(const std::string& n) { return pf::Resources::FindClip(n) != nullptr; }
bool TextFileExists(const std::string& n) { return pf::Resources::FindText(n) != nullptr; }
bool TextKeyExists(const std::string& key) {
    pf::ClearFaults();
    TxtManager::Instance->GetTxt(key);
    return pf::Faults().empty();
}

// A literal that ends in a separator is the stem of a name built at run time and is not checked here.
const Family kCodeFamilies[] = {
    {"scene", R"re(LoadScene\("([^"]+)"\))re", SceneExists},
    {"template", R"re((?:Get|Find)Template\("([^"]*[^"/_])"\))re", TemplateExists},
    // The screens' own helpers that copy a template by its name.
    {"template", R"re(\b(?:Popup|Put|TemplateCopy|Spawn|Place)\("([^"]*[^"/_])")re", TemplateExists},
    {"picture", R"re((?:Get|Find)Sprite\("([^"]*[^"/_])"\))re", SpriteExists},
    {"picture", R"re("(emoji/[^"]+)")re", SpriteExists},
    {"sheet", R"re(GetSheet\("([^"]*[^"/_])"\))re", SheetExists},
    {"sound", R"re("((?:sound|music)/[A-Za-z0-9_]+)")re", ClipExists},
    {"clip", R"re((?:Get|Find)Clip\("([^"]*[^"/_])"\))re", ClipExists},
    {"text file", R"re((?:Get|Find)Text\("([^"]*[^"/_])"\))re", TextFileExists},
    {"text", R"re(GetTxt\("([^"]+)"\))re", TextKeyExists},
};

// The same for scene data: keyed labels are plain text to the loader, so their keys are checked here. A key
// that a repeat writes ("6-{n}") is checked on the objects built from it.
const Family kDataFamilies[] = {
    {"text", R"re(<TxtKey[^>]*\skey="([^"{]+)")re", TextKeyExists},
};

void CollectBuiltKeys(const pf::Object& o, const std::string& rel, std::vector<std::string>& missing) {
    if (auto* k = o.Get<TxtKey>(); k && !TextKeyExists(k->key))
        missing.push_back("text \"" + k->key + "\" (" + rel + ")");
    for (size_t i = 0; i < o.childCount(); ++i) CollectBuiltKeys(*o.child(i), rel, missing);
}
std::vector<std::string> MissingBuiltKeys() {
    std::vector<std::string> missing;
    game_test::ForEachSceneAndTemplate(
        [&](const std::string& rel, const std::vector<const pf::Object*>& roots) {
            for (const pf::Object* root : roots) CollectBuiltKeys(*root, rel, missing);
        });
    return missing;
}

template <class Texts, size_t N>
std::vector<std::string> MissingNames(const Texts& texts, const Family (&families)[N]) {
    std::vector<std::string> missing;
    std::set<std::string> seen;
    for (auto& f : families)
        for (auto& n : Captures(texts, std::regex(f.pattern))) {
            const std::string entry = std::string(f.what) + " \"" + n.name + "\"";
            if (!seen.insert(entry).second) continue;
            if (!f.exists(n.name)) missing.push_back(entry + " (" + n.where + ")");
        }
    return missing;
}

// Names written into the code's own tables (a job's marker, a subject's picture, a tour step's template) are
// literals that no call above is seen to take. Every literal shaped like a resource path, under a folder
// where some other literal of the code does resolve, is checked against every kind of resource.
bool AnyResourceExists(const std::string& n) {
    if (fs::path(n).has_extension()) return pf::assets::Find(n).has_value();  // a data file read whole
    // The look-ups that complain of what they do not find come last.
    const bool found = pf::Resources::FindSprite(n) || pf::Resources::FindTemplate(n) ||
                       pf::Resources::FindClip(n) || pf::Resources::FindText(n) || SceneExists(n) ||
                       SheetExists(n) || pf::Resources::GetAnim(n);
    pf::ClearFaults();
    return found;
}

std::vector<std::string> MissingPathLiterals(const std::vector<Source>& sources) {
    // A path of plain segments that does not end in a separator: a stem that a number completes is not a
    // name.
    static const std::regex path(R"re("([A-Za-z][A-Za-z0-9_]*/[^"\s{}%]*[^"\s{}%/_])")re");
    static const std::regex include(R"re(#include "[^"]*")re");
    std::vector<Source> code;
    code.reserve(sources.size());
    for (auto& src : sources) code.push_back({src.file, std::regex_replace(src.text, include, "")});
    std::map<std::string, std::vector<Named>> byFolder;
    for (auto& n : Captures(code, path)) byFolder[n.name.substr(0, n.name.find('/'))].push_back(n);
    std::vector<std::string> missing;
    for (auto& [folder, names] : byFolder) {
        std::vector<const Named*> absent;
        std::set<std::string> seen;
        bool anyFound = false;
        for (auto& n : names) {
            if (!seen.insert(n.name).second) continue;
            if (AnyResourceExists(n.name))
                anyFound = true;
            else
                absent.push_back(&n);
        }
        if (!anyFound) continue;  // not a folder of resources: a server path, a save key, a text
        for (auto* n : absent) missing.push_back("resource \"" + n->name + "\" (" + n->where + ")");
    }
    return missing;
}

TEST_F(AssetsTest, EveryNameInTheCodeExists) {
    const auto sources = GameSources();
    ASSERT_GT(sources.size(), 100u) << "the game's sources were not found beside the assets";
    std::vector<std::string> missing = MissingNames(sources, kCodeFamilies);
    const auto literals = MissingPathLiterals(sources);
    missing.insert(missing.end(), literals.begin(), literals.end());
    const auto data = MissingNames(DataFiles(), kDataFamilies);
    missing.insert(missing.end(), data.begin(), data.end());
    const auto repeated = MissingBuiltKeys();
    missing.insert(missing.end(), repeated.begin(), repeated.end());
    const auto left = Unexcused(missing);
    EXPECT_TRUE(left.empty()) << "named and missing:\n" << Lines(left);
}

// The names the code builds from a number, over every number it can build them from.
TEST_F(AssetsTest, EveryNumberedPictureAndTemplateExists) {
    std::vector<std::string> missing;
    auto need = [&](bool found, const std::string& what) {
        if (!found) missing.push_back(what);
    };
    for (int k = 1; k <= kPictureCount; ++k) {
        const std::string n = "SadEnding/_" + std::to_string(k);
        need(SpriteExists(n), "picture " + n);
        for (const char* who : {"/man", "/woman"}) need(SpriteExists(n + who), "picture " + n + who);
        // Each death picture has its caption in text file 6 under the same number.
        need(TextKeyExists("6-" + std::to_string(k)), "caption 6-" + std::to_string(k));
    }
    for (int k = 1; k <= kEndingPictureCount; ++k) {
        const std::string n = "RealEnding/_" + std::to_string(k);
        need(SpriteExists(n), "picture " + n);
        for (const char* who : {"/man", "/woman"}) need(SpriteExists(n + who), "picture " + n + who);
    }
    for (int pet = 0; pet < s1_4::kPets; ++pet)
        need(pf::Resources::GetAnim("pets/" + std::to_string(pet)) != nullptr,
             "pet walk " + std::to_string(pet));
    for (int car = 0; car < cars::kCars; ++car)
        need(TemplateExists("Car/" + std::to_string(car)), "car template " + std::to_string(car));
    for (int house = 1; house <= HouseTables::kHouses; ++house) {
        const std::string bg = "Room" + std::to_string(house) + "_BG";
        need(TemplateExists(bg), "template " + bg);
        // The first house has three tiers of each line, the others four.
        const int tiers = house == 1 ? 3 : 4;
        for (auto line : {HouseTables::Line::Bed, HouseTables::Line::Kitchen, HouseTables::Line::Toilet})
            for (int tier = 1; tier <= tiers; ++tier) {
                const std::string n = HouseTables::LinePath(line, house, tier);
                need(TemplateExists(n), "template " + n);
            }
    }
    const auto left = Unexcused(missing);
    EXPECT_TRUE(left.empty()) << "missing:\n" << Lines(left);
}

// The pictures that the code's own tables and number rules name: a job's stage marker, a class's picture, the
// agent's house pictures, the garage's lot by house, the idol shop's goods.
TEST_F(AssetsTest, EveryPictureTheCodesTablesNameExists) {
    std::vector<std::string> missing;
    auto need = [&](const std::string& name, const std::string& what) {
        if (!SpriteExists(name)) missing.push_back(what + " \"" + name + "\"");
    };
    for (auto& job : activity::kJobs) need(job.marker, std::string("marker of job ") + job.handler);
    for (auto& subject : activity::kSubjects)
        need(subject.picture, std::string("picture of class ") + subject.handler);
    for (int house = 1; house <= s3_2::kHouses; ++house) {
        need("house_" + std::to_string(house), "the agent's picture of house " + std::to_string(house));
        // Small, middling and large houses each have their own car park.
        const int lot = house <= 3 ? 1 : house <= 9 ? 2 : 3;
        need("parkinglot" + std::to_string(lot), "the garage of house " + std::to_string(house));
    }
    for (int i = 0; i < idol::kShopItems; ++i)
        need("newui/oxtt/shop/shop_" + std::to_string(i), "idol shop item " + std::to_string(i));
    const auto left = Unexcused(missing);
    EXPECT_TRUE(left.empty()) << "missing:\n" << Lines(left);
}

// The rows the screens walk through by number: every look of the dressing room and the shops for both sexes,
// every car, the title of every graduation ending's picture, and the tables drawn from by chance or by page.
TEST_F(AssetsTest, EveryTableRowTheScreensListExists) {
    constexpr int kClothesTable = 0, kHairTable = 1, kPetTable = 2;  // the item table's kinds
    const TxtManager& t = *TxtManager::Instance;
    std::vector<std::string> missing;
    auto need = [&](bool found, const std::string& what) {
        if (!found) missing.push_back(what);
    };
    for (int sex : {0, 1}) {
        for (int i = 0; i < s1_4::kOutfits; ++i)
            need(t.GetItemByType(kClothesTable, previews::OutfitRow(i, sex)),
                 "outfit " + std::to_string(i) + " sex " + std::to_string(sex));
        for (int i = 0; i < s1_4::kHairstyles; ++i)
            need(t.GetItemByType(kHairTable, previews::HairstyleRow(i, sex)),
                 "hairstyle " + std::to_string(i) + " sex " + std::to_string(sex));
    }
    for (int i = 0; i < s1_4::kPets; ++i) need(t.GetItemByType(kPetTable, i), "pet " + std::to_string(i));
    for (int i = 0; i < cars::kCars; ++i) {
        need(t.GetItemByType(cars::kCarItemKind, i), "car item " + std::to_string(i));
        need(t.GetCarById(cars::kFirstCarRow + i), "car row " + std::to_string(i));
    }
    // The albums show an ending's title by its picture's place.
    for (int picture = 1; picture <= kEndingPictureCount; ++picture)
        need(t.graduationActionById2(picture - 1), "ending title of picture " + std::to_string(picture));
    // The tables drawn from at random or by page: an empty one is a life event, a lover line or a talent
    // that can never come, or an achievement page with nothing on it.
    for (int mode = 0; mode < 3; ++mode) {
        LocalDataManager::GameDifficulty = mode;
        need(!t.GetEventList().empty(), "life events of mode " + std::to_string(mode));
    }
    LocalDataManager::GameDifficulty = 0;
    for (int page : {0, 1})
        need(!t.GetActionByType(page).empty(), "achievement page " + std::to_string(page));
    need(t.GetRandomTalk() != nullptr, "lover talk");
    need(!t.kidTalents().empty(), "child talents");
    const auto left = Unexcused(missing);
    EXPECT_TRUE(left.empty()) << "rows missing:\n" << Lines(left);
}

}  // namespace
