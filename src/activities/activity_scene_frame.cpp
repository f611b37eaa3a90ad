// S2_4, the frame of the activity scene: what every mode sets up, the job list, the labels of a run, the trip
// to the cash shop and the way back home.
#include <algorithm>

#include "activities/activity_panels.h"
#include "activities/activity_scene.h"
#include "activities/activity_scene_shared.h"
#include "activities/stat_access.h"
#include "companions/lover.h"
#include "companions/pet.h"
#include "home/char_state.h"
#include "home/home_menu.h"
#include "home/room_cont.h"
#include "home/walker.h"
#include "life/bar_cont.h"
#include "life/event_cont.h"
#include "life/fee_cont.h"
#include "life/time_buff.h"
#include "life/time_cont.h"
#include "looks/head.h"
#include "looks/lover_look.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/cash_shop_return.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/checkout.h"
#include "title/tutorial_state.h"

using namespace activity;

// Prepares one visit to the activity scene and closes it again. Start loads the stored state into
// statics, and SetUpMode then lays out the job list, the class list, the exam or the street
// according to scene_controll_2::Ptj_N. The runs write their totals into the statics below;
// FixedUpdate copies some of them to labels, and GoToHome hands the costs to the home through
// EventCont. As the statics outlive the scene, Start has to reset the run's totals before a new
// run begins.
int S2_4::_Alba_N = 0;
// Workdays or class steps done in the current run. Start sets it to 0, which the runs take as the
// sign for the short first delay; the 1 here stands only until the first visit.
int S2_4::_date = 1;
int64_t S2_4::_fm = 0;
float S2_4::AlbaTime = 0;
int S2_4::studyExpend = kStudySteps;
int S2_4::S_class = 0, S2_4::Y_class = 0, S2_4::M_class = 0, S2_4::E_class = 0;
int S2_4::Albapaybuff = 0;
float S2_4::Buff_pluspay = 0;
int S2_4::Q_AlbaN = 0, S2_4::Q_StudyN = 0;
int S2_4::conviAlba = 0, S2_4::cafeAlba = 0, S2_4::takbaeAlba = 0, S2_4::factoryAlba = 0, S2_4::studyAlba = 0;
// Costs are kept as positive numbers and negated when handed to EventCont. Plusall_point is a gain
// and is handed on with its own sign.
float S2_4::Plusall_hp = 0, S2_4::Plusall_mp = 0, S2_4::Plusall_happy = 0, S2_4::Plusall_int = 0,
      S2_4::Plusall_point = 0;
int64_t S2_4::AlbaPayMoney = 0;
int64_t S2_4::albamon_1 = 0, S2_4::albamon_2 = 0, S2_4::albamon_3 = 0, S2_4::albamon_4 = 0,
        S2_4::albamon_5 = 0, S2_4::albamon_6 = 0, S2_4::albamon_7 = 0, S2_4::albamon_8 = 0,
        S2_4::albamon_9 = 0, S2_4::albamon_10 = 0;
int S2_4::Random_hp = 0, S2_4::Random_mp = 0, S2_4::Random_happy = 0, S2_4::Random_int = 0;
float S2_4::Random_point = 0;

// Gives the table entry by reference, so that SetLv can write the pay through it. An index outside
// the table is clamped: -1 reaches albamon_1, and one that is too high reaches the last entry.
int64_t& S2_4::Albamon(int jobIndex) {
    static int64_t* const kTable[kJobCount] = {&albamon_1, &albamon_2, &albamon_3, &albamon_4, &albamon_5,
                                               &albamon_6, &albamon_7, &albamon_8, &albamon_9, &albamon_10};
    return *kTable[std::clamp(jobIndex, 0, kJobCount - 1)];
}

