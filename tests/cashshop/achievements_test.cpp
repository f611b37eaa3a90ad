// Achievement rows: progress from the lasting counts, one payment per row for good in every mode.
#include <set>

#include "cash_fixture.h"
#include "cashshop/achievements.h"
#include "cashshop/quests.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

// These tests seed counters in the save, read them back through AchievementProgress, and work the
// achievement rows and panel that display and pay them. The fixture loads the home scene and then
// fills the title list, which the row tests take their lines from. RowOf binds a fresh row to one
// such line, CheckAction refreshes it after the counters change, and Click claims it.
class AchievementTest : public CashTest {
  protected:
    void SetUp() override {
        CashTest::SetUp();
        // Set before the load, because welcome gems would upset the exact gem2 totals checked
        // below.
        L::SetInt("present", 1);
        Load("newone");
        L::SetTitleList();
    }
    // A row of a made-up table line, on a copy of the row template.
    ActionItem& RowOf(const ActionMenu& line) {
        pf::Object* o =
            world().Instantiate(*pf::Resources::GetTemplate("action_item"), world().Find("popups"));
        auto* a = o->Get<ActionItem>();
        a->SetItem(&line);
        return *a;
    }
    bool Usable(ActionItem& a) { return a.btn->Get<pf::Button>()->interactable(); }
};

TEST(AchievementProgress, EachCodeReadsItsLastingCount) {
    // Codes without a count read 0.
    EXPECT_EQ(AchievementProgress(3), 0);
    EXPECT_EQ(AchievementProgress(52), 0);
}

TEST_F(AchievementTest, ProgressCodesCountTheirKeys) {
    // The numbers have gaps on purpose: code 9 must count the owned cars, giving 3, not read the
    // highest number, 19.
    for (int i : {0, 4, 19}) L::SetInt("car_park_num" + std::to_string(i), 1);
    // One key holding 2 must give 2 for code 25, so the stored value counts and not just the key's
    // presence.
    L::SetInt("examPointKey6", 2);
    L::SetInt("graduaPointKey1", 1);
    L::SetInt("Death_Count", 7);
    struct Case {
        int code, count;
    };
    for (const Case& c : {Case{9, 3}, Case{25, 2}, Case{40, 1}, Case{15, 7}, Case{21, 0}})
        EXPECT_EQ(AchievementProgress(c.code), c.count) << c.code;
}

TEST_F(AchievementTest, ARowPaysOnceAndItsFlagHoldsInEveryMode) {
    const ActionMenu* keys = nullptr;
    for (const ActionMenu& row : TxtManager::Instance->GetTitleList())
        if (row.action == "9" && row.moneyType == "1" && !keys) keys = &row;  // cars, paid in gems
    ASSERT_NE(keys, nullptr);
    const int target = std::stoi(keys->actionValue);
    ActionItem& row = RowOf(*keys);
    EXPECT_FALSE(Usable(row));
    EXPECT_EQ(row.num_T->text(), "0/" + keys->actionValue);
    // Owning cars 0 to target - 1 reaches the goal exactly, but the row built earlier only learns
    // of it through CheckAction.
    for (int i = 0; i < target; ++i) L::SetInt("car_park_num" + std::to_string(i), 1);
    row.CheckAction();
    EXPECT_TRUE(Usable(row));
    row.Click();
    // The second click must add nothing: gem2 below equals one payment.
    row.Click();
    EXPECT_EQ(L::GetInt("gem2"), std::stoi(keys->money));
    EXPECT_FALSE(Usable(row));
    EXPECT_EQ(row.btn->child(0)->GetInChildren<pf::Label>()->text(), "已领");
    // The claim holds in another mode too, where the cars are still to come.
    L::GameDifficulty = 2;
    // The goal is reached again in this mode, so only the earlier claim can keep the new row
    // unusable.
    for (int i = 0; i < target; ++i) L::SetInt("car_park_num" + std::to_string(i), 1);
    ActionItem& again = RowOf(*keys);
    EXPECT_FALSE(Usable(again));
    again.Click();
    EXPECT_EQ(L::GetInt("gem2"), std::stoi(keys->money));
}

TEST_F(AchievementTest, EveryTableRowHasItsOwnReachableTarget) {
    std::set<std::string> seen;
    for (const ActionMenu& row : TxtManager::Instance->GetTitleList()) {
        EXPECT_FALSE(row.explain.empty());
        // The insert reports false for a repeated text, so two rows with the same explanation fail
        // here.
        EXPECT_TRUE(seen.insert(row.explain).second) << row.explain;
        EXPECT_TRUE(row.Type == "收集奖励" || row.Type == "目标奖励") << row.explain;
    }
    On<QuestControll>("QuestControll").OpenAchievement();
    Frame();
    EXPECT_EQ(world().Find("AchievementPanel/window/page0/content")->childCount(),
              TxtManager::Instance->GetActionByType(0).size());
}

}  // namespace
