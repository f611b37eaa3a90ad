#include "shell/windows.h"

#include <cmath>
#include <functional>
#include <vector>

#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "settings.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/tour_state.h"

std::function<void()> BossBackbtnManager::exitGame = [] { pf::device::RequestQuit(); };
int EventPopup::nomorepop_c = 0;
bool EventPopup::homeVisited = false;
int SetItems::Setitemrandom = 0;

namespace {
constexpr float kToastSeconds = 2;
constexpr float kParticleSeconds = 2.5f;
constexpr float kNewsSettleSeconds = 0.5f;  // long enough for a screen that opens with the visit

// Windows that close by their own buttons and never get the back button.
const char* const kOwnClose[] = {
    "MonthlyReport",     "gojiseo", "suddenyellopanel", "reportScreen",   "Gradumoneywindow",
    "Suddenmoneywindow", "PopUP",   "CouponWindow",     "yellopanel (1)", "ReallyQuite"};
// Windows made from templates: the back button destroys them instead of hiding them.
const char* const kDestroyOnBack[] = {"Alert_window(Clone)", "Smartphone(Clone)", "Love_getgem(Clone)"};

bool Is(pf::World& world, pf::Object* window, const char* name) {
    return window && world.Find(name) == window;
}

// Runs a handler on the first component of the named object that has it.
void CallOn(pf::World& world, const char* objectName, const char* handler, const std::string& arg = "") {
    pf::Object* o = world.Find(objectName);
    if (!o) return;
    for (auto& c : o->components())
        if (c->CallHandler(handler, arg)) return;
}

pf::Object* CanvasOf(pf::World& world) {
    if (pf::Object* c = world.Find("Canvas")) return c;
    auto roots = world.roots();
    return roots.empty() ? nullptr : roots.front();
}
}  // namespace

// ---- the back button

void BackBtn::Start() { TutorialContStatics::Tutorial_Int = LocalDataManager::GetInt("Tutorial_Int"); }

void BackBtn::backbtnclick() {
    pf::Object* window = ThisWindow.get();
    if (!window) return;
    pf::World& w = world();
    if (Is(w, window, "Gowindow")) CallOn(w, "GoAbroad/CarCont", "ResltwinOnlyClose");
    if (Is(w, window, "SpecUPResultPanel"))
        if (pf::Object* ok = w.Find("OK_Button_specup"))
            if (auto* b = ok->Get<pf::Button>()) b->Click();
    // The story's page is shared with the job stories, which would otherwise open on a later page.
    if (Is(w, window, "SpecUPPanel")) TextContStatics::TextPage = 0;
    if (Is(w, window, "SettingWindow"))
        if (pf::Object* coupon = w.Find("CouponWindow")) coupon->SetActive(false);
    bool destroy = false;
    for (const char* name : kDestroyOnBack) destroy |= Is(w, window, name);
    Close();
    if (destroy) w.Destroy(window);
}

void BackBtn::Serve(pf::Object* window) {
    ThisWindow.Reset(window);
    pf::Object* button = BackButton.get();
    if (!button) return;
    button->SetActive(true);
    // Drawn just above its window: a window opened over it (the day's announcements over the news) covers
    // it as it covers the window, and it never floats over a screen it does not serve.
    pf::Object* layer = window;
    while (layer && layer->parent() != button->parent()) layer = layer->parent();
    if (!layer || layer == button) return;
    const int at = layer->siblingIndex(), from = button->siblingIndex();
    if (from != at + 1) button->SetSiblingIndex(from < at ? at : at + 1);
}

// A window closed by its own button stops registering; the back button goes with it rather than stay behind
// over the menu, where a tap on it would only hide it.
void BackBtn::Update() {
    pf::Object* button = BackButton.get();
    if (!button || !button->activeSelf()) return;
    pf::Object* window = ThisWindow.get();
    if (!window || !window->activeInHierarchy()) button->SetActive(false);
}

void BackBtn::Close() {
    if (pf::Object* boss = world().FindWithTag("Boss"))
        if (auto* m = boss->Get<BossBackbtnManager>()) m->Window = nullptr;
    if (pf::Object* window = ThisWindow.get()) window->SetActive(false);
    if (pf::Object* b = BackButton.get()) b->SetActive(false);
}

