/*
 * Runs the prize draw panel, paid in gems or gold or free after an ad. A button records the kind
 * and asks; the confirm checks the balance, or starts the rest period and the ad, and then sends
 * the request. The server picks the items, and the reply is turned into tiles, grants and refunds
 * for duplicates. Payment is taken last, so a failed or empty draw costs nothing. Closing the
 * award view removes the tiles and shows the duplicate totals gathered during that draw.
 */
#include "cashshop/lottery.h"

#include <nlohmann/json.hpp>

#include "cashshop/cash_common.h"
#include "home/char_state.h"
#include "online/host_bridge.h"
#include "online/network_control.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

namespace {
using L = LocalDataManager;
using cashshop::Interactable;
using cashshop::Show;

constexpr int64_t kGoldStep = 200000;
// Holds the number of the next gold draw, not of those made; it sets the price.
constexpr const char* kDrawCountKey = "goldRentNumber";

// Money back for an item already owned, by rarity; any other rarity pays nothing.
struct Refund {
    const char* level;
    int money;
};
constexpr Refund kRefunds[] = {{"S", 500000}, {"A", 150000}, {"B", 80000}, {"C", 30000}, {"D", 10000}};

// The draw request's parameters by kind: what the server is told it is, and whether it is for one sex.
struct DrawKind {
    LotteryType kind;
    const char* type;
    const char* question;
};
// KindOf picks a row by the numeric value of LotteryType and does not look at the kind field, so
// the rows must stand in the order of the enum. The type sent to the server is separate: "1" for
// gems, "0" for gold, "2" for the free draw.
constexpr DrawKind kKinds[] = {
    {LotteryType::Gem, "1", "确认宝石十连抽"},
    {LotteryType::Gold, "0", "确认金币十连抽"},
    {LotteryType::AD, "2",
     "观看广告后可以免费抽取任意道具一个，最高可以获得<color=#0000ff><size=65>S级道具</size></"
     "color>，是否需要免费"
     "抽奖？"},
};
const DrawKind& KindOf(LotteryType kind) { return kKinds[static_cast<int>(kind)]; }
int DrawNumber() { return L::GetInt(kDrawCountKey, 1); }
}  // namespace

// Keeps the records that have a whole-number id and drops the others: from
// [{"id":7,"name":"A"},{"id":"8"},{"name":"B"}] one item is left, 7. A reply that is not a JSON
// array gives an empty list, which the caller treats as nothing drawn.
std::vector<TreasureItemValue> ReadDraw(const std::string& reply) {
    std::vector<TreasureItemValue> items;
    // The last argument turns exceptions off; a broken reply becomes a discarded value, which is
    // not an array.
    const nlohmann::json list = nlohmann::json::parse(reply, nullptr, false);
    if (!list.is_array()) return items;
    for (const auto& record : list) {
        if (!record.is_object()) continue;
        const auto id = record.find("id");
        if (id == record.end() || !id->is_number_integer()) continue;
        // The name is optional. A missing one, or one that is not text, is left empty, and
        // LotteryCallBack then uses the name from the item table.
        const auto name = record.find("name");
        items.push_back(
            {name != record.end() && name->is_string() ? name->get<std::string>() : "", id->get<int32_t>()});
    }
    return items;
}

// ---- a tile

void TreasureItem::Initialized(const std::string& itemName, const std::string& itemLevel,
                               const pf::Sprite* sprite) {
    if (name) name->SetText(itemName);
    if (level) {
        level->SetText(itemLevel);
        level->SetColor(WholeClass::GetLevelColor(itemLevel));
    }
    if (show) {
        show->SetSprite(sprite);
        // Without a sprite the picture's object is hidden.
        show->owner()->SetActive(sprite != nullptr);
    }
    // Clears the duplicate mark, so it has to run before SaveResult, which may set it.
    SetRepetition(false);
}

void TreasureItem::SetRepetition(bool state) { Show(repetition.get(), state); }

// ---- the panel

void TreasureConsole::Create() {
    itemArray.clear();
    goldRent = 100000;
    gemRent = 500;
    // Reads goldRent, so the base price must be set first.
    _goldCost = GetGoldCost();
    if (goldText) goldText->SetText(std::to_string(_goldCost));
    if (gemText) gemText->SetText(std::to_string(gemRent));
}

