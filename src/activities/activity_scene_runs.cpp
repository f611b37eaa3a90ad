// S2_4, the timed runs of the activity scene: five paid workdays of a job, ten steps of a class, and the
// exam.
#include <algorithm>

#include "activities/activity_panels.h"
#include "activities/activity_scene.h"
#include "activities/activity_scene_shared.h"
#include "activities/stat_access.h"
#include "home/char_state.h"
#include "home/home_hub.h"
#include "home/room_cont.h"
#include "life/bar_cont.h"
#include "life/event_cont.h"
#include "life/time_cont.h"
#include "looks/head.h"
#include "platform/device.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"
#include "shops/checkout.h"

using namespace activity;

namespace {
// Plays a job, a class or the exam and settles it. A job and a class each run as a loop of two
// delayed calls: RunJob or RunSubject sets the stage and invokes alba_time or study_time, which
// charges one step, raises _date and invokes the row's handler to come back. At the full count a
// result method is scheduled, which fills the panel and stores stats and money. The exam has no
// loop, just one wait from btn_exam to ResultScreen_3.
constexpr float kFirstStep = 0.001f;
constexpr float kFirstStudyStep = 0.0001f;
constexpr float kResultAfterLastDay = 1;
constexpr float kResultAfterStep = 2;
constexpr int kPayBuffGems = 200;
constexpr int kFirstJobTextLine = 14;
constexpr int kRunPanelJob = 2, kRunPanelHead = 4, kRunPanelClass = 3, kRunPanelExam = 3;
constexpr int kExamStage = 22, kExamHead = 21;
// Positions in result_panel; the frame is shown together with one of the other three.
constexpr int kResultJob = 0, kResultClass = 1, kResultExam = 2, kResultFrame = 3;
constexpr float kFactoryHeadX = -6.45f, kFactoryHeadY = 10.87f;
const pf::Vec2 kNoticeAt{0, 3};

// minushairpoint_W is the share of a cost that is spared: at 0.1 a cost of 3 becomes 2.7, and at 0
// it stays whole.
float AfterHairCut(int cost) {
    const float r = static_cast<float>(cost);
    return r - s3_7::minushairpoint_W * r;
}

// A job or subject has five lines, so steps 6 to 10 of a class repeat the fifth, while the number
// in the text goes on counting. Without a TxtManager the line is empty.
std::string StepLine(int date, int lineBase) {
    const std::string line =
        TxtManager::Instance ? TxtManager::Instance->GetTxtByType(std::min(date, 5) + lineBase) : "";
    return Plain("{0}尝试，{1}", std::to_string(date), line);
}

// The time points a run spends, stored at once and never below 0 (the home reads them back).
void StoreRunTimePoints() {
    EventCont::Plus_ST = -kRunTimePoints;
    // BarCont::_st is read but not lowered here, so a result screen that opens twice stores the
    // same figure and does not charge again.
    LocalDataManager::SetFloat("st", std::max(0.f, BarCont::_st - kRunTimePoints));
}
}  // namespace

// ---- shared by jobs and classes

void S2_4::SetAnim(int animator, const char* controller) {
    if (animator < 0 || animator >= static_cast<int>(Ani_man_load.size())) return;
    if (auto* a = Ani_man_load[animator].get()) a->SetController(pf::Resources::GetAnim(controller));
}

void S2_4::SetAnimImageAlpha(int animator, float alpha) {
    if (animator < 0 || animator >= static_cast<int>(Ani_man_load.size()) || !Ani_man_load[animator]) return;
    if (auto* img = Ani_man_load[animator]->object().Get<pf::Image>()) img->SetColor({1, 1, 1, alpha});
}

void S2_4::SetPropAlpha(int img, float alpha) {
    if (img < 0 || img >= static_cast<int>(img_study.size())) return;
    if (auto* i = img_study[img].get()) i->SetColor({1, 1, 1, alpha});
}

