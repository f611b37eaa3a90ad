// TimeCont and EventTimer, the calendar's real-time side: the activity hearts and their refill countdown, the
// lover's reply timer and the clock saved once a second so that the next start can subtract the time away.
#include "life/companion_state.h"
#include "life/life_ui.h"
#include "life/time_cont.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "title/tutorial_state.h"

namespace {
using L = LocalDataManager;
using life::Countdown;
using life::Show;

constexpr Countdown kHeartCountdown{14, 60};
constexpr Countdown kLoverCountdown{2, 60};
constexpr int kActivities = 4;
constexpr int kUsesPerRefill = 3;
constexpr float kTick = 1;

std::string UsesKey(int activity) { return StringExtensions::Format("spec_num_{0}", activity + 1); }

int LoverStage() { return LovercontStatics::Phone; }

// A second off a countdown's seconds, which run 60..1; true when they wrapped and a minute is due.
bool SecondOff(int& seconds) {
    if (--seconds >= 1) return false;
    seconds = 60;
    return true;
}
}  // namespace

// ---- hearts

void TimeCont::CutHeart(int type) {
    if (_heart > 0) --_heart;
    L::SetInt("Heart_N_Q", _heart);
    Heart_N_Q = L::GetInt("Heart_N_Q");
    int uses[kActivities];
    for (int i = 0; i < kActivities; ++i) uses[i] = L::GetInt(UsesKey(i));
    if (type >= 0 && type < kActivities) --uses[type];
    for (int i = 0; i < kActivities; ++i) L::SetInt(UsesKey(i), uses[i]);
    SetHeart();
}

void TimeCont::ResetHeart() {
    _heart = life::kHeartsMax;
    L::SetInt("Heart_N_Q", life::kHeartsMax);
    Heart_N_Q = L::GetInt("Heart_N_Q");
    for (int i = 0; i < kActivities; ++i) L::SetInt(UsesKey(i), kUsesPerRefill);
}

void TimeCont::PlusHeart() {
    ++_heart;
    SetHeart();
}

void TimeCont::ShowHearts(int hearts) {
    life::SetText(Heart_T.get(), std::to_string(hearts));
    for (int i = 1; i <= life::kHeartsMax; ++i)
        if (i < static_cast<int>(Heart_Img.size())) Show(Heart_Img[i].get(), hearts >= i);
}

void TimeCont::SetHeart() {
    _heart = std::clamp(_heart, 0, life::kHeartsMax);
    ShowHearts(_heart);
    L::SetInt("Heart_N_Q", _heart);
    if (_heart >= life::kHeartsMax) StopTimer();
    Show(Timer_obj.get(), _heart < life::kHeartsMax);
    Show(Time_0_0.get(), false);
    Heart_N_Q = L::GetInt("Heart_N_Q");
    KeepHeartCountdown();
}

// One tick chain runs whenever hearts are below 3; a stopped countdown starts from 14:60.
void TimeCont::KeepHeartCountdown() {
    if (_heart >= life::kHeartsMax || IsInvoking("CountDown")) return;
    if (Countdown{Minutes, Seconds}.stopped()) {
        CountGo_();
    } else {
        Invoke("CountDown", kTick);
    }
}

void TimeCont::CountGo_() {
    if (!Countdown{Minutes, Seconds}.stopped() || IsInvoking("CountDown")) return;
    Minutes = kHeartCountdown.minutes;
    Seconds = kHeartCountdown.seconds;
    CountDown();
}

// One tick: a second less, and on the last second one heart more. The next tick follows while hearts are
// below 3.
void TimeCont::CountDown() {
    CancelInvoke("CountDown");
    if (_heart >= life::kHeartsMax) {
        StopTimer();
        return;
    }
    if (Countdown{Minutes, Seconds}.total() > 1) {
        MinusSeconds();
    } else {
        Wait();
    }
    if (Countdown{Minutes, Seconds}.total() <= 1) StartAgain();
}

