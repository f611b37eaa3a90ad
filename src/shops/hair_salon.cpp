/*
 * Runs the hair salon: trying styles on a figure, buying one and filling the card texts. Pick puts
 * the style on the figure's hair layer and its price in s3_7; btn_buy judges the purchase and
 * refuses the style already worn; RecordPurchase then reads the layer to learn which style was
 * bought. Head::Hair_N keeps the worn style until that moment, so reset and the worn-style check
 * can rely on it. SetHairInfo fills the cards from the item table, while hairText writes one flat
 * price per sex.
 */
#include "shops/hair_salon.h"

#include "home/char_state.h"
#include "looks/head.h"
#include "looks/outfit_layer.h"
#include "looks/previews.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/ui/animator.h"
#include "platform/ui/label.h"
#include "shell/cash_shop_return.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/catalogue.h"
#include "shops/checkout.h"
#include "shops/wardrobe.h"
#include "title/tutorial_state.h"
#include "town/dressing_room.h"
#include "town/town_scene.h"

using L = LocalDataManager;

namespace {

constexpr int kHairKind = 1;
// These flat prices serve both the labels written by hairText and the pending price set by
// m_hairPrice and w_hairPrice, so the two agree.
constexpr int kManFlatPrice = 50'000;
constexpr int kWomanFlatPrice = 100'000;

// Style 7 gives "cash_hair_Woman_N7" or "cash_hair_Man_N7", with no brackets, unlike the keys of
// the clothes shop.
std::string OwnedKey(bool woman, int hairstyle) {
    return (woman ? "cash_hair_Woman_N" : "cash_hair_Man_N") + std::to_string(hairstyle);
}

// The stat-cost cut of a hairstyle for a sex, from that sex's own row; 0 when the row is missing.
float HairEffect(int hairstyle, int sex) {
    const ItemMenu* row = TxtManager::Instance ? TxtManager::Instance->GetItemByType(
                                                     kHairKind, previews::HairstyleRow(hairstyle, sex))
                                               : nullptr;
    return row ? ItemPercent(*row) : 0;
}

}  // namespace

void s3_6::Create() {
    if (TutorialCont::Tutorial_Int != 0) {
        for (auto* cards : {&lock_m, &lock_w})
            for (const auto& card : *cards) wardrobe::SetInteractable(card, true);
    } else {
        for (const auto& card : Char::Sex == 1 ? lock_w : lock_m) wardrobe::SetInteractable(card, false);
    }
    CashContStatics::Scene_String = "3-6";
    Wallet::LoadMoney();
    if (shop) {
        wardrobe::Show(shop->head_load, true);
        wardrobe::Show(shop->clothse_load, true);
    }
    // The worn looks and the sex are read before the panels are chosen and DressFigure runs, since
    // both use them.
    Char::Sex = L::GetInt("Sex");
    Clothes::Clothes_N = L::GetInt("Clothes_N");
    Head::Hair_N = L::GetInt("Hair_N");
    // Ownership is sized by the cards in the scene, not by kHairstyles, with entry i for card i.
    // RecordPurchase therefore checks the size before it writes an entry.
    cash_hair_Man_N.assign(lock_m.size(), 0);
    cash_hair_Woman_N.assign(lock_w.size(), 0);
    for (size_t i = 0; i < lock_m.size(); ++i)
        cash_hair_Man_N[i] = L::GetInt(OwnedKey(false, static_cast<int>(i)));
    for (size_t i = 0; i < lock_w.size(); ++i)
        cash_hair_Woman_N[i] = L::GetInt(OwnedKey(true, static_cast<int>(i)));
    // Owned styles say so, but stay on sale: one that is not worn can be bought again.
    for (size_t i = 0; i < lock_m.size(); ++i) wardrobe::Mark(lock_m[i], cash_hair_Man_N[i] == 1);
    for (size_t i = 0; i < lock_w.size(); ++i) wardrobe::Mark(lock_w[i], cash_hair_Woman_N[i] == 1);
    // With any other sex both panels stay as they were.
    if (Char::Sex == 0 || Char::Sex == 1) {
        wardrobe::Show(panel_man, Char::Sex == 0);
        wardrobe::Show(panel_woman, Char::Sex == 1);
    }
    DressFigure();
}

