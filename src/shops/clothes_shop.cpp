/*
 * Lets the player try outfits on a preview figure and records the one bought. Pick leaves the
 * pending price in s3_7 and changes the figure's outfit layer, but not Clothes_N; btn_buy hands
 * over to wardrobe::Judge, and RecordPurchase later works out what was bought from the picture on
 * that layer. The layer is therefore the selection itself, and redressing the figure between Pick
 * and RecordPurchase would change what is recorded. Create has to read the sex and worn looks
 * before it dresses the figure, and ownership before it locks cards.
 */
#include "shops/clothes_shop.h"

#include "home/char_state.h"
#include "life/fee_cont.h"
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

constexpr int kClothesKind = 0;

// Outfit 7 gives "cont_w_clothse[7]" for a woman and "cont_m_clothse[7]" for a man. Create reads
// and RecordPurchase writes through this one function; a changed spelling would lose ownership
// already saved.
std::string OwnedKey(bool woman, int outfit) {
    return std::string(woman ? "cont_w_clothse[" : "cont_m_clothse[") + std::to_string(outfit) + "]";
}

void LockAll(const std::vector<pf::Ref<pf::Object>>& cards, bool locked) {
    for (const auto& card : cards) wardrobe::SetInteractable(card, !locked);
}

}  // namespace

void s3_5::Create() {
    // During the tour the player may only look; the sex is the one known before the save is read again.
    if (TutorialCont::Tutorial_Int != 0) {
        LockAll(already_buy_lock_m, false);
        LockAll(already_buy_lock_w, false);
    } else {
        LockAll(Char::Sex == 1 ? already_buy_lock_w : already_buy_lock_m, true);
    }
    CashContStatics::Scene_String = "3-5";
    // From here on the sex is the saved one, and the panels, the figure and LockOwned below depend
    // on it.
    Char::Sex = L::GetInt("Sex");
    Clothes::Clothes_N = L::GetInt("Clothes_N");
    Head::Hair_N = L::GetInt("Hair_N");
    Wallet::LoadMoney();
    if (shop) {
        wardrobe::Show(shop->head_load, true);
        wardrobe::Show(shop->clothse_load, true);
    }
    wardrobe::Show(clo_man, Char::Sex != 1);
    wardrobe::Show(clo_woman, Char::Sex == 1);
    DressFigure();
    for (int n = 1; n < kOutfits; ++n) {
        cont_w_clothse[n] = L::GetInt(OwnedKey(true, n));
        cont_m_clothse[n] = L::GetInt(OwnedKey(false, n));
    }
    LockOwned();
}

void s3_5::Enable() { DressFigure(); }

// Card lists start at outfit 1, so owned outfit 5 locks cards[4]. The second loop condition allows
// for a scene with fewer cards than outfits. Only a stored 1 counts as owned; other cards are left
// as they are.
void s3_5::LockOwned() {
    const bool woman = Char::Sex == 1;
    const auto& owned = woman ? cont_w_clothse : cont_m_clothse;
    const auto& cards = woman ? already_buy_lock_w : already_buy_lock_m;
    for (int n = 1; n < kOutfits && n - 1 < static_cast<int>(cards.size()); ++n)
        if (owned[n] == 1) wardrobe::Lock(cards[n - 1], true);
}

// Works from the worn numbers and sex in memory, so these must be loaded first. An outfit being
// tried on is replaced.
void s3_5::DressFigure() {
    wardrobe::Dress(clothse_load.get(), previews::Outfit(Clothes::Clothes_N, Char::Sex));
    wardrobe::Dress(hair_load.get(), previews::Hairstyle(Head::Hair_N, Char::Sex));
}

// Clothes_N stays unchanged, which is what lets reset return to the worn outfit.
void s3_5::Pick(int outfit) {
    wardrobe::ClickSound();
    const catalogue::Price price = catalogue::Outfit(outfit);
    s3_7::price = price.money;
    s3_7::price_gem = price.gems;
    if (shop) shop->ShowPropTip(PropType::Clothes, outfit);
    wardrobe::Dress(clothse_load.get(), previews::Outfit(outfit, Char::Sex));
}

// Judge is given the name "nothing", the handler bound at the end of this file that closes the
// notices.
void s3_5::btn_buy() {
    if (shop) wardrobe::Judge(*shop, real_buy_price.get(), *this, "nothing");
}

