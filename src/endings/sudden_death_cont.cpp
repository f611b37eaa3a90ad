/*
 * Runs the death screen: decides whether an event may show, draws its picture and caption, records
 * it, and pays what the buttons give. StartEvent, AlbaDeath and GameOver put a number in a static
 * field, then the show method of that family asks KeptAway and hands over to ShowScreen.
 * ShowScreen leaves the shown event and rewardTaken_ behind for CloseAds and AdsBtn, while
 * GameOver prepares the refund that usegem pays. The records and calendar values are static copies
 * of the save, so Start has to load them before it hides hotspots or starts job mishaps.
 */
#include "endings/sudden_death_cont.h"
#include "looks/player_picture.h"

#include <algorithm>

#include "companions/lover.h"
#include "companions/pet.h"
#include "endings/rebirth.h"
#include "home/furn_cont.h"
#include "home/home_hub.h"
#include "home/home_menu.h"
#include "home/room_cont.h"
#include "life/bar_cont.h"
#include "life/fee_cont.h"
#include "life/report_cont.h"
#include "life/time_cont.h"
#include "online/host_bridge.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/audio_cont.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/checkout.h"
#include "title/tutorial_state.h"

// The number last started in each family: mishap, cause and job. These change even when the screen
// is then held back, so code that needs the event really on the screen uses shownFamily_ and
// shownNumber_ instead.
int SuddenDeathCont::SuddenDeath_N = 0;
int SuddenDeathCont::ReasonDeath_N = 0;
int SuddenDeathCont::OtherDeath_N = 0;
// Indexed by event number from 1, so slot 0 stays unused; 0 lets the event show, 1 marks it as
// shown.
int SuddenDeathCont::DeathF[kMishapCount + 1] = {};
int SuddenDeathCont::AlbaDeathF[kJobMishapCount + 1] = {};
int SuddenDeathCont::Death_Count = 0;
int SuddenDeathCont::SuddenDeahtPlusGem = 0;
// The refund for a game over: RealendingMoney sets it, usegem pays it and BtnRebirth drops it.
int SuddenDeathCont::SuddenDeahtPlusmoney = 0;
int SuddenDeathCont::Rebirth_OK = 0;
int SuddenDeathCont::Circle_main = 0;
int SuddenDeathCont::Circle_frust = 0;
int SuddenDeathCont::Circle_gradu = 0;

namespace {

// The amount is also written out in kGemLine, so the two have to change together.
constexpr int kCloseGems = 30;
constexpr int kAdGems = 60;
constexpr float kPetDelay = 10.0f;
constexpr float kCarDelay = 3.0f;
constexpr int kCarEvent = 35;
constexpr int kPetKindZeroEvent = 19;  // the one pet event that also keeps away from the panels
constexpr float kFullMonth = 100.0f;
constexpr int kCauseFailed = 2, kCauseExhausted = 3, kCauseRent = 6;
constexpr const char* kNeutralPicture = "SadEnding/_0";
constexpr const char* kNeutralCaption = "6-107";  // for a number that has no picture of its own
constexpr const char* kGemLine = "获得30宝石奖励。";

// A reference that was not set counts as not up, so a scene without one of the panels is not
// blocked by it.
bool Up(const pf::Ref<pf::Object>& o) { return o && o->activeInHierarchy(); }
void SetActive(const pf::Ref<pf::Object>& o, bool active) {
    if (o) o->SetActive(active);
}

// The last month of the last school year, with the month's time spent: the calendar is about to graduate.
bool LastJanuary(float timeLimit, bool testTime) {
    if (TimeCont::Grade != 4 || TimeCont::OneMonth != 1) return false;
    // With a limit of 0.01, an st of 0.005 counts as spent and 0.02 does not. Without testTime the
    // calendar alone decides.
    return !testTime || static_cast<float>(BarCont::st) <= timeLimit;
}

// Reads the level from the save, not from FurnCont's static copies. Line::None gives -1.
int FurnitureLevel(Line line) {
    switch (line) {
        case Line::Bed:
            return LocalDataManager::GetInt("Bed_N");
        case Line::Kitchen:
            return LocalDataManager::GetInt("Kitchen_N");
        case Line::Toilet:
            return LocalDataManager::GetInt("Toilet_N");
        case Line::None:
            break;
    }
    return -1;
}

// The screen shows the player's own figure: each picture comes in a man's and a woman's version.
std::string PictureName(DeathFamily family, int number) {
    // An event without a picture of its own falls back to the neutral one, and PlayerVersion then
    // picks the figure for either case.
    auto picture = DeathTable::Picture(family, number);
    const std::string base =
        picture ? "SadEnding/_" + std::to_string(*picture) : std::string(kNeutralPicture);
    return endings::PlayerVersion(base);
}

// Null when there is no current world or no AudioCont in it, so each caller tests the result
// before using it.
AudioCont* Music() {
    pf::World* world = pf::World::Current();
    return world ? world->FindComponent<AudioCont>() : nullptr;
}

}  // namespace