namespace {
const pf::Color kTabOn{1, 0.7490196f, 0.05882353f, 1};
const pf::Color kTabOff{1, 1, 1, 1};
constexpr int64_t kClassRunFee = kStudyStepFee * kStudySteps;
constexpr float kExamDelay = 0.001f;
constexpr const char* kOwnedBuffText = "申请支付+ 50%";
constexpr const char* kFreeBuffText = "申请支付+ 20%";
constexpr const char* kOfferText = "你的兼职工资会永久增长50%。";

// Each mode's title entry and its panel of ptj_study.
struct ModeLook {
    int title, panel, list;  // list -1: the exam offers no list
};
// Indexed by the mode itself, so row 0 is a filler. Mode 3, the exam, gives title 1, panel 3 and
// list -1, which makes ShowOnly hide every list.
constexpr ModeLook kModeLooks[] = {{0, 0, -1}, {0, 0, 0}, {1, 1, 1}, {1, 3, -1}, {2, 5, 2}};

// Which of the finished runs a job counts towards the graduation, by its key.
int* RunCountStatic(const char* key) {
    struct Slot {
        const char* key;
        int* value;
    };
    static const Slot kSlots[] = {{"conviAlba", &S2_4::conviAlba},
                                  {"cafeAlba", &S2_4::cafeAlba},
                                  {"takbaeAlba", &S2_4::takbaeAlba},
                                  {"factoryAlba", &S2_4::factoryAlba},
                                  {"studyAlba", &S2_4::studyAlba}};
    // Keys are compared by content, since the pointer in kJobs need not be the one held here.
    // CountFinishedRun dereferences the result without a test, so a new runCountKey in kJobs also
    // needs a slot in this table.
    for (const Slot& s : kSlots)
        if (std::string_view(s.key) == key) return s.value;
    return nullptr;
}
}  // namespace

// ---- common routines

