// The report card of the month-end window: grades the semester from the study points in months 6 and 12,
// and fills the all-scores screen.
#pragma once

class ReportCont {
  public:
    static ReportCont* Instance;  // the live report card object
    static int Grade_N;           // grade index of the last grading 1..12, 0 none; not saved
    static int Janghak_money_;    // scholarship of the last grading; not saved
    static int EveryPoint;        // sum of every grading's index in this life; key "EveryPoint"
    static int Score1_1, Score1_2, Score2_1, Score2_2, Score3_1, Score3_2, Score4_1, Score4_2;
};