SuddenDeathCont* SuddenDeathCont::Find() {
    pf::World* world = pf::World::Current();
    pf::Object* o = world ? world->Find("SuddenDeathCont") : nullptr;
    return o ? o->Get<SuddenDeathCont>() : nullptr;
}

// Picture and caption share one number: picture 12 takes text "6-12". The result is empty while
// there is no TxtManager.
std::string SuddenDeathCont::Caption(DeathFamily family, int number) {
    if (!TxtManager::Instance) return {};
    auto picture = DeathTable::Picture(family, number);
    return TxtManager::Instance->GetTxt(picture ? "6-" + std::to_string(*picture)
                                                : std::string(kNeutralCaption));
}

void SuddenDeathCont::LoadRecords() {
    Death_Count = LocalDataManager::GetInt("Death_Count");
    for (int n = 1; n <= kMishapCount; ++n)
        DeathF[n] = LocalDataManager::GetInt("Death_" + std::to_string(n));
    for (int n = 1; n <= kJobMishapCount; ++n)
        AlbaDeathF[n] = LocalDataManager::GetInt("AlbaDeath_" + std::to_string(n));
}

// AlbaDeath and KeptAway hold the screen back while this is 0, so it is loaded here, ahead of the
// AlbaDeath call in Start.
void SuddenDeathCont::Create() { TutorialCont::Tutorial_Int = LocalDataManager::GetInt("Tutorial_Int"); }

// The order matters: calendar, house and records are loaded first, because SetFalseButton compares
// records and the house, and AlbaDeath tests the panels, the calendar and the records.
void SuddenDeathCont::Start() {
    pf::World& w = world();
    _Timecont = pf::Ref<pf::Object>(w.Find("TimeController"));
    // A panel already bound is kept; the search by name only fills an empty reference.
    if (!allreport) allreport = pf::Ref<pf::Object>(w.Find("reportScreen"));
    if (!MonthlyReport) MonthlyReport = pf::Ref<pf::Object>(w.Find("MonthlyReport"));
    if (!VacaImage) VacaImage = pf::Ref<pf::Object>(w.Find("VacaImage"));
    Death_Count = LocalDataManager::GetInt("Death_Count");
    TimeCont::OneMonth = LocalDataManager::GetInt("OneMonth");
    TimeCont::Grade = LocalDataManager::GetInt("Grade");
    TimeCont::OneSemes = LocalDataManager::GetInt("OneSemes");
    FurnCont::Toilet_N = LocalDataManager::GetInt("Toilet_N");
    FurnCont::Kitchen_N = LocalDataManager::GetInt("Kitchen_N");
    FurnCont::Bed_N = LocalDataManager::GetInt("Bed_N");
    // A life that never moved has no key and lives in house 1, as the bill has it.
    RoomCont::Room_N = std::max(1, LocalDataManager::GetInt("Room_N"));
    LoadRecords();
    s3_7::CarEnding = LocalDataManager::GetInt("CarEnding");
    PayRebirthMoney();
    SetFalseButton();
    AlbaDeath();
    // The pet of this visit, whichever start routine runs first; a save without the key has no pet.
    if (LocalDataManager::HasKey("Pet_N")) Pet::Pet_N = LocalDataManager::GetInt("Pet_N");
    const int pet = Pet::Pet_N;
    // Each unseen event of this pet is started by handler name after the same delay, so the names
    // must match those made in BindStarters. If several fall due together, StartEvent turns away
    // those that find the screen already up.
    for (const DeathEvent& e : DeathTable::Events())
        if (e.trigger == Trigger::Pet && e.petKind == pet && DeathF[e.event] == 0)
            Invoke("Death_" + std::to_string(e.event), kPetDelay);
    // There is no record test here, because StartEvent itself shows the event only while its
    // DeathF entry is 0.
    if (s3_7::CarEnding == 1) Invoke("Death_" + std::to_string(kCarEvent), kCarDelay);
    Circle_main = LocalDataManager::GetInt("Circle_main");
    SetActive(Circle_main_obj, Circle_main == 1);
}