void S2_4::SetPropSprite(int img, int sheetIndex) {
    if (img < 0 || img >= static_cast<int>(img_study.size()) || !img_study[img]) return;
    if (sheetIndex >= 0 && sheetIndex < static_cast<int>(sprite.size()))
        img_study[img]->SetSprite(sprite[sheetIndex]);
}

// Lowers the live stats by the Random_ costs, which the caller must have set for this step. The
// callers add the same reduced amounts to the Plusall_ totals; the two have to match, or the
// result panel would show another cost than the one taken.
void S2_4::Alba_Woman_minus_point() {
    BarCont::_hp -= AfterHairCut(Random_hp);
    BarCont::_mp -= AfterHairCut(Random_mp);
    BarCont::_happy -= AfterHairCut(Random_happy);
    BarCont::__int -= AfterHairCut(Random_int);
}

void S2_4::StoreRunPanelMoney() {
    Wallet::SaveMoney(WalletStatics::money);
    LocalDataManager::Save();
}

// ---- jobs

bool S2_4::EnoughMax() {
    // True means that the job is refused, despite the name. A job number outside the table is
    // refused as well, which stops RunJob before it indexes kJobs.
    if (_Alba_N < 1 || _Alba_N > kJobCount) return true;
    const float limit = static_cast<float>(kJobs[_Alba_N - 1].limit);
    const float bonus = KidTalent(3);
    bool barred = false;
    // One stat short is enough to bar the job. With a limit of 50 and a bonus of 5, a stored max
    // of 44 gives 49 and bars it, while 45 passes.
    for (Stat s : kStats) barred = barred || bonus + StoredMax(s) < limit;
    if (!barred) return false;
    if (pf::Template* t = pf::Resources::GetTemplate("tip2")) {
        pf::Object* tip = world().Instantiate(*t, owner());
        if (auto* toast = tip->Get<CloseTipSlef>())
            toast->SetTxt(Plain("属性MAX不足{0}", std::to_string(kJobs[_Alba_N - 1].limit)));
    }
    return true;
}

// Entered by the job's button and again, through the row's handler, after a workday, so its steps
// have to bear repeating. The gate comes before any change to the stage, so a refused job leaves
// the list on screen.
void S2_4::RunJob(int job) {
    _Alba_N = job;
    if (EnoughMax()) return;
    // The pay of the chosen job, from the pay table, before its first workday.
    SetAlbaPayMoney();
    const JobRow& row = kJobs[job - 1];
    ShowOnly(Ani_total_controller, job - 1);
    ShowOnly(ptj_study, kRunPanelJob);
    if (row.headItem >= 0) {
        if (kRunPanelHead < static_cast<int>(ptj_study.size())) SetShown(ptj_study[kRunPanelHead], true);
        // A job stage wears the first hairstyle, as the lecture and the street places do; the scene's head
        // stays for an unknown sex.
        const int item = job - 2;
        // Heads are counted from job 2, which owns alba_in_head[0]; job 9 owns [7], the one
        // ApplyWorkdayChange moves. A row with a headItem must therefore be job 2 or later.
        if (const pf::Sprite* head = SexSheetSprite(row.headItem))
            if (item < static_cast<int>(alba_in_head.size()) && alba_in_head[item])
                alba_in_head[item]->SetSprite(head);
    }
    SetShown(s2_4_, false);
    SetShown(s2_5_, true);
    LockBackAndCash();
    // The picture is also the run's memory: RunningJob finds the job by this sprite's name, so the
    // resource must be named as row.marker says.
    if (auto* img = (row.markerOnTop ? pivot_top : pivot_bottom).get())
        img->SetSprite(pf::Resources::GetSprite(row.marker));
    if (Ani_controll.size() >= 2) SetShown(Ani_controll[row.markerOnTop ? 0 : 1], false);
    // More than a decoration: alba_time doubles the pay while this object is active.
    SetShown(vacation_mode, IsVacationMonth(TimeCont::_month));
    if (_date == kPayDays) {
        // After the last day alba_time is still invoked below and asks for ResultScreen too, so
        // that screen can be reached twice; whatever is added there must bear it.
        Invoke("ResultScreen", kResultAfterLastDay);
        for (auto& a : Ani_man_load)
            if (a) a->SetController(nullptr);
    }
    SetShown(Ani_plus_money, false);
    Invoke("alba_time", _date == 0 ? kFirstStep : AlbaTime);
    SetShown(_coin_ani, false);
}

