// The cash shop scene: what each offer takes and gives, and that a refused or repeated press changes nothing.
#include "cash_fixture.h"
#include "cashshop/cash_cont.h"
#include "home/char_state.h"
#include "home/home_menu.h"
#include "platform/ui/button.h"
#include "shops/checkout.h"

namespace {

class ShopTest : public CashTest {
  protected:
    void Open(int gems, int64_t money = 0) {
        L::SetInt("gem2", gems);
        L::SetString("final_money2", std::to_string(money));
        Load("Cashshop");
    }
    CashCont& shop() { return On<CashCont>("Canvas"); }
    bool NoticeShown() { return shop().Notice_nogem && shop().Notice_nogem->activeSelf(); }
};

TEST_F(ShopTest, ThePermanentItemsAndTheSexChangeTakeTheirPriceOnceAndRefuseWhenShort) {
    struct Case {
        void (CashCont::*preview)();
        int gems, gemsAfter;
        const char* key;
    };
    const Case cases[] = {
        {&CashCont::AlbaPay_btn, 500, 0, "Albapaybuff"}, {&CashCont::Timebuff_btn, 500, 0, "BUff_Purchase"},
        {&CashCont::Changesex_btn, 200, 0, "Sex"},       {&CashCont::AlbaPay_btn, 499, 499, nullptr},
        {&CashCont::Changesex_btn, 199, 199, nullptr},
    };
    for (const Case& c : cases) {
        L::DeleteAll();
        L::GameDifficulty = 0;
        Open(c.gems);
        (shop().*c.preview)();
        shop().Confirm_Buy_Btn();
        EXPECT_EQ(L::GetInt("gem2"), c.gemsAfter) << c.gems;
        EXPECT_EQ(NoticeShown(), c.key == nullptr) << c.gems;
        // Refused, the window stays open; bought, it closes.
        EXPECT_EQ(shop().ConfirmWindow->activeSelf(), c.key == nullptr);
        if (c.key) {
            EXPECT_EQ(L::GetInt(c.key), 1) << c.key;
        }
    }
    EXPECT_EQ(L::GetInt("Q_BuffN"), 0);
}

TEST_F(ShopTest, ASexChangeSwitchesOnceAndPutsTheDefaultLooksOn) {
    L::SetInt("Sex", 1);
    L::SetInt("Hair_N", 7);
    L::SetInt("Clothes_N", 12);
    Open(400);
    for (int expected : {0, 1}) {
        shop().Changesex_btn();
        shop().Confirm_Buy_Btn();
        EXPECT_EQ(L::GetInt("Sex"), expected);
        EXPECT_EQ(Char::Sex, expected);
        EXPECT_EQ(L::GetInt("Hair_N"), 0);
        EXPECT_EQ(L::GetInt("Clothes_N"), 0);
    }
    EXPECT_EQ(L::GetInt("gem2"), 0);
    ASSERT_TRUE(Take(N::HttpType::getIsLogin));
    ASSERT_TRUE(Take(N::HttpType::getIsLogin));
}

TEST_F(ShopTest, ARefusedMoneyRowCanBeConfirmedAgainOnceTheGemsAreThereAndPaysEachTime) {
    Open(10, 1000);
    shop().Btn_Moneyshop();
    const ItemMenu& row = Row(5017);  // 200,000 for 20 gems
    shop().Money_buy(row, nullptr);
    shop().Confirm_Buy_Btn();
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(L::GetString("final_money2"), "1000");
    EXPECT_EQ(CashCont::Item_N, 5);
    L::SetInt("gem2", 45);
    shop().Confirm_Buy_Btn();
    shop().Money_buy(row, nullptr);
    shop().Confirm_Buy_Btn();
    EXPECT_EQ(L::GetInt("gem2"), 5);
    EXPECT_EQ(L::GetString("final_money2"), "401000");
    // After an exchange the confirm has nothing left to buy.
    EXPECT_EQ(CashCont::Item_N, 11);
    shop().Confirm_Buy_Btn();
    EXPECT_EQ(L::GetString("final_money2"), "401000");
}

TEST_F(ShopTest, TheMoneyTabBuildsItsSixRowsOnce) {
    Open(0);
    shop().Btn_Moneyshop();
    shop().Btn_Itmeshop();
    shop().Btn_Moneyshop();
    EXPECT_EQ(shop().Scr_Moneyshop->child(0)->childCount(), 6u);
}

TEST_F(ShopTest, TheFixedExchangesPayTheirTable) {
    struct Case {
        int row, gems;
        const char* money;
    };
    const Case cases[] = {{0, 100, "1000000"}, {5, 3000, "1000000000"}, {3, 1199, "0"}};
    for (const Case& c : cases) {
        L::DeleteAll();
        Open(c.gems);
        shop().Exchange(c.row);
        EXPECT_EQ(L::GetString("final_money2"), c.money) << c.row;
    }
}

TEST_F(ShopTest, ThePackDialogStaysForTheNextPackAndEachPackSellsOnce) {
    L::SetInt("Sex", 0);
    for (int i = 0; i < 5; ++i) L::SetInt("car_stallBuy" + std::to_string(i), 1);
    Open(3999);
    auto confirm = [&](void (CashCont::*choose)()) {
        (shop().*choose)();
        shop().Alert_sex_cash_obj->Get<nomoreads>()->Yes_buy();
        EXPECT_FALSE(shop().Alert_sex_cash_obj->activeSelf());
    };
    confirm(&CashCont::Select_Limit_car);
    EXPECT_EQ(L::GetInt("gem2"), 1999);
    EXPECT_EQ(L::GetInt("car_park_num19"), 1);
    EXPECT_EQ(L::GetInt("car_stallBuy5"), 1);
    EXPECT_EQ(L::GetInt("car_stallBuy6"), 0);
    EXPECT_EQ(L::GetString("final_money2"), "10000000");
    EXPECT_EQ(s3_7::CarBuyOK, 1);
    // The dialog is there again for the clothes pack; it needs 1000 gems.
    confirm(&CashCont::Select_Limit_clothes_m);
    EXPECT_EQ(L::GetInt("gem2"), 999);
    EXPECT_EQ(L::GetInt("cont_m_clothse[47]"), 1);
    EXPECT_EQ(L::GetInt("cash_hair_Man_N39"), 1);
    EXPECT_FLOAT_EQ(L::GetFloat("SaleMonthLife_M"), 0.014f);
    for (const char* key : {"ClotheBuyOK", "ClotheBuyOK2", "HairBuyOK", "HairBuyOK2"})
        EXPECT_EQ(L::GetInt(key), 1) << key;
    EXPECT_EQ(s3_7::ClotheBuyOK, 1);
    EXPECT_EQ(s3_7::HairBuyOK, 1);
    EXPECT_EQ(L::GetInt("limit_pac_2"), 1);
    EXPECT_EQ(L::GetInt("limit_pac_4"), 1);
    // Bought, a pack cannot be bought again, not even by a second yes.
    L::SetInt("gem2", 5000);
    shop().Limit_luxury_pack();
    shop().Limit_clothes_m();
    EXPECT_EQ(L::GetInt("gem2"), 5000);
}

TEST_F(ShopTest, AClothesPackAddsNoDiscountToAnOwnerOfOutfit48) {
    L::SetInt("Sex", 1);
    L::SetInt("cont_w_clothse[48]", 1);
    Open(1000);
    shop().Limit_clothes_w();
    EXPECT_FLOAT_EQ(L::GetFloat("SaleMonthLife_W"), 0);
    EXPECT_EQ(L::GetInt("cont_w_clothse[47]"), 1);
    EXPECT_EQ(L::GetInt("cash_hair_Woman_N39"), 1);
}

TEST_F(ShopTest, TheBackButtonReturnsWhereTheShopWasOpened) {
    struct Case {
        const char* from;
        const char* scene;
        int loadNum;
    };
    const Case cases[] = {
        {"newone", "newone", 9}, {"1-4", "newone2", 6}, {"3-1", "newone2", 2}, {"3-5", "newone2", 9}};
    for (const Case& c : cases) {
        Open(0);
        scene_controll_2::load_num = 9;
        CashCont::Scene_String = c.from;
        shop().Backbtn();
        EXPECT_EQ(scene_controll_2::load_num, c.loadNum) << c.from;
        // The scene is asked for; loading it is the frame's end.
        Frame();
        EXPECT_EQ(world().sceneName(), c.scene) << c.from;
    }
}

// The shop's own bridge asks for the ad; the player goes home while it plays, and the home's bridge hears
// that it was watched (a repeated message pays nothing more). Each scene has a bridge of its own.
TEST_F(ShopTest, AWatchedAdPaysItsGemsOnceWhicheverSceneHearsOfIt) {
    Open(0);
    shop().FreeGem_btn();
    shop().Confirm_Buy_Btn();
    EXPECT_EQ(host.calls.back(), "ShowRewardAd");
    // The gem button rests from the confirm on.
    EXPECT_TRUE(net->HaveTime(N::key_freed_gem_btn));
    L::SetInt("present", 1);  // no welcome gems at home
    Load("newone");
    ASSERT_TRUE(Host::Send("WholeClass", "OnAdShowCallBack"));
    ASSERT_TRUE(Host::Send("WholeClass", "OnAdShowCallBack"));
    EXPECT_EQ(L::GetInt("gem2"), 2);
}

// The desktop host holds the message while no bridge is there to take it, and hands it to the next one.
TEST_F(ShopTest, AnAdWatchedWhileNoSceneHasABridgeWaitsForTheNextBridge) {
    Host::SetActivity(&DesktopHost::Get());
    Open(0);
    shop().FreeGem_btn();
    shop().Confirm_Buy_Btn();
    Load("ending");
    Frame();
    DesktopHost::Get().AdFinished(true);
    Frame();
    EXPECT_EQ(L::GetInt("gem2"), 0);
    L::SetInt("present", 1);
    Load("newone");
    Frame();
    EXPECT_EQ(L::GetInt("gem2"), 2);
    Frame();
    EXPECT_EQ(L::GetInt("gem2"), 2);
}

TEST_F(ShopTest, ASpeedRewardStartsItsBoostAndCountsForTheBuffQuest) {
    L::SetInt("InspireBanner", 1);
    Open(0);
    shop().FreeTimebuff_btn();
    shop().Confirm_Buy_Btn();
    EXPECT_EQ(L::GetInt("Q_BuffN"), 1);
    EXPECT_EQ(L::GetInt(N::key_freebuff_buffer), 1);
    EXPECT_TRUE(net->HaveTime(N::key_freed_buffer_btn));
    EXPECT_TRUE(net->HaveTime(N::key_freed_buffer_time));
    EXPECT_FALSE(shop().freeItem[1]->Get<pf::Button>()->interactable());
}

}  // namespace
