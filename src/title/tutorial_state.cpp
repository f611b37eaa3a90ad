#include "title/tutorial_state.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <utility>

#include "online/records.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

int Tuto_1::Tutorial_Scene = 0;

using L = LocalDataManager;

namespace {

constexpr int kLastStep = 23;
constexpr float kFaintImage = 0.1f;
constexpr float kBobSeconds = 1.4f;
constexpr float kBobHalf = 0.7f;
constexpr float kBobSpeed = 0.4f;
// The pointing hand: its size, its gap to what it points at (it bobs 28 units towards it and back) and the
// margin that keeps it on the screen.
constexpr float kHandSize = 90;
constexpr float kHandGap = 4;
constexpr float kHandBob = 28;
constexpr float kHandMargin = 50;
// The tour's layer, and the two layers above the screen's controls that hold its copies. Windows of the
// home open on those two as well, so once the tour is over they are emptied of the tour's copies, not
// removed.
const char* const kTourLayer = "tutorial_parent";
const char* const kCopyLayers[] = {"Top_parent", "Bottom_parent"};
const char* const kTabs[3] = {"icon_clo", "icon_pet", "icon_hair"};
enum Tab { ClothesTab = 0, PetTab = 1, HairTab = 2 };
// The guide's emphasis tags were sized for a far larger talk font: the stressed words are drawn a little
// larger than the talk text, in a blue that sits on the paper.
constexpr float kEmphasisScale = 1.25f;
constexpr const char* kMarkupBlue = "#0000ff";
constexpr const char* kEmphasisBlue = "#2f5fb3";

std::string FitEmphasis(const std::string& text, float talkSize) {
    static const std::regex sizeTag("<size=[0-9.]+>");
    static const std::regex blue(kMarkupBlue, std::regex::icase);
    const std::string size = "<size=" + std::to_string(std::lround(talkSize * kEmphasisScale)) + ">";
    return std::regex_replace(std::regex_replace(text, sizeTag, size), blue, kEmphasisBlue);
}

// An object's rectangle on the canvas (origin at the centre, y up).
pf::Rect CanvasRect(const pf::Object& o) {
    const pf::Rect local = o.localRect();
    const pf::Vec2 a = o.toCanvas().Apply({local.x, local.y});
    const pf::Vec2 b = o.toCanvas().Apply({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Runs a handler on the first component of the named object that has it.
void CallOn(pf::World& world, const char* objectName, const char* handler) {
    if (pf::Object* o = world.Find(objectName))
        for (auto& c : o->components())
            if (c->CallHandler(handler)) return;
}

}  // namespace

void TutorialNext() {
    if (TutorialCont::Tutorial_Int != 0) return;
    if (pf::World* world = pf::World::Current()) CallOn(*world, "Tuto_2(Clone)", "NEXT");
}

// ---- the loader

void TutorialCont::Create() {
    Tutorial_Int = L::GetInt("Tutorial_Int");
    if (Tutorial_Int != 0) {
        if (pf::Object* o = world().Find(kTourLayer)) world().Destroy(o);
        return;
    }
    Parent.Reset(world().Find("tutorial_parent"));
    const std::string& scene = world().sceneName();
    if (scene == "newone") Settuto_newone();
    if (scene == "newone2" || scene == "ptj" || scene == "ending") Settuto_newone2();
}

void TutorialCont::Settuto_newone() { Put("Tutorial/Tuto_1"); }
void TutorialCont::Settuto_newone2() { Put("Tutorial/Tuto_2"); }

void TutorialCont::Put(const char* templateName) {
    pf::Template* t = pf::Resources::GetTemplate(templateName);
    if (!t || !Parent) return;
    Tutorial_obj.Reset(world().Instantiate(*t, Parent.get()));
    if (auto* panel = Tutorial_obj->Get<Tuto_1>()) panel->Init();
}

// ---- the panel

void Tuto_1::Init() {
    const PlayerInfo user = PlayerPrefsExtend::GetValue<PlayerInfo>("user", {});
    name = TxtManager::Instance ? TxtManager::Instance->CheckScreenWord(user.nick) : user.nick;
    if (world().sceneName() == "newone") SetHomeControls(false);
    SetTxt();
}

void Tuto_1::SetHomeControls(bool on) {
    for (const char* control : kHomeControls) Interactable(control, on);
}

void Tuto_1::Say(const std::string& text) {
    if (auto* l = TalkText ? TalkText->GetInChildren<pf::Label>() : nullptr)
        l->SetText(FitEmphasis(text, l->size));
}

void Tuto_1::Interactable(pf::Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->Get<pf::Button>()) b->SetInteractable(on);
}

void Tuto_1::Interactable(const char* objectName, bool on) { Interactable(world().Find(objectName), on); }

void Tuto_1::PanelTap(bool interactable) { Interactable(owner(), interactable); }

void Tuto_1::PanelButton(bool enabled) {
    if (auto* b = object().Get<pf::Button>()) b->SetEnabled(enabled);
}

void Tuto_1::PanelImage(bool enabled) {
    if (auto* img = object().Get<pf::Image>()) img->SetEnabled(enabled);
}

void Tuto_1::PanelFirstChild(bool shown) {
    if (pf::Object* first = object().child(0)) first->SetActive(shown);
}

void Tuto_1::Point(pf::Object* target) {
    pf::Object* hand = object().FindChild("pointer");
    if (!hand) return;
    hand->SetActive(target != nullptr);
    LiftTalk(target);
    if (!target) return;
    const pf::Rect aim = CanvasRect(*target);
    const pf::Object* talk = object().FindChild("talk");
    const float talkTop = talk ? CanvasRect(*talk).y + CanvasRect(*talk).h : -pf::kCanvasHeight / 2;
    // The hand's pivot is its bottom edge: pointing up its fingertip is on top, pointing down at the bottom.
    const bool below = aim.y - kHandGap - kHandSize > talkTop;
    const float half = pf::kCanvasWidth / 2;
    const float x = std::clamp(aim.x + aim.w / 2, -half + kHandMargin, half - kHandMargin);
    const float y = below ? aim.y - kHandGap - kHandSize : aim.y + aim.h + kHandGap + kHandBob;
    hand->SetWorldPosition({x / pf::kCanvasPerWorld, y / pf::kCanvasPerWorld});
    if (auto* img = hand->Get<pf::Image>())
        img->SetSprite(pf::Resources::GetSprite(below ? "emoji/👆" : "emoji/👇"));
}

void Tuto_1::LiftTalk(pf::Object* target) {
    pf::Object* talk = object().FindChild("talk");
    if (!talk) return;
    const std::pair<pf::Object*, std::optional<pf::Vec2>*> riders[] = {
        {object().FindChild("skip"), &skipRest_}, {object().FindChild("guide"), &guideRest_}};
    // Every step starts from the bubble's own place, down by the bottom row.
    if (!talkRest_) talkRest_ = talk->anchoredPosition();
    talk->SetAnchoredPosition(*talkRest_);
    for (auto [rider, rest] : riders) {
        if (!rider) continue;
        if (!*rest) *rest = rider->anchoredPosition();
        rider->SetAnchoredPosition(**rest);
    }
    if (!target) return;
    // A control of the bottom row lies under the bubble: the bubble (the skip and the guide with it) rises
    // until the control and the hand pointing down at it sit clear beneath it.
    const pf::Rect aim = CanvasRect(*target), bubble = CanvasRect(*talk);
    if (aim.y >= bubble.y + bubble.h) return;
    const float want = aim.y + aim.h + kHandGap + kHandBob + kHandSize + kHandGap;
    if (want <= bubble.y) return;
    const float perCanvas = talk->localRect().h / std::max(bubble.h, 1.0f);
    const float lift = (want - bubble.y) * perCanvas;
    talk->SetAnchoredPosition({talkRest_->x, talkRest_->y + lift});
    for (auto [rider, rest] : riders)
        if (rider) rider->SetAnchoredPosition({(*rest)->x, (*rest)->y + lift});
}

void Tuto_1::Remove(const char* objectName) {
    if (pf::Object* o = world().Find(objectName)) world().Destroy(o);
}

pf::Object* Tuto_1::LiveCopy(const char* control, const char* copyName, pf::Object* under) {
    pf::Object* original = world().Find(control);
    pf::Object* layer = under ? under : world().Find("Top_parent");
    if (!original || !layer) return nullptr;
    pf::Object* copy = world().Instantiate(*original, layer);
    copy->SetWorldPosition(original->worldPosition());
    copy->SetScale(original->scale());
    if (copyName) copy->SetName(copyName);
    return copy;
}

pf::Object* Tuto_1::TemplateCopy(const char* templateName, const char* layer) {
    pf::Template* t = pf::Resources::GetTemplate(templateName);
    pf::Object* under = world().Find(layer);
    return t && under ? world().Instantiate(*t, under) : nullptr;
}

void Tuto_1::NextOnce(pf::Object* control) {
    auto* button = control ? control->Get<pf::Button>() : nullptr;
    if (!button) return;
    auto fired = std::make_shared<bool>(false);
    pf::Ref<Tuto_1> self(this);
    button->AddListener("tour", [fired, self] {
        if (*fired || !self) return;
        *fired = true;
        self->NEXT();
    });
}

void Tuto_1::NEXT() {
    if (auto* audio = object().Get<pf::AudioSource>()) audio->Play();
    if (Tutorial_Scene == kLastStep) {
        RunStep(kLastStep);
        return;
    }
    if (Tutorial_Scene == 12) Tutorial_Scene = 14;  // the dressing room's arrival stands in for step 13
    RunStep(Tutorial_Scene);
    ++Tutorial_Scene;
}

// ---- the steps

// Whether a step turns a part of the panel or a control on, off, or leaves it as the step before left it.
enum class Turn { Keep, Off, On };

// One step of the tour, run by the tap that ends the step before it, or shown when the player arrives where
// it is played. Most steps are alike: the guide's words, a bar laid over the screen or the copy of an
// earlier step taken away, the screen's back button held back or let go, a control to tap (pointed at, or
// copied above the panel so that it shows through), and the panel's own tap, button, image and guide. What
// a step does beyond that is its hook.
struct Tuto_1::Step {
    const char* say = nullptr;
    const char* bar = nullptr;   // a template laid over the screen's controls
    const char* remove[2] = {};  // copies of earlier steps taken away
    const char* back = nullptr;  // the screen's back button
    Turn backTap = Turn::Keep;
    const char* control = nullptr;   // what the step is about
    bool copy = false;               // a live copy of the control above the panel, not the control
    bool besidePanel = false;        // the copy goes beside the panel, at its own size
    const char* copyName = nullptr;  // the copy's name, for a later step to remove it by
    bool copyTappable = false;
    bool nextOnTap = false;  // tapping the control ends the step
    bool point = false;      // the hand points at the control (or its copy)
    Turn panelTap = Turn::Keep, panelButton = Turn::Keep, panelImage = Turn::Keep, guide = Turn::Keep;
    void (Tuto_1::*hook)(pf::Object* control) = nullptr;
};

// What each tap runs, by step. Steps 12, 13 and 19 to 22 are played where the player arrives (kArrivals).
const Tuto_1::Step Tuto_1::kTour[] = {
    {.say = "这是你的属性和成绩，参加任何项目都需要<color=#0000ff><size=85>消耗属性值</size></color>，"
            "而优异的成绩则是毕业的前提！",
     .bar = "Tutorial/NeedBar"},
    {.say = "这里显示当前月份时间，每个月时间点为100，上课、打工、使用家具等均需要消耗时间点。",
     .bar = "Tutorial/TimeBar",
     .remove = {"NeedBar(Clone)"}},
    {.say = "时间为0时将结算房租并进入下一个月，若金币不足以支付房租，将会进入强制重修并返回新生状态哦！"},
    {.say = "这里显示个人基本信息，金钱不足以支付学费、房租时，金钱栏会变成红色以示提醒。",
     .remove = {"TimeBar(Clone)"},
     .control = "calander",
     .copy = true,
     .copyName = "Calander(Clone)",
     .hook = &Tuto_1::FitCalendar},
    {.say = "请点击头像查看个人详情。",
     .remove = {"Calander(Clone)"},
     .control = "reportbtn",
     .copy = true,
     .copyName = "Tutorial_Scene5",
     .copyTappable = true,
     .point = true,
     .panelTap = Turn::Off},
    {.say = "这里显示个人详细信息，你可以查看姓名、ID、历次考试成绩等信息。",
     .remove = {"Tutorial_Scene5"},
     .panelTap = Turn::On,
     .hook = &Tuto_1::HideReportCard},
    {.say = "现在，请点击 关闭 按钮，返回主界面。",
     .control = "reportScreenClose",
     .copy = true,
     .copyName = "Tutorial_Scene7",
     .point = true,
     .panelTap = Turn::Off},
    {.say = "我们来看看你当前租住的房间吧，请点击 租房 按钮。",
     .remove = {"TimeBar(Clone)", "Tutorial_Scene7"},
     .control = "menu_RentHouse",
     .copy = true,
     .point = true,
     .panelTap = Turn::Off},
    {.say = "如果你有足够的金币，建议你签约更好的房间哦。房间等级越高，属性回复和上课效果越好哦。",
     .back = "btn_back_3_2",
     .backTap = Turn::Off,
     .panelButton = Turn::On,
     .panelImage = Turn::On},
    {.say = "搬去更好的房间，还需要把家具提升到对应等级哦。请点击 家具 按钮。",
     .back = "btn_back_3_2",
     .backTap = Turn::Off,
     .control = "Button_Furniture",
     .nextOnTap = true,
     .point = true,
     .panelTap = Turn::Off,
     .panelButton = Turn::Off,
     .panelImage = Turn::Off,
     .guide = Turn::Off},
    {.say = "家具分为 卧室、客厅、浴室 三种，点击家具可恢复属性，不同家具恢复的人物属性也不同。\n"
            "现在，请把三种家具提升到一级吧。",
     .back = "btn_back_3_3",
     .backTap = Turn::Off,
     .panelButton = Turn::Off,
     .panelImage = Turn::Off,
     .guide = Turn::On},
    {.say = "非常棒！有钱的时候，一定要记得提升家具等级哦。\n现在，请点击 返回 按钮，返回主界面吧。",
     .back = "btn_back_3_3",
     .backTap = Turn::On,
     .control = "btn_back_3_3",
     .point = true,
     .panelTap = Turn::Off,
     .panelImage = Turn::Off},
    {},
    {},
    {.say = "现在我们来看\n“发型”", .panelTap = Turn::Off, .hook = &Tuto_1::OpenHairTab},
    {.say = "这里显示发型信息，你可以通过点击发型选择穿戴。\n发型品级越高，上课、打工等消耗的属性值越少。",
     .panelTap = Turn::On,
     .panelButton = Turn::On,
     .panelImage = Turn::On,
     .hook = &Tuto_1::LockTabs},
    {.say = "再来看看宠物吧，独自生活怎么能离开撸宠呢？", .panelTap = Turn::Off, .hook = &Tuto_1::OpenPetTab},
    {.say = "保持在线，宠物每10秒会为你带来金币收益哦。\n宠物品阶越高，基础金币收益越多。",
     .panelTap = Turn::On,
     .panelButton = Turn::On,
     .panelImage = Turn::On,
     .hook = &Tuto_1::LockTabs},
    // The dressing room's back sits in the bottom row: a copy in its place, under the lifted bubble, shows
    // the way out the step names.
    {.say = "对了，在主界面撸宠（点击）可以提升宠物等级哦，宠物等级提升后，金币收益也会增加的呢。\n"
            "请点击 返回 按钮吧。",
     .remove = {"tutorial_pe"},
     .back = "btn_back",
     .backTap = Turn::On,
     .control = "btn_back",
     .copy = true,
     .point = true,
     .panelButton = Turn::Off,
     .panelImage = Turn::Off},
    {},
    {},
    {},
    {},
    {.hook = &Tuto_1::Finish},
};

// The classes and the jobs are toured alike: a tappable copy of their door on the home's menu, and then
// their own back button, copied beside the panel.
Tuto_1::Step Tuto_1::MenuDoor(const char* say, const char* door) {
    return {.say = say,
            .control = door,
            .copy = true,
            .copyTappable = true,
            .nextOnTap = true,
            .point = true,
            .panelTap = Turn::Off};
}

Tuto_1::Step Tuto_1::WayBack(const char* say) {
    return {.say = say,
            .control = "btn_back_ptj",
            .copy = true,
            .besidePanel = true,
            .nextOnTap = true,
            .point = true,
            .panelTap = Turn::Off};
}

// What the panel shows when it is put up in a scene, by the step the tour stands at: the greeting at home,
// the house agent, the dressing room, the classes and the jobs, and the last words back home.
const Tuto_1::Step Tuto_1::kArrivals[] = {
    {.hook = &Tuto_1::Greet},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {.say = "这里显示下一个你可以租住的房间信息和租赁要求。"},
    {},
    {},
    {},
    {.say = "接下来，我将介绍“服装”。\n点击物品",
     .control = "Btn_item",
     .copy = true,
     .copyTappable = true,
     .point = true,
     .panelTap = Turn::Off},
    {.say = "这里显示服装信息，你可以通过点击服装选择穿戴。\n获得的服装越多，每月租金消耗越少哦。",
     .panelButton = Turn::On,
     .guide = Turn::Off,
     .hook = &Tuto_1::FadeForWardrobe},
    {},
    {},
    {},
    {},
    {},
    MenuDoor("身为学生，上课考试是本职。要想顺利毕业，一定要多上课啊。\n请点击 大学 按钮。", "menu_study"),
    WayBack("上课是获得成绩点的主要方式，若考试成绩为F的话，将要留级学习一年。\n请点击 返回 按钮。"),
    MenuDoor("为了赚取学费和生活费，你需要利用业余时间兼职打工赚钱。\n请点击 打工 按钮。", "menu_parttime"),
    WayBack(
        "打工是金币获取的主要途径。\n房屋等级越高，可解锁的打工种类越多，同时，考试成绩也会影响打工工资。\n"
        "请点击 返回 按钮。"),
    {.say = "现在,开始享受你的留学生活吧。\n一定要顺利毕业哦！"},
};

void Tuto_1::SetTxt() {
    static_assert(std::size(kArrivals) == kLastStep + 1, "a row for every step");
    if (Tutorial_Scene < 0 || Tutorial_Scene > kLastStep) return Point(nullptr);
    Play(kArrivals[Tutorial_Scene]);
}

void Tuto_1::RunStep(int step) {
    static_assert(std::size(kTour) == kLastStep + 1, "a row for every step");
    if (step < 0 || step > kLastStep) return Point(nullptr);
    Play(kTour[step]);
}

pf::Object* Tuto_1::StepControl(const Step& row) {
    if (!row.control) return nullptr;
    if (!row.copy) return world().Find(row.control);
    pf::Object* copy = LiveCopy(row.control, row.copyName, row.besidePanel ? object().parent() : nullptr);
    if (copy && row.besidePanel) copy->SetScale({1, 1});
    return copy;
}

void Tuto_1::Play(const Step& row) {
    Point(nullptr);
    if (row.say) Say(row.say);
    if (row.back) Interactable(row.back, row.backTap == Turn::On);
    for (const char* copy : row.remove)
        if (copy) Remove(copy);
    if (row.bar) TemplateCopy(row.bar, "Top_parent");
    pf::Object* control = StepControl(row);
    if (row.copyTappable) Interactable(control, true);
    if (row.nextOnTap) NextOnce(control);
    if (row.point) Point(control);
    for (auto [turn, part] : {std::pair{row.panelTap, &Tuto_1::PanelTap},
                              {row.panelButton, &Tuto_1::PanelButton},
                              {row.panelImage, &Tuto_1::PanelImage},
                              {row.guide, &Tuto_1::PanelFirstChild}})
        if (turn != Turn::Keep) (this->*part)(turn == Turn::On);
    if (row.hook) (this->*row.hook)(control);
}

// ---- what some steps do beyond their row

// A new life starts with its pocket money, and the guide greets the player by name.
void Tuto_1::Greet(pf::Object*) {
    Wallet::SaveMoney(Wallet::kNewLifeMoney);
    Wallet::Refresh();
    Say(StringExtensions::Format(
        "很高兴见到你<color=#0000ff><size=85> {0}</size></color>,\n让我来介绍一下这个世界~",
        pf::EscapeMarkup(name)));
}

// The wardrobe shows through the faded panel; the hair tab's step follows.
void Tuto_1::FadeForWardrobe(pf::Object*) {
    if (auto* img = object().Get<pf::Image>()) img->SetAlpha(kFaintImage);
    Tutorial_Scene = 14;
}

// The calendar's copy takes the size the tour's own calendar was drawn for.
void Tuto_1::FitCalendar(pf::Object* copy) {
    if (!copy) return;
    if (pf::Template* t = pf::Resources::FindTemplate("Tutorial/Calander")) copy->SetScale(t->root().scale());
}

// The report's first card stands aside while the guide talks about the page.
void Tuto_1::HideReportCard(pf::Object*) {
    if (pf::Object* report = world().Find("reportScreen"))
        if (pf::Object* first = report->child(0)) first->SetActive(false);
}

// The dressing room's three tabs, copied above the panel; only the hair tab can be tapped, and ends the step.
void Tuto_1::OpenHairTab(pf::Object*) {
    pf::Object* parent = world().Find("tutorial_parent");
    if (!parent) return;
    pf::Object* holder = parent->AddChild(std::make_unique<pf::Object>("Tutorial_Scene15"));
    levelBtn.clear();
    for (int i = 0; i < 3; ++i) {
        pf::Object* copy = LiveCopy(kTabs[i], nullptr, holder);
        levelBtn.emplace_back(copy);
        if (!copy) continue;
        Interactable(copy, i == HairTab);
        if (auto* b = copy->Get<pf::Button>()) {
            pf::Ref<Tuto_1> self(this);
            b->AddListener("tab", [self, i] {
                if (self) self->SelectLevelBtn(i);
            });
        }
    }
    NextOnce(levelBtn[HairTab].get());
    Point(levelBtn[HairTab].get());
}

void Tuto_1::LockTabs(pf::Object*) {
    for (auto& copy : levelBtn) Interactable(copy.get(), false);
}

void Tuto_1::OpenPetTab(pf::Object*) {
    if (levelBtn.size() != 3) return;
    Interactable(levelBtn[PetTab].get(), true);
    NextOnce(levelBtn[PetTab].get());
    Point(levelBtn[PetTab].get());
    Interactable(levelBtn[HairTab].get(), false);
}

void Tuto_1::Finish(pf::Object*) { FinishTuto(); }

void Tuto_1::FinishTuto() {
    CallOn(world(), "ButtonAud", "Success");
    SetHomeControls(true);
    L::SetInt("Tutorial_Int", 1);
    TutorialCont::Tutorial_Int = L::GetInt("Tutorial_Int");
    L::SetInt("Tutoint_event", 1);
    TutorialCont::Tutoint_event = 1;
    ButtonContStatics::present = L::GetInt("present");
    if (ButtonContStatics::present == 0 && ButtonContStatics::givePresent)
        ButtonContStatics::givePresent(world());
    Remove(kTourLayer);
    for (const char* name : kCopyLayers)
        if (pf::Object* layer = world().Find(name))
            for (size_t i = 0; i < layer->childCount(); ++i) world().Destroy(layer->child(i));
}

void Tuto_1::Reallyskip() {
    pf::Template* t = pf::Resources::GetTemplate("Tutorial/Tutoconfirm");
    if (pf::Object* parent = world().Find("tutorial_parent"); t && parent) world().Instantiate(*t, parent);
}

void Tuto_1::Noskip() { Remove("Tutoconfirm(Clone)"); }

void Tuto_1::SelectLevelBtn(int tab) {
    for (size_t i = 0; i < levelBtn.size(); ++i) {
        auto* img = levelBtn[i] ? levelBtn[i]->Get<pf::Image>() : nullptr;
        const auto& sprites = static_cast<int>(i) == tab ? levelBtnSprite1 : levelBtnSprite2;
        if (img && i < sprites.size()) img->SetSprite(sprites[i]);
    }
}

void Tuto_1::StudyBtn() { CallOn(world(), "vek", "studyScreen"); }
void Tuto_1::Parttimejob() { CallOn(world(), "vek", "btn_ptj"); }
void Tuto_1::Shopping() { CallOn(world(), "vek", "btn_shopping"); }
void Tuto_1::EndingBtn() { CallOn(world(), "vek", "btn_album"); }
void Tuto_1::Event() { CallOn(world(), "ButtonController(study)/furnBtn", "eventScreen"); }
void Tuto_1::ButtonSound_menu() {
    CallOn(world(), "ButtonAud", "ButtonSound_1");
    CallOn(world(), "ButtonController(study)/furnBtn", "SaveMoney");
}

// ---- the pointer and the self-removing popup

void tutoArrow_UPDOWN::Create() {
    InvokeRepeating("Down", 0, kBobSeconds);
    InvokeRepeating("Up", kBobHalf, kBobSeconds);
}

void tutoArrow_UPDOWN::Update() {
    const float step = kBobSpeed * pf::Time::deltaTime() * (UpDown ? 1.f : -1.f);
    pf::Vec2 p = object().anchoredPosition();
    object().SetAnchoredPosition({p.x, p.y + step * 100});
}

void deleteself2::deleteself() {
    world().Destroy(owner());
    // The announcements open once a run: a present given on a later home start finds them opened.
    if (!_ShowNotice || ButtonContStatics::showOneTime) return;
    CallOn(world(), "ButtonController(study)/furnBtn", "ShowNotice");
    ButtonContStatics::showOneTime = true;
}

namespace {
const pf::Register<TutorialCont> loaderReg("TutorialCont", [](pf::Binder<TutorialCont>& b) {
    b.Handler("Settuto_newone", &TutorialCont::Settuto_newone);
    b.Handler("Settuto_newone2", &TutorialCont::Settuto_newone2);
});
const pf::Register<Tuto_1> panelReg("Tuto_1", [](pf::Binder<Tuto_1>& b) {
    using T = Tuto_1;
    b.Field("TalkText", &T::TalkText);
    b.Field("levelBtnSprite1", &T::levelBtnSprite1);
    b.Field("levelBtnSprite2", &T::levelBtnSprite2);
    for (auto [n, f] : {std::pair{"NEXT", &T::NEXT},
                        {"FinishTuto", &T::FinishTuto},
                        {"Reallyskip", &T::Reallyskip},
                        {"Noskip", &T::Noskip},
                        {"StudyBtn", &T::StudyBtn},
                        {"Parttimejob", &T::Parttimejob},
                        {"Shopping", &T::Shopping},
                        {"EndingBtn", &T::EndingBtn},
                        {"Event", &T::Event},
                        {"ButtonSound_menu", &T::ButtonSound_menu}})
        b.Handler(n, f);
    b.Handler("SelectLevelBtn", &T::SelectLevelBtn);
});
const pf::Register<tutoArrow_UPDOWN> arrowReg("tutoArrow_UPDOWN", [](pf::Binder<tutoArrow_UPDOWN>& b) {
    b.Handler("Down", &tutoArrow_UPDOWN::Down);
    b.Handler("Up", &tutoArrow_UPDOWN::Up);
});
const pf::Register<deleteself2> popupReg("deleteself2", [](pf::Binder<deleteself2>& b) {
    b.Field("_ShowNotice", &deleteself2::_ShowNotice);
    b.Handler("deleteself", &deleteself2::deleteself);
});
}  // namespace
