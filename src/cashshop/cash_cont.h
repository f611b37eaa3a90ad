// CashCont, MoneyItem, nomoreads and Newone_buygem, the cash shop scene "Cashshop": gems buy permanent perks,
// a sex change, one-time packs and money; three free rewards follow a rewarded ad. One confirm window serves
// every offer; the back button returns to the screen that opened the shop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "shell/cash_shop_return.h"
#include "shell/txt_manager.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

class CashCont : public pf::Component, public CashContStatics {
  public:
    // The offer the confirm button buys: 1 job pay, 2 speed, 3 sex change, a money row's id less 5012,
    // 11 none (after an exchange), 101 to 103 the free rewards.
    static int Item_N;
    // The pack chosen for confirmation: 1 men's clothes, 2 women's clothes, 3 luxury.
    static int select_clothes_sex;

    pf::Ref<pf::Object> Scr_Itemshop, Scr_Moneyshop, Scr_Gemshop, Scr_Libaoshop;
    std::vector<pf::Ref<pf::Object>> btnTap;
    std::vector<const pf::Sprite*> btnSprite1, btnSprite2;
    pf::Ref<pf::Label> money_window, gem_text;
    pf::Ref<pf::Image> money_bar;
    pf::Ref<pf::Object> Notice_nogem;
    pf::Ref<pf::Object> ConfirmWindow, Item_Icon, Item_Title, Item_Info, Item_Price, Item_Icon_M,
        Item_Price_M, Item_Icon_price;
    std::vector<const pf::Sprite*> Item_Icon_Img, Item_Icon_Img_M, S_Item_Icon_Img_Price;
    pf::Ref<pf::Object> albapaybuffItem, TimeBuffitem;
    int item1 = 0, item2 = 0;
    bool ChangeSexbool = false;
    pf::Ref<pf::Object> nullTip;
    std::vector<pf::Ref<pf::Object>> TopUI, TopObj, TopObj2;

    // Packs and money.
    pf::Ref<pf::Object> Alert_sex_cash_obj, Yes_M, Yes_W, YesCar, confirm_CarBuyPanel;
    int limit_pac_1 = 0, limit_pac_2 = 0, limit_pac_4 = 0;
    int clothes_m_48 = 0, clothes_w_48 = 0;
    ItemMenu _item;
    bool hasItem_ = false;
    std::function<void()> _buyMoneyCb;

    // Free rewards: 0 job pay, 1 speed, 2 gems.
    std::vector<pf::Ref<pf::Object>> freeItem;
    std::vector<pf::Ref<pf::Label>> freeTime;

    void Start() override;
    void FixedUpdate() override;
    void Destroyed() override;

    // ---- the screen
    void Backbtn();
    void Btn_Itmeshop();
    void Btn_Moneyshop();
    void Btn_Gemshop();
    void Btn_Libaoshop();
    void SetBtn(int index);
    void SetUpPanlePostion();
    void Momeysetting();
    void Confirm_Window();
    void Close_Confirm_Window();
    void Confirm_Buy_Btn();
    void Notice();
    void Closenotice();
    void TipMsg(const std::string& msg);

    // ---- the item shop
    void AlbaPay_btn();
    void Timebuff_btn();
    void Changesex_btn();
    void AlbaPayBuff_item();
    void TimeBuff_item();
    void ChangeSex();

    // ---- packs and money
    void Select_Limit_clothes_m() { SelectPack(1); }
    void Select_Limit_clothes_w() { SelectPack(2); }
    void Select_Limit_car() { SelectPack(3); }
    void CloseSexAlert();
    void ButtonCloseCarBuyPanel();
    void Limit_luxury_pack();
    void Limit_clothes_m() { ClothesPack(0); }
    void Limit_clothes_w() { ClothesPack(1); }
    void BuyChosenPack();
    // The fixed exchanges, by their row of the exchange table.
    void Exchange(int row);
    // The fixed money previews, by their row.
    void PreviewMoney(int row);
    void SetMoneyItem();
    void CreateMoneyItem(pf::Template& cell, int id);
    void Money_buy(const ItemMenu& row, std::function<void()> bought);
    void Money_Buy_man(const ItemMenu& row, const std::function<void()>& bought);

    // ---- free rewards
    void CheckFreeItem();
    void FreeAlbaPay_btn();
    void FreeTimebuff_btn();
    void FreeGem_btn();
    void BuyFreeAlba();
    void BuyFreeTimebuff();
    void BuyFreeGem();
    void RefreshAlbaTime(int m, int s) { RefreshFree(0, m, s); }
    void RefreshBufferTime(int m, int s) { RefreshFree(1, m, s); }
    void RefreshGemTime(int m, int s) { RefreshFree(2, m, s); }

  private:
    struct Preview {
        int itemN;
        const pf::Sprite* icon;
        const char* title;
        const char* info;
        const char* price;
    };
    void ShowPreview(const Preview& p);
    void ShowTab(int index);
    bool PayGems(int price);
    void SelectPack(int choice);
    void ClothesPack(int sex);
    void ReadPackFlags();
    void ShowMoneyOffer(size_t picture, const std::string& money, const std::string& gems);
    pf::Object* PackButton(const char* name) const;
    void RefreshFree(int reward, int m, int s);
    void StartReward(int reward);
    void RewardAfterAd(int reward);
};

// One row of the money shop: a name, a gem price and a picture; a tap previews it in the confirm window.
class MoneyItem : public pf::Component {
  public:
    pf::Ref<pf::Object> t1, t2, t3;
    pf::Ref<pf::Image> t4;
    ItemMenu _item;
    std::function<void(const ItemMenu&, std::function<void()>)> cb;
    std::string k;

    void Start() override;
    void SetItem(const ItemMenu& row, std::function<void(const ItemMenu&, std::function<void()>)> callback);
    void Click();
    void BuyEnd();
};

// The packs' confirmation: asks, and its yes-button buys the chosen pack.
class nomoreads : public pf::Component {
  public:
    void Start() override { SexAsk(); }
    void SexAsk();
    void Yes_buy();
    void Delete();
};

// Three buttons that add 1, 2 or 3 gems; no screen binds them, as they would be a free tap for gems.
class Newone_buygem : public pf::Component {
  public:
    void Gem1() { Add(1); }
    void Gem2() { Add(2); }
    void Gem3() { Add(3); }

  private:
    static void Add(int gems);
};
