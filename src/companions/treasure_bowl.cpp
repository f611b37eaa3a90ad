/*
 * Runs a bowl through three states: idle, gathering while coins rain, and ready to be collected.
 * JBPinit picks the state from the saved countdown text and the day's counter, so the panel can be
 * hidden and shown again at any point. The timer hub counts down and reports to JBPtime, whose
 * zero makes the bowl ready; GetMoney then pays, raises the counter, clears the countdown and
 * calls JBPinit for the next bowl. The rain is a separate routine that looks only at the drop flag
 * and reuses coins through a pool. The menu component connects the home screen's buttons.
 */
#include "companions/treasure_bowl.h"

#include <charconv>

#include <fmt/format.h>

#include "home/home_hub.h"
#include "online/host_bridge.h"
#include "online/network_control.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

namespace {

using L = LocalDataManager;

// 4 * 60 + 60 = 300 seconds. The pair is also the upper limit ParseCountdown accepts.
constexpr int kStartMinutes = 4, kStartSeconds = 60;  // the timer hub's way of saying five minutes
constexpr float kRainStep = 0.2f;
constexpr int kHeightMin = 50, kHeightMax = 200;  // above kRainTop, drawn as whole numbers
constexpr float kRainTop = 1200;
constexpr float kScaleMin = 0.7f, kScaleMax = 1.0f;
constexpr float kGravityMin = 0.3f, kGravityMax = 0.6f;

const char* const kGathering = "聚宝中";
const char* const kGathered = "聚宝完成";

void Show(const pf::Ref<pf::Object>& o, bool on) {
    if (pf::Object* p = o.get()) p->SetActive(on);
}
// Switches the object that carries the label, so anything below that object goes with it.
void ShowLabel(const pf::Ref<pf::Label>& l, bool on) {
    if (pf::Label* p = l.get()) p->object().SetActive(on);
}
void Text(const pf::Ref<pf::Label>& l, const std::string& text) {
    if (pf::Label* p = l.get()) p->SetText(text);
}
std::string Clock(int m, int s) { return fmt::format("{:02}:{:02}", m, s); }

}  // namespace

