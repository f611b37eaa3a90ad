/*
 * Ends a life by graduation and prepares the save for the next one. SetGraduEnding puts up the
 * cover and delays ChooseEnding, which gathers the life, picks an ending, saves its flag when it
 * is new and shows the screen. CloseScene then pays once per life, posts the day count, lets the
 * mode change and resets the current slot unless a life already runs there. The statics mirror
 * saved keys, so a change to one usually has to be made to the other as well.
 */
#include "endings/graduate_cont.h"
#include "looks/player_picture.h"

#include "endings/albums.h"

#include <string>

#include "activities/activity_scene.h"
#include "endings/sudden_death_cont.h"
#include "home/char_state.h"
#include "home/furn_cont.h"
#include "home/home_hub.h"
#include "home/home_menu.h"
#include "home/room_cont.h"
#include "life/calendar_rules.h"
#include "life/report_cont.h"
#include "life/time_cont.h"
#include "online/network_control.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/checkout.h"

int GraduateCont::Gradu_N = 0;
int GraduateCont::Class_N = 1;
int GraduateCont::EndingCount = 0;
int GraduateCont::GraduBonus = 0;
int GraduateCont::GraduEnd_OK = 0;

namespace {

constexpr float kOpenDelay = 1.0f;
constexpr int kOpeningSlot = 200;  // the reward slot while the ending screen is up
constexpr int kHighScore = 75;     // from this sum of grade indexes the graduation pays more
constexpr int kLowGems = 200, kHighGems = 500;
constexpr int64_t kNewLifeMoney = 100'000;
constexpr float kNewLifeNeed = 50, kFullMonth = 100;
constexpr int kJobs = 10, kMonths = 12, kGrades = 4, kTiers = 3;

void SetActive(const pf::Ref<pf::Object>& o, bool active) {
    if (o) o->SetActive(active);
}
void SetLabel(const pf::Ref<pf::Object>& o, const std::string& text) {
    if (o)
        if (auto* label = o->Get<pf::Label>()) label->SetText(text);
}

std::string Num(int n) { return std::to_string(n); }

// A life running in a slot we are about to enter: it has a calendar and has not graduated.
bool LifeRunsIn() {
    // Both values come from the current slot, so this answers for the new mode only when called
    // after the switch.
    return LocalDataManager::GetInt("Grade") > 0 && LocalDataManager::GetInt("GraduBonus") == 0;
}

}  // namespace

// Gives null when the world, the object or the component is absent, so callers must test the
// result.
GraduateCont* GraduateCont::Find() {
    pf::World* world = pf::World::Current();
    pf::Object* o = world ? world->Find("GraduateController") : nullptr;
    return o ? o->Get<GraduateCont>() : nullptr;
}

// Loads the saved values into the statics. ReadLife later takes the ending flags, the job runs and
// the dominant class from memory, so this has to run before a choice.
void GraduateCont::Start() {
    EndingCount = LocalDataManager::GetInt("EndingCount");
    GraduEnd_OK = LocalDataManager::GetInt("GraduEnd_OK");
    s2_3::LoadFlags();
    LoadJobRuns();
    // A tie for the lead falls back to subject 1, and so does a life without any classes.
    Class_N =
        EndingTable::DominantClass(LocalDataManager::GetInt("M_class"), LocalDataManager::GetInt("E_class"),
                                   LocalDataManager::GetInt("Y_class"), LocalDataManager::GetInt("S_class"));
}

// The runs the ending bands count live in the save, so a graduation after a restart still sees them.
void GraduateCont::LoadJobRuns() {
    // Each row pairs a save key with the counter it fills. A further job needs a row here, a field
    // in LifeSummary and a line in ReadLife.
    const std::pair<const char*, int*> runs[] = {{"conviAlba", &S2_4::conviAlba},
                                                 {"cafeAlba", &S2_4::cafeAlba},
                                                 {"takbaeAlba", &S2_4::takbaeAlba},
                                                 {"factoryAlba", &S2_4::factoryAlba},
                                                 {"studyAlba", &S2_4::studyAlba}};
    for (const auto& [key, count] : runs) *count = LocalDataManager::GetInt(key);
}

