/*
 * Runs the home screen's buttons and the windows they open. Start loads the saved settings and
 * shows them on the switches; from then on FixedUpdate decides at each physics step which menu
 * buttons can be pressed, from the month, the remaining time points and the tutorial and
 * graduation flags. Taps arrive as handlers registered by name at the end, and most of them show a
 * window, write a setting or pass a call on to another scene object by name. Settings are written
 * to the save and mirrored in static fields that other classes can read, so the two have to change
 * together.
 */
#include "home/home_hub.h"

#include "home/cars.h"
#include "home/home_menu.h"
#include "home/hub_windows.h"
#include "home/store_manager.h"
#include "life/bar_cont.h"
#include "life/event_cont.h"
#include "life/text_up.h"
#include "online/network_control.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "settings.h"
#include "shell/audio_cont.h"
#include "shell/cash_shop_return.h"
#include "shell/local_data_manager.h"
#include "shell/tutorial_state.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

int ButtonCont::Q_SpecN = 0;
int ButtonCont::Q_Clicker = 0;
int ButtonCont::Vibrate_int = 0;
int ButtonCont::pinix_pet = 0;

namespace {
using L = LocalDataManager;
constexpr int kPresentGems = 200;
// The tour's end hands out the welcome present through the shell, which does not include the hub.
const bool presentHooked = (ButtonContStatics::givePresent = &ButtonCont::GivePresent, true);
constexpr int kSpecialCounters = 4;
const pf::Color kWhite{1, 1, 1, 1};
const pf::Color kExamRed{0.99215686f, 0.18431373f, 0.17254902f, 1};
const pf::Color kBlack{0, 0, 0, 1};
const pf::Vec2 kPresentPosition{-3, 47};

// The special study entries: handler, each need at least, money at least, the activity they open.
struct SpecialEntry {
    const char* handler;
    int stat;
    int64_t money;
    int eventN;
    // False skips the need and money check, so that entry opens without conditions.
    bool gated;
};
// The row number is what EnterSpecial receives. Handlers are registered from this same table, so
// rows can be added or moved without touching the registration.
constexpr SpecialEntry kSpecialEntries[] = {
    {"ToeicEventbutton", 15, 0, 1, true},       {"ContestEventbutton", 25, 0, 2, true},
    {"ToeicEventbutton1", 15, 500000, 3, true}, {"ToeicEventbutton2", 15, 500000, 4, true},
    {"ToeicEventbutton3", 0, 0, 5, false},
};
constexpr int64_t kCouponMoney = 10000000;

// These helpers accept null, so a button or window that the scene leaves unset is passed over.
void Interactable(pf::Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->Get<pf::Button>()) b->SetInteractable(on);
}
void Show(pf::Object* o, bool on) {
    if (o) o->SetActive(on);
}
void Tint(pf::Object* o, pf::Color c) {
    if (!o) return;
    if (auto* img = o->Get<pf::Image>()) img->SetColor(c);
}
// Runs a handler on the first component of the named object that has it; nothing when the object is absent.
bool CallOn(pf::World& world, const char* objectName, const char* handler, const std::string& arg = "") {
    pf::Object* o = world.Find(objectName);
    if (!o) return false;
    for (auto& c : o->components())
        if (c->CallHandler(handler, arg)) return true;
    // Also reached when the object exists but none of its components has the handler. SetSound
    // relies on this result to choose its fallback.
    return false;
}
int Month() { return L::GetInt("OneMonth"); }
}  // namespace

// ---- start-up

void ButtonCont::Create() {
    Particle_int = L::GetInt("Particle_int");
    Vibrate_int = L::GetInt("Vibrate_int");
}

