#include "life/fee_cont.h"

int FeeCont::MonthHouse = 0;
int64_t FeeCont::MonthTOtal = 0;
float FeeCont::SaleMonthLife_M = 0;
float FeeCont::SaleMonthLife_W = 0;