namespace bowl {

// The tm fields count years from 1900 and months from 0, so month 0 is written as 01. Padding
// gives each day one fixed spelling, which matters because the text is a save key.
std::string DayKey(const std::tm& day) {
    return fmt::format("jbpdt{:04}/{:02}/{:02}", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
}

// "4-60" is 300 seconds and is kept, while "5-30" is 330 and becomes 4 and 60. When it returns
// false the outputs may already hold part of the text, so they must not be used.
bool ParseCountdown(const std::string& text, int& minutes, int& seconds) {
    size_t dash = text.find('-', 1);  // a leading sign is part of the minutes
    if (dash == std::string::npos) return false;
    const char* begin = text.data();
    auto [m, me] = std::from_chars(begin, begin + dash, minutes);
    auto [s, se] = std::from_chars(begin + dash + 1, begin + text.size(), seconds);
    // Both numbers must use up their whole part, so "3x-10" is refused. In "-1-20" the split falls
    // at the second dash, and the minutes of -1 are then refused as negative.
    if (me != std::errc{} || se != std::errc{} || m != begin + dash || s != begin + text.size() ||
        minutes < 0 || seconds < 0)
        return false;
    if (minutes * 60 + seconds > kStartMinutes * 60 + kStartSeconds) {
        minutes = kStartMinutes;
        seconds = kStartSeconds;
    }
    return true;
}

}  // namespace bowl

// Connects the buttons and the catch areas once, while Enable repeats with each showing. The
// collision callback looks the panel up through a reference and does nothing when that is empty.
void JBPgameMgr::Create() {
    auto bind = [this](const pf::Ref<pf::Object>& o, const char* handler) {
        if (pf::Object* p = o.get())
            if (auto* b = p->Get<pf::Button>()) b->AddCall(*this, handler);
    };
    bind(beginBtn, "ClickBegin_jbp");
    bind(getBtn, "ClickGet_jbp");
    bind(ADgetBtn, "ClickAD");
    pf::Ref<JBPgameMgr> self(this);
    for (auto* area : {&jbpCollider, &jbpCollider2, &jbpCollider3})
        if (pf::Object* o = area->get())
            if (auto* relay = o->Get<ObjectCollision>())
                relay->SetCall(
                    [self](pf::Object& other) {
                        if (JBPgameMgr* m = self.get()) m->Enter_Collider(other);
                    },
                    nullptr, nullptr);
}

// Coins are parked before JBPinit, since that may switch the rain on.
void JBPgameMgr::Enable() {
    ParkAll();  // the template coin too, so it is the first one to fall
    JBPinit();
    StartRoutine(Rain());
}

// Removes only the hub's callback and leaves the countdown entry, which JBPinit attaches to again
// at the next showing.
void JBPgameMgr::Disable() {
    if (NetWorkControl* hub = NetWorkControl::Instance) hub->RemoveTimeCall(jbp_time_key);
    SetDrop(false);
    ParkAll();
}

// Rebuilds the whole panel from the save: day key, count, amount, then the state. Safe to repeat,
// as it pays nothing and writes nothing to the save itself.
void JBPgameMgr::JBPinit() {
    Text(time_txt, "05:00");
    jbpDayKey = bowl::DayKey(pf::device::LocalTime());
    int used = bowl::UsedToday(L::GetInt(jbpDayKey, 0));
    jbpDayAmount = used;
    _jbp_money = bowl::Amount(used);
    Text(money_txt, std::to_string(_jbp_money));
    // Cleared before the countdown is read, because AttachCountdown may set it again for a bowl
    // that has finished.
    _ready = false;
    int m = 0, s = 0;
    if (!bowl::ParseCountdown(L::GetString(jbp_time_key), m, s)) {
        // Idle, or a damaged countdown text, which starts nothing.
        Show(jbpObj, false);
        Show(tipObj2, false);
        Show(tipObj1, true);
        ShowLabel(free_txt, true);
        SetDrop(false);
        // With 0, 1 or 2 bowls used the amount shown is 10,000, 30,000 or 50,000. With 3 used,
        // Amount would still give 50,000, so the text is set to 0 and the start button hidden.
        bool left = used < bowl::kBowlsPerDay;
        if (!left) Text(money_txt, "0");
        Text(free_txt, left ? fmt::format("免费 {}/3", used)
                            : fmt::format("免费 {}/3，免费次数用完，明天再来。", used));
        Show(beginBtn, left);
        return;
    }
    Show(tipObj2, true);
    ShowLabel(time_txt, true);
    Show(tipObj1, false);
    Show(getBtn, false);
    Text(time_txt, Clock(m, s));
    AttachCountdown(m, s);
}

// Joins a countdown that was already saved. The hub's answer decides between more rain and a ready
// bowl; without a hub the flag stays true and the bowl counts as ready.
void JBPgameMgr::AttachCountdown(int minutes, int seconds) {
    NetWorkControl* hub = NetWorkControl::Instance;
    _jbp_m = minutes;
    _jbp_s = seconds;
    bool ended = true;
    if (hub) {
        pf::Ref<JBPgameMgr> self(this);
        ended = hub->AddTime(jbp_time_key, minutes, seconds, [self](int m, int s) {
            if (JBPgameMgr* bowl = self.get()) bowl->JBPtime(m, s);
        });
    }
    if (!ended && (minutes != 0 || seconds != 0)) {
        Show(jbpObj, false);
        SetDrop(true);
        return;
    }
    ShowReady();
}

// The one place that sets the ready flag, reached from AttachCountdown and from JBPtime at zero.
void JBPgameMgr::ShowReady() {
    Show(jbpObj, true);
    SetDrop(false);
    Text(time_txt, "00:00");
    Show(getBtn, true);
    _ready = true;
}

// Receives the remaining time from the hub. Only 0 and 0 together end the bowl, so 1:00 passes as
// an ordinary report.
void JBPgameMgr::JBPtime(int minutes, int seconds) {
    _jbp_m = minutes;
    _jbp_s = seconds;
    Text(time_txt, Clock(minutes, seconds));
    if (minutes == 0 && seconds == 0) ShowReady();
}

void JBPgameMgr::ClickBegin_jbp() {
    // A start needs an idle bowl and a free use left; a second tap finds the bowl gathering.
    if (_drop || _ready ||
        bowl::UsedToday(L::GetInt(bowl::DayKey(pf::device::LocalTime()), 0)) >= bowl::kBowlsPerDay)
        return;
    Show(tipObj2, true);
    Show(tipObj1, false);
    Show(getBtn, false);
    ShowLabel(time_txt, true);
    Text(time_txt, "05:00");
    _jbp_m = kStartMinutes;
    _jbp_s = kStartSeconds;
    // The same key is used for the hub's entry and for the saved text JBPinit reads, which is how
    // a bowl started here is found again later.
    if (NetWorkControl* hub = NetWorkControl::Instance) {
        pf::Ref<JBPgameMgr> self(this);
        hub->AddTime(jbp_time_key, kStartMinutes, kStartSeconds, [self](int m, int s) {
            if (JBPgameMgr* bowl = self.get()) bowl->JBPtime(m, s);
        });
    }
    SetDrop(true);
    Show(jbpObj, false);
}

void JBPgameMgr::ClickGet_jbp() {
    if (!_ready) return;
    L::SetString(jbp_time_key, "");
    GetMoney(1);
}

// Checks for a ready bowl before the ad is requested, and GetMoney checks again when the report
// comes, because the bowl may have been collected meanwhile. Without a bridge the bowl simply
// stays ready.
void JBPgameMgr::ClickAD() {
    if (!_ready) return;
    WholeClass* bridge = WholeClass::instance.get();
    if (!bridge) return;
    pf::Ref<JBPgameMgr> self(this);
    bridge->ShowRewardAd(*this, [self] {
        if (JBPgameMgr* bowl = self.get()) bowl->GetMoney(2);
    });
}

void JBPgameMgr::GetMoney(int factor) {
    // A late or repeated report finds no ready bowl and pays nothing.
    if (!_ready) return;
    // Cleared before any payment, so a second call during the steps below is turned away.
    _ready = false;
    int64_t amount = static_cast<int64_t>(factor) * _jbp_money;
    Wallet::AddMoney(amount);
    // The key is built again because the panel may have stayed open past midnight; the bowl then
    // counts for the day on which it is collected.
    jbpDayKey = bowl::DayKey(pf::device::LocalTime());
    L::SetInt(jbpDayKey, bowl::UsedToday(L::GetInt(jbpDayKey, 0)) + 1);
    // The hub's entry and the saved text must both be gone before JBPinit, which would otherwise
    // attach to the old countdown again. The amount was computed earlier, as JBPinit replaces
    // _jbp_money with the next bowl's.
    if (NetWorkControl* hub = NetWorkControl::Instance) hub->RemoveTime(jbp_time_key);
    L::SetString(jbp_time_key, "");
    JBPinit();
    TipMoney(fmt::format("+{}", amount));
}

void JBPgameMgr::TipMoney(const std::string& text) { Toast::Reward(0, text, world().Find("vek")); }

pf::Object* JBPgameMgr::CoinParent() const {
    pf::Object* coin = jbpItem.get();
    return coin ? coin->parent() : nullptr;
}

// Takes a parked coin first and copies the template only when the pool has none. Returns null if
// there is neither a coin nor a template.
pf::Object* JBPgameMgr::GetItem(pf::Vec2 position) {
    pf::Object* coin = _itemList.Take();
    if (!coin) {
        pf::Object* original = jbpItem.get();
        if (!original) return nullptr;
        coin = world().Instantiate(*original, original->parent());
        if (!coin) return nullptr;
    }
    float scale = pf::Random::Range(kScaleMin, kScaleMax);
    coin->SetScale({scale, scale});
    Launch(*coin, position, pf::Random::Range(kGravityMin, kGravityMax));
    return coin;
}

void JBPgameMgr::AddItem(pf::Object& coin) { _itemList.Park(coin, outPos); }

void JBPgameMgr::Enter_Collider(pf::Object& other) {
    // Only coins are parked: the areas may meet other bodies of the panel.
    if (other.parent() == CoinParent()) AddItem(other);
}

// Parks each child of the template's parent, so that object should hold nothing but coins.
void JBPgameMgr::ParkAll() {
    pf::Object* parent = CoinParent();
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) AddItem(*parent->child(i));
}