// The order matters: the tutorial event flag and `present` are loaded before the gift test that
// reads them.
void ButtonCont::Start() {
    pinix_pet = L::GetInt("pinix_pet");
    scene_controll_2::Testcomplete = L::GetInt("Testcomplete");
    EventPopup::nomorepop_c = L::GetInt("nomorepop_c");
    TutorialCont::Tutoint_event = L::GetInt("Tutoint_event");
    present = L::GetInt("present");
    // The welcome gift is for a finished tutorial whose event flag is still 0, outside December,
    // before graduation, and when it was not given yet. GivePresent sets `present`, which closes
    // this path at later starts.
    if (TutorialCont::Tutorial_Int == 1 && TutorialCont::Tutoint_event == 0 && Month() != 12 &&
        L::GetInt("GraduEnd_OK") != 1 && present == 0)
        GivePresent(world());
    if (TutorialCont::Tutorial_Int == 0) Interactable(UnistreetBtn.get(), false);
    // Any saved value other than 1, including a missing one, counts as sound on and is then saved
    // as 2.
    if (L::GetInt("Mute_b") == 1)
        audioMUTE();
    else
        audioPlay();
    BarCont::point = L::GetFloat("point");
    // b_Vibrate and b_Particle are true when the switch shows "off", the reverse of what their
    // names suggest. Here any nonzero value counts as off; for particles it has to be exactly 1.
    b_Vibrate = Vibrate_int != 0;
    SetPicture(VibrateBtn.get(), b_Vibrate ? N_Vibrate : Y_Vibrate);
    CarCont::Careffect = L::GetInt("Careffect");
    SetPicture(CareffectBtn.get(), CarCont::Careffect != 0 ? N_careffect : Y_careffect);
    b_Particle = Particle_int == 1;
    SetPicture(ParticleBtn.get(), b_Particle ? N_Particle : Y_Particle);
    if (L::GetInt("Tutorial_Int") == 1 && !showOneTime) {
        // Set before the notice opens, so a later Start that finds the flag still set does not
        // open it again.
        showOneTime = true;
        ShowNotice();
    }
}

// Does not test `present` itself, so a caller must do that or the gems are paid again. The window
// is optional: without its template the gems are still added, for example 50 becoming 250.
void ButtonCont::GivePresent(pf::World& world) {
    if (pf::Template* t = pf::Resources::GetTemplate("Freegem200")) {
        pf::Object* gift = world.Instantiate(*t, world.Find("eventpop_prt"));
        gift->SetAnchoredPosition(kPresentPosition);
    }
    Wallet::SaveGems(Wallet::LoadGems() + kPresentGems);
    Wallet::Refresh();
    L::SetInt("present", 1);
    present = 1;
}

void ButtonCont::SetPicture(pf::Object* button, const pf::Sprite* sprite) {
    // A missing picture leaves the current one in place, and the switch still works.
    if (!button || !sprite) return;
    if (auto* img = button->Get<pf::Image>()) img->SetSprite(sprite);
}

// ---- the menu, every physics step

void ButtonCont::SetMain(bool study, bool others) {
    // Study has its own flag because vacation and exams treat it opposite to the rest: vacation
    // closes study alone, a due exam leaves study alone open.
    Interactable(StudyBtn.get(), study);
    for (pf::Object* o : {AlbaBtn.get(), specupBtn.get(), ShoppingBtn.get(), UnistreetBtn.get(),
                          Btn_parking.get(), Btn_item.get(), menu_RentHouse.get()})
        Interactable(o, others);
}

