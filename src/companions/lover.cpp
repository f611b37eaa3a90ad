// Lovercont, the lover window: stages, move-in, break-up and change of sex.
#include "companions/lover.h"

#include "companions/love_common.h"
#include "companions/lover_prompts.h"
#include "home/char_state.h"
#include "looks/head.h"
#include "looks/lover_look.h"
#include "online/network_control.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

namespace {
using L = LocalDataManager;
constexpr int kOutfits = 41, kHairstyles = 33;
// Favor per marker step: Setgem_img divides by it to pick the one marker that shows.
constexpr int kMarkerBand = 100;
// Added to the lover's level for the buff figure on the report, so level 3 reads 13.
constexpr int kStreetTapBase = 10;
constexpr float kNoticeSeconds = 1.5f;

// Sets the static, writes the key and reads it back: the state's one way of changing.
void Store(const char* key, int& value, int v) {
    L::SetInt(key, v);
    value = L::GetInt(key);
}

// Back to level 1 with favor 0 and the first threshold, 500 × 1² = 500. Going through Store keeps
// the statics and the save equal.
void ResetLevel() {
    Store("LoverLv", Lovercont::LoverLv, 1);
    Store("LoverMaxExp", Lovercont::LoverMaxExp, Lovercont::Threshold(1));
    Store("favor", Lovercont::favor, 0);
}

void SetActive(const pf::Ref<pf::Object>& o, bool on) {
    if (pf::Object* p = o.get()) p->SetActive(on);
}
}  // namespace

void Lovercont::LoadLook() {
    LoverClothes::L_Clothes_N = L::GetInt("L_Clothes_N");
    LoverHead::L_Hair_N = L::GetInt("L_Hair_N");
}

// Reads the saved numbers first, because 0 is the sign of a look not yet drawn and the draws start
// at 1. With onlyMissing set, a number already saved is kept; without it both are drawn anew. The
// last LoadLook brings the statics in line with what was written. The lover's sex is not touched.
void Lovercont::DrawLook(bool onlyMissing) {
    LoadLook();
    if (!onlyMissing || LoverClothes::L_Clothes_N == 0)
        L::SetInt("L_Clothes_N", pf::Random::Range(1, kOutfits + 1));
    if (!onlyMissing || LoverHead::L_Hair_N == 0)
        L::SetInt("L_Hair_N", pf::Random::Range(1, kHairstyles + 1));
    LoadLook();
}

void Lovercont::FindHomeObjects() {
    pf::World& w = world();
    // Hidden until the lover window shows it, so it is looked up under the icon row.
    if (!PhoneBtn)
        if (pf::Object* icons = w.Find("icons")) PhoneBtn.Reset(icons->FindDescendant("Btn_phone"));
    pf::Object* phone = PhoneBtn.get();
    if (!phone) return;
    if (auto* b = phone->Get<pf::Button>()) {
        // The button belongs to the home menu, so it may still carry a listener from an earlier
        // Start. Clearing first keeps one tap from opening the window twice.
        b->RemoveAllListeners();
        // The listener holds a Ref and asks it at each tap, so a tap does nothing once the Ref no
        // longer yields a controller.
        b->AddListener("Lovercont::Openwindow", [self = pf::Ref<Lovercont>(this)] {
            if (Lovercont* c = self.get()) c->Openwindow();
        });
    }
}

// Puts the current hairstyle, sex and name on the home figure. It works from the statics alone, so
// they have to be loaded before the call.
void Lovercont::DressFigures() {
    if (pf::Object* lover = Lover_Char.get()) {
        if (auto* p = lover->Get<LookPortrait>()) {
            p->SetChar(LoverChar::L_Sex, LoverHead::L_Hair_N);
            p->Turnround(0);
        }
        if (auto* l = lover->GetInChildren<pf::Label>()) l->SetText(Lovername);
    }
}