int S2_4::RunningJob() const {
    for (int job = 1; job <= kJobCount; ++job) {
        const JobRow& row = kJobs[job - 1];
        auto* img = (row.markerOnTop ? pivot_top : pivot_bottom).get();
        // Group 1 goes with a marker on top because RunJob hides group 0 in that case. Both the
        // sprite's name and the active group must fit; with no match the result is 0, and
        // alba_time neither pays nor invokes a next day.
        const size_t group = row.markerOnTop ? 1 : 0;
        if (!img || !img->sprite() || img->sprite()->name() != row.marker) continue;
        if (group < Ani_controll.size() && Ani_controll[group] && Ani_controll[group]->activeSelf())
            return job;
    }
    return 0;
}

void S2_4::ApplyWorkdayChange(int job) {
    switch (job) {
        case 1:
            SetAnim(0, "2_5_1_1"), SetAnim(1, "2_5_1_2");
            break;
        case 2:
        case 3:
            SetAnim(2, "mac_ani_2");
            break;
        case 4:
            SetAnim(4, "mac_ani_2");
            break;
        case 5:
            SetAnim(5, "mac_ani_2");
            break;
        case 6:
            SetAnimImageAlpha(6, 1), SetAnimImageAlpha(7, 0);
            break;
        case 7:
            SetAnimImageAlpha(8, 0);
            break;
        case 8:
            SetAnimImageAlpha(9, 0);
            break;
        case 9:
            if (alba_in_head.size() > 7 && alba_in_head[7])
                alba_in_head[7]->object().SetAnchoredPosition({kFactoryHeadX, kFactoryHeadY});
            SetAnimImageAlpha(10, 1), SetAnimImageAlpha(11, 0);
            break;
        case 10:
            for (int a = 12; a <= 16; ++a) SetAnim(a, "ani_aca_2");
            break;
        default:
            break;
    }
}

void S2_4::alba_time() {
    Random_hp = Random_mp = Random_happy = Random_int = 3;
    // Stands before any charge: the call that comes after the last workday only asks for the
    // result.
    if (_date == kPayDays) return Invoke("ResultScreen", kResultAfterStep);
    if (auto* source = object().Get<pf::AudioSource>(); source && paySound) source->PlayOneShot(paySound);
    const Pace pace = CurrentPace();
    // Off and on again, so that the pay pop-up starts afresh each day.
    SetShown(Ani_plus_money, false);
    SetShown(Ani_plus_money, true);
    if (const int job = RunningJob()) {
        ++_date;
        Invoke(kJobs[job - 1].handler, pace.stepDelay);
        ApplyWorkdayChange(job);
        const bool vacation = vacation_mode && vacation_mode->activeSelf();
        // A daily pay of 1000 counts as 2000 in a vacation month, so five such days bring _fm to
        // 10000.
        const int64_t p = vacation ? 2 * AlbaPayMoney : AlbaPayMoney;
        _fm += p;
        WalletStatics::money = static_cast<int64_t>(WalletStatics::money) + p;
        lastPay = static_cast<int>(p);
        Alba_Woman_minus_point();
        if (_date == kPayDays) SetShown(_coin_ani, true);
    }
    SetText(Textbox, StepLine(_date, 5 * _Alba_N + kFirstJobTextLine));
    Plusall_hp += AfterHairCut(Random_hp);
    Plusall_mp += AfterHairCut(Random_mp);
    Plusall_happy += AfterHairCut(Random_happy);
    Plusall_int += AfterHairCut(Random_int);
    if (pf::Object* panel = world().Find("2-5")) SetStageSpeed(panel->child(0), pace.speed);
    // The running total is assigned, not added, so the last day leaves the whole run's pay for the
    // home.
    EventCont::Plus_MONEY = _fm;
    if (auto* bars = _Alba_BarCont.get()) bars->AlbaClick();
}

