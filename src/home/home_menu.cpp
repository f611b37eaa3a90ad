/*
 * Shows the money and gems on the home screen and takes the player from its menu buttons to other
 * scenes. Start loads the wallet and Change draws it, again whenever the store calls refreshMoney.
 * The button handlers put their choice in the statics load_num or Ptj_N and then call Leave, which
 * loads the scene; the ones that lead to work or study may show the alert window instead.
 */
#include "home/home_menu.h"

#include "home/store_manager.h"
#include "life/fee_cont.h"
#include "online/host_bridge.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/tutorial_state.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

int scene_controll_2::load_num = 0;
int scene_controll_2::Ptj_N = 0;

namespace {
constexpr float kStatGate = 20;
constexpr int64_t kTutorialMoneyShown = 100000;
constexpr int64_t kClassFeePerHouse = 10000;
constexpr float kBannerHeight = 130;
const pf::Color kShort{0.937f, 0.325f, 0.314f, 1};
const pf::Color kEnough{1, 1, 1, 1};

// A stored level of 0 counts as 1, so the class fee is never below 10,000.
int HouseLevel() { return std::max(1, LocalDataManager::GetInt("Room_N")); }
int Month() { return LocalDataManager::GetInt("OneMonth"); }
}  // namespace

// Makes the first group 130 taller and moves the second up by 65 and the third by 130. The shift
// is added to the current layout, so a second call would add it again. Empty references are
// skipped.
void MoveTopForNoBanner(const std::vector<pf::Ref<pf::Object>>& ui,
                        const std::vector<pf::Ref<pf::Object>>& obj,
                        const std::vector<pf::Ref<pf::Object>>& obj2) {
    for (auto& o : ui)
        if (o) o->SetSizeDelta(o->sizeDelta() + pf::Vec2{0, kBannerHeight});
    for (auto& o : obj)
        if (o) o->SetAnchoredPosition(o->anchoredPosition() + pf::Vec2{0, kBannerHeight / 2});
    for (auto& o : obj2)
        if (o) o->SetAnchoredPosition(o->anchoredPosition() + pf::Vec2{0, kBannerHeight});
}

// All four stored needs must be above 20; exactly 20 fails.
bool scene_controll_2::StatsOk() {
    for (const char* key : {"hp", "mp", "happy", "int"})
        if (!(LocalDataManager::GetFloat(key) > kStatGate)) return false;
    return true;
}

int64_t scene_controll_2::MonthTotal() { return FeeCont::MonthTOtal; }

void scene_controll_2::Create() {
    if (LocalDataManager::GetInt("TopBanner") == 1) SetUpPanlePostion();
    if (WholeClass* bridge = WholeClass::instance.get()) bridge->ShowLandscapeAdvertising();
}

void scene_controll_2::Start() {
    int64_t money = Wallet::LoadMoney();
    Wallet::LoadGems();
    // During the tour the home shows at most 100,000; the save keeps the whole amount.
    if (TutorialCont::Tutorial_Int == 0 && money > kTutorialMoneyShown)
        WalletStatics::money = kTutorialMoneyShown;
    // Runs after the cap above because it draws from WalletStatics::money.
    Change();
    // The online reward pays while home is shown; its wallet line follows at once.
    if (StoreManager* store = StoreManager::Instance.get())
        store->refreshMoney = pf::Weak<>(this, std::function<void()>([this] { Change(); }));
}

void scene_controll_2::Change() {
    // A negative balance is set to 0 in the shared wallet value itself, not just in the label.
    if (static_cast<int64_t>(WalletStatics::money) <= 0) WalletStatics::money = 0;
    const int64_t money = WalletStatics::money;
    if (auto* l = money_window.get()) l->SetText(StringExtensions::Format("{0:n0}G", money));
    if (auto* l = gem_text.get())
        l->SetText(StringExtensions::Format("{0:n0}", static_cast<int>(WalletStatics::gem)));
    // The bar turns to the warning colour when the money does not cover the month's total; an
    // equal amount still counts as enough.
    if (auto* bar = MoneyBar.get()) bar->SetColor(money < MonthTotal() ? kShort : kEnough);
}

