/*
 * Works out the month's bill, shows it and settles it. Start loads the discounts, FeeReport sets
 * the tuition, and MonthReport_ turns rent, discounts, tuition and scholarship into MonthTOtal,
 * the figure that FeeDeath compares with the wallet and Pay takes out. FeeDeath either stops with
 * the month still open or goes on to CloseMonth, which moves the saved month on. ReportCont shares
 * the static figures and calls MonthReport_ again after grading, because the scholarship changes
 * the bill. Several values live twice, as a save key and as a static copy read back from it.
 */
#include "life/fee_cont.h"

#include <cmath>

#include "life/bar_cont.h"
#include "life/calendar_rules.h"
#include "life/companion_state.h"
#include "life/event_cont.h"
#include "life/fates.h"
#include "life/life_ui.h"
#include "life/report_cont.h"
#include "life/time_cont.h"
#include "looks/outfit_layer.h"
#include "looks/portrait.h"
#include "online/host_bridge.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

int FeeCont::EduFee = 0, FeeCont::TotalFee_int = 0, FeeCont::MonthHouse = 0, FeeCont::MonthTOtal = 0;
float FeeCont::HousePrice = 0, FeeCont::bonussale = 0, FeeCont::SaleMonthLife_M = 0,
      FeeCont::SaleMonthLife_W = 0;

namespace {
using L = LocalDataManager;

// Indexed by month - 1, so the entries have to stay in calendar order.
constexpr const char* kBillTitles[] = {"一月的账单", "二月的账单", "三月的账单",   "四月的账单",
                                       "五月的账单", "六月的账单", "七月的账单",   "八月的账单",
                                       "九月的账单", "十月的账单", "十一月的账单", "十二月的账单"};
constexpr int kWomanOutfitOffset = 49;
constexpr int kLastOutfit = 49;  // the last outfit of each sex has an item number of its own
constexpr int kLastManItem = 1101, kLastWomanItem = 1201;
constexpr int kClothesKind = 0;
constexpr float kDayTick = 1;

// One counter for each month number: month 6 counts under the key "_month6".
std::string MonthCounterKey(int month) { return StringExtensions::Format("_month{0}", month); }

// The exam month closes: the study points and the exam flag go back to 0, and with them the grading.
void CloseExam() {
    L::SetFloat("point", 0);
    BarCont::point = L::GetFloat("point");
    L::SetInt("Testcomplete", 0);
    HomeMenuStatics::Testcomplete = L::GetInt("Testcomplete");
    ReportCont::ForgetGrading();
}
}  // namespace

// A level outside the rent table, 0 included, is read as level 1, so the lookup stays inside the
// array.
int FeeCont::Rent() {
    int level = L::GetInt("Room_N");
    if (level < 1 || level >= static_cast<int>(std::size(WholeClass::rentHome))) level = 1;
    return static_cast<int>(WholeClass::rentHome[level]);
}

void FeeCont::Start() {
    CharStatics::Sex = L::GetInt("Sex");
    SaleMonthLife_W = L::GetFloat("SaleMonthLife_W");
    SaleMonthLife_M = L::GetFloat("SaleMonthLife_M");
    // The discount is known before the first bill is computed.
    bonussale = L::GetFloat("bonussale");
    L::SetFloat("bonussale", bonussale);
    MomHelp = L::GetInt("MomHelp");
    // FeeReport has to come first: in an exam month MonthReport_ adds EduFee, which is 0 until
    // FeeReport sets it.
    FeeReport();
    MonthReport_();
    if (head) head->Show();  // the worn look; the portrait also reads it again whenever the bill is shown
    life::SetText(NameHud.get(), life::Nickname());
    DayTick();
}

// Schedules itself again after kDayTick, so Start needs to call it just once to keep the label
// current.
void FeeCont::DayTick() {
    SetDay();
    Invoke("DayTick", kDayTick);
}

void FeeCont::SetDay() {
    life::SetText(dayText.get(), StringExtensions::Format("留学第{0}天", TimeCont::GetDay()));
}

void FeeCont::FeeReport() {
    life::SetText(Nickname.get(), StringExtensions::Format("名字 {0}", life::Nickname()));
    const int grade = L::GetInt("Grade"), semester = L::GetInt("OneSemes");
    std::string header = semester == 1   ? StringExtensions::Format("{0}年级 上学期", grade)
                         : semester == 2 ? StringExtensions::Format("{0}年级 下学期", grade)
                                         : StringExtensions::Format("{0}年级{1}学期", grade, semester);
    life::SetText(YearNSemes_T.get(), header);
    EduFee = life::kTuition;
    TotalFee_int = std::max(0, EduFee);
}

