// The lottery against replies as the server sends them: grants, refunds by rarity, the charge after them,
// and replies that give nothing.
#include "cashshop/lottery.h"
#include "cash_fixture.h"
#include "cashshop/quests.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

// These tests play the server's part in a lottery draw. Confirming a draw queues a randomTool
// request; the test takes it from the queue and calls its callback with a reply of its own, at
// once or after changing the game in between. The panel then grants new items, refunds owned ones
// and charges the stake, and the results are read from the save and the panel's tiles. ReadDraw,
// which picks the usable records out of a reply, is also tested alone.
class LotteryTest : public CashTest {
  protected:
    // The balances go into the save before the scene loads. Calling this again in one test loads
    // the scene afresh, so an earlier panel reference must not be used afterwards.
    TreasureConsole& Open(int64_t money, int gems) {
        L::SetInt("present", 1);
        L::SetString("final_money2", std::to_string(money));
        L::SetInt("gem2", gems);
        Load("newone");
        On<QuestControll>("QuestControll").OpenTreasure();
        return On<TreasureConsole>("treasurePanel");
    }
    // Confirms a draw and answers its request with the reply.
    void Draw(TreasureConsole& panel, void (TreasureConsole::*ask)(), const std::string& reply) {
        (panel.*ask)();
        panel.ButtonSecondaryConfirm(true);
        // Taking the request removes it from the queue, so each draw is answered once and a later
        // Take cannot find it again.
        auto request = Take(N::HttpType::randomTool);
        ASSERT_TRUE(request);
        lastQuery = request->value;
        request->callback(reply);
    }
    // Builds the JSON array a draw returns. The text starts as one bracket, so a size above 1
    // means a record is already there and a comma is needed.
    static std::string Reply(std::initializer_list<int> ids) {
        std::string text = "[";
        for (int id : ids)
            text +=
                (text.size() > 1 ? "," : "") + std::string(R"({"name":"x","id":)") + std::to_string(id) + "}";
        return text + "]";
    }
    int Tiles(TreasureConsole& panel) { return static_cast<int>(panel.itemObjectFather->childCount()); }
    std::string lastQuery;
};

