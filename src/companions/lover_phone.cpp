// Lover_phone, the phone chat with the lover.
#include "companions/love_common.h"
#include "companions/lover.h"
#include "companions/lover_prompts.h"
#include "home/char_state.h"
#include "life/calendar_rules.h"
#include "life/time_cont.h"
#include "looks/head.h"
#include "looks/lover_look.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

namespace {
using L = LocalDataManager;
// The clock starts at 2 minutes and 60 seconds, which is 2 × 60 + 60 = 180 seconds, the full three
// minutes.
constexpr int kRestMinutes = 2, kRestSeconds = 60;
constexpr float kNoticeSeconds = 1.5f;
// Three free answers can stand in 3 × 2 × 1 = 6 orders; ran picks one of them, 1 to 6.
constexpr int kOrders = 6;

void Show(const pf::Ref<pf::Object>& o, bool on) {
    if (pf::Object* p = o.get()) p->SetActive(on);
}
void Text(const pf::Ref<pf::Label>& l, const std::string& s) {
    if (auto* p = l.get()) p->SetText(StringExtensions::Format("{0}", s));
}
void Interactable(const pf::Ref<pf::Object>& o, bool on) {
    if (pf::Object* p = o.get())
        if (auto* b = p->Get<pf::Button>()) b->SetInteractable(on);
}
// Screens the saved name each time it is read, because MakeNewLover saves it as typed. Without a
// TxtManager the name comes back unscreened.
std::string FilteredName() {
    std::string name = L::GetString("Lovername");
    return TxtManager::Instance ? TxtManager::Instance->CheckScreenWord(name) : name;
}
}  // namespace

// The hairstyle number is the index itself, counted from 0. With a bank of 33 sprites the last
// index is 32, so hairstyle 33 already comes from the shared look.
const pf::Sprite* Lover_phone::Portrait(int sex, int hair) const {
    const auto& bank = sex == 0 ? Boyhair : Girlhair;
    return hair >= 0 && hair < static_cast<int>(bank.size()) ? bank[hair] : love::HairPortrait(sex, hair);
}

void Lover_phone::Enable() {
    // Whichever phone is open answers to the countdown; an earlier one that was closed has let go already.
    Lovercont::RefreshAnswerCall = [self = pf::Ref<Lover_phone>(this)](bool b) {
        // The call goes through a Ref, so it does nothing once the Ref no longer yields a phone.
        if (Lover_phone* p = self.get()) p->RefreshAnswer(b);
    };
    // Unregister and Update compare this with their own phone, so it has to be set together with
    // the call above.
    Lovercont::RefreshAnswerOwner = this;
    Lovercont::LoadLook();
    Newlover = L::GetInt("Newlover");
    // Until the lover is named, the naming window is open and the reset button is locked;
    // MakeNewLover undoes both.
    if (Newlover == 0) {
        Interactable(resetBtn, false);
        Show(MakeNameWin, true);
    }
    Lovercont::Lovername = FilteredName();
    if (auto* t = T_Yourname.get()) t->SetText(Lovercont::Lovername);
    Lovercont::Phone = L::GetInt("Phone");
    Lovercont::LoverLv = L::GetInt("LoverLv");
    Lovercont::favor = L::GetInt("favor");
    Lovercont::LoverMaxExp = L::GetInt("LoverMaxExp");
    if (auto* t = loverName.get()) t->SetText(Lovercont::Lovername);
    // Needs the threshold loaded just before it, as the label shows favor against LoverMaxExp.
    SetFavor();
    // Before the move-in the lover's sex is derived anew from the player's at each opening.
    // Afterwards the saved value stands, because ChangeloverSex may have changed it.
    if (Lovercont::Phone == 0) L::SetInt("L_Sex", Char::Sex == 0 ? 1 : 0);
    LoverChar::L_Sex = L::GetInt("L_Sex");
    if (auto* p = YouProfile.get()) p->SetSprite(Portrait(LoverChar::L_Sex, LoverHead::L_Hair_N));
    if (auto* p = MyProfile.get()) p->SetSprite(Portrait(Char::Sex, Head::Hair_N));
    Show(Talkbox_me, false);
    ran = pf::Random::Range(1, kOrders + 1);
    // The answers are open exactly when no rest is running, also after a restart during one.
    bool rested = TimeCont::L_Minutes == 0 && TimeCont::L_Seconds == 0;
    bool before = Lovercont::ShowAnswer();
    Lovercont::SetShowAnswer(rested);
    // A phone just opened has to be laid out even when the switch already stood at the wanted
    // value and nothing changes; this call covers that case.
    if (before == rested) RefreshAnswer(rested);
    // The paid answer keeps its own fixed slot; only the three free ones are shuffled, so their
    // place does not give away which earns more favor.
    if (pf::Object* a4 = Answer4.get()) a4->SetAnchoredPosition(love::kPaidSlot);
    love::PlaceAnswers(ran, Answer1.get(), Answer2.get(), Answer3.get());
}

