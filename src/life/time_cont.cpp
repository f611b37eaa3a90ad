/*
 * Keeps the school calendar running from saved values: it restores them at a start, raises the
 * month's bill or the ending, and drives semesters, vacations and a new life. Control enters
 * through Start, which calls ResumeCalendar, through Update, which looks for a due bill on each
 * frame, and through handlers bound by name at the end. Saved keys and static members hold the
 * same state twice, so a change has to reach both, as ResumeCalendar reloads the statics from the
 * save. The time points in BarCont::st decide when a month is over, and exam months wait for
 * Testcomplete as well.
 */
#include "life/time_cont.h"

#include "life/bar_cont.h"
#include "life/fates.h"
#include "life/fee_cont.h"
#include "life/go_abroad_cont.h"
#include "life/life_ui.h"
#include "life/report_cont.h"
#include "life/text_up.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/audio_cont.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"

int TimeCont::_month = 0, TimeCont::_Grade = 0, TimeCont::OneSemes = 0, TimeCont::Rebirth = 0,
    TimeCont::Day = 0, TimeCont::repeatAmount = 0, TimeCont::ExtensionOfGraduationDay = 0,
    TimeCont::VACAOK = 0, TimeCont::Vacation_int = 0;
int TimeCont::_heart = 0, TimeCont::Heart_N_Q = 0, TimeCont::Minutes = 0, TimeCont::Seconds = 0,
    TimeCont::L_Minutes = 0, TimeCont::L_Seconds = 0, TimeCont::Stop = 0, TimeCont::GPGS_Playhour = 0;

namespace {
using L = LocalDataManager;
using life::Show;

// Indexed by month minus one, so month 9 reads entry 8, 九月. SetMonthLabel checks the range before
// indexing.
constexpr const char* kMonthNames[] = {"一月", "二月", "三月", "四月", "五月",   "六月",
                                       "七月", "八月", "九月", "十月", "十一月", "十二月"};
constexpr int kLastGrade = 4;
constexpr float kSpentPoints = 0.1f;  // the month ends at this many time points or fewer
constexpr float kWindowDelay = 1;     // the white cover stands this long before the month-end window
constexpr float kBannerTime = 2;
// Set with the vacation banner and cleared once the trip offer is answered (a trip or its close), so a quit
// in the banner's two seconds, or with the offer open, brings the offer back at the next start.
constexpr const char* kOfferDueKey = "VacaOfferDue";
constexpr float kRebirthNoticeTime = 4;
constexpr const char* kScoreKeys[] = {"score1-1", "score1-2", "score2-1", "score2-2",
                                      "score3-1", "score3-2", "score4-1", "score4-2"};
constexpr const char* kClassKeys[] = {"S_class", "Y_class", "M_class", "E_class"};
constexpr float kNewLifeNeed = 50;
// What the developer shortcuts set or take off the month's time points.
constexpr float kShortcutFirstYearPoints = 10;
constexpr float kShortcutPointsCut = 50;

// Covers the two months of both vacations. The banner and the trip offer test for 7 and 1 alone,
// the months in which a vacation begins.
bool Vacationing(int month) { return month == 7 || month == 8 || month == 1 || month == 2; }
float Points() { return static_cast<float>(BarCont::st); }

// Writes and reads back, as every calendar value is kept.
int Store(const char* key, int value) {
    // Callers assign the returned value to the static member, which keeps memory and save equal
    // after a write.
    L::SetInt(key, value);
    return L::GetInt(key);
}
}  // namespace

void TimeCont::Start() {
    // The flag marks a resume that comes from a scene start. It holds StartGraduation back and
    // lets a pending trip offer return; a resume through JumpTo does neither.
    starting_ = true;
    ResumeCalendar();
    starting_ = false;
}