void s3_5::nothing() {
    if (shop) shop->CloseNotices();
}

void s3_5::back() { wardrobe::BackToStreet(shop.get()); }

// Zeroing both prices drops the pending choice. DressFigure comes after RestartFigure so that the
// worn look is the last one set.
void s3_5::reset() {
    wardrobe::ClickSound();
    s3_7::price = 0;
    s3_7::price_gem = 0;
    if (shop) wardrobe::RestartFigure(*shop);
    DressFigure();
}

// Looks for the outfit whose picture is on the layer and stops at the first match, so one call
// records at most one outfit. With no match, or a sex other than 0 and 1, nothing is written.
void s3_5::RecordPurchase() {
    if (Char::Sex != 0 && Char::Sex != 1) return;
    const bool woman = Char::Sex == 1;
    // The default outfit is never sold, so its names are not asked for.
    for (int n = 1; n < kOutfits; ++n) {
        // Either sex's picture identifies the number; whose list and key it goes to is decided by
        // Char::Sex alone.
        if (!wardrobe::Shows(clothse_load.get(), previews::Outfit(n, 0)) &&
            !wardrobe::Shows(clothse_load.get(), previews::Outfit(n, 1)))
            continue;
        auto& owned = woman ? cont_w_clothse : cont_m_clothse;
        // The list, the save and the card are updated together, so the purchase shows without
        // running Create again.
        owned[n] = 1;
        L::SetInt(OwnedKey(woman, n), 1);
        Clothes::Clothes_N = n;
        const auto& cards = woman ? already_buy_lock_w : already_buy_lock_m;
        if (n - 1 < static_cast<int>(cards.size())) wardrobe::Lock(cards[n - 1], true);
        float total = woman ? FeeCont::SaleMonthLife_W : FeeCont::SaleMonthLife_M;
        L::SetFloat(woman ? "SaleMonthLife_W" : "SaleMonthLife_M", total + FeeCont::GetSaleMothLife());
        return;
    }
}

// The outfit number comes from the card's name, not its position, so the cards after the first may
// stand in any order.
void SetClothseInfo::SetInfo() {
    pf::Object& list = object();
    for (size_t i = 1; i < list.childCount(); ++i) {
        pf::Object& card = *list.child(i);
        const int n = wardrobe::CardNumber(card.name());
        if (n < 1 || n >= s3_5::kOutfits) continue;
        // Without the table or a matching row, the card keeps the texts it already has.
        const ItemMenu* row = TxtManager::Instance ? TxtManager::Instance->GetItemByType(
                                                         kClothesKind, previews::OutfitRow(n, man ? 0 : 1))
                                                   : nullptr;
        if (!row) continue;
        if (pf::Object* title = card.FindChild("text_title")) {
            title->SetActive(true);
            if (auto* l = title->Get<pf::Label>()) l->SetText(row->ItemName);
        }
        if (pf::Label* effect = wardrobe::CardLabel(card, "img_down", 1))
            effect->SetText(wardrobe::PercentText(ItemPercent(*row)));
    }
}

namespace {

const pf::Register<s3_5> clothesReg("s3_5", [](pf::Binder<s3_5>& b) {
    using S = s3_5;
    b.Field("clothse_load", &S::clothse_load);
    b.Field("hair_load", &S::hair_load);
    b.Field("scene_controll", &S::shop);
    b.Field("already_buy_lock_w", &S::already_buy_lock_w);
    b.Field("already_buy_lock_m", &S::already_buy_lock_m);
    b.Field("real_buy_price", &S::real_buy_price);
    b.Field("clo_man", &S::clo_man);
    b.Field("clo_woman", &S::clo_woman);
    for (auto [n, f] : {std::pair{"btn_buy", &S::btn_buy},
                        {"back", &S::back},
                        {"reset", &S::reset},
                        {"nothing", &S::nothing}})
        b.Handler(n, f);
    wardrobe::BindPicks(b, "btn_clo_", S::kOutfits);
});

const pf::Register<SetClothseInfo> cardsReg("SetClothseInfo", [](pf::Binder<SetClothseInfo>& b) {
    b.Field("man", &SetClothseInfo::man);
});

}  // namespace
