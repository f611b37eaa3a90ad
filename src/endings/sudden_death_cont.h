// The sudden-death events: which one the next call of SuddenDeath shows.
#pragma once

class SuddenDeathCont {
  public:
    static int SuddenDeath_N;
};
