// IdolClothesItem and IdolShopItem, the two kinds of cell the idol window fills from its tables: a stage
// costume of the wardrobe (IdolClothesItem, template "idolClothes") and an item of the merchant
// (IdolShopItem, "idolShopItem").
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Image;
class Label;
class Sprite;
}  // namespace pf

class IdolLook;

// One costume of the wardrobe: its figure, its four bonuses, and a buy or a wear button.
class IdolClothesItem : public pf::Component {
  public:
    enum Status { NotOwned = 0, Owned = 1, Worn = 2 };
    pf::Ref<IdolLook> idolChar;
    pf::Ref<pf::Object> btn, btn2;
    pf::Ref<pf::Label> syTxt, wdTxt, zqTxt, zcTxt;
    pf::Ref<pf::Label> nameTxt;  // the costume's name, for the wearer's sex
    int _index = 0;
    std::function<void(int)> _call, _buyCall;

    void Start() override;
    void SetInfo(int index, const std::string& line, std::function<void(int)> wear,
                 std::function<void(int)> buy);
    void ClickBtn();
    void ClickBuyBtn();
    // Other values change nothing.
    void SetBtnStatus(int status);
    void TurnroundChar();
    int status() const { return status_; }

  private:
    int status_ = NotOwned;
};

// One item of the merchant: what it adds (only the stats it raises take a label slot) and its gem price;
// once bought its button stays off, in every later window and game mode.
class IdolShopItem : public pf::Component {
  public:
    pf::Ref<pf::Image> img;
    std::vector<pf::Ref<pf::Label>> t1_txt, num1_txt;
    pf::Ref<pf::Label> cost_txt;
    pf::Ref<pf::Object> btn;
    int _index = 0;
    int _cost = 0;
    std::array<int, 4> num{};
    std::string _info;

    void Start() override;
    void SetInfo(int index, const std::string& line, const pf::Sprite* picture);
    void BuyItem();
    bool PayGem(int cost);
    // The key that remembers the purchase: "idolshop{index}".
    static std::string BoughtKey(int index);
};