// Fills the table with pay from level and points alone, before any bonus or buff. SetAlbaPayMoney
// reads the table, so it has to be called after this.
void S2_4::SetLv() {
    // Always the levels of the page suffix "0", whichever page is shown.
    for (int i = 0; i < kJobCount; ++i)
        Albamon(i) =
            JobPay(i, SaneCount(LocalDataManager::GetFloat(AlbaLv::LevelKey(i, "0"))), BarCont::_point);
}

// Starts from the table and not from the old AlbaPayMoney, so calling it before each workday or
// after a purchase does not stack the bonuses. The page records are refreshed even with no job
// chosen, which is the case when Start calls it.
void S2_4::SetAlbaPayMoney() {
    // With no job chosen the stored pay stays as it is (the child's share is added only to a fresh pay).
    if (_Alba_N >= 1 && _Alba_N <= kJobCount) {
        const bool free = LocalDataManager::GetInt("_freebuff_alba", 0) == 1;
        AlbaPayMoney =
            WorkdayPay(WithBonus(Albamon(_Alba_N - 1), Buff_pluspay), Albapaybuff == 1, free, KidTalent(1));
    }
    for (auto& page : btn_lock_alba)
        if (auto* record = page ? page->GetInChildren<AlbaLv>() : nullptr) record->SetLvMoney();
}

void S2_4::ResultScreen() {
    SetText(plus_hp, StringExtensions::Format("-{0:n2}", Plusall_hp));
    SetText(plus_mp, StringExtensions::Format("-{0:n2}", Plusall_mp));
    SetText(plus_happy, StringExtensions::Format("-{0:n2}", Plusall_happy));
    SetText(plus_int, StringExtensions::Format("-{0:n2}", Plusall_int));
    SetText(final_money_window, StringExtensions::Format("+ {0:n0}G", _fm));
    StoreRunTimePoints();
    // The stats go with the pay, so quitting on this panel loses nothing of the run.
    SaveStats();
    StoreRunPanelMoney();
    CountFinishedRun();
    // CountFinishedRun writes its keys after the Save inside StoreRunPanelMoney, so they need one
    // of their own.
    LocalDataManager::Save();
    _date = kPayDays;
    if (result_panel.size() > kResultFrame) SetShown(result_panel[kResultFrame], true);
    if (!result_panel.empty()) SetShown(result_panel[kResultJob], true);
}

void S2_4::Click_Albaposion_Btn() {
    if (pf::Template* t = pf::Resources::GetTemplate("Confirm_Screen_obj")) world().Instantiate(*t, owner());
}

void S2_4::Paybufftest() {
    // Bought once for good: a second confirm (a double tap) charges nothing more.
    if (LocalDataManager::GetInt("Albapaybuff") == 1) {
        if (pf::Object* confirm = world().Find("Confirm_Screen_obj(Clone)")) world().Destroy(confirm);
        return;
    }
    // The balance is loaded afresh, and exactly 200 gems are enough. The notice is taken down by
    // name two seconds later.
    if (Wallet::LoadGems() < kPayBuffGems) {
        if (pf::Template* t = pf::Resources::GetTemplate("No_gem_notice")) {
            world().Instantiate(*t, owner())->SetAnchoredPosition(kNoticeAt);
            Invoke("Destory_notice_gem", 2);
        }
        return;
    }
    LocalDataManager::SetInt("Albapaybuff", 1);
    Albapaybuff = LocalDataManager::GetInt("Albapaybuff");
    SetInteractable(world().Find("paybuff_inapp"), false);
    SetText(Albabufftext, "申请支付+ 50%");
    Wallet::PayGems(kPayBuffGems);
    SetText(cash, StringExtensions::Format("{0:n0}", static_cast<int>(WalletStatics::gem)));
    if (pf::Object* confirm = world().Find("Confirm_Screen_obj(Clone)")) world().Destroy(confirm);
    // Brings the buff into the listed pays at once, without entering the scene again.
    SetAlbaPayMoney();
}

