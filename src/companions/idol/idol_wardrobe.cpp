// IdolMgr, the idol window's wardrobe tab and its merchant: costumes bought for money and worn freely, and
// one-time stat items sold for gems.
#include "companions/idol/idol_cells.h"
#include "companions/idol/idol_mgr.h"
#include "companions/idol/idol_ui.h"
#include "companions/idol_rules.h"
#include "home/char_state.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"

namespace {
using L = LocalDataManager;

// Ownership is saved per sex: sex 1 and costume 2 give "idolClothes12", and 1 stored there means
// owned. Changing the format would orphan costumes already bought.
std::string OwnedKey(int sex, int costume) {
    return "idolClothes" + std::to_string(sex) + std::to_string(costume);
}

// Cells stand in rows of three from the list's top-left corner.
constexpr int kColumns = 3;
constexpr float kCellWidth = 300, kGap = 20, kMargin = 10;
constexpr float kCostumeHeight = 500, kItemHeight = 450;  // a costume's card also carries its name

// Returns null when the template or the parent is missing. Index 4 falls in column 1, row 1: x is
// 10 + 320 = 330, and y is -(10 + 520) = -530 for a costume or -480 for a shop item, negative
// because rows run downwards.
pf::Object* Copy(pf::World& world, const char* name, pf::Object* parent, int index, float cellHeight) {
    pf::Template* t = pf::Resources::GetTemplate(name);
    if (!t || !parent) return nullptr;
    pf::Object* o = world.Instantiate(*t, parent);
    o->SetScale({1, 1});
    const int column = index % kColumns, row = index / kColumns;
    o->SetAnchoredPosition({kMargin + column * (kCellWidth + kGap), -(kMargin + row * (cellHeight + kGap))});
    return o;
}
}  // namespace

// Builds the cells on the first call only; later calls just refresh their state, which is why
// SelectClothes and BuyClothes end here.
void IdolMgr::OpenClothes() {
    if (_clothesList.empty()) {
        for (int i = 0; i < static_cast<int>(_clothesInfo.size()); ++i) {
            pf::Object* cell = Copy(world(), "idolClothes", clothes_Grid.get(), i, kCostumeHeight);
            auto* item = cell ? cell->Get<IdolClothesItem>() : nullptr;
            // Stopping, not skipping, keeps a cell's place in _clothesList equal to its costume
            // id, which the refresh below relies on.
            if (!item) break;
            cell->SetName("costume" + std::to_string(i));
            // The callbacks hold a Ref instead of the bare pointer, so a tap that outlives the
            // window does nothing.
            pf::Ref<IdolMgr> self(this);
            item->SetInfo(
                i, _clothesInfo[i],
                [self](int id) {
                    if (IdolMgr* me = self.get()) me->SelectClothes(id);
                },
                [self](int id) {
                    if (IdolMgr* me = self.get()) me->BuyClothes(id);
                });
            _clothesList.emplace_back(item);
        }
    }
    // Worn and owned states are read from the save on each call, so the costume worn before falls
    // back to Owned once another is picked.
    const int worn = idol::WornCostume(L::GetInt(idolCharIndexKey, -1));
    for (size_t i = 0; i < _clothesList.size(); ++i) {
        IdolClothesItem* item = _clothesList[i].get();
        if (!item) continue;
        item->TurnroundChar();
        const int owned = L::GetInt(OwnedKey(Char::Sex, static_cast<int>(i)), 0);
        if (owned == 0)
            item->SetBtnStatus(IdolClothesItem::NotOwned);
        else if (owned == 1)
            item->SetBtnStatus(static_cast<int>(i) == worn ? IdolClothesItem::Worn : IdolClothesItem::Owned);
    }
}

void IdolMgr::SelectClothes(int id) {
    // Only an owned costume can be worn; a stale cell's tap after a change of sex wears nothing.
    if (L::GetInt(OwnedKey(Char::Sex, id), 0) != 1) return;
    L::SetInt(idolCharIndexKey, id);
    OpenClothes();
}

void IdolMgr::BuyClothes(int id) {
    if (id < 0 || id >= static_cast<int>(_clothesInfo.size())) return;
    // Never sold twice: a repeated tap before the wardrobe redraws finds it owned.
    if (L::GetInt(OwnedKey(Char::Sex, id), 0) == 1) return;
    // Payment follows the range and ownership checks and precedes all that is granted, so a
    // refusal gives neither costume nor bonus.
    if (!PayMoney(static_cast<int>(idol::kCostumePrice))) return;
    L::SetInt(OwnedKey(Char::Sex, id), 1);
    L::SetInt(idolCharIndexKey, id);
    // The bonus goes into the saved stats once, at purchase; SelectClothes leaves them alone, so
    // changing costume neither adds nor removes it. A stat not yet saved counts from kStatStart.
    const idol::Bonus bonus = idol::CostumeBonus(_clothesInfo[id]);
    for (int k = 0; k < 4; ++k)
        L::SetInt(idol::kStatKeys[k], L::GetInt(idol::kStatKeys[k], idol::kStatStart) + bonus[k]);
    OpenClothes();
}

// Turns the same window into the merchant's: the frame and shop are shown, the tabs and other
// pages hidden. Each call makes new cells and keeps no list of them, so it expects an empty
// shopGrid.
void IdolMgr::OpenShop() {
    if (auto* t = title.get()) t->SetText("奇怪商人");
    for (auto* o : {bgObj.get(), closeBtn.get(), shopObj.get()}) idol::ui::SetShown(o, true);
    // The sizes are tested first because indexing a vector past its end is undefined; SetShown
    // then ignores the null.
    for (auto* o : {btnObj.get(), btnItem.empty() ? nullptr : btnItem[0].get(),
                    workItem.size() > 2 ? workItem[2].get() : nullptr})
        idol::ui::SetShown(o, false);
    for (int i = 0; i < static_cast<int>(_shopInfo.size()); ++i) {
        pf::Object* cell = Copy(world(), "idolShopItem", shopGrid.get(), i, kItemHeight);
        auto* item = cell ? cell->Get<IdolShopItem>() : nullptr;
        if (!item) break;
        cell->SetName("item" + std::to_string(i));
        // An item without a matching sprite is still listed, with a null picture.
        item->SetInfo(i, _shopInfo[i],
                      i < static_cast<int>(_shopItemSprite.size()) ? _shopItemSprite[i] : nullptr);
    }
}
