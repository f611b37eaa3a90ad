/*
 * Grades the semester exam, keeps the result across restarts and fills the report card and status
 * screens. The method report decides from the month and the points left whether OneSemester runs;
 * OneSemester turns BarCont::point into a grade index, sets the scholarship, has FeeCont rebuild
 * its bill and lets reportScreen store the score. The saved key GradedExam holds it together: 0 is
 * not graded, a positive index is the grade, and -1 is an F already dealt with. FeeCont in turn
 * reads Grade_N and Janghak_money_, and calls ClearF and ForgetGrading while settling the month.
 */
#include "life/report_cont.h"

#include <cstdlib>

#include "life/bar_cont.h"
#include "life/calendar_rules.h"
#include "life/companion_state.h"
#include "life/fates.h"
#include "life/fee_cont.h"
#include "life/life_ui.h"
#include "life/time_cont.h"
#include "looks/portrait.h"
#include "online/network_control.h"
#include "online/records.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/purchases.h"
#include "shell/tutorial_state.h"
#include "shell/txt_manager.h"

ReportCont* ReportCont::Instance = nullptr;
int ReportCont::Grade_N = 0, ReportCont::Janghak_money_ = 0, ReportCont::EveryPoint = 0;
int ReportCont::Score1_1 = 0, ReportCont::Score1_2 = 0, ReportCont::Score2_1 = 0, ReportCont::Score2_2 = 0,
    ReportCont::Score3_1 = 0, ReportCont::Score3_2 = 0, ReportCont::Score4_1 = 0, ReportCont::Score4_2 = 0;

namespace {
using L = LocalDataManager;

// The keys, the score pointers and the semester names share one order, two entries a year, and
// have to be changed together. Year 2 in month 12 is (2 - 1) * 2 + 1 = slot 3, which is score2-2.
constexpr const char* kScoreKeys[] = {"score1-1", "score1-2", "score2-1", "score2-2",
                                      "score3-1", "score3-2", "score4-1", "score4-2"};
int* const kScores[] = {&ReportCont::Score1_1, &ReportCont::Score1_2, &ReportCont::Score2_1,
                        &ReportCont::Score2_2, &ReportCont::Score3_1, &ReportCont::Score3_2,
                        &ReportCont::Score4_1, &ReportCont::Score4_2};
constexpr const char* kSemesterNames[] = {"一年级 上学期", "一年级 下学期", "二年级 上学期", "二年级 下学期",
                                          "三年级 上学期", "三年级 下学期", "四年级 上学期", "四年级 下学期"};
constexpr const char* kGradingKey = "GradedExam";
const pf::Color kGreyCard{118 / 255.0f, 118 / 255.0f, 118 / 255.0f, 1};
const pf::Color kWhiteCard{1, 1, 1, 1};
constexpr float kCloseDelay = 0.1f;
constexpr int kLastGrade = 4;
const std::string kShownPetIncome = "1000";
const std::string kShownHomeEffect = "1.5";

// These are the month's points in st, whose using up lets the grading start; the grade itself is
// worked out from BarCont::point.
float Points() { return static_cast<float>(BarCont::st); }
int Month() { return L::GetInt("OneMonth"); }
// Clamped so that the slot built from it stays within 0 to 7, even when the saved Grade is 0.
int Year() { return std::clamp(L::GetInt("Grade"), 1, kLastGrade); }
}  // namespace

void ReportCont::LoadScores() {
    for (size_t i = 0; i < std::size(kScoreKeys); ++i) *kScores[i] = L::GetInt(kScoreKeys[i]);
}

// Lets the next exam be graded afresh. Grade_N is not touched here.
void ReportCont::ForgetGrading() { L::SetInt(kGradingKey, 0); }

// Takes an F out of force without erasing it. Grade_N becomes 0, so FeeDeath no longer stops on
// it, while a saved 1 turns into -1, which OneSemester still recognises as graded. With any other
// grade nothing changes.
void ReportCont::ClearF() {
    if (Grade_N != 1 && L::GetInt(kGradingKey) != 1) return;
    Grade_N = 0;
    if (L::GetInt(kGradingKey) == 1) L::SetInt(kGradingKey, -1);
}

