// The rankings: the last round's claim and its gems, the latest board only, and the amount texts.
#include "online/rankings.h"
#include "host_fixture.h"
#include "shell/wallet.h"

namespace {

// The fixture fixes the game's clock, because the round to claim is derived from the date, and
// empties the queue after the panel opens, so that the counts below cover just the requests a test
// makes.
class RankTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        L::SetTime("2019/11/25 10:00:00");  // round 3: round 2 is the last finished one
        pf::Object* panel = Make("rank", canvas);
        list = Make("content", panel);
        hint = Make("empty", panel);
        ranks = panel->Add<RankController>();
        ranks->list.Reset(list);
        ranks->emptyHint.Reset(hint);
        Frame();  // the panel opens: its own requests are not the test's
        N::HttpRequestList.clear();
    }
    RankController* ranks = nullptr;
    pf::Object* list = nullptr;
    pf::Object* hint = nullptr;
};

TEST_F(RankTest, ARoundIsClaimedOnlyByAReadableResultAndPaysEachPlace) {
    ranks->GetRankResult();
    // The round's flag is set only once the reply has been parsed. Setting it on arrival would
    // lose the player's gems to a busy server.
    ASSERT_TRUE(Answer(N::HttpType::rankResult, "<html>busy</html>"));
    EXPECT_EQ(L::GetInt("rankround2"), 0) << "an unreadable result claimed the round";
    EXPECT_EQ(Wallet::LoadGems(), 0);

    ranks->GetRankResult();
    // The places 1, 11, 12, 0, -3 and 4 pay 500, 100, 0, 0, 0 and 100, so 700 gems in all; zero
    // and negative places earn nothing.
    ASSERT_TRUE(Answer(N::HttpType::rankResult,
                       R"({"type0":1,"type10":11,"type20":12,"type2":0,"type12":-3,"type22":4})"));
    EXPECT_EQ(L::GetInt("rankround2"), 1);
    EXPECT_EQ(Wallet::LoadGems(), 500 + 100 + 0 + 0 + 0 + 100) << "place 11 earns 100, place 12 nothing";

    ranks->GetRankResult();
    EXPECT_EQ(Queued(N::HttpType::rankResult), 0) << "a claimed round was asked again";
}

TEST_F(RankTest, TheFirstRoundHasNoResultToAskFor) {
    // This date falls in the first round, so no finished round precedes it.
    L::SetTime("2019/11/12 10:00:00");
    ranks->GetRankResult();
    EXPECT_EQ(Queued(N::HttpType::rankResult), 0);
}

TEST_F(RankTest, OnlyTheLatestBoardIsShownAndSavedPlacedInReplyOrder) {
    ranks->ReloadList(0, 0);
    ranks->ReloadList(1, 1);
    ASSERT_EQ(Queued(N::HttpType::listRank), 2);
    // Answer serves the oldest request, so the newer one is copied out and called by hand to make
    // the replies arrive in reverse order.
    auto second = N::HttpRequestList.back();
    N::HttpRequestList.pop_back();
    second.callback(R"([{"nick":"甲","id":7,"score":90,"ranking":40},{"nick":"乙","id":8,"score":80}])");
    ASSERT_TRUE(Answer(N::HttpType::listRank, R"([{"nick":"迟到","id":1,"score":5}])"));

    auto saved = PlayerPrefsExtend::GetValue<std::vector<GlobalRankInfo>>("rank-list", {});
    ASSERT_EQ(saved.size(), 2u) << "the older board's late reply replaced the newer one";
    // Places come from the order of the reply: the sent ranking of 40 becomes 1, and the entry
    // without one becomes 2. The diffcult and type fields are not in the reply and match the
    // arguments of ReloadList(1, 1).
    EXPECT_EQ(saved[0].ranking, 1);
    EXPECT_EQ(saved[1].ranking, 2);
    EXPECT_EQ(saved[1].nick, "乙");
    EXPECT_EQ(saved[0].diffcult, 1);
    EXPECT_EQ(saved[0].type, 1);
    Frame();
    EXPECT_EQ(list->childCount(), 2u);
}

TEST_F(RankTest, ABrokenBoardReplyKeepsTheRowsShown) {
    ranks->ReloadList(0, 0);
    ASSERT_TRUE(Answer(N::HttpType::listRank, R"([{"nick":"甲","id":7,"score":90}])"));
    // Asking for another board must not clear the rows by itself; they are replaced when a
    // readable list arrives, so this object leaves both the shown row and the saved list alone.
    ranks->ReloadList(0, 1);
    ASSERT_TRUE(Answer(N::HttpType::listRank, R"({"nick":"not a list"})"));
    Frame();
    EXPECT_EQ(list->childCount(), 1u);
    EXPECT_EQ(PlayerPrefsExtend::GetValue<std::vector<GlobalRankInfo>>("rank-list", {}).size(), 1u);
}

TEST(RankItemTest, AmountsUseEachUnitOneDigitPastItsSize) {
    // 万 is 10,000 but is used from 100,000, 亿 is 100,000,000 but is used from ten times that, and
    // 万亿 follows the same pattern. The division drops the remainder: 123,456 gives 12万. Negative
    // amounts are printed as they are.
    const std::pair<int64_t, const char*> cases[] = {
        {-5, "-5"},
        {99'999, "99999"},
        {100'000, "10万"},
        {123'456, "12万"},
        {999'999'999, "99999万"},
        {1'000'000'000, "10亿"},
        {9'999'999'999'999, "99999亿"},
        {10'000'000'000'000, "10万亿"},
    };
    for (auto [amount, text] : cases) EXPECT_EQ(RankItem::generateAmount(amount), text) << amount;
}

}  // namespace

namespace {

// The empty board's line shows only while no row does: a board with rows hides it, an empty one shows it.
TEST_F(RankTest, TheEmptyBoardLineShowsOnlyWhileTheBoardIsEmpty) {
    // The replies go to one panel in turn, so the line has to appear for the empty list and
    // disappear again for the third reply.
    for (const char* reply :
         {R"([{"nick":"甲","id":7,"score":90}])", "[]", R"([{"nick":"乙","id":8,"score":1}])"}) {
        ranks->ReloadList(0, 0);
        ASSERT_TRUE(Answer(N::HttpType::listRank, reply));
        // Rows are counted after a frame, once the list has settled.
        Frame();
        EXPECT_EQ(hint->activeSelf(), list->childCount() == 0) << reply;
    }
    EXPECT_FALSE(hint->activeSelf());
}

}  // namespace