// Gathers everything the choice depends on into one value. Only the grade sum is read from the
// save here, which also refreshes its static; the rest comes from statics loaded or changed
// earlier.
LifeSummary GraduateCont::ReadLife() {
    LifeSummary life;
    ReportCont::EveryPoint = LocalDataManager::GetInt("EveryPoint");
    life.everyPoint = ReportCont::EveryPoint;
    life.conviAlba = S2_4::conviAlba;
    life.cafeAlba = S2_4::cafeAlba;
    life.takbaeAlba = S2_4::takbaeAlba;
    life.factoryAlba = S2_4::factoryAlba;
    life.studyAlba = S2_4::studyAlba;
    life.classN = Class_N;
    life.house = RoomCont::Room_N;
    life.money = WalletStatics::money;
    life.sex = Char::Sex;
    // Both arrays are indexed by ending number, not by album place.
    for (int k = 0; k < kEndingCount; ++k) life.seen[static_cast<size_t>(k)] = s2_3::Gradu_NF[k];
    return life;
}

void GraduateCont::SetGraduEnding() {
    if (requested_) return;
    // Set before the delayed call and not cleared again, so calls on later frames cannot queue a
    // second choice.
    requested_ = true;
    SetActive(WhiteImg, true);
    // The choice waits for the opening, so that the last semester's grading of this visit is in.
    Invoke("ChooseEnding", kOpenDelay);
}

void GraduateCont::ChooseEnding() {
    const int k = EndingTable::Choose(ReadLife());
    // Stored before the screen opens, because SetText finds the ending through this static.
    Gradu_N = k;
    SuddenDeathCont::SuddenDeahtPlusGem = EndingTable::Get(k).amount;
    // The flag loaded at the start decides. A new ending, say number 7, is saved as "Gradu_N7" and
    // also lights the red circles; one seen before only gets its screen.
    if (s2_3::Gradu_NF[k] == 0) {
        LocalDataManager::SetInt("Gradu_N" + Num(k), 1);
        GraduateEndint();
    } else {
        GraduateEndint_already();
    }
}

// Shows the screen as for a known ending, then saves the two circle flags and copies them back to
// the death controller's statics, where both controllers keep them.
void GraduateCont::GraduateEndint() {
    GraduateEndint_already();
    LocalDataManager::SetInt("Circle_main", 1);
    LocalDataManager::SetInt("Circle_gradu", 1);
    SuddenDeathCont::Circle_main = LocalDataManager::GetInt("Circle_main");
    SuddenDeathCont::Circle_gradu = LocalDataManager::GetInt("Circle_gradu");
    SetActive(Circle_main_obj_gradu, true);
}

// The white cover is lifted last, after picture and texts are set, so the player does not see the
// screen half filled.
void GraduateCont::GraduateEndint_already() {
    SuddenDeathCont::SuddenDeahtPlusGem = kOpeningSlot;
    S2_4::_Alba_N = 0;
    SetActive(GraduEndingScreen, true);
    SetText();
    SetActive(WhiteImg, false);
}

void GraduateCont::SetText() {
    const Ending& e = EndingTable::Get(Gradu_N);
    // Picture 0 marks the endings that are never chosen and have no album place, so no sprite is
    // asked for.
    if (Gradu_ImgObj && e.picture > 0)
        if (auto* image = Gradu_ImgObj->Get<pf::Image>())
            image->SetSprite(
                pf::Resources::GetSprite(endings::PlayerVersion("RealEnding/_" + Num(e.picture))));
    // The built-in texts go in first and stay if the text table is not loaded or has no row for
    // this ending.
    SetLabel(Gradu_Title_T, e.title);
    SetLabel(Gradu_Text, e.explain);
    // Rows are asked for by album place counted from 0, so picture 1 looks up id 0 and picture 40
    // looks up id 39.
    const TitleMenu* row =
        TxtManager::Instance ? TxtManager::Instance->graduationActionById2(e.picture - 1) : nullptr;
    if (!row) return;
    SetLabel(Gradu_Title_T, row->name);
    SetLabel(Gradu_Text, row->explain);
}

void GraduateCont::TESTGRADU() { SetActive(GraduEndingScreen, true); }

// The report card's grade bands: one table for the card and the graduation.
int GraduateCont::GradeIndex(float p) { return life::GradeIndex(p); }

