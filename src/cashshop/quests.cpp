/*
 * Runs a board of nine repeatable quests and three one-time pet rewards, with the save as the
 * source of truth for counters. Start loads goals and rewards into statics, then a poll redraws
 * the rows about ten times a second and lights the notice while a row can be claimed. A claim
 * takes the goal off the counter, steps the goal, pays through Wallet and writes the statics back.
 * One table drives this, so a row's index must agree across the table, the defaults and the
 * scene's lists. The pet rewards are each guarded by a saved flag.
 */
#include "cashshop/quests.h"

#include <iterator>

#include "activities/activity_scene.h"
#include "cashshop/cash_common.h"
#include "companions/pet.h"
#include "companions/pet_income.h"
#include "home/home_hub.h"
#include "life/bar_cont.h"
#include "life/fates.h"
#include "life/time_buff.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/quest_defaults.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"
#include "shops/checkout.h"

int QuestControll::Goal_Clothes = 0, QuestControll::Goal_Hair = 0, QuestControll::Goal_Pet = 0,
    QuestControll::Goal_Car = 0, QuestControll::Goal_Friend = 0, QuestControll::Goal_Spec = 0,
    QuestControll::Goal_Buff = 0, QuestControll::Goal_Study = 0, QuestControll::Goal_Alba = 0;
int QuestControll::M_Clothes = 0, QuestControll::M_Hair = 0, QuestControll::M_Pet = 0,
    QuestControll::M_Car = 0, QuestControll::M_Friend = 0, QuestControll::M_Spec = 0,
    QuestControll::M_Buff = 0, QuestControll::M_Study = 0, QuestControll::M_Alba = 0;
int Q_MoneyPref::Plus_Q_Money = 0;

