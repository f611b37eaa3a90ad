// s3_3, the furniture shop (panel "3-3"): the three tiers of the bed, kitchen and bath lines that the current
// house sells, bought in order, one at a time, for money.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Image;
class Label;
class Sprite;
}  // namespace pf
class scene_controll;

class s3_3 : public pf::Component {
  public:
    // Per line, 1 for a tier owned in the current house and for the tier chosen and not yet confirmed.
    std::array<int, 3> bed_num{}, living_num{}, toilet_num{};
    int64_t fur_money = 0;  // the chosen tier's price

    std::vector<pf::Ref<pf::Object>> bed_panel_lock, living_panel_lock, toilet_panel_lock;
    std::vector<pf::Ref<pf::Image>> img_bed, img_living, img_bath;
    std::vector<pf::Ref<pf::Label>> text_lv, text_fur_money;  // slot 3 × line + tier
    pf::Ref<pf::Label> home_lv, real_buy_price;
    pf::Ref<scene_controll> shop;

    void Start() override;
    // The street's furniture button: opens this panel and fills it for the current house.
    void OpenFromStreet();
    void Tier(int line, int tier);
    void fur_Change();
    void nothing();
    void back();

    // The nine flags from their keys ("bed_num[0]" .. "toilet_num[2]").
    void LoadFlags();
    // A new house owns no tier: the nine flags and keys go to 0.
    void ClearFlags();
    // The commit: every flagged tier whose card is shown becomes the line's level, and its key is written.
    void RecordTiers();

    std::array<int, 3>& Flags(int line);
    static std::string FlagKey(int line, int tier);

  private:
    void Refresh();
    void ShowCardStates();
    // The tiers flagged now are owned (called only when no tier is pending): their cards say so.
    void MarkOwned();
    void FillCatalogue(int house);
    std::vector<pf::Ref<pf::Object>>& Cards(int line);
    void SetCard(int line, int tier, bool interactable);
    bool CardShown(int line, int tier);
    bool started_ = false;
    std::vector<const pf::Sprite*> sprite, sprite_2, sprite_3;
};
