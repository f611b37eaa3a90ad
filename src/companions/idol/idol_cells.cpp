#include "companions/idol/idol_cells.h"

#include "companions/idol/idol_look.h"
#include "companions/idol/idol_mgr.h"
#include "companions/idol/idol_ui.h"
#include "companions/idol_rules.h"
#include "home/char_state.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"

namespace {
using L = LocalDataManager;
using namespace idol::ui;
// The figure fills the cell's stage from its floor, with its hair clear of the stage's top.
constexpr float kCellFigureScale = 4.4f;

}  // namespace

// ---- the wardrobe cell

void IdolClothesItem::Start() {
    Bind(btn, "IdolClothesItem::ClickBtn", [this] { ClickBtn(); });
    Bind(btn2, "IdolClothesItem::ClickBuyBtn", [this] { ClickBuyBtn(); });
}

void IdolClothesItem::SetInfo(int index, const std::string& line, std::function<void(int)> wear,
                              std::function<void(int)> buy) {
    _index = index;
    if (IdolLook* look = idolChar.get()) {
        look->SetChar(index);
        // The cell's figure box is drawn a fifth of the figure's size in the template, and scaled up here.
        look->object().SetScale({kCellFigureScale, kCellFigureScale});
    }
    Text(nameTxt, idol::CostumeName(Char::Sex, index));
    const idol::Bonus b = idol::CostumeBonus(line);
    Text(syTxt, std::to_string(b[idol::Vocal]));
    Text(wdTxt, std::to_string(b[idol::Dance]));
    Text(zcTxt, std::to_string(b[idol::Lyrics]));
    Text(zqTxt, std::to_string(b[idol::Composition]));
    _call = std::move(wear);
    _buyCall = std::move(buy);
}

void IdolClothesItem::ClickBtn() {
    if (_call) _call(_index);
}
void IdolClothesItem::ClickBuyBtn() {
    if (_buyCall) _buyCall(_index);
}

void IdolClothesItem::SetBtnStatus(int status) {
    if (status < NotOwned || status > Worn) return;
    status_ = status;
    SetShown(btn2, status == NotOwned);
    SetShown(btn, status != NotOwned);
    Interactable(btn, status == Owned);
    // A disabled button alone would not say why it is off.
    if (pf::Object* b = btn.get())
        if (auto* label = b->GetInChildren<pf::Label>()) label->SetText(status == Worn ? "穿着中" : "穿上");
}

void IdolClothesItem::TurnroundChar() {
    if (IdolLook* look = idolChar.get()) look->Turnround(0);
}

// ---- the merchant's cell

std::string IdolShopItem::BoughtKey(int index) { return "idolshop" + std::to_string(index); }

void IdolShopItem::Start() {
    Bind(btn, "IdolShopItem::BuyItem", [this] { BuyItem(); });
}

void IdolShopItem::SetInfo(int index, const std::string& line, const pf::Sprite* picture) {
    if (auto* i = img.get(); i && picture) i->SetSprite(picture);
    _info = line;
    _index = index;
    const idol::ShopItem item = idol::ShopItemOf(line);
    size_t slot = 0;
    for (int k = 0; k < 4; ++k) {
        num[k] = item.bonus[k];
        if (num[k] == 0) continue;
        if (slot < t1_txt.size()) Text(t1_txt[slot], idol::kStatNames[k]);
        if (slot < num1_txt.size()) Text(num1_txt[slot], std::to_string(num[k]));
        ++slot;
    }
    // Slots that no bonus takes stay empty rather than keep the template's sample.
    for (; slot < t1_txt.size(); ++slot) {
        Text(t1_txt[slot], "");
        if (slot < num1_txt.size()) Text(num1_txt[slot], "");
    }
    _cost = item.price;
    Text(cost_txt, std::to_string(_cost));
    // A line without a price is never sold for nothing.
    Interactable(btn, L::GetInt(BoughtKey(index), 0) == 0 && _cost > 0);
}

// The notice goes over the open idol window, whose merchant this cell belongs to.
bool IdolShopItem::PayGem(int cost) {
    IdolMgr* window = IdolMgr::Instance.get();
    return IdolMgr::PayGem(cost, window ? &window->object() : nullptr);
}

void IdolShopItem::BuyItem() {
    // A second tap on the way to disabling the button, or a stale cell, must not sell twice.
    if (L::GetInt(BoughtKey(_index), 0) != 0 || _cost <= 0) return;
    if (!PayGem(_cost)) return;
    for (int k = 0; k < 4; ++k)
        L::SetInt(idol::kStatKeys[k], L::GetInt(idol::kStatKeys[k], idol::kStatStart) + num[k]);
    Interactable(btn, false);
    L::SetInt(BoughtKey(_index), 1);
}

namespace {
const pf::Register<IdolClothesItem> regClothes("IdolClothesItem", [](pf::Binder<IdolClothesItem>& b) {
    using C = IdolClothesItem;
    b.Field("idolChar", &C::idolChar);
    b.Field("btn", &C::btn);
    b.Field("btn2", &C::btn2);
    b.Field("syTxt", &C::syTxt);
    b.Field("nameTxt", &C::nameTxt);
    b.Field("wdTxt", &C::wdTxt);
    b.Field("zqTxt", &C::zqTxt);
    b.Field("zcTxt", &C::zcTxt);
    b.Handler("ClickBtn", &C::ClickBtn);
    b.Handler("ClickBuyBtn", &C::ClickBuyBtn);
});
const pf::Register<IdolShopItem> regShop("IdolShopItem", [](pf::Binder<IdolShopItem>& b) {
    using C = IdolShopItem;
    b.Field("img", &C::img);
    b.Field("t1_txt", &C::t1_txt);
    b.Field("num1_txt", &C::num1_txt);
    b.Field("cost_txt", &C::cost_txt);
    b.Field("btn", &C::btn);
    b.Handler("BuyItem", &C::BuyItem);
});
}  // namespace
