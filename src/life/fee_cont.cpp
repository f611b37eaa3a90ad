#include "life/fee_cont.h"

int FeeCont::MonthHouse = 0;
int64_t FeeCont::MonthTOtal = 0;