// The price climbs by 200,000 with each gold draw: the first costs 100,000, the second 300,000,
// the third 500,000.
int64_t TreasureConsole::GetGoldCost() const {
    return goldRent + kGoldStep * (static_cast<int64_t>(DrawNumber()) - 1);
}

// Decides whether the free draw is ready. With nothing stored under _keyAD the button is on at
// once; otherwise the hub's countdown reports through RefreshAdTime, and a true result from
// AddTime is handled as a countdown at zero. Without a hub the button stays off.
void TreasureConsole::Enable() {
    Show(timeTip ? timeTip->owner() : nullptr, false);
    Interactable(Button_AD.get(), false);
    if (L::GetString(_keyAD).empty()) return Interactable(Button_AD.get(), true);
    NetWorkControl* hub = NetWorkControl::Instance;
    if (!hub) return;
    if (hub->AddTime(_keyAD, _ad_m, _ad_s,
                     pf::Weak<int, int>(this, TimeCallback([this](int m, int s) { RefreshAdTime(m, s); }))))
        RefreshAdTime(0, 0);
}

// Ends the reports to this panel through RemoveTimeCall; RemoveTime, which RefreshAdTime calls at
// zero, is not used here.
void TreasureConsole::Disable() {
    if (NetWorkControl::Instance) NetWorkControl::Instance->RemoveTimeCall(_keyAD);
}

void TreasureConsole::RefreshAdTime(int m, int s) {
    // Both parts must be zero: 1 minute 0 seconds is still waiting.
    const bool ready = m == 0 && s == 0;
    if (pf::Label* t = timeTip.get()) {
        t->owner()->SetActive(!ready);
        if (!ready) t->SetText(cashshop::CountdownText(m, s));
    }
    Interactable(Button_AD.get(), ready);
    if (ready && NetWorkControl::Instance) NetWorkControl::Instance->RemoveTime(_keyAD);
}

// Records the kind for ButtonSecondaryConfirm and shows the question. A later question replaces
// the kind, and nothing is paid or sent yet.
void TreasureConsole::Ask(LotteryType kind, const char* question) {
    lotteryType = kind;
    Show(secondaryTip_Panel.get(), true);
    if (pf::Object* text = secondaryTip_Panel ? secondaryTip_Panel->FindDescendant("Text_Value") : nullptr)
        cashshop::SetText(text, question);
}

void TreasureConsole::ButtonGemLottery() { Ask(LotteryType::Gem, KindOf(LotteryType::Gem).question); }
void TreasureConsole::ButtonGoldLottery() { Ask(LotteryType::Gold, KindOf(LotteryType::Gold).question); }
void TreasureConsole::ButtonAD() { Ask(LotteryType::AD, KindOf(LotteryType::AD).question); }

// Asked twice in a paid draw, at the confirm and again when the reply arrives, because the balance
// can change in between. The free draw passes both times.
bool TreasureConsole::CanPay(LotteryType kind) const {
    if (kind == LotteryType::Gold) return Wallet::LoadMoney() >= GetGoldCost();
    if (kind == LotteryType::Gem) return Wallet::LoadGems() >= gemRent;
    return true;
}

void TreasureConsole::ButtonSecondaryConfirm(bool active) {
    Show(secondaryTip_Panel.get(), false);
    // False is the answer no: the question closes and nothing else happens.
    if (!active) return;
    const LotteryType kind = lotteryType;
    if (kind != LotteryType::AD) {
        if (!CanPay(kind)) return SetTipValue(kind == LotteryType::Gold ? "金币不足！" : "宝石不足！");
        return SendDraw(kind);
    }
    // The button rests from the confirm on, watched or not: no second free draw before the first tick.
    Interactable(Button_AD.get(), false);
    Show(timeTip ? timeTip->owner() : nullptr, true);
    if (NetWorkControl* hub = NetWorkControl::Instance)
        hub->AddTime(_keyAD, _ad_m, _ad_s,
                     pf::Weak<int, int>(this, TimeCallback([this](int m, int s) { RefreshAdTime(m, s); })));
    WholeClass* bridge = WholeClass::instance.get();
    if (!bridge) return pf::Log("free draw: no host bridge in this scene");
    // The ad may outlast the panel, so the callback looks the panel up again and sends no draw if
    // it is gone.
    pf::Ref<TreasureConsole> panel(this);
    bridge->ShowRewardAd(*this, [panel] {
        if (TreasureConsole* p = panel.get()) p->SendDraw(LotteryType::AD);
    });
}

