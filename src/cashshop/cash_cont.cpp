/*
 * Runs the cash shop: four tabs, a shared confirm window, permanent items bought with gems and
 * free rewards earned by watching an ad. A button fills the preview and sets Item_N; the confirm
 * button then uses that number to choose what to buy. Gem purchases go through PayGems first, then
 * write the save, the matching static and the button. Free rewards run through StartReward, with
 * their countdowns held by NetWorkControl, which reports back to RefreshFree. Momeysetting redraws
 * the balances from WalletStatics, so these must be up to date before it is called.
 */
#include "cashshop/cash_cont.h"

#include "activities/activity_scene.h"
#include "cashshop/cash_common.h"
#include "home/char_state.h"
#include "home/home_menu.h"
#include "home/room_cont.h"
#include "life/fee_cont.h"
#include "life/time_buff.h"
#include "looks/head.h"
#include "looks/outfit_layer.h"
#include "online/host_bridge.h"
#include "online/network_control.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "shops/checkout.h"

// The offer in the confirm window: 1 to 3 are the gem items, 101 to 103 the free rewards, and
// other numbers are matched against the chosen money item. It is static, so it keeps its value
// when the screen is left.
int CashCont::Item_N = 0;
int CashCont::select_clothes_sex = 0;

namespace {
using L = LocalDataManager;
using cashshop::Interactable;
using cashshop::SetText;
using cashshop::Show;

constexpr int kPermanentPrice = 500;
constexpr int kSexChangePrice = 200;
constexpr float kNoticeSeconds = 1;
const pf::Color kShortOfRent{0.937f, 0.325f, 0.314f, 1};
const pf::Color kEnoughForRent{1, 1, 1, 1};

// Where the back button goes: the scene, and the town panel to open there (-1 keeps the sender's choice).
struct Return {
    // Compared with Scene_String, which says where the shop was opened from.
    const char* value;
    const char* scene;
    int loadNum;
};
// Both values are negative, and Backbtn writes a panel number just for 0 and above, so either one
// leaves load_num alone.
constexpr int kKeepPanel = -1, kNoPanel = -2;
constexpr Return kReturns[] = {
    {"newone", "newone", kNoPanel}, {"ptj", "ptj", kNoPanel},       {"ending", "ending", kNoPanel},
    {"1-4", "newone2", 6},          {"3-1", "newone2", 2},          {"3-2", "newone2", kKeepPanel},
    {"3-3", "newone2", kKeepPanel}, {"3-4", "newone2", kKeepPanel}, {"3-5", "newone2", kKeepPanel},
    {"3-6", "newone2", kKeepPanel}, {"3-7", "newone2", kKeepPanel},
};

// The free rewards: offer number, countdown label text while ready, the reward's tip.
constexpr int kFreeRewards = 3;
// Indexed by reward number: 0 pay, 1 speed, 2 gems. The last text names the amount, so it has to
// change together with kFreeGems.
constexpr const char* kFreeTips[kFreeRewards] = {"恭喜你：接下来20分钟内你的打工工资增加20%。",
                                                 "恭喜你：接下来20分钟内游戏速度加速至1.5倍速。",
                                                 "恭喜你：获得宝石2个。"};
constexpr int kFreeGems = 2;

// Gives null past the end of the list, which SetSprite below takes as "keep the present picture".
const pf::Sprite* At(const std::vector<const pf::Sprite*>& sprites, size_t i) {
    return i < sprites.size() ? sprites[i] : nullptr;
}
void SetSprite(pf::Object* o, const pf::Sprite* sprite) {
    if (!o || !sprite) return;
    if (auto* img = o->Get<pf::Image>()) img->SetSprite(sprite);
}
// The save is raised first and the static copied from it, so the two agree afterwards.
void RaiseBuffQuest() {
    L::SetInt("Q_BuffN", L::GetInt("Q_BuffN", 0) + 1);
    TimeBuff::Q_BuffN = L::GetInt("Q_BuffN");
}
}  // namespace

// ---- the screen