void Lover_phone::Update() {
    if (pf::Label* rest = restTxt.get())
        rest->SetText(life::CountdownText({TimeCont::L_Minutes, TimeCont::L_Seconds}));
    // The calendar runs the rest; once it has run out the open phone takes answers again.
    if (!Lovercont::ShowAnswer() && TimeCont::L_Minutes == 0 && TimeCont::L_Seconds == 0 &&
        Lovercont::RefreshAnswerOwner == this)
        Lovercont::SetShowAnswer(true);
}

// Only the registered phone may clear the registration. If a second phone has opened since,
// closing the first must not cut the second off. Running twice, from Disable and then Destroyed,
// does no harm, as the second run finds another owner.
void Lover_phone::Unregister() {
    if (Lovercont::RefreshAnswerOwner != this) return;
    Lovercont::RefreshAnswerCall = nullptr;
    Lovercont::RefreshAnswerOwner = nullptr;
}

void Lover_phone::Disable() { Unregister(); }
void Lover_phone::Destroyed() { Unregister(); }

// With b true the answers open with a newly drawn line; with b false the talk box shows the last
// exchange instead. Both texts of that exchange come from the save, with the members as defaults,
// so a phone opened during a rest shows what was said before.
void Lover_phone::RefreshAnswer(bool b) {
    if (pf::Object* box = Talkbox_me.get()) {
        box->SetActive(!b);
        if (!b) {
            Text(T_talkyou, L::GetString("S_talkyou", S_talkyou));
            Text(T_talkme, L::GetString("S_Myanswer", S_Myanswer));
        }
    }
    Show(Smart_Answer, b);
    if (b) SetText();
}

void Lover_phone::SetText() {
    const LoverTalkMenu* row = TxtManager::Instance ? TxtManager::Instance->GetRandomTalk() : nullptr;
    // Without a row the old line and answers stay as they are.
    if (!row) return;
    S_talkyou = row->Talkyou;
    // Only the lover's line is saved here, for RefreshAnswer to show during the rest. Of the
    // answers just the chosen one is needed later, and SetTalkbox saves that.
    L::SetString("S_talkyou", S_talkyou);
    Text(T_talkyou, S_talkyou);
    S_answer1 = row->Answer1;
    S_answer2 = row->Answer2;
    S_answer3 = row->Answer3;
    S_answer4 = row->Answer4;
    Text(T_answer1, S_answer1);
    Text(T_answer2, S_answer2);
    Text(T_answer3, S_answer3);
    Text(T_answer4, S_answer4);
}

// Returns the member itself, not a copy. Any number other than 1, 2 or 3 means the fourth answer,
// here and in AnswerButton.
std::string& Lover_phone::AnswerText(int n) {
    switch (n) {
        case 1:
            return S_answer1;
        case 2:
            return S_answer2;
        case 3:
            return S_answer3;
        default:
            return S_answer4;
    }
}

pf::Object* Lover_phone::AnswerButton(int n) {
    switch (n) {
        case 1:
            return Answer1.get();
        case 2:
            return Answer2.get();
        case 3:
            return Answer3.get();
        default:
            return Answer4.get();
    }
}

