/*
 * Runs the two vacation trips and the follow-ups of result windows. Philippines and NewYork settle
 * the money and then share Travel, which moves the month, adds study points, marks the offer used
 * and swaps the choice window for the result. A CloseThis set to "trip" then calls ResltwinClose
 * by name, so that the money rises on the screen. The field where carries the chosen trip from
 * Travel to these display steps, and the saved bool_Goabroad keeps a second trip from being taken.
 */
#include "life/go_abroad_cont.h"

#include "life/bar_cont.h"
#include "life/companion_state.h"
#include "life/event_cont.h"
#include "life/life_ui.h"
#include "life/time_cont.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

int GoAbroadCont::bool_Goabroad = 0;

namespace {
using L = LocalDataManager;
constexpr float kNoMoneyTime = 3;
constexpr float kLeastPoints = 1, kMostPoints = 4;
constexpr int kCheap = 1, kFar = 2;
}  // namespace

// Asks the save and not the static copy, which begins at 0 in each run, so the answer also holds
// after a restart.
bool GoAbroadCont::Used() const { return L::GetInt("bool_Goabroad") == 1; }

void GoAbroadCont::Rise(const char* handler) {
    if (_TextUP) life::CallOn(world(), _TextUP->name(), handler);
}

// Moves the calendar only from the exact month named and otherwise does nothing, so Travel can
// list a summer and a winter jump and let the current month pick.
void GoAbroadCont::Jump(int from, int to) {
    if (L::GetInt("OneMonth") != from) return;
    L::SetInt("OneMonth", to);
    TimeCont::OneMonth = L::GetInt("OneMonth");
}

// What both trips share after the money: study points, the months skipped, the semester they reach (run at
// once, so a quit before the result is closed loses nothing), the calendar and the result window.
void GoAbroadCont::Travel(int trip) {
    where = trip;
    const int before = L::GetInt("OneMonth");
    // The cheap trip skips from 8 to 9 or from 2 to 3, the far one from 7 to 9 or from 1 to 3. A
    // cheap trip in month 7 matches neither, so the month stays and the Semester call below is
    // left out.
    if (trip == kCheap) {
        Jump(8, 9);
        Jump(2, 3);
    } else {
        Jump(7, 9);
        Jump(1, 3);
    }
    ButtonContStatics::Plus_Point = pf::Random::Range(kLeastPoints, kMostPoints);
    BarCont::point = BarCont::point + ButtonContStatics::Plus_Point;
    L::SetFloat("point", BarCont::point);
    // From here on Used() is true, so a second press or a late reward stops at the top of either
    // trip.
    Bool_();
    auto* calendar = _TimeCont ? _TimeCont->Get<TimeCont>() : nullptr;
    if (calendar && L::GetInt("OneMonth") != before) calendar->Semester();
    if (calendar) calendar->AbroadPhil();
    // Needs where, Plus_Point and the new month in place, since the labels are built from them.
    setTime();
    Rise("PlusSTUDY");
    life::Show(GoWindow.get(), false);
    life::Show(ResultWindow.get(), true);
    // The back button's manager is pointed at the result window, because the choice window has
    // just been hidden.
    if (pf::Object* boss = world().Find("BOSSBackbtnManager"))
        if (auto* manager = boss->Get<BossBackbtnManager>()) manager->Window.Reset(ResultWindow.get());
    if (calendar) calendar->ResumeCalendar();
    Rise("PlusMONTH");
}

void GoAbroadCont::Philippines() {
    if (Used()) return;
    // The price is taken before anything else changes, so a refused payment leaves the month, the
    // points and the offer as they were.
    if (!Wallet::PayMoney(kCheapPrice)) {
        life::Show(Nomoney.get(), true);
        // Drops a timer still pending from an earlier press, which would otherwise hide the
        // message before its 3 seconds are over.
        CancelInvoke("Nomoneyclose");
        Invoke("Nomoneyclose", kNoMoneyTime);
        return;
    }
    Travel(kCheap);
}

void GoAbroadCont::NewYork() {
    if (Used()) return;  // a late reward for a trip already taken pays nothing
    Wallet::AddMoney(kFarPrize);
    Travel(kFar);
}

void GoAbroadCont::setTime() {
    if (auto* calendar = _TimeCont ? _TimeCont->Get<TimeCont>() : nullptr) calendar->SetTimeText();
    life::SetText(Month.get(), StringExtensions::Format("{0}month now", L::GetInt("OneMonth")));
    life::SetText(point_T.get(), StringExtensions::Format("+{0:n0}", ButtonContStatics::Plus_Point));
    life::SetText(Change_T.get(), where == kCheap ? StringExtensions::Format("-{0:n0}G", kCheapPrice)
                                                  : StringExtensions::Format("+{0:n0}G", kFarPrize));
}

