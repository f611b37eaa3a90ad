// The vacation's trip offer: the cheaper trip for money, the far trip after a watched ad.
#pragma once

class GoAbroadCont {
  public:
    static int bool_Goabroad;  // 1 once this vacation's offer was used; key "bool_Goabroad"
};