// Handles a tap on answer n, 1 to 4: payment if due, then favor, then SetTalkbox for the rest and
// a possible level, and at the end the floating gain and the label.
void Lover_phone::Answer(int n) {
    pf::World& w = world();
    // Only the fourth answer reaches the wallet. When the gems do not suffice, the method leaves
    // before favor or the clock change, so the answers stay open.
    if (n == 4 && !Wallet::PayGems(kPaidAnswerGems)) {
        if (love::NoGemNotice(w, w.Find("Lover_window"), "宝石不够3颗，甜言蜜语先欠着。"))
            Invoke("deletegemalert", kNoticeSeconds);
        return;
    }
    int gain = kGain[n];
    // Favor must be saved before SetTalkbox, which reads it back from the save when it checks for
    // a new level.
    Lovercont::favor += gain;
    L::SetInt("favor", Lovercont::favor);
    S_Myanswer = AnswerText(n);
    SetTalkbox();
    // The text is written on the template before the copy is made, so the copy appears with the
    // right number. The template keeps it, which is why it is set on each answer.
    if (LoveUp) {
        if (auto* label = LoveUp->root().GetInChildren<pf::Label>())
            label->SetText("+" + std::to_string(gain));
        pf::Object* up = w.Instantiate(*LoveUp, owner());
        if (pf::Object* button = AnswerButton(n)) up->SetAnchoredPosition(button->anchoredPosition());
        up->SetScale(LoveUp->root().scale());
    }
    // Comes after SetTalkbox, because a level gained there has changed favor, threshold and level
    // on this label.
    SetFavor();
}

// Closes the answers, starts the rest and raises the level if favor suffices. S_Myanswer and the
// static favor must already hold the new values.
void Lover_phone::SetTalkbox() {
    pf::World& w = world();
    Lovercont::SetShowAnswer(false);
    L::SetInt("favor", Lovercont::favor);
    Lovercont::favor = L::GetInt("favor");
    // Lets the lover window react to the new favor; this is where reaching 500 before the move-in
    // brings up the popup.
    if (pf::Object* lw = w.Find("Lover_window"))
        if (auto* c = lw->Get<Lovercont>()) c->SetLovebar();
    love::ClickSound(w);
    L::SetString("S_Myanswer", S_Myanswer);
    Show(Talkbox_me, true);
    Text(T_talkme, S_Myanswer);
    // Both parts are set before L_MinusSeconds is called, so the countdown starts from the full
    // rest.
    TimeCont::L_Minutes = kRestMinutes;
    TimeCont::L_Seconds = kRestSeconds;
    L::SetInt("Stop", 0);
    TimeCont::Stop = L::GetInt("Stop");
    love::CallOn(w, "TimeController", "L_MinusSeconds");
    // The calendar writes its clock once a second; written now, a quit in the rest's first second keeps it.
    love::CallOn(w, "TimeController", "SaveClock");
    // From now on Lovercont::Start keeps the saved level and favor instead of resetting them.
    L::SetInt("Firsttime", 1);
    Lovercont::Firsttime = L::GetInt("Firsttime");
    // Levels rise only after the move-in and stop at 10: at level 9 the test 9 > 9 still lets the
    // method go on, at level 10 it returns.
    if (Lovercont::Phone != 1 || Lovercont::LoverLv > Lovercont::kTopLevel - 1) return;
    Lovercont::LoverLv = L::GetInt("LoverLv");
    Lovercont::favor = L::GetInt("favor");
    Lovercont::LoverMaxExp = L::GetInt("LoverMaxExp");
    if (Lovercont::favor < Lovercont::LoverMaxExp) return;
    L::SetInt("LoverLv", Lovercont::LoverLv + 1);
    Lovercont::LoverLv = L::GetInt("LoverLv");
    // Favor beyond the threshold is not carried over. At level 2, favor 1995 plus 10 makes 2005,
    // over 2000: the level becomes 3, favor 0 and the next threshold 4500.
    L::SetInt("favor", 0);
    Lovercont::favor = L::GetInt("favor");
    L::SetInt("LoverMaxExp", Lovercont::Threshold(Lovercont::LoverLv));
    Lovercont::LoverMaxExp = L::GetInt("LoverMaxExp");
}

// Favor is read from the save but the threshold from the static, so LoverMaxExp must be loaded
// before the call.
void Lover_phone::SetFavor() {
    std::string third =
        Lovercont::Phone == 0 ? "满值后可邀请同居" : "level:" + std::to_string(Lovercont::LoverLv);
    if (auto* t = tipTxt.get())
        t->SetText(love::FavorLabel(_tip, L::GetInt("favor", 0), Lovercont::LoverMaxExp, third));
}

// Checks the typed name and asks for confirmation; nothing is saved yet. The question's text is
// set before the popup is made, and the popup gets this phone as its asker.
void Lover_phone::MakeNewLover_btn() {
    auto* field = Lover_T ? Lover_T->Get<pf::InputField>() : nullptr;
    pf::Template* t = pf::Resources::GetTemplate("Confrim_notice");
    if (!field || !t || !love::NameAccepted(*field)) return;
    Confrim_notice::notice_S =
        StringExtensions::Format("Do you want to name your partner as {0}?", field->text());
    pf::Object* popup = love::Popup(world(), *t, owner());
    if (auto* c = popup->Get<Confrim_notice>()) c->asker.Reset(this);
}