TEST_F(LotteryTest, AGoldDrawGrantsNewItemsRefundsOwnedOnesThenChargesAndRaisesThePrice) {
    // With 3 earlier draws the price is 500,000; the fourth raises it to 700,000.
    L::SetInt("goldRentNumber", 3);
    L::SetInt("pet_14", 1);            // A: 150,000 back
    L::SetInt("cash_hair_Man_N9", 1);  // C: 30,000 back
    TreasureConsole& panel = Open(500'000, 0);
    EXPECT_EQ(panel.GetGoldCost(), 500'000);
    // Of the five items, 3014 and 2009 are owned already. The balance ends at 500,000 + 150,000 +
    // 30,000 - 500,000 = 180,000, and the refunded items still get their tiles.
    Draw(panel, &TreasureConsole::ButtonGoldLottery, Reply({3014, 2009, 1017, 4001, 2045}));
    EXPECT_NE(lastQuery.find("man="), std::string::npos);
    EXPECT_EQ(Tiles(panel), 5);
    EXPECT_EQ(L::GetString("final_money2"), "180000");
    EXPECT_EQ(L::GetInt("goldRentNumber"), 4);
    EXPECT_EQ(panel.goldText->text(), "700000");
    EXPECT_EQ(L::GetInt("cont_m_clothse[17]"), 1);
    EXPECT_EQ(L::GetInt("cash_hair_Woman_N4"), 1);
    EXPECT_EQ(L::GetInt("HowmanyPETOK"), 0);  // the owned pet is not counted again
    EXPECT_EQ(L::GetInt("ClotheBuyOK2"), 1);
    EXPECT_EQ(panel.repetitiveNumber, 2);
    EXPECT_EQ(panel.repetitiveGoldAll, 180'000);
    panel.ButtonConfirm();
    // The tiles are counted only after a frame has run. The duplicate count stays readable in its
    // label after the confirm.
    Frame();
    EXPECT_EQ(Tiles(panel), 0);
    EXPECT_EQ(panel.repetitiveNumberText->text(), "重复道具数量：2");
}

TEST_F(LotteryTest, RepliesThatGiveNothingChargeNothing) {
    // In turn: no text, an empty array, no JSON, an object in place of an array, and an array
    // whose first id is not in the table and whose second is a string.
    const std::string replies[] = {"", "[]", "not json", R"({"id":3014})",
                                   R"([{"name":"?","id":9999},{"id":"3014"}])"};
    for (const std::string& reply : replies) {
        // 600 gems cover the stake, so an unchanged balance means the reply was not charged, not
        // that the draw was refused.
        TreasureConsole& panel = Open(0, 600);
        Draw(panel, &TreasureConsole::ButtonGemLottery, reply);
        EXPECT_EQ(L::GetInt("gem2"), 600) << reply;
        EXPECT_EQ(Tiles(panel), 0) << reply;
        EXPECT_FALSE(panel.awardObject->activeSelf()) << reply;
    }
}

TEST_F(LotteryTest, AnOwnedItemOfNoKnownRarityRefundsNothing) {
    TreasureConsole& panel = Open(0, 0);
    ItemMenu odd = Row(2009);
    panel.Repetitive(odd, nullptr);  // C
    // An unlisted rarity still counts as a duplicate, giving 2, but adds nothing to the 30,000 of
    // the C item.
    odd.ItemLevel = "SS";
    panel.Repetitive(odd, nullptr);
    EXPECT_EQ(L::GetString("final_money2"), "30000");
    EXPECT_EQ(panel.repetitiveNumber, 2);
}

TEST_F(LotteryTest, ShortOfTheStakeNothingIsSentAndAReplyAfterSpendingIsDropped) {
    // Both balances are too low for their draw. For gems the edge is exact: 499 is refused here
    // and 500 is accepted below.
    TreasureConsole& panel = Open(99'999, 499);
    panel.ButtonGoldLottery();
    panel.ButtonSecondaryConfirm(true);
    panel.ButtonGemLottery();
    panel.ButtonSecondaryConfirm(true);
    EXPECT_FALSE(Take(N::HttpType::randomTool));
    EXPECT_EQ(panel.tipText->text(), "宝石不足！");
    L::SetInt("gem2", 500);
    panel.ButtonGemLottery();
    panel.ButtonSecondaryConfirm(true);
    auto request = Take(N::HttpType::randomTool);
    ASSERT_TRUE(request);
    L::SetInt("gem2", 100);  // spent elsewhere while the draw was on its way
    // The balance is checked again when the reply arrives: 100 gems no longer cover the stake, so
    // the item is withheld along with the charge.
    request->callback(Reply({3014}));
    EXPECT_EQ(L::GetInt("gem2"), 100);
    EXPECT_EQ(L::GetInt("pet_14"), 0);
}

TEST_F(LotteryTest, TheAdDrawRestsFromItsConfirmAndAsksForOneItemWithoutASex) {
    L::SetInt("InspireBanner", 1);  // rewards without an ad
    TreasureConsole& panel = Open(0, 0);
    // Both values are read after the scene has loaded, so the checks below measure only what the
    // draw itself changes.
    const int petsBefore = L::GetInt("HowmanyPETOK2", 0), currentBefore = L::GetInt("Pet_N", 100);
    EXPECT_TRUE(panel.Button_AD->Get<pf::Button>()->interactable());
    Draw(panel, &TreasureConsole::ButtonAD, Reply({3014}));
    EXPECT_NE(lastQuery.find("amount=1"), std::string::npos);
    EXPECT_EQ(lastQuery.find("man="), std::string::npos);
    EXPECT_FALSE(panel.Button_AD->Get<pf::Button>()->interactable());
    EXPECT_TRUE(net->HaveTime("freedTreasure_ad"));
    EXPECT_EQ(L::GetInt("pet_14"), 1);
    EXPECT_EQ(L::GetInt("HowmanyPETOK2", 0), petsBefore + 1);
    // A drawn pet is owned, not worn: a player without a pet still has none walking in the room.
    EXPECT_EQ(L::GetInt("PetBuyOK"), 0);
    EXPECT_EQ(L::GetInt("Pet_N", 100), currentBefore);
    pf::Object* walker = world().FindWithTag("pet");  // a hidden pet is not found at all
    EXPECT_TRUE(!walker || !walker->FindChild("figure")->activeSelf());
}

TEST_F(LotteryTest, AReplyAfterThePanelIsGoneIsDropped) {
    TreasureConsole& panel = Open(0, 500);
    panel.ButtonGemLottery();
    panel.ButtonSecondaryConfirm(true);
    auto request = Take(N::HttpType::randomTool);
    ASSERT_TRUE(request);
    // Loading another scene destroys the panel while the request still holds its callback. The
    // callback must notice this and touch nothing, and the panel reference is dead from here on.
    Load("Cashshop");
    request->callback(Reply({3014}));
    EXPECT_EQ(L::GetInt("gem2"), 500);
    EXPECT_EQ(L::GetInt("pet_14"), 0);
}

TEST(ReadDraw, KeepsRecordsWithANumericIdInOrder) {
    // The string id and the bare 7 are skipped without ending the read, so the record after them
    // becomes the second item.
    const auto items = ReadDraw(R"([{"name":"a","id":1},{"id":"2"},7,{"name":"c","id":3}])");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 1);
    EXPECT_EQ(items[1].name, "c");
}

}  // namespace
