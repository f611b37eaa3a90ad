// scene_controll, the town scene's controller ("newone2"): one of its eight panels at a time, the shops'
// shared notices and confirm panel, the money frame and the item tip.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "shell/wallet.h"

namespace pf {
class Image;
class Label;
}  // namespace pf
enum class PropType;

class scene_controll : public pf::Component, public WalletStatics {
  public:
    // The eight panels by code, in this order: "1-4" dressing room, "3-1" street, "3-2" houses, "3-3"
    // furniture, "3-4" cars, "3-5" clothes, "3-6" hair, "3-7" pets and checkout.
    static constexpr const char* kPanelCodes[8] = {"1-4", "3-1", "3-2", "3-3", "3-4", "3-5", "3-6", "3-7"};
    pf::Ref<pf::Object> scene_1_4, scene_3_1, scene_3_2, scene_3_3, scene_3_4, scene_3_5, scene_3_6,
        scene_3_7;
    pf::Ref<pf::Object> head_load, clothse_load, pet_load, btn_cash, ConfirmWindow;
    pf::Ref<pf::Label> money_window, gem_text, nameConfirm, itemLevelConfirm, explainConfirm;
    pf::Ref<pf::Image> MoneyWindow;
    std::vector<pf::Ref<pf::Object>> TopUI, TopObj, TopObj2;
    // The ten notices every shop screen shares ([0] the backdrop, [7] the confirm panel) and the confirm
    // panel's two price icons ([0] money, [1] gems) and gem price.
    static constexpr int kNotices = 10;
    std::vector<pf::Ref<pf::Object>> panel_notice, money_gem;
    pf::Ref<pf::Label> price_gem_text;

    void Create() override;
    void Start() override;
    void FixedUpdate() override;
    void Change();
    void back();
    // The cash shop, which returns to the panel named in CashCont::Scene_String.
    void CashScene();
    void ShowPanel(const std::string& code);
    // Fills the item tip from the dressing room's row of that outfit, hairstyle or pet (of the player's sex)
    // and shows it; the outfit and hair previews start again, the pet preview shows. An index outside the
    // rows opens nothing; Null only opens the tip.
    void ShowPropTip(PropType propType, int propIndex);
    // Writes the tip's three labels; the name and the rarity take the rarity's colour.
    void SetPropTipValue(const std::string& name, const std::string& level, const std::string& explain);
    void ClosePropTip();
    void SetUpPanlePostion();
    pf::Object* Panel(const std::string& code) const;
    // Whether a shop screen's panel is switched on ("3-2" .. "3-7").
    bool Showing(const std::string& code) const;
    void Notice(int index, bool on);
    void CloseNotices();
    // Shows only the money (0) or the gem (1) icon of the confirm panel.
    void ShowPriceIcon(int which);
    // The money frame warns in red when the money no longer covers this month's rent.
    void ColourMoneyFrame();
};