void JBPgameMgr::SetDrop(bool drop) {
    _drop = drop;
    Text(tipTxt, drop ? kGathering : kGathered);
}

pf::Routine JBPgameMgr::Rain() {
    for (;;) {
        // The wait comes before the flag is tested; otherwise the loop would spin without a pause
        // while no bowl gathers.
        co_await pf::Wait(kRainStep);
        if (!_drop) continue;
        // x adds up over the row: the first coin lands between -140 and -114, the twelfth at most
        // at -150 + 12 * 36 = 282. Twelve coins per 0.2 s make about 60 a second.
        float x = bowl::kRainLeft;
        for (int i = 0; i < bowl::kCoinsPerStep; ++i) {
            x += pf::Random::Range(bowl::kGapMin, bowl::kGapMax);
            float y = static_cast<float>(pf::Random::Range(kHeightMin, kHeightMax)) + kRainTop;
            GetItem({x, y});
        }
    }
}

void TreasureBowlMenu::Start() {
    // The bowl's button opens this panel; the catch game's opens its entry window through the hub.
    BindMenu("Btn_bowl", this, "OpenBowl");
    BindMenu("Btn_catch", world().FindComponent<ButtonCont>(), "OpenGame1");
}

// A missing button or target ends the call early, so the button is shown only once its tap leads
// somewhere.
void TreasureBowlMenu::BindMenu(const char* name, pf::Component* target, const char* handler) {
    pf::Object* icons = world().Find("icons");
    pf::Object* button = icons ? icons->FindChild(name) : nullptr;
    auto* b = button ? button->Get<pf::Button>() : nullptr;
    if (!b || !target) return;
    // Old listeners go first, so one tap makes one call even if the button was connected before.
    b->RemoveAllListeners();
    b->AddCall(*target, handler);
    button->SetActive(true);
}