// Copies the saved calendar into the statics and writes repaired values back, so a damaged key is
// mended once and later readers of the save see the same number.
void TimeCont::LoadCalendar() {
    GPGS_Playhour = L::GetInt("GPGS_Playhour");
    GoAbroadCont::bool_Goabroad = L::GetInt("bool_Goabroad");
    Vacation_int = L::GetInt("Vacation");
    Heart_N_Q = L::GetInt("Heart_N_Q");
    repeatAmount = L::GetInt("repeat", 0);
    ExtensionOfGraduationDay = L::GetInt("ExtensionOfGraduationDay", 0);
    // A damaged month is set back to the first of a school year: the bill, the labels and the trips know
    // twelve.
    const int month = L::GetInt("OneMonth");
    // A saved 0 or 13 fails the range test and becomes life::kFirstMonth, while 12 is kept.
    _month = Store("OneMonth", month >= 1 && month <= life::kMonths ? month : life::kFirstMonth);
    // A damaged school year or semester is set back to one that can be: a life has four years of two.
    _Grade = Store("Grade", std::clamp(L::GetInt("Grade"), 1, kLastGrade));
    Rebirth = Store("Rebirth", L::GetInt("Rebirth"));
    const int semester = L::GetInt("OneSemes");
    // The fallback semester is worked out from _month, so the month has to be loaded and repaired
    // before this line.
    OneSemes = Store("OneSemes", semester == 1 || semester == 2 ? semester : life::SemesterOf(_month));
    // Points() reads this static, so the tests for a spent month in ResumeCalendar are valid only
    // after the load.
    BarCont::st = L::GetFloat("st");
    HomeMenuStatics::Testcomplete = L::GetInt("Testcomplete");
    // A grading belongs to the exam taken this month; with no exam pending there is none to keep.
    if (HomeMenuStatics::Testcomplete != 1) ReportCont::ForgetGrading();
}

// Brings the whole calendar back from the save. It may run again within one scene, through the
// bound handler or JumpTo, so its steps must bear repetition.
void TimeCont::ResumeCalendar() {
    GetDay();
    LoadCalendar();
    // The semester is graded before anything reads its outcome: the bill's scholarship and the ending.
    if (HomeMenuStatics::Testcomplete == 1 && Points() <= kSpentPoints) Month();
    DueBill();
    GraduationPrompt();
    VACAOK = L::GetInt("VACAOK");
    SetTimeText();
    // A saved count above the maximum is cut before it becomes the working number in _heart and
    // reaches the heart images.
    Heart_N_Q = std::min(Heart_N_Q, life::kHeartsMax);
    _heart = Heart_N_Q;
    ShowHearts(_heart);
    // Measured before SaveTime starts below, because a fresh save of the clock would shrink the
    // time away to almost nothing.
    away_ = SecondsAway();
    PassedTimeCheck();
    LovertimeStart();
    if (Vacationing(_month) || (life::IsExamMonth(_month) && Points() <= kSpentPoints)) Vacation();
    // Goes straight to the step after the banner. If the trip can no longer be offered, that step
    // clears the saved flag instead of opening the window.
    if (starting_ && L::GetInt(kOfferDueKey) == 1) VacaImageFalse();
    Seconds = std::max(0, Seconds);
    L_Seconds = std::max(0, L_Seconds);
    if (!IsInvoking("SaveTime")) SaveTime();  // one clock-save chain, however often the calendar resumes
    SetTimeText();
}

// The bill that is due now, or the graduation in the last month of a life.
void TimeCont::DueBill() {
    // Stricter than kSpentPoints: with 0.05 points left Month already treats the month as over,
    // while an ordinary month's bill waits here for 0 or less.
    const bool spent = Points() <= 0;
    if (life::IsExamMonth(_month)) {
        // In an exam month the exam decides, not the points: with 0 points and no exam taken
        // nothing is due, and with the exam taken the bill is due even if points remain.
        if (HomeMenuStatics::Testcomplete != 1) return;
        // Year 4, month 12, points spent: the ending takes the place of the bill. Once GraduBonus
        // is set neither appears, because the return stands outside the inner test.
        if (_Grade == kLastGrade && _month == 12 && spent) {
            if (L::GetInt("GraduBonus") == 0) StartGraduation();
            return;
        }
        ShowBill();
    } else if (spent) {
        ShowBill();
    }
}