// Rebuilds the bill from the saved month, the rent and the discounts. It charges nothing itself,
// so it can run again whenever one of these changes. In exam months EduFee and
// ReportCont::Janghak_money_ have to be set before the call.
void FeeCont::MonthReport_() {
    const int month = L::GetInt("OneMonth");
    life::SetText(Month_T.get(),
                  month >= 1 && month <= 12 ? StringExtensions::Format(kBillTitles[month - 1]) : "");
    const int rent = Rent();
    // With another Sex value HousePrice and MonthHouse keep what they held before.
    if (CharStatics::Sex == 0 || CharStatics::Sex == 1) {
        const float outfits = CharStatics::Sex == 0 ? SaleMonthLife_M : SaleMonthLife_W;
        // The two fractions are added, not compounded. With rent 1,001, bonussale 0.25 and outfits
        // 0.125 the discount is 375.375; the floor drops the fraction, so MonthHouse is 1,001 -
        // 375 = 626.
        HousePrice = (bonussale + outfits) * static_cast<float>(rent);
        MonthHouse = rent - static_cast<int>(std::floor(HousePrice));
    }
    L::SetInt("MonthHouse", MonthHouse);
    MonthHouse = L::GetInt("MonthHouse");
    life::SetText(MonthHouse_T.get(), StringExtensions::Format("{0:n0}G", rent));
    life::SetText(HousePrice_T.get(), StringExtensions::Format("-{0:n0}G", static_cast<int64_t>(HousePrice)));
    // Outside the exam months the bill is the discounted rent alone. With rent 626, tuition 1,000
    // and scholarship 2,000 it comes to -374, and Pay then adds 374 to the wallet.
    MonthTOtal = life::IsExamMonth(month) ? EduFee + MonthHouse - ReportCont::Janghak_money_ : MonthHouse;
    Wallet::Refresh();
    life::SetText(MonthTotal_T.get(), StringExtensions::Format("{0:n0}G", MonthTOtal));
}

float FeeCont::GetSaleMothLife() { return GetSaleMothLife(Clothes::Clothes_N); }

// Finds the outfit's row among the clothes items and reads the discount from the column of the
// current difficulty. A man's index 3 is item 3, a woman's is 3 + 49 = 52. A missing table or row,
// an unlisted difficulty or text that does not parse gives 0, which means no discount.
float FeeCont::GetSaleMothLife(int index) {
    const bool woman = CharStatics::Sex == 1;
    int item = woman ? index + kWomanOutfitOffset : index;
    // Comes after the shift so that it can replace it: a woman's 49 would otherwise ask for item
    // 98 and not 1201.
    if (index == kLastOutfit) item = woman ? kLastWomanItem : kLastManItem;
    const ItemMenu* row =
        TxtManager::Instance ? TxtManager::Instance->GetItemByType(kClothesKind, item) : nullptr;
    if (!row) return 0;
    const std::string* column = nullptr;
    switch (L::GameDifficulty) {
        case 0:
            column = &row->percent_mode_1;
            break;
        case 1:
            column = &row->percent_mode_2;
            break;
        case 2:
            column = &row->percent_mode_3;
            break;
        default:
            return 0;
    }
    return L::ParseFloat(*column).value_or(0.0f);
}

void FeeCont::Rise(const char* handler) {
    if (_TextUP) life::CallOn(world(), _TextUP->name(), handler);
}

// Paying: the bill leaves the wallet (a negative bill pays out) and the money rises on the screen.
void FeeCont::Pay() {
    Wallet::AddMoney(-static_cast<int64_t>(MonthTOtal));
    // Set before Rise, because the PlusMONEY handler is called without an argument.
    EventCont::Plus_MONEY = -static_cast<int64_t>(MonthTOtal);
    Rise("PlusMONEY");
}

// The month closes: it is counted for the day count, the calendar moves on and the month's points return.
// Every write of this step lands in the same save transaction, so a quit never keeps half of it.
void FeeCont::CloseMonth() {
    const int month = L::GetInt("OneMonth");
    // The local month still holds the number from before the calendar moves, so the exam reset and
    // the counter below belong to the month being closed.
    if (life::IsExamMonth(month)) CloseExam();
    L::SetInt(MonthCounterKey(month), L::GetInt(MonthCounterKey(month), 0) + 1);
    life::Show(MonthReport.get(), false);
    auto* calendar = _TimeCont ? _TimeCont->Get<TimeCont>() : nullptr;
    // Wraps the last month round to 1: with kMonths at 12, month 12 gives 12 % 12 + 1 = 1 and
    // month 5 gives 6.
    L::SetInt("OneMonth", month % life::kMonths + 1);
    TimeCont::OneMonth = L::GetInt("OneMonth");
    Rise("PlusMONTH");
    const int next = TimeCont::OneMonth;
    if (calendar) calendar->SetTimeText();
    // Runs once the new month is both saved and copied, so Semester finds the same month in either
    // place.
    if (calendar && (next == 3 || next == 9)) calendar->Semester();
    // Reset before ShowVacaSignImage, so that call meets 0 and not a value left from an earlier
    // month.
    L::SetInt("VACAOK", 0);
    TimeCont::VACAOK = L::GetInt("VACAOK");
    // Month 7 shows the sign whatever the grade; month 1 does so only up to Grade 3, so the last
    // year ends without it.
    if (calendar && (next == 7 || (next == 1 && L::GetInt("Grade") <= 3))) calendar->ShowVacaSignImage();
}

