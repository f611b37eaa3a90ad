/*
 * Lets the player open one of five boxes, adds the drawn tier to a bonus that lasts over lives,
 * and resets the save for a new life. Pick draws and calls Confirm, which shows the panel and
 * schedules Delay; that shows the result and has the screen reset the save. OKbtn brings Delay
 * forward if the reset is still due, then leaves for character selection. The static Item_N, 0
 * until a pick, ties the boxes and the screen together. A drawn bonus is only in memory until
 * ResetSave writes it.
 */
#include "endings/rebirth.h"

#include <cmath>

#include "activities/activity_scene.h"
#include "companions/pet_income.h"
#include "endings/graduate_cont.h"
#include "endings/sudden_death_cont.h"
#include "home/furn_btn.h"
#include "life/bar_cont.h"
#include "life/fee_cont.h"
#include "life/report_cont.h"
#include "life/time_cont.h"
#include "online/host_bridge.h"
#include "online/network_control.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

int RbirthItem::Item_N = 0;
// Box numbers start at 1 and index these arrays directly, so place 0 stays unused.
int RbirthItem::Item_N_F[kBoxCount + 1] = {};
float RbirthItem::Bonus[kBoxCount + 1] = {};
int RbirthItem::bonusmoney = 0;

namespace {

using L = LocalDataManager;

// Pet income, job pay, rent discount, furniture time cut and money. Boxes 2 and 3 grant what they draw.
const RebirthBox kBoxes[kBoxCount + 1] = {
    {"", false, {0, 0, 0}, "", ""},
    {"bonuspercent", false, {0.03f, 0.05f, 0.09f}, "宠物收入", "宠物赚的钱，以后每辈子都多分你一点。"},
    {"Buff_pluspay", false, {0.05f, 0.06f, 0.09f}, "打工工资", "老板发工资，以后每辈子都多给一点。"},
    {"bonussale", false, {0.03f, 0.05f, 0.10f}, "房租优惠", "房东收房租，以后每辈子都少收一点。"},
    {"Buff_minustime", false, {0.01f, 0.02f, 0.03f}, "家具省时", "用家具花的时间，以后每辈子都少一点。"},
    {"bonusmoney", true, {200'000, 500'000, 1'000'000}, "转世资金", "下辈子一落地，钱包就先鼓一点。"},
};

// The one box that grants a whole amount; the others grant shares such as 0.05.
constexpr int kMoneyBox = 5;
constexpr float kPickDelay = 2, kLeaveDelay = 8, kParticleRepeat = 1.2f;
constexpr float kFlashScale = 10, kResultScale = 4;
constexpr int kGrades = 4, kMonths = 12;
constexpr int kAdGems = 30;
constexpr int kGemCurrency = 1;

// A share as the boxes show it: 0.05 -> "5", 0.14 -> "14", never "5.0000001".
std::string Percent(float share) {
    // Rounding to hundredths of a percent removes the float error: a stored 0.05 is slightly more
    // than that, becomes 500 after scaling and rounding, and ends as 5.
    const double value = std::round(static_cast<double>(share) * 10000) / 100;
    // Two decimals are always written, so the trimming of zeros below stops at the point: "10.00"
    // becomes "10", not "1".
    std::string text = StringExtensions::Format("{0:n2}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// These boxes lower the rent and the furniture time, so their totals carry a minus.
bool Discount(int box) { return box == 3 || box == 4; }

void PanelText(pf::Object& panel, const char* child, const std::string& text) {
    if (pf::Object* o = panel.FindChild(child))
        if (auto* label = o->Get<pf::Label>()) label->SetText(text);
}

// Gives null when the template or the named parent is absent, so a layout without one of them just
// lacks that effect.
pf::Object* Copy(pf::World& world, pf::Template* t, const char* parent, float scale) {
    pf::Object* under = world.Find(parent);
    if (!t || !under) return nullptr;
    pf::Object* copy = world.Instantiate(*t, under);
    if (copy) copy->SetScale({scale, scale});
    return copy;
}

}  // namespace

namespace RebirthBoxes {

// A number outside 1..5 gets the empty entry 0, whose tiers are all 0, so callers can use the
// result without a range check.
const RebirthBox& Box(int box) { return kBoxes[box >= 1 && box <= kBoxCount ? box : 0]; }

std::string DrawText(int box, float value) {
    // Money is shown whole and grouped, 500000 as "500,000"; a share becomes a signed percentage,
    // 0.05 from box 2 as "+5%".
    if (Box(box).money) return StringExtensions::Format("{0:n0}", static_cast<int64_t>(value));
    return (box == 3 ? "-" : "+") + Percent(value) + "%";
}

// Shows what has built up over several lives, so draws of 0.05 and 0.10 from box 3 read "-15%".
std::string TotalText(int box, float total) {
    if (Box(box).money) return StringExtensions::Format("{0:n0}원", static_cast<int64_t>(total));
    return StringExtensions::Format(Discount(box) ? "-{0}%" : "+{0}%", Percent(total));
}

}  // namespace RebirthBoxes

// ---- the boxes

void RbirthItem::LoadBonuses() {
    for (int k = 1; k <= kBoxCount; ++k) {
        Item_N_F[k] = L::GetInt("Item_N_" + std::to_string(k));
        // Money is saved as an integer and shares as floats, so the getter must match the way
        // ResetSave writes the key.
        Bonus[k] =
            kBoxes[k].money ? static_cast<float>(L::GetInt(kBoxes[k].key)) : L::GetFloat(kBoxes[k].key);
    }
    // The exact money total is kept as an integer, since a float holds every whole number only up
    // to 16777216; Bonus[5] is its float copy.
    bonusmoney = L::GetInt("bonusmoney");
    PushBonuses();
}

// The screens that use the bonuses read them from their owners' statics.
void RbirthItem::PushBonuses() {
    // Must run after the totals change, or the other screens go on using the old ones. Money has
    // no line here because it is paid out rather than applied as a rate.
    PetPosition::bonuspercent = Bonus[1];
    S2_4::Buff_pluspay = Bonus[2];
    FeeCont::bonussale = Bonus[3];
    FurnBtn::Buff_minustime = Bonus[4];
}

// Adds one tier to the running total and returns just that tier for display. With 0.05 already in
// box 2, tier 2 returns 0.06 and leaves a total of 0.11. Nothing is saved here.
float RbirthItem::Draw(int box, int tier) {
    const float value = RebirthBoxes::Box(box).tiers[static_cast<size_t>(std::clamp(tier, 1, 3) - 1)];
    if (box == kMoneyBox) {
        bonusmoney += static_cast<int>(value);
        Bonus[box] = static_cast<float>(bonusmoney);
    } else if (box >= 1 && box <= kBoxCount) {
        Bonus[box] += value;
    }
    return value;
}

// Refreshes only the taken flags; the totals are left to LoadBonuses.
void RbirthItem::Create() {
    for (int k = 1; k <= kBoxCount; ++k) Item_N_F[k] = L::GetInt("Item_N_" + std::to_string(k));
}

void RbirthItem::Start() { Wallet::LoadMoney(); }

void RbirthItem::Pick() {
    if (Item_N != 0) return;  // one pick ends the screen
    // Claimed before anything else happens, because all boxes share this static and a tap on
    // another one must find it set.
    Item_N = Box;
    // Draw clamps the tier to 1..3, so the index into the three tiers stays in range whatever
    // comes in.
    const float value = Draw(Box, pf::Random::Range(1, 4));
    if (Box == kMoneyBox)
        Plus_buffmoney = static_cast<int>(value);
    else
        Plus_percentage = value;
    // The label list counts from 0 and the boxes from 1; a box without a label is still drawn.
    const size_t label = static_cast<size_t>(Box - 1);
    if (label < percentLabels.size() && percentLabels[label])
        percentLabels[label]->SetText(RebirthBoxes::DrawText(Box, value));
    Confirm();
}

void RbirthItem::Confirm() {
    ButtonSound();
    if (mybutton)
        if (auto* b = mybutton->Get<pf::Button>()) b->SetInteractable(false);
    // The panel says which bonus came out, how much, and what it does.
    const float drawn = Box == kMoneyBox ? static_cast<float>(Plus_buffmoney) : Plus_percentage;
    // Rebirth::FixedUpdate looks for this copy by name, so the OK and ad buttons appear only once
    // it is there.
    if (pf::Object* panel = Copy(world(), Panel, "Parent", 1)) {
        PanelText(*panel, "text",
                  StringExtensions::Format("箱子打开了！{0} {1}", RebirthBoxes::Box(Box).name,
                                           RebirthBoxes::DrawText(Box, drawn)));
        PanelText(*panel, "meaning", RebirthBoxes::Box(Box).meaning);
    }
    // Delay finds this flash by the name of its copy and removes it when the result comes.
    Copy(world(), WhiteImg, "canvas", kFlashScale);
    if (pf::Object* confetti = world().Find("Confetti(Clone)")) world().Destroy(confetti);
    Invoke("Delay", kPickDelay);
}

// Runs from the timer, or earlier when OKbtn calls it.
void RbirthItem::Delay() {
    // After an early call the timer would still fire and show a second result picture, so it is
    // cancelled first.
    CancelInvoke("Delay");
    Rebirth* screen = Rebirth::Find();
    const size_t result = static_cast<size_t>(Item_N - 1);
    // The picture goes under the screen's own holder, so hiding that holder in OKbtn hides the
    // picture too.
    if (screen && screen->resultParent && result < ResultImg.size() && ResultImg[result])
        if (pf::Object* picture = world().Instantiate(*ResultImg[result], screen->resultParent.get()))
            picture->SetScale({kResultScale, kResultScale});
    // From here on the drawn bonus is in the save and the old life is over.
    if (screen) screen->Reset();
    if (pf::Object* flash = world().Find("WhiteImg(Clone)")) world().Destroy(flash);
    YeahSound();
}

void RbirthItem::Play(const pf::AudioClip* clip) {
    auto* source = object().Get<pf::AudioSource>();
    if (source && clip) source->PlayOneShot(clip);
}

void RbirthItem::ButtonSound() { Play(Button_1); }

void RbirthItem::YeahSound() {
    Play(Yeah);
    Particle();
}

void RbirthItem::Particle() { Copy(world(), Particle_Pref, "Parent", 1); }

void RbirthItem::particleRepeat() { Invoke("Particle", kParticleRepeat); }

// ---- the screen

Rebirth* Rebirth::Find() {
    // The screen component sits on the object "Main Camera", so in a scene whose camera lacks it
    // the result is null.
    pf::World* world = pf::World::Current();
    pf::Object* o = world ? world->Find("Main Camera") : nullptr;
    return o ? o->Get<Rebirth>() : nullptr;
}

void Rebirth::Start() {
    // The static outlives the scene, and a pick left from an earlier rebirth would make every box
    // refuse the tap.
    RbirthItem::Item_N = 0;
    // The totals of earlier lives must be in memory before a draw, because Draw adds to them and
    // ResetSave writes the sum back.
    RbirthItem::LoadBonuses();
    if (title) title->SetActive(true);
    if (OK_btn) OK_btn->SetActive(false);
    if (pf::Object* canvas = world().Find("canvas"); canvas && ResultParent)
        resultParent = pf::Ref<pf::Object>(world().Instantiate(*ResultParent, canvas));
}

void Rebirth::FixedUpdate() {
    // The panel itself serves as the sign that a box was opened, so no further flag has to be kept
    // in step.
    const bool picked = world().Find("panel(Clone)") != nullptr;
    if (OK_btn) OK_btn->SetActive(picked);
    if (Adsbtn) Adsbtn->SetActive(picked && !adTaken_ && !leaving_);
}

// Two ways lead to the same reward: at once with the member card, or from the callback of the ad.
// Without a bridge nothing is paid and the button stays usable.
void Rebirth::AdsBtn() {
    if (adTaken_ || leaving_) return;
    // The second member card pays ad rewards without the ad.
    if (WholeClass::MemberLevve_2() == 1) return TakeAdReward();
    WholeClass* bridge = WholeClass::instance.get();
    if (!bridge) return pf::Log("rebirth: no host bridge");
    bridge->ShowRewardAd(*this, [this] { TakeAdReward(); });
}

void Rebirth::TakeAdReward() {
    // Tested again because the ad answers later, by which time the reward may already have been
    // paid.
    if (adTaken_) return;
    adTaken_ = true;
    Wallet::AddGems(kAdGems);
    Toast::Reward(kGemCurrency, StringExtensions::Format("+{0}", kAdGems));
    if (Adsbtn) Adsbtn->SetActive(false);
}

void Rebirth::OKbtn() {
    if (leaving_) return;
    // A second tap would otherwise schedule another scene change.
    leaving_ = true;
    // Pressed before the result came: the result and the reset come now, exactly once.
    if (!resetDone_)
        for (RbirthItem* box : world().FindComponents<RbirthItem>())
            if (box->Box == RbirthItem::Item_N) box->Delay();
    if (resultParent) resultParent->SetActive(false);
    if (SelectItem) SelectItem->SetActive(false);
    if (title) title->SetActive(false);
    // Index 0 is the man and 1 the woman; any saved value other than 1 shows the man.
    const size_t sex = L::GetInt("Sex") == 1 ? 1 : 0;
    for (size_t i = 0; i < passengers.size(); ++i)
        if (passengers[i]) passengers[i]->SetActive(i == sex);
    if (tip) tip->SetActive(true);
    // Leaves the tip and the figure on screen for eight seconds before the scene changes.
    Invoke("ReBirth", kLeaveDelay);
}

void Rebirth::ReBirth() { world().LoadScene("char_select"); }

void Rebirth::Reset() {
    // Without a pick there is no bonus to save, and a second run would count one more rebirth.
    if (resetDone_ || RbirthItem::Item_N == 0) return;
    resetDone_ = true;
    ResetSave(RbirthItem::Item_N);
}

// Ends the old life in the save and in the statics that mirror it, and writes the total of the
// opened box. The bonuses of the other boxes are not touched, which is how they last from life to
// life.
void Rebirth::ResetSave(int box) {
    // Counted up from the saved value, not from the static, and then stored in both.
    TimeCont::Rebirth = L::GetInt("Rebirth") + 1;
    L::SetInt("Rebirth", TimeCont::Rebirth);
    GraduateCont::GraduEnd_OK = 0;
    L::SetInt("GraduEnd_OK", 0);
    ReportCont::EveryPoint = 0;
    L::SetInt("EveryPoint", 0);
    L::SetInt("s1_1", 0);
    SuddenDeathCont::Rebirth_OK = 2;
    L::SetInt("Rebirth_OK", 2);
    L::SetInt("GraduBonus", 0);
    GraduateCont::GraduBonus = L::GetInt("GraduBonus");
    L::DeleteKey("EveryPoint");
    SuddenDeathCont::RestoreNeeds();
    BarCont::st = 100;
    L::SetFloat("st", BarCont::st);
    BarCont::point = 0;
    L::SetFloat("point", 0);
    L::SetInt("Clothes_N", 0);
    L::SetInt("Hair_N", 0);
    if (box >= 1 && box <= kBoxCount) {
        // The flag only says that the box was opened at some time; the amount has its own key, so
        // opening it again changes just the total.
        L::SetInt("Item_N_" + std::to_string(box), 1);
        RbirthItem::Item_N_F[box] = 1;
        if (box == kMoneyBox) {
            // Draw has already added the new amount, so this is the sum over all lives, not the
            // last draw.
            L::SetInt("bonusmoney", RbirthItem::bonusmoney);
            // Character creation writes the first money of the new life; the home pays the bonus on top.
            L::SetInt(RbirthItem::kMoneyDueKey, 1);
        } else {
            // Likewise the full total: 0.05 from before and a draw of 0.06 are saved as 0.11. The
            // push then makes it count without a reload.
            L::SetFloat(kBoxes[box].key, RbirthItem::Bonus[box]);
            RbirthItem::PushBonuses();
        }
    }
    L::SetInt("minushairpoint_W", 0);
    // Clears "score1-1" to "score4-2", one key for each semester of the four grades.
    for (int g = 1; g <= kGrades; ++g)
        for (int s = 1; s <= 2; ++s) L::SetInt("score" + std::to_string(g) + "-" + std::to_string(s), 0);
    // The new life begins in month 3 of the first semester of grade 1, as it does after a
    // graduation.
    L::SetInt("OneMonth", 3);
    L::SetInt("OneSemes", 1);
    L::SetInt("Grade", 1);
    L::SetInt("repeat", 0);
    L::SetInt("ExtensionOfGraduationDay", 0);
    for (int g = 1; g <= kGrades; ++g)
        for (int s = 1; s <= 2; ++s) L::SetInt(std::to_string(g) + std::to_string(s) + "jbp", 0);
    if (NetWorkControl::Instance) NetWorkControl::Instance->DeleAllTimeItem();
    for (int m = 1; m <= kMonths; ++m) L::SetInt("_month" + std::to_string(m), 0);
    for (const char* subject : {"S_class", "Y_class", "M_class", "E_class"}) L::SetInt(subject, 0);
    // The counters in memory are cleared with their keys, or the old classes would count in the
    // new life.
    S2_4::S_class = S2_4::Y_class = S2_4::M_class = S2_4::E_class = 0;
    L::SetInt("Testcomplete", 0);
    ReportCont::Grade_N = 0;
}

// ---- the kept-bonus panel

void Gradubuff::Enable() {
    // Reads the save each time the panel opens, so a bonus gained since then is shown.
    RbirthItem::LoadBonuses();
    for (int k = 1; k <= kBoxCount; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        // The label and holder lists count from 0 and may be shorter than the number of boxes;
        // missing entries are passed over.
        pf::Label* label = i < Bonus_T.size() ? Bonus_T[i].get() : nullptr;
        pf::Object* holder = i < parent.size() ? parent[i].get() : nullptr;
        const bool taken = RbirthItem::Item_N_F[k] == 1;
        if (label) {
            label->object().SetActive(taken);
            if (taken) label->SetText(RebirthBoxes::TotalText(k, RbirthItem::Bonus[k]));
        }
        // Enable may run many times, so an existing child named "locked" stops a second lock from
        // being laid over the first.
        if (!holder || taken || holder->FindChild("locked")) continue;
        auto lock = std::make_unique<pf::Object>("locked");
        lock->Add<pf::Image>()->SetSprite(pf::Resources::GetSprite(placeholder));
        // The holder takes ownership of the lock; the returned pointer is only borrowed to place
        // it.
        pf::Object* added = holder->AddChild(std::move(lock));
        added->SetSize({70, 70});
        added->SetAnchoredPosition({100, 0});
    }
}

namespace {

void BindBoxes(pf::Binder<RbirthItem>& b) {
    // Registers "Item1" to "Item5", all leading to Pick. Which box opens depends on the
    // component's own Box field, not on the number in the handler name.
    for (int k = 1; k <= kBoxCount; ++k)
        b.Handler("Item" + std::to_string(k), pf::ArgKind::None,
                  [](RbirthItem& c, const std::string&) { c.Pick(); });
}

const pf::Register<RbirthItem> regItem("RbirthItem", [](pf::Binder<RbirthItem>& b) {
    b.Field("Box", &RbirthItem::Box);
    b.Field("mybutton", &RbirthItem::mybutton);
    b.Field("percentLabels", &RbirthItem::percentLabels);
    b.Field("Panel", &RbirthItem::Panel);
    b.Field("WhiteImg", &RbirthItem::WhiteImg);
    b.Field("ResultImg", &RbirthItem::ResultImg);
    b.Field("Particle_Pref", &RbirthItem::Particle_Pref);
    b.Field("Button_1", &RbirthItem::Button_1);
    b.Field("Yeah", &RbirthItem::Yeah);
    BindBoxes(b);
    b.Handler("Confirm", &RbirthItem::Confirm);
    // Confirm schedules "Delay" by this text, so both must change together; the same holds for
    // "Particle", and for "ReBirth" of the screen below.
    b.Handler("Delay", &RbirthItem::Delay);
    b.Handler("ButtonSound", &RbirthItem::ButtonSound);
    b.Handler("YeahSound", &RbirthItem::YeahSound);
    b.Handler("Particle", &RbirthItem::Particle);
    b.Handler("particleRepeat", &RbirthItem::particleRepeat);
});

const pf::Register<Rebirth> regRebirth("Rebirth", [](pf::Binder<Rebirth>& b) {
    b.Field("SelectItem", &Rebirth::SelectItem);
    b.Field("title", &Rebirth::title);
    b.Field("tip", &Rebirth::tip);
    b.Field("OK_btn", &Rebirth::OK_btn);
    b.Field("Adsbtn", &Rebirth::Adsbtn);
    b.Field("ResultParent", &Rebirth::ResultParent);
    b.Field("passengers", &Rebirth::passengers);
    b.Handler("OKbtn", &Rebirth::OKbtn);
    b.Handler("AdsBtn", &Rebirth::AdsBtn);
    b.Handler("ReBirth", &Rebirth::ReBirth);
});

const pf::Register<Gradubuff> regBuff("Gradubuff", [](pf::Binder<Gradubuff>& b) {
    b.Field("Bonus_T", &Gradubuff::Bonus_T);
    b.Field("parent", &Gradubuff::parent);
    b.Field("placeholder", &Gradubuff::placeholder);
});

}  // namespace