void Lovercont::Start() {
    Instance = this;
    FindHomeObjects();
    SetActive(Loverbar_obj, false);
    Firsttime = L::GetInt("Firsttime");
    // "Firsttime" becomes 1 in Lover_phone::SetTalkbox, with the first answer given. Until then
    // each Start resets level and favor, while the look, drawn only where missing, stays the same
    // from one start to the next.
    if (Firsttime == 0) {
        ResetLevel();
        DrawLook(true);
    }
    Phone = L::GetInt("Phone");
    if (Phone == 0 && favor >= kMoveInFavor) {
        // The favor was reached while the window was away: the lover moves in without the popup.
        Store("Phone", Phone, 1);
        // Favor begins again at 0 because from here on it counts toward LoverMaxExp instead of the
        // move-in. "Phone" is already saved at this point, which SetPhonebtn needs, as it reads
        // the stage from the save.
        Store("favor", favor, 0);
        SetPhonebtn();
        love::CallOn(world(), "TimeController", "SetLover");
    }
    SetActive(loverBtn_tip, false);
    SetPhonebtn();
    favor = L::GetInt("favor");
    Lovername = TxtManager::Instance ? TxtManager::Instance->CheckScreenWord(L::GetString("Lovername"))
                                     : L::GetString("Lovername");
    LoverLv = L::GetInt("LoverLv");
    LoverMaxExp = L::GetInt("LoverMaxExp");
    // Repairs a threshold of 0 or below and saves the result: level 3 gives 500 × 9 = 4500, and
    // level 0 gives 500.
    if (LoverMaxExp <= 0) Store("LoverMaxExp", LoverMaxExp, SafeThreshold(LoverLv, LoverMaxExp));
    f_1000 = L::GetInt("f_1000");
    // SetPhonebtn has dressed the figure already, but before the name was read from the save; this
    // second pass puts the loaded name on the label.
    DressFigures();
    Setgem_img();
    SetLovebar();
    ShowChild();
}

// Lets go of whichever phone is registered, without asking which one it is. That phone's own
// Unregister then finds another owner and leaves things alone.
void Lovercont::Disable() {
    RefreshAnswerCall = nullptr;
    RefreshAnswerOwner = nullptr;
}

// Brings the home screen in line with the saved stage: "Phone" 1 shows the lover's figure, any
// other value shows Notyet. Code that changes the stage must save "Phone" before calling this.
void Lovercont::SetPhonebtn() {
    Phone = L::GetInt("Phone");
    SetActive(PhoneBtn, true);
    SetActive(Lover_Char, Phone == 1);
    SetActive(Notyet, Phone != 1);
    LoverChar::L_Sex = L::GetInt("L_Sex");
    LoadLook();
    DressFigures();
    if (Phone != 0) SetActive(Loverbar_obj, false);
    // A change of sex is for a lover who lives here; on the phone the lover always has the other sex.
    if (pf::Object* b = ChangeSexBtn.get())
        if (auto* button = b->Get<pf::Button>()) button->SetInteractable(Phone == 1);
    if (pf::Object* p = PhoneBtn.get())
        if (auto* button = p->Get<pf::Button>()) button->SetInteractable(true);
    // A lover who has just moved in shows on the report line at once, not only after a tap on it.
    SetReport();
}

void Lovercont::Setgem_img() {
    // Whole hundreds of favor give the marker's index: 250 / 100 = 2 shows gem_img[2] and hides
    // the rest. Favor below 100, negative values included, gives 0, and an index past the end of
    // the list hides them all.
    int band = favor < kMarkerBand ? 0 : favor / kMarkerBand;
    for (size_t i = 0; i < gem_img.size(); ++i) SetActive(gem_img[i], static_cast<int>(i) == band);
}

void Lovercont::SetLovebar() {
    f_1000 = L::GetInt("f_1000");
    // The popup comes only for a lover who has not moved in, at 500 favor or more, and once per
    // lover, since f_1000 remembers it until Resetlover clears it. Favor 490 plus an answer worth
    // 10 opens it; later answers find f_1000 at 1 and return here. The favor tested is the static,
    // so callers update it first.
    if (Phone != 0 || favor < kMoveInFavor || f_1000 != 0) return;
    // The phone that asked stays registered: the move-in reopens the answers, and the phone behind the popup
    // must show them. Each phone lets go of its registration itself when it is hidden or destroyed.
    Showgetgem();
    Store("f_1000", f_1000, 1);
}

