/*
 * Loads, shows and saves the job levels, stats and money of the activity scene, largely through
 * statics shared between panels. Saved values come in through LocalDataManager, are checked or
 * clamped, and then go out to bars and labels. SetAlbaLv hands a job page to Alba_BarCont, whose
 * Work adds experience to that page's AlbaLv record; the level itself rises later, in LevelUP.
 * Work stores its run counter at once but leaves the experience to SaveLvExp. The registrations at
 * the end tie fields and handlers to string names, so a rename has to keep both sides in step.
 */
#include "activities/activity_panels.h"

#include <algorithm>

#include "activities/activity_rules.h"
#include "activities/activity_scene.h"
#include "activities/quest_pet.h"
#include "activities/stat_access.h"
#include "home/home_menu.h"
#include "life/bar_cont.h"
#include "life/fee_cont.h"
#include "life/text_cont.h"
#include "life/time_cont.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/text/utf8.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "title/tutorial_state.h"

using activity::Stat;

namespace {
const pf::Color kRed{0.92f, 0.26f, 0.24f, 1};
const pf::Color kInk = pf::Color::Hex(0x4a3428);
const pf::Color kWhite{1, 1, 1, 1};
const pf::Color kStudyBlue{39 / 255.f, 59 / 255.f, 250 / 255.f, 1};
// The study bar turns red below this value, which is also the limit of the lowest pay tier in
// PayTier, where a job pays 15 percent less.
constexpr float kStudyRed = 20;
constexpr float kTimePointsTop = 1000;
constexpr float kPointsTop = 100;
// The figure 5000 is also written out in kLivingText, so the two have to change together.
constexpr int64_t kLivingMoney = 5000;
constexpr float kNoticeSeconds = 2;

// A label that is not bound is skipped silently, so callers need no check of their own.
void SetLabel(const pf::Ref<pf::Label>& label, const std::string& text) {
    if (auto* l = label.get()) l->SetText(text);
}

// Writes the limited value back into the shared stat, so a call made just for drawing can change
// the stat itself. The upper limit is applied first, so even a maximum below zero ends at 0.
void ClampStat(Stat s) {
    float& v = activity::StatValue(s);
    const float top = activity::StatMax(s);
    if (v > top) v = top;
    if (v <= 0) v = 0;
}

void ClampPoints() {
    if (BarCont::_point > kPointsTop) BarCont::_point = kPointsTop;
    if (BarCont::_point <= 0) BarCont::_point = 0;
}

// The guard matters for a fresh job record: level 0 needs 0 experience, and the division would
// otherwise be 0 / 0.
float Fill(float value, float top) { return top > 0 ? value / top : 0.f; }
}  // namespace

// ---- AlbaLv

std::string AlbaLv::LevelKey(int job, const std::string& mode) {
    // The job number here counts from 0, unlike the AlbaDeath keys, which count from 1. The first
    // job on the page with Mode "0" is stored as "Alba_Lv[0]0". Changing this format would leave
    // existing saves unread.
    return "Alba_Lv[" + std::to_string(job) + "]" + mode;
}

std::string AlbaLv::ExpKey(int job, const std::string& mode) {
    return "Alba_exp[" + std::to_string(job) + "]" + mode;
}

void AlbaLv::Create() {
    for (int i = 0; i < activity::kJobCount; ++i) {
        // A damaged value is read as a fresh record, so it can neither pay less than nothing nor stall the
        // bar.
        Alba_Lv[i] = activity::SaneCount(LocalDataManager::GetFloat(LevelKey(i, Mode)));
        Alba_exp[i] = activity::SaneCount(LocalDataManager::GetFloat(ExpKey(i, Mode)));
        Alba_Maxexp[i] = activity::ExpNeeded(Alba_Lv[i]);
    }
    pf::Log("job levels of page \"" + Mode + "\" loaded");
}

// The order matters. LevelUP settles the levels and the bar maxima that the next two calls draw,
// and SaveLvExp stores the result before S2_4 rebuilds its pay table from the stored levels.
// Saving after SetLv would price the jobs at the old levels.
void AlbaLv::Start() {
    LevelUP();
    Setbar();
    SetLvText();
    SaveLvExp();
    if (pf::Object* vek = world().Find("vek"))
        if (auto* s = vek->Get<S2_4>()) {
            s->SetLv();
            s->SetAlbaPayMoney();
        }
}

