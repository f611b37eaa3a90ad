// The game's shipped texts and tables: they load cleanly, hold every row the screens ask for, and keep the
// promises the screens rely on (weights that add up, unique claim keys, names an artist can draw from).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/faults.h"
#include "platform/scene/resources.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"

namespace {

// Also the number of percent_mode columns a row carries, and the size of the per-mode sums below;
// GameDifficulty runs from 0 to kModes - 1.
constexpr int kModes = 3;
constexpr int kTalentWeightTotal = 1000;
// Lines are numbered from 0, so the last one asked for is 69.
constexpr int kStepLines = 70;
// Slots are numbered from 1: the keys run from "6-1" to "6-89".
constexpr int kDeathSlots = 89;

// Closed ranges of ids that must all have a row.
struct IdRange {
    // Both ends belong to the range, so a single id is written with first equal to last, as in
    // {1101, 1101}.
    int first, last;
};

// Loads the tables once for the whole suite and shares them between the tests. The selected mode
// is shared too: it lives in LocalDataManager, and a test that asks for events changes it.
class ShippedData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Cleared before the load and copied right after it, so that the list holds only what this
        // load reported, whatever ran earlier or runs later in the process.
        pf::ClearFaults();
        manager = new TxtManager();
        manager->Load();
        faults = pf::Faults();
    }
    static void TearDownTestSuite() {
        delete manager;
        manager = nullptr;
        // EventsOfMode leaves the last mode it was asked for selected, and the static outlives
        // this suite; mode 0 is put back for the suites that follow.
        LocalDataManager::GameDifficulty = 0;
    }

    // GetEventList takes no mode, so the choice goes through GameDifficulty, which stays set after
    // the return.
    static std::vector<const eventMenu*> EventsOfMode(int mode) {
        LocalDataManager::GameDifficulty = mode;
        return manager->GetEventList();
    }

    // Every outfit and hairstyle row: men's and women's, including the last style of each sex.
    static std::vector<const ItemMenu*> Looks() {
        // A missing row is skipped here rather than reported; EveryRequiredItemRowExists names it,
        // and the count of 184 names notices it as well.
        std::vector<const ItemMenu*> rows;
        for (IdRange r :
             {IdRange{1000, 1097}, {1101, 1101}, {1201, 1201}, {2000, 2081}, {2101, 2101}, {2201, 2201}})
            for (int id = r.first; id <= r.last; ++id)
                if (const ItemMenu* row = manager->GetItemByID(id)) rows.push_back(row);
        return rows;
    }

    static inline TxtManager* manager = nullptr;
    static inline std::vector<std::string> faults;
};

bool ParsesAsFloat(const std::string& text) { return LocalDataManager::ParseFloat(text).has_value(); }

