// TutorialContStatics, whether the first tour is over, kept here so that the shell's windows read it without
// the tour (TutorialCont carries it under its own name, TutorialCont::Tutorial_Int).
#pragma once

struct TutorialContStatics {
    static inline int Tutorial_Int =
        0;  // 0 while the tour runs, 1 once it is over; key "Tutorial_Int" (whole save)
    static inline int Tutoint_event = 0;  // key "Tutoint_event", 1 once the tour has finished in this run
};
