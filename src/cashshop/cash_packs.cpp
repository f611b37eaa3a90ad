// CashCont, MoneyItem and nomoreads: the cash shop's packs and its gem-to-money exchanges.
#include <charconv>

#include "cashshop/cash_common.h"
#include "cashshop/cash_cont.h"
#include "home/char_state.h"
#include "life/fee_cont.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "shops/checkout.h"

namespace {
constexpr int kNoOffer = 11;
// Taken off a row's item id to give Item_N: 5017 gives 5 and 5025 gives 13. No id in kMoneyRows
// comes out as 11, the value for no offer, but 5023 would.
constexpr int kMoneyRowBase = 5012;
using L = LocalDataManager;
using cashshop::Interactable;
using cashshop::SetText;
using cashshop::Show;

constexpr int kLuxuryPrice = 2000, kClothesPackPrice = 1000;
constexpr int64_t kLuxuryMoney = 10'000'000;
constexpr int kLuxuryCar = 19;
constexpr int kStalls = 20;
constexpr float kPackRentDiscount = 0.014f;
constexpr int kPackOutfit = 47, kPackHair = 39;
constexpr int kSheetBase = 5015;
constexpr float kCellStepX = 500, kCellStepY = 330;
constexpr int kMoneyRows[] = {5017, 5018, 5019, 5020, 5024, 5025};

// The fixed exchanges: handler, gems paid, money received.
struct FixedExchange {
    const char* handler;
    int gems;
    int64_t money;
};
// A row's position is the number Exchange takes; the registration at the end binds handler and row
// together from this table.
constexpr FixedExchange kExchanges[] = {
    {"Money_50man", 100, 1'000'000},     {"Money_100man", 400, 5'000'000},
    {"Money_250man", 700, 10'000'000},   {"Money_600man", 1200, 20'000'000},
    {"Money_1400man", 2500, 50'000'000}, {"Money_1eok", 3000, 1'000'000'000},
};

// Fixed money offers that only preview: the confirm has nothing to sell for them, so no screen binds them.
struct MoneyPreview {
    const char* handler;
    // Display text, handed to the label as it stands; ParseMoney is not run on it.
    const char* money;
    const char* gems;
    int picture;
};
constexpr MoneyPreview kMoneyPreviews[] = {
    {"Money40_btn", "5,000,000G", "40", 0},     {"Money80_btn", "10,000,000G", "80", 0},
    {"Money160_btn", "25,000,000G", "160", 1},  {"Money320_btn", "60,000,000G", "320", 1},
    {"Money640_btn", "140,000,000G", "640", 2}, {"Money3000_btn", "1,000,000,000G", "3,000", 2},
};

// A clothes pack per sex: its button and flag, the outfit keys, the hair key and the rent discount key.
struct ClothesPackKeys {
    const char* button;
    const char* flag;
    const char* outfit;
    const char* hair;
    const char* discount;
};
// Indexed by sex, 0 for men and 1 for women, so the order is fixed. The numbers cross over: the
// men's pack is choice 1 in select_clothes_sex but uses limite_pac_2 and limit_pac_2.
constexpr ClothesPackKeys kClothesPacks[] = {
    {"limite_pac_2", "limit_pac_2", "cont_m_clothse[", "cash_hair_Man_N", "SaleMonthLife_M"},
    {"limite_pac_1", "limit_pac_1", "cont_w_clothse[", "cash_hair_Woman_N", "SaleMonthLife_W"},
};

// Accepts a number only if it fills the whole text: "5000000" gives 5000000, while an empty text,
// "5,000,000" (parsing stops at the comma) or a number too large for 64 bits gives 0.
int64_t ParseMoney(const std::string& text) {
    int64_t value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && p == text.data() + text.size() ? value : 0;
}
// Counts up from the mirror, not from the stored value, then reads the store back. The mirror must
// hold the stored count beforehand: with a mirror of 4, 5 is written whatever was there.
void RaiseCounter(const char* key, int& mirror) {
    L::SetInt(key, mirror + 1);
    mirror = L::GetInt(key);
}
// Counts up from the store itself, a missing key being 0, so it needs no mirror.
void RaiseLasting(const std::string& key) { L::SetInt(key, L::GetInt(key, 0) + 1); }
}  // namespace

// The packs' buttons sit in a tab that may be hidden, where a search of the shown objects would not reach.
pf::Object* CashCont::PackButton(const char* name) const {
    return Scr_Libaoshop ? Scr_Libaoshop->FindDescendant(name) : nullptr;
}

// Shows the clothes pack of the player's sex and turns off the buttons of packs already bought,
// for which the stored flag is 1. It has to run before a clothes pack is sold, as ClothesPack
// relies on the members filled here.
void CashCont::ReadPackFlags() {
    Show(PackButton("limite_pac_1"), Char::Sex != 0);
    Show(PackButton("limite_pac_2"), Char::Sex == 0);
    limit_pac_1 = L::GetInt("limit_pac_1");
    limit_pac_2 = L::GetInt("limit_pac_2");
    limit_pac_4 = L::GetInt("limit_pac_4");
    const std::pair<int, const char*> flags[] = {
        {limit_pac_1, "limite_pac_1"}, {limit_pac_2, "limite_pac_2"}, {limit_pac_4, "limite_pac_4"}};
    for (auto [flag, button] : flags)
        if (flag == 1) Interactable(PackButton(button), false);
    // ClothesPack grants the rent discount only while the matching one of these is 0.
    clothes_m_48 = L::GetInt("cont_m_clothse[48]");
    clothes_w_48 = L::GetInt("cont_w_clothse[48]");
}

// The choice is kept in a static until BuyChosenPack reads it, so the confirmation needs no
// argument of its own. Nothing is paid here.
void CashCont::SelectPack(int choice) {
    select_clothes_sex = choice;
    Show(Alert_sex_cash_obj.get(), true);
    Show(Yes_M.get(), choice == 1);
    Show(Yes_W.get(), choice == 2);
    Show(YesCar.get(), choice == 3);
}

void CashCont::CloseSexAlert() { Show(Alert_sex_cash_obj.get(), false); }
void CashCont::ButtonCloseCarBuyPanel() { Show(confirm_CarBuyPanel.get(), false); }

// Buying does not reset the choice, so a second confirm runs the same pack again; the stored flag
// checked at the top of each pack's method is what stops a second sale.
void CashCont::BuyChosenPack() {
    pf::Log("======================CashCont.select_clothes_sex:" + std::to_string(select_clothes_sex));
    if (select_clothes_sex == 1) Limit_clothes_m();
    if (select_clothes_sex == 2) Limit_clothes_w();
    if (select_clothes_sex == 3) Limit_luxury_pack();
}

void CashCont::Limit_luxury_pack() {
    if (L::GetInt("limit_pac_4") == 1) return;  // once only, however it is asked
    // A refused payment leaves here, before anything is granted or the flag is set, so the pack
    // can be tried again.
    if (!PayGems(kLuxuryPrice)) return;
    L::SetInt("car_park_num" + std::to_string(kLuxuryCar), 1);
    RaiseCounter("CarBuyOK", s3_7::CarBuyOK);
    Wallet::SaveMoney(Wallet::LoadMoney() + kLuxuryMoney);
    Momeysetting();
    Interactable(PackButton("limite_pac_4"), false);
    L::SetInt("limit_pac_4", 1);
    limit_pac_4 = 1;
    // Takes the first stall still at 0 and stops: with stalls 0 and 1 owned, stall 2 is marked. If
    // all 20 are owned, none changes.
    for (int i = 0; i < kStalls; ++i) {
        const std::string stall = "car_stallBuy" + std::to_string(i);
        if (L::GetInt(stall, 0) != 0) continue;
        L::SetInt(stall, 1);
        break;
    }
}

// Sells one sex's pack; sex indexes kClothesPacks and must be 0 or 1. The flag is tested before
// payment and written after the goods, so a pack is charged once.
void CashCont::ClothesPack(int sex) {
    const ClothesPackKeys& keys = kClothesPacks[sex];
    if (L::GetInt(keys.flag) == 1) return;
    if (!PayGems(kClothesPackPrice)) return;
    Momeysetting();
    // The discount adds up in the store, 0.028 becoming 0.042, and is then copied to FeeCont so
    // that the running game has the same figure. A player who owns outfit 48 gets the clothes and
    // hair without it.
    if ((sex == 0 ? clothes_m_48 : clothes_w_48) == 0) {
        L::SetFloat(keys.discount, L::GetFloat(keys.discount) + kPackRentDiscount);
        (sex == 0 ? FeeCont::SaleMonthLife_M : FeeCont::SaleMonthLife_W) = L::GetFloat(keys.discount);
    }
    RaiseCounter("ClotheBuyOK", s3_7::ClotheBuyOK);
    RaiseLasting("ClotheBuyOK2");
    RaiseCounter("HairBuyOK", s3_7::HairBuyOK);
    RaiseLasting("HairBuyOK2");
    // The table's prefix ends in an open bracket, closed here: cont_m_clothse[47] for men.
    L::SetInt(std::string(keys.outfit) + std::to_string(kPackOutfit) + "]", 1);
    L::SetInt(keys.hair + std::to_string(kPackHair), 1);
    Interactable(PackButton(keys.button), false);
    L::SetInt(keys.flag, 1);
    (sex == 0 ? limit_pac_2 : limit_pac_1) = 1;
}

// Drops any pending offer before paying, so a refused exchange leaves nothing to confirm;
// Money_Buy_man clears it only after payment. Row 0 takes 100 gems and adds 1,000,000.
void CashCont::Exchange(int row) {
    const FixedExchange& e = kExchanges[row];
    Item_N = kNoOffer;
    if (!PayGems(e.gems)) return;
    Wallet::SaveMoney(Wallet::LoadMoney() + e.money);
    Momeysetting();
    Close_Confirm_Window();
}

void CashCont::SetMoneyItem() {
    pf::Object* list = Scr_Moneyshop ? Scr_Moneyshop->child(0) : nullptr;
    // Cells are built once: a list that already has children is left alone, so reopening the tab
    // adds no second set.
    if (!list || list->childCount() > 0) return;
    pf::Template* cell = pf::Resources::GetTemplate("Display/exchange");
    if (!cell) return;
    for (int id : kMoneyRows) CreateMoneyItem(*cell, id);
}

// Needs Scr_Moneyshop and its first child, which SetMoneyItem has checked.
void CashCont::CreateMoneyItem(pf::Template& cell, int id) {
    // An id with no row is logged and gets no cell. It leaves no gap either, since a cell's place
    // comes from the number of children and not from the id.
    const ItemMenu* row = TxtManager::Instance ? TxtManager::Instance->GetItemByID(id) : nullptr;
    if (!row) return pf::Log("money shop: no item row " + std::to_string(id));
    pf::Object* list = Scr_Moneyshop->child(0);
    pf::Object* o = world().Instantiate(cell, list);
    o->SetScale({1, 1});
    // Two cells a row, in table order.
    const int i = static_cast<int>(list->childCount()) - 1;
    // The new cell is already counted as a child, so the first has i = 0 and sits at (-250, 0),
    // the second at (250, 0), the third at (-250, -330) and the sixth at (250, -660).
    const int column = i % 2, line = i / 2;
    o->SetAnchoredPosition(
        {static_cast<float>(column) * kCellStepX - kCellStepX / 2, -static_cast<float>(line) * kCellStepY});
    if (auto* m = o->Get<MoneyItem>())
        m->SetItem(*row, pf::Weak<const ItemMenu&, std::function<void()>>(
                             this, std::function<void(const ItemMenu&, std::function<void()>)>(
                                       [this](const ItemMenu& r, std::function<void()> cb) {
                                           Money_buy(r, std::move(cb));
                                       })));
}

// Remembers the tapped row and opens the confirm window; no gems move until Money_Buy_man. Here
// row.ItemName is the money amount to show and row.money the price in gems.
void CashCont::Money_buy(const ItemMenu& row, std::function<void()> bought) {
    _item = row;
    hasItem_ = true;
    _buyMoneyCb = std::move(bought);
    Item_N = LocalDataManager::ParseInt(row.ItemID).value_or(0) - kMoneyRowBase;
    ShowMoneyOffer(0, row.ItemName, row.money);
}

// The confirm window with a money offer: the money picture and amount instead of an item, a gem price.
void CashCont::ShowMoneyOffer(size_t picture, const std::string& money, const std::string& gems) {
    Show(Item_Icon.get(), false);
    Show(Item_Info.get(), false);
    Show(Item_Icon_M.get(), true);
    // A picture past the end of the list leaves the icon with the sprite it had.
    if (pf::Image* img = Item_Icon_M ? Item_Icon_M->Get<pf::Image>() : nullptr)
        if (picture < Item_Icon_Img_M.size()) img->SetSprite(Item_Icon_Img_M[picture]);
    if (pf::Image* img = Item_Icon_price ? Item_Icon_price->Get<pf::Image>() : nullptr)
        if (!S_Item_Icon_Img_Price.empty()) img->SetSprite(S_Item_Icon_Img_Price[0]);
    SetText(Item_Price_M.get(), money);
    SetText(Item_Price.get(), gems);
    Confirm_Window();
}

void CashCont::PreviewMoney(int row) {
    const MoneyPreview& p = kMoneyPreviews[row];
    ShowMoneyOffer(static_cast<size_t>(p.picture), p.money, p.gems);
}

// The offer stays pending until it is paid for, so that a refused exchange can be confirmed again once the
// gems are there.
void CashCont::Money_Buy_man(const ItemMenu& row, const std::function<void()>& bought) {
    const int price = LocalDataManager::ParseInt(row.money).value_or(0);
    if (!PayGems(price)) return;
    Item_N = kNoOffer;
    Wallet::SaveMoney(Wallet::LoadMoney() + ParseMoney(row.value));
    // For an offer opened from a cell this is its BuyEnd, run once the gems are paid and the money
    // is saved.
    if (bought) bought();
    Momeysetting();
    Close_Confirm_Window();
}

// ---- a money row

void MoneyItem::Start() {
    if (auto* b = object().Get<pf::Button>()) b->AddListener("MoneyItem::Click", [this] { Click(); });
}

void MoneyItem::SetItem(const ItemMenu& row,
                        std::function<void(const ItemMenu&, std::function<void()>)> callback) {
    _item = row;
    cb = std::move(callback);
    SetText(t1.get(), row.ItemName);
    // BuyEnd stores its mark under this key. It is built from the name and not the id, so two rows
    // of the same name would share one mark.
    k = StringExtensions::Format("money{0}", row.ItemName);
    SetText(t2.get(), row.money);
    Show(t3.get(), false);
    const auto sheet = pf::Resources::GetSheet("XJSD1");
    // Item 5017 takes picture 2 and 5025 picture 10; an id that is not a number takes picture 0.
    // The result is held within the sheet, and the empty sheet is ruled out first because size() -
    // 1 would wrap round.
    const int index = LocalDataManager::ParseInt(row.ItemID).value_or(kSheetBase) - kSheetBase;
    if (t4 && !sheet.empty())
        t4->SetSprite(
            sheet[std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, sheet.size() - 1)]);
}

