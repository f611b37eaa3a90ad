// s3_4, SetCarInfo and ConfirmBuyCarPanel, the car dealer (panel "3-4" of the town): the car cards and their
// buttons, the car park of twenty stalls bought one at a time, and the parked cars' actions (use one, rent
// one out for ten minutes).
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Image;
class Label;
class Sprite;
class Template;
}  // namespace pf
class scene_controll;

class s3_4 : public pf::Component {
  public:
    static s3_4* instance;
    static constexpr int kSlots = 20;
    // The card slot of each car: slots 0 to 11 and 17 to 19 hold the same car, 12 to 16 a shuffled five.
    static int SlotOf(int car);

    pf::Ref<scene_controll> shop;
    std::vector<pf::Ref<pf::Object>> real_lock;  // the card buttons by slot
    pf::Ref<pf::Label> real_buy_price;
    pf::Ref<pf::Object> confirm_CarBuyPanel, objectStall, objectBazaar, ClickTip, CancelUseCarTip, UseTip;
    pf::Ref<pf::Object> buyStallConfirmTipPanel, stallButton, bazaarButton;
    pf::Template* BuyDisplayTip = nullptr;
    int carNumber = 0;
    std::vector<int> buyStallCold;
    std::vector<pf::Ref<pf::Object>> carStallPos, stallLock, carStallbutton;
    int indexStall = 0;
    int UesCarIndex = -1;
    std::map<int, pf::Ref<pf::Object>> carDictionary;
    std::map<int, const pf::Sprite*> catImages;
    std::vector<pf::Ref<pf::Object>> rentTipArray;
    std::vector<int> rentCold, carValueCold;
    pf::Ref<pf::Label> stallNumberText, leisureStallNumberText, text_title;
    std::vector<const pf::Sprite*> btnSprite, btnSprite2;

    void Create() override;
    void Start() override;
    void Destroyed() override;

    void ButtonStall();
    void ButtonBazaar();
    void back();
    void BuyStallCar();
    void BuyStallPanelYes();
    void BuyStallPanelNo();
    static int GetStallNumber();
    static int GetCarNumber();
    static bool JudgeStallNull();
    void CarStallNull();
    int GetCarValueCold(int index) const;
    void SetBuyDisplay(pf::Object* card);
    void UpdateStallButton();
    void SetStallCar();
    void CheckGemCar();
    void UpdateStallNumberText();
    void UpdateLeisureStallText();
    void nothing();

    // A car card's button: the pending pick and the confirm panel.
    void BuyCar(int car);
    void ButCarJudgeMoney();
    // The checkout's commit: records every flagged car and marks its card.
    void RecordCars();

    void ButtonCarRentOut(int carId);
    void UseCar(int carId);
    void CancelUseCar();
    void ShowUseCarTip();
    void CarRent(int carId);
    void ShowRentTime();

  private:
    void SetTabs(bool stall);
    void MarkOwned(int car);
    void ShowNotice(int index, bool on);
    void Bind(pf::Object* panel, const char* button, const std::string& name, std::function<void()> fn);
};

// The card list of the dealer: fills each card (named by its car) and the dealer's prices and rent incomes.
class SetCarInfo : public pf::Component {
  public:
    void Start() override;
    void SetInfo();
};

// The no-free-stall panel's confirm button.
class ConfirmBuyCarPanel : public pf::Component {
  public:
    void ButtonYes();
};