void CashCont::Start() {
    if (WholeClass::TopBanner() == 1) SetUpPanlePostion();
    RoomCont::Room_N = L::GetInt("Room_N");
    s3_7::ClotheBuyOK = L::GetInt("ClotheBuyOK");
    s3_7::CarBuyOK = L::GetInt("CarBuyOK");
    s3_7::HairBuyOK = L::GetInt("HairBuyOK");
    // Each permanent item has two saved flags, one for its effect and one for the item
    // (BUff_Purchase and item2, Albapaybuff and item1). Either of them is enough to disable the
    // button, which is why both pairs are checked in this method.
    TimeBuff::BUff_Purchase = L::GetInt("BUff_Purchase");
    if (TimeBuff::BUff_Purchase == 1) Interactable(TimeBuffitem.get(), false);
    S2_4::Albapaybuff = L::GetInt("Albapaybuff");
    if (S2_4::Albapaybuff == 1) Interactable(albapaybuffItem.get(), false);
    Char::Sex = L::GetInt("Sex");
    // The wallet must be loaded before Momeysetting, which shows the statics and does not read the
    // save itself.
    Wallet::LoadMoney();
    Wallet::LoadGems();
    Momeysetting();
    item1 = L::GetInt("item1");
    item2 = L::GetInt("item2");
    if (item1 == 1) Interactable(albapaybuffItem.get(), false);
    if (item2 == 1) Interactable(TimeBuffitem.get(), false);
    ReadPackFlags();
    CheckFreeItem();
    // The screen opens on the item tab.
    Btn_Itmeshop();
}

// Checked on each fixed step, so the bar follows changes in the money and in the monthly housing
// cost without being told. Money equal to the cost counts as enough.
void CashCont::FixedUpdate() {
    if (pf::Image* bar = money_bar.get())
        bar->SetColor(static_cast<int64_t>(WalletStatics::money) < FeeCont::MonthHouse ? kShortOfRent
                                                                                       : kEnoughForRent);
}

// The countdown callbacks draw on this screen's buttons and labels, so the hub is told to drop
// them when the screen goes.
void CashCont::Destroyed() {
    if (NetWorkControl::Instance) NetWorkControl::Instance->ClearFreeCall();
}

void CashCont::SetUpPanlePostion() { MoveTopForNoBanner(TopUI, TopObj, TopObj2); }

// "1-4" opens newone2 with panel 6, while "3-2" opens the same scene with load_num as it was. A
// value that is not in the table loads nothing and is just logged.
void CashCont::Backbtn() {
    for (const Return& r : kReturns) {
        if (Scene_String != r.value) continue;
        if (r.loadNum >= 0) scene_controll_2::load_num = r.loadNum;
        world().LoadScene(r.scene);
        break;
    }
    pf::Log("Scene_String" + Scene_String);
}

void CashCont::ShowTab(int index) {
    // The order of this array gives the tabs their numbers, and the tab buttons and their sprites
    // use the same order.
    pf::Object* panels[] = {Scr_Itemshop.get(), Scr_Moneyshop.get(), Scr_Gemshop.get(), Scr_Libaoshop.get()};
    for (int i = 0; i < 4; ++i) Show(panels[i], i == index);
    // The money offers are set up again each time their tab opens.
    if (index == 1) SetMoneyItem();
    SetBtn(index);
}

void CashCont::Btn_Itmeshop() { ShowTab(0); }
void CashCont::Btn_Moneyshop() { ShowTab(1); }
void CashCont::Btn_Gemshop() { ShowTab(2); }
void CashCont::Btn_Libaoshop() { ShowTab(3); }

// The chosen tab takes btnSprite1 here and the others btnSprite2.
void CashCont::SetBtn(int index) {
    for (size_t i = 0; i < btnTap.size(); ++i)
        SetSprite(btnTap[i].get(), At(static_cast<int>(i) == index ? btnSprite1 : btnSprite2, i));
}

void CashCont::Momeysetting() {
    // Money below zero is raised to 0 in the static before it is shown; this method does not write
    // it to the save.
    if (static_cast<int64_t>(WalletStatics::money) <= 0) WalletStatics::money = 0;
    if (pf::Label* l = money_window.get())
        l->SetText(StringExtensions::Format("{0:n0}G", static_cast<int64_t>(WalletStatics::money)));
    if (pf::Label* l = gem_text.get())
        l->SetText(StringExtensions::Format("{0:n0}", static_cast<int>(WalletStatics::gem)));
    // ChangeSex sets this flag and ends up here, so it is cleared again once the change is
    // complete.
    ChangeSexbool = false;
}

