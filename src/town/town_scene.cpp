/*
 * Switches the town's panels and keeps the widgets they share: wallet texts, notices, price icons,
 * previews and the item tip. Create clears pending prices, opens the panel named in Scene_String
 * and sets up the dressing room; Start then loads the wallet and may choose another panel from
 * load_num, so the later choice wins. Money, gems and pending prices are static state shared with
 * other code, which is why entering and leaving the scene both reset the prices.
 */
#include "town/town_scene.h"

#include <algorithm>

#include "home/home_menu.h"
#include "life/fee_cont.h"
#include "looks/rarity.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/cash_shop_return.h"
#include "shell/local_data_manager.h"
#include "shell/purchases.h"
#include "title/tutorial_state.h"
#include "town/dressing_room.h"

namespace {
const pf::Color kShortFrame{0.937f, 0.325f, 0.314f, 1};
const pf::Color kPlainFrame{1, 1, 1, 1};
}  // namespace

pf::Object* scene_controll::Panel(const std::string& code) const {
    // The order must match kPanelCodes, since a code's position there picks the panel here.
    const pf::Ref<pf::Object>* panels[8] = {&scene_1_4, &scene_3_1, &scene_3_2, &scene_3_3,
                                            &scene_3_4, &scene_3_5, &scene_3_6, &scene_3_7};
    for (int i = 0; i < 8; ++i)
        if (code == kPanelCodes[i]) return panels[i]->get();
    return nullptr;
}

// A code that names no panel, such as the empty one, switches all eight off.
void scene_controll::ShowPanel(const std::string& code) {
    for (const char* c : kPanelCodes)
        if (pf::Object* p = Panel(c)) p->SetActive(code == c);
}

bool scene_controll::Showing(const std::string& code) const {
    pf::Object* p = Panel(code);
    return p && p->activeSelf();
}

void scene_controll::Notice(int index, bool on) {
    // An index outside the list is ignored, so CloseNotices may run to kNotices even when fewer
    // are bound.
    if (index < 0 || index >= static_cast<int>(panel_notice.size())) return;
    if (pf::Object* p = panel_notice[index].get()) p->SetActive(on);
}

void scene_controll::CloseNotices() {
    for (int i = 0; i < kNotices; ++i) Notice(i, false);
}

// A value that matches no icon, such as -1, hides them all.
void scene_controll::ShowPriceIcon(int which) {
    for (size_t i = 0; i < money_gem.size(); ++i)
        if (pf::Object* icon = money_gem[i].get()) icon->SetActive(static_cast<int>(i) == which);
}

void scene_controll::Create() {
    // A price left pending from before a trip to the cash shop would otherwise be paid by the next Yes while
    // the preview has gone back to the worn look.
    PurchaseStatics::price = 0;
    PurchaseStatics::price_gem = 0;
    pf::Resources::UnloadUnused();
    // At most one code matches; with "1-4" or "3-1" no panel is switched here, and the choice is
    // left to Start.
    for (const char* code : {"3-2", "3-3", "3-4", "3-5", "3-6", "3-7"})
        if (CashContStatics::Scene_String == code) ShowPanel(code);
    // The dressing room builds the item rows the item tip reads from any shop, so it is set up while hidden.
    if (pf::Object* dressing = scene_1_4.get())
        if (auto* room = dressing->Get<s1_4>()) room->SetUp();
    if (pf::Object* tip = ConfirmWindow.get()) tip->SetActive(false);
}

void scene_controll::Start() {
    if (pf::Object* b = btn_cash.get()) b->SetActive(TutorialCont::Tutorial_Int != 0);
    // The wallet must be loaded before Change, which writes the loaded amounts to the labels.
    Wallet::LoadMoney();
    Wallet::LoadGems();
    Change();
    TutorialCont::Tutorial_Int = LocalDataManager::GetInt("Tutorial_Int");
    // Overrides the panel opened in Create. Values 4 and 5 close every panel, and a value not
    // listed keeps what is already open.
    switch (scene_controll_2::load_num) {
        case 2:
            CashContStatics::Scene_String = "3-1";
            ShowPanel("3-1");
            break;
        case 4:
        case 5:
            ShowPanel("");
            break;
        case 6:
            CashContStatics::Scene_String = "1-4";
            ShowPanel("1-4");
            break;
        case 7:
            ShowPanel("3-4");
            break;
        case 8:
            ShowPanel("3-2");
            break;
        default:
            break;
    }
    auto active = [&](const char* code) {
        pf::Object* p = Panel(code);
        return p && p->activeSelf();
    };
    // Checked only after the switch above, because it depends on the panel finally open. The
    // furniture panel hides all three previews; the house, car, clothes and hair panels hide just
    // the pet's.
    if (active("3-3"))
        for (pf::Object* o : {pet_load.get(), head_load.get(), clothse_load.get()})
            if (o) o->SetActive(false);
    for (const char* code : {"3-2", "3-4", "3-5", "3-6"})
        if (active(code) && pet_load) pet_load->SetActive(false);
    if (LocalDataManager::GetInt("TopBanner") == 1) SetUpPanlePostion();
}