void Lovercont::Showgetgem() {
    Wallet::LoadGems();
    Wallet::Refresh();
    if (!Love_getgem) return;
    pf::Object* popup = love::Popup(world(), *Love_getgem, owner());
    // The popup takes its size from the phone template, to match the phone it appears with.
    if (Smart_phone) popup->SetScale(Smart_phone->root().scale());
}

void Lovercont::ShowChild() {
    // A save without the key counts as having no child, and the child's object is then left as it
    // is.
    if (L::GetInt("love_haveChild", 0) != 1) return;
    pf::Object* child = childObj.get();
    if (!child) return;
    child->SetActive(true);
    if (auto* p = child->Get<LookPortrait>()) {
        p->SetChild(L::GetInt("love_childId", 0));
        p->Turnround(0);
    }
    if (auto* l = child->GetInChildren<pf::Label>()) l->SetText(L::GetString("love_childName"));
}

// Fills the report from the statics and does nothing before the lover has moved in. Callers that
// change the look, name or level call it after the change.
void Lovercont::SetReport() {
    if (Phone != 1) return;
    if (auto* t = Lovername_T.get()) t->SetText(Lovername);
    if (auto* t = LoverLv_T.get()) t->SetText(StringExtensions::Format("{0}", LoverLv));
    // Favor 500 at level 2, with its threshold of 2000, fills a quarter of the bar. A threshold of
    // 0 or below shows a full bar and avoids the division.
    if (auto* bar = Lover_exp_bar.get())
        bar->SetFillAmount(LoverMaxExp > 0 ? static_cast<float>(favor) / static_cast<float>(LoverMaxExp) : 1);
    if (auto* t = Lover_Buff_T.get()) t->SetText(StringExtensions::Format("{0}", LoverLv + kStreetTapBase));
    bool man = LoverChar::L_Sex == 0;
    const auto& heads = man ? M_Head : W_Head;
    const auto& outfits = man ? M_Clothes : W_Clothes;
    int hair = LoverHead::L_Hair_N, outfit = LoverClothes::L_Clothes_N;
    // The hairstyle number is used directly as the index into the window's bank for that sex; a
    // number outside the bank falls back to the shared portrait. An outfit outside its bank has no
    // such fallback and leaves the picture unchanged.
    if (auto* img = Head.get())
        img->SetSprite(hair >= 0 && hair < static_cast<int>(heads.size())
                           ? heads[hair]
                           : love::HairPortrait(LoverChar::L_Sex, hair));
    if (auto* img = Clothes.get(); img && outfit >= 0 && outfit < static_cast<int>(outfits.size()))
        img->SetSprite(outfits[outfit]);
}

// Opens the question only: prompt 0 asks about the break-up, 1 about the change of sex. No gems
// are taken and no state changes here; Resetlover and ChangeloverSex do that.
void Lovercont::Confirm(int prompt) {
    pf::Template* t = pf::Resources::GetTemplate("Confrim_notice");
    if (!t) return;
    pf::Object* popup = love::Popup(world(), *t, owner());
    if (auto* c = popup->Get<Confrim_notice>()) c->SetTxtKey(prompt);
}

void Lovercont::ReallyReset() { Confirm(0); }

void Lovercont::Reallychange() {
    if (L::GetInt("Phone") != 1) return;
    Confirm(1);
}

// Does not look at the balance itself, so both callers compare it with kChangePrice before they
// change anything.
void Lovercont::TakeChangePrice() { Wallet::AddGems(-kChangePrice); }

