// FeeCont and DonCont, the month's bill (object "FeeCont"): this month's rent after the discounts, the
// tuition in months 6 and 12 less the scholarship, and the settlement that pays it and closes the month. Also
// the day label.
#pragma once

#include "platform/scene/component.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

class WornPortrait;

class FeeCont : public pf::Component {
  public:
    static int EduFee;        // a semester's tuition
    static int TotalFee_int;  // a copy of EduFee, never below 0
    static int MonthHouse;    // this month's rent after discount; key "MonthHouse"
    static float HousePrice;  // this month's rent discount in money
    static int MonthTOtal;    // the bill to settle this month; negative when the scholarship is larger
    static float bonussale;   // extra rent discount fraction; key "bonussale"
    static float SaleMonthLife_M, SaleMonthLife_W;  // rent discount of the owned outfits, men's and women's

    pf::Ref<pf::Label> Month_T, MonthHouse_T, HousePrice_T, MonthTotal_T, Nickname, YearNSemes_T, dayText;
    pf::Ref<pf::Label> NameHud;  // the nickname on the home screen's card
    pf::Ref<WornPortrait> head;  // the player as dressed now
    pf::Ref<pf::Object> MonthReport, _TimeCont, _TextUP;
    int MomHelp = 0;

    void Start() override;

    void MonthReport_();
    void FeeReport();
    void FeeDeath();
    void death23_closemonth();
    void Closemonth();
    void SetDay();
    void DayTick();

    static float GetSaleMothLife();
    static float GetSaleMothLife(int index);
    // The rent of the current house (level 1..17; 0 counts as 1).
    static int Rent();

  private:
    void CloseMonth();
    void Pay();
    void Rise(const char* handler);
};

// Loads the women's outfit discount when the bill's discount row ("DonScreen") starts.
class DonCont : public pf::Component {
  public:
    pf::Ref<pf::Object> DonScreen;
    void Start() override;
};
