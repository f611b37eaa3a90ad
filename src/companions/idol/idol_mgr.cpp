/*
 * Runs the idol window: a profile, a wardrobe and an activity board behind three tabs, then the
 * activity itself and its payout. On the board, SelectActivity spends energy, Shuffle teases the
 * draw, ConfirmActivity builds the scene, and ViewerChat gathers fans and pay until ActivityEnd
 * books them. Nearly all lasting state sits in the local save, so each tab reads it afresh when
 * opened. The rest between activities runs in the NetWorkControl hub, which outlives the window
 * and calls SetTime while the window listens. The _playing, _ended, _closeType and _closing flags
 * keep each stage from running twice.
 */
#include "companions/idol/idol_mgr.h"

#include <charconv>
#include <cstdio>

#include "companions/date_games.h"
#include "companions/idol/idol_cells.h"
#include "companions/idol/idol_look.h"
#include "companions/idol/idol_ui.h"
#include "companions/idol_rules.h"
#include "companions/love_common.h"
#include "home/char_state.h"
#include "looks/portrait.h"
#include "online/network_control.h"
#include "online/records.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "shell/audio_cont.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

// Idol shop cells read this to find the window their notices belong over, and they must cope with
// it being null.
pf::Ref<IdolMgr> IdolMgr::Instance;

namespace {
using L = LocalDataManager;
using namespace idol::ui;

constexpr float kRaceScale = 0.75f;
// The race is the one activity that the chat clock does not end; its own RaceMgr reports the
// finish through the idol call.
constexpr int kRace = 0;
// Six shows of 0.5 s and a final hold of 1 s make the shuffle last 4 s.
constexpr int kShuffleShows = 6;
constexpr float kShuffleStep = 0.5f, kShuffleHold = 1;
constexpr float kChatHalfStep = 0.5f;
constexpr const char* kRollExplain = "作为偶像，要更加努力的工作，除了赶通告，更要传递正能量！";
// The order must match idol::kActivities, because LoadTxtInfo pairs title and explanation by
// index.
constexpr const char* kExplain[idol::kActivityCount] = {
    "只要还有呼吸，就不能停步。奔跑吧，伐木累！",
    "熬了无数个通宵，我的专辑终于开始发售了。聆听吧，我是地表最强！",
    "不管是第一名还是最后一名，用什么样的心态面对自己最重要，进场之后，大家都是公平的。",
    "我用望远镜也看不到对手，因为我找的是榜样，根本不在乎跟谁竞争。",
    "对我而言，最大的帮助是家人和家乡的朋友。大家明白我在追逐梦想的道路上付出了多少努力。",
};

// An index past the end gives null, so a template with fewer entries is not read out of bounds.
pf::Object* At(const std::vector<pf::Ref<pf::Object>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}
// The scene's own sound player, found by name: the static one may belong to a scene already gone.
void ClickSound(pf::World& world) {
    if (pf::Object* player = world.Find("ButtonAud"))
        if (auto* sound = player->Get<SoundEffect_newone>()) sound->ButtonSound_1();
}
std::string Clock(int minutes, int seconds) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
    return buf;
}
// The saved revenue: a missing, empty or damaged text is 0.
int64_t Revenue() {
    const std::string text = L::GetString(IdolMgr::idolRevenueKey, "");
    int64_t v = 0;
    // The whole text must be a number that fits 64 bits. "120" gives 120, while "120x" stops
    // before the end and counts as 0, as does a value that overflows.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return v;
}
// A text asset's lines; a stray line feed at its end adds no empty row.
std::vector<std::string> Lines(const std::string& name, size_t most) {
    const pf::TextAsset* asset = pf::Resources::GetText(name);
    if (!asset) return {};
    // Only empty rows at the end are dropped. One in the middle stays, because callers use the row
    // number as a costume, item or viewer index.
    std::vector<std::string> lines = idol::SplitLines(asset->text());
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.size() > most) lines.resize(most);
    return lines;
}