void S2_4::Destory_notice_gem() {
    if (pf::Object* notice = world().Find("No_gem_notice(Clone)")) world().Destroy(notice);
}

// ---- classes

void S2_4::RunSubject(int studyIndex) {
    // studyIndex counts from 1 and is used unchecked; the registered handlers pass it from
    // kSubjects. Like RunJob, this method is entered again after a step.
    const SubjectRow& subject = kSubjects[studyIndex - 1];
    _studyIndex = studyIndex;
    SetShown(s2_4_, false);
    SetShown(s2_5_, true);
    SetShown(Ani_plus_smart, false);
    ShowOnly(ptj_study, kRunPanelClass);
    // A school year outside 1..4 would leave the run without a room and the back button locked.
    const Classroom& room = subject.rooms[ClampSchoolYear(TimeCont::_Grade) - 1];
    ShowOnly(Ani_total_controller, room.layout);
    ShowPicture(pf::Resources::GetSprite(subject.picture), room.onTop);
    // Subject 1 shows sprite 3 of the sex's own sheet; the other subjects choose the head by
    // hairstyle and by the room's view.
    if (studyIndex == 1) {
        if (room.headItem < static_cast<int>(alba_in_head.size()) && alba_in_head[room.headItem])
            if (const pf::Sprite* s = SexSheetSprite(3)) alba_in_head[room.headItem]->SetSprite(s);
    } else if (auto pick = HeadFor(Head::Hair_N, Char::Sex, room.view)) {
        SetHead(room.headItem, *pick);
    }
    LockBackAndCash();
    // At the full count study_time is still invoked below, but it returns before charging.
    if (_date == studyExpend) Invoke("ResultScreen_2", kResultAfterStep);
    // Drawn once a step and then shared: on a 1 study_time shows Ani_plus_smart and raises the
    // score, and ApplyClassProps picks the props by the same draw, so picture and score agree.
    rand = pf::Random::Range(0, 2);
    Invoke("study_time", _date == 0 ? kFirstStudyStep : AlbaTime);
    ShowOnly(icon_class, subject.slot);
}