// Asking on every frame is harmless because ShowBill leaves an open window alone and
// StartGraduation lets one start through.
void TimeCont::Update() { DueBill(); }

void TimeCont::ShowBill() {
    pf::Object* window = MonthReport.get();
    // An open window means the bill is already filled in; without this test Update would rebuild
    // it on each frame.
    if (!window || window->activeSelf()) return;
    // The figures are filled in before the window is shown. With no fee controller the window
    // still opens.
    if (auto* fee = _FeeCont ? _FeeCont->Get<FeeCont>() : nullptr) fee->MonthReport_();
    Show(window, true);
}

void TimeCont::StartGraduation() {
    // The graduation's controller starts after the calendar; the first frame finds it ready.
    if (graduationStarted_ || starting_) return;
    // DueBill keeps calling while the last month stands at zero points, so the flag is what limits
    // the ending to a single start.
    graduationStarted_ = true;
    life::GetFates().graduate();
}

// Puts up the "graduending" prompt for a life whose ending is already recorded in GraduEnd_OK but
// which still stands in the last month.
void TimeCont::GraduationPrompt() {
    if (!(_Grade == kLastGrade && OneSemes == 2 && L::GetInt("GraduEnd_OK") == 1 && _month == 12)) return;
    // The instance is looked up by its clone name, so resuming the calendar a second time does not
    // stack another prompt on the first.
    if (world().Find("graduending(Clone)")) return;
    pf::Template* t = pf::Resources::GetTemplate("graduending");
    if (!t) return;
    pf::Object* prompt = world().Instantiate(*t, world().Find("vek"));
    prompt->SetLocalPosition({0, 0});
    prompt->SetScale({1, 1});
}

void TimeCont::SetMonthLabel() {
    life::SetText(T_Month.get(),
                  _month >= 1 && _month <= 12 ? StringExtensions::Format(kMonthNames[_month - 1]) : "");
}

void TimeCont::SetSemesterLabel(const life::Period& period) {
    life::SetText(T_Semes.get(), StringExtensions::Format(period.label));
    life::SetColor(T_Semes.get(), life::Rgb(period.r, period.g, period.b));
    // A sprite list shorter than the icon number leaves the present icon in place instead of
    // reading past the end.
    if (Timeicon && period.icon < static_cast<int>(Timeicon_sprite.size()))
        Timeicon->SetSprite(Timeicon_sprite[period.icon]);
}

void TimeCont::SetTimeText() {
    // Refreshing the labels has a lasting side effect here: the third year stores idolOpen as 1,
    // and moving on to year 4 does not take it back.
    if (_Grade == 3) L::SetInt("idolOpen", 1);
    SetMonthLabel();
    life::SetText(T_Grade.get(), StringExtensions::Format("{0}年级", _Grade));
    life::SetText(T_Rebirth.get(), StringExtensions::Format("{0}", Rebirth));
    SetSemesterLabel(life::PeriodOf(_month));
}

// Closes the month if its points are spent, but does nothing once the ending is recorded, which
// protects a stored GraduEnd_OK of 1 from the reset below.
void TimeCont::Week() {
    if (L::GetInt("GraduEnd_OK") == 1) return;
    L::SetInt("GraduEnd_OK", 0);
    if (Points() <= kSpentPoints) Month();
}