// An index outside the scene's Grade list falls back to life::GradeLetter. That text sits in one
// shared static string, so the returned reference keeps its content only until the next fallback;
// the callers format it at once.
const std::string& ReportCont::Letter(int index) const {
    static std::string fallback;
    if (index >= 0 && index < static_cast<int>(Grade.size())) return Grade[index];
    fallback = life::GradeLetter(index);
    return fallback;
}

void ReportCont::Start() {
    Instance = this;
    LoadScores();
    CharStatics::Sex = L::GetInt("Sex");
    EveryPoint = L::GetInt("EveryPoint");
    FeeCont::MonthHouse = L::GetInt("MonthHouse");
    // With Hair_N at 0 the saved value is cleared first, so the static copy read next cannot pick
    // up an old effect.
    if (L::GetInt("Hair_N") == 0) L::SetFloat("minushairpoint_W", 0);
    PurchaseStatics::minushairpoint_W = L::GetFloat("minushairpoint_W");
    if (CharStatics::Sex == 0) FeeCont::SaleMonthLife_M = L::GetFloat("SaleMonthLife_M");
    if (CharStatics::Sex == 1) FeeCont::SaleMonthLife_W = L::GetFloat("SaleMonthLife_W");
    life::SetText(Nickname.get(), StringExtensions::Format("{0}", life::Nickname()));
    UpdatePlayerValue();
    ShowScores();
    // The rent before discounts, kept for GetScoreData, which shows it beside the discounted one.
    roomprice = FeeCont::Rent();
    if (!life::IsExamMonth(Month())) Grey();
    life::SetText(petEffect.get(), kShownPetIncome + "C");
    life::SetText(homeEffect.get(), kShownHomeEffect + "%");
}

// Clears the pointer only while it still names this card, so a newer card that has registered
// itself stays reachable.
void ReportCont::Destroyed() {
    if (Instance == this) Instance = nullptr;
}

void ReportCont::ShowScores() {
    LoadScores();
    // Bounded by the label list as well, so a scene with fewer than eight labels simply shows the
    // first scores.
    for (size_t i = 0; i < std::size(kScores) && i < Scroe.size(); ++i)
        life::SetText(Scroe[i].get(), StringExtensions::Format(Letter(*kScores[i])));
}

void ReportCont::Grey() {
    if (Sungjeokpyo) Sungjeokpyo->SetColor(kGreyCard);
    for (pf::Label* label : {Money.get(), T_Grade.get(), deunglokgem.get()}) life::SetText(label, "-");
    life::Show(ScoreExitBtn.get(), false);
}

void ReportCont::White() {
    if (Sungjeokpyo) Sungjeokpyo->SetColor(kWhiteCard);
    life::Show(ScoreExitBtn.get(), true);
}

// Lets the grading run in an exam month once st is used up, taken as below 0.1. Month 6 asks for
// nothing more. Month 12 also needs a nonzero score1-1; without one the card turns grey and
// nothing is graded. If points are left in month 6, the card stays as it is.
void ReportCont::report() {
    const int month = Month();
    if (!life::IsExamMonth(month)) return Grey();
    if (month == 6 && Points() < 0.1f) {
        OneSemester();
        return White();
    }
    if (month == 12 && Score1_1 != 0 && Points() < 0.1f) {
        OneSemester();
        return White();
    }
    if (month == 12 && Score1_1 == 0) Grey();
}

void ReportCont::ShowGrade(int index, int scholarship) {
    life::SetText(deunglokgem.get(), "450,000G");
    life::SetText(T_Grade.get(), StringExtensions::Format(Letter(index)));
    life::SetText(Money.get(), StringExtensions::Format("{0:n0}G", scholarship));
    // Month 12 is the second half of the year: year 3 gives (3 - 1) * 2 + 1 = 5, the sixth name.
    const int semester = Month() == 12 ? 1 : 0;
    life::SetText(NowGrade.get(), StringExtensions::Format(kSemesterNames[(Year() - 1) * 2 + semester]));
}