// Works from the current state at each step, so a button enabled or disabled elsewhere is
// overruled at the next one. The special activities come first because they apply in every month,
// then graduation, which ends the step, then ordinary months and exam months.
void ButtonCont::FixedUpdate() {
    const bool toured = TutorialCont::Tutorial_Int == 1;
    if (toured) {
        const bool hearts = L::GetInt("Heart_N_Q") >= 1;
        pf::Object* special[kSpecialCounters] = {IlsangBtn.get(), VacaBtn.get(), IlsangBtn2.get(),
                                                 IlsangBtn3.get()};
        // The save counts these from 1 and the array from 0: special[0] belongs to "spec_num_1". A
        // button needs both a heart and a count above 0.
        for (int i = 0; i < kSpecialCounters; ++i)
            Interactable(special[i], hearts && L::GetInt("spec_num_" + std::to_string(i + 1)) > 0);
    }
    pf::Label* season = Vacaseason.get();
    if (L::GetInt("GraduBonus") == 1) {
        Tint(StudyBtn.get(), kWhite);
        Tint(specupBtn.get(), kWhite);
        if (season) {
            season->SetText(StringExtensions::Format("毕业"));
            season->SetColor(kBlack);
        }
        SetMain(false, true);
        // Has to follow SetMain, which has just enabled this button along with the others.
        Interactable(specupBtn.get(), false);
        // Leaving here also skips the ResetHeart call at the end, so a graduate's empty time
        // points do not trigger it.
        return;
    }
    const int month = Month();
    // Until the tutorial is finished, ordinary months leave the menu as it is, and the tutorial
    // can control the buttons itself.
    if (toured && month != 6 && month != 12) {
        // July and August show the summer label, January and February the winter one. In month 7
        // study is closed and the rest open; in month 3 everything is open.
        const bool vacation = month == 7 || month == 8 || month == 1 || month == 2;
        if (season) {
            season->SetText(vacation ? (month <= 2 ? "寒假" : "暑假") : "大学");
            season->SetColor(kBlack);
        }
        Tint(StudyBtn.get(), kWhite);
        SetMain(!vacation, true);
    }
    const bool spent = L::GetFloat("st") <= 0;
    if (month == 6 || month == 12) {
        // The exam is due once the time points of June or December are used up and the test is not
        // yet done. Study, tinted red, is then the one open main button; before that and
        // afterwards the month behaves like a normal one.
        if (spent && scene_controll_2::Testcomplete == 0) {
            tip22();
            if (season) season->SetText("考试");
            Tint(StudyBtn.get(), kExamRed);
            SetMain(true, false);
        } else {
            if (season) season->SetText("大学");
            Tint(StudyBtn.get(), kWhite);
            SetMain(true, true);
        }
    }
    // Repeats at each step while the time points stay at or below zero, so the handler has to
    // tolerate repeated calls.
    if (spent) CallOn(world(), "TimeController", "ResetHeart");
}

// Called at each step while an exam is due. While the monthly report is open it returns without
// setting _bTip, so the message waits and appears at the first step after the report is gone, then
// not again.
void ButtonCont::tip22() {
    pf::Object* report = world().Find("MonthlyReport");
    if (_bTip || report) return;
    _bTip = true;
    NetWorkControl::TipMsg2("本学期结束，准备考试！请点击左下角“考试”按钮。");
}

// ---- special study

void ButtonCont::eventScreen() {
    Show(EventScreen.get(), true);
    // During the tutorial, opening this screen is itself a step: panel 2 is created and advanced,
    // and panel 1 is removed.
    if (TutorialCont::Tutorial_Int == 0) {
        if (pf::Template* t = pf::Resources::GetTemplate("Tutorial/Tuto_2")) {
            pf::Object* panel = world().Instantiate(*t, world().Find("Bottom_parent"));
            panel->SetAnchoredPosition(kPresentPosition);
        }
        // The panel made just above is found under its template's name with "(Clone)" added, so
        // renaming the template breaks this call.
        CallOn(world(), "Tuto_2(Clone)", "NEXT");
        if (pf::Object* old = world().Find("Tuto_1(Clone)")) world().Destroy(old);
    }
}

// Both ways of closing the special study screen come through here, so the stored time is that of
// the latest closing.
void ButtonCont::SaveHeartClock() {
    L::SetString("LastTime", pf::device::FormatIsoTime(pf::device::Now()));
    CallOn(world(), "TimeController", "SaveClock");
}

void ButtonCont::GoBack() {
    Show(EventScreen.get(), false);
    if (pf::Object* child = world().Find("BackBtn_Child")) child->SetActive(false);
    SaveHeartClock();
}

