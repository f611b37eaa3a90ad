// The calendar controller ("TimeController"); here only the lover's reply countdown it runs.
#pragma once

class TimeCont {
  public:
    static int L_Minutes, L_Seconds;  // the lover reply countdown; (2, 60) lasts 3 minutes
    static int Stop;                  // key "Stop": 1 stops the countdown at its next tick
};