void TimeCont::MinusSeconds() {
    if (SecondOff(Seconds)) MinusMinute();
    Wait();
}

void TimeCont::MinusMinute() { Minutes = std::max(0, Minutes - 1); }

// The next tick, one second on; there is never more than one pending.
void TimeCont::Wait() {
    if (_heart < life::kHeartsMax && !IsInvoking("CountDown")) Invoke("CountDown", kTick);
}

void TimeCont::StartAgain() {
    if (_heart < life::kHeartsMax) {
        ++_heart;
        Minutes = kHeartCountdown.minutes;
        Seconds = kHeartCountdown.seconds;
        SetHeart();
    }
    if (_heart >= life::kHeartsMax) StopTimer();
}

void TimeCont::StopTimer() {
    Minutes = 0;
    Seconds = 0;
}

double TimeCont::ToDay(const std::string& time) {
    int parts[3] = {};
    int found = 0;
    for (size_t at = 0; at < time.size() && found < 3;) {
        const size_t end = time.find_first_of("/-. ", at);
        const std::string piece = time.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!piece.empty()) {
            const std::optional<int> number = L::ParseInt(piece);
            if (!number) return 0;
            parts[found++] = *number;
        }
        if (end == std::string::npos) break;
        at = end + 1;
    }
    if (found < 3) return 0;
    return parts[0] * 365.0 + parts[1] * 30.0 + parts[2];
}

int64_t TimeCont::SecondsAway() const {
    const int64_t saved = pf::device::ParseIsoTime(L::GetString("LastTime", ""));
    return saved < 0 ? 0 : pf::device::Now() - saved;
}

void TimeCont::PassedTimeCheck() {
    const int64_t saved = pf::device::ParseIsoTime(L::GetString("LastTime", ""));
    if (saved >= 0) {
        switch (life::CompareDates(saved, pf::device::Now())) {
            case life::DateChange::NewMonth:
                ResetHeart();
                break;
            case life::DateChange::NewDay:
                _heart = std::min(_heart + 1, life::kHeartsMax);
                break;
            case life::DateChange::None:
                break;
        }
    }
    const Countdown left = life::AtMost(
        life::AfterAway({L::GetInt("SavedMinute"), L::GetInt("SavedSecon")}, away_), kHeartCountdown);
    Minutes = left.minutes;
    Seconds = left.seconds;
    SetHeart();
}

// ---- the lover's reply timer

void TimeCont::ShowReplyNotice(bool shown) {
    if (LoverStage() == 1) {
        Show(Lover_char_notice.get(), shown);
        life::SetInteractable(Lover_char_btn.get(), shown);
    } else {
        LovercontStatics::SetShowAnswer(shown);
        Show(Lover_notice.get(), shown);
    }
}

void TimeCont::L_CountDown() {
    CancelInvoke("L_CountDown");
    if (Stop != 0) {
        SetLover();
        return;
    }
    if (Countdown{L_Minutes, L_Seconds}.stopped()) return;
    if (Countdown{L_Minutes, L_Seconds}.total() > 1) {
        L_MinusSeconds();
        ShowReplyNotice(false);
    }
    if (Countdown{L_Minutes, L_Seconds}.total() <= 1) {
        CancelInvoke("L_CountDown");
        ShowReplyNotice(true);
        L_StopTimer();
    }
}

void TimeCont::L_MinusSeconds() {
    if (SecondOff(L_Seconds)) L_MinusMinute();
    L_Wait();
}

void TimeCont::L_MinusMinute() { L_Minutes = std::max(0, L_Minutes - 1); }

// The next lover tick while the timer runs; a stopped timer shows the reply notice instead.
void TimeCont::L_Wait() {
    if (Stop != 0) {
        SetLover();
        return;
    }
    if (!IsInvoking("L_CountDown")) Invoke("L_CountDown", kTick);
}

void TimeCont::L_StopTimer() {
    L_Minutes = 0;
    L_Seconds = 0;
    LovercontStatics::SetShowAnswer(true);
}

