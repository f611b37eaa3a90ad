/*
 * Checks how ServerContent turns four texts (announcements, gift codes, lottery odds and items)
 * into content, and what it reports when an entry cannot be used. Two tests load the shipped
 * assets through FromAssets, while the others give FromTexts small texts, so that their ids and
 * error counts depend on the fixtures alone. A bad entry is dropped and leaves a line in errors(),
 * so the tests look at both the lookup and the errors. No server is started; the content is asked
 * directly.
 */
#include "standin/server_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "server_fixture.h"
#include "settings.h"

namespace standin {
namespace {

// Only draw type 0 has odds, with weight on rarities D and B. Item 1001 is excluded and cars are
// not among the kinds, which together fix the prizes the draw test expects.
constexpr const char* kLottery = R"({
  "kinds": {"outfit": 1, "hair": 1, "pet": 1},
  "draws": [{"type": 0, "items": 10, "levels": {"D": 1, "B": 1}}],
  "excluded": [1001]
})";

// Only the codes vary between callers; the other three texts load without errors, so whatever
// errors() holds comes from the codes.
ServerContent WithCodes(const std::string& codes) {
    return ServerContent::FromTexts("[]", codes, kLottery, standin_test::kTestItems);
}

TEST(Content, ShippedFilesLoadWhole) {
    const ServerContent content = ServerContent::FromAssets();
    EXPECT_TRUE(content.errors().empty()) << content.errors().front();
    EXPECT_FALSE(content.announcements().empty());
    ASSERT_NE(content.Odds(0), nullptr);
    ASSERT_NE(content.Odds(1), nullptr);
    ASSERT_NE(content.Odds(2), nullptr);
    EXPECT_EQ(content.Odds(0)->items, 10);
    EXPECT_EQ(content.Odds(1)->items, 10);
    EXPECT_EQ(content.Odds(2)->items, 1);
}

// The README lists the codes, as they are the only way to the member cards; the list must be the file's.
TEST(Content, ReadmeListsEveryShippedCodeAndEachMemberCardHasOne) {
    const ServerContent content = ServerContent::FromAssets();
    std::ifstream readme(std::filesystem::path(settings::kSourceAssets).parent_path() / "README.md");
    std::stringstream text;
    text << readme.rdbuf();
    const std::string all = text.str();
    const auto section = all.find("## Gift codes");
    ASSERT_NE(section, std::string::npos);
    // The section ends at the next heading of the same level, or at the end of the text when it is
    // the last one.
    const auto end = all.find("\n## ", section + 1);
    const std::string listed =
        all.substr(section, end == std::string::npos ? std::string::npos : end - section);
    std::set<std::string> inReadme;
    // A code counts only between backticks; the group leaves the backticks out of the match that
    // is stored.
    const std::regex code("`([A-Z0-9-]{4,32})`");
    for (auto it = std::sregex_iterator(listed.begin(), listed.end(), code); it != std::sregex_iterator();
         ++it)
        inReadme.insert((*it)[1]);
    // Sets make the order irrelevant, but a code missing on either side still fails.
    EXPECT_EQ(inReadme, std::set<std::string>(content.codes().begin(), content.codes().end()));
    std::set<int> cards;
    for (const auto& c : content.codes())
        for (const auto& tool : content.FindCode(c, nullptr)->tools) cards.insert(tool.category);
    for (int card : {kGiftMemberCard1, kGiftMemberCard2, kGiftMemberCard3})
        EXPECT_TRUE(cards.count(card)) << card;
}

TEST(Content, CodesThatCannotBeGrantedAreLeftOutWithAReason) {
    const struct {
        const char* tools;
        const char* reason;  // empty: the code loads
    } cases[] = {
        {R"([{"category": 8, "amount": 17}])", ""},
        {R"([{"category": 8, "amount": 18}])", "house level"},
        {R"([{"category": 8, "amount": 0}])", "house level"},
        {R"([{"category": 9, "amount": 0}])", ""},
        {R"([{"category": 9, "amount": 20}])", "car number"},
        {R"([{"category": 0, "toolId": 1001}])", ""},
        {R"([{"category": 1, "toolId": 1001}])", "no item of category 1"},
        {R"([{"category": 1, "toolId": 2042}])", ""},
        {R"([{"category": 2, "toolId": 4000}])", "no item of category 2"},
        {R"([{"category": 0, "toolId": 1999}])", "no item"},
        {R"([{"category": 5, "amount": 0}])", "above 0"},
        {R"([{"category": 7}])", "grants nothing"},
        {R"([{"category": 104}])", "grants nothing"},
        {R"([{"toolId": 1}])", "without a category"},
        {R"([])", "no tools"},
        {R"("card")", "no tools"},
    };
    // Each tools text is put into one otherwise valid code, so the tools alone decide whether it
    // loads.
    for (const auto& c : cases) {
        const ServerContent content =
            WithCodes(std::string(R"([{"code": "TEST", "name": "礼包", "tools": )") + c.tools + "}]");
        if (*c.reason == 0) {
            EXPECT_TRUE(content.errors().empty()) << c.tools;
            EXPECT_NE(content.FindCode("test", nullptr), nullptr) << c.tools;
        } else {
            EXPECT_EQ(content.FindCode("TEST", nullptr), nullptr) << c.tools;
            // Exactly one error, and an ASSERT, because the next line reads the first element.
            ASSERT_EQ(content.errors().size(), 1u) << c.tools;
            EXPECT_NE(content.errors()[0].find(c.reason), std::string::npos) << content.errors()[0];
        }
    }
}