// Takes the price and returns true, or shows the notice, writes nothing and returns false; callers
// have to stop on false. A balance equal to the price is enough: 500 gems buy a 500 item and leave
// 0.
bool CashCont::PayGems(int price) {
    if (Wallet::LoadGems() < price) {
        Notice();
        return false;
    }
    Wallet::SaveGems(WalletStatics::gem - price);
    return true;
}

void CashCont::Confirm_Window() {
    // Offers from 101 up cost no gems, so the object around the price text is hidden for them.
    if (pf::Object* price = Item_Price ? Item_Price->parent() : nullptr) price->SetActive(Item_N < 101);
    Show(ConfirmWindow.get(), true);
}

void CashCont::Close_Confirm_Window() { Show(ConfirmWindow.get(), false); }

// The gem items and free rewards return from inside the switch; other numbers go on to the money
// purchase below.
void CashCont::Confirm_Buy_Btn() {
    switch (Item_N) {
        case 3:
            return ChangeSex();
        case 2:
            return TimeBuff_item();
        case 1:
            return AlbaPayBuff_item();
        case 101:
            return BuyFreeAlba();
        case 102:
            return BuyFreeTimebuff();
        case 103:
            return BuyFreeGem();
        default:
            break;
    }
    // The remembered row must belong to the offer on show: with Item_N 4 its ItemID has to be
    // 5016. A row left from another choice is therefore not bought.
    if (hasItem_ && LocalDataManager::ParseInt(_item.ItemID) == Item_N + 5012)
        Money_Buy_man(_item, _buyMoneyCb);
}

void CashCont::Notice() {
    Show(Notice_nogem.get(), true);
    // The notice hides itself after one second.
    Invoke("Closenotice", kNoticeSeconds);
}

void CashCont::Closenotice() { Show(Notice_nogem.get(), false); }

void CashCont::TipMsg(const std::string& msg) {
    // While the previous tip still exists a new message is dropped, so tips never pile up.
    if (nullTip) return;
    pf::Object* tip = cashshop::Spawn("tip2", &object());
    if (!tip) return;
    if (pf::Object* text = tip->FindChild("text")) SetText(text, msg);
    nullTip.Reset(tip);
}

// ---- the item shop

void CashCont::ShowPreview(const Preview& p) {
    // Has to be set before Confirm_Window, which reads it to decide whether the price is shown.
    Item_N = p.itemN;
    Show(Item_Icon.get(), true);
    Show(Item_Info.get(), true);
    Show(Item_Icon_M.get(), false);
    SetSprite(Item_Icon.get(), p.icon);
    SetText(Item_Title.get(), p.title);
    SetText(Item_Info.get(), p.info);
    SetText(Item_Price.get(), p.price);
    SetSprite(Item_Icon_price.get(), At(S_Item_Icon_Img_Price, 0));
    Confirm_Window();
}

// This and the next two buttons just open the preview; gems are taken on confirming. The price
// here is display text, so it must be kept equal to kPermanentPrice or kSexChangePrice.
void CashCont::AlbaPay_btn() {
    ShowPreview({1, At(Item_Icon_Img, 0), "加薪50%", "你的打工工资永久增加50%。", "500"});
}
void CashCont::Timebuff_btn() {
    ShowPreview({2, At(Item_Icon_Img, 1), "游戏加速", "游戏速度永久加速至1.5倍速", "500"});
}
void CashCont::Changesex_btn() { ShowPreview({3, At(Item_Icon_Img, 2), "性别改变", "变化性别。", "200"}); }

