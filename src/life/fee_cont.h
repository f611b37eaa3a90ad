// The month's bill: this month's rent after the discounts, the tuition in months 6 and 12 less the
// scholarship, and the settlement that pays it and advances the month.
#pragma once

class FeeCont {
  public:
    static int EduFee;        // a semester's tuition
    static int TotalFee_int;  // a copy of EduFee, never below 0
    static int MonthHouse;    // this month's rent after discount; key "MonthHouse"
    static float HousePrice;  // this month's rent discount in money
    static int MonthTOtal;    // the bill to settle this month; negative when the scholarship is larger
    static float bonussale;   // extra rent discount fraction; key "bonussale"
    static float SaleMonthLife_M, SaleMonthLife_W;  // rent discount of the owned outfits, men's and women's
};