// The money box of the last rebirth: paid once, on top of the first money the new life was given.
void SuddenDeathCont::PayRebirthMoney() {
    if (LocalDataManager::GetInt(RbirthItem::kMoneyDueKey) != 1) return;
    // The flag is cleared along with the payment, so the next Start pays nothing. The "bonusmoney"
    // total stays, since it is the bonus kept over rebirths.
    LocalDataManager::SetInt(RbirthItem::kMoneyDueKey, 0);
    Wallet::AddMoney(LocalDataManager::GetInt("bonusmoney"));
}

// ---- starters

void SuddenDeathCont::SetButtons(bool gameOver) {
    // Exactly one of the two buttons is switched on. The choice has to be made before ShowScreen
    // reads EndureUp, which decides the gem line and whether a reward is open.
    SetActive(Gameover_btn, gameOver);
    SetActive(Indure_btn, !gameOver);
}

// The common entry for numbered events. Game overs leave through their own methods; the others set
// the buttons and their family's number, and show the screen only if the event is unseen.
void SuddenDeathCont::StartEvent(int event) {
    if (event < 1 || event > kMishapCount) return;
    const DeathEvent& e = DeathTable::Event(event);
    switch (e.trigger) {
        case Trigger::None:
            return;
        case Trigger::GameOver:
            // GameOver sets its own buttons, refund and record test, so nothing below may run for
            // these causes.
            if (e.number == kCauseFailed) Death_14();
            if (e.number == kCauseExhausted) Death_16();
            if (e.number == kCauseRent) Death_23();
            return;
        case Trigger::Pet:
        case Trigger::Car:
            // KeptAway does not test the monthly report, so this event does it here. Leaving this
            // early also keeps the buttons and the stored number unchanged.
            if (e.event == kPetKindZeroEvent && (AnyPanelUp() || Up(MonthlyReport) ||
                                                 TutorialCont::Tutorial_Int == 0 || LastJanuary(0.01f, true)))
                return;
            // A delayed pet or car event must not replace a death screen the player is still
            // reading. The event is dropped for now, not queued.
            if (Up(SuddenDeathScreen)) return;
            break;
        case Trigger::Hotspot:
        case Trigger::Talk:
            break;
    }
    SetButtons(false);
    if (e.family == DeathFamily::Cause)
        ReasonDeath_N = e.number;
    else
        SuddenDeath_N = e.number;
    // ShowScreen records the event, so a second start gets no further than setting the buttons and
    // the number.
    if (DeathF[event] == 0) {
        SuddenDeahtPlusGem = e.tier;
        if (e.family == DeathFamily::Cause)
            ReasonSuddenDeath();
        else
            SuddenDeath();
    }
    // HideHotspot looks at the record itself: if KeptAway blocked the screen, the entry is still 0
    // and the spot stays for another try.
    if (e.trigger == Trigger::Hotspot) HideHotspot(event);
}

// Shows a mishap by number without StartEvent's record test, so a repeat is shown and counted
// again.
void SuddenDeathCont::SuddenDeath(int number) {
    SuddenDeath_N = number;
    SuddenDeath();
}

