// The school calendar: the month and the school year.
#pragma once

class TimeCont {
  public:
    static int _month;  // 1..12; key "OneMonth"
    static int _Grade;  // school year 1..4; key "Grade"
};
