// The school calendar of the home scene: month, semester, school year, rebirths and vacations, the month's
// end, the activity hearts and their countdown, the lover's reply timer and the saved clock.
#pragma once

class TimeCont {
  public:
    static int _month;  // 1..12; key "OneMonth"
    static int _Grade;  // school year 1..4; key "Grade"
    static int OneSemes;
    static int Rebirth;
    static int Day;  // the day count last computed by GetDay
    static int repeatAmount;
    static int ExtensionOfGraduationDay;
    static int VACAOK;
    static int Vacation_int;

    static int _heart;  // hearts available 0..3
    static int Heart_N_Q;
    static int Minutes, Seconds;      // the heart refill countdown; keys "SavedMinute", "SavedSecon"
    static int L_Minutes, L_Seconds;  // the lover's reply countdown; keys "L_SavedMinute", "L_SavedSecon"
    static int Stop;
    static int GPGS_Playhour;

    static inline int& OneMonth = _month;
    static inline int& Grade = _Grade;
    static inline int& Heart_N = _heart;
};