// Hides the spot of an event already seen, and returns true only if it switched one off. The
// furniture must stand at the event's own level: with Bed_N at 3, the spot of a level 2 bed event
// is left alone.
bool SuddenDeathCont::HideHotspot(int event) {
    const DeathEvent& e = DeathTable::Event(event);
    if (e.trigger != Trigger::Hotspot || DeathF[event] != 1) return false;
    if (FurnitureLevel(e.line) != e.level) return false;
    // Only events marked as tested are tied to a house; for the others the furniture level is
    // enough.
    if (e.tested && RoomCont::Room_N != e.house) return false;
    pf::Object* spot = world().Find("Death_" + std::to_string(event));
    if (!spot || !spot->activeInHierarchy()) return false;
    spot->SetActive(false);
    return true;
}

void SuddenDeathCont::SetFalseButton() {
    for (int event : DeathTable::HotspotOrder()) HideHotspot(event);
}

// Compares how often each job was done with the bands of the table and shows the mishaps not yet
// recorded.
void SuddenDeathCont::AlbaDeath() {
    int counts[kJobCount + 1] = {};
    for (int job = 1; job <= kJobCount; ++job)
        counts[job] = LocalDataManager::GetInt("AlbaDeath" + std::to_string(job));
    // While a panel is up, the tutorial value is 0 or the last month has run out, no band is
    // looked at and a death screen already open is closed.
    if (AnyPanelUp() || Up(MonthlyReport) || TutorialCont::Tutorial_Int == 0 || LastJanuary(0.01f, true)) {
        SetActive(SuddenDeathScreen, false);
        return;
    }
    for (const JobBand& band : DeathTable::JobBands()) {
        const int count = counts[band.job];
        // Both ends belong to the band, and a negative end leaves it open. A band from 10 to 19
        // takes 10 and 19 but not 20; from 10 to -1 takes 10 and everything above.
        if (count < band.from || (band.to >= 0 && count > band.to)) continue;
        SetButtons(false);
        OtherDeath_N = band.mishap;
        if (AlbaDeathF[band.mishap] != 0) continue;
        SuddenDeahtPlusGem = band.tier;
        OtherSuddenDeath();
    }
}

// ---- screens

bool SuddenDeathCont::AnyPanelUp() const { return Up(allreport) || Up(FinalDeath) || Up(VacaImage); }

// The last gate before ShowScreen. Open panels or a tutorial value of 0 only refuse the new
// showing, while the last month also closes the screen.
bool SuddenDeathCont::KeptAway(Guard guard) {
    if (AnyPanelUp() || TutorialCont::Tutorial_Int == 0) return true;
    // A cause is held back through the whole last month, the other families only once st is down
    // to 0. In grade 4, month 1, with st at 40, a mishap still shows and a cause does not.
    const bool late = guard == Guard::Reason ? LastJanuary(0, false) : LastJanuary(0, true);
    if (late) SetActive(SuddenDeathScreen, false);
    return late;
}

// Reads the button's own switch, the one SetButtons sets, and not its state in the hierarchy as Up
// does.
bool SuddenDeathCont::EndureUp() const { return Indure_btn && Indure_btn->activeSelf(); }

// Draws, records and arms the screen for each family. With counts false, a repeated game over
// leaves Death_Count and the markers as they are, but is still recorded.
void SuddenDeathCont::ShowScreen(DeathFamily family, int number, bool counts) {
    if (_suddenSound) _suddenSound->SuddenDeath_();
    if (AudioCont* music = Music()) music->QuiteSuddenDeath();
    // 0 is the setting that lets the device vibrate.
    if (ButtonCont::Vibrate_int == 0) pf::device::Vibrate();
    SetActive(SuddenDeathScreen, true);
    if (SuddenDeahtImgObj)
        if (auto* image = SuddenDeahtImgObj->Get<pf::Image>())
            image->SetSprite(pf::Resources::GetSprite(PictureName(family, number)));
    std::string caption = Caption(family, number);
    SetActive(MoneyIcon, false);
    SetActive(Money_T, false);
    if (counts) CountDeahtCont();
    Record(family, number);
    if (counts) RaiseMarkers();
    // Mishaps always get the endure button, also when the caller did not set it. This has to come
    // before the two uses of EndureUp below.
    if (family == DeathFamily::Mishap) SetButtons(false);
    if (EndureUp()) caption = StringExtensions::Format("{0}\n{1}", caption, std::string(kGemLine));
    if (SuddenDeathText)
        if (auto* label = SuddenDeathText->Get<pf::Label>()) label->SetText(caption);
    // Kept for AdsBtn, whose reward may arrive after the static numbers have moved on to another
    // event.
    shownFamily_ = family;
    shownNumber_ = number;
    // An endure screen opens one reward, to be taken by CloseAds or AdsBtn. A game over starts as
    // already taken, so neither button pays gems.
    rewardTaken_ = !EndureUp();
}