// Grades this month's exam once. A later run (the card's close, a restart) finds the saved grading and only
// shows it again, so the sum of grades, the repeats and the counters are raised once per exam.
void ReportCont::OneSemester() {
    const int saved = L::GetInt(kGradingKey);
    // The absolute value lets an F already dealt with, saved as -1, count as graded: it shows the
    // letter of index 1 but brings Grade_N back as 0, so the F does not strike twice. A saved 0 or
    // a number beyond kTopIndex is graded as new.
    if (std::abs(saved) >= 1 && std::abs(saved) <= life::kTopIndex) {
        const int index = std::abs(saved);
        Grade_N = saved > 0 ? index : 0;
        Janghak_money_ = life::Scholarship(index);
        ShowGrade(index, Janghak_money_);
        // The exam bill subtracts Janghak_money_, which starts at 0 after a restart, so the bill
        // is rebuilt only now that the scholarship is set again.
        if (auto* fee = life::FindOn<FeeCont>(world(), "FeeCont")) fee->MonthReport_();
        return;
    }
    const int index = life::GradeIndex(BarCont::point);
    Grade_N = index;
    Janghak_money_ = life::Scholarship(index);
    EveryPoint += index;
    L::SetInt("EveryPoint", EveryPoint);
    ShowGrade(index, Janghak_money_);
    if (auto* fee = life::FindOn<FeeCont>(world(), "FeeCont")) fee->MonthReport_();
    reportScreen();
    const std::string counter = StringExtensions::Format("examPointKey{0}", index);
    L::SetInt(counter, L::GetInt(counter, 0) + 1);
    // Comes after reportScreen and the counter; once it is saved, a rerun takes the branch above
    // and adds nothing.
    L::SetInt(kGradingKey, index);
}

// Stores the grade in its semester slot. In month 12 an index below kPassingIndex also raises the
// repeat count and is saved as 0, though the label still shows the letter reached. In month 6 the
// grade is saved as it is, and other months store nothing.
void ReportCont::reportScreen() {
    const int month = Month();
    int stored = Grade_N;
    if (month == 12) {
        if (Grade_N < life::kPassingIndex) {
            TimeCont::repeatAmount = L::GetInt("repeat", 0) + 1;
            L::SetInt("repeat", TimeCont::repeatAmount);
            stored = 0;
        }
    } else if (month != 6) {
        return;
    }
    const int slot = (Year() - 1) * 2 + (month == 12 ? 1 : 0);
    // The check covers the label only; the score is saved even when the scene has no label for
    // this slot.
    if (slot < static_cast<int>(Scroe.size()))
        life::SetText(Scroe[slot].get(), StringExtensions::Format(Letter(Grade_N)));
    L::SetInt(kScoreKeys[slot], stored);
    *kScores[slot] = stored;
}

// Closes the card. Without an F the calendar resumes. An F calls death14 instead, except in the
// last semester, where only the started flag is set back to 0. The study points go to 0 in each
// case, which leaves the grade alone because it is saved under GradedExam.
void ReportCont::ScoreExit() {
    const bool lastSemester = L::GetInt("Grade") == kLastGrade && Month() == 12 && TimeCont::OneSemes == 2;
    if (Grade_N != 1) {
        if (auto* calendar = life::FindOn<TimeCont>(world(), "TimeController")) calendar->ResumeCalendar();
    } else if (lastSemester) {
        *life::GetFates().death14Started = 0;
    } else {
        life::GetFates().death14();
    }
    L::SetFloat("point", 0);
    BarCont::point = L::GetFloat("point");
    life::Show(ScoreExitBtn.get(), false);
}