void s3_6::Enable() { DressFigure(); }

// Shows what is worn, not what is being tried on, so running it between Pick and RecordPurchase
// would replace the chosen style.
void s3_6::DressFigure() {
    wardrobe::Dress(clothse_load.get(), previews::Outfit(Clothes::Clothes_N, Char::Sex));
    wardrobe::Dress(hair_load.get(), previews::Hairstyle(Head::Hair_N, Char::Sex));
}

// Changes the hair layer and the pending prices; Hair_N stays the worn style until RecordPurchase.
void s3_6::Pick(int hairstyle) {
    wardrobe::ClickSound();
    if (shop) shop->ShowPropTip(PropType::Hair, hairstyle);
    const catalogue::Price price = catalogue::Hairstyle(hairstyle);
    s3_7::price = price.money;
    s3_7::price_gem = price.gems;
    wardrobe::Dress(hair_load.get(), previews::Hairstyle(hairstyle, Char::Sex));
}

void s3_6::reset() {
    wardrobe::ClickSound();
    s3_7::price = 0;
    s3_7::price_gem = 0;
    if (shop) wardrobe::RestartFigure(*shop);
    // Pick changes no other layer than the hair, so that is the one put back.
    wardrobe::Dress(hair_load.get(), previews::Hairstyle(Head::Hair_N, Char::Sex));
}

// Compares the layer with the worn number's picture for both sexes, so the answer does not depend
// on Char::Sex. A worn number outside the table gives false, and btn_buy then adds no refusal.
bool s3_6::ShowsWornStyle() const {
    if (Head::Hair_N < 0 || Head::Hair_N >= kHairstyles) return false;
    return wardrobe::Shows(hair_load.get(), previews::Hairstyle(Head::Hair_N, 0)) ||
           wardrobe::Shows(hair_load.get(), previews::Hairstyle(Head::Hair_N, 1));
}

// The worn-style check follows Judge whatever Judge decided, so its refusal is the last step on
// the panels. Right after reset the figure shows the worn style, so Buy ends in NothingToPay.
void s3_6::btn_buy() {
    if (!shop) return;
    wardrobe::Judge(*shop, real_buy_price.get(), *this, "nothing");
    // Buying the style one wears would only take the money.
    if (ShowsWornStyle()) wardrobe::Refuse(*shop, checkout::NothingToPay, *this, "nothing");
}

void s3_6::nothing() {
    if (shop) shop->CloseNotices();
}

void s3_6::back() { wardrobe::BackToStreet(shop.get()); }

// These two set the money price alone; price_gem keeps what the last Pick or reset gave it.
void s3_6::m_hairPrice() { s3_7::price = kManFlatPrice; }
void s3_6::w_hairPrice() { s3_7::price = kWomanFlatPrice; }

// Takes the lowest style whose picture, for either sex, is on the hair layer and makes it the worn
// one. If none matches, Hair_N keeps its value and the steps below use that number.
void s3_6::RecordPurchase() {
    for (int i = 0; i < kHairstyles; ++i)
        if (wardrobe::Shows(hair_load.get(), previews::Hairstyle(i, 0)) ||
            wardrobe::Shows(hair_load.get(), previews::Hairstyle(i, 1))) {
            Head::Hair_N = i;
            break;
        }
    const int h = Head::Hair_N;
    // Protects the key and the row lookup below from a number outside the table, which Hair_N can
    // still hold when the loop found no match.
    if (h < 0 || h >= kHairstyles) return;
    if (Char::Sex == 0 || Char::Sex == 1) {
        const bool woman = Char::Sex == 1;
        auto& owned = woman ? cash_hair_Woman_N : cash_hair_Man_N;
        const auto& cards = woman ? lock_w : lock_m;
        if (h < static_cast<int>(cards.size())) wardrobe::Lock(cards[h], true);
        // The key is saved even if the scene has no card for this style; only the entry in memory
        // depends on the list's size.
        if (h < static_cast<int>(owned.size())) owned[h] = 1;
        L::SetInt(OwnedKey(woman, h), 1);
    }
    // A woman's style takes its effect from her own row, the one her card shows.
    s3_7::minushairpoint_W = HairEffect(h, Char::Sex == 1 ? 1 : 0);
    L::SetFloat("minushairpoint_W", s3_7::minushairpoint_W);
}