// The race dresses its stands only for a date; at the idol's sports meet the fans come in every look too.
void DressRaceCrowd(pf::Object* stands) {
    constexpr int kStride = 3;
    for (size_t i = 0; stands && i < stands->childCount(); ++i)
        if (auto* fan = stands->child(i)->Get<LookPortrait>()) {
            const int n = static_cast<int>(i);
            // The child's position alone decides the look, so the crowd is the same every time.
            // Children 0, 1 and 2 get sexes 0, 1, 0 and looks 1, 4, 7 before the wrap at
            // love::kLooks. Children without a portrait still use up a number.
            fan->SetChar(n % 2, (n * kStride + 1) % love::kLooks);
            fan->Turnround(0);
        }
}

}  // namespace

// ---- set-up

void IdolMgr::Create() { Instance.Reset(this); }

void IdolMgr::Start() {
    Instance.Reset(this);
    if (pf::Object* a = world().Find("AudioCont")) _AudioCont.Reset(a->Get<AudioCont>());
    if (AudioCont* audio = _AudioCont.get()) audio->PlayOXTT();
    // The texts must be loaded before a tab is opened, since the board takes its titles and
    // explanations from them. The last step opens the profile through the same path as a tap,
    // click sound included.
    LoadTxtInfo();
    InitBtn();
    ClickBtn(0);
}

void IdolMgr::Disable() {
    // The rest goes on in the timer hub; only this window stops listening.
    if (NetWorkControl* hub = NetWorkControl::Instance) hub->RemoveTimeCall(idolActivityTimeKey);
}

void IdolMgr::LoadTxtInfo() {
    _viewerHead = pf::Resources::GetSheet("newui/oxtt/0");
    _clothesInfo = Lines("oxchar", idol::kCostumes);
    _shopInfo = Lines("oxshop", idol::kShopItems);
    for (int i = 0; i < idol::kActivityCount; ++i) {
        // Each activity has its own list of lines, and row v belongs to viewer v. ViewerChat
        // relies on this to keep head, name and line together.
        _viewerTalkDic[i] = Lines("activityViewerTalk" + std::to_string(i), idol::kViewers);
        _activityTitle[i] = idol::kActivities[i].title;
        _activityExplain[i] = kExplain[i];
    }
    // Without the clear, a second load would append after the first set and leave stale pictures
    // at the front.
    _shopItemSprite.clear();
    for (int i = 0; i < idol::kShopItems; ++i)
        _shopItemSprite.push_back(pf::Resources::GetSprite("newui/oxtt/shop/shop_" + std::to_string(i)));
}

void IdolMgr::SetBtnAction(const pf::Ref<pf::Object>& button, const std::string& handler,
                           std::function<void()> action) {
    Bind(button, handler, std::move(action));
}

void IdolMgr::InitBtn() {
    // Both buttons share CloseWin, so leaving from the result page and leaving from the tabs go
    // through the same merchant roll.
    SetBtnAction(closeBtn, "IdolMgr::CloseWin", [this] { CloseWin(); });
    SetBtnAction(work_endBtn, "IdolMgr::CloseWin", [this] { CloseWin(); });
    SetBtnAction(ox_resetNameBtn, "IdolMgr::OpenSetStageName", [this] { OpenSetStageName(); });
    SetBtnAction(ox_confirmBtn, "IdolMgr::ConfirmSetStageName", [this] { ConfirmSetStageName(); });
    SetBtnAction(ox_resetNameCloseBtn, "IdolMgr::CloseSetStageName", [this] { CloseSetStageName(); });
    SetBtnAction(work_startPlayBtn, "IdolMgr::SelectActivity", [this] { SelectActivity(); });
    SetBtnAction(ResumeHpConfirmBtn, "IdolMgr::ConfirmResumeHp", [this] { ConfirmResumeHp(); });
}