namespace activity {

void SetText(const pf::Ref<pf::Label>& label, const std::string& text) {
    if (auto* l = label.get()) l->SetText(text);
}

void SetShown(const pf::Ref<pf::Object>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

void SetInteractable(pf::Object* object, bool on) {
    if (!object) return;
    if (auto* b = object->Get<pf::Button>()) b->SetInteractable(on);
}

std::string Plain(std::string format, const std::string& a0, const std::string& a1) {
    // Replaces the first occurrence of each mark; 3 is the length of a mark. With a0 "3",
    // "需要{0}级房子开启" becomes "需要3级房子开启", and the absent {1} is skipped.
    for (auto [mark, value] : {std::pair<const char*, const std::string&>{"{0}", a0}, {"{1}", a1}})
        if (auto at = format.find(mark); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

int AddToKey(const std::string& key, int amount) {
    // Works from the stored value, with an absent key counting as 0, so amount 1 then stores 1 and
    // amount -1 stores -1. Save is not called here; a caller that needs it has to do so.
    const int value = LocalDataManager::GetInt(key, 0) + amount;
    LocalDataManager::SetInt(key, value);
    return value;
}

}  // namespace activity

// An index of -1 or past the end matches nothing and hides the whole list. An unset entry is
// skipped but keeps its place in the numbering.
void S2_4::ShowOnly(const std::vector<pf::Ref<pf::Object>>& list, int index) {
    for (size_t i = 0; i < list.size(); ++i)
        if (auto* o = list[i].get()) o->SetActive(static_cast<int>(i) == index);
}

// Numbers other than 0 and 1 fall to the mixed sheet. The sheets are loaded in Start, so a head
// cannot be set before that.
const std::vector<const pf::Sprite*>& S2_4::HeadSheet(int sheet) const {
    return sheet == 0 ? change_hair : sheet == 1 ? change_hair_2 : change_hair_3;
}

const pf::Sprite* S2_4::SexSheetSprite(int index) const {
    // The stored sex doubles as the sheet number, so a value other than 0 or 1 has to stop here,
    // or HeadSheet would answer with the mixed sheet.
    if (Char::Sex != 0 && Char::Sex != 1) return nullptr;
    const auto& sheet = HeadSheet(Char::Sex);
    return index >= 0 && index < static_cast<int>(sheet.size()) ? sheet[index] : nullptr;
}

void S2_4::SetSexHeads(const std::vector<pf::Ref<pf::Image>>& images, int index) {
    // An unknown sex leaves the heads as the scene draws them.
    const pf::Sprite* head = SexSheetSprite(index);
    if (!head) return;
    for (auto& h : images)
        if (auto* img = h.get()) img->SetSprite(head);
}

void S2_4::SetHead(int item, const HeadPick& pick) {
    const auto& sheet = HeadSheet(pick.sheet);
    if (item < 0 || item >= static_cast<int>(alba_in_head.size())) return;
    if (pick.index < 0 || pick.index >= static_cast<int>(sheet.size())) return;
    if (auto* img = alba_in_head[item].get()) img->SetSprite(sheet[pick.index]);
}

// The entries of Ani_controll are hidden by side: a picture on top hides entry 0 and one at the
// bottom hides entry 1. RunJob follows the same rule, and RunningJob relies on the other entry
// being active.
void S2_4::ShowPicture(const pf::Sprite* picture, bool onTop) {
    if (auto* img = (onTop ? pivot_top : pivot_bottom).get()) img->SetSprite(picture);
    if (Ani_controll.size() >= 2) SetShown(Ani_controll[onTop ? 0 : 1], false);
}

void S2_4::SetStageSpeed(pf::Object* under, float speed) {
    if (!under) return;
    std::vector<pf::Object*> stack{under};
    while (!stack.empty()) {
        pf::Object* o = stack.back();
        stack.pop_back();
        if (auto* a = o->Get<pf::Animator>()) a->speed = speed;
        for (size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
    }
}

void S2_4::LockBackAndCash() {
    SetInteractable(Goback.get(), false);
    // A trip to the cash shop would restart the scene and lose the run, so the way there closes too.
    SetInteractable(btn_cash.get(), false);
    if (pf::Object* plus = world().Find("btn_money_inapp")) SetInteractable(plus, false);
}

// ---- scene start

void S2_4::ShowTitle(int k) {
    if (k < 0 || k >= static_cast<int>(title_name.size()) || !title_name[k]) return;
    title_name[k]->SetActive(true);
    auto* first = title_name[k]->GetInChildren<pf::Label>();
    if (!first) return;
    SetText(title1, first->text());
    SetText(title2, first->text());
    SetText(title3, first->text());
}

// The order matters: the head and clothes sheets, the grade, the sex and the class scores must be
// loaded before SetUpMode, which draws from them. The totals are cleared at the end, before a run
// can be started.
void S2_4::Start() {
    CashContStatics::Scene_String = "ptj";
    SetShown(s2_4_, true);
    SetShown(s2_5_, false);
    for (auto& p : result_panel) SetShown(p, false);
    SetShown(_coin_ani, false);
    _fm = 0;
    // A job refused at the gate and then left by the back button must not count as this visit's run.
    _Alba_N = 0;
    Wallet::LoadMoney();
    Wallet::LoadGems();
    TimeBuff::Buffer_N = LocalDataManager::GetInt("Buffer_N");
    Pet::Pet_N = LocalDataManager::GetInt("Pet_N");
    const Pace pace = CurrentPace();
    AlbaTime = pace.albaTime;
    examtime = pace.examTime;
    TutorialCont::Tutorial_Int = LocalDataManager::GetInt("Tutorial_Int");
    Char::Sex = LocalDataManager::GetInt("Sex");
    // A save without a house yet is in the first one.
    RoomCont::Room_N = ClampHouse(LocalDataManager::GetInt("Room_N"));
    Head::Hair_N = LocalDataManager::GetInt("Hair_N");
    LoadSharedStatics();
    Alba_BarCont::LoadStats();
    if (auto* bars = _Alba_BarCont.get()) {
        bars->AlbaClick();
        bars->StudyClick();
    }
    TimeCont::_month = LocalDataManager::GetInt("OneMonth");
    TimeCont::_Grade = LocalDataManager::GetInt("Grade");
    S_class = LocalDataManager::GetInt("S_class");
    Y_class = LocalDataManager::GetInt("Y_class");
    M_class = LocalDataManager::GetInt("M_class");
    E_class = LocalDataManager::GetInt("E_class");
    change_hair = pf::Resources::GetSheet("Head_man");
    change_hair_2 = pf::Resources::GetSheet("Head_woman");
    change_hair_3 = pf::Resources::GetSheet("Head_woman,man");
    uni_clo_sprite_m = pf::Resources::GetSheet("Clothes_man");
    uni_clo_sprite_m_2 = pf::Resources::GetSheet("Clothes_man_2");
    uni_clo_sprite_w = pf::Resources::GetSheet("Clothes_woman");
    uni_clo_sprite_w_2 = pf::Resources::GetSheet("Clothes_woman_2_moreman");
    SetText(cash, StringExtensions::Format("{0:n0}", static_cast<int>(WalletStatics::gem)));
    for (auto& t : title_name) SetShown(t, false);
    SetUpMode(scene_controll_2::Ptj_N);
    SetInteractable(Goback.get(), TutorialCont::Tutorial_Int != 0);
    ClickModeBtn(0);
    if (!btn_lock_alba.empty()) SetScrollAlbaOpenTip(btn_lock_alba[0].get());
    scene_controll_2::load_num = 0;
    _date = 0;
    Plusall_hp = Plusall_mp = Plusall_happy = Plusall_int = Plusall_point = 0;
    // The page built its table before the stats and buffs of this visit were read; build it again with them.
    if (scene_controll_2::Ptj_N == 1) {
        SetLv();
        SetAlbaPayMoney();
    }
}

void S2_4::LoadSharedStatics() {
    // The home's controllers load these for every screen; read again here from the keys their owners write,
    // so that a run does not depend on which of those controllers ran before this visit.
    s3_7::minushairpoint_W = LocalDataManager::GetFloat("minushairpoint_W");
    FeeCont::MonthHouse = LocalDataManager::GetInt("MonthHouse");
    TimeBuff::Buffer_all_N = LocalDataManager::GetInt("Buffer_all_N");
    Lovercont::Phone = LocalDataManager::GetInt("Phone");
    Lovercont::LoverLv = LocalDataManager::GetInt("LoverLv");
    LoverChar::L_Sex = LocalDataManager::GetInt("L_Sex");
    LoverHead::_L_Hair_N = LocalDataManager::GetInt("L_Hair_N");
    LoverClothes::L_Clothes_N = LocalDataManager::GetInt("L_Clothes_N");
}

void S2_4::SetUpMode(int mode) {
    // Other modes leave the scene as Start found it, and the bound also keeps the index inside
    // kModeLooks.
    if (mode < 1 || mode > 4) return;
    ShowTitle(kModeLooks[mode].title);
    ShowOnly(ptj_study, kModeLooks[mode].panel);
    ShowOnly(mode_list, kModeLooks[mode].list);
    if (mode != 2) SetShown(Ani_plus_smart, false);
    if (mode == 1) SetUpJobMode();
    if (mode == 2) SetUpClassMode();
    if (mode == 3) {
        // Delayed rather than called, because Start goes on after SetUpMode and sets the back
        // button's state; a direct call would have its lock undone there.
        Invoke("btn_exam", kExamDelay);
        SetShown(exam_no, false);
    }
    if (mode == 4) SetUpStreetMode();
}

void S2_4::SetUpJobMode() {
    Albapaybuff = LocalDataManager::GetInt("Albapaybuff");
    // The bonus a rebirth kept; it raises the pay and the listed pay alike.
    Buff_pluspay = LocalDataManager::GetFloat("Buff_pluspay");
    pf::Object* offer = world().Find("paybuff_inapp");
    // The free buff counts only at the value 1. The bought one wins in the text: with both in
    // force the label reads 50%.
    const bool free = LocalDataManager::GetInt("_freebuff_alba", 0) == 1;
    // During the first tour the money window keeps the offer locked, and so does this.
    SetInteractable(offer, Albapaybuff != 1 && !free && TutorialCont::Tutorial_Int != 0);
    SetText(Albabufftext, Albapaybuff == 1 ? kOwnedBuffText : free ? kFreeBuffText : kOfferText);
    SetSexHeads(hair_img, 1);
    const int usable = UsableTabs(TimeCont::_Grade);
    for (size_t i = 0; i < btn_lock_alba_mode.size(); ++i) {
        pf::Object* tab = btn_lock_alba_mode[i].get();
        if (auto* button = tab ? tab->Get<pf::Button>() : nullptr) {
            // Cleared first, so that setting up again does not stack a second call on the tab. The
            // tab's index travels to ClickModeBtn as text.
            button->RemoveAllListeners();
            button->AddCall(*this, "ClickModeBtn", std::to_string(i));
        }
        SetInteractable(tab, static_cast<int>(i) < usable);
    }
}

void S2_4::SetUpClassMode() {
    SetShown(exam_no, true);
    SetText(sco_S_text, std::to_string(S_class));
    SetText(sco_Y_text, std::to_string(Y_class));
    SetText(sco_M_text, std::to_string(M_class));
    SetText(sco_E_text, std::to_string(E_class));
    for (auto& l : studyCost) SetText(l, std::to_string(RunStudyLabel(LocalDataManager::GameDifficulty)));
    sprite = pf::Resources::GetSheet("ptj_ani_2");
    // A run takes 500 a step; the label says what ten steps take.
    SetText(month_fee, StringExtensions::Format("-{0:n0}G", kClassRunFee));
    SetText(grade_, std::to_string(TimeCont::_Grade));
}

void S2_4::SetUpStreetMode() {
    uni_sprite = pf::Resources::GetSheet("uni_street");
    FillLoverLooks();
    uni_clothes();
    SetSexHeads(hair_img2, 1);
}

void S2_4::uni_clothes() {
    const auto& sheet = Char::Sex == 0 ? uni_clo_sprite_m : uni_clo_sprite_w;
    // The choice above gives any sex but 0 the woman's sheet, so the sex is tested here too, along
    // with an empty sheet, before sheet[0] is read.
    if (sheet.empty() || (Char::Sex != 0 && Char::Sex != 1)) return;
    for (auto& c : uni_clo)
        if (auto* img = c.get()) img->SetSprite(sheet[0]);
}

// ---- the job list

void S2_4::ClickModeBtn(int tab) {
    for (size_t i = 0; i < btn_lock_alba_mode.size(); ++i)
        if (auto* o = btn_lock_alba_mode[i].get())
            if (auto* img = o->Get<pf::Image>()) img->SetColor(static_cast<int>(i) == tab ? kTabOn : kTabOff);
    ShowOnly(btn_lock_alba, tab);
    if (tab < 0 || tab >= static_cast<int>(btn_lock_alba.size())) return;
    pf::Object* page = btn_lock_alba[tab].get();
    // Remembered as the page whose AlbaLv record CountFinishedRun and GoToHome save. A tab out of
    // range has returned by now, so the last valid page stays remembered.
    curAlbaLv.Reset(page);
    if (auto* bars = _Alba_BarCont.get()) bars->SetAlbaLv(page);
    SetScrollAlba(page);
}

void S2_4::SetScrollAlba(pf::Object* page) {
    pf::Object* rows = page ? page->child(0) : nullptr;
    if (!rows) return;
    for (size_t i = 0; i < rows->childCount(); ++i) {
        pf::Object* row = rows->child(i);
        // House 3 opens rows 0, 1 and 2; the rows from 3 on are locked and show their tip.
        const bool open = static_cast<int>(i) < RoomCont::Room_N;
        SetInteractable(row, open);
        if (pf::Object* tip = row->FindChild("tip")) tip->SetActive(!open);
    }
}

void S2_4::SetScrollAlbaOpenTip(pf::Object* page) {
    pf::Object* rows = page ? page->child(0) : nullptr;
    if (!rows) return;
    for (size_t i = 0; i < rows->childCount(); ++i) {
        pf::Object* tip = rows->child(i)->FindChild("tip");
        auto* button = tip ? tip->Get<pf::Button>() : nullptr;
        if (!button) continue;
        button->RemoveAllListeners();
        // Row i opens from house i + 1, so the tip of row 3 asks for house 4, in step with the
        // test in SetScrollAlba.
        button->AddCall(*this, "TipOpenAlba", std::to_string(i + 1));
    }
}

void S2_4::TipOpenAlba(int house) {
    pf::Template* t = pf::Resources::GetTemplate("tip2");
    if (!t) return;
    pf::Object* tip = world().Instantiate(*t, owner());
    if (auto* label = tip->GetInChildren<pf::Label>())
        label->SetText(Plain("需要{0}级房子开启", std::to_string(house)));
}

// ---- every physics step

void S2_4::FixedUpdate() {
    // These labels are rewritten at each physics step, so the run code only has to change _fm,
    // _date and lastPay.
    SetText(final_money_window2, StringExtensions::Format("{0:n0}G", _fm));
    SetText(ptj_date_transform, StringExtensions::Format("{0:n0}", _date));
    SetText(Ani_plus_money_text, StringExtensions::Format("+{0:n0}", lastPay));
    // In the order of icon_class, which is also that of the subjects' slot numbers: S, Y, M, E.
    const int scores[4] = {S_class, Y_class, M_class, E_class};
    bool any = false;
    for (size_t k = 0; k < icon_class.size() && k < 4; ++k)
        if (icon_class[k] && icon_class[k]->activeSelf()) {
            SetText(class_sco, std::to_string(scores[k]));
            any = true;
        }
    // The score board stands only beside a subject's icon.
    if (auto* board = class_sco ? class_sco->object().parent() : nullptr) board->SetActive(any);
}

// ---- leaving

bool S2_4::CheckEnoughMoney(int64_t price) {
    auto* manager = object().Get<PtjManager>();
    return manager && manager->CheckMoney(price);
}

void S2_4::CashScene() { world().LoadScene("Cashshop"); }

void S2_4::test_money() {
    Wallet::SaveMoney(static_cast<int64_t>(WalletStatics::money) + 1'000'000'000);
    LocalDataManager::Save();
}

void S2_4::FillStats() {
    for (Stat s : kStats) LocalDataManager::SetFloat(StatKey(s), StatMax(s));
    if (auto* bars = _Alba_BarCont.get()) bars->AlbaClick();
}

// Reached from ResultScreen, ResultScreen_2 and GoToHome; the first caller does the counting and
// later ones return at the flag. It needs Ptj_N and _Alba_N as the run left them, so both may be
// cleared only afterwards.
void S2_4::CountFinishedRun() {
    // Once a visit, as the result opens: a quit on the result panel keeps the run's counts with its pay.
    if (runCounted_) return;
    runCounted_ = true;
    // Every counter is read from its key, raised and stored, so a count that no home controller loaded
    // this visit is raised rather than overwritten.
    const int mode = scene_controll_2::Ptj_N;
    if (mode == 1 && _Alba_N >= 1 && _Alba_N <= kJobCount) {
        Q_AlbaN = AddToKey("Q_AlbaN", 1);
        AddToKey("Q_AlbaN2", 1);
        // A job without a runCountKey raises just the general counters. With one, the static takes
        // the number that was just stored.
        if (const char* key = kJobs[_Alba_N - 1].runCountKey) *RunCountStatic(key) = AddToKey(key, 1);
        if (auto* bars = _Alba_BarCont.get()) bars->Work(_Alba_N);
        if (pf::Object* page = curAlbaLv.get())
            if (auto* record = page->GetInChildren<AlbaLv>()) record->SaveLvExp();
    } else if (mode == 2) {
        Q_StudyN = AddToKey("Q_StudyN", 1);
        AddToKey("Q_StudyN2", 1);
    }
}

// Leaves word for the home about the kind of activity that ended. A job's Plus_MONEY comes from
// alba_time, so here only a class sets it, to the negative of the fee for a full run; mode 4
// leaves nothing.
void S2_4::CountRunHome(int mode) {
    if (mode == 1 || mode == 2) LocalDataManager::SetInt("BackFromAlba", 2);
    if (mode == 2) {
        EventCont::Plus_MONEY = -kClassRunFee;
    } else if (mode == 3) {
        LocalDataManager::SetInt("Testcomplete", 1);
        scene_controll_2::Testcomplete = 1;
    }
}

void S2_4::GoToHome() {
    // A second tap while the scene is changing would lower Buff_weekCount again, so just the first
    // one gets through.
    if (leaving_) return;
    leaving_ = true;
    // What follows still uses this scene's objects, so it relies on the load not removing them
    // within the call.
    world().LoadScene("newone");
    SaveStats();
    pf::Object* page = curAlbaLv.get();
    pf::Resources::UnloadUnused();
    CountFinishedRun();
    CountRunHome(scene_controll_2::Ptj_N);
    scene_controll_2::Ptj_N = 0;
    // From the key, like the counters: the static holds only what the home last read.
    if (TimeBuff::Buffer_N == 1 || TimeBuff::Buffer_all_N == 1)
        TimeBuff::Buff_weekCount = AddToKey("Buff_weekCount", -1);
    // Costs become negative changes: five workdays at 3 hp each, with no hair reduction, make
    // Plusall_hp 15 and Plus_HP -15. These are assignments, so the values ResultScreen_2 may have
    // set already are not doubled.
    EventCont::Plus_HP = -Plusall_hp;
    EventCont::Plus_MP = -Plusall_mp;
    EventCont::Plus_HAPPY = -Plusall_happy;
    EventCont::Plus_INT = -Plusall_int;
    if (auto* record = page ? page->GetInChildren<AlbaLv>() : nullptr) record->SaveLvExp();
    _Alba_N = 0;
}
