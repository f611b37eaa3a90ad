// ActivityConsole and ActivityLibao, the activity panel of the home scene: the three member cards that gift
// codes grant, with their gems and perks, and the one-time gift pack.
#pragma once

#include <string>
#include <vector>

#include "home/member_cards.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "shell/txt_manager.h"

class scene_controll_2;

class ActivityConsole : public MemberCards {
  public:
    pf::Ref<pf::Object> tipObject;
    std::vector<pf::Ref<pf::Object>> panelObjects;
    std::vector<pf::Ref<pf::Object>> buttonsMember;
    pf::Ref<pf::Object> arrow;
    pf::Ref<scene_controll_2> scene_Controll_2;
    std::vector<pf::Ref<pf::Object>> btnTap;
    std::vector<const pf::Sprite*> btnSprite1, btnSprite2;

    void Create() override;
    void SetBtn(int index);
    void ButtonDownAll(int index);
    void ButtonTip(bool active);
    void ButtonClose();
    void ButtonCard1Success() override;
    void ButtonCard2Success() override;
    void ButtonCard3Success() override;

  private:
    void Grant(int card, int gems);
    void CloseBanner();
};

// The gift pack: three items chosen by sex, shown; one claim pays 1,000,000 money and 500 gems and gives
// the three items.
class ActivityLibao : public pf::Component {
  public:
    pf::Ref<pf::Object> grid, btn, Tip;
    std::string key_activityLibao = "key_activityLibao2";
    std::vector<int> id_0{3014, 2009, 1017};
    std::vector<int> id_1{3014, 2049, 1066};
    std::vector<ItemMenu> item;

    void Enable() override;
    void ClickBtn();
    void ShowTip();
    void CloseTip();

  private:
    bool bound_ = false;
};