void Lover_phone::MakeNewLover() {
    L::SetInt("Newlover", 1);
    Newlover = L::GetInt("Newlover");
    Interactable(resetBtn, true);
    auto* field = Lover_T ? Lover_T->Get<pf::InputField>() : nullptr;
    // The name is read from the field again here, so it is the field's text at this moment that is
    // saved; with no input field an empty name is stored.
    L::SetString("Lovername", field ? field->text() : "");
    Lovercont::Lovername = L::GetString("Lovername");
    if (auto* t = T_Yourname.get()) t->SetText(Lovercont::Lovername);
    if (auto* t = loverName.get()) t->SetText(Lovercont::Lovername);
    Show(MakeNameWin, false);
}

void Lover_phone::Reset() { love::CallOn(world(), "Lover_window", "ReallyReset"); }

void Lover_phone::CloseWin() {
    // A copy opened from the room is thrown away; the tabs' own phone only hides.
    if (object().name() == "Smartphone(Clone)")
        world().Destroy(owner());
    else
        object().SetActive(false);
}

// Answer schedules this by its registered name after kNoticeSeconds. The notice is looked up by
// name and may be gone by then, in which case nothing happens.
void Lover_phone::deletegemalert() {
    if (pf::Object* n = world().Find("No_gem_notice(Clone)")) world().Destroy(n);
}

namespace {
// The handler strings must match the names used elsewhere: Answer passes "deletegemalert" to
// Invoke as text.
const pf::Register<Lover_phone> reg("Lover_phone", [](pf::Binder<Lover_phone>& b) {
    b.Field("T_talkyou", &Lover_phone::T_talkyou);
    b.Field("restTxt", &Lover_phone::restTxt);
    b.Field("T_talkme", &Lover_phone::T_talkme);
    b.Field("T_answer1", &Lover_phone::T_answer1);
    b.Field("T_answer2", &Lover_phone::T_answer2);
    b.Field("T_answer3", &Lover_phone::T_answer3);
    b.Field("T_answer4", &Lover_phone::T_answer4);
    b.Field("Answer1", &Lover_phone::Answer1);
    b.Field("Answer2", &Lover_phone::Answer2);
    b.Field("Answer3", &Lover_phone::Answer3);
    b.Field("Answer4", &Lover_phone::Answer4);
    b.Field("Talkbox_me", &Lover_phone::Talkbox_me);
    b.Field("Smart_Answer", &Lover_phone::Smart_Answer);
    b.Field("YouProfile", &Lover_phone::YouProfile);
    b.Field("MyProfile", &Lover_phone::MyProfile);
    b.Field("MakeNameWin", &Lover_phone::MakeNameWin);
    b.Field("LoveUp", &Lover_phone::LoveUp);
    b.Field("Boyhair", &Lover_phone::Boyhair);
    b.Field("Girlhair", &Lover_phone::Girlhair);
    b.Field("T_Yourname", &Lover_phone::T_Yourname);
    b.Field("loverName", &Lover_phone::loverName);
    b.Field("tipTxt", &Lover_phone::tipTxt);
    b.Field("backBtn", &Lover_phone::backBtn);
    b.Field("resetBtn", &Lover_phone::resetBtn);
    b.Field("Lover_T", &Lover_phone::Lover_T);
    b.Field("_tip", &Lover_phone::_tip);
    b.Handler("Answer1_btn", &Lover_phone::Answer1_btn);
    b.Handler("Answer2_btn", &Lover_phone::Answer2_btn);
    b.Handler("Answer3_btn", &Lover_phone::Answer3_btn);
    b.Handler("Answer4_btn", &Lover_phone::Answer4_btn);
    b.Handler("MakeNewLover_btn", &Lover_phone::MakeNewLover_btn);
    b.Handler("MakeNewLover", &Lover_phone::MakeNewLover);
    b.Handler("SetText", &Lover_phone::SetText);
    b.Handler("SetTalkbox", &Lover_phone::SetTalkbox);
    b.Handler("Reset", &Lover_phone::Reset);
    b.Handler("CloseWin", &Lover_phone::CloseWin);
    b.Handler("deletegemalert", &Lover_phone::deletegemalert);
});
}  // namespace