int GraduateCont::GetGraduPoint() { return GradeIndex(LocalDataManager::GetFloat("point")); }

void GraduateCont::SaveGraduateDay(int days) {
    // The mode forms the tens of the type and 2 the units, so mode 1 posts type 12.
    NetWorkControl::SaveGameRank(
        {{"type", Num(LocalDataManager::GameDifficulty * 10 + 2)}, {"amount", Num(days)}});
}

// Settles the graduation and leaves for the next life. The order matters: payment and ranking
// belong to the mode just played, so both come before the mode can change, and the reset comes
// after it.
void GraduateCont::CloseScene() {
    if (closing_) return;  // the scene is already on its way out
    closing_ = true;
    SetActive(GraduEndingScreen, false);
    GraduBonus = LocalDataManager::GetInt("GraduBonus");
    // The saved flag makes the payment happen once per life. It is set before the gems are added,
    // so coming back to the same life skips the whole block.
    if (GraduBonus == 0) {
        Wallet::LoadMoney();
        LocalDataManager::SetInt("GraduBonus", 1);
        GraduBonus = LocalDataManager::GetInt("GraduBonus");
        ReportCont::EveryPoint = LocalDataManager::GetInt("EveryPoint", 0);
        // A sum of 74 pays 200 gems and a sum of 75 pays 500.
        Wallet::AddGems(ReportCont::EveryPoint < kHighScore ? kLowGems : kHighGems);
        LocalDataManager::SetInt("EndingCount", LocalDataManager::GetInt("EndingCount") + 1);
        EndingCount = LocalDataManager::GetInt("EndingCount");
        // Counts graduations per grade index: index 3 adds one to "graduaPointKey3". The saved
        // points are read here, before Reset sets them to 0.
        const std::string pointKey = "graduaPointKey" + Num(GetGraduPoint());
        LocalDataManager::SetInt(pointKey, LocalDataManager::GetInt(pointKey) + 1);
    }
    // Posted before the mode unlock, so it goes to the board of the mode that was played.
    SaveGraduateDay(TimeCont::GetDay());
    GraduEnd_OK = 1;
    // Goes to the slot that was played, before the mode can change; the read further down takes
    // the flag from the slot then current.
    LocalDataManager::SetInt("GraduEnd_OK", 1);
    // Kept so that a change of mode can be recognised after the call.
    const int played = LocalDataManager::GameDifficulty;
    LocalDataManager::SaveGameDifficulty();
    GraduEnd_OK = LocalDataManager::GetInt("GraduEnd_OK");
    // A life already running in the mode we move to keeps its money, house and calendar.
    const bool moved = LocalDataManager::GameDifficulty != played;
    // Staying in the same mode always resets. After a move, a slot with grade 2 and no paid
    // graduation is left alone, while an empty or graduated slot starts anew.
    if (!(moved && LifeRunsIn())) Reset();
    world().LoadScene("newone");
}

