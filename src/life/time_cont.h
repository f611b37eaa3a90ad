// TimeCont and EventTimer, the school calendar of the home scene (object "TimeController"): month, semester,
// school year, rebirths and vacations, the month's end, the activity hearts and their countdown, the lover's
// reply timer and the saved clock. The statics outlive scene loads and are reloaded from the save whenever
// the object starts.
#pragma once

#include <string>
#include <vector>

#include "life/calendar_rules.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

class TimeCont : public pf::Component {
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

    // Calendar labels and the month-end window, set in the scene data.
    pf::Ref<pf::Label> T_Month, T_Grade, T_Rebirth, T_Semes;
    pf::Ref<pf::Image> Timeicon;
    std::vector<const pf::Sprite*> Timeicon_sprite;
    pf::Ref<pf::Object> MonthReport, WhiteObj, _FeeCont, _ReportCont;
    pf::Ref<pf::Object> VacaImage, GoABroad, GoAbroad_Win;
    pf::Ref<pf::Image> VacaImage_obj;
    std::vector<const pf::Sprite*> VacaImage_Sprites;
    pf::Ref<pf::Label> VacaText;
    pf::Template* suddenRebith_obj = nullptr;
    pf::Ref<pf::Object> suddenRebith_obj_;
    pf::Ref<pf::Object> ReallyQuite;  // the quit confirmation
    // Hearts and countdowns.
    pf::Ref<pf::Label> Heart_T, EventTimer, Love_T, Lovercont_Love;
    std::vector<pf::Ref<pf::Object>> Heart_Img;  // entries 1..3
    pf::Ref<pf::Object> Timer_obj, Time_0_0, HeartAds, Lover_notice, Lover_char_notice, Lover_char_btn;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void ResumeCalendar();
    void SetTimeText();
    void Week();
    void Month();
    void MonthlyReport();
    void Semester();
    void NextYearMonth();
    void Vacation();
    void ShowVacaSignImage();
    void VacaImageFalse();
    // The trip offer was answered: a trip taken or the offer closed; it is not shown again at a start.
    static void OfferAnswered();
    void AbroadPhil();
    void SuddenRebirth();
    void suddenRebithfalse();
    void GraduateEnding();
    void graduate();
    void PlsGradu_();
    void graducountplus();
    void YesQUite();
    void NoPlaymore();

    // Developer shortcuts: bound to no control, they jump the calendar for testing by hand.
    void grade1();
    void grade2();
    void grade3();
    void grade4();
    void month7();
    void month1();
    void Minustime();
    void TestPlusGrade();
    void AbroadNewYork();
    void JumpTo(int grade, int month, int semester);

    static int GetDay();
    static int GetMouthDay(int mouth) { return life::MonthDays(mouth); }
    static int GetPassMouth(int mouth) { return life::PassedMonthDays(mouth); }
    static bool InSemesterTime() { return life::InSemesterTime(_month); }

    // ---- hearts (time_cont_clock.cpp)
    void CutHeart(int type);
    static void ResetHeart();
    void PlusHeart();
    void SetHeart();
    void CountGo_();
    void CountDown();
    void MinusSeconds();
    void MinusMinute();
    void Wait();
    void StartAgain();
    void StopTimer();
    void PassedTimeCheck();
    // The special activities' follow-ups: one heart and one use each.
    void ToeicEventbutton() { CutHeart(0); }
    void ContestEventbutton() { CutHeart(1); }
    void ToeicEventbutton2() { CutHeart(2); }
    void ToeicEventbutton3() { CutHeart(3); }

    // ---- the lover's reply timer
    void L_CountDown();
    void L_MinusSeconds();
    void L_MinusMinute();
    void L_Wait();
    void L_StopTimer();
    // Sets the lover's timer back to 2:60 without ticking.
    void L_StartAgain();
    // A minute off both countdowns, for trying them by hand.
    void TimeTest();
    void SetLover();
    void LovertimeStart();
    void L_PassedTimeCheck();

    // ---- the saved clock
    void SaveTime();
    void Delay();
    void SaveClock() { WriteClock(); }
    // The day number of a short date "year/month/day" (other separators are read too): year x 365 +
    // month x 30 + day; 0 when the text holds no three numbers.
    static double ToDay(const std::string& time);

  private:
    void LoadCalendar();
    void DueBill();
    void ShowBill();
    void MonthEndDisplay();
    void StartGraduation();
    void GraduationPrompt();
    void SetSemesterLabel(const life::Period& period);
    void SetMonthLabel();
    void ClearVacationFlags();
    void WriteClock();
    void KeepHeartCountdown();
    void ShowHearts(int hearts);
    void ShowReplyNotice(bool shown);
    int64_t SecondsAway() const;

    bool graduationStarted_ = false;  // the graduation ending starts once per scene load
    bool starting_ = false;
    int64_t away_ = 0;  // seconds since the clock was last saved, measured at the start
};

// Keeps the clock time on the way out, so that the next start can tell how long the player was away.
class EventTimer : public pf::Component {
  public:
    void Start() override;
    void WhenGameQuit();
};
