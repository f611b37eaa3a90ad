// Whether the first tour is over: 0 while it runs, 1 once finished (one value for the whole save).
#pragma once

class TutorialCont {
  public:
    static int Tutorial_Int;
    static int Tutoint_event;
};

// The tour's panel script; its step counter lives for the run (not saved).
class Tuto_1 {
  public:
    static int Tutorial_Scene;
};

// Runs the tour's next step on the panel of a scene other than home ("Tuto_2(Clone)"), while the tour runs
// and the panel is there.
void TutorialNext();