void scene_controll::Change() {
    // A negative balance is put back to zero in the shared money itself, not merely on the label.
    if (static_cast<int64_t>(money) <= 0) money = 0;
    if (auto* l = money_window.get())
        l->SetText(StringExtensions::Format("{0:n0}G", static_cast<int64_t>(money)));
    if (auto* l = gem_text.get()) l->SetText(StringExtensions::Format("{0:n0}", static_cast<int>(gem)));
}

// Repeated on the fixed step, so the frame follows a change of money or rent even when nobody
// calls Change.
void scene_controll::FixedUpdate() { ColourMoneyFrame(); }

void scene_controll::ColourMoneyFrame() {
    // The comparison is strict: with a rent of 10,000, a balance of 9,999 turns the frame red and
    // 10,000 leaves it plain.
    if (auto* frame = MoneyWindow.get())
        frame->SetColor(static_cast<int64_t>(money) < FeeCont::MonthHouse ? kShortFrame : kPlainFrame);
}

void scene_controll::back() {
    world().LoadScene("newone");
    scene_controll_2::load_num = 1;
    for (pf::Object* o : {head_load.get(), clothse_load.get(), pet_load.get()})
        if (o) o->SetActive(false);
    // A purchase chosen but not confirmed ends here, so its price cannot be charged by a confirm
    // elsewhere.
    PurchaseStatics::price = 0;
    PurchaseStatics::price_gem = 0;
}

// Pending prices are left as they are; Create zeroes them when this scene is built again.
void scene_controll::CashScene() {
    for (pf::Object* o : {head_load.get(), clothse_load.get(), pet_load.get()})
        if (o) o->SetActive(false);
    world().LoadScene("Cashshop");
}

void scene_controll::SetPropTipValue(const std::string& name, const std::string& level,
                                     const std::string& explain) {
    // The rarity text itself selects the colour, so level must be a string that rarity::Ink
    // understands. The explanation keeps its own colour.
    const pf::Color colour = rarity::Ink(level);
    for (pf::Label* l : {nameConfirm.get(), itemLevelConfirm.get()})
        if (l) l->SetColor(colour);
    if (auto* l = nameConfirm.get()) l->SetText(name);
    if (auto* l = itemLevelConfirm.get()) l->SetText(level);
    if (auto* l = explainConfirm.get()) l->SetText(explain);
}

void scene_controll::ClosePropTip() {
    if (pf::Object* tip = ConfirmWindow.get()) tip->SetActive(false);
}

void scene_controll::SetUpPanlePostion() { MoveTopForNoBanner(TopUI, TopObj, TopObj2); }

namespace {
// Runs once at program start and adds a wallet display. The callback looks up the controllers in
// the world it is given on each call, so it holds no pointer to a shop that may be gone, and does
// nothing in a scene without one.
const bool walletDisplay = [] {
    Wallet::Displays().emplace_back([](pf::World& world) {
        for (scene_controll* shop : world.FindComponents<scene_controll>()) shop->Change();
    });
    return true;
}();

const pf::Register<scene_controll> shopReg("scene_controll", [](pf::Binder<scene_controll>& b) {
    using S = scene_controll;
    // One list can hold members of one type only, so the objects and the labels are bound in
    // separate loops.
    for (auto [n, f] : {std::pair{"scene_1_4", &S::scene_1_4},
                        {"scene_3_1", &S::scene_3_1},
                        {"scene_3_2", &S::scene_3_2},
                        {"scene_3_3", &S::scene_3_3},
                        {"scene_3_4", &S::scene_3_4},
                        {"scene_3_5", &S::scene_3_5},
                        {"scene_3_6", &S::scene_3_6},
                        {"scene_3_7", &S::scene_3_7},
                        {"head_load", &S::head_load},
                        {"clothse_load", &S::clothse_load},
                        {"pet_load", &S::pet_load},
                        {"btn_cash", &S::btn_cash},
                        {"ConfirmWindow", &S::ConfirmWindow}})
        b.Field(n, f);
    for (auto [n, f] : {std::pair{"money_window", &S::money_window},
                        {"gem_text", &S::gem_text},
                        {"nameConfirm", &S::nameConfirm},
                        {"itemLevelConfirm", &S::itemLevelConfirm},
                        {"explainConfirm", &S::explainConfirm}})
        b.Field(n, f);
    b.Field("MoneyWindow", &S::MoneyWindow);
    b.Field("TopUI", &S::TopUI);
    b.Field("TopObj", &S::TopObj);
    b.Field("TopObj2", &S::TopObj2);
    b.Field("panel_notice", &S::panel_notice);
    b.Field("money_gem", &S::money_gem);
    b.Field("price_gem_text", &S::price_gem_text);
    // Handlers are found by these strings, so renaming a method must leave its string unchanged,
    // odd spelling included.
    b.Handler("Change", &S::Change);
    b.Handler("back", &S::back);
    b.Handler("CashScene", &S::CashScene);
    b.Handler("ClosePropTip", &S::ClosePropTip);
    b.Handler("SetUpPanlePostion", &S::SetUpPanlePostion);
});
}  // namespace