void TreasureConsole::SendDraw(LotteryType kind) {
    HttpParams params{{"type", KindOf(kind).type}};
    // The free draw asks for one item; a paid draw sends the player's sex instead, and no amount.
    if (kind == LotteryType::AD)
        params.Set("amount", "1");
    else
        params.Set("man", std::to_string(Char::Sex));
    // The kind travels with the request: the reply is handled as what was asked, whatever is asked since.
    pf::Ref<TreasureConsole> panel(this);
    NetWorkControl::AddHttpRequest(
        std::move(params), NetWorkControl::HttpType::randomTool,
        [panel, kind](const std::string& value) {
            if (TreasureConsole* p = panel.get()) p->LotteryCallBack(kind, value);
        },
        // Nothing is charged for a draw that failed, but the player is told why nothing came.
        [](const std::string&) { NetWorkControl::TipMsg2(NetWorkControl::kNetworkNotice); }, true);
}

void TreasureConsole::LotteryCallBack(LotteryType kind, const std::string& value) {
    // If the balance no longer covers the price, the whole reply is dropped before anything is
    // granted or charged.
    if (!CanPay(kind)) return;
    // Items are matched to table rows before any is granted, so a reply made up entirely of
    // unknown ids ends at the empty check below and costs nothing.
    std::vector<std::pair<TreasureItemValue, const ItemMenu*>> drawn;
    for (const TreasureItemValue& v : ReadDraw(value)) {
        const ItemMenu* row = TxtManager::Instance ? TxtManager::Instance->FindItemByID(v.id) : nullptr;
        if (!row) {
            pf::Log("lottery: no item row " + std::to_string(v.id) + ", skipped");
            continue;
        }
        // One item per tile position, the rest being dropped: with 10 positions and 12 known
        // items, the last two are neither shown nor granted. This also keeps itemPostion[i] in
        // range in the loop below.
        if (drawn.size() < itemPostion.size()) drawn.emplace_back(v, row);
    }
    if (drawn.empty()) {
        if (pf::Object* tip = cashshop::Spawn("tip2", object().parent()))
            cashshop::SetText(tip->FindChild("text"), "什么都没抽到！");
        return;
    }
    // The totals belong to one draw and are read later by ButtonRepetitivePanel, so they restart
    // before the first item is saved.
    repetitiveNumber = 0;
    repetitiveGoldAll = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto& [v, row] = drawn[i];
        if (!itemObject || !itemObjectFather) break;
        pf::Object* tileObject = world().Instantiate(*itemObject, itemObjectFather.get());
        if (pf::Object* at = itemPostion[i].get()) tileObject->SetWorldPosition(at->worldPosition());
        TreasureItem* tile = tileObject->Get<TreasureItem>();
        if (tile)
            tile->Initialized(v.name.empty() ? row->ItemName : v.name, row->ItemLevel,
                              cashshop::ItemPicture(*row));
        itemArray.emplace_back(tileObject);
        // Granted even if the tile object has no TreasureItem; only the duplicate mark is then
        // left out.
        SaveResult(*row, tile);
    }
    Show(awardObject.get(), true);
    // Once per draw, whatever the number of items. Refunds are in the wallet by now, but they
    // cannot help to pay for the draw, since CanPay was asked before them.
    Charge(kind);
    Wallet::Refresh();
}

void TreasureConsole::SaveResult(const ItemMenu& row, TreasureItem* tile) {
    const auto granted = cashshop::GrantItem(row);
    // Only a definite false counts as a duplicate and is refunded; an empty result is neither
    // refunded nor counted.
    if (granted && !*granted) Repetitive(row, tile);
}

void TreasureConsole::Repetitive(const ItemMenu& row, TreasureItem* tile) {
    if (tile) tile->SetRepetition(true);
    // Kept apart from repetitiveGold, which holds the last amount matched: a rarity outside the
    // table must add 0 and not repeat the refund before it.
    int refund = 0;
    for (const Refund& r : kRefunds)
        if (row.ItemLevel == r.level) refund = repetitiveGold = r.money;
    ++repetitiveNumber;
    // An S and a C duplicate in one draw make a count of 2 and a total of 530,000.
    repetitiveGoldAll += refund;
    Wallet::SaveMoney(Wallet::LoadMoney() + refund);
}