// Runs the month-end steps when the points are spent. It does not advance _month itself; the last
// three statements run even when points remain, as after Minustime.
void TimeCont::Month() {
    if (Points() <= kSpentPoints) {
        if (life::IsExamMonth(_month)) {
            // A spent exam month without its exam gets no report and no bill window; it stays open
            // until Testcomplete is 1.
            if (HomeMenuStatics::Testcomplete == 1) {
                // Years 1 to 3 pass here in any exam month, and year 4 passes in month 6. Year 4
                // in month 12 falls to the branch below, which grades without opening the bill.
                if (_Grade < kLastGrade || _month == 6) {
                    MonthEndDisplay();
                    SetTimeText();
                } else if (auto* card = _ReportCont ? _ReportCont->Get<ReportCont>() : nullptr) {
                    card->report();  // the last grading of a life; the graduation follows
                }
            }
        } else {
            MonthEndDisplay();
            if (_month == 3 || _month == 9) Semester();
            if (_month == 7) Vacation();
            // Comes after Semester, which may have changed _Grade, so the labels show the new
            // school year.
            SetTimeText();
        }
    }
    if (Vacationing(_month)) Vacation();
    GoAbroadCont::bool_Goabroad = Store("bool_Goabroad", 0);  // the next vacation's offer is open again
    // Turns a missing or odd value into a plain 0 and leaves a recorded ending untouched.
    if (L::GetInt("GraduEnd_OK") != 1) L::SetInt("GraduEnd_OK", 0);
}

void TimeCont::MonthEndDisplay() {
    if (auto* fee = _FeeCont ? _FeeCont->Get<FeeCont>() : nullptr) fee->MonthReport_();
    if (auto* card = _ReportCont ? _ReportCont->Get<ReportCont>() : nullptr) card->report();
    Show(WhiteObj.get(), true);
    // A second call within the delay restarts the wait, so one pending MonthlyReport is left
    // instead of two.
    CancelInvoke("MonthlyReport");
    Invoke("MonthlyReport", kWindowDelay);
}

void TimeCont::MonthlyReport() {
    // A bill paid during the second of white has already closed the month: its window stays shut.
    if (Points() <= kSpentPoints) Show(MonthReport.get(), true);
    // The cover comes off whether or not the window opened; otherwise a bill paid early would
    // leave the screen white.
    Show(WhiteObj.get(), false);
}

void TimeCont::OfferAnswered() { L::SetInt(kOfferDueKey, 0); }

// Run when a semester opens. Setting VACAOK to 0 is what allows ShowVacaSignImage to show its
// banner again in the next vacation.
void TimeCont::ClearVacationFlags() {
    OfferAnswered();
    L::SetInt("Vacation", 0);
    Vacation_int = 0;
    VACAOK = Store("VACAOK", 0);
}

void TimeCont::Semester() {
    // NextYearMonth reads the scores from ReportCont's statics, so they are refreshed from the
    // save first.
    ReportCont::LoadScores();
    // Month 3 always opens the first semester; only the school year's advance depends on the scores.
    if (_month == 3) {
        OneSemes = Store("OneSemes", 1);
        if (auto* fee = _FeeCont ? _FeeCont->Get<FeeCont>() : nullptr) fee->FeeReport();
        NextYearMonth();
        L::SetInt("Grade", _Grade);
        ClearVacationFlags();
    } else if (_month == 9) {
        OneSemes = Store("OneSemes", 2);
        if (auto* fee = _FeeCont ? _FeeCont->Get<FeeCont>() : nullptr) fee->FeeReport();
        ClearVacationFlags();
    }
    // Labels by semester, not by month, and runs for other months too: there the method changes no
    // semester and just shows and saves the present one.
    if (OneSemes == 1 || OneSemes == 2) SetSemesterLabel(life::SemesterPeriod(OneSemes));
    SetMonthLabel();
    L::SetInt("OneSemes", OneSemes);
}

