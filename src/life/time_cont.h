// The school calendar: school year and month.
#pragma once

class TimeCont {
  public:
    static int Grade, OneMonth;
};
