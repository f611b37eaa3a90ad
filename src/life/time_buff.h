// The time buff that makes furniture use faster, its window, and the flags every tier test reads.
#pragma once

class TimeBuff {
  public:
    static int Buffer_N;        // 1 while the five-use or permanent buff is on; key "Buffer_N"
    static int Buffer_all_N;    // 1 once the all-time buff was granted; key "Buffer_all_N"
    static int Buff_weekCount;  // uses left of the five-use buff; key "Buff_weekCount"
    static int BUff_Purchase;   // 1 once the permanent buff was bought; key "BUff_Purchase"
    static int Q_BuffN;         // activations counted for the quests; key "Q_BuffN"
};