void AlbaLv::LevelUP() {
    for (int i = 0; i < activity::kJobCount; ++i)
        activity::LevelUp(Alba_Lv[i], Alba_exp[i], activity::kJobs[i].capped);
    // Computed again because a level may just have risen: going from level 3 to 4 moves the full
    // bar from 15 to 20 experience.
    for (int i = 0; i < activity::kJobCount; ++i) Alba_Maxexp[i] = activity::ExpNeeded(Alba_Lv[i]);
}

void AlbaLv::Setbar() {
    // The image list is filled from outside and may be shorter or longer than the ten records, so
    // both sizes bound the loop.
    for (size_t i = 0; i < Alba_exp_bar.size() && i < Alba_exp.size(); ++i)
        if (auto* bar = Alba_exp_bar[i].get()) bar->SetFillAmount(Fill(Alba_exp[i], Alba_Maxexp[i]));
}

void AlbaLv::SetLvText() {
    for (size_t i = 0; i < Alba_Lv_T.size() && i < Alba_Lv.size(); ++i) {
        auto* l = Alba_Lv_T[i].get();
        if (!l) continue;
        const bool maxed = activity::kJobs[i].capped && Alba_Lv[i] >= activity::kLevelCap;
        l->SetText(maxed ? StringExtensions::Format("Level.MAX")
                         : StringExtensions::Format("Level.{0}", static_cast<int>(Alba_Lv[i])));
        // An uncapped job never reaches the maximum, so its label keeps the colour it already has.
        // Capped jobs are set both ways, so a label that was red returns to the ink colour.
        if (activity::kJobs[i].capped) l->SetColor(maxed ? kRed : kInk);
    }
}

void AlbaLv::SaveLvExp() {
    for (int i = 0; i < activity::kJobCount; ++i) {
        LocalDataManager::SetFloat(LevelKey(i, Mode), Alba_Lv[i]);
        LocalDataManager::SetFloat(ExpKey(i, Mode), Alba_exp[i]);
    }
}

// Reads the pay table in S2_4, so that table has to be rebuilt before this call for the prices to
// follow a new level.
void AlbaLv::SetLvMoney() {
    const bool freeBoost = LocalDataManager::GetInt("_freebuff_alba", 0) == 1;
    for (size_t i = 0; i < Alba_money_T.size() && i < activity::kJobCount; ++i) {
        // The rebirth bonus goes in before the buffs, so the x1.5 or x1.2 also multiplies the
        // bonus. A base of 20,000 with a bonus of 0.5 becomes 30,000 here, and the pay buff then
        // lists 30,000 x 1.5 x 5 = 225,000.
        const int64_t p = activity::WithBonus(S2_4::Albamon(static_cast<int>(i)), S2_4::Buff_pluspay);
        SetLabel(
            Alba_money_T[i],
            StringExtensions::Format("{0:n0}", activity::ListedRunPay(p, S2_4::Albapaybuff == 1, freeBoost)));
    }
}

// ---- Alba_BarCont

std::array<int, 10> Alba_BarCont::AlbaDeath{};

// Fills statics rather than members, so every panel that reads BarCont or the stat accessors sees
// the same values. The limits are applied to the values in memory and nothing is written back to
// the save here.
void Alba_BarCont::LoadStats() {
    for (Stat s : activity::kStats) activity::StatValue(s) = LocalDataManager::GetFloat(activity::StatKey(s));
    BarCont::_point = LocalDataManager::GetFloat("point");
    activity::SetTimePoints(LocalDataManager::GetFloat("st"));
    for (Stat s : activity::kStats) activity::StatBase(s) = activity::StoredMax(s);
    for (Stat s : {Stat::Hp, Stat::Mp, Stat::Int, Stat::Happy}) ClampStat(s);
    // The month bar never holds more than 100, but a gift can lift the saved value higher for a while.
    if (BarCont::_st > kTimePointsTop) BarCont::_st = kTimePointsTop;
    if (BarCont::_st <= 0) BarCont::_st = 0;
    ClampPoints();
}

void Alba_BarCont::Start() { LoadStats(); }

