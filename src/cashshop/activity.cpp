/*
 * Grants the three member cards and the gift pack, and switches the panels and tabs around them.
 * Each card goes through Grant for its gems and button, then adds its own perks and stores its
 * member flag through WholeClass. The pack looks its items up when it is enabled and gives out
 * that same list on the claim. Rewards are written to the save first; the matching statics and the
 * home screen are refreshed from there.
 */
#include "cashshop/activity.h"

#include "cashshop/cash_common.h"
#include "home/home_menu.h"
#include "life/fee_cont.h"
#include "life/time_buff.h"
#include "online/host_bridge.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"

namespace {
using L = LocalDataManager;
using cashshop::Interactable;
using cashshop::Show;

constexpr int kCards = 3;
constexpr int kCardGems[kCards] = {100, 200, 500};
constexpr float kRentDiscount = 0.005f;
constexpr int kUnisexOutfit = 41;
constexpr int64_t kPackMoney = 1'000'000;
constexpr int kPackGems = 500;
constexpr float kTipSeconds = 2;

// A missing sprite leaves the picture as it is instead of blanking it.
void SetSprite(pf::Object* o, const pf::Sprite* s) {
    if (!o || !s) return;
    if (auto* img = o->Get<pf::Image>()) img->SetSprite(s);
}
}  // namespace

// The saved card flags count from 1 and the button list from 0: "memberLevve_1" belongs to
// buttonsMember[0]. An owned card starts with its button disabled.
void ActivityConsole::Create() {
    for (int i = 1; i <= static_cast<int>(buttonsMember.size()); ++i)
        if (L::GetInt("memberLevve_" + std::to_string(i), 0) == 1)
            Interactable(buttonsMember[i - 1].get(), false);
    SetBtn(0);
}

// The chosen tab takes its picture from btnSprite2, the others from btnSprite1; a tab beyond the
// end of its sprite list keeps the one it has.
void ActivityConsole::SetBtn(int index) {
    for (size_t i = 0; i < btnTap.size(); ++i) {
        const auto& sprites = static_cast<int>(i) == index ? btnSprite2 : btnSprite1;
        if (i < sprites.size()) SetSprite(btnTap[i].get(), sprites[i]);
    }
}

void ActivityConsole::ButtonDownAll(int index) {
    for (size_t i = 0; i < panelObjects.size(); ++i)
        Show(panelObjects[i].get(), static_cast<int>(i) == index);
    // Panel 0 is the one panel shown without the arrow.
    Show(arrow.get(), index != 0);
    SetBtn(index);
}

void ActivityConsole::ButtonTip(bool active) { Show(tipObject.get(), active); }
void ActivityConsole::ButtonClose() { object().SetActive(false); }

// What the three cards have in common: the gems, the card's button, the home HUD and the tip.
void ActivityConsole::Grant(int card, int gems) {
    // The balance is read from the save right before adding, so gems stored by another screen in
    // the meantime are kept.
    Wallet::SaveGems(Wallet::LoadGems() + gems);
    if (card < static_cast<int>(buttonsMember.size())) Interactable(buttonsMember[card].get(), false);
    Wallet::Refresh();
    Show(tipObject.get(), true);
}

// The home panels move up once, when the banner goes for good, however many cards close it.
void ActivityConsole::CloseBanner() {
    // Read before the banner is closed; read afterwards, the flag could already be 1 and the home
    // panels would not move.
    const bool wasClosed = WholeClass::TopBanner() == 1;
    // Without a bridge there is no advertising to close, so just the flag is stored.
    if (WholeClass* bridge = WholeClass::instance.get())
        bridge->CloseLandscapeAdvertising();
    else
        WholeClass::SetTopBanner(1);
    if (wasClosed) return;
    if (scene_controll_2* home = scene_Controll_2.get()) home->SetUpPanlePostion();
}

void ActivityConsole::ButtonCard1Success() {
    Grant(0, kCardGems[0]);
    CloseBanner();
    WholeClass::SetMemberLevve_1(1);
}

void ActivityConsole::ButtonCard2Success() {
    Grant(1, kCardGems[1]);
    WholeClass::SetInspireBanner(1);
    WholeClass::SetMemberLevve_2(1);
    // The outfit is stored under both the men's and the women's keys, so it is owned whichever sex
    // the character has.
    L::SetInt("cont_m_clothse[" + std::to_string(kUnisexOutfit) + "]", 1);
    L::SetInt("cont_w_clothse[" + std::to_string(kUnisexOutfit) + "]", 1);
    // The discount adds to the saved one, not to the static: a saved 0.01 becomes 0.015, and the
    // static then takes the same value.
    FeeCont::bonussale = L::GetFloat("bonussale") + kRentDiscount;
    L::SetFloat("bonussale", FeeCont::bonussale);
}

