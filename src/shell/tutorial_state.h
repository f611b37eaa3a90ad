// Whether the first tour is over: 0 while it runs, 1 once finished (one value for the whole save).
#pragma once

class TutorialCont {
  public:
    static int Tutorial_Int;
    static int Tutoint_event;
};
