// scene_controll, the shop scene's item tip: the name, rarity and effect of one outfit, hairstyle or pet,
// read from the dressing room's item rows, which every shop panel of the scene shares.
#include <string>

#include "companions/pet_income.h"
#include "online/host_bridge.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "town/dressing_room.h"
#include "town/town_scene.h"

namespace {

constexpr int kGemPet = 26;  // pays a gem a minute instead of coins
// The tip stands beside the figure, never over it: the dressing room's figure stands left in front of its
// mirror, the shops' figures right of the middle.
constexpr float kBesideLeftFigure = 262, kBesideRightFigure = -262;

std::string Percent(const ItemMenu& row) { return LocalDataManager::FloatText(ItemPercent(row) * 100) + "%"; }

// Hidden and shown again, a preview starts its walk afresh.
void Restart(const pf::Ref<pf::Object>& o) {
    if (!o) return;
    o->SetActive(false);
    o->SetActive(true);
}

const ItemMenu* Row(const std::vector<ItemMenu>& rows, int index) {
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[index] : nullptr;
}

}  // namespace

void scene_controll::ShowPropTip(PropType propType, int propIndex) {
    const s1_4* room = scene_1_4 ? scene_1_4->Get<s1_4>() : nullptr;
    const ItemMenu* row = nullptr;
    std::string explain;
    switch (propType) {
        case PropType::Clothes:
        case PropType::Hair:
            Restart(clothse_load);
            Restart(head_load);
            if (!room) break;
            if (propType == PropType::Clothes) {
                row = Row(room->itemMenuClothes, propIndex);
                if (row) explain = "房租消耗 -" + Percent(*row);
            } else {
                row = Row(room->itemMenuHair, propIndex);
                // A game mode without a column of its own names the effect without a number.
                const bool known =
                    LocalDataManager::GameDifficulty >= 0 && LocalDataManager::GameDifficulty <= 2;
                if (row) explain = known ? "属性消耗-" + Percent(*row) : "属性消耗-";
            }
            break;
        case PropType::Pet:
            if (pet_load) pet_load->SetActive(true);
            if (room) row = Row(room->itemMenuPet, propIndex);
            if (row)
                explain =
                    propIndex == kGemPet
                        ? "每分钟获得：1宝石"
                        : "每10秒获得金币：" + std::to_string(PetPosition::GetPetMoney(propIndex)) + "G";
            break;
        case PropType::Null:
            break;
    }
    // An item the lists do not hold keeps the tip shut rather than naming another one.
    if (propType != PropType::Null && !row) return;
    if (row) SetPropTipValue(row->ItemName, row->ItemLevel, explain);
    pf::Object* tip = ConfirmWindow.get();
    if (!tip) return;
    const bool inDressingRoom = scene_1_4 && scene_1_4->activeSelf();
    tip->SetAnchoredPosition(
        {inDressingRoom ? kBesideLeftFigure : kBesideRightFigure, tip->anchoredPosition().y});
    tip->SetActive(true);
}
