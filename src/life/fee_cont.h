// The month's bill: this month's rent and the total to settle (the rent, plus the tuition in months 6 and
// 12).
#pragma once

#include <cstdint>

class FeeCont {
  public:
    static int MonthHouse;      // this month's rent after discount; key "MonthHouse"
    static int64_t MonthTOtal;  // the bill to settle this month
    // The rent discount fractions of the outfits bought, men's and women's; keys "SaleMonthLife_M", "_W".
    static float SaleMonthLife_M;
    static float SaleMonthLife_W;
};
