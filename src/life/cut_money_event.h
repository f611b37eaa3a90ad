// CutMoneyEventMgr, the life-event popup (template "CutMoneyEvent"): one row of the event table, shown with
// its picture, and applied exactly once: with the plain amount, with the ad amount after a watched ad, or
// with the plain amount when the popup goes without either.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "shell/txt_manager.h"

namespace pf {
class Label;
}

class CutMoneyEventMgr : public pf::Component {
  public:
    pf::Ref<pf::Label> title, explain, day, moneyTxt, adTxt;
    pf::Ref<pf::Object> btn, btn_ad, picture;
    std::vector<const pf::Sprite*> icon;  // by event id; shown in the version of the player's own sex
    int64_t _money = 0;
    bool _bClickBtn = false;
    eventMenu _item;

    void Init(const eventMenu& item);
    void ChangeValue(bool ad);
    void ChangeMoney(int64_t money, const std::string& msg);
    void ChangeDay(int day, const std::string& msg);
    void Tip(const std::string& num, int type);
    void ClickBtn();
    void ClickADbtn();
    void Destroyed() override;

    // The amount of a row for the saved money: whole amounts, or a percentage of the money cut toward zero.
    static int64_t Amount(int kind, const std::string& text, int64_t money);

  private:
    bool applied_ = false;  // the row has reached the wallet or the day count
    void Close();
};