// ---- tabs

void IdolMgr::ClickBtn(int index) {
    // Once an activity's energy is spent the tab bar is dead, or a second board could start a second one.
    if (_playing) return;
    ClickSound(world());
    // Pages and tabs are matched by position: 0 is the profile, 1 the wardrobe, 2 the activity
    // board. Another index hides every page and opens none.
    for (size_t i = 0; i < btnItem.size(); ++i) SetShown(btnItem[i], static_cast<int>(i) == index);
    if (index == 2)
        OpenActivity();
    else if (index == 1)
        OpenClothes();
    else if (index == 0)
        InitOX();
    SetBtn(index);
}

void IdolMgr::SetBtn(int index) {
    for (size_t i = 0; i < btnTap.size(); ++i) {
        pf::Object* tab = btnTap[i].get();
        auto* img = tab ? tab->Get<pf::Image>() : nullptr;
        // The selected tab takes its picture from btnSprite2 and the rest from btnSprite1. A tab
        // with no sprite at its position keeps the picture it has.
        const auto& sprites = static_cast<int>(i) == index ? btnSprite2 : btnSprite1;
        if (img && i < sprites.size() && sprites[i]) img->SetSprite(sprites[i]);
    }
}

// ---- profile

void IdolMgr::InitOX() {
    // -1 means that no stage costume is worn. Exactly one of the two figures is then shown: the
    // everyday portrait for -1, the costumed one otherwise.
    const int costume = idol::WornCostume(L::GetInt(idolCharIndexKey, -1));
    // The sex is written whatever is worn, so a costume never leaves the template's word showing.
    Text(ox_sex_txt, Char::Sex != 0 ? "女" : "男");
    SetShown(ox_char, costume != -1);
    SetShown(ox_baseChar, costume == -1);
    if (costume == -1) {
        UpdatePlayerValue();
    } else if (pf::Object* figure = ox_char.get()) {
        if (auto* look = figure->Get<IdolLook>()) {
            look->SetChar(costume);
            look->Turnround(0);
        }
    }
    Text(ox_sy_txt, Count(L::GetInt(idolCharSY, idol::kStatStart)));
    Text(ox_wd_txt, Count(L::GetInt(idolCharWD, idol::kStatStart)));
    Text(ox_zq_txt, Count(L::GetInt(idolCharZQ, idol::kStatStart)));
    Text(ox_zc_txt, Count(L::GetInt(idolCharZC, idol::kStatStart)));
    // The nickname passes the word filter when the text manager exists. The filtered result also
    // stands in for the stage name until one has been saved, so the order of these lines matters.
    std::string name = PlayerPrefsExtend::GetValue<PlayerInfo>("user", PlayerInfo{}).nick;
    if (TxtManager::Instance) name = TxtManager::Instance->CheckScreenWord(name);
    Text(ox_name_txt, name);
    Text(ox_stageName_txt, L::GetString(idolCharStageNameKey, name));
    // The bar takes a share of full energy. The cast to float comes before the division, as
    // dividing whole numbers would give 0 for anything short of full.
    if (auto* bar = ox_hpBar.get())
        bar->SetFillAmount(static_cast<float>(idol::Energy(L::GetInt(idolCharHpKey, idol::kFullEnergy))) /
                           idol::kFullEnergy);
    Text(ox_fans_txt, Count(L::GetInt(idolCharFansKey, 0)));
    Text(ox_sales_txt, Count(L::GetInt(idolSalesKey, 0)) + "次");
    Text(ox_revenue_txt, Wallet::MoneyText(Revenue()));
}

// The everyday look: the worn hairstyle and outfit, as the dressing room last left them.
void IdolMgr::UpdatePlayerValue() {
    if (pf::Object* figure = ox_baseChar.get())
        if (auto* portrait = figure->Get<WornPortrait>()) portrait->Show();
}

