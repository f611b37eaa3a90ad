// The catch game: its grades, reward and fee, and whole rounds played on the real template, where kicking
// the bad items away clearly beats letting everything fall.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "companions/catch_game.h"
#include "life/bar_cont.h"
#include "life/text_up.h"
#include "platform/app.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "support/game_test.h"

namespace {

using L = LocalDataManager;
using namespace catchgame;

TEST(CatchRules, GradesRewardsAndFees) {
    struct Case {
        int score;
        const char* grade;
        int house;
        float reward;
    };
    const Case cases[] = {
        {60'000, "C", 1, 5.4f},   {14'999, "F", 17, 4.0f},
        {100'000, "A", 17, 8.0f}, {250'000, "A", 1, 6.2f},  // a record round is still an A
        {15'000, "E", 0, 4.6f},                             // a damaged house level counts as level 1
        {-500, "F", 99, 4.0f},    {99'999, "B", 1, 5.8f},
    };
    for (const Case& c : cases) {
        const Grade& g = GradeOf(c.score);
        EXPECT_STREQ(g.letter, c.grade) << c.score;
        EXPECT_FLOAT_EQ(Reward(g, c.house), c.reward) << c.score << " at house " << c.house;
    }
    EXPECT_EQ(Fee(0), 300'000);  // never free
    EXPECT_EQ(Fee(17), 5'100'000);
    EXPECT_EQ(Fee(40), 5'100'000);
}

TEST(CatchRules, PenaltyAndKinds) {
    EXPECT_EQ(Settle(10'000, 0, 0).finalScore, 10'000);
    EXPECT_EQ(Settle(10'000, 4, 4).finalScore, 5'000);  // every bad item let through halves the score
    Result r = Settle(9'000, 3, 1);
    EXPECT_EQ(r.penalty, 1'500);
    EXPECT_EQ(r.badShare, 33);
    EXPECT_EQ(KindOf(0), 0);
    EXPECT_EQ(KindOf(75), 0);
    EXPECT_EQ(KindOf(76), 1);
    EXPECT_EQ(KindOf(97), 1);
    EXPECT_EQ(KindOf(98), 2);
    EXPECT_EQ(NameOf(-1000), "-1000");
    EXPECT_EQ(NameOf(500), "+500");
}

class CatchGameTest : public game_test::GameTest {
  protected:
    void SetUp() override {
        folder = game_test::FreshFolder();
        app = std::make_unique<pf::App>(folder, true);
        L::GameDifficulty = 0;
        root = app->world().CreateRoot("Canvas");
        root->SetAnchors({0, 0}, {1, 1});
        root->SetSizeDelta({0, 0});
        app->world().Activated(*root);
    }
    pf::Object* Open(const char* name) {
        return app->world().Instantiate(*pf::Resources::GetTemplate(name), root);
    }
    // A whole round; with `kick`, each flipper kicks a bad item as soon as one lies on it.
    GameMgr_1& Play(bool kick) {
        auto* g = Open("game1")->Get<GameMgr_1>();
        for (int f = 0; f < 60 * 36; ++f) {
            if (kick) {
                auto bad = [](GameMgr_1::Side& s) {
                    return s.target && !s.swinging && s.target->name().find('-') != std::string::npos;
                };
                if (bad(g->left)) g->OnClickLeft();
                if (bad(g->right)) g->OnClickRight();
            }
            app->Step(1 / 60.0f);
        }
        return *g;
    }
    int Final(GameMgr_1& g) { return Settle(g._score, g._amountBad, g._badCount).finalScore; }

    pf::Object* root = nullptr;
};

TEST_F(CatchGameTest, KickingTheBadItemsClearlyBeatsNoTaps) {
    L::SetInt("Room_N", 1);
    GameMgr_1& idle = Play(false);
    int idleScore = Final(idle);
    EXPECT_GT(idle._badCount, idle._amountBad * 3 / 4);  // untouched, nearly every bad item falls through
    EXPECT_GT(idle.parkedItems(), 0u);
    app->world().Destroy(&idle.object());
    L::SetFloat("point", 10);
    GameMgr_1& player = Play(true);
    int playerScore = Final(player);
    EXPECT_GT(playerScore, idleScore + 15'000) << idleScore << " against " << playerScore;
    EXPECT_LT(player._badCount, player._amountBad / 2);
    EXPECT_TRUE(player.resultWin->activeSelf());
    EXPECT_FLOAT_EQ(L::GetFloat("point"), 10 + player.reward);
}

TEST_F(CatchGameTest, TheFeeIsPaidOnlyInFullAndOnce) {
    L::SetInt("Room_N", 2);
    Wallet::SaveMoney(599'999);
    Open("opengame2");
    app->Step(1 / 60.0f);
    auto* win = app->world().FindComponent<Game2Win>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->cost, 600'000);
    win->ClickOk();
    app->Step(1 / 60.0f);
    EXPECT_EQ(Wallet::LoadMoney(), 599'999);
    EXPECT_EQ(app->world().FindComponent<GameMgr_1>(), nullptr);
    Wallet::SaveMoney(1'200'000);
    win->ClickOk();
    win->ClickOk();  // a second tap before the window has gone
    app->Step(1 / 60.0f);
    EXPECT_EQ(Wallet::LoadMoney(), 600'000);
    EXPECT_NE(app->world().FindComponent<GameMgr_1>(), nullptr);
    EXPECT_EQ(app->world().FindComponent<Game2Win>(), nullptr);
}

}  // namespace