// Records the offer as taken. The key and the static copy are set together, and Used() reads the
// key.
void GoAbroadCont::Bool_() {
    TimeCont::OfferAnswered();
    L::SetInt("bool_Goabroad", 1);
    bool_Goabroad = 1;
}

// Turning the offer down counts as an answer but leaves bool_Goabroad alone, so it is not recorded
// as a trip.
void GoAbroadCont::CloseWindow() {
    TimeCont::OfferAnswered();
    life::Show(_backbtn.get(), false);
    life::Show(GoAbroad.get(), false);
}

void GoAbroadCont::Nomoneyclose() { life::Show(Nomoney.get(), false); }

void GoAbroadCont::OK() {
    if (auto* calendar = _TimeCont ? _TimeCont->Get<TimeCont>() : nullptr) calendar->Semester();
}

// The result's money rises on the screen: the price already paid, or the prize already credited.
void GoAbroadCont::ResltwinClose() {
    life::Show(_backbtn.get(), false);
    // While where is still 0 no trip has been taken, so there is no amount to show.
    if (where != kCheap && where != kFar) return;
    EventCont::Plus_MONEY = where == kCheap ? -kCheapPrice : kFarPrize;
    Rise("PlusMONEY");
}

// Puts the windows back for the next offer: Travel hid GoWindow, so it is switched on again here
// while GoAbroad is hidden.
void GoAbroadCont::ResltwinOnlyClose() {
    life::Show(_backbtn.get(), false);
    life::Show(ResultWindow.get(), false);
    life::Show(GoAbroad.get(), false);
    life::Show(GoWindow.get(), true);
    LovercontStatics::OfferNewLover(world(), L::GetInt("OneMonth"));
    if (auto* calendar = _TimeCont ? _TimeCont->Get<TimeCont>() : nullptr) calendar->Semester();
}

// Enable only arms the flag; the follow-up runs in a later fixed step and not inside the call that
// shows the window.
void CloseThis::FixedUpdate() {
    if (On_b) On_();
}

// Disarms before calling out: a handler that shows the window again arms it anew, and clearing the
// flag afterwards would lose that run. A follow value not listed here only disarms.
void CloseThis::On_() {
    On_b = false;
    if (follow == "vacation") {
        life::CallOn(world(), "BarController", "EventResult");
        life::CallOn(world(), "ButtonController(study)/furnBtn", "VacaResultClose");
    } else if (follow == "trip") {
        life::CallOn(world(), "GoAbroad/CarCont", "ResltwinClose");
    } else if (follow == "special") {
        static constexpr const char* kHearts[] = {"ToeicEventbutton", "ContestEventbutton",
                                                  "ToeicEventbutton2", "ToeicEventbutton3"};
        // Activities 1 to 4 pick from the list in order, so 3 calls ToeicEventbutton2; another
        // number calls nothing.
        const int activity = EventCont::Event_N;
        if (activity >= 1 && activity <= 4) life::CallOn(world(), "TimeController", kHearts[activity - 1]);
    } else if (follow == "report") {
        life::CallOn(world(), "TimeController", "ResumeCalendar");
    }
}

namespace {
const pf::Register<GoAbroadCont> reg("GoAbroadCont", [](pf::Binder<GoAbroadCont>& b) {
    using G = GoAbroadCont;
    b.Field("GoAbroad", &G::GoAbroad).Field("GoWindow", &G::GoWindow).Field("ResultWindow", &G::ResultWindow);
    b.Field("Nomoney", &G::Nomoney).Field("_TimeCont", &G::_TimeCont).Field("_TextUP", &G::_TextUP);
    b.Field("_backbtn", &G::_backbtn).Field("Month", &G::Month).Field("point_T", &G::point_T);
    b.Field("Change_T", &G::Change_T);
    // Nomoneyclose is also the string given to Invoke, and ResltwinClose the one CloseThis sends,
    // so the spellings have to match exactly.
    for (auto [name, fn] : {std::pair{"Philippines", &G::Philippines},
                            {"NewYork", &G::NewYork},
                            {"CloseWindow", &G::CloseWindow},
                            {"Nomoneyclose", &G::Nomoneyclose},
                            {"OK", &G::OK},
                            {"ResltwinClose", &G::ResltwinClose},
                            {"ResltwinOnlyClose", &G::ResltwinOnlyClose},
                            {"Bool_", &G::Bool_},
                            {"setTime", &G::setTime}})
        b.Handler(name, fn);
});
const pf::Register<CloseThis> regClose("CloseThis", [](pf::Binder<CloseThis>& b) {
    b.Field("follow", &CloseThis::follow);
    b.Handler("On_", &CloseThis::On_).Handler("Off_", &CloseThis::Off_);
});
}  // namespace