void Alba_BarCont::AlbaClick() {
    // The rows hold references to this component's own fields, so the table may live no longer
    // than this call.
    struct Row {
        Stat stat;
        pf::Ref<pf::Image>& bar;
        pf::Ref<pf::Label>& text;
    };
    Row rows[] = {{Stat::Hp, Bar_hp, Bar_hp_T},
                  {Stat::Mp, Bar_mp, Bar_mp_T},
                  {Stat::Int, Bar_int, Bar_int_T},
                  {Stat::Happy, Bar_happy, Bar_happy_T}};
    for (auto& r : rows) {
        // Clamped before it is read, so the number in the label and the length of the bar agree.
        ClampStat(r.stat);
        const float v = activity::StatValue(r.stat);
        SetLabel(r.text, StringExtensions::Format("{0:n2}", v));
        if (auto* bar = r.bar.get()) bar->SetFillAmount(Fill(v, activity::StatMax(r.stat)));
    }
}

// The points are clamped even when no bar is bound, because the clamp comes before the early
// return.
void Alba_BarCont::StudyClick() {
    ClampPoints();
    auto* bar = Bar_point.get();
    if (!bar) return;
    bar->SetFillAmount(BarCont::_point / kPointsTop);
    bar->SetColor(BarCont::_point < kStudyRed ? kRed : kStudyBlue);
}

// Names the page whose AlbaLv record Work credits. Until a page is set, Work still counts the run
// but adds no experience.
void Alba_BarCont::SetAlbaLv(pf::Object* page) { AlbaLV_.Reset(page); }

void Alba_BarCont::Save() { activity::SaveStats(); }

void Alba_BarCont::Work(int job) {
    // Jobs count from 1 here while the arrays count from 0, so this check also keeps every job - 1
    // index below inside its array.
    if (job < 1 || job > activity::kJobCount) return;
    if (TutorialCont::Tutorial_Int == 1) {
        // Counted from the saved value, so a counter that no screen loaded this visit is not overwritten.
        const std::string key = "AlbaDeath" + std::to_string(job);
        AlbaDeath[job - 1] = LocalDataManager::GetInt(key) + 1;
        LocalDataManager::SetInt(key, AlbaDeath[job - 1]);
    }
    // The experience changes in memory only. It reaches the save through SaveLvExp, and a full bar
    // becomes a level the next time LevelUP runs.
    if (pf::Object* page = AlbaLV_.get())
        if (auto* record = page->GetInChildren<AlbaLv>()) record->Alba_exp[job - 1] += 1;
    if (job == 1 || job == activity::kJobCount) pf::Log("finished a run of job " + std::to_string(job));
}

// ---- PtjManager

void PtjManager::Start() {
    // Refreshes the shared static that Work also tests before it counts a run.
    TutorialCont::Tutorial_Int = LocalDataManager::GetInt("Tutorial_Int");
    pf::Resources::UnloadUnused();
    // These buttons stay disabled while Tutorial_Int is 0. An unbound object, or one without a
    // button, is skipped.
    for (auto* o : {btn_Dark.get(), btn_more_Dark.get(), btn_money_inapp.get()})
        if (o)
            if (auto* b = o->Get<pf::Button>()) b->SetInteractable(TutorialCont::Tutorial_Int != 0);
    if (LocalDataManager::GetInt("TopBanner") == 1) MoveTopForNoBanner(TopUI, TopObj, TopObj2);
}

// Redraws on every fixed step, so money changed elsewhere shows up without a call to this class.
// The window turns red while the money is below FeeCont::MonthHouse.
void PtjManager::FixedUpdate() {
    Change();
    if (auto* img = MoneyWindow.get())
        img->SetColor(static_cast<int64_t>(WalletStatics::money) < FeeCont::MonthHouse ? kRed : kWhite);
}

void PtjManager::Change() {
    // Resets the shared amount itself, not just the text, so a debt is wiped as soon as the window
    // is drawn.
    if (static_cast<int64_t>(WalletStatics::money) <= 0) WalletStatics::money = 0;
    SetLabel(money_window_T, StringExtensions::Format("{0:n0}G", static_cast<int64_t>(WalletStatics::money)));
}