// Fills the full status screen and opens it. The rent figures rest on the latest MonthReport_: the
// discounted rent comes through its save key, the discount from the static HousePrice.
void ReportCont::GetScoreData() {
    ShowScores();
    for (auto [label, key] : {std::pair{E_T.get(), "E_class"},
                              {M_T.get(), "M_class"},
                              {Y_T.get(), "Y_class"},
                              {S_T.get(), "S_class"}})
        life::SetText(label, StringExtensions::Format("{0}", L::GetInt(key)));
    FeeCont::MonthHouse = L::GetInt("MonthHouse");
    life::SetText(monthlyFee.get(), StringExtensions::Format("{0:n0}G", FeeCont::MonthHouse));
    life::SetText(roomprice_T.get(), StringExtensions::Format("{0:n0}G", roomprice));
    life::SetText(Salemoney.get(),
                  StringExtensions::Format("-{0:n0}G", static_cast<int64_t>(FeeCont::HousePrice)));
    life::Show(AllScoreScreen.get(), true);
    life::SetText(haireffect.get(),
                  StringExtensions::Format("{0}%", PurchaseStatics::minushairpoint_W * 100));
    UpdatePlayerValue();
    ShowPet();
    if (TutorialCont::Tutorial_Int == 0) life::CallOn(world(), "Tuto_1(Clone)", "NEXT");
    // The callbacks hold copies of the two label refs and not this, so an answer that arrives
    // after the card is gone uses none of its members; SetText skips a null label.
    pf::Ref<pf::Label> study = TextRankingStudy, gold = TextRankingGold;
    NetWorkControl::GetRand(1, [study](const std::string& text) { life::SetText(study.get(), text); });
    NetWorkControl::GetRand(0, [gold](const std::string& text) { life::SetText(gold.get(), text); });
}

// The card as the room's pet card has it, refreshed first; the adoption panel while no pet is owned.
void ReportCont::ShowPet() {
    // Both the purchase flag and a valid pet number are needed; if either is missing, the adoption
    // panel shows.
    const bool owned = L::GetInt("PetBuyOK") == 1 && PetStatics::IsPet(L::GetInt("Pet_N"));
    if (PetCardSource* pet = Pet.get()) {
        pet->SetPetInfor();
        pet->SetPetexpInfor();
        pet->CopyCardTo(PetCard.get());
    }
    life::Show(PetCard.get(), owned);
    life::Show(Adopt.get(), !owned);
}

void ReportCont::AdoptSetfalse() { life::Show(Adopt.get(), false); }

// The string has to match the handler name bound in the table below, since the delayed call is
// made by name.
void ReportCont::AllscreenExit() { Invoke("AllScreenFalse", kCloseDelay); }

void ReportCont::AllScreenFalse() {
    // The first child is switched back on before the screen is hidden, so the next opening finds
    // it active even if it was turned off meanwhile.
    if (AllScoreScreen && AllScoreScreen->childCount() > 0) AllScoreScreen->child(0)->SetActive(true);
    life::Show(AllScoreScreen.get(), false);
    if (TutorialCont::Tutorial_Int == 0) life::CallOn(world(), "Tuto_1(Clone)", "NEXT");
}

void ReportCont::UpdatePlayerValue() {
    if (head) head->Show();
    life::SetText(yearText.get(),
                  StringExtensions::Format("{0}年级{1}学期", L::GetInt("Grade"), L::GetInt("OneSemes")));
    life::SetText(rebirthText.get(), std::to_string(L::GetInt("Rebirth")));
    life::SetText(dayText.get(), std::to_string(TimeCont::GetDay()));
    const PlayerInfo user = PlayerPrefsExtend::GetValue<PlayerInfo>("user", {});
    // An id of 0 leaves the label empty instead of printing the digit.
    life::SetText(idText.get(), user.id ? std::to_string(user.id) : "");
}