void SuddenDeathCont::SuddenDeath() {
    if (KeptAway(Guard::Mishap)) return;
    pf::Log("==========SuddenDeath==========");
    ShowScreen(DeathFamily::Mishap, SuddenDeath_N, true);
}

void SuddenDeathCont::ReasonSuddenDeath() {
    if (KeptAway(Guard::Reason)) return;
    pf::Log("==========ReasonSuddenDeath==========");
    ShowScreen(DeathFamily::Cause, ReasonDeath_N, true);
}

void SuddenDeathCont::OtherSuddenDeath() {
    if (KeptAway(Guard::Other)) return;
    ShowScreen(DeathFamily::Job, OtherDeath_N, true);
}

// Shows a game over again without counting it as a new death.
void SuddenDeathCont::AgainNAgainDeath() {
    if (KeptAway(Guard::Other)) return;
    pf::Log("==========SuddenDeathScreen==========");
    const int cause = ReasonDeath_N;
    if (cause == kCauseFailed || cause == kCauseExhausted || cause == kCauseRent) {
        ShowScreen(DeathFamily::Cause, cause, false);
        return;
    }
    // Any other cause keeps the picture and caption of the last showing.
    if (_suddenSound) _suddenSound->SuddenDeath_();
    if (AudioCont* music = Music()) music->QuiteSuddenDeath();
    if (ButtonCont::Vibrate_int == 0) pf::device::Vibrate();
    SetActive(SuddenDeathScreen, true);
    SetActive(MoneyIcon, false);
    SetActive(Money_T, false);
}

// ---- records

// Only the event on the screen is marked: a number a blocked starter left behind stays unseen.
void SuddenDeathCont::Record(DeathFamily family, int number) {
    const std::string key = DeathTable::Key(family, number);
    // An event without a key in the table leaves no record.
    if (!key.empty()) LocalDataManager::SetInt(key, 1);
    SaveDeath();
}

// Writes nothing, despite its name: it reads the save back, so that DeathF and AlbaDeathF show
// what Record has just stored.
void SuddenDeathCont::SaveDeath() { LoadRecords(); }

void SuddenDeathCont::CountDeahtCont() {
    // Adds to the saved count, not the static one, so a stale copy cannot lose deaths.
    Death_Count = LocalDataManager::GetInt("Death_Count") + 1;
    LocalDataManager::SetInt("Death_Count", Death_Count);
}

void SuddenDeathCont::SaveCount() { LocalDataManager::SetInt("Death_Count", Death_Count); }

void SuddenDeathCont::RaiseMarkers() {
    // The markers go into the save as well, since Start reads Circle_main from there to show its
    // marker again on the next visit.
    LocalDataManager::SetInt("Circle_frust", 1);
    LocalDataManager::SetInt("Circle_main", 1);
    Circle_frust = LocalDataManager::GetInt("Circle_frust");
    Circle_main = LocalDataManager::GetInt("Circle_main");
    SetActive(Circle_main_obj, true);
}

void SuddenDeathCont::RealendingMoney() {
    // The clamp keeps the index within 0 to 17 whatever the house number is. The refund is half
    // the rent with the fraction dropped: a rent of 501 gives 250.
    const int house = std::clamp(RoomCont::Room_N, 0, 17);
    SuddenDeahtPlusmoney = static_cast<int>(WholeClass::rentHome[house] / 2);
}