void IdolMgr::OpenSetStageName() {
    ClickSound(world());
    SetShown(ox_resetNameObj, true);
}

void IdolMgr::CloseSetStageName() {
    ClickSound(world());
    SetShown(ox_resetNameObj, false);
}

void IdolMgr::ConfirmSetStageName() {
    ClickSound(world());
    const std::string typed = ox_nameInput ? ox_nameInput->text() : "";
    // An empty field leaves both the label and the saved name alone, and the box closes all the
    // same.
    if (!typed.empty()) {
        Text(ox_stageName_txt, typed);
        L::SetString(idolCharStageNameKey, typed);
    }
    SetShown(ox_resetNameObj, false);
}

// ---- the activity board

void IdolMgr::OpenActivity() {
    // The board is first reset to its idle state: start allowed, clock at zero, no tip lit, no
    // title. The rest and the saved activity then override parts of it, so those checks have to
    // follow the reset.
    Interactable(work_startPlayBtn, true);
    // With no rest running the countdown stands at zero, as it does the moment a rest ends.
    Text(work_time_txt, "00:00");
    NetWorkControl* hub = NetWorkControl::Instance;
    if (hub && hub->HaveTime(idolActivityTimeKey)) {
        pf::Ref<IdolMgr> self(this);
        // The rest is already in the hub at this point, so this call attaches the window to it as
        // listener and learns whether it has ended. The callback holds a reference rather than a
        // bare pointer, so a tick after the window is gone finds null and does nothing.
        const bool ended = hub->AddTime(idolActivityTimeKey, _m, _s, [self](int m, int s) {
            if (IdolMgr* me = self.get()) me->SetTime(m, s);
        });
        Interactable(work_startPlayBtn, false);
        if (ended) {
            // A rest that ran out while nobody listened is cleared here, along with its activity,
            // so the code below draws a new one.
            hub->RemoveTime(idolActivityTimeKey);
            L::SetInt(idolActivityIndexKey, -1);
            Interactable(work_startPlayBtn, true);
        } else if (const TimeItem* t = hub->FindTime(idolActivityTimeKey)) {
            Text(work_time_txt, Clock(t->Minute, t->Second));
        }
    }
    for (auto& tip : work_smallActivityTip) SetShown(tip, false);
    SetShown(work_defaultImg, true);
    Text(work_title_txt, "--");
    // The saved index names the activity the player last started. A value outside the table counts
    // as none, since it would otherwise index past the title and explanation arrays.
    _work_activityIndex = L::GetInt(idolActivityIndexKey, -1);
    if (_work_activityIndex < -1 || _work_activityIndex >= idol::kActivityCount) _work_activityIndex = -1;
    if (_work_activityIndex != -1) {
        ShowActivity(_work_activityIndex);
        return;
    }
    // The next activity is settled here, before the player presses start, but the title stays "--"
    // and the default picture stays up. The shuffle reveals it later. Opening the board again
    // draws again.
    _work_activityIndex = idol::ActivityOf(pf::Random::Range(0, 100));
    Text(work_explain_txt, kRollExplain);
}

void IdolMgr::ShowActivity(int index) {
    // The check guards the two arrays read below, which have exactly kActivityCount entries.
    if (index < 0 || index >= idol::kActivityCount) return;
    SetShown(work_defaultImg, false);
    for (size_t i = 0; i < work_smallActivityTip.size(); ++i)
        SetShown(work_smallActivityTip[i], static_cast<int>(i) == index);
    Text(work_title_txt, _activityTitle[index]);
    Text(work_explain_txt, _activityExplain[index]);
}

void IdolMgr::SetTime(int minutes, int seconds) {
    Text(work_time_txt, Clock(minutes, seconds));
    // Only 00:00 ends the rest. The hub entry and the saved index must go before OpenActivity
    // runs, or it would find the old rest and show the old activity again.
    if (minutes != 0 || seconds != 0) return;
    if (NetWorkControl* hub = NetWorkControl::Instance) hub->RemoveTime(idolActivityTimeKey);
    L::SetInt(idolActivityIndexKey, -1);
    // A window that is already past its activity only clears the rest; its board is gone.
    if (!_playing) OpenActivity();
}

