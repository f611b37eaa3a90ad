// Where the cash shop returns to: "newone", "ptj", "ending", "1-4" or "3-1" to "3-7".
#pragma once

#include <string>

class CashCont {
  public:
    static std::string Scene_String;
};