void TreasureBowlMenu::OpenBowl() {
    if (pf::Object* p = Panel.get()) p->SetActive(true);
}

void TreasureBowlMenu::CloseBowl() {
    if (pf::Object* p = Panel.get()) p->SetActive(false);
}

namespace {
const pf::Register<JBPgameMgr> reg("JBPgameMgr", [](pf::Binder<JBPgameMgr>& b) {
    using J = JBPgameMgr;
    b.Field("jbp_time_key", &J::jbp_time_key);
    // The first entry spells out the pair and so fixes the type for the rest. Labels and objects
    // need separate loops because their member pointers differ in type.
    for (auto [n, f] : {std::pair{"money_txt", &J::money_txt},
                        {"time_txt", &J::time_txt},
                        {"free_txt", &J::free_txt},
                        {"tipTxt", &J::tipTxt}})
        b.Field(n, f);
    for (auto [n, f] : {std::pair{"beginBtn", &J::beginBtn},
                        {"getBtn", &J::getBtn},
                        {"ADgetBtn", &J::ADgetBtn},
                        {"tipObj1", &J::tipObj1},
                        {"tipObj2", &J::tipObj2},
                        {"jbpObj", &J::jbpObj},
                        {"jbpCollider", &J::jbpCollider},
                        {"jbpCollider2", &J::jbpCollider2},
                        {"jbpCollider3", &J::jbpCollider3},
                        {"jbpItem", &J::jbpItem}})
        b.Field(n, f);
    b.Handler("ClickBegin_jbp", &J::ClickBegin_jbp);
    b.Handler("ClickGet_jbp", &J::ClickGet_jbp);
    b.Handler("ClickAD", &J::ClickAD);
    b.Handler("JBPinit", &J::JBPinit);
});
const pf::Register<TreasureBowlMenu> regMenu("TreasureBowlMenu", [](pf::Binder<TreasureBowlMenu>& b) {
    b.Field("Panel", &TreasureBowlMenu::Panel);
    b.Handler("OpenBowl", &TreasureBowlMenu::OpenBowl);
    b.Handler("CloseBowl", &TreasureBowlMenu::CloseBowl);
});
}  // namespace