void S2_4::ApplyClassProps(int studyIndex, int grade) {
    const bool r = rand == 1;
    const char* aca = r ? "ani_aca_2" : "ani_aca_3";
    // Tens are the subject and units the school year: subject 3 in year 2 gives 32. The caller
    // clamps the year to 1..4, which also keeps the two arrays below within bounds.
    switch (studyIndex * 10 + grade) {
        case 11:
        case 12:
        case 13:
        case 14: {
            constexpr int kBoard[] = {0, 1, 3, 2};
            constexpr const char* kTeacher[] = {"img_man", "img_man 1", "img_man 2", "img_man 3"};
            SetPropSprite(0, kBoard[grade - 1]);
            if (grade <= 2) {
                SetPropAlpha(1, 0);
            } else {
                SetPropAlpha(1, 1);
                SetPropSprite(1, grade == 3 ? 19 : 18);
            }
            SetAnim(17, kTeacher[grade - 1]);
            SetAnim(18, aca);
            break;
        }
        case 31:
            SetAnim(20, aca);
            break;
        case 32:
        // Years 2 and 3 share animator 32 and differ in the prop: year 2 shows prop 2 and hides
        // prop 3, year 3 the other way round.
        case 33:
            SetPropAlpha(grade == 2 ? 2 : 3, 1), SetPropAlpha(grade == 2 ? 3 : 2, 0);
            SetAnim(32, aca);
            break;
        case 34:
            SetAnim(21, r ? "img_Y_body" : "img_Y_body 2");
            break;
        case 41:
            SetAnim(22, aca);
            break;
        case 42:
            SetAnim(23, aca);
            break;
        case 43:
            SetAnim(33, r ? "ani_aca_2" : "ani_effect");
            break;
        case 44:
            SetAnim(24, aca);
            if (img_study.size() > 4 && img_study[4]) img_study[4]->SetEnabled(!r);
            SetAnimImageAlpha(25, r ? 1 : 0);
            break;
        case 21:
            SetAnim(26, aca);
            break;
        case 22:
            SetAnim(27, aca);
            break;
        case 23:
            SetAnim(28, r ? "ani_e_2" : "ani_e_4");
            SetPropAlpha(5, r ? 0 : 1);
            SetAnimImageAlpha(29, r ? 1 : 0);
            break;
        case 24:
            SetAnim(31, r ? "ani_e_2" : "ani_e_4");
            SetAnimImageAlpha(30, r ? 1 : 0);
            SetPropAlpha(6, r ? 0 : 1);
            break;
        default:
            break;
    }
}

void S2_4::study_time() {
    if (_date < studyExpend)
        if (auto* source = object().Get<pf::AudioSource>(); source && studySound)
            source->PlayOneShot(studySound);
    Random_hp = Random_mp = Random_happy = Random_int = 1;
    SetShown(Ani_plus_smart, rand == 1);
    if (_studyIndex < 1 || _studyIndex > 4) return;
    const SubjectRow& subject = kSubjects[_studyIndex - 1];
    // Indexed by the number of subject.doubled, so the order here, with int before happy, must
    // follow that type. Over ten steps the doubled stat costs 20 and each of the others 10, before
    // the hair reduction.
    int* doubled[] = {&Random_hp, &Random_mp, &Random_int, &Random_happy};
    *doubled[static_cast<int>(subject.doubled)] = 2;
    Random_point = StudyGain(LocalDataManager::GameDifficulty, LocalDataManager::GetInt("LoverLv2"),
                             KidTalent(0), LocalDataManager::GetInt("Room_N"));
    // The extra call after the last step ends here, before points, stats or money move.
    if (_date == studyExpend) return SetShown(Ani_plus_smart, false);
    BarCont::_point += Random_point;
    Plusall_hp += AfterHairCut(Random_hp);
    Plusall_mp += AfterHairCut(Random_mp);
    Plusall_happy += AfterHairCut(Random_happy);
    Plusall_int += AfterHairCut(Random_int);
    Plusall_point += Random_point;
    Alba_Woman_minus_point();
    if (auto* bars = _Alba_BarCont.get()) {
        bars->AlbaClick();
        bars->StudyClick();
    }
    const Pace pace = CurrentPace();
    ++_date;
    if (rand == 1) {
        int* scores[] = {&S_class, &Y_class, &M_class, &E_class};
        ++*scores[subject.slot];
        ++class_sco_plus[subject.slot];
    }
    const int grade = ClampSchoolYear(TimeCont::_Grade);
    Invoke(subject.handler, pace.stepDelay);
    if (_date < studyExpend) ApplyClassProps(_studyIndex, grade);
    // _fm goes below 0 in a class, and ResultScreen_2 turns the sign for its text.
    _fm -= kStudyStepFee;
    WalletStatics::money = static_cast<int64_t>(WalletStatics::money) - kStudyStepFee;
    SetText(Textbox, StepLine(_date, 5 * _studyIndex - 6));
    pf::Object* stage = world().Find("pivot_top");
    SetStageSpeed(stage ? stage : world().Find("pivot_bottom"), pace.speed);
}

