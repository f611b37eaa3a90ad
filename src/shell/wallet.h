// The wallet: money (guarded 64-bit, saved as decimal text under "final_money2", per game mode) and gems
// (guarded 32-bit, never below 0, "gem2", shared by all modes). Every earner and spender goes through Wallet,
// which reloads from the save, checks, stores, writes and refreshes the home display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "shell/safe_numbers.h"

namespace pf {
class Image;
class Label;
}  // namespace pf
enum class PropType;

// The shop scene's controller ("newone2", one of eight panels at a time) and, in its statics, the wallet.
class scene_controll : public pf::Component {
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

    static SafeLong money;
    static std::string money_Text;
    class GemSlot {
      public:
        GemSlot& operator=(int value) {
            value_ = value;
            if (static_cast<int>(value_) < 0) value_ = 0;
            return *this;
        }
        operator int() const { return value_; }

      private:
        SafeInteger value_;
    };
    static GemSlot gem;
};

namespace Wallet {

// The money as saved: a missing, empty or unparsable text is 0. Also sets money and money_Text.
int64_t LoadMoney();
int LoadGems();
// Writes the money (decimal text) and keeps the statics in step.
void SaveMoney(int64_t amount);
void SaveGems(int amount);
// Adds (or with a negative amount takes) money or gems, saved at once and shown on the home screen.
void AddMoney(int64_t amount);
void AddGems(int amount);
// Pays when the saved balance covers the price; false (and nothing changes) otherwise.
bool PayMoney(int64_t price);
bool PayGems(int price);
// Refreshes every wallet display of the scene: the home's or the activity's ("vek") and the shop's.
void Refresh();

// "1,234,567G"
std::string MoneyText(int64_t amount);

}  // namespace Wallet
