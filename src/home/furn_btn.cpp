/*
 * Carries a furniture use from the tap to its reward. Tap checks the need, locks the furniture and
 * starts two things that run side by side: the bar, which FixedUpdate fills, and a named timer
 * that ends in Complete. Complete spends time points and raises the need, while EndOfBar checks
 * for the end of the month and may trigger a random event. Charwork marks the running bar and
 * completing_ the outstanding timer; each is cleared by its own side. Start has to load the house
 * level and the bonuses before the gain is worked out.
 */
#include "home/furn_btn.h"

#include <charconv>

#include "home/cars.h"
#include "home/furn_cont.h"
#include "home/home_hub.h"
#include "home/home_links.h"
#include "home/room_cont.h"
#include "life/companion_state.h"
#include "life/cut_money_event.h"
#include "life/event_cont.h"
#include "life/fates.h"
#include "life/text_up.h"
#include "life/time_buff.h"
#include "life/time_cont.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/audio_cont.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "title/tutorial_state.h"

bool FurnBtn::Charwork = false;
float FurnBtn::st_decrease = 1, FurnBtn::Buff_minustime = 0;

namespace {

using HouseTables::Kind;
using L = LocalDataManager;

// One kind of use: what it restores and how it looks while it runs.
struct UseKind {
    // Of finds a row by the numeric value of its kind, so the rows of kKinds must stand in the
    // order of that enum.
    Kind kind;
    // The name of the handler that Tap passes to Invoke. It must match a name registered at the
    // end, or the use would not be completed.
    const char* completion;
    Need need;
    // The saved flag that Tap sets. Secondary pieces share the flag of the main one: table with
    // kitchen, bath with toilet, TV with desk.
    const char* tutoKey;
    // Whether the piece's own button is disabled while the use runs and enabled again by Complete.
    bool switchesPiece;
    // Whether finishing this use can move the tour on; set for bed, kitchen, toilet and desk.
    bool advancesTutorial;
    const char* label;
    // Index into Icon_sprite; Tap leaves the icon alone when the list is too short.
    int icon;
    uint32_t alertColour, barColour;
    const char* gainText;  // the TextUP method that shows the gain
};

constexpr uint32_t kRed = 0xfd2f2c, kGreenText = 0x76961f, kGreenBar = 0x98ea3f, kCyanText = 0x1d9aa5,
                   kCyanBar = 0x2ceefd, kPink = 0xed3b7e;

const UseKind kKinds[] = {
    {Kind::Bed, "Plushp_japan", Need::Hp, "I_Bed_Tuto", false, true, "睡觉中..", 0, kRed, kRed, "PlusHP"},
    {Kind::Kitchen, "Plusmp_japan", Need::Mp, "I_Kitchen_Tuto", true, true, "烹饪..", 1, kGreenText,
     kGreenBar, "PlusMP"},
    {Kind::Table, "Plusmp_Table_japan", Need::Mp, "I_Kitchen_Tuto", false, false, "吃饭..", 1, kGreenText,
     kGreenBar, "PlusMP"},
    {Kind::Toilet, "Plusint_japan", Need::Int, "I_Toilet_Tuto", false, true, "使用卫生间..", 2, kCyanText,
     kCyanBar, "PlusINT"},
    {Kind::Bath, "Plusint_bath_japan", Need::Int, "I_Toilet_Tuto", true, false, "洗澡..", 2, kCyanText,
     kCyanBar, "PlusINT"},
    {Kind::Desk, "Plushappy_japan", Need::Happy, "I_Desk_Tuto", true, true, "玩乐..", 3, kPink, kPink,
     "PlusHAPPY"},
    {Kind::TV, "Plushappy_TV_japan", Need::Happy, "I_Desk_Tuto", true, false, "看电视..", 3, kPink, kPink,
     "PlusHAPPY"},
};

const UseKind& Of(Kind kind) { return kKinds[static_cast<int>(kind)]; }

// The child-talent bonus type that adds to every furniture gain.
constexpr int kGainBonusType = 2;
constexpr float kAlertSeconds = 1.5f;
constexpr float kSpentPoints = 0.1f;   // at or below: the month is over
constexpr float kCoverPoints = 0.01f;  // at or below: the covers block the screen
constexpr int64_t kEventsAfterSeconds = 1800;
// Both ends are excluded. On a roll from 0 to 100 this band is hit about 0.2% of the time, or once
// in 500 rolls.
constexpr float kDeathBandFrom = 80, kDeathBandTo = 80.2f;
constexpr int kTipsGoneAfterUses = 3;
constexpr const char* kGiftEvent = "七夕礼物";
constexpr int kGiftMonth = 7;
constexpr float kGiftMostPoints = 70;

int64_t PlayedSeconds() {
    std::string text = L::GetString("playTime", "0");
    int64_t value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "1800" gives 1800, while "1800s" or an empty text gives
    // 0, which counts as not played long enough for events.
    return err == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void FurnBtn::Start() {
    I_Kitchen_Tuto = L::GetInt("I_Kitchen_Tuto");
    I_Bed_Tuto = L::GetInt("I_Bed_Tuto");
    I_Desk_Tuto = L::GetInt("I_Desk_Tuto");
    I_Toilet_Tuto = L::GetInt("I_Toilet_Tuto");
    RoomCont::Room_N = L::GetInt("Room_N");
    st_decrease = 1;
    // A use left running when the last home screen closed must not block this one, and the kept rebirth
    // bonus counts from the first use on.
    Charwork = false;
    completing_ = false;
    Buff_minustime = L::GetFloat("Buff_minustime", 0);
    SetRealestateplus();
    Setbuff();
    _Timecontroller.Reset(world().Find("TimeController"));
}

void FurnBtn::SetRealestateplus() {
    // Without a data manager the gain is just the base gain of the house.
    float bonus = L::Instance ? L::Instance->KidTalentPoint(kGainBonusType) : 0;
    realestateplus = HouseTables::BaseGain(RoomCont::Room_N) + bonus;
}

void FurnBtn::Setbuff() {
    PetStatics::Pet_N = L::GetInt("Pet_N");
    const TimeBuff::SpeedTier& t = TimeBuff::Tier();
    // Filltime is the share of the bar filled each second, so 0.5 fills it in two seconds.
    // Finishtime is the delay in seconds before Complete. They are separate values, and the bar
    // does not wait for the timer.
    Filltime = t.fill;
    Finishtime = t.finish;
    if (auto* source = object().Get<pf::AudioSource>()) source->pitch = t.pitch;
}

// Returns true only when a use has started. A tap during a running use changes nothing; a tap on a
// full need shows the alert for 1.5 seconds and is refused.
bool FurnBtn::Tap(Kind kind) {
    if (Busy()) return false;
    const UseKind& k = Of(kind);
    float need = HomeLinks::NeedValue(k.need), max = HomeLinks::NeedMax(k.need);
    if (need >= max && Alert_) {
        if (auto* text = Alert_->GetInChildren<pf::Label>()) text->SetColor(pf::Color::Hex(k.alertColour));
        Alert_->SetActive(true);
        Invoke("Alert_setfalse", kAlertSeconds);
    }
    // Stored before the refusal below, so a tap on a full need also counts as having tried this
    // furniture.
    L::SetInt(k.tutoKey, 1);
    if (!(need < max)) return false;

    // Both marks are set together, since the bar and the timer end independently.
    Charwork = true;
    completing_ = true;
    if (Charbar) Charbar->SetColor(pf::Color::Hex(k.barColour));
    if (bar_T) bar_T->SetText(StringExtensions::Format(k.label));
    if (Icon_Img && k.icon < static_cast<int>(Icon_sprite.size())) Icon_Img->SetSprite(Icon_sprite[k.icon]);
    if (Cahrbar_black) Cahrbar_black->SetActive(true);
    if (Char_gameobject) Char_gameobject->SetActive(false);
    SetRealestateplus();
    // The gain is fixed at the start: Complete reads this pending value and does not work it out
    // again.
    HomeLinks::PendingChange(k.need) = realestateplus;
    if (k.switchesPiece) SwitchPiece(kind, false);
    if (auto* source = object().Get<pf::AudioSource>()) {
        source->clip = pf::Resources::GetClip("Audio/Increase_bell_2");
        source->Play();
    }
    if (Alert_ && Alert_->activeSelf()) Alert_->SetActive(false);
    Invoke(k.completion, Finishtime);
    return true;
}

void FurnBtn::SwitchPiece(Kind kind, bool on) {
    // The desk's piece follows the bed level and the bath's follows the toilet level; the kitchen
    // and the TV follow the kitchen level.
    int index = kind == Kind::Desk   ? FurnCont::Bed_N
                : kind == Kind::Bath ? FurnCont::Toilet_N
                                     : FurnCont::Kitchen_N;
    auto name = HouseTables::SwitchedPiece(kind, RoomCont::Room_N, index);
    // Some combinations name no piece, and a named one may be absent from the scene; both simply
    // leave no button to switch.
    if (!name) return;
    pf::Object* piece = world().Find(*name);
    if (auto* button = piece ? piece->Get<pf::Button>() : nullptr) button->SetInteractable(on);
}

void FurnBtn::Complete(Kind kind) {
    const UseKind& k = Of(kind);
    completing_ = false;
    // Pieces without a pose have no figure to take away.
    Actingchar_object.Reset(world().Find("ActingChar(Clone)"));
    if (Actingchar_object) world().Destroy(Actingchar_object.get());
    if (k.advancesTutorial && TutorialCont::Tutorial_Int == 0) Tuto_0();
    SpendTimePoints();

    // Read again rather than kept from Tap, because the need may have changed while the use ran.
    // If it is full by now, it is set to its maximum and no gain is shown, though the time points
    // are already spent.
    float need = HomeLinks::NeedValue(k.need), max = HomeLinks::NeedMax(k.need);
    if (need >= max) {
        HomeLinks::SetNeed(k.need, max);
    } else {
        // The need gets the whole gain, truncated; the stat bars clamp it on their next step.
        float amount = static_cast<float>(static_cast<int>(HomeLinks::PendingChange(k.need)));
        HomeLinks::SetNeed(k.need, need + amount);
        L::SetFloat(HomeLinks::NeedKey(k.need), HomeLinks::NeedValue(k.need));
        // The whole amount rises over the room, then the pending change (fraction included) by its bar.
        ShowGainOverRoom(k.need, amount);
        HomeLinks::CallOn(_TextUp.get(), "TextUP", k.gainText);
    }
    // Undoes the switch made by Tap; without it the piece would stay untappable.
    if (k.switchesPiece) SwitchPiece(kind, true);
    Sound();
}

void FurnBtn::ShowGainOverRoom(Need need, float amount) {
    // By need, in the order of `Need`.
    using RiseOverRoom = void (TextUP::*)(pf::Object*, float);
    static constexpr RiseOverRoom kRise[] = {&TextUP::PlusHP, &TextUP::PlusMP, &TextUP::PlusINT,
                                             &TextUP::PlusHAPPY};
    auto* texts = _TextUP ? _TextUP->Get<TextUP>() : nullptr;
    auto* hub = object().Get<ButtonCont>();
    if (texts && hub) (texts->*kRise[static_cast<int>(need)])(hub->ThisParent.get(), amount);
}

void FurnBtn::SpendTimePoints() {
    float st = HomeLinks::TimePoints();
    // With 0.1 points or fewer left nothing is charged, matching the limit at which CheckSt ends
    // the month.
    if (!(st > kSpentPoints)) return;
    float d = st_decrease;
    // Cars and the kept bonus each take their share of the full cost, so they add up rather than
    // multiply. With a cost of 1, cars at 0.1 and a bonus of 0.2, the use costs 1 - 0.1 - 0.2 =
    // 0.7.
    float cost = d - d * CarCont::all_car_effect - d * Buff_minustime;
    HomeLinks::SetTimePoints(st - cost);
    L::SetFloat("st", HomeLinks::TimePoints());
    // Holds the change as a negative number, -0.7 in that example, and is set before PlusST is
    // called.
    EventCont::Plus_ST = -cost;
    HomeLinks::CallOn(_TextUP.get(), "TextUP", "PlusST");
}

void FurnBtn::FixedUpdate() {
    if (!Charbar) return;
    float fill = Charbar->fillAmount();
    // Each step is in one of three states: filling, just full, or idle. While the bar fills, the
    // covers are put up and the early return keeps ApplyCovers from taking them down.
    if (Charwork && fill >= 0 && fill < 1) {
        Charbar->SetFillAmount(fill + Filltime * pf::Time::fixedDeltaTime());
        for (auto& cover : Canttouchimage)
            if (cover) cover->SetActive(true);
        return;
    }
    // Runs once for each use, because EndOfBar clears Charwork and the next step falls through to
    // the idle part.
    if (Charwork) {
        EndOfBar();
        return;
    }
    // An idle bar is emptied, so that the next use starts from 0 and not from a full bar.
    Charbar->SetFillAmount(0);
    ApplyCovers();
}

void FurnBtn::EndOfBar() {
    CheckSt();
    Charwork = false;
    if (Cahrbar_black) Cahrbar_black->SetActive(false);
    TriggerCutMoneyEvent();
    int uses = L::GetInt(FurnCont::clickFurnNun, 0) + 1;
    L::SetInt(FurnCont::clickFurnNun, uses);
    // The first two uses leave the tip alone; from the third on it is closed.
    if (uses < kTipsGoneAfterUses || !object().parent()) return;
    if (pf::Object* furniture = object().parent()->FindChild("FurnitureController"))
        if (auto* cont = furniture->Get<FurnCont>()) cont->CloseTip();
}

void FurnBtn::CheckSt() {
    if (HomeLinks::TimePoints() <= kSpentPoints) HomeLinks::CallOn(_Timecontroller.get(), "TimeCont", "Week");
}

void FurnBtn::ApplyCovers() {
    // With more than 0.01 points left, or with GraduBonus set, the covers come off.
    bool open = HomeLinks::TimePoints() > kCoverPoints || L::GetInt("GraduBonus") != 0;
    // Matters only once the points are gone. In months 6 and 12 covers 0 to 5 go up except number
    // 1, and later ones keep the state they had; in the other months all of them go up.
    bool examMonth = TimeCont::OneMonth == 6 || TimeCont::OneMonth == 12;
    for (size_t i = 0; i < Canttouchimage.size(); ++i) {
        pf::Object* cover = Canttouchimage[i].get();
        if (!cover) continue;
        if (open) {
            cover->SetActive(false);
        } else if (!examMonth) {
            cover->SetActive(true);
        } else if (i <= 5) {
            // In the exam months the study button stays free, so that the exam can still be sat.
            cover->SetActive(i != 1);
        }
    }
}

void FurnBtn::TriggerCutMoneyEvent() {
    if (PlayedSeconds() < kEventsAfterSeconds) return;
    // One roll decides everything: first the narrow sudden-death band, then which row of the event
    // list is hit.
    float r = pf::Random::Range(0.0f, 100.0f);
    if (r > kDeathBandFrom && r < kDeathBandTo) {
        *life::GetFates().nextMishap = pf::Random::Range(1, 50);
        HomeLinks::CallOn(world(), "SuddenDeathCont", "SuddenDeathCont", "SuddenDeath");
        return;
    }
    if (!TxtManager::Instance) return;
    float sum = 0;
    for (const eventMenu* row : TxtManager::Instance->GetEventList()) {
        float p = L::ParseFloat(row->percentage).value_or(0);
        bool gift = row->name.find(kGiftEvent) != std::string::npos;
        if (gift) {
            // Grade 2 in month 7 gives "event27", so the gift can be shown once for each grade.
            // The flag is stored only when the popup is asked for.
            monthEventKey = "event" + std::to_string(TimeCont::Grade) + std::to_string(TimeCont::OneMonth);
            bool takesPart = TimeCont::OneMonth == kGiftMonth && L::GetInt(monthEventKey) != 1 &&
                             HomeLinks::TimePoints() <= kGiftMostPoints;
            // Skipped before its share is added, so a gift that can't take part does not shift the
            // chances of the rows after it.
            if (!takesPart) continue;
        }
        // Halved percentages are added up until they pass the roll. Rows of 20 and 10 give sums of
        // 10 and 15, so a roll of 12 picks the second; a roll above the last sum picks none.
        sum += p * 0.5f;
        if (!(sum > r)) continue;
        // Counts the picks of this event to space out its popups. The first pick shows it and
        // stores 1, the second and third store 2 and 3, the fourth stores 0, and the fifth shows
        // it again.
        int waited = L::GetInt(row->name, 0) + 1;
        if (waited <= 1) {
            ShowLifeEvent(*row);
            if (gift) L::SetInt(monthEventKey, 1);
            L::SetInt(row->name, waited);
        } else {
            L::SetInt(row->name, waited >= 4 ? 0 : waited);
        }
        // The first row hit ends the search even if it is still waiting, so one use brings at most
        // one event.
        return;
    }
}

void FurnBtn::ShowLifeEvent(const eventMenu& row) {
    pf::Template* t = pf::Resources::GetTemplate("CutMoneyEvent");
    pf::Object* vek = world().Find("vek");
    // Without the template or the parent object no popup appears, yet the caller still counts the
    // pick.
    if (!t || !vek) return;
    pf::Object* popup = world().Instantiate(*t, vek);
    popup->SetLocalPosition({0, 0});
    popup->SetScale({1, 1});
    if (auto* mgr = popup->Get<CutMoneyEventMgr>()) mgr->Init(row);
}

void FurnBtn::Alert_setfalse() {
    if (Alert_) Alert_->SetActive(false);
}

void FurnBtn::Sound() {
    // Brings back the figure that Tap hid for the length of the use.
    if (Char_gameobject) Char_gameobject->SetActive(true);
    if (_SoundEffect_newone) _SoundEffect_newone->FurnitureButton();
}

// Called by Complete while the tutorial stands at step 0. The tour's image and button are enabled
// before NEXT is called; without a tour in the scene nothing happens.
void FurnBtn::Tuto_0() {
    pf::Object* tour = world().Find("Tuto_2(Clone)");
    if (!tour) return;
    if (auto* image = tour->Get<pf::Image>()) image->SetEnabled(true);
    if (auto* button = tour->Get<pf::Button>()) button->SetEnabled(true);
    HomeLinks::CallOn(tour, "Tuto_1", "NEXT");
}

namespace {
const pf::Register<FurnBtn> reg("FurnBtn", [](pf::Binder<FurnBtn>& b) {
    b.Field("_TextUp", &FurnBtn::_TextUp);
    b.Field("_SoundEffect_newone", &FurnBtn::_SoundEffect_newone);
    b.Field("Charbar", &FurnBtn::Charbar);
    b.Field("Cahrbar_black", &FurnBtn::Cahrbar_black);
    b.Field("bar_T", &FurnBtn::bar_T);
    b.Field("Icon_Img", &FurnBtn::Icon_Img);
    b.Field("Icon_sprite", &FurnBtn::Icon_sprite);
    b.Field("Canttouchimage", &FurnBtn::Canttouchimage);
    b.Field("Char_gameobject", &FurnBtn::Char_gameobject);
    b.Field("_TextUP", &FurnBtn::_TextUP);
    b.Field("Alert_", &FurnBtn::Alert_);
    b.Handler("Energy_HP_Button", &FurnBtn::Energy_HP_Button);
    b.Handler("Hungry_Mp_Button", &FurnBtn::Hungry_Mp_Button);
    b.Handler("Hungry_MP_Table_Button", &FurnBtn::Hungry_MP_Table_Button);
    b.Handler("Toilet_Int_Button", &FurnBtn::Toilet_Int_Button);
    b.Handler("Toilet_Int_bath_Button", &FurnBtn::Toilet_Int_bath_Button);
    b.Handler("Fun_Happy_Button", &FurnBtn::Fun_Happy_Button);
    b.Handler("Fun_Happy_TV_Button", &FurnBtn::Fun_Happy_TV_Button);
    // From here to Plushappy_TV_japan these are the names in the completion column of kKinds,
    // reached by timer; renaming one means changing both places.
    b.Handler("Plushp_japan", &FurnBtn::Plushp_japan);
    b.Handler("Plusmp_japan", &FurnBtn::Plusmp_japan);
    b.Handler("Plusmp_Table_japan", &FurnBtn::Plusmp_Table_japan);
    b.Handler("Plusint_japan", &FurnBtn::Plusint_japan);
    b.Handler("Plusint_bath_japan", &FurnBtn::Plusint_bath_japan);
    b.Handler("Plushappy_japan", &FurnBtn::Plushappy_japan);
    b.Handler("Plushappy_TV_japan", &FurnBtn::Plushappy_TV_japan);
    b.Handler("Setbuff", &FurnBtn::Setbuff);
    b.Handler("CheckSt", &FurnBtn::CheckSt);
    b.Handler("TriggerCutMoneyEvent", &FurnBtn::TriggerCutMoneyEvent);
    b.Handler("Alert_setfalse", &FurnBtn::Alert_setfalse);
    b.Handler("Sound", &FurnBtn::Sound);
    b.Handler("Tuto_0", &FurnBtn::Tuto_0);
});
}  // namespace
