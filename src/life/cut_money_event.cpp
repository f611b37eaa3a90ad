/*
 * Shows one row of the event table as a popup and writes its effect to the wallet or to the stored
 * graduation extension. Init copies the row and shows the plain amount as a preview; ChangeValue
 * later works the amount out again from that copy and passes it to ChangeMoney or ChangeDay, which
 * store it and raise a toast. The plain button, the ad reward and Destroyed all lead to
 * ChangeValue, where applied_ lets only the first of them take effect. Init must come before them,
 * since they read _item.
 */
#include "life/cut_money_event.h"

#include "life/life_ui.h"
#include "life/time_cont.h"
#include "looks/player_picture.h"
#include "online/host_bridge.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

namespace {
using L = LocalDataManager;
// The values index kLooks, and the range checks in Init and ChangeValue run from kGain to
// kFewerDays, so a new kind needs a row there and a wider check.
enum Kind { kGain = 0, kLoss = 1, kLossShare = 2, kGainShare = 3, kMoreDays = 4, kFewerDays = 5 };

struct KindLook {
    const char* line;
    const char* adLabel;
};
// The ad label is only text: nothing here doubles or halves, the amount after an ad is read from
// the row's money_ad.
constexpr KindLook kLooks[] = {{"+{0}", "增加一倍"},         {"-{0}", "减少一半"},
                               {"-{0}", "减少一半"},         {"+{0}", "增加一倍"},
                               {"毕业天数+{0}", "减少一半"}, {"毕业天数-{0}", "增加一倍"}};
constexpr int kMoneyToast = 0, kDayToast = 1;

// A type that is no number becomes -1, which the range checks of both callers turn away.
int KindOf(const eventMenu& row) { return L::ParseInt(row.moneyType).value_or(-1); }
}  // namespace

int64_t CutMoneyEventMgr::Amount(int kind, const std::string& text, int64_t money) {
    if (kind == kLossShare || kind == kGainShare) {
        // The text is a percentage here: "15" of 999 coins is 149.85, cut to 149. Text that does
        // not parse counts as 0.
        const float share = L::ParseFloat(text).value_or(0);
        return static_cast<int64_t>(share * static_cast<float>(money) / 100.0f);
    }
    return L::ParseInt(text).value_or(0);
}

void CutMoneyEventMgr::Init(const eventMenu& item) {
    _item = item;
    // An id without a picture in the list keeps the sprite that the popup already has.
    if (picture && item.id >= 0 && item.id < static_cast<int>(icon.size()) && icon[item.id])
        if (auto* image = picture->Get<pf::Image>())
            image->SetSprite(pf::Resources::GetSprite(endings::PlayerVersion(icon[item.id]->name())));
    life::SetText(title.get(), item.name);
    life::SetText(explain.get(), item.explain);
    const int kind = KindOf(item);
    if (kind < kGain || kind > kFewerDays) return;
    _money = Amount(kind, item.money, Wallet::LoadMoney());
    const bool days = kind == kMoreDays || kind == kFewerDays;
    life::Show(moneyTxt ? &moneyTxt->object() : nullptr, !days);
    life::Show(day ? &day->object() : nullptr, days);
    life::SetText(days ? day.get() : moneyTxt.get(),
                  StringExtensions::Format(kLooks[kind].line, std::to_string(_money)));
    life::SetText(adTxt.get(), kLooks[kind].adLabel);
}

void CutMoneyEventMgr::ChangeValue(bool ad) {
    if (applied_) return;
    const std::string& amount = ad ? _item.money_ad : _item.money;
    pf::Log("money_type:" + amount);
    const int kind = KindOf(_item);
    if (kind < kGain || kind > kFewerDays) return;
    // Set before the change is made and only for a known kind; an unknown one changes nothing.
    applied_ = true;
    if (kind == kMoreDays || kind == kFewerDays) {
        const int days = L::ParseInt(amount).value_or(0);
        // The sign goes into the stored change while the text gets the bare number, because the
        // format brings its own sign: kind 5 with "3" stores -3 and shows a single minus.
        ChangeDay(kind == kMoreDays ? days : -days,
                  StringExtensions::Format(kLooks[kind].line, std::to_string(days)));
        return;
    }
    // A share is taken from the wallet as it stands now, so it can differ from Init's preview if
    // the money changed while the popup was open.
    _money = Amount(kind, amount, Wallet::LoadMoney());
    const bool gain = kind == kGain || kind == kGainShare;
    ChangeMoney(gain ? _money : -_money, StringExtensions::Format(kLooks[kind].line, std::to_string(_money)));
}

void CutMoneyEventMgr::ChangeMoney(int64_t money, const std::string& msg) {
    // The wallet stops at zero: a loss of 500 from 300 leaves 0, though the toast still says 500.
    Wallet::SaveMoney(std::max<int64_t>(0, Wallet::LoadMoney() + money));
    Tip(msg, kMoneyToast);
}

void CutMoneyEventMgr::ChangeDay(int day, const std::string& msg) {
    // The change adds to earlier extensions, and the saved total and TimeCont's copy are set
    // together so that they agree.
    const int extension = L::GetInt("ExtensionOfGraduationDay", 0) + day;
    L::SetInt("ExtensionOfGraduationDay", extension);
    TimeCont::ExtensionOfGraduationDay = extension;
    Tip(msg, kDayToast);
}

void CutMoneyEventMgr::Tip(const std::string& num, int type) {
    if (type == kDayToast) {
        Toast::Show(num, world().Find("vek"));
    } else {
        Toast::Reward(0, num, world().Find("vek"));
    }
}

// Called after ChangeValue, so Destroyed finds applied_ set and does not take the plain amount on
// top.
void CutMoneyEventMgr::Close() {
    Wallet::Refresh();
    world().Destroy(&object());
}

void CutMoneyEventMgr::ClickBtn() {
    _bClickBtn = true;
    ChangeValue(false);
    Close();
}

void CutMoneyEventMgr::ClickADbtn() {
    if (applied_) return;
    WholeClass* bridge = WholeClass::instance.get();
    // Without a bridge the popup stays open and unapplied, and the plain button still works.
    if (!bridge) return;
    // The reward lives with the popup: one for a popup already gone is dropped by the bridge.
    bridge->ShowRewardAd(*this, [this] {
        _bClickBtn = true;
        ChangeValue(true);
        Close();
    });
}

// Leaving the popup by any other way accepts the plain amount.
void CutMoneyEventMgr::Destroyed() {
    if (applied_) return;
    ChangeValue(false);
    Wallet::Refresh();
}

namespace {
const pf::Register<CutMoneyEventMgr> reg("CutMoneyEventMgr", [](pf::Binder<CutMoneyEventMgr>& b) {
    using C = CutMoneyEventMgr;
    b.Field("title", &C::title)
        .Field("explain", &C::explain)
        .Field("day", &C::day)
        .Field("moneyTxt", &C::moneyTxt);
    b.Field("adTxt", &C::adTxt)
        .Field("btn", &C::btn)
        .Field("btn_ad", &C::btn_ad)
        .Field("picture", &C::picture);
    // _item, _money and _bClickBtn are not bound, as Init and the buttons fill them at run time.
    b.Field("icon", &C::icon);
    b.Handler("ClickBtn", &C::ClickBtn).Handler("ClickADbtn", &C::ClickADbtn);
});
}  // namespace