void S2_4::ResultScreen_2() {
    _date = studyExpend;
    for (auto& p : result_panel) SetShown(p, false);
    for (auto& r : result_icon) SetShown(r, false);
    if (result_panel.size() > kResultFrame) SetShown(result_panel[kResultFrame], true);
    if (result_panel.size() > kResultClass) SetShown(result_panel[kResultClass], true);
    SetText(s_Plus_hp, StringExtensions::Format("-{0:n2}", Plusall_hp));
    SetText(s_Plus_mp, StringExtensions::Format("-{0:n2}", Plusall_mp));
    SetText(s_Plus_happy, StringExtensions::Format("-{0:n2}", Plusall_happy));
    SetText(s_Plus_int, StringExtensions::Format("-{0:n2}", Plusall_int));
    SetText(s_Plus_point, StringExtensions::Format("+{0:n2}", Plusall_point));
    SetText(class_money_window, StringExtensions::Format("-{0:n0}", _fm < 0 ? -_fm : _fm));
    EventCont::Plus_HP = -Plusall_hp;
    EventCont::Plus_MP = -Plusall_mp;
    EventCont::Plus_HAPPY = -Plusall_happy;
    EventCont::Plus_INT = -Plusall_int;
    // GoToHome assigns the four stats again from the same totals but not the points, so they have
    // to be handed over here.
    ButtonCont::Plus_Point = Plusall_point;
    StoreRunTimePoints();
    // The points of a paid class are kept even if the player quits on this panel.
    SaveStats();
    StoreRunPanelMoney();
    CountFinishedRun();
    if (_studyIndex >= 1 && _studyIndex <= 4) {
        const int slot = kSubjects[_studyIndex - 1].slot;
        if (slot < static_cast<int>(result_icon.size())) SetShown(result_icon[slot], true);
        // Shows what this visit gained, not the total held in S_class and its like.
        SetText(class_sco_text, std::to_string(class_sco_plus[slot]));
    }
    LocalDataManager::SetInt("S_class", S_class);
    LocalDataManager::SetInt("Y_class", Y_class);
    LocalDataManager::SetInt("M_class", M_class);
    LocalDataManager::SetInt("E_class", E_class);
}

// ---- the exam

void S2_4::btn_exam() {
    SetShown(s2_4_, false);
    SetShown(s2_5_, true);
    SetShown(Ani_plus_smart, false);
    SetShown(Ani_plus_money, false);
    ShowOnly(ptj_study, kRunPanelExam);
    ShowOnly(Ani_total_controller, kExamStage);
    if (auto pick = HeadFor(Head::Hair_N, Char::Sex, View::Back)) SetHead(kExamHead, *pick);
    SetText(Textbox, StringExtensions::Format("难。。难。。。难!!!!!!! !"));
    // The exam neither pays nor counts days: its run shows no counters, which would read "0" and "0G".
    if (pf::Label* money = final_money_window2.get())
        if (pf::Object* box = money->object().parent(); box && box->parent()) box->parent()->SetActive(false);
    if (auto* img = pivot_top.get()) img->SetSprite(pf::Resources::GetSprite("study_5"));
    if (!Ani_controll.empty()) SetShown(Ani_controll[0], false);
    LockBackAndCash();
    if (pf::Object* panel = world().Find("exam_panel_anim"))
        if (auto* a = panel->Get<pf::Animator>()) a->speed = CurrentPace().speed;
    // The exam's single wait; no stat, point or money is charged while it lasts.
    Invoke("ResultScreen_3", examtime);
    for (auto& icon : icon_class) SetShown(icon, false);
}

void S2_4::ResultScreen_3() {
    // Changes panels and stores nothing; the exam is marked as taken by CountRunHome on the way
    // home.
    for (auto& p : result_panel) SetShown(p, false);
    if (result_panel.size() > kResultFrame) SetShown(result_panel[kResultFrame], true);
    if (result_panel.size() > kResultExam) SetShown(result_panel[kResultExam], true);
}
