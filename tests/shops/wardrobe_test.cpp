// The pet shop, the clothes shop and the hair salon against a real save: what a card puts on preview and
// pending, what Buy lets through, and what the checkout records.
#include <gtest/gtest.h>

#include "companions/pet.h"
#include "home/char_state.h"
#include "home/home_menu.h"
#include "life/fee_cont.h"
#include "looks/head.h"
#include "looks/outfit_layer.h"
#include "looks/previews.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/catalogue.h"
#include "shops/checkout.h"
#include "shops/clothes_shop.h"
#include "shops/hair_salon.h"
#include "shops/pending_price.h"
#include "support/game_test.h"
#include "town/dressing_room.h"

namespace {

using L = LocalDataManager;
constexpr float kFrame = 1 / 60.0f;

float Percent(int kind, int index) {
    const ItemMenu* row = game_test::Tables()->GetItemByType(kind, index);
    return row ? ItemPercent(*row) : -1;
}

class WardrobeTest : public game_test::GameTest {
  protected:
    void SetUp() override {
        OpenGameWithTables();
        s3_7::price = s3_7::price_gem = 0;
        FeeCont::SaleMonthLife_M = FeeCont::SaleMonthLife_W = 0;
    }
    void TearDown() override {
        TxtManager::Instance = nullptr;
        GameTest::TearDown();
    }
    // The street, then one shop by its shopfront, on a save with this sex and wallet.
    void OpenShop(const char* handler, int sex, int64_t money, int gems = 0) {
        L::SetInt("Sex", sex);
        Char::Sex = sex;
        L::SetString("final_money2", std::to_string(money));
        L::SetInt("gem2", gems);
        scene_controll_2::load_num = 2;
        ASSERT_TRUE(app->world().LoadSceneNow("newone2"));
        app->Step(kFrame);
        Tap(std::string("3-1/btn_") + handler);
        app->Step(kFrame);
    }
    pf::Object* Find(const std::string& path) { return FindPath(path); }
    void Tap(const std::string& path) {
        pf::Object* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->Get<pf::Button>()->Click();
    }
    bool Shown(const std::string& path) {
        pf::Object* o = Find(path);
        return o && o->activeSelf();
    }
    bool Tappable(const std::string& path) { return Find(path)->Get<pf::Button>()->interactable(); }
    const pf::AnimController* Playing(const std::string& path) {
        return Find(path)->Get<pf::Animator>()->controller();
    }
    // Buy, then Yes when the confirm panel asks.
    void BuyAndConfirm(const std::string& buy) {
        Tap(buy);
        ASSERT_TRUE(Shown("notice7")) << "the confirm panel";
        Tap("notice7/window/yes");
        app->Step(kFrame);
    }
};

TEST(Catalogue, EveryPriceIsTheItemTablesPriceInItsCurrency) {
    const TxtManager& t = *game_test::Tables();
    auto check = [](const ItemMenu* row, catalogue::Price p, const std::string& what) {
        ASSERT_NE(row, nullptr) << what;
        const bool gems = row->moneyType == 1;
        EXPECT_EQ(std::stoll(row->money), gems ? p.gems : p.money) << what;
        EXPECT_EQ(gems ? p.money : p.gems, 0) << what << ": one currency only";
    };
    for (int sex : {0, 1}) {
        for (int n = 1; n < catalogue::kOutfits; ++n)
            check(t.GetItemByType(0, previews::OutfitRow(n, sex)), catalogue::Outfit(n),
                  "outfit " + std::to_string(n) + " sex " + std::to_string(sex));
        for (int i = 0; i < catalogue::kHairstyles; ++i)
            check(t.GetItemByType(1, previews::HairstyleRow(i, sex)), catalogue::Hairstyle(i),
                  "hairstyle " + std::to_string(i) + " sex " + std::to_string(sex));
    }
    for (int p = 0; p < catalogue::kPets; ++p)
        if (catalogue::Pet(p).money || catalogue::Pet(p).gems)
            check(t.GetItemByType(2, p), catalogue::Pet(p), "pet " + std::to_string(p));
    EXPECT_EQ(previews::HairstyleRow(36, 1), 77) << "a woman's hairstyle reads her own row, 2041 + i";
    EXPECT_EQ(previews::HairstyleRow(41, 1), 2201);
}

// The cards and the purchase read one table: every card shows the price Buy asks, in its currency, and the
// outfit for nothing shows none; so do the pet cards, of the pets sold here.
TEST_F(WardrobeTest, EveryShopCardShowsTheCataloguesPriceInItsCurrency) {
    auto showsPrice = [&](const std::string& card, catalogue::Price p) {
        EXPECT_EQ(Find(card + "/price/text")->Get<pf::Label>()->text(),
                  StringExtensions::Format("{0:n0}", p.gems ? p.gems : p.money))
            << card;
        EXPECT_EQ(Find(card + "/price/icon")->Get<pf::Image>()->sprite(),
                  pf::Resources::GetSprite(p.gems ? "emoji/💎" : "emoji/🪙"))
            << card;
    };
    struct Shop {
        const char* handler;
        const char* list;  // the man's list; the woman's ends in "woman"
        int items;
        catalogue::Price (*price)(int);
    };
    const Shop shops[] = {{"clothes_shop", "3-5/clo_", catalogue::kOutfits, catalogue::Outfit},
                          {"hair_shop", "3-6/panel_", catalogue::kHairstyles, catalogue::Hairstyle}};
    for (const Shop& shop : shops) {
        for (int sex : {0, 1}) {
            OpenShop(shop.handler, sex, 0);
            const std::string list = shop.list + std::string(sex ? "woman" : "man") + "/list/";
            ASSERT_NE(Find(list + std::to_string(shop.items - 1)), nullptr) << list << ": one card per item";
            EXPECT_EQ(Find(list + std::to_string(shop.items)), nullptr) << list << ": and no more";
            for (int n = 0; n < shop.items; ++n) {
                const std::string card = list + std::to_string(n);
                const catalogue::Price p = shop.price(n);
                pf::Object* price = Find(card + "/price");
                ASSERT_EQ(price != nullptr, p.money || p.gems) << card;
                if (price) showsPrice(card, p);
            }
        }
    }
    OpenShop("pet_shop", 0, 0);
    int sold = 0;
    for (int pet = 0; pet < catalogue::kPets; ++pet) {
        const catalogue::Price p = catalogue::Pet(pet);
        if (!p.money && !p.gems) continue;
        showsPrice("3-7/pets/list/" + std::to_string(pet), p);
        ++sold;
    }
    EXPECT_EQ(sold, 22) << "pets 0 to 19 for money, 21 and 22 for gems";
}

TEST_F(WardrobeTest, NoPetIsNinetyNineOrAHundredAndResetShowsNothingThen) {
    L::SetInt("Death_Count", 12);
    L::SetInt("PetBuyOK", 1);  // a pet was owned once: 100 is what the room leaves when it is gone
    for (int none : {99, 100}) {
        L::SetInt("Pet_N", none);
        OpenShop("pet_shop", 1, 1'000'000);
        Tap("3-7/pets/list/3");
        EXPECT_EQ(Playing("3-7/pet_load"), pf::Resources::GetAnim("pet_rabbit"));
        EXPECT_EQ(s3_7::price, 70'000);
        Tap("3-7/btn_reset");
        EXPECT_EQ(Playing("3-7/pet_load"), nullptr) << "current pet " << none;
        EXPECT_EQ(Find("3-7/pet_load")->Get<pf::Image>()->sprite(), nullptr) << "current pet " << none;
        EXPECT_EQ(s3_7::price, 0);
    }
}

TEST_F(WardrobeTest, DeathsUnlockPetsAndABoughtPetIsOwnedStampedAndCurrent) {
    L::SetInt("Death_Count", 75);
    OpenShop("pet_shop", 0, 200'000'000);
    EXPECT_TRUE(Tappable("3-7/pets/list/18"));
    EXPECT_FALSE(Tappable("3-7/pets/list/19")) << "75 deaths leave the kangaroo locked";
    EXPECT_FALSE(Tappable("3-7/pets/list/20")) << "the phoenix is not sold here";
    L::SetInt("Death_Count", 76);
    OpenShop("pet_shop", 0, 200'000'000);
    ASSERT_TRUE(Tappable("3-7/pets/list/19"));
    Tap("3-7/pets/list/19");
    EXPECT_EQ(Find("ConfirmWindow/nameConfirm")->Get<pf::Label>()->text(), "袋鼠");
    BuyAndConfirm("3-7/btn_buy");
    EXPECT_EQ(L::GetString("final_money2"), "0") << "exactly the price";
    EXPECT_EQ(L::GetInt("pet_19"), 1);
    EXPECT_EQ(L::GetInt("Pet_N"), 19);
    EXPECT_EQ(L::GetInt("PetBuyOK"), 1);
    EXPECT_FALSE(Tappable("3-7/pets/list/19"));
    EXPECT_EQ(Find("3-7/pets/list/19/stamp")->Get<pf::Image>()->sprite(), pf::Resources::GetSprite("hold_2"));
    // The owned stamp's word is shown as written, in pure red.
    const pf::Label* word = Find("3-7/pets/list/19/stamp/text")->Get<pf::Label>();
    EXPECT_EQ(word->text(), "Completion!");
    EXPECT_EQ(word->color, (pf::Color{1, 0, 0, 1}));
    Tap("3-7/btn_buy");
    EXPECT_TRUE(Shown("notice2")) << "nothing is pending after a purchase";
}

TEST_F(WardrobeTest, GemPetsAskForGemsAndTheFreePetIsTakenByItsButtonAlone) {
    OpenShop("pet_shop", 0, 0, 299);
    Tap("3-7/pets/list/21");
    EXPECT_EQ(s3_7::price_gem, 300);
    Tap("3-7/btn_buy");
    EXPECT_TRUE(Shown("notice9"));
    EXPECT_FALSE(Shown("notice7"));
    L::SetInt("gem2", 1'000);
    OpenShop("pet_shop", 0, 0, 1'000);
    Tap("3-7/pets/list/22");
    BuyAndConfirm("3-7/btn_buy");
    EXPECT_EQ(L::GetInt("gem2"), 0);
    EXPECT_EQ(L::GetInt("pet_22"), 1);
    EXPECT_EQ(Pet::Pet_N, 22);
    EXPECT_TRUE(Shown("3-7/pets/list/22/stamp"));

    // The phoenix's card is authored disabled; its handler alone makes it the current pet for nothing.
    Find("3-7")->Get<s3_7>()->PickPet(20);
    EXPECT_EQ(L::GetInt("Pet_N"), 20);
    EXPECT_EQ(L::GetInt("pet_20"), 0);
    Tap("3-7/btn_buy");
    EXPECT_TRUE(Shown("notice2"));
}

TEST_F(WardrobeTest, AnOutfitIsBoughtForItsSexRecordedAndItsDiscountAdded) {
    struct Case {
        int sex;
        int outfit;
        const char* list;
        const char* ownedKey;
        const char* saleKey;
        int gems;
    };
    const Case cases[] = {
        {1, 7, "clo_woman", "cont_w_clothse[7]", "SaleMonthLife_W", 0},
        {0, 49, "clo_man", "cont_m_clothse[49]", "SaleMonthLife_M", 60},
    };
    for (const Case& c : cases) {
        OpenShop("clothes_shop", c.sex, catalogue::Outfit(c.outfit).money, c.gems);
        const std::string card = std::string("3-5/") + c.list + "/list/" + std::to_string(c.outfit);
        Tap(card);
        EXPECT_EQ(Playing("3-5/clothse_load/clothes"),
                  pf::Resources::GetAnim(previews::Outfit(c.outfit, c.sex)));
        BuyAndConfirm("3-5/btn_buy");
        EXPECT_EQ(L::GetInt(c.ownedKey), 1) << c.outfit;
        EXPECT_EQ(L::GetInt("Clothes_N"), c.outfit);
        EXPECT_FALSE(Tappable(card));
        EXPECT_TRUE(Shown(card + "/owned"));
        // The town rebuilds the total from the outfits owned, so it is this outfit's discount alone.
        EXPECT_FLOAT_EQ(L::GetFloat(c.saleKey), Percent(0, previews::OutfitRow(c.outfit, c.sex)));
        EXPECT_FLOAT_EQ(c.sex == 1 ? FeeCont::SaleMonthLife_W : FeeCont::SaleMonthLife_M,
                        L::GetFloat(c.saleKey));
    }
    OpenShop("clothes_shop", 1, 0);
    EXPECT_FALSE(Tappable("3-5/clo_woman/list/7")) << "still owned when the shop opens again";
    EXPECT_EQ(Find("3-5/clo_woman/list/7/img_down")->child(1)->Get<pf::Label>()->text(),
              LocalDataManager::FloatText(Percent(0, 56) * 100) + "%");
}

TEST_F(WardrobeTest, AWomansHairstyleIsRecordedWithHerOwnRowAndTheWornStyleIsNotSoldAgain) {
    L::SetInt("Hair_N", 0);
    OpenShop("hair_shop", 1, 0, 120);
    EXPECT_EQ(Find("3-6/panel_woman/list/0/text_title")->Get<pf::Label>()->text(),
              game_test::Tables()->GetItemByType(1, 41)->ItemName);
    Tap("3-6/panel_woman/list/36");
    EXPECT_EQ(Playing("3-6/head_load/hair"), pf::Resources::GetAnim("Load_hair 77"));
    BuyAndConfirm("3-6/btn_buy");
    EXPECT_EQ(L::GetInt("Hair_N"), 36);
    EXPECT_EQ(L::GetInt("cash_hair_Woman_N36"), 1);
    EXPECT_EQ(L::GetInt("cash_hair_Man_N36"), 0);
    EXPECT_EQ(L::GetInt("gem2"), 0);
    EXPECT_FLOAT_EQ(L::GetFloat("minushairpoint_W"), Percent(1, 77));
    EXPECT_FLOAT_EQ(s3_7::minushairpoint_W, Percent(1, 77));

    // The reset puts the worn style back; Buy then turns it away, even with a price pending.
    L::SetString("final_money2", "10000000");
    OpenShop("hair_shop", 1, 10'000'000);
    Tap("3-6/panel_woman/list/36");
    Tap("3-6/btn_buy");
    EXPECT_TRUE(Shown("notice2"));
    EXPECT_FALSE(Shown("notice7"));
    Tap("3-6/btn_reset");
    Tap("3-6/panel_woman/list/2");
    Tap("3-6/btn_buy");
    EXPECT_TRUE(Shown("notice7")) << "an owned style that is not worn is for sale";
}

// After a purchase the confirm and done notices close, and the figure on the pedestal still wears what was
// bought: in the clothes shop, the hair salon and the pet shop alike.
// The preview holder goes with the notices, after a purchase and after a refusal of the pet shop's Buy, and
// the next card brings it back with its own look.
TEST_F(WardrobeTest, ThePreviewGoesWithTheNoticesAndTheNextCardBringsItBack) {
    struct Case {
        const char* shop;
        const char* card;
        const char* next;
        const char* buy;
        const char* holder;
        const char* layer;
        std::string look;
    };
    const Case cases[] = {
        {"clothes_shop", "3-5/clo_woman/list/3", "3-5/clo_woman/list/4", "3-5/btn_buy", "3-5/clothse_load",
         "3-5/clothse_load/clothes", previews::Outfit(4, 1)},
        {"hair_shop", "3-6/panel_woman/list/4", "3-6/panel_woman/list/5", "3-6/btn_buy", "3-6/head_load",
         "3-6/head_load/hair", previews::Hairstyle(5, 1)},
        {"pet_shop", "3-7/pets/list/0", "3-7/pets/list/21", "3-7/btn_buy", "3-7/pet_load", "3-7/pet_load",
         previews::Pet(21)},
    };
    for (const Case& c : cases) {
        OpenShop(c.shop, 1, 10'000'000);
        Tap(c.card);
        BuyAndConfirm(c.buy);
        Run(1.5f);
        EXPECT_FALSE(Shown("notice3")) << c.shop << ": the done notice closes";
        EXPECT_FALSE(Find(c.holder)->activeInHierarchy()) << c.shop << ": the preview goes with it";
        Tap(c.next);
        EXPECT_TRUE(Find(c.holder)->activeInHierarchy()) << c.shop;
        EXPECT_EQ(Playing(c.layer), pf::Resources::GetAnim(c.look)) << c.shop;
    }
    // The pet shop's refusal: too few gems for the winged horse, and the pen empties as the notice closes.
    Tap("3-7/btn_buy");
    EXPECT_TRUE(Shown("notice9"));
    Run(1.5f);
    EXPECT_FALSE(Shown("notice9"));
    EXPECT_FALSE(Find("3-7/pet_load")->activeInHierarchy());
}

// Money below 0 (a bill left it there) asks nothing of a gem-priced item: Buy opens the confirm panel
// alone, no refusal closes it a second later, and Yes takes the gems and leaves the money as it was.
TEST_F(WardrobeTest, AGemPriceAsksNothingOfMoneyBelowZero) {
    OpenShop("pet_shop", 0, -50'000, 1'000);
    Tap("3-7/pets/list/22");
    Tap("3-7/btn_buy");
    EXPECT_TRUE(Shown("notice7"));
    EXPECT_FALSE(Shown("notice1"));
    Run(1.5f);
    ASSERT_TRUE(Shown("notice7")) << "a refusal's close took the confirm panel away";
    Tap("notice7/window/yes");
    Run(1.5f);
    EXPECT_EQ(L::GetInt("gem2"), 0);
    EXPECT_EQ(L::GetString("final_money2"), "-50000");
    EXPECT_EQ(L::GetInt("pet_22"), 1);
}

// Every look and pet on sale, by either sex: each card's price, taken once in its own currency, and the item
// owned and worn afterwards.
TEST_F(WardrobeTest, EveryItemOnSaleIsBoughtAtItsPriceInItsCurrencyByEitherSex) {
    constexpr int64_t kRich = 2'000'000'000;
    constexpr int kGems = 100'000;
    auto buy = [&](const std::string& card, const std::string& buyButton, catalogue::Price price,
                   const std::string& what) {
        const int64_t money = Wallet::LoadMoney();
        const int gems = Wallet::LoadGems();
        Tap(card);
        EXPECT_EQ(s3_7::price, price.money) << what;
        EXPECT_EQ(s3_7::price_gem, price.gems) << what;
        BuyAndConfirm(buyButton);
        EXPECT_EQ(Wallet::LoadMoney(), money - price.money) << what;
        EXPECT_EQ(Wallet::LoadGems(), gems - price.gems) << what;
        EXPECT_FALSE(Tappable(card)) << what;
    };
    for (int sex : {0, 1}) {
        const std::string who = sex ? "woman " : "man ";
        OpenShop("clothes_shop", sex, kRich, kGems);
        for (int n = 1; n < catalogue::kOutfits; ++n) {
            const std::string list = sex ? "3-5/clo_woman/list/" : "3-5/clo_man/list/";
            buy(list + std::to_string(n), "3-5/btn_buy", catalogue::Outfit(n),
                who + "outfit " + std::to_string(n));
            EXPECT_EQ(L::GetInt((sex ? "cont_w_clothse[" : "cont_m_clothse[") + std::to_string(n) + "]"), 1);
            EXPECT_EQ(L::GetInt("Clothes_N"), n);
        }
        L::SetInt("Hair_N", 41);  // worn, so it is bought last, once another style is on
        OpenShop("hair_shop", sex, kRich, kGems);
        for (int step = 0; step < catalogue::kHairstyles; ++step) {
            const int i = step == catalogue::kHairstyles - 1 ? 41 : step;
            const std::string list = sex ? "3-6/panel_woman/list/" : "3-6/panel_man/list/";
            buy(list + std::to_string(i), "3-6/btn_buy", catalogue::Hairstyle(i),
                who + "hairstyle " + std::to_string(i));
            EXPECT_EQ(L::GetInt((sex ? "cash_hair_Woman_N" : "cash_hair_Man_N") + std::to_string(i)), 1);
            EXPECT_EQ(L::GetInt("Hair_N"), i);
        }
    }
    L::SetInt("Death_Count", 76);
    OpenShop("pet_shop", 0, kRich, kGems);
    for (int p = 0; p < catalogue::kPets; ++p) {
        const catalogue::Price price = catalogue::Pet(p);
        if (!price.money && !price.gems) continue;
        buy("3-7/pets/list/" + std::to_string(p), "3-7/btn_buy", price, "pet " + std::to_string(p));
        EXPECT_EQ(L::GetInt("pet_" + std::to_string(p)), 1);
        EXPECT_EQ(L::GetInt("Pet_N"), p);
    }
}

}  // namespace

namespace {

// The Buy button names the pending price: money first, gems when no money is pending, nothing when neither.
TEST(PendingPriceText, NamesWhatThePendingPurchaseCosts) {
    struct Case {
        int64_t money;
        int gems;
        const char* text;
    };
    for (const Case c : {Case{350'000, 0, "购买 350,000G"}, Case{0, 180, "购买 180宝石"},
                         Case{20'000, 300, "购买 20,000G"}, Case{0, 0, "购买"}, Case{-5, -1, "购买"}})
        EXPECT_EQ(PendingPrice::Text(c.money, c.gems), c.text) << c.money << " " << c.gems;
}

}  // namespace