// Unlike GoBack, which hides the back button's child itself, this way out runs the back button's
// own handler.
void ButtonCont::eventScreenCLOSE() {
    CallOn(world(), "BackBtn", "backbtnclick");
    Show(EventScreen.get(), false);
    SaveHeartClock();
}

// All four needs must reach `stat`, and the money must be in the wallet; nothing is spent here.
// With a limit of 15, needs of 14, 40, 40 and 40 are refused. When both conditions fail, the
// message names the needs.
bool ButtonCont::CheckSpecUP(int stat, int64_t money) {
    bool stats = true;
    for (const char* key : {"hp", "mp", "int", "happy"})
        stats &= L::GetFloat(key, 0) >= static_cast<float>(stat);
    const bool enough = Wallet::LoadMoney() >= money;
    if (stats && enough) return true;
    Toast::Show(!stats ? StringExtensions::Format("属性值不够{0}", stat)
                       : StringExtensions::Format("金币不够{0}", money),
                ThisParent.get());
    return false;
}

void ButtonCont::OpenSpecial(int eventN) {
    Show(SpectUpPanel.get(), true);
    Show(EventScreen.get(), false);
    CallOn(world(), "SpecUPPanel", "NextButtonFalse");
    // ToeicResult later reads this number to decide whether the points object is shown.
    EventCont::Event_N = eventN;
}

void ButtonCont::EnterSpecial(int entry) {
    const SpecialEntry& e = kSpecialEntries[entry];
    // For an ungated row CheckSpecUP is not called at all, so no refusal message can appear.
    if (!e.gated || CheckSpecUP(e.stat, e.money)) OpenSpecial(e.eventN);
}

void ButtonCont::ToeicResult() {
    Show(SpectUpPanel.get(), false);
    Show(SpecUPResultPanel.get(), true);
    // Activity 2, the contest entry, shows its result without the points object.
    if (EventCont::Event_N != 2) Show(Point_obj.get(), true);
    pf::Log("Event_N" + std::to_string(EventCont::Event_N));
}

// The result window's hook arms itself each time the window is shown, so closing it needs no arming.
void ButtonCont::CloesSpceUp() {
    Show(SpecUPResultPanel.get(), false);
    CallOn(world(), "BackBtn", "backbtnclick");
    // Hidden whatever the activity was; for activity 2 it was not shown by ToeicResult in the
    // first place.
    Show(Point_obj.get(), false);
    // Increments first, so the saved number already includes the window being closed.
    L::SetInt("Q_SpecN", ++Q_SpecN);
}

void ButtonCont::VacaResultClose() {
    CallOn(world(), "TextUP", "PlusST");
    CallOn(world(), "TextUP", "PlusMONEY");
}

// ---- settings

void ButtonCont::OpenSettingWin() { Show(SettingWindow.get(), true); }

// The coupon window is closed as well, so it cannot stay open after the settings are gone.
void ButtonCont::CloseSettingWin() {
    Show(SettingWindow.get(), false);
    Show(CouponWindow.get(), false);
}

// The sound setting: 1 muted, 2 on. The setting and the sound go together: the sources follow at once.
void ButtonCont::SetSound(int muteB) {
    AudioCont::Mute_b = muteB;
    // The object shown belongs to the other state: AudioMute is visible while sound is on,
    // AudioPlay while it is muted.
    Show(AudioMute.get(), muteB == 2);
    Show(AudioPlay.get(), muteB == 1);
    L::SetInt("Mute_b", muteB);
    // When no object takes the call, the setting is applied directly, so the sound still follows
    // the switch.
    if (!CallOn(world(), "AudioCont", muteB == 1 ? "_mute" : "Un_mute")) ApplyMuteSetting(muteB);
}

void ButtonCont::audioMUTE() { SetSound(1); }
void ButtonCont::audioPlay() { SetSound(2); }