void BackbtnManager::FixedUpdate() {
    pf::World& w = world();
    if (pf::Object* boss = w.FindWithTag("Boss"))
        if (auto* m = boss->Get<BossBackbtnManager>()) m->Window.Reset(owner());
    if (w.sceneName() != "newone") return;
    for (const char* name : kOwnClose)
        if (Is(w, owner(), name)) return;
    pf::Object* backObject = w.Find("BackBtn");
    auto* back = backObject ? backObject->Get<BackBtn>() : nullptr;
    if (back) back->Serve(owner());
}

void BossBackbtnManager::Update() {
    if (TutorialContStatics::Tutorial_Int != 1) return;
    // Space is ignored while a name or a gift code is being typed.
    const bool space = pf::Input::GetKeyDown(pf::Key::Space) && !pf::Input::focused();
    if (!pf::Input::GetKeyDown(pf::Key::Escape) && !space) return;
    pf::Log("getkeydonw");
    if (world().sceneName() == "newone" && exitGame) exitGame();
}

// ---- toasts

void CloseTipSlef::Start() { Invoke("CloseLater", kToastSeconds); }

void CloseTipSlef::CloseLater() {
    if (!clickClose) world().Destroy(owner());
}

void CloseTipSlef::SetTxt(const std::string& text) {
    if (object().childCount() < 2) return pf::Fault("toast " + object().name() + " has no text child");
    if (auto* l = object().child(1)->GetInChildren<pf::Label>()) l->SetText(text);
}

void CloseTipSlef::SetClickAction(bool onlyOnTap, std::function<void()> action) {
    clickClose = onlyOnTap;
    call = std::move(action);
}

void CloseTipSlef::Click() {
    if (!clickClose) return;
    if (call) call();
    world().Destroy(owner());
}

void MoneyTip0::SetIcon(int currency) {
    if (auto* img = icon_money.get(); img && currency >= 0 && currency < static_cast<int>(icon.size()))
        img->SetSprite(icon[currency]);
}

void MoneyTip0::SetTxt(const std::string& text) {
    if (auto* l = txt.get()) l->SetText(text);
}

CloseTipSlef* Toast::Show(const std::string& message, pf::Object* parent) {
    pf::World* w = pf::World::Current();
    pf::Template* t = pf::Resources::GetTemplate("tip2");
    if (!w || !t) return nullptr;
    pf::Object* tip = w->Instantiate(*t, parent ? parent : CanvasOf(*w));
    auto* toast = tip->Get<CloseTipSlef>();
    if (toast) toast->SetTxt(message);
    return toast;
}

void Toast::Reward(int currency, const std::string& message, pf::Object* parent) {
    pf::World* w = pf::World::Current();
    pf::Template* t = pf::Resources::GetTemplate("moneyTip");
    if (!w || !t) return;
    pf::Object* tip = w->Instantiate(*t, parent ? parent : CanvasOf(*w));
    if (auto* m = tip->Get<MoneyTip0>()) m->SetIcon(currency);
    if (auto* toast = tip->Get<CloseTipSlef>()) toast->SetTxt(message);
}

// ---- small components

void CoinDestory::Start() { world().Destroy(owner(), time); }
void ParticleDestory::Start() { world().Destroy(owner(), kParticleSeconds); }

void CloseSelf::Click() {
    if (DontDeleObj)
        object().SetActive(false);
    else
        world().Destroy(owner());
}

void Deleteself::DeleteSelf() { world().Destroy(owner()); }

void Deleteself::Sound() {
    CallOn(world(), "ButtonAud", "ButtonSound_1");
    if (pf::Object* coupon = world().Find("CouponWindow")) coupon->SetActive(false);
    world().Destroy(owner());
}

void Deleteself::Momshelp_OK() {
    CallOn(world(), "FeeCont", "FeeDeath");
    CallOn(world(), "ButtonAud", "ButtonSound_1");
    world().Destroy(owner());
}

void Deleteself::PackageNoticeDelete() {
    CallOn(world(), "ButtonAud", "ButtonSound_1");
    world().Destroy(owner());
}

// The home scene spawns the news on every visit; it stays only on the first visit of a run, with the
// guided tour over, and never once the player has asked for no more.
void EventPopup::Start() {
    const bool firstVisit = !homeVisited;
    homeVisited = true;
    nomorepop_c = LocalDataManager::GetInt("nomorepop_c");
    if (!firstVisit || nomorepop_c == 1 || TutorialContStatics::Tutorial_Int != 1) world().Destroy(owner());
}