// Passes the row on together with BuyEnd, so the cell learns of the sale only if it goes through.
void MoneyItem::Click() {
    if (cb) cb(_item, pf::Weak<>(this, std::function<void()>([this] { BuyEnd(); })));
}

void MoneyItem::BuyEnd() {
    L::SetPlain(k, "1");
    Show(t3.get(), false);
}

// ---- the packs' confirmation

void nomoreads::SexAsk() {
    // The question is filled in only in the shop's own scene; elsewhere the object keeps its text
    // and Char::Sex is not reloaded.
    if (world().sceneName() != "Cashshop") return;
    Char::Sex = L::GetInt("Sex");
    SetText(object().child(2), "是否购买?");
}

void nomoreads::Yes_buy() {
    if (pf::Object* canvas = world().Find("Canvas"))
        if (auto* shop = canvas->Get<CashCont>()) shop->BuyChosenPack();
    // Closes whether or not the pack was paid for.
    Delete();
}

// Hidden, not destroyed: the same visit may confirm another pack.
void nomoreads::Delete() { object().SetActive(false); }

namespace {
const pf::Register<MoneyItem> regCell("MoneyItem", [](pf::Binder<MoneyItem>& b) {
    b.Field("t1", &MoneyItem::t1);
    b.Field("t2", &MoneyItem::t2);
    b.Field("t3", &MoneyItem::t3);
    b.Field("t4", &MoneyItem::t4);
    b.Handler("Click", &MoneyItem::Click);
});
const pf::Register<nomoreads> regAsk("nomoreads", [](pf::Binder<nomoreads>& b) {
    b.Handler("Yes_buy", &nomoreads::Yes_buy);
    b.Handler("Delete", &nomoreads::Delete);
});
// The fixed exchanges are one family: their handlers come from the table.
const pf::Register<CashCont> regExchange("CashCont", [](pf::Binder<CashCont>& b) {
    // Each lambda holds its own copy of i, since it runs on a tap, after the loop has ended.
    for (int i = 0; i < static_cast<int>(std::size(kMoneyPreviews)); ++i)
        b.Handler(kMoneyPreviews[i].handler, pf::ArgKind::None,
                  [i](CashCont& c, const std::string&) { c.PreviewMoney(i); });
    for (int i = 0; i < static_cast<int>(std::size(kExchanges)); ++i)
        b.Handler(kExchanges[i].handler, pf::ArgKind::None,
                  [i](CashCont& c, const std::string&) { c.Exchange(i); });
});
}  // namespace