bool IdolMgr::CostHp(int cost) {
    // A negative result means the energy does not cover the cost. Nothing is saved in that case,
    // so a refused start costs nothing.
    const int left = idol::EnergyAfter(L::GetInt(idolCharHpKey, idol::kFullEnergy), cost);
    if (left < 0) return false;
    L::SetInt(idolCharHpKey, left);
    return true;
}

void IdolMgr::SelectActivity() {
    ClickSound(world());
    if (_playing || _work_activityIndex < 0) return;
    // Energy is paid before the shuffle begins. When it falls short, _playing is still false, so
    // the tabs and the start button keep working after the refill box closes.
    if (!CostHp(idol::kEnergyCost)) {
        SetShown(ResumeHpObj, true);
        return;
    }
    // From here on there is no way back to the tabs: the flag stops ClickBtn, and the tab buttons
    // and the close button go as well.
    _playing = true;
    for (const auto& tab : btnTap) Interactable(tab, false);
    SetShown(closeBtn, false);
    Interactable(work_startPlayBtn, false);
    // The shuffle spans several seconds, so it runs as a routine and calls ConfirmActivity itself
    // when done.
    StartRoutine(Shuffle());
}

pf::Routine IdolMgr::Shuffle() {
    int last = -1, avoid = -1;
    for (int n = 0; n < kShuffleShows; ++n) {
        // The last teaser may not be the drawn activity, so the reveal after the loop is always a
        // visible change. With the previous pick also barred, at most two of the five or more
        // activities are excluded, and the redraw loop can find another.
        if (n == kShuffleShows - 1) avoid = _work_activityIndex;
        int pick;
        do pick = pf::Random::Range(0, idol::kActivityCount);
        while (pick == last || pick == avoid);
        last = pick;
        ShowActivity(pick);
        co_await pf::Wait(kShuffleStep);
    }
    ShowActivity(_work_activityIndex);
    co_await pf::Wait(kShuffleHold);
    ConfirmActivity();
}

void IdolMgr::ConfirmActivity() {
    // The index is saved as the activity starts, so that a board opened during the following rest
    // can show which one it was.
    L::SetInt(idolActivityIndexKey, _work_activityIndex);
    SetShown(btnObj, false);
    SetShown(closeBtn, false);
    SetShown(At(workItem, 0), false);
    SetShown(At(workItem, 1), true);
    // Zero is the state ActivityEnd requires before it pays, and it also entitles the next close
    // to a merchant roll.
    _closeType = 0;
    const idol::Activity& activity = idol::kActivities[_work_activityIndex];
    pf::Template* t = pf::Resources::GetTemplate(activity.scene);
    if (t && work_place) {
        pf::Object* scene = world().Instantiate(*t, work_place.get());
        scene->SetLocalPosition({0, 0});
        // The race scene is shrunk to three quarters to fit the work area; the other scenes keep
        // their own size.
        const float scale = _work_activityIndex == kRace ? kRaceScale : 1;
        scene->SetScale({scale, scale});
        if (auto* race = scene->Get<RaceMgr>()) {
            pf::Ref<IdolMgr> self(this);
            // SetIdolCall also switches the race into its idol mode. The race's report leads to
            // the same ActivityEnd that the chat clock uses for the other activities.
            race->SetIdolCall([self] {
                if (IdolMgr* me = self.get()) me->ActivityEnd();
            });
            DressRaceCrowd(race->viewer.get());
        }
    }
    _viewerRoutine = StartRoutine(ViewerChat());
}