// Writes the starting values into whichever slot is current. Where a value also has a static, that
// is set too, since the static would otherwise carry the old life into the next scene.
void GraduateCont::Reset() {
    LocalDataManager::SetInt("s1_1", 1);
    LocalDataManager::SetInt("Grade", 1);
    LocalDataManager::SetInt("OneSemes", 1);
    LocalDataManager::SetInt("OneMonth", 3);
    LocalDataManager::SetInt("repeat", 0);
    // Covers the eight keys from "11jbp" to "42jbp", grade first and semester second.
    for (int g = 1; g <= kGrades; ++g)
        for (int s = 1; s <= 2; ++s) LocalDataManager::SetInt(Num(g) + Num(s) + "jbp", 0);
    // The network object may be absent, and the local reset goes on without it.
    if (NetWorkControl::Instance) NetWorkControl::Instance->DeleAllTimeItem();
    for (int m = 1; m <= kMonths; ++m) LocalDataManager::SetInt("_month" + Num(m), 0);
    LocalDataManager::SetInt("ExtensionOfGraduationDay", 0);
    for (const char* need : {"hp", "mp", "int", "happy"}) LocalDataManager::SetFloat(need, kNewLifeNeed);
    LocalDataManager::SetFloat("st", kFullMonth);
    // Taken from memory, so the player's sex carries over even when the current slot is not the
    // one just played.
    LocalDataManager::SetInt("Sex", Char::Sex);
    LocalDataManager::SetInt("present", 1);
    for (int j = 0; j < kJobs; ++j) {
        // The job pages read the level with the suffix "0"; both forms start the new life at level 1.
        const std::string key = "Alba_Lv[" + Num(j) + "]";
        // For job 0 this writes "Alba_Lv[0]" and, on the next line, "Alba_Lv[0]0".
        LocalDataManager::SetFloat(key, 1);
        LocalDataManager::SetFloat(key + "0", 1);
    }
    const std::pair<const char*, int> goals[] = {
        {"Goal_Car", 1},   {"M_Car", 5},      {"Goal_Friend", 10}, {"M_Friend", 10000}, {"Goal_Spec", 5},
        {"M_Spec", 10000}, {"Goal_Study", 4}, {"M_Study", 50000},  {"Goal_Alba", 4},    {"M_Alba", 50000}};
    for (const auto& [key, value] : goals) LocalDataManager::SetInt(key, value);
    LocalDataManager::SetInt("Room_N", 1);
    RoomCont::Room_N = LocalDataManager::GetInt("Room_N");
    for (const char* line : {"Toilet_N", "Kitchen_N", "Bed_N", "Lv1_bed", "Lv1_toilet", "Lv1_living"})
        LocalDataManager::SetInt(line, 0);
    FurnCont::Bed_N = FurnCont::Toilet_N = FurnCont::Kitchen_N = 0;
    s3_7::Lv1_bed = s3_7::Lv1_toilet = s3_7::Lv1_living = 0;
    // The furniture shop sells a tier again only while its flag is 0.
    for (int t = 0; t < kTiers; ++t)
        for (const char* tier : {"bed_num", "living_num", "toilet_num"})
            LocalDataManager::SetInt(std::string(tier) + "[" + Num(t) + "]", 0);
    // The new life is a running one: not graduated, no exam taken, no grades yet.
    LocalDataManager::SetInt("GraduBonus", 0);
    // Without a change of mode this replaces the 1 that CloseScene has just saved; after a change,
    // the slot left behind keeps its 1.
    LocalDataManager::SetInt("GraduEnd_OK", 0);
    GraduBonus = 0;
    GraduEnd_OK = 0;
    LocalDataManager::SetInt("Testcomplete", 0);
    scene_controll_2::Testcomplete = 0;
    // Removed rather than set to 0; CloseScene reads it with a default of 0.
    LocalDataManager::DeleteKey("EveryPoint");
    LocalDataManager::SetFloat("point", 0);
    for (int g = 1; g <= kGrades; ++g)
        for (int s = 1; s <= 2; ++s) LocalDataManager::SetInt("score" + Num(g) + "-" + Num(s), 0);
    for (const char* subject : {"M_class", "E_class", "Y_class", "S_class"})
        LocalDataManager::SetInt(subject, 0);
    // Only the money is set anew here; the gems CloseScene has just paid are left as they are.
    Wallet::SaveMoney(kNewLifeMoney);
}

namespace {

// SetGraduEnding asks for "ChooseEnding" by this same text, so the method, the handler name and
// that call must be renamed together.
const pf::Register<GraduateCont> reg("GraduateCont", [](pf::Binder<GraduateCont>& b) {
    b.Field("GraduEndingScreen", &GraduateCont::GraduEndingScreen);
    b.Field("Gradu_ImgObj", &GraduateCont::Gradu_ImgObj);
    b.Field("Gradu_Title_T", &GraduateCont::Gradu_Title_T);
    b.Field("Gradu_Text", &GraduateCont::Gradu_Text);
    b.Field("WhiteImg", &GraduateCont::WhiteImg);
    b.Field("Circle_main_obj_gradu", &GraduateCont::Circle_main_obj_gradu);
    b.Handler("SetGraduEnding", &GraduateCont::SetGraduEnding);
    b.Handler("ChooseEnding", &GraduateCont::ChooseEnding);
    b.Handler("GraduateEndint", &GraduateCont::GraduateEndint);
    b.Handler("GraduateEndint_already", &GraduateCont::GraduateEndint_already);
    b.Handler("CloseScene", &GraduateCont::CloseScene);
    b.Handler("TESTGRADU", &GraduateCont::TESTGRADU);
});

}  // namespace