void ActivityConsole::ButtonCard3Success() {
    Grant(2, kCardGems[2]);
    WholeClass::SetMemberLevve_3(1);
    L::SetInt("Buffer_all_N", 1);
    // Read back from the save so that the running game has the buff at once. This and the pet key
    // must be set before the furniture timing is refreshed at the end.
    TimeBuff::Buffer_all_N = L::GetInt("Buffer_all_N");
    // The wolf is owned, not worn: the current pet stays as it is.
    if (L::GetInt("pet_26") != 1) L::SetInt("pet_26", 1);
    WholeClass::SetInspireBanner(1);
    // An owner of card 1 had the banner closed by that card's own grant.
    if (WholeClass::MemberLevve_1() != 1) CloseBanner();
    cashshop::RefreshFurnitureTiming(world());
}

// ---- the gift pack

void ActivityLibao::Enable() {
    pf::Button* button = btn ? btn->Get<pf::Button>() : nullptr;
    // Enable can run many times, and bound_ keeps the listener from being added again each time.
    if (button && !bound_) {
        bound_ = true;
        button->AddListener("ActivityLibao::ClickBtn", [this] { ClickBtn(); });
    }
    const bool claimed = L::GetInt(key_activityLibao, 0) == 1;
    Interactable(btn.get(), !claimed);
    if (claimed) cashshop::SetText(btn.get(), "已领取");
    // The list is filled on the first enable that finds the text table and is kept from then on,
    // so the claim gives the items that were shown, even if the sex has changed since.
    if (!item.empty() || !TxtManager::Instance) return;
    const auto& ids = L::GetInt("Sex") != 0 ? id_1 : id_0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const ItemMenu* row = TxtManager::Instance->GetItemByID(ids[i]);
        if (!row) {
            pf::Log("gift pack: no item row " + std::to_string(ids[i]));
            continue;
        }
        item.push_back(*row);
        // The cell follows the position of the id, not the length of item: if the second id has no
        // row, the third still goes into cell 2 and cell 1 stays as it was.
        pf::Object* cell = grid ? grid->child(i) : nullptr;
        if (!cell) continue;
        SetSprite(cell->child(0), cashshop::ItemPicture(*row));
        cashshop::SetText(cell->child(1), row->ItemName);
    }
}

// The pack gives what it shows: the three items too, each once.
void ActivityLibao::ClickBtn() {
    // The saved flag decides, not the button, and it is set before anything is paid, so a repeated
    // call returns here.
    if (L::GetInt(key_activityLibao, 0) == 1) return;
    Interactable(btn.get(), false);
    cashshop::SetText(btn.get(), "已领取");
    L::SetInt(key_activityLibao, 1);
    Wallet::SaveMoney(Wallet::LoadMoney() + kPackMoney);
    Wallet::SaveGems(Wallet::LoadGems() + kPackGems);
    // An item that is owned already is passed over by GrantItem, with nothing paid in its place.
    for (const ItemMenu& row : item) cashshop::GrantItem(row);
    Wallet::Refresh();
    ShowTip();
}

void ActivityLibao::ShowTip() {
    Show(Tip.get(), true);
    // Invoke names the method by text, so the string must stay equal to the handler name
    // registered below.
    Invoke("CloseTip", kTipSeconds);
}

void ActivityLibao::CloseTip() { Show(Tip.get(), false); }

namespace {
const pf::Register<ActivityConsole> reg("ActivityConsole", [](pf::Binder<ActivityConsole>& b) {
    using A = ActivityConsole;
    b.Field("tipObject", &A::tipObject);
    b.Field("panelObjects", &A::panelObjects);
    b.Field("buttonsMember", &A::buttonsMember);
    b.Field("arrow", &A::arrow);
    b.Field("scene_Controll_2", &A::scene_Controll_2);
    b.Field("btnTap", &A::btnTap);
    b.Field("btnSprite1", &A::btnSprite1);
    b.Field("btnSprite2", &A::btnSprite2);
    b.Handler("SetBtn", &A::SetBtn);
    b.Handler("ButtonDownAll", &A::ButtonDownAll);
    b.Handler("ButtonTip", &A::ButtonTip);
    b.Handler("ButtonClose", &A::ButtonClose);
    b.Handler("ButtonCard1Success", &A::ButtonCard1Success);
    b.Handler("ButtonCard2Success", &A::ButtonCard2Success);
    b.Handler("ButtonCard3Success", &A::ButtonCard3Success);
});
const pf::Register<ActivityLibao> regPack("ActivityLibao", [](pf::Binder<ActivityLibao>& b) {
    b.Field("grid", &ActivityLibao::grid);
    b.Field("btn", &ActivityLibao::btn);
    b.Field("Tip", &ActivityLibao::Tip);
    b.Field("key_activityLibao", &ActivityLibao::key_activityLibao);
    b.Handler("ClickBtn", &ActivityLibao::ClickBtn);
    b.Handler("ShowTip", &ActivityLibao::ShowTip);
    b.Handler("CloseTip", &ActivityLibao::CloseTip);
});
}  // namespace