pf::Routine IdolMgr::ViewerChat() {
    for (;;) {
        // The clock is checked only at the top of a pass, and a pass lasts 1 s. With 2 s left, two
        // viewers speak and fans are added twice; the third pass finds 0 and ends the activity.
        // The race ignores the clock and chats on until ActivityEnd stops this routine.
        if (_activityTime <= 0 && _work_activityIndex != kRace) {
            // Ended from outside this routine, which cannot stop itself while it runs.
            Invoke("IdolMgr::ActivityEnd", 0, [this] { ActivityEnd(); });
            co_return;
        }
        UpdateFansRevenue();
        // One number picks head, name and line, so they belong to the same viewer. Each list is
        // checked separately because its length comes from its own asset.
        const int v = pf::Random::Range(0, idol::kViewers);
        if (auto* img = work_viewerImg.get(); img && v < static_cast<int>(_viewerHead.size()))
            img->SetSprite(_viewerHead[v]);
        if (v < static_cast<int>(_viewerName.size())) Text(work_viewerName_txt, _viewerName[v]);
        const auto& lines = _viewerTalkDic[_work_activityIndex];
        if (v < static_cast<int>(lines.size())) Text(work_viewerTalk_txt, lines[v]);
        co_await pf::Wait(kChatHalfStep);
        _activityTime -= kChatHalfStep;
        co_await pf::Wait(kChatHalfStep);
        _activityTime -= kChatHalfStep;
    }
}

void IdolMgr::UpdateFansRevenue() {
    const idol::Activity& a = idol::kActivities[_work_activityIndex];
    // The upper bound of Range is exclusive, hence the + 1 to let fansMax itself be drawn. A fifth
    // of the draw is added, cut to a whole number: 14 adds 2 fans, and a draw below 5 adds none.
    _work_addFansNum += pf::Random::Range(a.fansMin, a.fansMax + 1) / 5;
    // Each activity names the two stats that count towards its pay. They are added up from the
    // save, with the starting value for a stat not yet stored.
    const int stats = L::GetInt(idol::kStatKeys[a.first], idol::kStatStart) +
                      L::GetInt(idol::kStatKeys[a.second], idol::kStatStart);
    // Pay is worked out anew from the running fan total, not added to the previous pay, so the
    // figure shown is the full amount so far.
    _work_fansTotalPay = idol::Pay(a, stats, _work_addFansNum);
    Text(work_fansNum_txt, "+" + Count(_work_addFansNum));
    Text(work_fans_revenue_txt, Wallet::MoneyText(_work_fansTotalPay));
}

void IdolMgr::ActivityEnd() {
    // The race and the chat may both report the end; it is paid once.
    if (_ended || _closeType != 0) return;
    // The flag is set before anything is booked, so a second report cannot add fans, money or a
    // sale again.
    _ended = true;
    SetShown(At(btnItem, 2), false);
    SetShown(bgObj, false);
    if (NetWorkControl* hub = NetWorkControl::Instance) {
        pf::Ref<IdolMgr> self(this);
        // The rest starts when the activity ends, not when it starts, and this window listens to
        // it at once.
        hub->AddTime(idolActivityTimeKey, _m, _s, [self](int m, int s) {
            if (IdolMgr* me = self.get()) me->SetTime(m, s);
        });
    }
    // The race never runs out the chat clock, so without this stop its viewers would go on adding
    // fans and pay after the result is shown.
    StopRoutine(_viewerRoutine);
    SetShown(At(workItem, 2), true);
    L::SetInt(idolSalesKey, L::GetInt(idolSalesKey, 0) + 1);
    const idol::Activity& a = idol::kActivities[_work_activityIndex];
    // One net amount feeds the result label, the wallet and the lifetime revenue, which keeps the
    // three in step. The costs are shown as separate lines with a minus sign.
    const int64_t net = idol::Net(a, _work_fansTotalPay);
    Text(work_sr_txt, Wallet::MoneyText(_work_fansTotalPay));
    Text(work_hd_txt, "-" + Wallet::MoneyText(a.firstCost));
    Text(work_yx_txt, "-" + Wallet::MoneyText(a.secondCost));
    Text(work_zsr_txt, Wallet::MoneyText(net));
    Text(work_fs_txt, "+" + Count(_work_addFansNum));
    L::SetInt(idolCharFansKey, L::GetInt(idolCharFansKey, 0) + _work_addFansNum);
    Wallet::AddMoney(net);
    // The old total is read back from its text form, the net is added in 64 bits, and the sum is
    // written as text again.
    L::SetString(idolRevenueKey, std::to_string(Revenue() + net));
}