void Lovercont::Resetlover() {
    // Tested before the first change, so a player who is short of gems sees the notice and keeps
    // the lover as before.
    if (Wallet::LoadGems() < kChangePrice) return No_gem_notice();
    pf::World& w = world();
    ResetLevel();
    SetActive(PhoneBtn, false);
    SetLovebar();
    // Phone still holds the old stage here and decides what to take off the screen: an open chat
    // and the bar before the move-in, the lover's figure after it. This is why Phone is set to 0
    // only further down.
    if (Phone == 0) {
        if (pf::Object* open = w.Find("Smartphone(Clone)")) w.Destroy(open);
        SetActive(Loverbar_obj, false);
    } else {
        SetActive(Lover_Char, false);
    }
    SetActive(Notyet, true);
    love::CallOn(w, "TimeController", "SetLover");
    // With 0 saved, the next phone to be enabled opens the naming window.
    Store("Newlover", Lover_phone::Newlover, 0);
    if (object().childCount() > 0) object().child(0)->SetActive(false);
    Store("Phone", Phone, 0);
    Store("f_1000", f_1000, 0);
    DrawLook(false);
    TakeChangePrice();
    SetActive(PhoneBtn, true);
    // Comes after Phone and the new look are saved, since it reads both back to redraw the home
    // screen.
    SetPhonebtn();
    ClearLove2();
    ClearLove3();
    ClearLoveKid();
}

// The strings repeat the key constants in Love2 and must stay equal to them, or part of the old
// dating stage would carry over to the next lover. The countdown lives in the hub, not under these
// keys, and is removed separately.
void Lovercont::ClearLove2() {
    for (const char* k :
         {"LoverMaxExp2", "favor2", "LoverLv2", "loverTalk2", "love_meTalk2", "love_showType2"})
        L::DeleteKey(k);
    if (NetWorkControl* n = NetWorkControl::Instance) n->RemoveTime("lovetime2");
}

// Takes the child along with the marriage: love_haveChild, love_childId and love_childName are the
// keys ShowChild reads.
void Lovercont::ClearLove3() {
    for (const char* k :
         {"LoverMaxExp3", "favor3", "LoverLv3", "loverTalk3", "love_meTalk3", "love_kid_talent",
          "love_childId", "love_haveChild", "love_childName", "love_showType3"})
        L::DeleteKey(k);
    if (NetWorkControl* n = NetWorkControl::Instance) n->RemoveTime("lovetime3");
}

void Lovercont::ClearLoveKid() {
    L::DeleteKey("love_kid_age");
    L::DeleteKey("love_kid_barCur");
}

void Lovercont::ChangeloverSex() {
    if (Wallet::LoadGems() < kChangePrice) return No_gem_notice();
    // 0 becomes 1 and any other value becomes 0. Hairstyle and outfit numbers stay, so the report
    // shows the same numbers from the other sex's banks.
    L::SetInt("L_Sex", L::GetInt("L_Sex") == 0 ? 1 : 0);
    LoverChar::L_Sex = L::GetInt("L_Sex");
    // The room's lover figure reloads its outfit and hair for the new sex.
    love::CallOn(world(), "L_Clothes", "Init");
    love::CallOn(world(), "L_Head", "Init");
    SetReport();
    TakeChangePrice();
}

void Lovercont::No_gem_notice() {
    pf::World& w = world();
    // Under the lover window itself, so the notice shows above the open love tabs. One line serves the
    // break-up and the change of sex alike.
    if (pf::Object* notice = love::NoGemNotice(w, owner(), "宝石不够100颗，感情的事也要本钱。"))
        w.Destroy(notice, kNoticeSeconds);
}

void Lovercont::NewLoverOpen() {
    if (NewLover) love::Popup(world(), *NewLover, owner());
    SetPhonebtn();
}

// Sets the home screen for a lover not yet moved in without reading the save, unlike SetPhonebtn,
// and turns on the button's notice mark.
void Lovercont::NewLoverSet() {
    SetActive(PhoneBtn, true);
    SetActive(Lover_Char, false);
    SetActive(Notyet, true);
    if (pf::Object* p = PhoneBtn.get())
        if (auto* button = p->Get<pf::Button>()) button->SetInteractable(true);
    SetActive(Btn_notice, true);
}