// Does more than check: on true the price has already been deducted and saved, so a caller must
// not take it again. On false the money is unchanged and the notice is open.
bool PtjManager::CheckMoney(int64_t price) {
    const int64_t money = WalletStatics::money;
    if (price >= money) {
        OpenNoMoneyNotice();
        return false;
    }
    Wallet::SaveMoney(money - price);
    Change();
    return true;
}

void PtjManager::OpenNoMoneyNotice() {
    if (auto* n = no_money_notice.get()) n->SetActive(true);
    // The string has to match the handler name registered for this class below.
    Invoke("CloseNoMoneyNotice", kNoticeSeconds);
}

void PtjManager::CloseNoMoneyNotice() {
    if (auto* n = no_money_notice.get()) n->SetActive(false);
}

void PtjManager::back() {
    scene_controll_2::load_num = 1;
    world().LoadScene("newone");
}

void PtjManager::CashOpen() { world().LoadScene("Cashshop"); }

// ---- Alert

namespace {
constexpr const char* kStatsText = "属性不足！点击家具恢复。\n需要属性满足20点以上！";
constexpr const char* kLivingText = "你的生活费不够5000!";
// Indexed by GetPet minus one, so the order of the texts is the numbering of the pets.
constexpr const char* kPetTexts[] = {"你有一只小竖琴海豹!", "你有一条W型龙!", "你有一只蓝宝石狼!"};
}  // namespace

void Alert::Start() {
    const int pet = QuestControllStatics::GetPet;
    if (pet == 0) return SetText();
    if (pet >= 1 && pet <= 3) {
        SetLabel(Alerttext, kPetTexts[pet - 1]);
        // Cleared once announced, so the next alert goes back to the ordinary reasons instead of
        // repeating the pet.
        QuestControllStatics::GetPet = 0;
    }
}

// Modes 1 and 4 show the stats text without testing anything here. Mode 2 tests money before
// stats, so a player short of both sees the money text. In any other mode the label keeps its
// text.
void Alert::SetText() {
    const int mode = scene_controll_2::Ptj_N;
    if (mode == 1 || mode == 4) return SetLabel(Alerttext, kStatsText);
    if (mode != 2) return;
    if (static_cast<int64_t>(WalletStatics::money) < kLivingMoney) return SetLabel(Alerttext, kLivingText);
    if (!scene_controll_2::StatsOk()) SetLabel(Alerttext, kStatsText);
}

void Alert::Yes() {
    world().LoadScene("ptj");
    pf::Resources::UnloadUnused();
}

void Alert::No() {
    if (pf::Object* back = world().Find("BackBtn_Child")) back->SetActive(false);
    world().Destroy(owner());
}

// ---- ptjresultscreen

void ptjresultscreen::Start() {
    pf::Template* confetti = pf::Resources::GetTemplate("Confetti");
    pf::Object* parent = world().Find("panel_result");
    if (confetti && parent) world().Instantiate(*confetti, parent);
}

// ---- the typewriter and the text holder

namespace {
// NextCodePoint moves pos forward itself, which is why the loop has no step of its own.
std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    for (size_t pos = 0; pos < text.size();) out.push_back(pf::text::NextCodePoint(text, pos));
    return out;
}
}  // namespace

// Starting the clock and the end index at 1 shows the first character straight away. TextPage is
// shared, so each start moves it on by one.
void TextCont_alba::Start() {
    ++TextCont::TextPage;
    m_Builder.clear();
    ElapsedTime = 1;
    m_EndIndex = 1;
    m_ListIndex = TextCont::TextPage;
}

void TextCont_alba::FixedUpdate() {
    // Counted in characters, not bytes, so a Chinese line is revealed a whole character at a time.
    const std::u32string text = CodePoints(m_Builder);
    const int length = static_cast<int>(text.size());
    const int shown = std::min(m_EndIndex, length);
    // Draws up to the index worked out on the previous step. The lower bound is needed because a
    // negative count would turn into a huge unsigned one and show the whole text.
    SetLabel(m_Text, pf::text::ToUtf8(text.substr(0, std::max(shown, 0))));
    ElapsedTime += 10 * pf::Time::fixedDeltaTime();
    // Dropping the fraction makes characters appear whole: an elapsed value of 3.8 shows three,
    // and 4.0 shows four.
    m_EndIndex = std::min(static_cast<int>(ElapsedTime), length);
    if (m_EndIndex == length) {
        ++m_ListIndex;
        End();
    }
}

