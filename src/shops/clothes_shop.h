// s3_5 and SetClothseInfo, the clothes shop (panel "3-5" of the town): fifty outfits for each sex on
// scrolling cards, a figure in the worn looks that tries on the outfit picked, and its Buy; the checkout pays
// and this screen records.
#pragma once

#include <vector>

#include "looks/previews.h"
#include "platform/scene/component.h"

namespace pf {
class Animator;
class Label;
}  // namespace pf
class scene_controll;

class s3_5 : public pf::Component {
  public:
    static constexpr int kOutfits = previews::kOutfits;

    // The figure's outfit layer, whose animation is the selection, and its hair layer.
    pf::Ref<pf::Animator> clothse_load, hair_load;
    pf::Ref<scene_controll> shop;
    // The cards of outfits 1 .. 49 (entry n - 1 for outfit n), women's and men's.
    std::vector<pf::Ref<pf::Object>> already_buy_lock_w, already_buy_lock_m;
    pf::Ref<pf::Label> real_buy_price;
    // Owned outfits by number, from "cont_w_clothse[n]" and "cont_m_clothse[n]"; entry 0 is never stored.
    std::vector<int> cont_w_clothse = std::vector<int>(kOutfits, 0);
    std::vector<int> cont_m_clothse = std::vector<int>(kOutfits, 0);
    pf::Ref<pf::Object> clo_man, clo_woman;

    void Create() override;
    // Each time the shop is shown the figure wears what the player wears.
    void Enable() override;
    // An outfit's card: its price pending, its tip, and the figure trying it on.
    void Pick(int outfit);
    void btn_buy();
    void back();
    void reset();
    void nothing();
    // The checkout's commit on this screen: the outfit on the figure is the one bought.
    void RecordPurchase();
    // The figure in the worn outfit and hairstyle; an index outside the tables leaves a layer as it was.
    void DressFigure();

  private:
    void LockOwned();
};

// The card list of one sex: fills each card (but the first, the default outfit's) with its name and discount.
class SetClothseInfo : public pf::Component {
  public:
    bool man = true;
    void Start() override { SetInfo(); }
    void SetInfo();
};
