// scene_controll_2, the home scene's menu controller (object "vek"): the wallet display and the buttons that
// leave home for the town, the jobs, the classes and the exam, the albums, the dressing room and the house
// rental.
#pragma once

#include "home/member_cards.h"
#include "platform/scene/component.h"
#include "shell/home_state.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

class scene_controll_2 : public pf::Component, public HomeMenuStatics {
  public:
    // Hand-over values for the next scene (see the shop scene and the activity scene).
    static int load_num;
    static int Ptj_N;

    pf::Ref<pf::Label> money_window, gem_text;
    pf::Ref<pf::Image> MoneyBar;
    pf::Ref<pf::Object> parent;
    // The activity panel, hidden or not: the gift codes' member cards are granted through it.
    pf::Ref<MemberCards> activityConsole;
    std::vector<pf::Ref<pf::Object>> TopUI, TopObj, TopObj2;

    void Create() override;
    void Start() override;
    void Change();
    void btn_shopping();
    void btn_ptj();
    void btn_uni_street();
    void studyScreen();
    void btn_album();
    void ItemScreen();
    void ButtonRentHoues();
    void ShowAlert();
    void SetUpPanlePostion();

    // All four needs above 20 (20 itself fails), read from the save.
    static bool StatsOk();
    // This month's bill: the rent, and in months 6 and 12 the tuition too.
    static int64_t MonthTotal();

  private:
    // Leaves home; the online reward's wallet callback goes too, except on the way to the house rental.
    void Leave(const char* scene, bool keepRefresh = false);
};

// Moves the top elements when the banner strip is off: TopUI grows by 130, TopObj moves up 65, TopObj2 130.
void MoveTopForNoBanner(const std::vector<pf::Ref<pf::Object>>& ui,
                        const std::vector<pf::Ref<pf::Object>>& obj,
                        const std::vector<pf::Ref<pf::Object>>& obj2);
