// s3_6, SetHairInfo and hairText, the hair salon (panel "3-6" of the town): forty-two hairstyles for each sex
// on scrolling cards, the figure in the worn looks that tries on the style picked, and its Buy, which also
// turns away the style worn now.
#pragma once

#include <vector>

#include "looks/previews.h"
#include "platform/scene/component.h"

namespace pf {
class Animator;
class Label;
}  // namespace pf
class scene_controll;

class s3_6 : public pf::Component {
  public:
    static constexpr int kHairstyles = previews::kHairstyles;

    pf::Ref<scene_controll> shop;
    // The figure's hair layer, whose animation is the selection, and its outfit layer.
    pf::Ref<pf::Animator> hair_load, clothse_load;
    pf::Ref<pf::Label> real_buy_price;
    pf::Ref<pf::Object> panel_man, panel_woman;
    // The cards by hairstyle, men's and women's.
    std::vector<pf::Ref<pf::Object>> lock_m, lock_w;
    // Owned hairstyles by number, from "cash_hair_Woman_N{i}" and "cash_hair_Man_N{i}".
    std::vector<int> cash_hair_Woman_N, cash_hair_Man_N;

    void Create() override;
    void Enable() override;
    // A hairstyle's card: its price pending, its tip, and the figure trying it on.
    void Pick(int hairstyle);
    void reset();
    void btn_buy();
    void back();
    void nothing();
    // Flat prices some older cards were bound to: the pending money price only.
    void m_hairPrice();
    void w_hairPrice();
    // The checkout's commit on this screen: the style on the figure is the one bought, and worn from now on.
    void RecordPurchase();
    void DressFigure();
    // Whether the figure shows the style worn now, in either sex's version.
    bool ShowsWornStyle() const;
};

// The card list of one sex: each card's name and its cut of the stat costs.
class SetHairInfo : public pf::Component {
  public:
    bool man = true;
    void Start() override { SetInfo(); }
    void SetInfo();
};

// The flat price labels of the two lists (50,000 and 100,000), written once for the player's sex.
class hairText : public pf::Component {
  public:
    std::vector<pf::Ref<pf::Label>> hairmoney_T, w_hairmoney_T;
    int HairPrice = 0;
    void Start() override;
    void Man();
    void Woman();
};
