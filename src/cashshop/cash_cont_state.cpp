/*
 * Sets the scene name the shop first returns to, "newone".
 */
#include "cashshop/cash_cont_state.h"

std::string CashCont::Scene_String = "newone";
