/*
 * Takes the player through the start of a new life: choosing a sex and a name, an intro, and a
 * departure page that writes the new save and loads the scene "newone". s1_1 hands over to s1_2,
 * and that to s1_5, by switching scene objects on and off, with timed steps run through Invoke by
 * method name. The chosen sex travels between them in CharStatics::Sex, and the starting values go
 * into LocalDataManager. The registrations at the end bind members and handlers to their string
 * names.
 */
#include "title/char_select.h"

#include <nlohmann/json.hpp>

#include "online/network_control.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/quest_defaults.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "title/tutorial_state.h"

namespace {
constexpr float kTipSeconds = 2;
constexpr float kIntroSeconds = 24;
constexpr float kOkAfter = 5;
constexpr float kHomeAfter = 0.5f;
constexpr float kTrainSpeed = 1.5f;
const pf::Color kChosenFrame{1, 0.7490196f, 0.05882353f, 1};
const pf::Color kOpenFrame{1, 1, 1, 1};

constexpr int kJobs = 10;
constexpr int kMonths = 12;
// Filled when a name is accepted: the hearts and the four special study counts.
constexpr const char* kSeededCounters[] = {"Heart_N_Q", "spec_num_1", "spec_num_2", "spec_num_3",
                                           "spec_num_4"};
constexpr int kSeed = 3;

// Takes null, so an object that is not bound is simply skipped.
void Show(pf::Object* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// ---- creation

int s1_1::StringToByteLenght(const std::string& text) {
    // Measures width rather than bytes: ASCII counts 1 and anything else 2, so "Amy" is 3 and a
    // name of two Chinese characters is 4.
    int width = 0;
    for (char32_t c : pf::ToUtf32(text)) width += c < 0x80 ? 1 : 2;
    return width;
}

// Returns the character to accept it or 0 to refuse it. The width including the new character must
// stay below kNameWidth, not reach it.
char32_t s1_1::ValidateInput(const std::u32string& current, char32_t typed) {
    std::u32string next = current + typed;
    return StringToByteLenght(pf::ToUtf8(next)) < kNameWidth ? typed : 0;
}

void s1_1::Start() {
    defaultname = {"Roxy", "Silky", "Ariel", "Dana", "Tyler", "Jamie"};
    Show(man_talk.get(), false);
    Show(woman_talk.get(), false);
    if (auto* f = nameInput.get()) f->filter = ValidateInput;
}

// The frame and its "thinking" bubble are found through the parent of `talk`, so `talk` has to
// stay a direct child of the card's frame.
void s1_1::Frame(pf::Object* talk, bool chosen) {
    if (!talk) return;
    if (pf::Object* frame = talk->parent()) {
        if (auto* img = frame->Get<pf::Image>()) img->SetColor(chosen ? kChosenFrame : kOpenFrame);
        // The chosen card says its line instead of the quiet "...": both bubbles at once show two tails.
        Show(frame->FindChild("thinking"), !chosen);
    }
    talk->SetActive(chosen);
}

void s1_1::man_btn() {
    Frame(man_talk.get(), true);
    Frame(woman_talk.get(), false);
    // The name check reads _sex to see that a choice was made (-1 is none), while the later pages
    // and the saved values use CharStatics::Sex.
    CharStatics::Sex = _sex = 0;
}

void s1_1::woman_btn() {
    Frame(woman_talk.get(), true);
    Frame(man_talk.get(), false);
    CharStatics::Sex = _sex = 1;
}

void s1_1::OpenNameScreen_Man() { OpenNameScreen(0); }

void s1_1::OpenNameScreen_Woman() { OpenNameScreen(1); }

// The name screen for the chosen sex (0 a man, 1 a woman), with that sex's picture shown.
void s1_1::OpenNameScreen(int sex) {
    Show(NameScreen.get(), true);
    Show(SexScreen.get(), false);
    CharStatics::Sex = sex;
    // The pictures are indexed by sex, 0 then 1; with fewer than two, none is touched.
    if (SexImg_NameScreen.size() > 1)
        for (int i = 0; i < 2; ++i) Show(SexImg_NameScreen[static_cast<size_t>(i)].get(), i == sex);
}

void s1_1::Backbtn() {
    // Does nothing unless the name screen is showing.
    if (!NameScreen || !NameScreen->activeSelf()) return;
    Show(NameScreen.get(), false);
    Show(SexScreen.get(), true);
    Show(MakeNameScreen.get(), false);
    // The field and its label are both cleared, as the label is what SaveNickname reads. The
    // chosen sex is kept.
    if (auto* f = nameInput.get()) f->SetText("");
    if (auto* l = name.get()) l->SetText("");
    for (auto& img : SexImg_NameScreen) Show(img.get(), false);
}

void s1_1::OpenTip(const std::string& text) {
    pf::Object* tip = tipObj.get();
    if (!tip) return;
    // The text belongs in the tip's second child; without one, the tip opens with its text
    // unchanged.
    if (tip->childCount() > 1)
        if (auto* l = tip->child(1)->GetInChildren<pf::Label>()) l->SetText(text);
    tip->SetActive(true);
    // Drops the close still pending from an earlier tip, so each gets its full time: with tips at
    // 0 s and 1.5 s, the second closes at 3.5 s, not at 2 s.
    CancelInvoke("CloseTip");
    Invoke("CloseTip", kTipSeconds);
}

void s1_1::CloseTip() { Show(tipObj.get(), false); }

// The checks run in the order network, empty name, banned word, sex. The first that fails shows
// its tip and ends the call, so the confirmation opens only when all have passed.
void s1_1::NameSaveClickMethod() {
    // The typed name is the field's text (its label also shows the caret while typing).
    std::string typed = nameInput ? nameInput->text() : (name ? name->text() : "");
    // SaveNickname takes the name from this label, so it must hold the typed text before the
    // player confirms.
    if (name) name->SetText(typed);
    if (!pf::device::Online()) return OpenTip("没有网络");
    if (typed.empty()) return OpenTip("请输入名字");
    std::string banned;
    if (TxtManager::Instance && TxtManager::Instance->CheckContainsScreenWord(typed, banned)) {
        std::string masked = typed;
        // Each match shrinks to one asterisk and the search goes on just after it: with "bad"
        // banned, "badboybad" becomes "*boy*".
        for (size_t at = masked.find(banned); at != std::string::npos; at = masked.find(banned, at + 1))
            masked.replace(at, banned.size(), "*");
        if (nameInput) nameInput->SetText(masked);
        return OpenTip("请正确输选名字");
    }
    pf::Log(StringExtensions::Format("name1:{0},  name2:{1}, name3:{2}|", typed, typed, banned));
    if (_sex == -1) return OpenTip("请输选择性别");
    // Only the question is escaped, so markup in a name shows as typed there; the name to be saved
    // stays as it is.
    if (Confirm_Text)
        Confirm_Text->SetText(StringExtensions::Format("你确定叫做 {0}?", pf::EscapeMarkup(typed)));
    Show(Confrim.get(), true);
}

// Needs the name label and CharStatics::Sex to be set already, by the name check or by the random
// pick.
void s1_1::SaveNickname() {
    PlayerInfo info;
    info.deviceId = pf::device::DeviceId();
    info.nick = name ? name->text() : "";
    info.sex = CharStatics::Sex;
    info.channel = NetWorkControl::channel;
    PlayerPrefsExtend::Save("user", info);
    // The intro goes on at once; the account arrives when the server answers, or with a later life.
    NetWorkControl::CreatePlayer(info.nick, info.sex);
    Show(ss1_2.get(), true);
    Show(ss1_1.get(), false);
}

// Overwrites whatever an earlier life left in these counters.
void s1_1::FillHearts() {
    for (const char* key : kSeededCounters) LocalDataManager::SetInt(key, kSeed);
}

void s1_1::SaveOK() {
    SaveNickname();
    FillHearts();
}

void s1_1::Closeconfirm() { Show(Confrim.get(), false); }

// A default name goes straight to SaveOK, without the checks and the confirmation that a typed one
// passes through.
void s1_1::Yes_dontwanttomakename() {
    if (name && !defaultname.empty())
        name->SetText(defaultname[pf::Random::Range(0, static_cast<int>(defaultname.size()))]);
    SaveOK();
}

void s1_1::No_wanttomakename() { Show(MakeNameScreen.get(), false); }
void s1_1::MakeNameScreenClose() { Show(MakeNameScreen.get(), false); }

// ---- intro

void s1_2::Start() {
    Show(man.get(), CharStatics::Sex == 0);
    Show(woman.get(), CharStatics::Sex == 1);
    // btn_go_1_5 is also bound as a handler. If it runs before the timer does, the timer's call
    // only sets the same two states again.
    Invoke("btn_go_1_5", kIntroSeconds);
}

void s1_2::btn_go_1_5() {
    Show(ss1_2.get(), false);
    Show(ss1_5.get(), true);
}

// ---- departure

void s1_5::Start() {
    for (pf::Object* o : {txt.get(), train.get()})
        if (o)
            if (auto* a = o->Get<pf::Animator>()) a->speed = kTrainSpeed;
    Show(train_man.get(), CharStatics::Sex == 0);
    Show(train_woman.get(), CharStatics::Sex == 1);
    // Loaded here because WriteNewGame decides by it whether jobs and quests are reset.
    TutorialCont::Tutorial_Int = LocalDataManager::GetInt("Tutorial_Int");
    Show(OK_Btn.get(), false);
    Invoke("ShowOk", kOkAfter);
}

void s1_5::ShowOk() { Show(OK_Btn.get(), true); }

// Relies on Start having loaded Tutorial_Int and on CharStatics::Sex from the creation page. Apart
// from the block under Tutorial_Int, its values are written for each new life.
void s1_5::WriteNewGame() {
    using L = LocalDataManager;
    L::SetInt("s1_1", 1);
    L::SetInt("Grade", 1);
    L::SetInt("OneSemes", 1);
    L::SetInt("OneMonth", 3);
    if (NetWorkControl::Instance) NetWorkControl::Instance->DeleAllTimeItem();
    L::SetInt("repeat", 0);
    L::SetInt("ExtensionOfGraduationDay", 0);
    // Clears the keys "_month1" to "_month12".
    for (int m = 1; m <= kMonths; ++m) L::SetInt("_month" + std::to_string(m), 0);
    for (const char* key : {"hp", "mp", "int", "happy"}) L::SetFloat(key, 50);
    L::SetFloat("st", 100);
    L::SetInt("Sex", CharStatics::Sex);
    // With any other value, the job levels, job experience and quest goals of the earlier life
    // stay.
    if (TutorialCont::Tutorial_Int == 0) {
        // The job pages read their levels under the suffix "0", so the new life resets those too.
        for (int i = 0; i < kJobs; ++i)
            for (const char* suffix : {"", "0"}) {
                // Job 3, for example, gets level 1 under both "Alba_Lv[3]" and "Alba_Lv[3]0".
                L::SetFloat("Alba_Lv[" + std::to_string(i) + "]" + suffix, 1);
                L::SetFloat("Alba_exp[" + std::to_string(i) + "]" + suffix, 0);
            }
        for (const auto& q : kQuestDefaults) {
            L::SetInt(q.goalKey, q.goal);
            L::SetInt(q.rewardKey, q.reward);
        }
    }
    Wallet::SaveMoney(Wallet::kNewLifeMoney);
}

void s1_5::OK_select() {
    // The scene changes half a second later, which leaves time to see the money and the train; the
    // save is written within this call, before that.
    Invoke("GoHome", kHomeAfter);
    if (tuition) tuition->SetText(Wallet::MoneyText(Wallet::kNewLifeMoney));
    Show(money.get(), true);
    Show(train.get(), true);
    WriteNewGame();
    // Keeps a second press during the wait from writing the save and queueing GoHome again.
    if (pf::Object* ok = world().Find("OK_Button"))
        if (auto* b = ok->Get<pf::Button>()) b->SetInteractable(false);
}

void s1_5::GoHome() { world().LoadScene("newone"); }

// Hands its own object to the creation page as Window. Trying at every fixed step means the link
// is made whenever the object tagged "Boss" turns up.
void Char_select_backmanager::FixedUpdate() {
    pf::Object* boss = world().FindWithTag("Boss");
    if (!boss) return;
    if (auto* creation = boss->Get<s1_1>()) creation->Window.Reset(owner());
}

namespace {
// The strings are the lookup names and are separate from the C++ identifiers, so renaming a member
// does not rename its binding; the spelling "Confrim" is part of the name.
const pf::Register<s1_1> createReg("s1_1", [](pf::Binder<s1_1>& b) {
    b.Field("ss1_1", &s1_1::ss1_1);
    b.Field("ss1_2", &s1_1::ss1_2);
    b.Field("SexScreen", &s1_1::SexScreen);
    b.Field("NameScreen", &s1_1::NameScreen);
    b.Field("SexImg_NameScreen", &s1_1::SexImg_NameScreen);
    b.Field("man_talk", &s1_1::man_talk);
    b.Field("woman_talk", &s1_1::woman_talk);
    b.Field("nameInput", &s1_1::nameInput);
    b.Field("name", &s1_1::name);
    b.Field("Confrim", &s1_1::Confrim);
    b.Field("Confirm_Text", &s1_1::Confirm_Text);
    b.Field("MakeNameScreen", &s1_1::MakeNameScreen);
    b.Field("tipObj", &s1_1::tipObj);
    for (auto [n, fn] : {std::pair{"man_btn", &s1_1::man_btn},
                         {"woman_btn", &s1_1::woman_btn},
                         {"OpenNameScreen_Man", &s1_1::OpenNameScreen_Man},
                         {"OpenNameScreen_Woman", &s1_1::OpenNameScreen_Woman},
                         {"Backbtn", &s1_1::Backbtn},
                         {"NameSaveClick", &s1_1::NameSaveClick},
                         {"SaveOK", &s1_1::SaveOK},
                         {"Closeconfirm", &s1_1::Closeconfirm},
                         {"Yes_dontwanttomakename", &s1_1::Yes_dontwanttomakename},
                         {"No_wanttomakename", &s1_1::No_wanttomakename},
                         {"MakeNameScreenClose", &s1_1::MakeNameScreenClose},
                         {"CloseTip", &s1_1::CloseTip}})
        b.Handler(n, fn);
});
const pf::Register<s1_2> introReg("s1_2", [](pf::Binder<s1_2>& b) {
    b.Field("man", &s1_2::man);
    b.Field("woman", &s1_2::woman);
    b.Field("ss1_2", &s1_2::ss1_2);
    b.Field("ss1_5", &s1_2::ss1_5);
    b.Handler("btn_go_1_5", &s1_2::btn_go_1_5);
});
const pf::Register<s1_5> departReg("s1_5", [](pf::Binder<s1_5>& b) {
    b.Field("txt", &s1_5::txt);
    b.Field("train", &s1_5::train);
    b.Field("train_man", &s1_5::train_man);
    b.Field("train_woman", &s1_5::train_woman);
    b.Field("OK_Btn", &s1_5::OK_Btn);
    b.Field("tuition", &s1_5::tuition);
    b.Field("money", &s1_5::money);
    b.Handler("OK_select", &s1_5::OK_select);
    // "ShowOk" and "GoHome" are also the names that s1_5 passes to Invoke, so the spellings have
    // to agree.
    b.Handler("ShowOk", &s1_5::ShowOk);
    b.Handler("GoHome", &s1_5::GoHome);
});
const pf::Register<Char_select_backmanager> charBackReg("Char_select_backmanager");
}  // namespace