void scene_controll_2::Leave(const char* scene, bool keepRefresh) {
    // The refresh callback calls Change on this component, so it is dropped before the scene that
    // owns the component is replaced. With keepRefresh set it stays in place.
    if (StoreManager* store = StoreManager::Instance.get(); store && !keepRefresh)
        store->refreshMoney = nullptr;
    pf::Resources::UnloadUnused();
    world().LoadScene(scene);
}

void scene_controll_2::btn_shopping() {
    load_num = 2;
    Leave("newone2");
}

void scene_controll_2::btn_ptj() {
    load_num = 4;
    Ptj_N = 1;
    if (StatsOk())
        Leave("ptj");
    else
        ShowAlert();
}

void scene_controll_2::btn_uni_street() {
    load_num = 4;
    Ptj_N = 4;
    if (StatsOk())
        Leave("ptj");
    else
        ShowAlert();
}

// Entry to the classes. The fee is only compared with the money here, not taken. With house level
// 3 it is 30,000.
void scene_controll_2::studyScreen() {
    const int64_t money = Wallet::LoadMoney();
    const int64_t fee = HouseLevel() * kClassFeePerHouse;
    if (LocalDataManager::GetFloat("st") <= 0) {
        // With no time points left, months 6 and 12 go straight to the scene with Ptj_N 3, before
        // the fee and the needs are looked at.
        if (Month() == 6 || Month() == 12) {
            Ptj_N = 3;
            return Leave("ptj");
        }
        Ptj_N = 2;
        if (money <= fee) return ShowAlert();
    } else {
        Ptj_N = 2;
        // While time points remain, the tour (Tutorial_Int 0) skips the fee test, but the needs
        // are still checked below.
        if (TutorialCont::Tutorial_Int != 0 && money < fee) return ShowAlert();
    }
    if (StatsOk())
        Leave("ptj");
    else
        ShowAlert();
}

void scene_controll_2::btn_album() {
    load_num = 5;
    WalletStatics::money_Text = std::to_string(static_cast<int64_t>(WalletStatics::money));
    // The amount is saved as plain digits, without separators, before the ending scene loads.
    LocalDataManager::SetString("final_money2", WalletStatics::money_Text);
    Leave("ending");
}

void scene_controll_2::ItemScreen() {
    load_num = 6;
    // During the tour, opening the items also moves the tutorial on one step.
    if (TutorialCont::Tutorial_Int == 0) ++Tuto_1::Tutorial_Scene;
    Leave("newone2");
}

void scene_controll_2::ButtonRentHoues() {
    load_num = 8;
    Leave("newone2", true);
}

// The same window serves for low needs and for too little money. It goes under "1_2", or under
// parent when that object is not found; without the template nothing is shown.
void scene_controll_2::ShowAlert() {
    pf::Template* t = pf::Resources::GetTemplate("Alert_window");
    pf::Object* under = world().Find("1_2");
    if (!t) return;
    world().Instantiate(*t, under ? under : parent.get());
}

void scene_controll_2::SetUpPanlePostion() { MoveTopForNoBanner(TopUI, TopObj, TopObj2); }

namespace {
const pf::Register<scene_controll_2> reg("scene_controll_2", [](pf::Binder<scene_controll_2>& b) {
    using S = scene_controll_2;
    b.Field("money_window", &S::money_window);
    b.Field("gem_text", &S::gem_text);
    b.Field("MoneyBar", &S::MoneyBar);
    b.Field("parent", &S::parent);
    b.Field("activityConsole", &S::activityConsole);
    b.Field("TopUI", &S::TopUI);
    b.Field("TopObj", &S::TopObj);
    b.Field("TopObj2", &S::TopObj2);
    // The first entry names std::pair and so fixes the type for the rest: a handler listed here
    // must be a void member without arguments.
    for (auto [n, fn] : {std::pair{"Change", &S::Change},
                         {"btn_shopping", &S::btn_shopping},
                         {"btn_ptj", &S::btn_ptj},
                         {"btn_uni_street", &S::btn_uni_street},
                         {"studyScreen", &S::studyScreen},
                         {"btn_album", &S::btn_album},
                         {"ItemScreen", &S::ItemScreen},
                         {"ButtonRentHoues", &S::ButtonRentHoues},
                         {"ShowAlert", &S::ShowAlert},
                         {"SetUpPanlePostion", &S::SetUpPanlePostion}})
        b.Handler(n, fn);
});
}  // namespace
