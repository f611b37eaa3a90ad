// The idol window on the real home scene: one activity per window however the tabs are pressed, a pay that
// lands once, the rest that outlives the window, costumes and merchant items that are sold once, the energy
// refill, and the tables' lines as the window reads them.
#include <gtest/gtest.h>

#include "companions/idol/idol_cells.h"
#include "companions/idol/idol_mgr.h"
#include "companions/idol_rules.h"
#include "home/char_state.h"
#include "home/home_hub.h"
#include "online/network_control.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "support/game_test.h"

namespace {

using L = LocalDataManager;

TEST(IdolTables, LinesAndDamagedNumbers) {
    EXPECT_EQ(idol::SplitLines("a\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(idol::SplitLines("a\r\nb\n"), (std::vector<std::string>{"a", "b", ""}));
    struct Case {
        const char* line;
        idol::Bonus bonus;
        int price;
    };
    const Case cases[] = {
        {"0,20,0,10,30", {0, 20, 0, 10}, 30},
        {"5, 6 ,7,8,9", {5, 6, 7, 8}, 9},
        {"x,2,,4,y", {0, 2, 0, 4}, 0},  // a damaged cell is 0, so a damaged price sells nothing
        {"1,2", {1, 2, 0, 0}, 0},
        {"", {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const idol::ShopItem item = idol::ShopItemOf(c.line);
        EXPECT_EQ(item.bonus, c.bonus) << c.line;
        EXPECT_EQ(item.price, c.price) << c.line;
        EXPECT_EQ(idol::CostumeBonus(c.line), c.bonus) << c.line;
    }
    // A saved costume outside the wardrobe is worn as none.
    for (auto [saved, worn] : {std::pair{-1, -1}, {0, 0}, {9, 9}, {10, -1}, {77, -1}, {-5, -1}})
        EXPECT_EQ(idol::WornCostume(saved), worn) << saved;
}

// The shipped tables keep their contract: a costume a look, at most thirteen wares, four non-negative
// bonuses (and a price) a line, no empty line.
TEST(IdolTables, ShippedTablesKeepTheirShape) {
    pf::App app(game_test::FreshFolder(), true);
    const auto costumes = idol::SplitLines(pf::Resources::GetText("oxchar")->text());
    const auto wares = idol::SplitLines(pf::Resources::GetText("oxshop")->text());
    EXPECT_EQ(costumes.size(), static_cast<size_t>(idol::kCostumes));
    EXPECT_EQ(wares.size(), static_cast<size_t>(idol::kShopItems));
    for (const auto& line : costumes)
        for (int b : idol::CostumeBonus(line)) EXPECT_GE(b, 0) << line;
    for (const auto& line : wares) {
        const auto item = idol::ShopItemOf(line);
        EXPECT_GT(item.price, 0) << line;
        for (int b : item.bonus) EXPECT_GE(b, 0) << line;
    }
    for (int i = 0; i < idol::kActivityCount; ++i)
        EXPECT_EQ(
            idol::SplitLines(pf::Resources::GetText("activityViewerTalk" + std::to_string(i))->text()).size(),
            static_cast<size_t>(idol::kViewers));
}

class IdolTest : public game_test::GameTest {
  protected:
    static void SetUpTestSuite() { TxtManager::Instance = game_test::Tables(); }
    void SetUp() override {
        OpenGame();
        L::SetInt("present", 1);
        L::SetInt("idolOpen", 1);
        NetWorkControl::ResetForTest();
        ASSERT_TRUE(app->world().LoadSceneNow("newone"));
        app->world().CreateRoot("Service")->Add<NetWorkControl>();
        Run(0.1f);
    }
    // Whole seconds in frames of a tenth, so that each second gives the timer hub one tick.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) app->Step(0.1f);
    }
    IdolMgr* Open() {
        hub()->OpenOXTT();
        Run(0.1f);
        return IdolMgr::Instance.get();
    }
    ButtonCont* hub() { return app->world().FindComponent<ButtonCont>(); }
    Char* avatar() { return app->world().FindComponent<Char>(); }
    static bool Enabled(const pf::Ref<pf::Object>& o) { return o->Get<pf::Button>()->interactable(); }
    // Starts the board's activity and lets it play to its result.
    void Play(IdolMgr* idol) {
        idol->ClickBtn(2);
        idol->SelectActivity();
        Run(16);
    }
};

TEST_F(IdolTest, TabsAreDeadOnceAnActivityBeganAndItPaysOnce) {
    Wallet::SaveMoney(5'000'000);
    L::SetInt("idolActivityIndex", 1);  // the album sale
    IdolMgr* idol = Open();
    ASSERT_NE(idol, nullptr);
    idol->ClickBtn(2);
    idol->SelectActivity();
    Run(1);
    idol->ClickBtn(2);  // during the shuffle: no second board, no second start
    idol->SelectActivity();
    EXPECT_FALSE(Enabled(idol->work_startPlayBtn));
    EXPECT_EQ(L::GetInt("idolCharHp"), 98);
    Run(15);
    ASSERT_TRUE(idol->workItem[2]->activeSelf());
    const int64_t net = idol::Net(idol::kActivities[1], idol->_work_fansTotalPay);
    EXPECT_EQ(Wallet::LoadMoney(), 5'000'000 + net);
    idol->ActivityEnd();  // a late second report pays nothing more
    EXPECT_EQ(Wallet::LoadMoney(), 5'000'000 + net);
    EXPECT_EQ(L::GetInt("idolSales"), 1);
    EXPECT_EQ(L::GetString("idolRevenue"), std::to_string(net));
    EXPECT_EQ(L::GetInt("idolCharFans"), idol->_work_addFansNum);
    EXPECT_EQ(idol->work_zsr_txt->text(), Wallet::MoneyText(net));
}

TEST_F(IdolTest, TheRestOutlivesTheWindowAndThenANewRollIsOffered) {
    L::SetInt("idolActivityIndex", 3);
    IdolMgr* idol = Open();
    EXPECT_TRUE(avatar()->_stopMove);
    Play(idol);
    ASSERT_TRUE(app->world().FindComponent<NetWorkControl>()->HaveTime("free_idolActivityTime"));
    idol->CloseWin();
    idol->CloseWin();  // past the merchant, if he came
    Run(0.1f);
    EXPECT_EQ(IdolMgr::Instance.get(), nullptr);
    EXPECT_FALSE(avatar()->_stopMove);  // the window gave the avatar its legs back
    Run(300);
    idol = Open();
    idol->ClickBtn(2);
    EXPECT_FALSE(Enabled(idol->work_startPlayBtn));
    EXPECT_EQ(idol->work_title_txt->text(), "电台采访");
    idol->CloseWin();
    Run(610);  // the rest ends while no window listens
    idol = Open();
    idol->ClickBtn(2);
    EXPECT_TRUE(Enabled(idol->work_startPlayBtn));
    EXPECT_EQ(L::GetInt("idolActivityIndex", -9), -1);
    EXPECT_FALSE(app->world().FindComponent<NetWorkControl>()->HaveTime("free_idolActivityTime"));
}

TEST_F(IdolTest, TheSexIsWrittenAlsoWithACostumeOn) {
    L::SetInt("Sex", 1);
    Char::Sex = 1;
    L::SetInt("idolCharIndex", 3);
    IdolMgr* idol = Open();
    EXPECT_EQ(idol->ox_sex_txt->text(), "女");
    EXPECT_TRUE(idol->ox_char->activeSelf());
    EXPECT_FALSE(idol->ox_baseChar->activeSelf());
}

TEST_F(IdolTest, ACostumeIsSoldOnceAndAddsItsBonusOnce) {
    Char::Sex = 1;
    IdolMgr* idol = Open();
    idol->ClickBtn(1);
    Wallet::SaveMoney(999'999);
    idol->BuyClothes(3);
    EXPECT_EQ(L::GetInt("idolClothes13"), 0);
    EXPECT_EQ(L::GetInt("idolCharIndex", -1), -1);
    Wallet::SaveMoney(3'000'000);
    idol->BuyClothes(3);
    idol->BuyClothes(3);  // a second tap before the wardrobe redraws
    EXPECT_EQ(Wallet::LoadMoney(), 2'000'000);
    EXPECT_EQ(L::GetInt("idolClothes13"), 1);
    EXPECT_EQ(L::GetInt("idolCharIndex"), 3);
    const idol::Bonus bonus = idol::CostumeBonus(idol->_clothesInfo[3]);
    EXPECT_EQ(L::GetInt("idolCharSY"), 50 + bonus[idol::Vocal]);
    EXPECT_EQ(L::GetInt("idolCharZQ"), 50 + bonus[idol::Composition]);
    EXPECT_EQ(idol->_clothesList[3]->status(), IdolClothesItem::Worn);
    EXPECT_EQ(idol->_clothesList[2]->status(), IdolClothesItem::NotOwned);
    idol->SelectClothes(2);  // not owned: nothing changes
    EXPECT_EQ(L::GetInt("idolCharIndex"), 3);
    Char::Sex = 0;  // the other sex owns nothing yet
    idol->OpenClothes();
    EXPECT_EQ(idol->_clothesList[3]->status(), IdolClothesItem::NotOwned);
    EXPECT_EQ(idol->_clothesList.size(), static_cast<size_t>(idol::kCostumes));
}

TEST_F(IdolTest, TheMerchantSellsEachWareOnceForGems) {
    IdolMgr* idol = Open();
    idol->OpenShop();
    Run(0.1f);
    ASSERT_EQ(idol->shopGrid->childCount(), static_cast<size_t>(idol::kShopItems));
    auto* ware = idol->shopGrid->child(0)->Get<IdolShopItem>();
    Wallet::SaveGems(ware->_cost - 1);
    ware->BuyItem();
    EXPECT_EQ(L::GetInt("idolshop0"), 0);
    Wallet::SaveGems(ware->_cost * 2);
    ware->BuyItem();
    ware->BuyItem();
    EXPECT_EQ(Wallet::LoadGems(), ware->_cost);
    EXPECT_EQ(L::GetInt("idolshop0"), 1);
    EXPECT_EQ(L::GetInt("idolCharSY"), 50 + ware->num[idol::Vocal]);
    EXPECT_FALSE(ware->btn->Get<pf::Button>()->interactable());
}

TEST_F(IdolTest, NoEnergyOpensTheRefillWhichCostsTwoGems) {
    L::SetInt("idolCharHp", 1);
    IdolMgr* idol = Open();
    idol->ClickBtn(2);
    idol->SelectActivity();
    EXPECT_TRUE(idol->ResumeHpObj->activeSelf());
    EXPECT_FALSE(idol->playing());
    Wallet::SaveGems(1);
    idol->ConfirmResumeHp();
    EXPECT_EQ(L::GetInt("idolCharHp"), 1);
    Wallet::SaveGems(5);
    idol->SelectActivity();
    idol->ConfirmResumeHp();
    EXPECT_EQ(L::GetInt("idolCharHp"), 100);
    EXPECT_EQ(Wallet::LoadGems(), 3);
    EXPECT_FALSE(idol->ResumeHpObj->activeSelf());
}

}  // namespace

namespace {

// The scene of its own opens the window over the hall and goes home when it closes.
TEST_F(IdolTest, TheIdolSceneHoldsTheWindowAndClosesHome) {
    pf::ClearFaults();
    ASSERT_TRUE(app->world().LoadSceneNow("oxtt"));
    Run(0.2f);
    EXPECT_EQ(pf::Faults(), std::vector<std::string>{});
    IdolMgr* idol = IdolMgr::Instance.get();
    ASSERT_NE(idol, nullptr);
    EXPECT_EQ(idol->title->text(), "偶像之路");
    idol->CloseWin();
    Run(0.2f);
    EXPECT_EQ(app->world().sceneName(), "newone");
}

}  // namespace

namespace {

// The window swaps the home tune for the stage one and gives it back when it closes.
TEST_F(IdolTest, TheStageMusicPlaysWhileTheWindowIsOpen) {
    auto* music = app->world().Find("AudioCont")->Get<pf::AudioSource>();
    ASSERT_NE(music->clip, nullptr);
    const std::string home = music->clip->name();
    IdolMgr* idol = Open();
    ASSERT_NE(music->clip, nullptr);
    EXPECT_EQ(music->clip->name(), "music/idol");
    idol->CloseWin();
    EXPECT_EQ(music->clip->name(), home);
}

}  // namespace
