/*
 * Runs the lover's three popups. The move-in popup acts as soon as it starts, while the new-lover
 * prompt and the confirmation wait for a button. The first two write the save, read the value back
 * into the shared statics and only then call Lover_window and TimeController by name, so both are
 * called with save and statics in step. The confirmation changes no saved value itself: its key,
 * or the phone that asked, decides which action Btn passes on.
 */
#include "companions/lover_prompts.h"

#include "companions/love_common.h"
#include "companions/lover.h"
#include "home/char_state.h"
#include "looks/head.h"
#include "looks/lover_look.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/windows.h"

namespace {
using L = LocalDataManager;

// Sex 0 takes the boys' bank and any other value the girls'. A hair number outside the bank, such
// as 5 in a bank of 5, falls back to love::HairPortrait.
const pf::Sprite* Pick(const std::vector<const pf::Sprite*>& boys,
                       const std::vector<const pf::Sprite*>& girls, int sex, int hair) {
    const auto& bank = sex == 0 ? boys : girls;
    return hair >= 0 && hair < static_cast<int>(bank.size()) ? bank[hair] : love::HairPortrait(sex, hair);
}
}  // namespace

std::string Confrim_notice::notice_S;
const std::array<std::string, 2> Confrim_notice::loverTipKey = {"lover_key1", "lover_key2"};
const std::array<std::string, 2> Confrim_notice::loverTipTxt = {
    "分手后该情人信息将彻底消失，是否确定要分手？", "你真的要改变爱人的性别吗？"};

void Lover_getgem::Start() {
    Lovercont::LoadLook();
    if (auto* p = Mypic.get()) p->SetSprite(Pick(Boyhair, Girlhair, Char::Sex, Head::Hair_N));
    if (auto* p = Yourpic.get()) p->SetSprite(Pick(Boyhair, Girlhair, LoverChar::L_Sex, LoverHead::L_Hair_N));
    // Below the threshold the popup only shows the two portraits. Past it, favor goes back to 0,
    // so a second popup does not repeat the move-in until favor is earned again.
    if (Lovercont::favor < Lovercont::kMoveInFavor) return;
    if (auto* t = T_title.get()) t->SetText("达到500爱心点!");
    if (auto* t = T_info.get()) t->SetText("你的爱人回家了！");
    L::SetInt("Phone", 1);
    Lovercont::Phone = L::GetInt("Phone");
    L::SetInt("favor", 0);
    Lovercont::favor = L::GetInt("favor");
    pf::World& w = world();
    love::CallOn(w, "Lover_window", "SetPhonebtn");
    love::CallOn(w, "TimeController", "SetLover");
}

void Lover_getgem::destroy() {
    pf::World& w = world();
    if (pf::Object* b = w.Find("BackBtn"))
        if (auto* back = b->Get<BackBtn>()) back->Close();
    // Hides whichever object is the parent's first child, so the order of children in the scene
    // matters here.
    if (pf::Object* parent = object().parent(); parent && parent->childCount() > 0)
        parent->child(0)->SetActive(false);
    w.Destroy(owner());
}

void NewLover::Yes() {
    pf::World& w = world();
    L::SetInt("Phone", 0);
    Lovercont::Phone = L::GetInt("Phone");
    L::SetInt("Newlover", 0);
    Lover_phone::Newlover = L::GetInt("Newlover");
    love::CallOn(w, "Lover_window", "NewLoverSet");
    love::CallOn(w, "TimeController", "SetLover");
    love::ClickSound(w);
    Lovercont::DrawLook(true);
    // Accepting closes the same way as declining, and No destroys the prompt, so it has to stay
    // the last step.
    No();
}

void NewLover::No() {
    pf::World& w = world();
    love::ClickSound(w);
    if (pf::Object* b = w.Find("BackBtn"))
        if (auto* back = b->Get<BackBtn>()) back->backbtnclick();
    w.Destroy(owner());
}

void Confrim_notice::Start() {
    // The text is copied once, so SetTxtKey must run before Start; notice_S is shared by every
    // prompt and keeps its last value.
    if (auto* t = notice_T.get()) t->SetText(notice_S);
}

void Confrim_notice::SetTxtKey(int index) {
    // An index other than 0 or 1 leaves both key and text as they were.
    if (index < 0 || index >= static_cast<int>(loverTipKey.size())) return;
    txtKey = loverTipKey[index];
    notice_S = loverTipTxt[index];
}

void Confrim_notice::Btn() {
    pf::World& w = world();
    if (txtKey == "lover_key1")
        love::CallOn(w, "Lover_window", "Resetlover");
    else if (txtKey == "lover_key2")
        love::CallOn(w, "Lover_window", "ChangeloverSex");
    else if (Lover_phone* phone = asker.get())
        phone->MakeNewLover();
    else
        love::CallOn(w, "Smartphone", "MakeNewLover");  // a prompt made without its asker: the tabs' phone
    love::ClickSound(w);
    // Closing here keeps a second tap from paying a second time.
    w.Destroy(owner());
}

void Confrim_notice::Destroy() {
    world().Destroy(owner());
    love::ClickSound(world());
}

namespace {
const pf::Register<Lover_getgem> regGetgem("Lover_getgem", [](pf::Binder<Lover_getgem>& b) {
    b.Field("T_title", &Lover_getgem::T_title);
    b.Field("T_info", &Lover_getgem::T_info);
    b.Field("Mypic", &Lover_getgem::Mypic);
    b.Field("Yourpic", &Lover_getgem::Yourpic);
    b.Field("Boyhair", &Lover_getgem::Boyhair);
    b.Field("Girlhair", &Lover_getgem::Girlhair);
    b.Handler("destroy", &Lover_getgem::destroy);
});
const pf::Register<NewLover> regNewLover("NewLover", [](pf::Binder<NewLover>& b) {
    b.Handler("Yes", &NewLover::Yes);
    b.Handler("No", &NewLover::No);
});
const pf::Register<Confrim_notice> regConfirm("Confrim_notice", [](pf::Binder<Confrim_notice>& b) {
    b.Field("notice_T", &Confrim_notice::notice_T);
    b.Handler("Btn", &Confrim_notice::Btn);
    b.Handler("Destroy", &Confrim_notice::Destroy);
});
}  // namespace