// Moves the school year, not the month: life::NextGrade picks the new year from the current one
// and four scores, and _month is written back unchanged.
void TimeCont::NextYearMonth() {
    _Grade = life::NextGrade(_Grade, ReportCont::Score1_2, ReportCont::Score2_2, ReportCont::Score3_2,
                             ReportCont::Score4_2);
    L::SetInt("Grade", _Grade);
    life::SetText(T_Grade.get(), StringExtensions::Format("{0}年级", _Grade));
    SetMonthLabel();
    _month = Store("OneMonth", _month);
}

// Marks the vacation in the save and shows its label. Months 7 and 8 share the period of 7, months
// 1 and 2 that of 1; in other months the label stays and the mark is still set.
void TimeCont::Vacation() {
    VACAOK = L::GetInt("VACAOK");
    if (_month == 7 || _month == 8) SetSemesterLabel(life::PeriodOf(7));
    if (_month == 1 || _month == 2) SetSemesterLabel(life::PeriodOf(1));
    Vacation_int = Store("Vacation", 1);
}

void TimeCont::ShowVacaSignImage() {
    // VACAOK is 0 until the banner has been shown and is stored as 1 below, so one vacation gets
    // one banner however often this is called.
    if (VACAOK == 0 && (_month == 7 || _month == 1)) {
        const bool summer = _month == 7;
        Show(VacaImage.get(), true);
        const size_t sprite = summer ? 0 : 1;
        if (VacaImage_obj && sprite < VacaImage_Sprites.size())
            VacaImage_obj->SetSprite(VacaImage_Sprites[sprite]);
        life::SetText(VacaText.get(), StringExtensions::Format(summer ? "暑假开始! !" : "寒假开始! !"));
        VACAOK = Store("VACAOK", 1);
        L::SetInt(kOfferDueKey, 1);
        SetSemesterLabel(life::PeriodOf(_month));
    }
    // Stands outside the test on purpose of timing: even without a banner the next step follows
    // two seconds later, and a repeated call restarts that wait.
    CancelInvoke("VacaImageFalse");
    Invoke("VacaImageFalse", kBannerTime);
}

// Ends the banner and moves on to the trip offer. It is reached by the timer and, for an offer
// still pending, directly from ResumeCalendar.
void TimeCont::VacaImageFalse() {
    if (GoAbroad_Win) {
        if (auto* source = GoAbroad_Win->Get<pf::AudioSource>()) {
            // 1 mutes and 2 unmutes; with another value the source keeps the state it has.
            if (AudioCont::Mute_b == 1) source->SetMute(true);
            if (AudioCont::Mute_b == 2) source->SetMute(false);
        }
    }
    if (GoAbroadCont::bool_Goabroad == 0 && (_month == 7 || _month == 1)) {
        Show(GoABroad.get(), true);
        Show(GoAbroad_Win.get(), true);
    } else {
        // Nothing is left to offer, because a trip is already marked or the month is not the first
        // of a vacation, so the next start must not bring the window back.
        OfferAnswered();
    }
    Show(VacaImage.get(), false);
}

void TimeCont::AbroadPhil() { SetMonthLabel(); }

// ---- developer shortcuts

void TimeCont::JumpTo(int grade, int month, int semester) {
    // The targets go into the save first, since ResumeCalendar reloads the statics from there and
    // would overwrite values set in memory alone.
    _Grade = Store("Grade", grade);
    _month = Store("OneMonth", month);
    OneSemes = Store("OneSemes", semester);
    Rebirth = Store("Rebirth", Rebirth);
    ResumeCalendar();
}

void TimeCont::grade1() {
    // Must precede JumpTo, which reloads BarCont::st from this key; the other year shortcuts keep
    // the points as saved.
    L::SetFloat("st", kShortcutFirstYearPoints);
    BarCont::st = L::GetFloat("st");
    JumpTo(1, 3, 1);
}
void TimeCont::grade2() { JumpTo(2, 3, 1); }
void TimeCont::grade3() { JumpTo(3, 3, 1); }
void TimeCont::grade4() { JumpTo(4, 11, 2); }
// Month 7 still counts to semester 1, and month 1 to semester 2, because a new semester opens in
// month 3 or 9.
void TimeCont::month7() { JumpTo(_Grade, 7, 1); }
void TimeCont::month1() { JumpTo(_Grade, 1, 2); }