void CashCont::AlbaPayBuff_item() {
    // Payment comes first, so a short balance leaves the flags, the button and the open window
    // untouched.
    if (!PayGems(kPermanentPrice)) return;
    L::SetInt("Albapaybuff", 1);
    S2_4::Albapaybuff = L::GetInt("Albapaybuff");
    Momeysetting();
    Interactable(albapaybuffItem.get(), false);
    // The item flag is saved beside the effect flag, and Start reads both to keep the button
    // disabled on later visits.
    L::SetInt("item1", 1);
    item1 = 1;
    Close_Confirm_Window();
}

void CashCont::TimeBuff_item() {
    if (!PayGems(kPermanentPrice)) return;
    L::SetInt("BUff_Purchase", 1);
    TimeBuff::BUff_Purchase = L::GetInt("BUff_Purchase");
    Momeysetting();
    Interactable(TimeBuffitem.get(), false);
    L::SetInt("item2", 1);
    item2 = 1;
    // The speed item also counts towards the buff quest, as the free speed reward does.
    RaiseBuffQuest();
    Close_Confirm_Window();
}

void CashCont::ChangeSex() {
    if (!PayGems(kSexChangePrice)) return;
    pf::Log("SEX1" + std::to_string(Char::Sex) + (ChangeSexbool ? "True" : "False"));
    // ChangeSexbool allows one switch per purchase, so the sex cannot flip back before
    // Momeysetting clears the flag.
    if (!ChangeSexbool) {
        L::SetInt("Sex", Char::Sex == 0 ? 1 : 0);
        Char::Sex = L::GetInt("Sex");
        ChangeSexbool = true;
    }
    // The worn hairstyle and outfit go back to number 0, along with the hair's point value. Each
    // is reset in the save and in the static, since other screens may read either.
    L::SetInt("Hair_N", 0);
    Head::Hair_N = L::GetInt("Hair_N");
    L::SetFloat("minushairpoint_W", 0);
    s3_7::minushairpoint_W = 0;
    L::SetInt("Clothes_N", 0);
    Clothes::Clothes_N = L::GetInt("Clothes_N");
    pf::Log("SEX2" + std::to_string(Char::Sex));
    Close_Confirm_Window();
    // The popup needs both its template and an object named "Canvas"; without one of them the
    // change still stands, with no popup.
    if (pf::Template* t = pf::Resources::GetTemplate("Check_Sex"))
        if (pf::Object* canvas = world().Find("Canvas")) world().Instantiate(*t, canvas);
    Momeysetting();
    // Sent after the switch, so the request carries the new sex.
    NetWorkControl::AddHttpRequest({{"sex", std::to_string(Char::Sex)}}, NetWorkControl::HttpType::getIsLogin,
                                   nullptr, nullptr, true);
}

// ---- free rewards

void CashCont::CheckFreeItem() {
    // All the free buttons start disabled, and without a hub they stay that way.
    for (auto& b : freeItem) Interactable(b.get(), false);
    NetWorkControl* hub = NetWorkControl::Instance;
    if (!hub) return;
    for (int i = 0; i < kFreeRewards; ++i) {
        auto display =
            pf::Weak<int, int>(this, TimeCallback([this, i](int m, int s) { RefreshFree(i, m, s); }));
        // The 0 asks how the reward stands and registers the display; the calls that follow a
        // claim pass 1 instead.
        const bool ready = i == 0   ? hub->Get_freed_alba_btn(0, display)
                           : i == 1 ? hub->Get_freed_buffer_btn(0, display)
                                    : hub->Get_freed_gem_btn(0, display);
        // A reward that is ready now is drawn directly as zero minutes and seconds, without
        // waiting for a tick.
        if (ready) RefreshFree(i, 0, 0);
    }
}

// Zero minutes and seconds mean ready: the button is enabled and the label says free. At 3 and 7
// the button is disabled and the label reads "03:07". A missing button or label is skipped.
void CashCont::RefreshFree(int reward, int m, int s) {
    pf::Object* button = reward < static_cast<int>(freeItem.size()) ? freeItem[reward].get() : nullptr;
    pf::Label* label = reward < static_cast<int>(freeTime.size()) ? freeTime[reward].get() : nullptr;
    const bool ready = m == 0 && s == 0;
    Interactable(button, ready);
    if (label) label->SetText(ready ? "免费" : cashshop::CountdownText(m, s));
    if (!ready || !NetWorkControl::Instance) return;
    NetWorkControl* hub = NetWorkControl::Instance;
    // Once the reward is ready its countdown has nothing more to report, so its callback is taken
    // off the hub.
    if (reward == 0) hub->RemoveFreeAlbaBtnCall();
    if (reward == 1) hub->RemoveFreeBufferBtnCall();
    if (reward == 2) hub->RemoveFreeGemBtnCall();
}