// Reads the maximums and the discount anew each time the screen is enabled, so changes made while
// it was hidden appear.
void ReportScreen::Enable() {
    for (auto [label, key] : {std::pair{hp.get(), "hp_Maxpoint"},
                              {mp.get(), "mp_Maxpoint"},
                              {happy.get(), "happy_Maxpoint"},
                              {_int.get(), "int_Maxpoint"}})
        life::SetText(label, StringExtensions::Format("{0}", L::GetFloat(key)));
    const int sex = L::GetInt("Sex");
    const float outfits = sex == 0   ? L::GetFloat("SaleMonthLife_M")
                          : sex == 1 ? L::GetFloat("SaleMonthLife_W")
                                     : 0;
    // The same sum that MonthReport_ multiplies by the rent: 0.25 from outfits and a bonus of
    // 0.125 show as 37.5%. The bonus is taken from the static that FeeCont::Start loads, not from
    // the save.
    life::SetText(homeTextValue.get(),
                  StringExtensions::Format("{0}", (outfits + FeeCont::bonussale) * 100) + "%");
    // Caption and value have to switch together: the gem pet shows a fixed 1 gem per minute, the
    // others the coins from PetMoney per ten seconds.
    const bool topPet = PetStatics::Pet_N == PetPositionStatics::kGemPet;
    life::SetText(petText.get(), topPet ? "每分钟宝石收益" : "每10秒金币收益");
    life::SetText(
        petTextValue.get(),
        topPet ? "1 宝石" : std::to_string(PetPositionStatics::PetMoney(PetStatics::Pet_N)) + "金币");
}

namespace {
const pf::Register<ReportCont> reg("ReportCont", [](pf::Binder<ReportCont>& b) {
    using R = ReportCont;
    b.Field("Sungjeokpyo", &R::Sungjeokpyo).Field("T_Grade", &R::T_Grade).Field("Money", &R::Money);
    b.Field("deunglokgem", &R::deunglokgem)
        .Field("NowGrade", &R::NowGrade)
        .Field("ScoreExitBtn", &R::ScoreExitBtn);
    b.Field("Grade", &R::Grade).Field("AllScoreScreen", &R::AllScoreScreen).Field("Scroe", &R::Scroe);
    b.Field("E_T", &R::E_T).Field("M_T", &R::M_T).Field("Y_T", &R::Y_T).Field("S_T", &R::S_T);
    b.Field("monthlyFee", &R::monthlyFee)
        .Field("roomprice_T", &R::roomprice_T)
        .Field("Salemoney", &R::Salemoney);
    b.Field("haireffect", &R::haireffect).Field("Nickname", &R::Nickname).Field("yearText", &R::yearText);
    b.Field("rebirthText", &R::rebirthText).Field("dayText", &R::dayText).Field("idText", &R::idText);
    b.Field("TextRankingStudy", &R::TextRankingStudy).Field("TextRankingGold", &R::TextRankingGold);
    b.Field("head", &R::head).Field("petEffect", &R::petEffect).Field("homeEffect", &R::homeEffect);
    b.Field("Pet", &R::Pet).Field("PetCard", &R::PetCard).Field("Adopt", &R::Adopt);
    // CallOn and Invoke use these strings; the other methods are reached from C++ alone and need
    // no entry.
    for (auto [name, fn] : {std::pair{"report", &R::report},
                            {"OneSemester", &R::OneSemester},
                            {"ScoreExit", &R::ScoreExit},
                            {"GetScoreData", &R::GetScoreData},
                            {"AllscreenExit", &R::AllscreenExit},
                            {"AllScreenFalse", &R::AllScreenFalse},
                            {"UpdatePlayerValue", &R::UpdatePlayerValue},
                            {"AdoptSetfalse", &R::AdoptSetfalse},
                            {"setadopt", &R::setadopt}})
        b.Handler(name, fn);
});
// Binds fields and no handlers, because Enable does all of this screen's work.
const pf::Register<ReportScreen> regScreen("ReportScreen", [](pf::Binder<ReportScreen>& b) {
    using R = ReportScreen;
    b.Field("hp", &R::hp).Field("mp", &R::mp).Field("_int", &R::_int).Field("happy", &R::happy);
    b.Field("homeTextValue", &R::homeTextValue)
        .Field("petText", &R::petText)
        .Field("petTextValue", &R::petTextValue);
});
}  // namespace