// Settles the bill. Too little money leads first to the help and after that to a fate; an F in an
// exam month keeps the month open; otherwise the month closes and the bill is paid.
void FeeCont::FeeDeath() {
    HomeMenuStatics::Testcomplete = L::GetInt("Testcomplete");
    const int month = L::GetInt("OneMonth");
    const bool exam = life::IsExamMonth(month);
    if (Wallet::LoadMoney() <= MonthTOtal) {  // money equal to the bill is not enough
        if (exam) {
            // The study points go to 0, but the saved grading is not forgotten as in CloseExam, so
            // the exam keeps its grade while the month stays open.
            L::SetFloat("point", 0);
            BarCont::point = L::GetFloat("point");
            HomeMenuStatics::Testcomplete = L::GetInt("Testcomplete");
        }
        MomHelp = L::GetInt("MomHelp");
        const int noMoneyEvent = L::GetInt("noMoneyEvent");
        if (MomHelp == 0) {
            // The help adds the whole bill without paying it: 300 in the wallet and a bill of 500
            // make 800, so the next settlement passes and leaves 300. The saved flag keeps this
            // branch from being taken again while it is set.
            Wallet::AddMoney(MonthTOtal);
            L::SetInt("MomHelp", 1);
            MomHelp = L::GetInt("MomHelp");
            life::Place(world(), "Momshelp", world().Find("1_2"));
            return;
        }
        if (noMoneyEvent == 1) {
            life::GetFates().openRebirth();
            Pay();
        } else if (noMoneyEvent == 0) {
            // Saved as 1 so that a later shortage takes the openRebirth branch.
            L::SetInt("noMoneyEvent", 1);
            life::GetFates().death23();
            Pay();
        }
        // The wallet is read afresh after the fate and its payment; the month stays open unless
        // the money now exceeds the bill.
        if (Wallet::LoadMoney() <= MonthTOtal) return;
    }
    if (ReportCont::Grade_N == 1 && exam) {
        // An F: its game over comes first; the F is cleared and the month stays open.
        life::GetFates().death14();
        ReportCont::ClearF();
        Pay();
        return;
    }
    CloseMonth();
    L::SetFloat("st", life::kMonthPoints);
    BarCont::st = L::GetFloat("st");
    // Has to follow CloseMonth, since it is given the new month.
    LovercontStatics::OfferNewLover(world(), TimeCont::OneMonth);
    Pay();
}

// Closes the month without charging its bill. ClearF is needed because CloseMonth forgets the
// saved grading but leaves Grade_N as it was. The refund is only shown rising: this method makes
// no wallet call of its own, and deathRefundMoney is read through a pointer that has to be set.
void FeeCont::death23_closemonth() {
    ReportCont::ClearF();
    CloseMonth();
    EventCont::Plus_MONEY = *life::GetFates().deathRefundMoney;
    if (auto* calendar = _TimeCont ? _TimeCont->Get<TimeCont>() : nullptr) calendar->SetTimeText();
    Rise("PlusMONEY");
}

// Hides the bill and does nothing else; CloseMonth, which differs only in the case of one letter,
// is the one that moves the calendar.
void FeeCont::Closemonth() { life::Show(MonthReport.get(), false); }

void DonCont::Start() {
    DonScreen.Reset(world().Find("DonScreen"));
    FeeCont::SaleMonthLife_W = L::GetFloat("SaleMonthLife_W");
}

namespace {
const pf::Register<FeeCont> reg("FeeCont", [](pf::Binder<FeeCont>& b) {
    using F = FeeCont;
    b.Field("Month_T", &F::Month_T)
        .Field("MonthHouse_T", &F::MonthHouse_T)
        .Field("HousePrice_T", &F::HousePrice_T);
    b.Field("MonthTotal_T", &F::MonthTotal_T)
        .Field("Nickname", &F::Nickname)
        .Field("YearNSemes_T", &F::YearNSemes_T);
    b.Field("dayText", &F::dayText)
        .Field("NameHud", &F::NameHud)
        .Field("head", &F::head)
        .Field("MonthReport", &F::MonthReport);
    b.Field("_TimeCont", &F::_TimeCont).Field("_TextUP", &F::_TextUP);
    // CallOn and Invoke reach these methods by string, as DayTick does with its own name, so a
    // renamed method still needs the string its callers use.
    for (auto [name, fn] : {std::pair{"MonthReport_", &F::MonthReport_},
                            {"FeeReport", &F::FeeReport},
                            {"FeeDeath", &F::FeeDeath},
                            {"death23_closemonth", &F::death23_closemonth},
                            {"Closemonth", &F::Closemonth},
                            {"SetDay", &F::SetDay},
                            {"DayTick", &F::DayTick}})
        b.Handler(name, fn);
});
const pf::Register<DonCont> regDon("DonCont");
}  // namespace