void TimeCont::L_StartAgain() {
    CancelInvoke("L_CountDown");
    L_Minutes = kLoverCountdown.minutes;
    L_Seconds = kLoverCountdown.seconds;
}

void TimeCont::TimeTest() {
    --Minutes;
    --L_Minutes;
}

void TimeCont::SetLover() {
    pf::Log("lover timer stopped");
    ShowReplyNotice(true);
    L_StopTimer();
    L::SetInt("Stop", 1);
    Stop = L::GetInt("Stop");
}

void TimeCont::LovertimeStart() {
    LovercontStatics::Firsttime = L::GetInt("Firsttime");
    if (TutorialCont::Tutorial_Int != 1) return;
    if (LovercontStatics::Firsttime != 0) {
        L_PassedTimeCheck();
    } else {
        Show(Lover_notice.get(), true);
        LovercontStatics::SetShowAnswer(true);
    }
}

void TimeCont::L_PassedTimeCheck() {
    Stop = L::GetInt("Stop");
    const Countdown saved{L::GetInt("L_SavedMinute"), L::GetInt("L_SavedSecon")};
    if (saved.stopped()) return;
    const Countdown left = life::AtMost(life::AfterAway(saved, away_), kLoverCountdown);
    L_Minutes = left.minutes;
    L_Seconds = left.seconds;
    if (left.total() <= 1) {  // ran out while the game was closed
        L_StopTimer();
        ShowReplyNotice(true);
        return;
    }
    ShowReplyNotice(false);
    L_Wait();
}

// ---- the saved clock

void TimeCont::WriteClock() {
    L::SetString("LastTime", pf::device::FormatIsoTime(pf::device::Now()));
    L::SetInt("SavedMinute", Minutes);
    L::SetInt("L_SavedMinute", L_Minutes);
    L::SetInt("SavedSecon", Seconds);
    L::SetInt("L_SavedSecon", L_Seconds);
}

void TimeCont::SaveTime() {
    WriteClock();
    L::SetInt("GPGS_Playhour", ++GPGS_Playhour);
    Delay();
}

// The next clock save, one second on; one chain however often the calendar resumes.
void TimeCont::Delay() {
    CancelInvoke("SaveTime");
    Invoke("SaveTime", kTick);
}

void TimeCont::FixedUpdate() {
    life::SetInteractable(HeartAds.get(), _heart < life::kHeartsMax);
    if (Minutes < 1) Minutes = 0;
    if (L_Minutes < 1) L_Minutes = 0;
    life::SetText(EventTimer.get(), life::CountdownText({Minutes, Seconds}));
    const std::string lover = life::CountdownText({L_Minutes, L_Seconds});
    life::SetText(Love_T.get(), lover);
    life::SetText(Lovercont_Love.get(), lover);
    // The home's copy shows only while the lover is thinking; the phone's stands on its own page.
    if (pf::Object* home = Love_T ? Love_T->owner()->parent() : nullptr)
        Show(home, L_Minutes > 0 || L_Seconds > 0);
    if (_heart > life::kHeartsMax || Heart_N_Q > life::kHeartsMax) _heart = Heart_N_Q = life::kHeartsMax;
    _heart = Heart_N_Q;
    // The icons follow every change of the count, also one made elsewhere (a full refill).
    ShowHearts(_heart);
    Show(Timer_obj.get(), _heart < life::kHeartsMax);
    KeepHeartCountdown();
}

void EventTimer::Start() {
    // Read as the calendar reads it; a damaged time only means that no time passed.
    pf::device::ParseIsoTime(L::GetString("LastTime", ""));
}

void EventTimer::WhenGameQuit() { L::SetString("LastTime", pf::device::FormatIsoTime(pf::device::Now())); }

namespace {
const pf::Register<EventTimer> regTimer("EventTimer", [](pf::Binder<EventTimer>& b) {
    b.Handler("WhenGameQuit", &EventTimer::WhenGameQuit);
});
}  // namespace