void Lovercont::OpenTip() { Toast::Show("约会将在困难模式开启", object().parent()); }

// The report is filled only when the lover has moved in; before that the window opens with
// SetReport returning at once.
void Lovercont::Openwindow() {
    SetActive(lovetable, true);
    SetReport();
}

void Lovercont::TalkLover() {
    if (!Smart_phone_1) return;
    pf::Object* phone = world().Instantiate(*Smart_phone_1, owner());
    // The copy hangs under this window, so the template root's own position and scale are put on
    // it explicitly.
    phone->SetAnchoredPosition(Smart_phone_1->root().anchoredPosition());
    phone->SetScale(Smart_phone_1->root().scale());
}

namespace {
// These strings are the names by which scene data and callers reach the members. Renaming a
// handler means changing its callers too: Lover_phone::Reset asks for "ReallyReset" by this very
// string.
const pf::Register<Lovercont> reg("Lovercont", [](pf::Binder<Lovercont>& b) {
    b.Field("Loverbar_obj", &Lovercont::Loverbar_obj);
    b.Field("gem_img", &Lovercont::gem_img);
    b.Field("Smart_phone", &Lovercont::Smart_phone);
    b.Field("Smart_phone_1", &Lovercont::Smart_phone_1);
    b.Field("Love_getgem", &Lovercont::Love_getgem);
    b.Field("NewLover", &Lovercont::NewLover);
    b.Field("PhoneBtn", &Lovercont::PhoneBtn);
    b.Field("Btn_notice", &Lovercont::Btn_notice);
    b.Field("Lover_Char", &Lovercont::Lover_Char);
    b.Field("Lovername_T", &Lovercont::Lovername_T);
    b.Field("LoverLv_T", &Lovercont::LoverLv_T);
    b.Field("Lover_Buff_T", &Lovercont::Lover_Buff_T);
    b.Field("Lover_exp_bar", &Lovercont::Lover_exp_bar);
    b.Field("Head", &Lovercont::Head);
    b.Field("Clothes", &Lovercont::Clothes);
    b.Field("M_Head", &Lovercont::M_Head);
    b.Field("M_Clothes", &Lovercont::M_Clothes);
    b.Field("W_Head", &Lovercont::W_Head);
    b.Field("W_Clothes", &Lovercont::W_Clothes);
    b.Field("Notyet", &Lovercont::Notyet);
    b.Field("loverBtn_tip", &Lovercont::loverBtn_tip);
    b.Field("lovetable", &Lovercont::lovetable);
    b.Field("childObj", &Lovercont::childObj);
    b.Field("ChangeSexBtn", &Lovercont::ChangeSexBtn);
    b.Handler("SetPhonebtn", &Lovercont::SetPhonebtn);
    b.Handler("SetReport", &Lovercont::SetReport);
    b.Handler("ReallyReset", &Lovercont::ReallyReset);
    b.Handler("Resetlover", &Lovercont::Resetlover);
    b.Handler("Reallychange", &Lovercont::Reallychange);
    b.Handler("ChangeloverSex", &Lovercont::ChangeloverSex);
    b.Handler("NewLoverOpen", &Lovercont::NewLoverOpen);
    b.Handler("NewLoverSet", &Lovercont::NewLoverSet);
    b.Handler("OpenTip", &Lovercont::OpenTip);
    b.Handler("Openwindow", &Lovercont::Openwindow);
    b.Handler("TalkLover", &Lovercont::TalkLover);
    b.Handler("ShowChild", &Lovercont::ShowChild);
    b.Handler("Setgem_img", &Lovercont::Setgem_img);
    b.Handler("SetLovebar", &Lovercont::SetLovebar);
    b.Handler("Showgetgem", &Lovercont::Showgetgem);
    b.Handler("No_gem_notice", &Lovercont::No_gem_notice);
});
}  // namespace