// ---- game overs

void SuddenDeathCont::GameOver(int cause) {
    // Must come before the show methods: with the endure button off, ShowScreen adds no gem line
    // and opens no gem reward.
    SetButtons(true);
    ReasonDeath_N = cause;
    const int event = DeathTable::CauseEvent(cause);
    // Each game over allows one refund, which usegem closes again once it has paid.
    refundPaid_ = false;
    if (DeathF[event] == 0) {
        RealendingMoney();
        ReasonSuddenDeath();
    }
    // Not an else: once the first showing has set the record to 1, this branch runs too. It does
    // not count, so Death_Count rises by one only. A first showing that was held back leaves the
    // record at 0 and skips this.
    if (DeathF[event] == 1) {
        RealendingMoney();
        AgainNAgainDeath();
    }
}

void SuddenDeathCont::Death_14() { GameOver(kCauseFailed); }

void SuddenDeathCont::Death_16() {
    GameOver(kCauseExhausted);
    pf::Log("SuddenDeahtPlusmoney" + std::to_string(SuddenDeahtPlusmoney));
}

void SuddenDeathCont::Death_23() { GameOver(kCauseRent); }

// ---- buttons

void SuddenDeathCont::CloseAds() {
    // Closing shares its flag with the ad reward, so a screen pays either 30 gems here or 60
    // through AdsBtn, and a second tap only hides it.
    if (!rewardTaken_) {
        rewardTaken_ = true;
        Wallet::AddGems(kCloseGems);
    }
    SetActive(SuddenDeathScreen, false);
    Wallet::Refresh();
}

void SuddenDeathCont::AdsBtn() {
    // Runs at once or later as the ad's callback. By then the screen may have been closed and its
    // 30 gems paid, so the flag is tested inside, not when the button is tapped.
    auto reward = [this] {
        if (rewardTaken_) return;
        rewardTaken_ = true;
        SetActive(SuddenDeathScreen, false);
        Rebirth_OK = 1;
        LocalDataManager::SetInt("Rebirth_OK", 1);
        SuddenDeahtPlusGem = kAdGems;
        Wallet::AddGems(SuddenDeahtPlusGem);
        RaiseMarkers();
        SuddenDeahtPlusGem = 0;
        Record(shownFamily_, shownNumber_);
    };
    // At this member level the reward comes without an ad.
    if (WholeClass::MemberLevve_2() == 1) return reward();
    WholeClass* bridge = WholeClass::instance.get();
    // Without a bridge the screen stays open and the reward untaken, so closing it still pays.
    if (!bridge) return pf::Log("death screen: no host bridge");
    bridge->ShowRewardAd(*this, reward);
}

// Carries the same life on after a game over: it lifts the cause, closes a month whose report is
// still open, and then lets the calendar go on. No gems are taken in this method.
void SuddenDeathCont::usegem() {
    LocalDataManager::SetInt("Testcomplete", 0);
    scene_controll_2::Testcomplete = 0;
    SetActive(SuddenDeathScreen, false);
    Rebirth_OK = 1;
    LocalDataManager::SetInt("Rebirth_OK", 1);
    Wallet::Refresh();
    if (AudioCont* music = Music()) music->Playagain();
    // Only exhaustion refills the needs; after the other causes they stay as they were.
    if (ReasonDeath_N == kCauseExhausted) RestoreNeeds();
    // An F that is forgiven must not stay pending, or every later bill would take money without a new month.
    if (ReasonDeath_N == kCauseFailed) ReportCont::Grade_N = 0;
    TimeCont* calendar = _Timecont ? _Timecont->Get<TimeCont>() : nullptr;
    // The report being up means the game over came while the month was closing, so that close has
    // to be finished here.
    if (Up(MonthlyReport)) {
        if (calendar) calendar->SetTimeText();
        // A full month also fails LastJanuary's timed test, so mishaps are not held back for spent
        // time. The save gets the same value, or a reload would bring the old one back.
        BarCont::st = kFullMonth;
        LocalDataManager::SetFloat("st", kFullMonth);
        BarCont::st = LocalDataManager::GetFloat("st");
        // The refund is paid here, once: the month then closes without taking the bill.
        if (!refundPaid_) {
            refundPaid_ = true;
            Wallet::AddMoney(SuddenDeahtPlusmoney);
        }
        if (FeeCont* fee = FindFee()) fee->death23_closemonth();
    }
    // Tested after the month was closed above, so it sees the month as that step left it.
    if (LocalDataManager::GetInt("score1-1") != 0 && TimeCont::OneMonth == 4)
        if (FeeCont* fee = FindFee()) fee->FeeReport();
    if (calendar) calendar->ShowVacaSignImage();
    Lovercont::OfferNewLover(world(), TimeCont::OneMonth);
}