void TextCont_alba::End() { m_EndIndex = static_cast<int>(CodePoints(m_Builder).size()); }

void AlbaTextCont::Start() { TimeCont::_month = LocalDataManager::GetInt("OneMonth"); }

void AlbaTextCont::TextStart() { AlbaTalk.assign(20, std::string()); }

namespace {
const pf::Register<TextCont_alba> typeReg("TextCont_alba", [](pf::Binder<TextCont_alba>& b) {
    b.Field("m_Text", &TextCont_alba::m_Text);
    b.Field("ptj_event", &TextCont_alba::ptj_event);
    b.Handler("End", &TextCont_alba::End);
});
const pf::Register<AlbaTextCont> holderReg("AlbaTextCont", [](pf::Binder<AlbaTextCont>& b) {
    b.Handler("TextStart", &AlbaTextCont::TextStart);
});

// The levels and experience are not bound as fields; Create reads them from the save, using the
// bound Mode to choose the keys.
const pf::Register<AlbaLv> lvReg("AlbaLv", [](pf::Binder<AlbaLv>& b) {
    b.Field("Mode", &AlbaLv::Mode);
    b.Field("Alba_Lv_T", &AlbaLv::Alba_Lv_T);
    b.Field("Alba_money_T", &AlbaLv::Alba_money_T);
    b.Field("Alba_exp_bar", &AlbaLv::Alba_exp_bar);
    b.Handler("SaveLvExp", &AlbaLv::SaveLvExp);
});

const pf::Register<Alba_BarCont> barReg("Alba_BarCont", [](pf::Binder<Alba_BarCont>& b) {
    using B = Alba_BarCont;
    b.Field("Bar_hp", &B::Bar_hp);
    b.Field("Bar_mp", &B::Bar_mp);
    b.Field("Bar_int", &B::Bar_int);
    b.Field("Bar_happy", &B::Bar_happy);
    b.Field("Bar_point", &B::Bar_point);
    b.Field("Bar_hp_T", &B::Bar_hp_T);
    b.Field("Bar_mp_T", &B::Bar_mp_T);
    b.Field("Bar_int_T", &B::Bar_int_T);
    b.Field("Bar_happy_T", &B::Bar_happy_T);
    b.Handler("AlbaClick", &B::AlbaClick);
    b.Handler("StudyClick", &B::StudyClick);
    b.Handler("Save", &B::Save);
    // Handler names come from the job table, so a job's workRoutine and its counter number cannot
    // drift apart.
    for (int job = 1; job <= activity::kJobCount; ++job)
        b.Handler(activity::kJobs[job - 1].workRoutine, pf::ArgKind::None,
                  [job](B& bars, const std::string&) { bars.Work(job); });
});

const pf::Register<PtjManager> managerReg("PtjManager", [](pf::Binder<PtjManager>& b) {
    using P = PtjManager;
    b.Field("money_window_T", &P::money_window_T);
    b.Field("MoneyWindow", &P::MoneyWindow);
    b.Field("btn_Dark", &P::btn_Dark);
    b.Field("btn_more_Dark", &P::btn_more_Dark);
    b.Field("btn_money_inapp", &P::btn_money_inapp);
    b.Field("no_money_notice", &P::no_money_notice);
    b.Field("TopUI", &P::TopUI);
    b.Field("TopObj", &P::TopObj);
    b.Field("TopObj2", &P::TopObj2);
    b.Handler("back", &P::back);
    b.Handler("CashOpen", &P::CashOpen);
    b.Handler("Change", &P::Change);
    b.Handler("OpenNoMoneyNotice", &P::OpenNoMoneyNotice);
    b.Handler("CloseNoMoneyNotice", &P::CloseNoMoneyNotice);
});

const pf::Register<Alert> alertReg("Alert", [](pf::Binder<Alert>& b) {
    b.Field("Alerttext", &Alert::Alerttext);
    b.Handler("Yes", &Alert::Yes);
    b.Handler("No", &Alert::No);
});

const pf::Register<ptjresultscreen> resultReg("ptjresultscreen");
}  // namespace