void TreasureConsole::Charge(LotteryType kind) {
    if (kind == LotteryType::Gold) {
        const int n = DrawNumber();
        // The price is taken before the draw number goes up, and the label is written after. On
        // the first draw 100,000 is charged and the label moves on to 300,000; with the order
        // reversed, the player would pay the next price.
        _goldCost = GetGoldCost();
        const int64_t money = Wallet::LoadMoney() - _goldCost;
        L::SetInt(kDrawCountKey, n + 1);
        if (goldText) goldText->SetText(std::to_string(GetGoldCost()));
        Wallet::SaveMoney(money);
    }
    // The gem price stays the same from draw to draw, and the free draw matches neither branch.
    if (kind == LotteryType::Gem) Wallet::SaveGems(Wallet::LoadGems() - gemRent);
}

void TreasureConsole::ButtonConfirm() {
    Show(awardObject.get(), false);
    for (auto& tile : itemArray)
        if (pf::Object* o = tile.get()) world().Destroy(o);
    // Emptied along with the tiles, as the next draw appends its own to this list.
    itemArray.clear();
    // Opens after every award, even with no duplicates, when both totals read 0.
    ButtonRepetitivePanel(true);
}

void TreasureConsole::ButtonRepetitivePanel(bool active) {
    Show(Repetitive_Panel.get(), active);
    if (!active) return;
    if (repetitiveNumberText)
        repetitiveNumberText->SetText("重复道具数量：" + std::to_string(repetitiveNumber));
    if (repetitiveGoldAllText)
        repetitiveGoldAllText->SetText("返还金币总数：" + std::to_string(repetitiveGoldAll));
}

void TreasureConsole::ButtonTipClose() { Show(tipObject.get(), false); }

void TreasureConsole::SetTipValue(const std::string& text) {
    Show(tipObject.get(), true);
    if (tipText) tipText->SetText(text);
}

void TreasureConsole::ButtonShowAward(bool active) { Show(treasureObject.get(), active); }
void TreasureConsole::ButtonClosePanel() { object().SetActive(false); }

namespace {
const pf::Register<TreasureItem> regTile("TreasureItem", [](pf::Binder<TreasureItem>& b) {
    b.Field("name", &TreasureItem::name);
    b.Field("level", &TreasureItem::level);
    b.Field("show", &TreasureItem::show);
    b.Field("repetition", &TreasureItem::repetition);
});
const pf::Register<TreasureConsole> reg("TreasureConsole", [](pf::Binder<TreasureConsole>& b) {
    using T = TreasureConsole;
    b.Field("itemPostion", &T::itemPostion);
    b.Field("itemObject", &T::itemObject);
    // The pairs in one loop must share a member type, which is why objects and labels are bound in
    // separate loops.
    for (auto [n, field] : {std::pair{"itemObjectFather", &T::itemObjectFather},
                            {"awardObject", &T::awardObject},
                            {"tipObject", &T::tipObject},
                            {"treasureObject", &T::treasureObject},
                            {"secondaryTip_Panel", &T::secondaryTip_Panel},
                            {"Button_AD", &T::Button_AD},
                            {"Repetitive_Panel", &T::Repetitive_Panel}})
        b.Field(n, field);
    for (auto [n, field] : {std::pair{"goldText", &T::goldText},
                            {"gemText", &T::gemText},
                            {"tipText", &T::tipText},
                            {"repetitiveNumberText", &T::repetitiveNumberText},
                            {"repetitiveGoldAllText", &T::repetitiveGoldAllText},
                            {"timeTip", &T::timeTip}})
        b.Field(n, field);
    for (auto [n, fn] : {std::pair{"ButtonGemLottery", &T::ButtonGemLottery},
                         {"ButtonGoldLottery", &T::ButtonGoldLottery},
                         {"ButtonAD", &T::ButtonAD},
                         {"ButtonConfirm", &T::ButtonConfirm},
                         {"ButtonTipClose", &T::ButtonTipClose},
                         {"ButtonClosePanel", &T::ButtonClosePanel}})
        b.Handler(n, fn);
    // Kept apart from the loop above because these handlers take a bool, which makes their pointer
    // type different.
    for (auto [n, fn] : {std::pair{"ButtonSecondaryConfirm", &T::ButtonSecondaryConfirm},
                         {"ButtonRepetitivePanel", &T::ButtonRepetitivePanel},
                         {"ButtonShowAward", &T::ButtonShowAward}})
        b.Handler(n, fn);
});
}  // namespace