void TimeCont::Minustime() {
    // No lower bound is applied: 120 points become 70 and the month goes on, while 30 become -20,
    // which Month takes as spent.
    L::SetFloat("st", static_cast<float>(BarCont::st) - kShortcutPointsCut);
    BarCont::st = L::GetFloat("st");
    Month();
}

void TimeCont::TestPlusGrade() {
    _Grade = Store("Grade", _Grade + 1);
    SetTimeText();
}

void TimeCont::AbroadNewYork() {
    SetMonthLabel();
    L::SetInt("OneMonth", _month);
}

// Begins a new life without a scene load: the rebirth count rises by one, and the old life's
// progress is reset in the save and in the live statics together.
void TimeCont::SuddenRebirth() {
    Rebirth = Store("Rebirth", Rebirth + 1);
    L::DeleteKey("EveryPoint");
    ReportCont::EveryPoint = 0;
    // The save is cleared first and the shared flag behind GetFates is then set from it, so both
    // say that this life has no ending yet. GraduBonus follows the same pattern.
    L::SetInt("GraduEnd_OK", 0);
    *life::GetFates().graduated = L::GetInt("GraduEnd_OK");
    L::SetInt("GraduBonus", 0);
    *life::GetFates().graduationPaid = L::GetInt("GraduBonus");
    for (const char* need : {"hp", "mp", "int", "happy"}) L::SetFloat(need, kNewLifeNeed);
    BarCont::hp = BarCont::mp = BarCont::_int = BarCont::happy = kNewLifeNeed;
    BarCont::st = life::kMonthPoints;
    L::SetFloat("st", life::kMonthPoints);
    BarCont::point = 0;
    L::SetFloat("point", 0);
    _month = Store("OneMonth", 3);
    OneSemes = Store("OneSemes", 1);
    _Grade = Store("Grade", 1);
    // The saved scores are zeroed before LoadScores below; in the opposite order ReportCont would
    // keep the old life's scores in memory.
    for (const char* key : kScoreKeys) L::SetInt(key, 0);
    for (const char* key : kClassKeys) L::SetInt(key, 0);
    L::SetInt("Testcomplete", 0);
    HomeMenuStatics::Testcomplete = 0;
    // Clears "_month1" to "_month12", the per-month values that GetDay adds to its day count, so
    // days of the old life do not carry over.
    for (int m = 1; m <= life::kMonths; ++m) L::SetInt(StringExtensions::Format("_month{0}", m), 0);
    ExtensionOfGraduationDay = Store("ExtensionOfGraduationDay", 0);
    ReportCont::LoadScores();
    ReportCont::ForgetGrading();
    ReportCont::Grade_N = 0;  // a new life carries no F
    SetTimeText();
    // Without a template the reference is emptied, and the lines that scale and destroy the notice
    // skip it.
    suddenRebith_obj_.Reset(suddenRebith_obj ? world().Instantiate(*suddenRebith_obj, world().Find("1_2"))
                                             : nullptr);
    if (suddenRebith_obj_) suddenRebith_obj_->SetScale({1, 1});
    Invoke("suddenRebithfalse", kRebirthNoticeTime);
}

void TimeCont::suddenRebithfalse() {
    if (suddenRebith_obj_) world().Destroy(suddenRebith_obj_.get());
    if (pf::Object* child = world().Find("BackBtn_Child")) child->SetActive(false);
}

// Starts the ending in month 12 of year 4 if none is recorded. Unlike DueBill it asks for neither
// spent points nor a taken exam.
void TimeCont::GraduateEnding() {
    if (L::GetInt("GraduEnd_OK") == 0 && _Grade == kLastGrade && _month == 12) StartGraduation();
    L::SetInt("Grade", _Grade);
}

