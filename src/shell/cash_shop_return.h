// CashContStatics, where the cash shop returns to (CashCont carries it under its own name,
// CashCont::Scene_String), kept here so that the screens which open the shop hand it over without the shop.
#pragma once

#include <string>

struct CashContStatics {
    // Where the cash shop returns to: "newone", "ptj", "ending", "1-4" or "3-1" to "3-7".
    static inline std::string Scene_String = "newone";
};