// A visit that opens with a screen of its own (a sudden death, the graduation, the month's bill) must not
// have the news over or under it; the news then leaves and waits for a quieter visit. The announcements
// above it are read first.
void EventPopup::FixedUpdate() {
    if (settled_ || (waited_ += pf::Time::fixedDeltaTime()) < kNewsSettleSeconds) return;
    if (world().Find("notice(Clone)")) return;  // the day's announcements come first; the news follows them
    settled_ = true;
    pf::Object* window = object().FindChild("window");
    if (!window) return;
    const pf::Vec2 centre = window->toCanvas().Apply(window->localRect().Center());
    bool onTop = false;
    pf::Graphic* top = pf::Input::HitGraphic(world(), centre);
    for (pf::Object* o = top ? top->owner() : nullptr; o; o = o->parent()) onTop |= o == owner();
    if (onTop && !WindowBeneath(centre)) return;
    homeVisited = false;
    // The back button was offered for the news; it goes with it, unless the other screen has taken it over.
    if (pf::Object* b = world().Find("BackBtn"))
        if (auto* back = b->Get<BackBtn>(); back && back->ThisWindow.get() == owner()) back->Close();
    world().Destroy(owner());
}

// Every window of the home lies on a cover that spans the canvas and takes the taps; the home's own screen
// has none. So a window is open beneath the news when a tap without it would reach such a cover or a window
// on one.
bool EventPopup::WindowBeneath(pf::Vec2 centre) {
    std::vector<pf::Graphic*> own;
    std::function<void(pf::Object&)> collect = [&](pf::Object& o) {
        for (auto& c : o.components())
            if (auto* g = dynamic_cast<pf::Graphic*>(c.get()); g && g->raycastTarget) own.push_back(g);
        for (size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i));
    };
    collect(object());
    for (pf::Graphic* g : own) g->raycastTarget = false;
    pf::Graphic* beneath = pf::Input::HitGraphic(world(), centre);
    for (pf::Graphic* g : own) g->raycastTarget = true;
    // The scene's root is the home's own ground, not a window.
    for (pf::Object* o = beneath ? beneath->owner() : nullptr; o && o->parent(); o = o->parent()) {
        auto* cover = o->Get<pf::Graphic>();
        if (!cover || !cover->raycastTarget) continue;
        const pf::Rect r = o->localRect();
        const pf::Vec2 a = o->toCanvas().Apply({r.x, r.y});
        const pf::Vec2 b = o->toCanvas().Apply({r.x + r.w, r.y + r.h});
        if (std::abs(b.x - a.x) >= pf::kCanvasWidth - 1 && std::abs(b.y - a.y) >= pf::kCanvasHeight - 1)
            return true;
    }
    return false;
}

void EventPopup::CloseEventWindow() {
    CallOn(world(), "ButtonController(study)/furnBtn", "CloseEventWindow");
}

void EventPopup::BuyButton() {
    CallOn(world(), "ButtonController(study)/furnBtn", "GotoCashScreen");
    CloseEventWindow();
}

void EventPopup::GotoCafe() { pf::device::OpenUrl(settings::kForumUrl); }
void EventPopup::FacebookBtn() { pf::device::OpenUrl(settings::kSocialUrl); }

void EventPopup::Nomore() {
    LocalDataManager::SetInt("nomorepop_c", 1);
    nomorepop_c = LocalDataManager::GetInt("nomorepop_c");
    CloseEventWindow();
}

void SetItems::Start() {
    if (Items.empty()) return;
    Setitemrandom = pf::Random::Range(0, static_cast<int>(Items.size()));
    pf::Template* t = Items[Setitemrandom];
    if (!t) return;
    pf::Object* made = world().Instantiate(*t, Parent.get());
    made->SetScale({1, 1});
    made->SetWorldPosition(object().worldPosition());
}

void nonsleep::Start() { pf::device::KeepScreenOn(true); }

void Confrim_screen::Start() {
    vek.Reset(world().Find("vek"));
    // The texts stand as the game has always shown them, English and all; the pay promise says a fifth
    // although the buff raises the pay by half.
    const std::string& scene = world().sceneName();
    if (scene == "ptj") {
        if (auto* img = Icon_Img.get(); img && albaposion_sprite) img->SetSprite(albaposion_sprite);
        if (auto* t = Title_text.get()) t->SetText("Forbidden Portion");
        if (auto* t = Info_text.get()) t->SetText("Your part-time pay increases\nby 20 % permanently.");
    } else if (scene == "newone") {
        if (auto* img = Icon_Img.get(); img && timebuff_sprite) img->SetSprite(timebuff_sprite);
        if (auto* t = Title_text.get()) t->SetText("PermanentTime buff");
        if (auto* t = Info_text.get()) t->SetText("You can use Time buff permanently.");
    }
}