// Refills the four needs to their own maximum, in memory and in the save alike, so that a reload
// does not bring the exhausted values back.
void SuddenDeathCont::RestoreNeeds() {
    BarCont::hp = BarCont::hp_Maxpoint;
    BarCont::mp = BarCont::mp_Maxpoint;
    BarCont::_int = BarCont::int_Maxpoint;
    BarCont::happy = BarCont::happy_Maxpoint;
    LocalDataManager::SetFloat("hp", BarCont::hp);
    LocalDataManager::SetFloat("mp", BarCont::mp);
    LocalDataManager::SetFloat("int", BarCont::_int);
    LocalDataManager::SetFloat("happy", BarCont::happy);
    BarCont::death16 = false;
}

// Null if the object or its component is absent; usegem then skips the month close or the fee
// report and goes on.
FeeCont* SuddenDeathCont::FindFee() const {
    pf::Object* o = world().Find("FeeCont");
    return o ? o->Get<FeeCont>() : nullptr;
}

// Accepts the end of this life: closes the screen, stores the death count and drops the refund, so
// that it cannot be paid after the choice is made.
void SuddenDeathCont::BtnRebirth() {
    SetActive(SuddenDeathScreen, false);
    SaveCount();
    Rebirth_OK = 1;
    LocalDataManager::SetInt("Rebirth_OK", 1);
    SuddenDeahtPlusmoney = 0;
    BarCont::death16 = false;
    Wallet::Refresh();
}

void SuddenDeathCont::OpenRebirthWin() { SetActive(rebirthWin, true); }
void SuddenDeathCont::ClickRebirthForNomoney() { SetActive(rebirthWin, false); }
void SuddenDeathCont::Reallyrebirth() { SetActive(Really, true); }
void SuddenDeathCont::NOrebirth() { SetActive(Really, false); }
void SuddenDeathCont::CloseNogem() { SetActive(Nogem, false); }

void suddenSound::SuddenDeath_() {
    auto* source = object().Get<pf::AudioSource>();
    if (!source) return;
    // Without a clip of its own, the source plays the one it already holds.
    if (SuddenDeath_sound) source->clip = SuddenDeath_sound;
    source->Play();
}

std::string suddendeahtrebirth::Advice(int cause) {
    switch (cause) {
        case kCauseFailed:
            return "我们好好学习吧!嗯?";
        case kCauseExhausted:
            return "好好管理欲望..健康第一。";
        case kCauseRent:
            return "管理好钱!如果没有钱就会破产";
        // Empty for other causes, which tells Enable to leave the label's present text alone.
        default:
            return {};
    }
}

// Reads the cause GameOver stored, so that number must be set before this panel is enabled.
void suddendeahtrebirth::Enable() {
    const std::string advice = Advice(SuddenDeathCont::ReasonDeath_N);
    if (!advice.empty() && Takecare_T) Takecare_T->SetText(StringExtensions::Format(advice));
}