// Collects the distinct placeholders with their format part: "{0:F1}" and "{0}" differ, while
// order and repeats don't count, so a translation may move {1} before {0}.
std::set<std::string> Placeholders(const std::string& format) {
    static const std::regex placeholder(R"(\{[0-9]+(:[^}]*)?\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(format.begin(), format.end(), placeholder);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// The streamed message is evaluated only when the check fails, so front() is never called on an
// empty list.
TEST_F(ShippedData, LoadsWithoutFaults) { EXPECT_TRUE(faults.empty()) << faults.front(); }

TEST_F(ShippedData, EveryRequiredItemRowExists) {
    const IdRange required[] = {{1000, 1097}, {1101, 1101}, {1201, 1201}, {2000, 2081}, {2101, 2101},
                                {2201, 2201}, {3000, 3026}, {4000, 4019}, {5017, 5020}, {5024, 5025}};
    for (IdRange r : required)
        for (int id = r.first; id <= r.last; ++id) EXPECT_NE(manager->GetItemByID(id), nullptr) << id;
    // Cars have a row in two tables under the same id: the item table checked above and the car
    // table checked here.
    for (int id = 4000; id <= 4019; ++id) EXPECT_NE(manager->GetCarById(id), nullptr) << id;
    for (int id = 0; id <= 41; ++id) EXPECT_NE(manager->graduationActionById2(id), nullptr) << id;
}

// A shop page asks by kind and position (clothes and hairstyles also by their full id); the albums ask for an
// ending's title by the ending's number, which skips one row and sends ending 31 to row 39.
TEST_F(ShippedData, LookupsByKindAndByEndingFindTheirRows) {
    // A small index is an offset into its kind: kind 0 with 5 gives 1005, kind 3 with 19 gives
    // 4019. An index such as 1101 is already the full id and must not be added to the base of its
    // kind.
    const struct {
        int kind, index;
        const char* id;
    } byKind[] = {{0, 5, "1005"},    {0, 1101, "1101"}, {0, 1201, "1201"}, {1, 0, "2000"},
                  {1, 2101, "2101"}, {1, 2201, "2201"}, {2, 0, "3000"},    {3, 19, "4019"},
                  {4, 17, "5017"},   {5, 1000, "1000"}};
    for (const auto& c : byKind) {
        const ItemMenu* row = manager->GetItemByType(c.kind, c.index);
        ASSERT_NE(row, nullptr) << c.kind << " " << c.index;
        EXPECT_EQ(row->ItemID, c.id) << c.kind << " " << c.index;
    }
    // Endings 3 and 4 share row 3, so ending 41 lands on row 40, one below its number.
    for (auto [ending, titleRow] : {std::pair{31, "39"}, {4, "3"}, {3, "3"}, {0, "0"}, {41, "40"}}) {
        const TitleMenu* row = manager->graduationActionById(ending);
        ASSERT_NE(row, nullptr) << ending;
        EXPECT_EQ(row->id, titleRow) << ending;
    }
    // This lookup takes the row's own id without the shift, so 4 stays 4.
    EXPECT_EQ(manager->graduationActionById2(4)->id, "4");
}

TEST_F(ShippedData, WomensLooksAreMarkedAsSuch) {
    for (const ItemMenu* row : Looks()) {
        int id = std::atoi(row->ItemID.c_str());
        // The men's looks are what remains of Looks: 1000 to 1048, 1101, 2000 to 2040 and 2101.
        bool woman = (id >= 1049 && id <= 1097) || id == 1201 || (id >= 2041 && id <= 2081) || id == 2201;
        EXPECT_EQ(row->sex, woman ? 1 : 0) << id;
        EXPECT_EQ(row->ItemType, id < 2000 ? "服饰" : "发型") << id;
    }
}

TEST_F(ShippedData, LookNamesAreDistinctDrawableAndDigitFree) {
    // The full-width digits are alternatives and not a bracket set, because std::regex works on
    // single chars: in brackets each byte of a multi-byte digit would match alone and hit ordinary
    // Chinese characters.
    static const std::regex digit("[0-9]|０|１|２|３|４|５|６|７|８|９");
    std::set<std::string> seen;
    for (const ItemMenu* row : Looks()) {
        EXPECT_TRUE(seen.insert(row->ItemName).second) << "name used twice: " << row->ItemName;
        EXPECT_FALSE(std::regex_search(row->ItemName, digit)) << row->ItemName;
        EXPECT_FALSE(row->Explain.empty()) << row->ItemID;
    }
    // 98 outfits and 82 hairstyles from the two long ranges, plus the four single ids.
    EXPECT_EQ(seen.size(), 184u);
}

TEST_F(ShippedData, EffectColumnsParseAndStayBelowWhole) {
    // Owned outfits add up to the rent discount and owned cars to the time cut of a furniture use; a total
    // of one or more would make rent or time free.
    float rentCut[2][kModes] = {}, timeCut[kModes] = {};
    for (const ItemMenu* row : Looks()) {
        const std::string* columns[] = {&row->percent_mode_1, &row->percent_mode_2, &row->percent_mode_3};
        for (int m = 0; m < kModes; ++m) {
            ASSERT_TRUE(ParsesAsFloat(*columns[m])) << row->ItemID;
            // Hairstyle columns must parse too but don't count towards rent. The sum is kept by
            // sex and mode and takes in every outfit of that sex, the most a player could own.
            if (row->ItemType == "服饰") rentCut[row->sex][m] += *LocalDataManager::ParseFloat(*columns[m]);
        }
    }
    for (int id = 4000; id <= 4019; ++id) {
        const ItemMenu* car = manager->GetItemByID(id);
        ASSERT_NE(car, nullptr) << id;
        const std::string* columns[] = {&car->percent_mode_1, &car->percent_mode_2, &car->percent_mode_3};
        for (int m = 0; m < kModes; ++m) {
            ASSERT_TRUE(ParsesAsFloat(*columns[m])) << id;
            timeCut[m] += *LocalDataManager::ParseFloat(*columns[m]);
        }
    }
    for (int m = 0; m < kModes; ++m) {
        EXPECT_LT(rentCut[0][m], 1.0f);
        EXPECT_LT(rentCut[1][m], 1.0f);
        // With a sum just under 0.8, counting one car again keeps the total below one as long as
        // that car's own share is no more than 0.2.
        EXPECT_LT(timeCut[m], 0.8f) << "leave room for the car in use, which counts twice";
    }
}

TEST_F(ShippedData, PetsCarsAndExchangeRowsHoldNumbers) {
    // Positions 0 to 25 are rows 3000 to 3025; row 3026 has to exist but its numbers aren't
    // checked here.
    for (int pet = 0; pet <= 25; ++pet) {
        const ItemMenu* row = manager->GetItemByType(2, pet);
        ASSERT_NE(row, nullptr) << pet;
        // Text that doesn't parse becomes 0 and so fails the same check as a price that isn't
        // positive.
        EXPECT_GT(LocalDataManager::ParseInt(row->base_m1_mode_1).value_or(0), 0) << pet;
        EXPECT_GT(LocalDataManager::ParseInt(row->base_m1_mode_2).value_or(0), 0) << pet;
    }
    for (int id = 4000; id <= 4019; ++id) {
        const CarMenu* car = manager->GetCarById(id);
        ASSERT_NE(car, nullptr) << id;
        EXPECT_GT(LocalDataManager::ParseInt(car->money).value_or(0), 0) << id;
        EXPECT_GT(LocalDataManager::ParseInt(car->rented).value_or(0), 0) << id;
    }
    for (int id : {5017, 5018, 5019, 5020, 5024, 5025}) {
        const ItemMenu* row = manager->GetItemByID(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_GT(LocalDataManager::ParseInt(row->money).value_or(0), 0) << id;
        EXPECT_GT(std::atoll(row->value.c_str()), 0) << id;
        EXPECT_FALSE(row->ItemName.empty()) << id;
    }
}

TEST_F(ShippedData, EndingRowsPayWholeGems) {
    for (int id = 0; id <= 39; ++id) {
        const TitleMenu* row = manager->graduationActionById2(id);
        ASSERT_NE(row, nullptr) << id;
        // Only a whole number is asked for, so an ending that pays 0 passes.
        EXPECT_TRUE(LocalDataManager::ParseInt(row->money).has_value()) << id;
        EXPECT_FALSE(row->name.empty() || row->explain.empty() || row->action.empty()) << id;
    }
}

TEST_F(ShippedData, ChildTalentWeightsFillTheDraw) {
    int total = 0;
    for (const KidTalentMenu& talent : manager->kidTalents()) {
        total += talent.percent;
        EXPECT_GE(talent.talentType, 0) << talent.talent;
        EXPECT_LE(talent.talentType, 4) << talent.talent;
        EXPECT_TRUE(ParsesAsFloat(talent.basePoint) && ParsesAsFloat(talent.addPoint)) << talent.talent;
    }
    // Compared for equality, so weights that fall short fail just as those that exceed the total.
    EXPECT_EQ(total, kTalentWeightTotal);
}

TEST_F(ShippedData, EveryModeHasUsableEvents) {
    for (int mode = 0; mode < kModes; ++mode) {
        auto events = EventsOfMode(mode);
        EXPECT_FALSE(events.empty()) << mode;
        int gifts = 0;
        for (const eventMenu* e : events) {
            // Unreadable text becomes -1, outside the accepted kinds 0 to 5.
            int kind = LocalDataManager::ParseInt(e->moneyType).value_or(-1);
            EXPECT_TRUE(kind >= 0 && kind <= 5) << e->name;
            EXPECT_TRUE(ParsesAsFloat(e->percentage) && ParsesAsFloat(e->money) && ParsesAsFloat(e->money_ad))
                << e->name;
            if (e->name.find("七夕礼物") != std::string::npos) ++gifts;
        }
        EXPECT_EQ(gifts, 1) << "the month-seven gift row, mode " << mode;
    }
}

TEST_F(ShippedData, AchievementTextsMakeSafeClaimKeys) {
    // The text of an achievement is also its claim key, and every key that contains it is moved to the
    // shared slot: no text may repeat, hide inside another one, or hide inside an event name (a key too).
    const auto& actions = manager->GetTitleList();
    ASSERT_FALSE(actions.empty());
    // Types 0 and 1 together must account for the whole list; an action of some other type would
    // make the sum fall short.
    EXPECT_EQ(manager->GetActionByType(0).size() + manager->GetActionByType(1).size(), actions.size());
    std::vector<std::string> eventNames;
    for (int mode = 0; mode < kModes; ++mode)
        for (const eventMenu* e : EventsOfMode(mode)) eventNames.push_back(e->name);
    for (size_t i = 0; i < actions.size(); ++i) {
        const std::string& text = actions[i].explain;
        // An empty text has to stop the test here: find("") succeeds in every string, so the
        // checks below would all fail.
        ASSERT_FALSE(text.empty()) << i;
        // Runs over all ordered pairs, since containment goes one way: "AB" is inside "ABC" but
        // not the reverse. Equal texts are caught as well, because find then returns 0.
        for (size_t j = 0; j < actions.size(); ++j) {
            if (j != i) {
                EXPECT_EQ(actions[j].explain.find(text), std::string::npos) << text;
            }
        }
        for (const std::string& name : eventNames) EXPECT_EQ(name.find(text), std::string::npos) << text;
    }
}

TEST_F(ShippedData, TextListsCoverTheirReaders) {
    for (int line = 0; line < kStepLines; ++line) EXPECT_FALSE(manager->GetTxtByType(line).empty()) << line;
    for (int slot = 1; slot <= kDeathSlots; ++slot)
        EXPECT_FALSE(manager->GetTxt("6-" + std::to_string(slot)).empty()) << slot;
    // The last line of each house that leads into a mishap must be there, or that mishap is never met.
    for (const char* key :
         {"4-1-15", "4-2-10", "4-3-3", "4-4-10", "4-5-8", "4-6-2", "4-7-3", "4-8-5", "4-9-0"})
        EXPECT_FALSE(manager->GetTxt(key).empty()) << key;
    for (int house = 10; house <= 17; ++house)
        EXPECT_FALSE(manager->GetTxt("4-" + std::to_string(house) + "-0").empty()) << house;
    const LoverTalkMenu* talk = manager->GetRandomTalk();
    ASSERT_NE(talk, nullptr);
    EXPECT_FALSE(talk->Talkyou.empty() || talk->Answer1.empty() || talk->Answer4.empty());
}

TEST_F(ShippedData, TranslationsKeepTheirPlaceholders) {
    // Read straight from the asset, so that the manager's lookup is compared with the source data
    // and not with its own copy.
    const pf::TextAsset* asset = pf::Resources::FindText("tables/la2");
    ASSERT_NE(asset, nullptr);
    for (const auto& row : nlohmann::json::parse(asset->text())) {
        std::string source = row.at("m_ORIGINAL_TXT"), target = row.at("m_TRANSLATE_TXT");
        EXPECT_EQ(Placeholders(source), Placeholders(target)) << source;
        // Also catches a source text listed twice with different translations, as one lookup can't
        // return both.
        EXPECT_EQ(manager->GetCSVtxt(source), target);
    }
}

TEST_F(ShippedData, BannedWordsCatchAbuseButSpareOrdinaryNames) {
    std::string found;
    for (const char* name : {"小明", "王大锤", "阿花", "Lucky", "学霸本霸", "二狗"})
        EXPECT_FALSE(manager->CheckContainsScreenWord(name, found)) << name << " hit " << found;
    EXPECT_TRUE(manager->CheckContainsScreenWord("我是傻逼", found));
    // A banned word of two characters turns into a single star, and the rest of the text is kept.
    EXPECT_EQ(manager->CheckScreenWord("去死吧"), "*吧");
}

}  // namespace