namespace {
using L = LocalDataManager;
using Q = QuestControll;
using cashshop::Interactable;
using cashshop::Show;

constexpr float kPollSeconds = 0.1f;
// Row index of the car quest, the one row that pays gems instead of money.
constexpr int kCar = 3;

// One quest: its counter (and the owner's static that mirrors it, where that owner is here), goal and
// reward statics with their keys, the goal's step per claim and the reward after the first claim.
struct Quest {
    const char* handler;
    const char* counter;
    int* mirror;
    int* goal;
    const char* goalKey;
    int* reward;
    const char* rewardKey;
    int step;
    int nextReward;
};
// The row number is the quest's identity: it picks the entry in kQuestDefaults and in the scene's
// lists, and kCar must stay at the car's row. A step of 0, as the car has, keeps the goal
// unchanged after a claim; clothes with a goal of 4 go on to 8, 12 and so on.
const Quest kQuestTable[Q::kQuests] = {
    {"Btn_Clothes", "ClotheBuyOK", &s3_7::ClotheBuyOK, &Q::Goal_Clothes, "Goal_Clothes", &Q::M_Clothes,
     "M_Clothes", 4, 20000},
    {"Btn_Hair", "HairBuyOK", &s3_7::HairBuyOK, &Q::Goal_Hair, "Goal_Hair", &Q::M_Hair, "M_Hair", 4, 10000},
    {"Btn_Pet", "HowmanyPETOK", &s3_7::HowmanyPETOK, &Q::Goal_Pet, "Goal_Pet", &Q::M_Pet, "M_Pet", 50, 20000},
    {"Btn_Car", "CarBuyOK", &s3_7::CarBuyOK, &Q::Goal_Car, "Goal_Car", &Q::M_Car, "M_Car", 0, 5},
    {"Btn_Friend", "Q_P_Friendly", &PetPosition::Q_P_Friendly, &Q::Goal_Friend, "Goal_Friend", &Q::M_Friend,
     "M_Friend", 50, 10000},
    {"Btn_Spec", "Q_SpecN", &ButtonCont::Q_SpecN, &Q::Goal_Spec, "Goal_Spec", &Q::M_Spec, "M_Spec", 5,
     100000},
    {"Btn_Buff", "Q_BuffN", &TimeBuff::Q_BuffN, &Q::Goal_Buff, "Goal_Buff", &Q::M_Buff, "M_Buff", 5, 10000},
    {"Btn_Study", "Q_StudyN", &S2_4::Q_StudyN, &Q::Goal_Study, "Goal_Study", &Q::M_Study, "M_Study", 1,
     10000},
    {"Btn_Alba", "Q_AlbaN", &S2_4::Q_AlbaN, &Q::Goal_Alba, "Goal_Alba", &Q::M_Alba, "M_Alba", 1, 10000},
};

// The collection pets: the alert's number, the pet, the claim flag, the owned key, and the harp seal's
// raise of the four maxima.
struct Collection {
    int getPet;
    int pet;
    const char* flag;
    const char* owned;
    int maximaRaise;
};
// Collect takes the index here, 0 to 2, and picks the matching flag member and button by the same
// number, so the order must not change on its own.
constexpr Collection kCollections[] = {
    {1, 23, "int_half", "pet_23", 30},
    {2, 24, "int_wdradon", "pet_24", 0},
    {3, 26, "int_wolf", "pet_26", 0},
};
// The four maxima: save key and stored base.
const std::pair<const char*, float*> kMaxima[] = {{"hp_Maxpoint", &BarCont::hp_max},
                                                  {"mp_Maxpoint", &BarCont::mp_max},
                                                  {"int_Maxpoint", &BarCont::int_max},
                                                  {"happy_Maxpoint", &BarCont::happymax}};
// The graduation limits are compared with >=, the death limit with >, so the wolf opens at 85.
constexpr int kHalfGraduations = 5, kDragonGraduations = 10, kWolfDeaths = 84;
// Indexed by GetPet - 1, so the order follows the numbers in kCollections.
constexpr const char* kAlerts[] = {"你有一只小竖琴海豹!", "你有一条W型龙!", "你有一只蓝宝石狼!"};
constexpr const char* kIdolScene = "oxtt";
constexpr const char* kIdolLocked = "3年级开启";

static_assert(std::size(kQuestDefaults) == Q::kQuests, "one first-life goal for each quest");

// A goal or reward as saved; one that is missing or below 1 reads as the first life's, since a goal of 0
// would make the row claimable for ever at no pay.
int Stored(const char* key, int firstLife) {
    const int value = L::GetInt(key, firstLife);
    return value < 1 ? firstLife : value;
}

// A scene list may hold fewer entries than there are quests; the null lets bars, labels and
// floaters of such a row be skipped.
template <class T>
T* At(const std::vector<pf::Ref<T>>& list, int i) {
    return i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
}  // namespace

int QuestControll::Counter(int quest) {
    const int value = L::GetInt(kQuestTable[quest].counter);
    return value < 1 ? 0 : value;
}

void QuestControll::Start() {
    // The car goal is forced to 1 in the save too, since LoadGoals below reads it back from there.
    Goal_Car = 1;
    L::SetInt("Goal_Car", 1);
    for (const Quest& q : kQuestTable)
        if (q.mirror) *q.mirror = std::max(L::GetInt(q.counter), 0);
    // Has to come before Delay: the statics begin at 0, and any counter reaches a goal of 0, so
    // rows would light as claimable.
    LoadGoals();
    for (int i = 0; i < kQuests; ++i)
        if (pf::Label* l = At(Rewards, i))
            l->SetText(StringExtensions::Format("{0:n0}", i == kCar ? 5 : *kQuestTable[i].reward));
    Show(IdolBtn.get(), L::GetInt("idolOpen", 0) == 1);
    Delay();
    Setbuttons();
}

// With a count of 3 and a goal of 4 the bar stands at 0.75 and the label reads 3/4. A count beyond
// the goal fills the bar and no more, while the label still shows the real count, such as 6/4.
void QuestControll::Refresh(int quest) {
    const int c = Counter(quest);
    const int g = *kQuestTable[quest].goal;
    if (pf::Image* bar = At(Bars, quest))
        bar->SetFillAmount(c < 1 ? 0 : c > g ? 1 : static_cast<float>(c) / static_cast<float>(g));
    if (pf::Label* l = At(Progress, quest)) l->SetText(StringExtensions::Format("{0}/{1}", c, g));
    Interactable(At(Claims, quest), c >= g);
}

// The poll: each pass reads the counters afresh from the save, so progress made on other screens
// shows up here without a call from them. It keeps itself going through Again, so Start calls it
// once.
void QuestControll::Delay() {
    bool claimable = false;
    for (int i = 0; i < kQuests; ++i) {
        Refresh(i);
        claimable |= Counter(i) >= *kQuestTable[i].goal;
    }
    Invoke("Again", kPollSeconds);
    Show(Notice.get(), claimable);
}

// The counter is read from the save at the claim: a purchase made on this screen since the last poll is
// never overwritten by an older count.
void QuestControll::Claim(int quest) {
    const Quest& q = kQuestTable[quest];
    const int counter = Counter(quest);
    // The button's state can be a poll old, so the goal is tested again here.
    if (counter < *q.goal) return;
    // What exceeds the goal is kept for the next round: a count of 6 against a goal of 4 leaves 2,
    // and a step of 4 then makes the next goal 8.
    const int left = std::max(counter - *q.goal, 0);
    L::SetInt(q.counter, left);
    if (q.mirror) *q.mirror = left;
    *q.goal += q.step;
    // The car pays its fixed figure; the others pay the reward held before this claim, which is
    // only afterwards replaced by the later rate.
    const int paid = quest == kCar ? q.nextReward : *q.reward;
    // Set before Float, because the money floater made there takes its text from this static.
    Q_MoneyPref::Plus_Q_Money = paid;
    Float(quest, paid);
    if (quest == kCar)
        Wallet::AddGems(paid);
    else
        Wallet::AddMoney(paid);
    *q.reward = q.nextReward;
    if (pf::Label* l = At(Rewards, quest)) l->SetText(StringExtensions::Format("{0:n0}", q.nextReward));
    // Runs after goal and reward have changed, so the save holds the values for the next claim.
    SaveAll();
    Save();
    Refresh(quest);
}

// Purely visual: without a template or anchor the claim is still paid. The gem floater gets its
// text here, while the money floater fills in its own.
void QuestControll::Float(int quest, int amount) {
    pf::Template* t = quest == kCar ? gemPref : MoneyPref;
    pf::Object* anchor = At(Anchors, quest);
    if (!t || !anchor) return;
    pf::Object* copy = world().Instantiate(*t, anchor);
    copy->SetScale({1, 1});
    if (quest == kCar)
        if (auto* l = copy->GetInChildren<pf::Label>()) l->SetText("+" + std::to_string(amount));
}

void QuestControll::SaveAll() {
    for (const Quest& q : kQuestTable) {
        L::SetInt(q.goalKey, *q.goal);
        L::SetInt(q.rewardKey, *q.reward);
    }
    LoadGoals();
}

void QuestControll::LoadGoals() {
    for (int i = 0; i < kQuests; ++i) {
        const Quest& q = kQuestTable[i];
        *q.goal = Stored(q.goalKey, kQuestDefaults[i].goal);
        *q.reward = Stored(q.rewardKey, kQuestDefaults[i].reward);
    }
}

// A claim writes its own counter; the others are only brought in step with the save, since a static that
// another screen has not refreshed would otherwise write an older count over a newer one.
void QuestControll::Save() {
    for (const Quest& q : kQuestTable)
        if (q.mirror) *q.mirror = std::max(L::GetInt(q.counter), 0);
}

void QuestControll::Setbuttons() {
    int_half = L::GetInt("int_half");
    int_wdradon = L::GetInt("int_wdradon");
    const int endings = *life::GetFates().endingCount = L::GetInt("EndingCount");
    // A button opens only while its flag is 0, that is, until the pet has been collected.
    Interactable(Btn_half.get(), endings >= kHalfGraduations && int_half == 0);
    Interactable(Btn_wdragon.get(), endings >= kDragonGraduations && int_wdradon == 0);
    if (Endingcount_T) Endingcount_T->SetText(StringExtensions::Format("{0}/42", endings));
}

void QuestControll::OpenGrauQuest() {
    // Recounted at each opening, since the poll does not touch these buttons.
    Setbuttons();
    Show(Gradu_Quest.get(), true);
}

void QuestControll::OpenSuddenQuest() {
    const int deaths = *life::GetFates().deathCount = L::GetInt("Death_Count");
    if (Sudden_count_T) Sudden_count_T->SetText(StringExtensions::Format("{0}/89", deaths));
    int_wolf = L::GetInt("int_wolf");
    Interactable(btn_wolf.get(), deaths > kWolfDeaths && int_wolf == 0);
    Show(sad_Quest.get(), true);
}

// The harp seal's +30 goes to the stored bases: the child's talent is added when a maximum is read, so it
// must not be saved with them.
void QuestControll::Collect(int reward) {
    const Collection& c = kCollections[reward];
    // The saved flag makes the reward one-time: a second tap leaves before anything is granted.
    if (L::GetInt(c.flag) != 0) return;
    GetPet = c.getPet;
    L::SetInt("Pet_N", c.pet);
    Pet::Pet_N = L::GetInt("Pet_N");
    L::SetInt(c.flag, 1);
    (reward == 0 ? int_half : reward == 1 ? int_wdradon : int_wolf) = L::GetInt(c.flag);
    L::SetInt(c.owned, 1);
    if (c.maximaRaise)
        for (auto [key, base] : kMaxima) {
            // A stored maximum of 100 becomes 130; the static is then set from the save so that
            // both agree.
            L::SetFloat(key, L::GetFloat(key) + static_cast<float>(c.maximaRaise));
            *base = L::GetFloat(key);
        }
    L::SetInt("PetBuyOK", 1);
    s3_7::PetBuyOK = L::GetInt("PetBuyOK");
    // The same counter the pet quest uses, so a collected pet also brings that quest one nearer.
    L::SetInt("HowmanyPETOK", std::max(L::GetInt("HowmanyPETOK"), 0) + 1);
    s3_7::HowmanyPETOK = L::GetInt("HowmanyPETOK");
    L::SetInt("HowmanyPETOK2", L::GetInt("HowmanyPETOK2", 0) + 1);
    Interactable((reward == 0 ? Btn_half : reward == 1 ? Btn_wdragon : btn_wolf).get(), false);
    cashshop::RefreshFurnitureTiming(world());
    for (int i = 0; i < kQuests; ++i) Refresh(i);
    Showalert();
}

void QuestControll::Showalert() {
    pf::Object* parent = world().Find("1_2");
    if (pf::Template* t = pf::Resources::FindTemplate("Alert_window"); t && parent) {
        // GetPet stays set on this path for the window to read; only the toast path clears it
        // here.
        world().Instantiate(*t, parent);
        return;
    }
    // Until the alert window is there, a toast says the same.
    if (GetPet >= 1 && GetPet <= 3) Toast::Show(kAlerts[GetPet - 1], parent);
    GetPet = 0;
}

void QuestControll::OpenQuest() { Show(QuestScreen.get(), true); }

void QuestControll::CloseQuest() {
    Show(QuestScreen.get(), false);
    SaveAll();
}

void QuestControll::OpenRank() { Show(rank.get(), true); }
void QuestControll::OpenTreasure() { Show(treasurePanel.get(), true); }
void QuestControll::OpenActivityPanel() { Show(ActivityPanel.get(), true); }
void QuestControll::OpenAchievement() { Show(AchievementPanel.get(), true); }

void QuestControll::OpenOnlineAward() {
    Show(OnlineAwardPanel.get(), true);
    cashshop::CallOn(world(), "ButtonController(study)/furnBtn", "OnlineReward");
}

// The board's door to the idol career is the career's own scene, whose window goes home when it closes. The
// door shows only once the career is open; a tap that comes before is told when it opens.
void QuestControll::ToIdolScene() {
    if (L::GetInt("idolOpen", 0) != 1) {
        Toast::Show(kIdolLocked, world().Find("popups"));
        return;
    }
    // Goals and rewards are written before the scene that holds this board is left.
    SaveAll();
    world().LoadScene(kIdolScene);
}

void Q_MoneyPref::Start() {
    if (Text) Text->SetText(StringExtensions::Format("+{0:n0}G", Plus_Q_Money));
}

namespace {
const pf::Register<QuestControll> reg("QuestControll", [](pf::Binder<QuestControll>& b) {
    using C = QuestControll;
    b.Field("Bars", &C::Bars);
    b.Field("Progress", &C::Progress);
    b.Field("Rewards", &C::Rewards);
    b.Field("Claims", &C::Claims);
    b.Field("Anchors", &C::Anchors);
    b.Field("MoneyPref", &C::MoneyPref);
    b.Field("gemPref", &C::gemPref);
    b.Field("Endingcount_T", &C::Endingcount_T);
    b.Field("Sudden_count_T", &C::Sudden_count_T);
    for (auto [n, field] : {std::pair{"QuestScreen", &C::QuestScreen},
                            {"Notice", &C::Notice},
                            {"rank", &C::rank},
                            {"treasurePanel", &C::treasurePanel},
                            {"ActivityPanel", &C::ActivityPanel},
                            {"OnlineAwardPanel", &C::OnlineAwardPanel},
                            {"AchievementPanel", &C::AchievementPanel},
                            {"IdolBtn", &C::IdolBtn},
                            {"Btn_half", &C::Btn_half},
                            {"Btn_wdragon", &C::Btn_wdragon},
                            {"Gradu_Quest", &C::Gradu_Quest},
                            {"sad_Quest", &C::sad_Quest},
                            {"btn_wolf", &C::btn_wolf}})
        b.Field(n, field);
    // Each table row brings its own handler name. The index is captured by value, since a handler
    // runs after the loop has ended.
    for (int i = 0; i < C::kQuests; ++i)
        b.Handler(kQuestTable[i].handler, pf::ArgKind::None, [i](C& q, const std::string&) { q.Claim(i); });
    // Again is listed with the buttons' handlers because Delay schedules it by that name.
    for (auto [n, fn] : {std::pair{"btn_gethalf", &C::btn_gethalf},
                         {"btn_getdragon", &C::btn_getdragon},
                         {"btn_getwolf", &C::btn_getwolf},
                         {"OpenGrauQuest", &C::OpenGrauQuest},
                         {"OpenSuddenQuest", &C::OpenSuddenQuest},
                         {"OpenQuest", &C::OpenQuest},
                         {"CloseQuest", &C::CloseQuest},
                         {"OpenRank", &C::OpenRank},
                         {"OpenTreasure", &C::OpenTreasure},
                         {"OpenActivityPanel", &C::OpenActivityPanel},
                         {"OpenOnlineAward", &C::OpenOnlineAward},
                         {"OpenAchievement", &C::OpenAchievement},
                         {"ToIdolScene", &C::ToIdolScene},
                         {"Again", &C::Again}})
        b.Handler(n, fn);
});
const pf::Register<Q_MoneyPref> regFloat("Q_MoneyPref", [](pf::Binder<Q_MoneyPref>& b) {
    b.Field("Text", &Q_MoneyPref::Text);
});
}  // namespace