namespace {

const pf::Register<suddenSound> regSound("suddenSound", [](pf::Binder<suddenSound>& b) {
    b.Field("SuddenDeath_sound", &suddenSound::SuddenDeath_sound);
});
const pf::Register<suddendeahtrebirth> regAdvice("suddendeahtrebirth", [](pf::Binder<suddendeahtrebirth>& b) {
    b.Field("Takecare_T", &suddendeahtrebirth::Takecare_T);
});

// Gives each event that has a trigger a handler named after its number. The Invoke calls in Start
// build the same "Death_" names, so the two must stay alike.
void BindStarters(pf::Binder<SuddenDeathCont>& b) {
    for (const DeathEvent& e : DeathTable::Events()) {
        if (e.trigger == Trigger::None) continue;
        const int event = e.event;
        // Event 2's starter keeps the name the talk lines have always called.
        const std::string name = event == 2 ? "Deaht_2" : "Death_" + std::to_string(event);
        // The handler keeps its own copy of the number, because it is called long after the loop
        // has ended.
        b.Handler(name, pf::ArgKind::None,
                  [event](SuddenDeathCont& c, const std::string&) { c.StartEvent(event); });
        if (event == 2)
            b.Handler("Death_2", pf::ArgKind::None,
                      [](SuddenDeathCont& c, const std::string&) { c.StartEvent(2); });
    }
}

const pf::Register<SuddenDeathCont> reg("SuddenDeathCont", [](pf::Binder<SuddenDeathCont>& b) {
    b.Field("SuddenDeathScreen", &SuddenDeathCont::SuddenDeathScreen);
    b.Field("SuddenDeahtImgObj", &SuddenDeathCont::SuddenDeahtImgObj);
    b.Field("SuddenDeathText", &SuddenDeathCont::SuddenDeathText);
    b.Field("MoneyIcon", &SuddenDeathCont::MoneyIcon);
    b.Field("Money_T", &SuddenDeathCont::Money_T);
    b.Field("Indure_btn", &SuddenDeathCont::Indure_btn);
    b.Field("Gameover_btn", &SuddenDeathCont::Gameover_btn);
    b.Field("Circle_main_obj", &SuddenDeathCont::Circle_main_obj);
    b.Field("allreport", &SuddenDeathCont::allreport);
    b.Field("MonthlyReport", &SuddenDeathCont::MonthlyReport);
    b.Field("VacaImage", &SuddenDeathCont::VacaImage);
    b.Field("FinalDeath", &SuddenDeathCont::FinalDeath);
    b.Field("rebirthWin", &SuddenDeathCont::rebirthWin);
    b.Field("Nogem", &SuddenDeathCont::Nogem);
    b.Field("Really", &SuddenDeathCont::Really);
    b.Field("_suddenSound", &SuddenDeathCont::_suddenSound);
    BindStarters(b);
    // SuddenDeath has two overloads, and the cast picks the one without an argument.
    b.Handler("SuddenDeath", static_cast<void (SuddenDeathCont::*)()>(&SuddenDeathCont::SuddenDeath));
    b.Handler("ReasonSuddenDeath", &SuddenDeathCont::ReasonSuddenDeath);
    b.Handler("OtherSuddenDeath", &SuddenDeathCont::OtherSuddenDeath);
    b.Handler("AgainNAgainDeath", &SuddenDeathCont::AgainNAgainDeath);
    b.Handler("AlbaDeath", &SuddenDeathCont::AlbaDeath);
    b.Handler("SetFalseButton", &SuddenDeathCont::SetFalseButton);
    b.Handler("CloseAds", &SuddenDeathCont::CloseAds);
    b.Handler("AdsBtn", &SuddenDeathCont::AdsBtn);
    b.Handler("usegem", &SuddenDeathCont::usegem);
    b.Handler("BtnRebirth", &SuddenDeathCont::BtnRebirth);
    b.Handler("OpenRebirthWin", &SuddenDeathCont::OpenRebirthWin);
    b.Handler("ClickRebirthForNomoney", &SuddenDeathCont::ClickRebirthForNomoney);
    b.Handler("Reallyrebirth", &SuddenDeathCont::Reallyrebirth);
    b.Handler("NOrebirth", &SuddenDeathCont::NOrebirth);
    b.Handler("CloseNogem", &SuddenDeathCont::CloseNogem);
});

}  // namespace