// A settings switch: its picture, whether it shows "off", and its saved setting (1 off, 0 on), read back.
void ButtonCont::SetSwitch(pf::Object* button, const pf::Sprite* picture, bool& showsOff, bool off,
                           const char* key, int& setting) {
    SetPicture(button, picture);
    showsOff = off;
    L::SetInt(key, off ? 1 : 0);
    setting = L::GetInt(key);
}

// The flag tells what is shown now, and the tap does the opposite. With Vibrate_int 1 the flag is
// true, so Yes_vibrate runs, saves 0 and clears the flag.
void ButtonCont::Vibrate() { b_Vibrate ? Yes_vibrate() : No_vibrate(); }
void ButtonCont::No_vibrate() {
    SetSwitch(VibrateBtn.get(), N_Vibrate, b_Vibrate, true, "Vibrate_int", Vibrate_int);
}
void ButtonCont::Yes_vibrate() {
    SetSwitch(VibrateBtn.get(), Y_Vibrate, b_Vibrate, false, "Vibrate_int", Vibrate_int);
}
void ButtonCont::Particle() { b_Particle ? Yes_particle() : No_particle(); }
void ButtonCont::No_particle() {
    SetSwitch(ParticleBtn.get(), N_Particle, b_Particle, true, "Particle_int", Particle_int);
}
void ButtonCont::Yes_particle() {
    SetSwitch(ParticleBtn.get(), Y_Particle, b_Particle, false, "Particle_int", Particle_int);
}

void ButtonCont::Careffect() {
    // Decides from the saved value and not from a flag of its own. Values other than 0 and 1
    // change nothing.
    const int now = L::GetInt("Careffect");
    if (now == 1)
        Yes_careffect();
    else if (now == 0)
        No_careffect();
}

// The car effect: 0 on, 1 off (the owned cars then save no time); the cars recompute their effect.
void ButtonCont::SetCarEffect(int value, const pf::Sprite* picture) {
    L::SetInt("Careffect", value);
    // Updated before Seteffect is called, so the recalculation can already use the new value.
    CarCont::Careffect = L::GetInt("Careffect");
    CallOn(world(), "CarCont", "Seteffect");
    SetPicture(CareffectBtn.get(), picture);
}

void ButtonCont::Yes_careffect() { SetCarEffect(0, Y_careffect); }
void ButtonCont::No_careffect() { SetCarEffect(1, N_careffect); }

void ButtonCont::FacebookBtn() { pf::device::OpenUrl(settings::kSocialUrl); }
void ButtonCont::BlogBtn() { pf::device::OpenUrl(settings::kForumUrl); }
void ButtonCont::Twitter() { pf::device::OpenUrl(settings::kPersonUrl); }

void ButtonCont::OpenCouponWindow() {
    Show(CouponWindow.get(), true);
    if (auto* f = Coupon_Number.get()) f->SetText("");
}

void ButtonCont::Btn() {
    // The text is copied before the field is cleared; in the other order an empty code would be
    // sent. Without a store instance the entered code is dropped.
    std::string code = Coupon_Number ? Coupon_Number->text() : "";
    if (auto* f = Coupon_Number.get()) f->SetText("");
    // The gift-code service sends the code and reports on the window itself.
    if (StoreManager* store = StoreManager::Instance.get()) store->SendActionCode(code, CouponWindow.get());
}

void ButtonCont::SetFalseNotice() {
    Show(Putnumbernotice.get(), false);
    if (auto* f = Coupon_Number.get()) f->SetText("");
}

void ButtonCont::Closecoupon() { Show(world().Find("CouponWindow"), false); }

