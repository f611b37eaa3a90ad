// TreasureConsole and TreasureItem, the lottery panel of the home scene: draws for money, for gems or after
// an ad are made by the server; new looks and pets are granted, owned ones refunded by rarity, and only then
// is the draw charged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
}  // namespace pf
struct ItemMenu;

enum class LotteryType { Gem = 0, Gold = 1, AD = 2 };

// One drawn item of the server's reply.
struct TreasureItemValue {
    std::string name;
    int32_t id = 0;
};

// Reads the server's reply: the records that have a name and a numeric id, in order; nothing for a reply that
// is no list.
std::vector<TreasureItemValue> ReadDraw(const std::string& reply);

// One result tile: name, rarity, picture and the mark of an item already owned.
class TreasureItem : public pf::Component {
  public:
    pf::Ref<pf::Label> name, level;
    pf::Ref<pf::Image> show;
    pf::Ref<pf::Object> repetition;
    void Initialized(const std::string& itemName, const std::string& itemLevel, const pf::Sprite* sprite);
    void SetRepetition(bool state);
};

class TreasureConsole : public pf::Component {
  public:
    std::vector<pf::Ref<pf::Object>> itemPostion;
    pf::Template* itemObject = nullptr;
    pf::Ref<pf::Object> itemObjectFather, awardObject, tipObject, treasureObject, secondaryTip_Panel;
    int goldRent = 100000;
    int gemRent = 500;
    int repetitiveGold = 0;
    int64_t _goldCost = 0;
    LotteryType lotteryType = LotteryType::Gem;
    std::vector<pf::Ref<pf::Object>> itemArray;
    pf::Ref<pf::Label> goldText, gemText, tipText, repetitiveNumberText, repetitiveGoldAllText, timeTip;
    pf::Ref<pf::Object> Button_AD, Repetitive_Panel;
    int repetitiveNumber = 0;
    int repetitiveGoldAll = 0;
    std::string _keyAD = "freedTreasure_ad";
    int _ad_m = 4, _ad_s = 60;

    void Create() override;
    void Enable() override;
    void Disable() override;

    void ButtonGemLottery();
    void ButtonGoldLottery();
    void ButtonAD();
    void ButtonSecondaryConfirm(bool active);
    void ButtonConfirm();
    void ButtonRepetitivePanel(bool active);
    void ButtonTipClose();
    void ButtonShowAward(bool active);
    void ButtonClosePanel();
    // The reply of a draw of this kind.
    void LotteryCallBack(LotteryType kind, const std::string& value);
    int64_t GetGoldCost() const;
    void SetTipValue(const std::string& text);
    void RefreshAdTime(int m, int s);
    // Ownership of one drawn item: granted when new, else refunded by its rarity.
    void SaveResult(const ItemMenu& row, TreasureItem* tile);
    void Repetitive(const ItemMenu& row, TreasureItem* tile);

  private:
    void Ask(LotteryType kind, const char* question);
    void SendDraw(LotteryType kind);
    void Charge(LotteryType kind);
    bool CanPay(LotteryType kind) const;
};