// ---- closing, energy and payments

void IdolMgr::CloseWin() {
    ClickSound(world());
    if (_closing) return;
    // The first close rolls for the merchant, and _closeType becomes 1 whatever the roll gives. If
    // the shop opens, the window stays, and the next press skips the roll and really closes. Rolls
    // of kMerchantRoll and above, out of 0 to 99, bring the merchant.
    if (_closeType == 0) {
        _closeType = 1;
        if (pf::Random::Range(0, 100) >= idol::kMerchantRoll) {
            OpenShop();
            return;
        }
    }
    // Further taps before the window is gone return early, so the end call runs once.
    _closing = true;
    if (_endCall) _endCall();
    if (AudioCont* audio = _AudioCont.get()) audio->PlayOrigin();
    world().Destroy(owner());
}

void IdolMgr::ConfirmResumeHp() {
    ClickSound(world());
    // PayGem shows its own notice when the gems do not suffice. The box closes either way, and the
    // bar is filled directly because the profile is not redrawn here.
    if (PayGem(idol::kRefillGems)) {
        L::SetInt(idolCharHpKey, idol::kFullEnergy);
        if (auto* bar = ox_hpBar.get()) bar->SetFillAmount(1);
    }
    SetShown(ResumeHpObj, false);
}

void IdolMgr::CloseResumeHpTip() { SetShown(ResumeHpObj, false); }

void IdolMgr::Notice(const char* message) { Toast::Show(message, &object()); }

bool IdolMgr::PayGem(int cost) { return PayGem(cost, &object()); }

// This form takes the window as an argument, so a caller outside the class, such as a shop cell,
// can say where the notice appears.
bool IdolMgr::PayGem(int cost, pf::Object* window) {
    if (Wallet::PayGems(cost)) return true;
    Toast::Show("宝石不够", window);
    return false;
}

bool IdolMgr::PayMoney(int cost) {
    if (Wallet::PayMoney(cost)) return true;
    Notice("金币不够");
    return false;
}

void IdolScene::Start() {
    pf::Template* t = pf::Resources::GetTemplate("newui/rail/idol");
    if (!t) return;
    pf::Object* window = world().Instantiate(*t, &object());
    if (auto* idol = window->Get<IdolMgr>()) {
        pf::World* w = &world();
        // Closing the window leaves the idol scene altogether. The callback keeps the world and
        // not the window, since only the world is needed to load the next scene.
        idol->SetEndCall([w] { w->LoadScene("newone"); });
    }
}