// The free offers use the same window as the paid ones; their last text is a duration or interval
// that stands in the price field, which Confirm_Window hides.
void CashCont::FreeAlbaPay_btn() {
    ShowPreview({101, At(Item_Icon_Img, 0), "加薪20%", "20分钟内你的打工工资增加20%。\n观看广告后可免费领取",
                 "20分钟内"});
}
void CashCont::FreeTimebuff_btn() {
    ShowPreview({102, At(Item_Icon_Img, 1), "游戏加速",
                 "20分钟内游戏速度加速至1.5倍速。\n观看广告后可免费领取", "20分钟内"});
}
void CashCont::FreeGem_btn() {
    ShowPreview({103, At(S_Item_Icon_Img_Price, 0), "免费宝石", "2宝石\n观看广告后可免费领取", "10分钟一次"});
}

void CashCont::BuyFreeAlba() { StartReward(0); }
void CashCont::BuyFreeTimebuff() { StartReward(1); }

void CashCont::BuyFreeGem() {
    if (NetWorkControl* hub = NetWorkControl::Instance)
        hub->Get_freed_gem_btn(
            1, pf::Weak<int, int>(this, TimeCallback([this](int m, int s) { RefreshFree(2, m, s); })));
    StartReward(2);
}

// The ad's reward is the game's, not the screen's: it is paid even when the shop has closed meanwhile,
// and only its display needs the shop.
void CashCont::StartReward(int reward) {
    // Disabled at once, so the same offer cannot be started again while its ad is running.
    if (reward < static_cast<int>(freeItem.size())) Interactable(freeItem[reward].get(), false);
    Close_Confirm_Window();
    WholeClass* bridge = WholeClass::instance.get();
    if (!bridge) return pf::Log("free reward: no host bridge in this scene");
    // The callback is tied to the hub, or to the bridge when there is no hub, and not to this
    // screen; tied to the shop, it would be lost when the shop closes.
    const pf::Lifetime* owner = NetWorkControl::Instance
                                    ? static_cast<const pf::Lifetime*>(NetWorkControl::Instance)
                                    : static_cast<const pf::Lifetime*>(bridge);
    // A reference that can be asked whether the shop still exists; the callback must not capture
    // this, because it may run after the shop is gone.
    pf::Ref<CashCont> shop(this);
    bridge->ShowRewardAd(*owner, [shop, reward] {
        CashCont* open = shop.get();
        NetWorkControl* hub = NetWorkControl::Instance;
        auto display = [shop, reward](int m, int s) {
            if (CashCont* c = shop.get()) c->RefreshFree(reward, m, s);
        };
        if (reward == 0 && hub) hub->Get_freed_alba_btn(1, display);
        if (reward == 1) {
            // The quest count rises even without a hub to run the timed buff.
            RaiseBuffQuest();
            if (hub) hub->Get_freed_buffer_btn(1, display);
        }
        // The balance is read when the ad pays, not when it starts, so gems gained or spent during
        // the ad are kept.
        if (reward == 2) Wallet::SaveGems(Wallet::LoadGems() + kFreeGems);
        // Everything above is the reward itself; what follows touches the screen and needs it
        // open.
        if (!open) return;
        open->Momeysetting();
        open->TipMsg(kFreeTips[reward]);
    });
}

// Adds to the saved balance, not to a figure held by the screen.
void Newone_buygem::Add(int gems) { Wallet::SaveGems(Wallet::LoadGems() + gems); }