TEST(Content, CodeTextsAreCheckedAndMatchedWithoutCaseOrBlanks) {
    const ServerContent content = WithCodes(R"([
        {"code": "ok-1", "name": "a", "tools": [{"category": 6, "amount": 1}]},
        {"code": "OK-1", "name": "b", "tools": [{"category": 6, "amount": 1}]},
        {"code": "ab", "name": "c", "tools": [{"category": 6, "amount": 1}]},
        {"code": "有中文", "name": "d", "tools": [{"category": 6, "amount": 1}]},
        {"code": "NONAME", "tools": [{"category": 6, "amount": 1}]},
        7
    ])");
    // The first entry is kept in capitals as OK-1. The five errors are the second OK-1, the
    // two-letter code, the one with Chinese letters, the one without a name, and the bare 7.
    EXPECT_EQ(content.codes(), std::vector<std::string>{"OK-1"});
    EXPECT_EQ(content.errors().size(), 5u);
    std::string normalised;
    const GiftBundle* bundle = content.FindCode("\t Ok-1 \n", &normalised);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name, "a");
    EXPECT_EQ(normalised, "OK-1");
    EXPECT_EQ(content.FindCode("OK-1x", nullptr), nullptr);
    EXPECT_EQ(content.FindCode("", nullptr), nullptr);
}

TEST(Content, LooksInACodeAreForTheirRowsSex) {
    const ServerContent content = WithCodes(R"([{"code": "LOOK", "name": "a", "tools": [
        {"category": 0, "toolId": 1001}, {"category": 0, "toolId": 1050}, {"category": 2, "toolId": 3001}]}])");
    // The codes name no sex: 1001 gets 0 and 1050 gets 1 from their item rows, and the pet 3001,
    // which fits both, gets none.
    const auto& tools = content.FindCode("LOOK", nullptr)->tools;
    ASSERT_EQ(tools.size(), 3u);
    EXPECT_EQ(tools[0].sex, 0);
    EXPECT_EQ(tools[1].sex, 1);
    EXPECT_EQ(tools[2].sex, std::nullopt);
}

TEST(Content, DrawsFollowSexRarityAndExclusions) {
    const ServerContent content = WithCodes("[]");
    ASSERT_TRUE(content.errors().empty()) << content.errors().front();
    // A fixed seed keeps the run repeatable. Twenty draws of ten give 200 prizes for each sex,
    // enough for every allowed item to turn up.
    std::mt19937 random(3);
    const DrawOdds& odds = *content.Odds(0);
    std::set<int> his, hers;
    for (int i = 0; i < 20; ++i) {
        for (const auto& prize : content.Draw(odds, 0, 10, random)) his.insert(prize.id);
        for (const auto& prize : content.Draw(odds, 1, 10, random)) hers.insert(prize.id);
    }
    // Only rarities D and B: his D outfit is excluded, the S outfit and the C hairstyles have no weight,
    // and the car is no prize.
    EXPECT_EQ(his, (std::set<int>{3001}));
    EXPECT_EQ(hers, (std::set<int>{1050, 3001}));
    // The count passed in decides how many prizes come back, not the 10 in the odds.
    EXPECT_EQ(content.Draw(odds, 0, 3, random).size(), 3u);
    EXPECT_EQ(content.Odds(1), nullptr);
}

TEST(Content, DamagedFilesGiveErrorsAndNothingElse) {
    const ServerContent content =
        ServerContent::FromTexts("{oops", "", R"({"kinds": {"car": 1}})", "not json");
    EXPECT_TRUE(content.announcements().empty());
    EXPECT_TRUE(content.codes().empty());
    EXPECT_EQ(content.Odds(0), nullptr);
    // One error for each of the four texts: a damaged one does not stop the others from being
    // examined.
    EXPECT_EQ(content.errors().size(), 4u);
    std::mt19937 random(1);
    // Odds made by hand, with no items to draw from, must give an empty list and not an endless
    // search.
    EXPECT_TRUE(content.Draw(DrawOdds{10, {{"S", 1}}}, 0, 10, random).empty());
}

}  // namespace
}  // namespace standin