// Has no calendar conditions of its own; the guards in StartGraduation are all that can hold it
// back.
void TimeCont::graduate() { StartGraduation(); }

void TimeCont::PlsGradu_() {
    Show(world().Find("PlsGraduate"), false);
    StartGraduation();
}

void TimeCont::graducountplus() {
    // A reference to the counter behind GetFates, so the assignment below updates the shared value
    // along with the save.
    int& endings = *life::GetFates().endingCount;
    endings = Store("EndingCount", endings + 1);
}

void TimeCont::YesQUite() { pf::device::RequestQuit(); }

void TimeCont::NoPlaymore() {
    life::CallOn(world(), "BackBtn", "backbtnclick");
    Show(ReallyQuite.get(), false);
}

// Works from the save alone and needs no instance. It also overwrites _month, _Grade and two other
// statics with the saved values, so an unsaved change to them is lost.
int TimeCont::GetDay() {
    _month = L::GetInt("OneMonth");
    _Grade = L::GetInt("Grade");
    repeatAmount = L::GetInt("repeat", 0);
    ExtensionOfGraduationDay = L::GetInt("ExtensionOfGraduationDay", 0);
    int settled[life::kMonths];
    // Months count from 1 and the array from 0, so "_month3" lands in settled[2].
    for (int m = 1; m <= life::kMonths; ++m)
        settled[m - 1] = L::GetInt(StringExtensions::Format("_month{0}", m), 0);
    // Takes the points from the save because ResumeCalendar calls this before LoadCalendar has
    // refreshed BarCont::st.
    Day = life::DayCount(settled, _month, L::GetFloat("st"), ExtensionOfGraduationDay);
    return Day;
}