void Confrim_screen::BuyAlbaPosion() {
    const std::string& scene = world().sceneName();
    if (scene == "ptj")
        CallOn(world(), "vek", "Paybufftest");
    else if (scene == "newone")
        CallOn(world(), "BUFF", "Inappbuff");
    CallOn(world(), "ButtonAud", "ButtonSound_1");
}

void Confrim_screen::Deletethis() {
    world().Destroy(owner());
    CallOn(world(), "ButtonAud", "ButtonSound_1");
}

namespace {
const pf::Register<BackBtn> backReg("BackBtn", [](pf::Binder<BackBtn>& b) {
    b.Field("ThisWindow", &BackBtn::ThisWindow);
    b.Field("BackButton", &BackBtn::BackButton);
    b.Handler("backbtnclick", &BackBtn::backbtnclick);
    b.Handler("Close", &BackBtn::Close);
});
const pf::Register<BackbtnManager> managerReg("BackbtnManager");
const pf::Register<BossBackbtnManager> bossReg("BossBackbtnManager");
const pf::Register<CloseTipSlef> tipReg("CloseTipSlef", [](pf::Binder<CloseTipSlef>& b) {
    b.Field("clickClose", &CloseTipSlef::clickClose);
    b.Handler("Click", &CloseTipSlef::Click);
    b.Handler("CloseLater", &CloseTipSlef::CloseLater);
});
const pf::Register<MoneyTip0> moneyTipReg("MoneyTip0", [](pf::Binder<MoneyTip0>& b) {
    b.Field("icon_money", &MoneyTip0::icon_money);
    b.Field("icon", &MoneyTip0::icon);
    b.Field("txt", &MoneyTip0::txt);
});
const pf::Register<CoinDestory> coinReg("CoinDestory", [](pf::Binder<CoinDestory>& b) {
    b.Field("time", &CoinDestory::time);
});
const pf::Register<ParticleDestory> particleReg("ParticleDestory");
const pf::Register<CloseSelf> closeReg("CloseSelf", [](pf::Binder<CloseSelf>& b) {
    b.Field("DontDeleObj", &CloseSelf::DontDeleObj);
    b.Handler("Click", &CloseSelf::Click);
});
const pf::Register<Deleteself> deleteReg("Deleteself", [](pf::Binder<Deleteself>& b) {
    b.Handler("DeleteSelf", &Deleteself::DeleteSelf);
    b.Handler("Sound", &Deleteself::Sound);
    b.Handler("Momshelp_OK", &Deleteself::Momshelp_OK);
    b.Handler("PackageNoticeDelete", &Deleteself::PackageNoticeDelete);
});
const pf::Register<EventPopup> popupReg("EventPopup", [](pf::Binder<EventPopup>& b) {
    b.Handler("CloseEventWindow", &EventPopup::CloseEventWindow);
    b.Handler("BuyButton", &EventPopup::BuyButton);
    b.Handler("GotoCafe", &EventPopup::GotoCafe);
    b.Handler("FacebookBtn", &EventPopup::FacebookBtn);
    b.Handler("Nomore", &EventPopup::Nomore);
});
const pf::Register<SetItems> itemsReg("SetItems", [](pf::Binder<SetItems>& b) {
    b.Field("Items", &SetItems::Items);
    b.Field("Parent", &SetItems::Parent);
});
const pf::Register<nonsleep> sleepReg("nonsleep");
const pf::Register<Confrim_screen> confirmReg("Confrim_screen", [](pf::Binder<Confrim_screen>& b) {
    b.Field("albaposion_sprite", &Confrim_screen::albaposion_sprite);
    b.Field("timebuff_sprite", &Confrim_screen::timebuff_sprite);
    b.Field("Icon_Img", &Confrim_screen::Icon_Img);
    b.Field("Title_text", &Confrim_screen::Title_text);
    b.Field("Info_text", &Confrim_screen::Info_text);
    b.Handler("BuyAlbaPosion", &Confrim_screen::BuyAlbaPosion);
    b.Handler("Deletethis", &Confrim_screen::Deletethis);
});
}  // namespace