// Starts at child 0, unlike the clothes list, because style 0 is on sale too. Cards whose name
// gives no number in range are passed over.
void SetHairInfo::SetInfo() {
    pf::Object& list = object();
    for (size_t i = 0; i < list.childCount(); ++i) {
        pf::Object& card = *list.child(i);
        const int n = wardrobe::CardNumber(card.name());
        if (n < 0 || n >= s3_6::kHairstyles) continue;
        const ItemMenu* row = TxtManager::Instance ? TxtManager::Instance->GetItemByType(
                                                         kHairKind, previews::HairstyleRow(n, man ? 0 : 1))
                                                   : nullptr;
        // With no table or no matching row the card keeps its present texts.
        if (!row) continue;
        if (pf::Label* title = wardrobe::CardLabel(card, "text_title")) title->SetText(row->ItemName);
        if (pf::Label* effect = wardrobe::CardLabel(card, "img_down", 1))
            effect->SetText(wardrobe::PercentText(ItemPercent(*row)));
    }
}

// Reads the sex from the save itself, so it does not depend on s3_6::Create having run. A sex
// other than 0 or 1 leaves the labels alone.
void hairText::Start() {
    Char::Sex = L::GetInt("Sex");
    if (Char::Sex == 0) Man();
    if (Char::Sex == 1) Woman();
}

namespace {
// Empty label references are skipped, and 50'000 is written with a thousands separator.
void WritePrices(const std::vector<pf::Ref<pf::Label>>& labels, int price) {
    for (const auto& l : labels)
        if (l) l->SetText(StringExtensions::Format("{0:n0}", price));
}
}  // namespace

// Man and Woman write to separate label lists but share HairPrice, which holds the price of
// whichever ran last.
void hairText::Man() {
    HairPrice = kManFlatPrice;
    WritePrices(hairmoney_T, HairPrice);
}

void hairText::Woman() {
    HairPrice = kWomanFlatPrice;
    WritePrices(w_hairmoney_T, HairPrice);
}

namespace {

const pf::Register<s3_6> salonReg("s3_6", [](pf::Binder<s3_6>& b) {
    using S = s3_6;
    // The bound name and the member differ here: "scene_controll" fills shop.
    b.Field("scene_controll", &S::shop);
    b.Field("hair_load", &S::hair_load);
    b.Field("clothse_load", &S::clothse_load);
    b.Field("real_buy_price", &S::real_buy_price);
    b.Field("panel_man", &S::panel_man);
    b.Field("panel_woman", &S::panel_woman);
    b.Field("lock_m", &S::lock_m);
    b.Field("lock_w", &S::lock_w);
    for (auto [n, f] : {std::pair{"reset", &S::reset},
                        {"btn_buy", &S::btn_buy},
                        {"back", &S::back},
                        {"nothing", &S::nothing},
                        {"m_hairPrice", &S::m_hairPrice},
                        {"w_hairPrice", &S::w_hairPrice}})
        b.Handler(n, f);
    // The style buttons are bound by prefix and count, so kHairstyles has to cover the highest
    // number in use.
    wardrobe::BindPicks(b, "btn_hair_", S::kHairstyles);
});

const pf::Register<SetHairInfo> cardsReg("SetHairInfo", [](pf::Binder<SetHairInfo>& b) {
    b.Field("man", &SetHairInfo::man);
});

const pf::Register<hairText> pricesReg("hairText", [](pf::Binder<hairText>& b) {
    b.Field("hairmoney_T", &hairText::hairmoney_T);
    b.Field("w_hairmoney_T", &hairText::w_hairmoney_T);
    b.Field("HairPrice", &hairText::HairPrice);
    b.Handler("Man", &hairText::Man);
    b.Handler("Woman", &hairText::Woman);
});

}  // namespace
