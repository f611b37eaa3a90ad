// Where the cash shop returns to (CashCont::Scene_String) is declared with the shop's controller; screens
// that only hand that over include this name.
#pragma once

#include "cashshop/cash_cont.h"