void ButtonCont::CheckCoupon() {
    // A developer's gift: bound to no control of the game.
    Popup("GetPinix", world().Find("CouponWindow"));
    L::SetInt("pinix_pet", 1);
    pinix_pet = L::GetInt("pinix_pet");
    // Tested before the next line sets the key to 1, so AdoptSetfalse runs only if no pet was
    // owned until now.
    if (L::GetInt("PetBuyOK") == 0) CallOn(world(), "ReportCont", "AdoptSetfalse");
    L::SetInt("PetBuyOK", 1);
    L::SetInt("Pet_N", 20);
    L::SetInt("pet_20", 1);
    CallOn(world(), "RoomController/Pet", "PetOnOFF");
    CancelInvoke();
    CallOn(world(), "PetController", "Begin");
    Wallet::AddMoney(kCouponMoney);
}

void ButtonCont::Reallychangeroom() {
    pf::Template* t = pf::Resources::GetTemplate("ResetRoomReally");
    if (t) world().Instantiate(*t, SettingWindow.get());
}

void ButtonCont::ButtonRebuild() { Show(ReallyObject.get(), true); }
void ButtonCont::ButtonRebuildNo() { Show(ReallyObject.get(), false); }

void ButtonCont::ButtonRebuildYes() {
    // Both windows are hidden before the rebirth window opens, so they do not stay up along with
    // it.
    Show(ReallyObject.get(), false);
    Show(SettingWindow.get(), false);
    // The confirmation promises the way to a new life: the rebirth window.
    CallOn(world(), "SuddenDeathCont", "OpenRebirthWin");
}

void ButtonCont::ButtonRelogin() { world().LoadScene("Start"); }
void ButtonCont::GstarStartagain() { world().LoadScene("Start"); }

// ---- other windows

pf::Object* ButtonCont::Popup(const char* templateName, pf::Object* under) {
    // Returns null when the template is missing, so callers that use the result must test it. A
    // null `under` places the window below ThisParent.
    pf::Template* t = pf::Resources::GetTemplate(templateName);
    if (!t) return nullptr;
    return world().Instantiate(*t, under ? under : ThisParent.get());
}

// Above the settings window, from which it can also be opened.
void ButtonCont::ShowNotice() { Popup("notice", world().Find("Top_parent")); }
void ButtonCont::OpenGame1() {
    pf::Object* entry = Popup("opengame2");
    // The entry window is handed the scene's TextUP component, since it is created at run time and
    // has no scene links of its own to it.
    if (auto* win = entry ? entry->Get<CatchGameEntry>() : nullptr)
        win->SetParent(ThisParent.get(), world().FindComponent<TextUP>());
}

// The player's avatar in the room, found by its tag: its object's name is not the tag.
namespace {
void CallOnAvatar(pf::World& world, const char* handler) {
    // Stops at the first component that accepts the handler, so it runs once even if several have
    // it.
    if (pf::Object* avatar = world.FindWithTag("char"))
        for (auto& c : avatar->components())
            if (c->CallHandler(handler)) return;
}
}  // namespace

void ButtonCont::OpenOXTT() {
    // The window stays locked until "idolOpen" is nonzero; a missing key counts as locked.
    if (L::GetInt("idolOpen", 0) == 0) {
        Toast::Show("3年级开启", ThisParent.get());
        return;
    }
    pf::Object* window = Popup("newui/rail/idol");
    auto* idol = window ? window->Get<IdolWindow>() : nullptr;
    // Leaves before StopMove: the avatar is released by the window's end call, so without a window
    // it would stand still for good.
    if (!idol) return;
    CallOnAvatar(world(), "StopMove");
    window->SetLocalPosition({0, 0});
    window->SetScale({1, 1});
    // The avatar stands still while the window is open and walks again once it is gone.
    pf::World* w = &world();
    // Captures the world and not this hub, so the callback does not depend on the hub still
    // existing when the window closes.
    idol->SetEndCall([w] { CallOnAvatar(*w, "ReStart"); });
}

void ButtonCont::OpenItemBuffWin() {
    if (itemBuffWindow) world().Instantiate(*itemBuffWindow, ThisParent.get());
}