namespace {
const pf::Register<CashCont> reg("CashCont", [](pf::Binder<CashCont>& b) {
    using C = CashCont;
    // Each of these loops registers fields of one type, because the entries all take the pair type
    // of the first. A field of another type needs its own line or loop.
    for (auto [n, field] : {std::pair{"Scr_Itemshop", &C::Scr_Itemshop},
                            {"Scr_Moneyshop", &C::Scr_Moneyshop},
                            {"Scr_Gemshop", &C::Scr_Gemshop},
                            {"Scr_Libaoshop", &C::Scr_Libaoshop},
                            {"Notice_nogem", &C::Notice_nogem},
                            {"ConfirmWindow", &C::ConfirmWindow},
                            {"Item_Icon", &C::Item_Icon},
                            {"Item_Title", &C::Item_Title},
                            {"Item_Info", &C::Item_Info},
                            {"Item_Price", &C::Item_Price},
                            {"Item_Icon_M", &C::Item_Icon_M},
                            {"Item_Price_M", &C::Item_Price_M},
                            {"Item_Icon_price", &C::Item_Icon_price},
                            {"albapaybuffItem", &C::albapaybuffItem},
                            {"TimeBuffitem", &C::TimeBuffitem},
                            {"Alert_sex_cash_obj", &C::Alert_sex_cash_obj},
                            {"Yes_M", &C::Yes_M},
                            {"Yes_W", &C::Yes_W},
                            {"YesCar", &C::YesCar},
                            {"confirm_CarBuyPanel", &C::confirm_CarBuyPanel}})
        b.Field(n, field);
    for (auto [n, field] : {std::pair{"btnTap", &C::btnTap},
                            {"TopUI", &C::TopUI},
                            {"TopObj", &C::TopObj},
                            {"TopObj2", &C::TopObj2},
                            {"freeItem", &C::freeItem}})
        b.Field(n, field);
    for (auto [n, field] : {std::pair{"btnSprite1", &C::btnSprite1},
                            {"btnSprite2", &C::btnSprite2},
                            {"Item_Icon_Img", &C::Item_Icon_Img},
                            {"Item_Icon_Img_M", &C::Item_Icon_Img_M},
                            {"S_Item_Icon_Img_Price", &C::S_Item_Icon_Img_Price}})
        b.Field(n, field);
    b.Field("money_window", &C::money_window);
    b.Field("gem_text", &C::gem_text);
    b.Field("money_bar", &C::money_bar);
    b.Field("freeTime", &C::freeTime);
    // The same rule holds for these handlers, which take no arguments. Closenotice is listed under
    // the exact name that Notice passes to Invoke.
    for (auto [n, fn] : {std::pair{"Backbtn", &C::Backbtn},
                         {"Btn_Itmeshop", &C::Btn_Itmeshop},
                         {"Btn_Moneyshop", &C::Btn_Moneyshop},
                         {"Btn_Gemshop", &C::Btn_Gemshop},
                         {"Btn_Libaoshop", &C::Btn_Libaoshop},
                         {"AlbaPay_btn", &C::AlbaPay_btn},
                         {"Timebuff_btn", &C::Timebuff_btn},
                         {"Changesex_btn", &C::Changesex_btn},
                         {"Confirm_Buy_Btn", &C::Confirm_Buy_Btn},
                         {"Close_Confirm_Window", &C::Close_Confirm_Window},
                         {"Closenotice", &C::Closenotice},
                         {"Select_Limit_clothes_m", &C::Select_Limit_clothes_m},
                         {"Select_Limit_clothes_w", &C::Select_Limit_clothes_w},
                         {"Select_Limit_car", &C::Select_Limit_car},
                         {"CloseSexAlert", &C::CloseSexAlert},
                         {"ButtonCloseCarBuyPanel", &C::ButtonCloseCarBuyPanel},
                         {"FreeAlbaPay_btn", &C::FreeAlbaPay_btn},
                         {"FreeTimebuff_btn", &C::FreeTimebuff_btn},
                         {"FreeGem_btn", &C::FreeGem_btn}})
        b.Handler(n, fn);
});
const pf::Register<Newone_buygem> regGem("Newone_buygem", [](pf::Binder<Newone_buygem>& b) {
    b.Handler("Gem1", &Newone_buygem::Gem1);
    b.Handler("Gem2", &Newone_buygem::Gem2);
    b.Handler("Gem3", &Newone_buygem::Gem3);
});
}  // namespace
