#include "life/fee_cont.h"

int FeeCont::EduFee = 0, FeeCont::TotalFee_int = 0, FeeCont::MonthHouse = 0, FeeCont::MonthTOtal = 0;
float FeeCont::HousePrice = 0, FeeCont::bonussale = 0, FeeCont::SaleMonthLife_M = 0,
      FeeCont::SaleMonthLife_W = 0;