void ButtonCont::OpenPhotoWin() { Popup("Display/photoalbum"); }
void ButtonCont::Graduwin() { Show(Graduwindow.get(), true); }
void ButtonCont::TESTABROADWINDOW() { Show(Abroad.get(), true); }
void ButtonCont::OnlineReward() {
    if (StoreManager* store = StoreManager::Instance.get()) store->CheckVip();
}

void ButtonCont::GotoCashScreen() {
    // Set before the scene change, so the shop scene finds the name when it starts.
    CashContStatics::Scene_String = "newone";
    world().LoadScene("Cashshop");
    pf::Resources::UnloadUnused();
}

void ButtonCont::CloseEventWindow() {
    // The back button's handler runs first, while the manager still has its Window; that pointer
    // is cleared next, and the popup is destroyed last.
    CallOn(world(), "BackBtn", "backbtnclick");
    if (pf::Object* boss = world().FindWithTag("Boss"))
        if (auto* m = boss->Get<BossBackbtnManager>()) m->Window = nullptr;
    if (pf::Object* popup = world().Find("eventPopup(Clone)")) world().Destroy(popup);
}

void ButtonCont::SaveMoney() {
    L::SetString("final_money2", WalletStatics::money_Text);
    // Read back so that the text in memory is exactly what the save returns.
    WalletStatics::money_Text = L::GetString("final_money2");
}

void ButtonCont::SetLimitTimeLabel(bool ready, const std::string& text) {
    pf::Object* b = limitTimeBtn.get();
    if (!b) return;
    // Child 1 is the part shown when the reward is ready, and child 0 holds the label. The counts
    // are tested so that a button with fewer children is still handled. When `ready` is true,
    // `text` is ignored in favour of the fixed label.
    if (b->childCount() > 1) b->child(1)->SetActive(ready);
    Interactable(b, ready);
    if (b->childCount() > 0)
        if (auto* l = b->child(0)->GetInChildren<pf::Label>()) l->SetText(ready ? "在线奖励" : text);
}