namespace {
// The strings are the names under which fields are bound, so renaming a member here must leave its
// string as the scene data has it.
void BindCalendar(pf::Binder<TimeCont>& b) {
    using T = TimeCont;
    b.Field("T_Month", &T::T_Month).Field("T_Grade", &T::T_Grade).Field("T_Rebirth", &T::T_Rebirth);
    b.Field("T_Semes", &T::T_Semes)
        .Field("Timeicon", &T::Timeicon)
        .Field("Timeicon_sprite", &T::Timeicon_sprite);
    b.Field("MonthReport", &T::MonthReport).Field("WhiteObj", &T::WhiteObj);
    b.Field("_FeeCont", &T::_FeeCont).Field("_ReportCont", &T::_ReportCont);
    b.Field("VacaImage", &T::VacaImage).Field("VacaImage_obj", &T::VacaImage_obj);
    b.Field("VacaImage_Sprites", &T::VacaImage_Sprites).Field("VacaText", &T::VacaText);
    b.Field("ReallyQuite", &T::ReallyQuite);
    b.Field("GoABroad", &T::GoABroad).Field("GoAbroad_Win", &T::GoAbroad_Win);
    b.Field("suddenRebith_obj", &T::suddenRebith_obj);
    b.Field("Heart_T", &T::Heart_T).Field("EventTimer", &T::EventTimer).Field("Love_T", &T::Love_T);
    b.Field("Lovercont_Love", &T::Lovercont_Love).Field("Heart_Img", &T::Heart_Img);
    b.Field("Timer_obj", &T::Timer_obj).Field("Time_0_0", &T::Time_0_0).Field("HeartAds", &T::HeartAds);
    b.Field("Lover_notice", &T::Lover_notice).Field("Lover_char_notice", &T::Lover_char_notice);
    b.Field("Lover_char_btn", &T::Lover_char_btn);
}
void BindShortcuts(pf::Binder<TimeCont>& b) {
    using T = TimeCont;
    for (auto [name, fn] : {std::pair{"grade1", &T::grade1},
                            {"grade2", &T::grade2},
                            {"grade3", &T::grade3},
                            {"grade4", &T::grade4},
                            {"month7", &T::month7},
                            {"month1", &T::month1},
                            {"Minustime", &T::Minustime},
                            {"TestPlusGrade", &T::TestPlusGrade},
                            {"AbroadNewYork", &T::AbroadNewYork}})
        b.Handler(name, fn);
}

void BindHandlers(pf::Binder<TimeCont>& b) {
    using T = TimeCont;
    // The first entry names std::pair and so fixes the type for the rest: a method in this list
    // takes no argument and returns nothing.
    for (auto [name, fn] : {std::pair{"ResumeCalendar", &T::ResumeCalendar},
                            {"SetTimeText", &T::SetTimeText},
                            {"Week", &T::Week},
                            {"Month", &T::Month},
                            {"MonthlyReport", &T::MonthlyReport},
                            {"Semester", &T::Semester},
                            {"NextYearMonth", &T::NextYearMonth},
                            {"Vacation", &T::Vacation},
                            {"ShowVacaSignImage", &T::ShowVacaSignImage},
                            {"VacaImageFalse", &T::VacaImageFalse},
                            {"AbroadPhil", &T::AbroadPhil},
                            {"SuddenRebirth", &T::SuddenRebirth},
                            {"suddenRebithfalse", &T::suddenRebithfalse},
                            {"GraduateEnding", &T::GraduateEnding},
                            {"YesQUite", &T::YesQUite},
                            {"NoPlaymore", &T::NoPlaymore},
                            {"PlusHeart", &T::PlusHeart},
                            {"SetHeart", &T::SetHeart},
                            {"CountGo_", &T::CountGo_},
                            {"CountDown", &T::CountDown},
                            {"StartAgain", &T::StartAgain},
                            {"StopTimer", &T::StopTimer},
                            {"L_CountDown", &T::L_CountDown},
                            {"L_StopTimer", &T::L_StopTimer},
                            {"SetLover", &T::SetLover},
                            {"L_MinusSeconds", &T::L_MinusSeconds},
                            {"L_MinusMinute", &T::L_MinusMinute},
                            {"L_Wait", &T::L_Wait},
                            {"L_StartAgain", &T::L_StartAgain},
                            {"TimeTest", &T::TimeTest},
                            {"MinusSeconds", &T::MinusSeconds},
                            {"MinusMinute", &T::MinusMinute},
                            {"Wait", &T::Wait},
                            {"Delay", &T::Delay},
                            {"graduate", &T::graduate},
                            {"PlsGradu_", &T::PlsGradu_},
                            {"graducountplus", &T::graducountplus},
                            {"LovertimeStart", &T::LovertimeStart},
                            {"PassedTimeCheck", &T::PassedTimeCheck},
                            {"SaveTime", &T::SaveTime},
                            {"SaveClock", &T::SaveClock},
                            {"ToeicEventbutton", &T::ToeicEventbutton},
                            {"ContestEventbutton", &T::ContestEventbutton},
                            {"ToeicEventbutton2", &T::ToeicEventbutton2},
                            {"ToeicEventbutton3", &T::ToeicEventbutton3}})
        b.Handler(name, fn);
    // ResetHeart is static and has no member pointer to put in the table, so a small function
    // drops the object and the text. CutHeart is bound apart because it takes a number.
    b.Handler("ResetHeart", pf::ArgKind::None, [](T&, const std::string&) { T::ResetHeart(); });
    b.Handler("CutHeart", &T::CutHeart);
}
// A namespace-scope object, so its constructor registers the class and its three groups of
// bindings without a call from elsewhere.
const pf::Register<TimeCont> reg("TimeCont", [](pf::Binder<TimeCont>& b) {
    BindCalendar(b);
    BindHandlers(b);
    BindShortcuts(b);
});
}  // namespace