namespace {
const pf::Register<IdolScene> regScene("IdolScene");
const pf::Register<IdolMgr> reg("IdolMgr", [](pf::Binder<IdolMgr>& b) {
    using M = IdolMgr;
    // Each loop lists members of a single type, because all entries of a braced list share the
    // pair type set by the first one. A member of another type needs its own Field call or another
    // loop.
    for (auto [n, f] : {std::pair{"closeBtn", &M::closeBtn},
                        {"btnObj", &M::btnObj},
                        {"bgObj", &M::bgObj},
                        {"ox_char", &M::ox_char},
                        {"ox_baseChar", &M::ox_baseChar},
                        {"ox_resetNameObj", &M::ox_resetNameObj},
                        {"ox_resetNameBtn", &M::ox_resetNameBtn},
                        {"ox_resetNameCloseBtn", &M::ox_resetNameCloseBtn},
                        {"ox_confirmBtn", &M::ox_confirmBtn},
                        {"ResumeHpObj", &M::ResumeHpObj},
                        {"ResumeHpConfirmBtn", &M::ResumeHpConfirmBtn},
                        {"work_place", &M::work_place},
                        {"work_smallTipPlace", &M::work_smallTipPlace},
                        {"work_defaultImg", &M::work_defaultImg},
                        {"work_startPlayBtn", &M::work_startPlayBtn},
                        {"work_endBtn", &M::work_endBtn},
                        {"clothes_Grid", &M::clothes_Grid},
                        {"shopObj", &M::shopObj},
                        {"shopGrid", &M::shopGrid}})
        b.Field(n, f);
    for (auto [n, f] : {std::pair{"title", &M::title},
                        {"ox_name_txt", &M::ox_name_txt},
                        {"ox_stageName_txt", &M::ox_stageName_txt},
                        {"ox_sex_txt", &M::ox_sex_txt},
                        {"ox_fans_txt", &M::ox_fans_txt},
                        {"ox_sy_txt", &M::ox_sy_txt},
                        {"ox_wd_txt", &M::ox_wd_txt},
                        {"ox_zq_txt", &M::ox_zq_txt},
                        {"ox_zc_txt", &M::ox_zc_txt},
                        {"ox_sales_txt", &M::ox_sales_txt},
                        {"ox_revenue_txt", &M::ox_revenue_txt},
                        {"work_viewerName_txt", &M::work_viewerName_txt},
                        {"work_viewerTalk_txt", &M::work_viewerTalk_txt},
                        {"work_fansNum_txt", &M::work_fansNum_txt},
                        {"work_fans_revenue_txt", &M::work_fans_revenue_txt},
                        {"work_sr_txt", &M::work_sr_txt},
                        {"work_hd_txt", &M::work_hd_txt},
                        {"work_yx_txt", &M::work_yx_txt},
                        {"work_zsr_txt", &M::work_zsr_txt},
                        {"work_fs_txt", &M::work_fs_txt},
                        {"work_title_txt", &M::work_title_txt},
                        {"work_explain_txt", &M::work_explain_txt},
                        {"work_time_txt", &M::work_time_txt}})
        b.Field(n, f);
    for (auto [n, f] : {std::pair{"btnItem", &M::btnItem},
                        {"btnTap", &M::btnTap},
                        {"workItem", &M::workItem},
                        {"work_smallActivityTip", &M::work_smallActivityTip}})
        b.Field(n, f);
    b.Field("btnSprite1", &M::btnSprite1);
    b.Field("btnSprite2", &M::btnSprite2);
    b.Field("ox_hpBar", &M::ox_hpBar);
    b.Field("work_viewerImg", &M::work_viewerImg);
    b.Field("ox_nameInput", &M::ox_nameInput);
    b.Field("_viewerName", &M::_viewerName);
    // ClickBtn takes the tab index, so it cannot join the list of handlers without arguments
    // below.
    b.Handler("ClickBtn", &M::ClickBtn);
    b.Handler("CloseResumeHpTip", &M::CloseResumeHpTip);
    for (auto [n, fn] : {std::pair{"CloseWin", &M::CloseWin},
                         {"OpenSetStageName", &M::OpenSetStageName},
                         {"CloseSetStageName", &M::CloseSetStageName},
                         {"ConfirmSetStageName", &M::ConfirmSetStageName},
                         {"SelectActivity", &M::SelectActivity},
                         {"ConfirmResumeHp", &M::ConfirmResumeHp},
                         {"ActivityEnd", &M::ActivityEnd},
                         {"OpenClothes", &M::OpenClothes},
                         {"OpenShop", &M::OpenShop}})
        b.Handler(n, fn);
});
}  // namespace