namespace {
const pf::Register<ButtonCont> reg("ButtonCont", [](pf::Binder<ButtonCont>& b) {
    using B = ButtonCont;
    // The first entry fixes the pair type and the others convert to it, so every field in this
    // list must have the same type. That is why the label, the input field and the pictures are
    // bound apart from it.
    for (auto [n, field] : {std::pair{"StudyBtn", &B::StudyBtn},
                            {"AlbaBtn", &B::AlbaBtn},
                            {"specupBtn", &B::specupBtn},
                            {"ShoppingBtn", &B::ShoppingBtn},
                            {"UnistreetBtn", &B::UnistreetBtn},
                            {"Btn_parking", &B::Btn_parking},
                            {"Btn_item", &B::Btn_item},
                            {"menu_RentHouse", &B::menu_RentHouse},
                            {"IlsangBtn", &B::IlsangBtn},
                            {"VacaBtn", &B::VacaBtn},
                            {"IlsangBtn2", &B::IlsangBtn2},
                            {"IlsangBtn3", &B::IlsangBtn3},
                            {"EventScreen", &B::EventScreen},
                            {"SpectUpPanel", &B::SpectUpPanel},
                            {"SpecUPResultPanel", &B::SpecUPResultPanel},
                            {"Point_obj", &B::Point_obj},
                            {"SettingWindow", &B::SettingWindow},
                            {"CouponWindow", &B::CouponWindow},
                            {"Putnumbernotice", &B::Putnumbernotice},
                            {"ReallyObject", &B::ReallyObject},
                            {"Graduwindow", &B::Graduwindow},
                            {"Abroad", &B::Abroad},
                            {"limitTimeBtn", &B::limitTimeBtn},
                            {"ThisParent", &B::ThisParent},
                            {"AudioMute", &B::AudioMute},
                            {"AudioPlay", &B::AudioPlay},
                            {"VibrateBtn", &B::VibrateBtn},
                            {"CareffectBtn", &B::CareffectBtn},
                            {"ParticleBtn", &B::ParticleBtn}})
        b.Field(n, field);
    b.Field("Vacaseason", &B::Vacaseason);
    b.Field("Coupon_Number", &B::Coupon_Number);
    for (auto [n, field] : {std::pair{"Y_Vibrate", &B::Y_Vibrate},
                            {"N_Vibrate", &B::N_Vibrate},
                            {"Y_careffect", &B::Y_careffect},
                            {"N_careffect", &B::N_careffect},
                            {"Y_Particle", &B::Y_Particle},
                            {"N_Particle", &B::N_Particle}})
        b.Field(n, field);
    b.Field("itemBuffWindow", &B::itemBuffWindow);
    // Handlers are called by these strings, from CallHandler among others, so a changed name must
    // be changed at its callers too; the compiler will not notice a mismatch.
    for (auto [n, fn] : {std::pair{"audioMUTE", &B::audioMUTE},
                         {"audioPlay", &B::audioPlay},
                         {"OpenGame1", &B::OpenGame1},
                         {"OpenOXTT", &B::OpenOXTT},
                         {"GoBack", &B::GoBack},
                         {"eventScreen", &B::eventScreen},
                         {"eventScreenCLOSE", &B::eventScreenCLOSE},
                         {"CloesSpceUp", &B::CloesSpceUp},
                         {"ToeicResultDelay", &B::ToeicResultDelay},
                         {"ToeicResult", &B::ToeicResult},
                         {"VacaResultClose", &B::VacaResultClose},
                         {"GotoCashScreen", &B::GotoCashScreen},
                         {"OpenSettingWin", &B::OpenSettingWin},
                         {"CloseSettingWin", &B::CloseSettingWin},
                         {"OpenItemBuffWin", &B::OpenItemBuffWin},
                         {"Vibrate", &B::Vibrate},
                         {"Yes_vibrate", &B::Yes_vibrate},
                         {"No_vibrate", &B::No_vibrate},
                         {"Careffect", &B::Careffect},
                         {"Yes_careffect", &B::Yes_careffect},
                         {"No_careffect", &B::No_careffect},
                         {"Particle", &B::Particle},
                         {"Yes_particle", &B::Yes_particle},
                         {"No_particle", &B::No_particle},
                         {"FacebookBtn", &B::FacebookBtn},
                         {"BlogBtn", &B::BlogBtn},
                         {"Twitter", &B::Twitter},
                         {"OpenCouponWindow", &B::OpenCouponWindow},
                         {"Btn", &B::Btn},
                         {"CheckCoupon", &B::CheckCoupon},
                         {"SetFalseNotice", &B::SetFalseNotice},
                         {"CloseEventWindow", &B::CloseEventWindow},
                         {"GstarStartagain", &B::GstarStartagain},
                         {"Graduwin", &B::Graduwin},
                         {"Closecoupon", &B::Closecoupon},
                         {"Reallychangeroom", &B::Reallychangeroom},
                         {"OnlineReward", &B::OnlineReward},
                         {"ButtonRebuild", &B::ButtonRebuild},
                         {"ButtonRelogin", &B::ButtonRelogin},
                         {"ButtonNotice", &B::ButtonNotice},
                         {"ButtonRebuildNo", &B::ButtonRebuildNo},
                         {"ButtonRebuildYes", &B::ButtonRebuildYes},
                         {"OpenPhotoWin", &B::OpenPhotoWin},
                         {"TESTABROADWINDOW", &B::TESTABROADWINDOW},
                         {"ShowNotice", &B::ShowNotice},
                         {"SaveMoney", &B::SaveMoney},
                         {"tip22", &B::tip22}})
        b.Handler(n, fn);
    // The lambda copies the row number, since the loop variable is gone by the time a button is
    // tapped.
    for (int i = 0; i < static_cast<int>(std::size(kSpecialEntries)); ++i)
        b.Handler(kSpecialEntries[i].handler, pf::ArgKind::None,
                  [i](B& hub, const std::string&) { hub.EnterSpecial(i); });
});
}  // namespace
