// Gift codes and the online reward: every grant lands in the wallet and the save together.
#include <optional>

#include "home/store_manager.h"
#include "host_fixture.h"
#include "online/item_keys.h"
#include "shell/wallet.h"

namespace {

// Redeem sends a code and answers it in the same call, so the grants are complete when it returns.
// The fixture's window stands for the coupon window, which a successful grant hides and a failed
// one leaves open.
class StoreTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        Make("vek", canvas);
        store = Make("StoreManager")->Add<StoreManager>();
        window = Make("CouponWindow", canvas);
    }
    // Redeems a code whose bundle the server answers with.
    void Redeem(const std::string& bundle) {
        store->SendActionCode("CODE", window);
        ASSERT_TRUE(Answer(N::HttpType::bundleActivationCode, bundle));
    }
    static std::string Bundle(const std::string& tools) {
        // The description mixes an ASCII comma with a full-width one, because the tip turns both
        // into line breaks.
        return R"({"bundle":{"name":"新生礼包","description":"一点心意,别嫌弃，真的"},"tools":[)" + tools +
               "]}";
    }
    StoreManager* store = nullptr;
    pf::Object* window = nullptr;
};

TEST_F(StoreTest, MoneyGemsAndLooksOfOneBundleAllReachTheWalletAndTheSave) {
    Wallet::SaveMoney(5'000'000);
    Wallet::SaveGems(10);
    // Money goes from 5,000,000 by 1,000,000 and the 200 for the repeated hairstyle to 6,000,200,
    // and gems from 10 to 40. Categories 7 and 55 grant nothing, and they do not spoil the rest of
    // the bundle.
    Redeem(Bundle(R"({"category":5,"amount":1000000},{"category":0,"toolId":2009},{"category":6,"amount":30},
                    {"category":0,"toolId":2009},{"category":1,"toolId":1101},{"category":2,"toolId":3014},
                    {"category":2,"toolId":3014},{"category":7,"amount":99},{"category":55,"amount":99})"));
    // The second hairstyle is owned already and pays 200; the second pet pays nothing.
    EXPECT_EQ(L::GetString("final_money2"), "6000200");
    // The static balance and the saved one are both checked, since a grant that updated just one
    // would show a wrong amount now or lose it at the next start.
    EXPECT_EQ(static_cast<int64_t>(WalletStatics::money), 6'000'200);
    EXPECT_EQ(L::GetInt("gem2"), 40);
    EXPECT_EQ(static_cast<int>(WalletStatics::gem), 40);
    EXPECT_EQ(L::GetInt("cash_hair_Man_N9"), 1);
    EXPECT_EQ(L::GetInt("cont_m_clothse[49]"), 1);
    EXPECT_EQ(L::GetInt("pet_14"), 1);
    EXPECT_FALSE(window->activeSelf());
    auto tip = TextsOf("tip3(Clone)");
    ASSERT_EQ(tip.size(), 3u);
    EXPECT_EQ(tip[1], "新生礼包");
    EXPECT_EQ(tip[2], "一点心意\n别嫌弃\n真的");
}

// Category 3 raises the four needs and category 4 their maxima: 20 + 5 = 25 and 50 + 10 = 60. A
// higher maximum does not refill the need, which stays at 25.
TEST_F(StoreTest, StatsAndMaximaGrowByTheAmountOnly) {
    for (const char* key : {"hp", "mp", "int", "happy"}) L::SetFloat(key, 20);
    for (const char* key : {"hp_Maxpoint", "mp_Maxpoint", "int_Maxpoint", "happy_Maxpoint"})
        L::SetFloat(key, 50);
    Redeem(Bundle(R"({"category":3,"amount":5},{"category":4,"amount":10})"));
    for (const char* key : {"hp", "mp", "int", "happy"}) EXPECT_FLOAT_EQ(L::GetFloat(key), 25) << key;
    for (const char* key : {"hp_Maxpoint", "mp_Maxpoint", "int_Maxpoint", "happy_Maxpoint"})
        EXPECT_FLOAT_EQ(L::GetFloat(key), 60) << key;
}

// For category 8 the amount is the house's number, not a quantity, and for category 9 the car's.
// Houses 0 and 18 leave Room_N at 3, while 5 is accepted; car 19 is accepted, while 20 and -1
// write no key.
TEST_F(StoreTest, AHouseSetsItsFurnitureAndAHouseOrCarOutOfRangeIsSkipped) {
    struct Case {
        int category, amount;
        const char* key;
        int expected;
    };
    const Case cases[] = {
        {8, 0, "Room_N", 3},          {8, 18, "Room_N", 3},         {8, 5, "Room_N", 5},
        {8, 5, "Bed_N", 13},          {8, 5, "Kitchen_N", 13},      {8, 5, "Toilet_N", 13},
        {8, 5, "Lv1_bed", 1},         {8, 5, "bed_num[1]", 1},      {8, 5, "bed_num[2]", 0},
        {8, 5, "toilet_num[0]", 1},   {9, 19, "car_park_num19", 1}, {9, 20, "car_park_num20", 0},
        {9, -1, "car_park_num-1", 0},
    };
    for (const Case& c : cases) {
        // The cases share one save, so Room_N goes back to 3 to show whether a house was skipped.
        // bed_num[2] starts at 1 because moving into house 5 must clear it as well as set
        // bed_num[1].
        L::SetInt("Room_N", 3);
        L::SetInt("bed_num[2]", 1);
        Redeem(Bundle(R"({"category":)" + std::to_string(c.category) + R"(,"amount":)" +
                      std::to_string(c.amount) + "}"));
        EXPECT_EQ(L::GetInt(c.key), c.expected) << c.category << " " << c.amount << " " << c.key;
    }
}

// Only a code the server refused is called wrong; a failed network or an answer that cannot be granted (one
// that would take away, or hold more than a wallet) is a network notice. Either way nothing is granted.
TEST_F(StoreTest, ARefusedFailedOrMalformedAnswerGrantsNothingAndKeepsTheWindowOpen) {
    Wallet::SaveMoney(100);
    Wallet::SaveGems(50);
    // A bundle is checked as a whole before any of it is paid: the 7 money ahead of the negative
    // gems must not arrive. 4,294,967,396 is 2^32 + 100, so cutting it to 32 bits would turn it
    // into a believable 100; it has to be refused while still wide.
    const struct {
        const char* what;
        std::optional<std::string> bundle;  // none: the request fails
        N::Failure why;
        const char* notice;
    } cases[] = {
        {"a refused code", std::nullopt, N::Failure::kRefused, StoreManager::kRefusedCode},
        {"no network", std::nullopt, N::Failure::kUnreachable, N::kNetworkNotice},
        {"tools that are no list", R"({"bundle":{"name":"x"},"tools":"many"})", {}, N::kNetworkNotice},
        {"no JSON", "not json at all", {}, N::kNetworkNotice},
        {"a grant that takes gems",
         Bundle(R"({"category":5,"amount":7},{"category":6,"amount":-1000000000})"),
         {},
         N::kNetworkNotice},
        {"more gems than a wallet holds",
         Bundle(R"({"category":6,"amount":2147483647})"),
         {},
         N::kNetworkNotice},
        {"a number no field holds", Bundle(R"({"category":5,"amount":4294967396})"), {}, N::kNetworkNotice},
        {"money taken", Bundle(R"({"category":5,"amount":-100})"), {}, N::kNetworkNotice},
        {"a need taken", Bundle(R"({"category":3,"amount":-20})"), {}, N::kNetworkNotice},
    };
    for (const auto& c : cases) {
        // The case's description doubles as the code, so no two rows send the same one.
        store->SendActionCode(c.what, window);
        if (c.bundle)
            ASSERT_TRUE(Answer(N::HttpType::bundleActivationCode, *c.bundle)) << c.what;
        else
            ASSERT_TRUE(Refuse(N::HttpType::bundleActivationCode, c.why)) << c.what;
        // The window stays open so that the player can try again, and the balances must still be
        // the 100 and 50 set before the loop.
        EXPECT_TRUE(window->activeSelf()) << c.what;
        EXPECT_EQ(L::GetString("final_money2"), "100") << c.what;
        EXPECT_EQ(L::GetInt("gem2"), 50) << c.what;
        std::vector<std::string> notices = TextsOf("tip2(Clone)");
        const std::string other =
            c.notice == N::kNetworkNotice ? StoreManager::kRefusedCode : N::kNetworkNotice;
        // The right notice has to appear exactly once and the other not at all, so showing both
        // would fail too.
        EXPECT_EQ(std::count(notices.begin(), notices.end(), c.notice), 1) << c.what;
        EXPECT_EQ(std::count(notices.begin(), notices.end(), other), 0) << c.what;
        // The notices are removed so that the next case counts from zero. The step of zero length
        // lets the world process the removal without game time passing.
        app->world().Walk([&](pf::Object& o) {
            if (o.name() == "tip2(Clone)") app->world().Destroy(&o);
            return true;
        });
        app->Step(0);
    }
}

// The wallet adds without overflowing: up to its limit, and gems down to 0.
TEST_F(StoreTest, GrantsStopAtTheWalletsLimit) {
    // Both balances start 5 below their limits, so the bundle overshoots and the sum is cut to the
    // limit. That differs from a single gem amount of 2147483647, which is refused as malformed.
    Wallet::SaveMoney(Wallet::kMoneyLimit - 5);
    Wallet::SaveGems(Wallet::kGemLimit - 5);
    Redeem(Bundle(R"({"category":5,"amount":2147483647},{"category":6,"amount":999999999})"));
    EXPECT_EQ(L::GetString("final_money2"), std::to_string(Wallet::kMoneyLimit));
    EXPECT_EQ(L::GetInt("gem2"), Wallet::kGemLimit);
    // Adding the largest values to a full wallet would overflow a plain sum; the balance has to
    // stay at the limit. INT32_MIN below likewise ends at 0 rather than at a negative balance.
    Wallet::AddGems(INT32_MAX);
    Wallet::AddMoney(INT64_MAX);
    EXPECT_EQ(Wallet::LoadGems(), Wallet::kGemLimit);
    EXPECT_EQ(Wallet::LoadMoney(), Wallet::kMoneyLimit);
    Wallet::AddGems(INT32_MIN);
    EXPECT_EQ(Wallet::LoadGems(), 0);
    // A saved balance past the limit (a damaged save) is read as the limit, so that adding to it still fits.
    L::SetInt("gem2", INT32_MAX);
    // The values are written straight to the save, because the point is the limit applied on
    // loading.
    L::SetString("final_money2", std::to_string(INT64_MAX));
    EXPECT_EQ(Wallet::LoadGems(), Wallet::kGemLimit);
    EXPECT_EQ(Wallet::LoadMoney(), Wallet::kMoneyLimit);
}

TEST_F(StoreTest, ADoubleTapSendsTheCodeOnceUntilItIsAnswered) {
    store->SendActionCode("TWICE", window);
    // The second tap comes while the first request is unanswered and queues nothing. A refusal
    // counts as an answer: Refuse takes the request off the queue and frees the store, so the
    // count of 1 below is the new request.
    store->SendActionCode("TWICE", window);
    EXPECT_EQ(Queued(N::HttpType::bundleActivationCode), 1);
    ASSERT_TRUE(Refuse(N::HttpType::bundleActivationCode));
    store->SendActionCode("TWICE", window);
    EXPECT_EQ(Queued(N::HttpType::bundleActivationCode), 1) << "an answered code could not be tried again";
}

// CheckVip comes before the confirmation in both halves, so that the store knows whether the
// member card is held. Without it, ButtonConfirm just starts an ad and the gems wait for
// OnAdShowCallBack.
TEST_F(StoreTest, TheSecondMemberCardTakesTheRewardWithoutAnAdOthersWatchOne) {
    OnlineAwardConsole* popup = Make("OnlineAwardPanel", canvas)->Add<OnlineAwardConsole>();
    // The fixture builds the bridge on first use, so this call makes sure it exists before the
    // popup needs it for the ad.
    Bridge();
    store->CheckVip();
    popup->ButtonConfirm();
    EXPECT_EQ(L::GetInt("gem2"), 0) << "paid before the ad";
    EXPECT_EQ(host.calls, std::vector<std::string>{"ShowRewardAd"});
    Bridge().OnAdShowCallBack();
    EXPECT_EQ(L::GetInt("gem2"), 2);

    L::SetInt("memberLevve_2", 1);
    store->CheckVip();
    popup->ButtonConfirm();
    popup->ButtonConfirm();
    // The two confirmations with the card add 4 gems to the 2 from the ad, and the host's record
    // still holds that one ad.
    EXPECT_EQ(L::GetInt("gem2"), 6);
    EXPECT_EQ(host.calls.size(), 1u);
}

// These keys hold ownership in the save, so a changed mapping would make players lose looks they
// own. The number in a key is not simply the end of the id: 1201 gives 49 but 1250 gives 1, and
// 2201 and 2101 both give 41, under different sexes.
TEST(ItemKeysTest, LooksAndPetsMapToTheirOwnershipKeys) {
    struct Case {
        const char* type;
        const char* id;
        int sex;
        const char* key;
    };
    const Case cases[] = {
        {"服饰", "1101", 0, "cont_m_clothse[49]"},
        {"服饰", "1250", 1, "cont_w_clothse[1]"},
        {"服饰", "1201", 1, "cont_w_clothse[49]"},
        {"发型", "2045", 1, "cash_hair_Woman_N4"},
        {"发型", "2201", 1, "cash_hair_Woman_N41"},
        {"发型", "2101", 0, "cash_hair_Man_N41"},
        {"宠物", "3014", 0, "pet_14"},
        {"车", "4003", 0, ""},
        {"服饰", "10", 0, ""},
    };
    for (const Case& c : cases) {
        ItemMenu row;
        row.ItemType = c.type;
        row.ItemID = c.id;
        row.sex = c.sex;
        auto owned = OwnershipOf(row);
        // A row without an ownership key reads as "": a car has none here, and neither has
        // clothing with the id 10.
        EXPECT_EQ(owned ? owned->key : "", c.key) << c.id;
    }
}

}  // namespace

namespace {

// A gifted pet is owned from then on, and never worn by the gift: a player without a pet still has none,
// and a player with one keeps walking it.
TEST_F(StoreTest, AGiftedPetIsOwnedButNeverBecomesTheCurrentPet) {
    struct Case {
        int petBuyOk, petN;
    };
    // The first case has no pet and the second walks pet 3; the gift must leave both fields as
    // they were.
    for (const Case c : {Case{0, 100}, Case{1, 3}}) {
        L::SetInt("PetBuyOK", c.petBuyOk);
        L::SetInt("Pet_N", c.petN);
        // Ownership is taken back before the gift, so that the second case cannot pass on the 1
        // left by the first.
        L::SetInt("pet_14", 0);
        Redeem(Bundle(R"({"category":2,"toolId":3014})"));
        EXPECT_EQ(L::GetInt("pet_14"), 1);
        EXPECT_EQ(L::GetInt("Pet_N"), c.petN);
        EXPECT_EQ(L::GetInt("PetBuyOK"), c.petBuyOk);
    }
}

}  // namespace
