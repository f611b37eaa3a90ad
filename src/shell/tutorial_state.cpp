/*
 * Leads a new player through the first tour. The loader puts a scene's panel template under the
 * tour layer, or destroys that layer once the saved flag says the tour is over. The panel is
 * rebuilt in each scene that has one, while its step number is static and carries on: SetTxt shows
 * the text a scene opens with, then NEXT runs the step the number stands at and raises it. Steps
 * point a hand at a control, often a copy on an upper layer, and hooked buttons call NEXT in turn.
 * The last step saves the flag and clears the tour's objects away.
 */
#include "shell/tutorial_state.h"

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

// Loaded from the save by TutorialCont::Create and set by FinishTuto; TutorialNext does nothing
// while it is other than 0.
int TutorialCont::Tutorial_Int = 0;
int TutorialCont::Tutoint_event = 0;
// The step that the coming NEXT will run. It is static because a panel dies with its scene, and
// the next scene's panel must open where the last one stopped.
int Tuto_1::Tutorial_Scene = 0;

using L = LocalDataManager;

namespace {

constexpr int kNewMoney = 30000;
// NEXT does not raise the number past this step, so the number stays at 23 once it gets there.
constexpr int kLastStep = 23;
constexpr float kFaintImage = 0.1f;
constexpr float kBobSeconds = 1.4f;
constexpr float kBobHalf = 0.7f;
// Update multiplies this by 100, so the hand travels 0.4 * 100 * 0.7 = 28 units in each half of
// the bob, the distance kHandBob reserves. A change to the speed or the seconds needs the same
// change there.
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
// Positions in kTabs, and so in levelBtn and in the two sprite lists that SelectLevelBtn reads:
// the orders must agree.
enum Tab { ClothesTab = 0, PetTab = 1, HairTab = 2 };
// The guide's emphasis tags were sized for a far larger talk font: the stressed words are drawn a little
// larger than the talk text, in a blue that sits on the paper.
constexpr float kEmphasisScale = 1.25f;
constexpr const char* kMarkupBlue = "#0000ff";
constexpr const char* kEmphasisBlue = "#2f5fb3";

// Replaces the number in each size tag, whatever it was, by 1.25 times the label's own size: with
// a talk size of 40, both size=85 and size=60 become size=50. The blue is matched in upper or
// lower case.
std::string FitEmphasis(const std::string& text, float talkSize) {
    static const std::regex sizeTag("<size=[0-9.]+>");
    static const std::regex blue(kMarkupBlue, std::regex::icase);
    const std::string size = "<size=" + std::to_string(std::lround(talkSize * kEmphasisScale)) + ">";
    return std::regex_replace(std::regex_replace(text, sizeTag, size), blue, kEmphasisBlue);
}

// An object's rectangle on the canvas (origin at the centre, y up).
pf::Rect CanvasRect(const pf::Object& o) {
    // Two opposite corners are carried over and sorted, so a mirrored object still gets a positive
    // width and height. This holds for objects that are upright or turned by quarter turns.
    const pf::Rect local = o.localRect();
    const pf::Vec2 a = o.toCanvas().Apply({local.x, local.y});
    const pf::Vec2 b = o.toCanvas().Apply({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Runs a handler on the first component of the named object that has it.
void CallOn(pf::World& world, const char* objectName, const char* handler) {
    // An object that is not in the scene, or that has no such handler, is passed over silently: a
    // mistyped name shows up only as something that does not happen.
    if (pf::Object* o = world.Find(objectName))
        for (auto& c : o->components())
            if (c->CallHandler(handler)) return;
}

}  // namespace

// Lets code outside the panel move the tour on. It finds the panel by the name its instance gets
// from the Tutorial/Tuto_2 template, so it never advances the Tuto_1 panel of the scene newone.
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
    // Must be set before either Settuto call, since Put gives up without a parent.
    Parent.Reset(world().Find("tutorial_parent"));
    const std::string& scene = world().sceneName();
    if (scene == "newone") Settuto_newone();
    if (scene == "newone2" || scene == "ptj" || scene == "ending") Settuto_newone2();
}

void TutorialCont::Settuto_newone() { Put("Tutorial/Tuto_1"); }
void TutorialCont::Settuto_newone2() { Put("Tutorial/Tuto_2"); }

// Init is called by hand right after the instance is made, and only when its root object carries
// the panel component.
void TutorialCont::Put(const char* templateName) {
    pf::Template* t = pf::Resources::GetTemplate(templateName);
    if (!t || !Parent) return;
    Tutorial_obj.Reset(world().Instantiate(*t, Parent.get()));
    if (auto* panel = Tutorial_obj->Get<Tuto_1>()) panel->Init();
}

// ---- the panel

void Tuto_1::Init() {
    const PlayerInfo user = PlayerPrefsExtend::GetValue<PlayerInfo>("user", {});
    // The nickname passes through the word check when the text tables are loaded and is used as
    // typed otherwise. It has to be ready before SetTxt, whose first greeting prints it.
    name = TxtManager::Instance ? TxtManager::Instance->CheckScreenWord(user.nick) : user.nick;
    // The home's own controls are locked for the whole tour and come back in FinishTuto; meanwhile
    // the steps enable copies of the ones they need.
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

// Accepts null, so the result of a lookup or of LiveCopy can be passed on unchecked.
void Tuto_1::Interactable(pf::Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->Get<pf::Button>()) b->SetInteractable(on);
}

void Tuto_1::Interactable(const char* objectName, bool on) { Interactable(world().Find(objectName), on); }

// Turned off while a step waits for one particular control, and on again for steps that are only
// read.
void Tuto_1::PanelTap(bool interactable) { Interactable(owner(), interactable); }

// Switches the button component itself, apart from the interactable state that PanelTap sets. A
// step that follows one where both were off must restore both, as 15 and 17 do.
void Tuto_1::PanelButton(bool enabled) {
    if (auto* b = object().Get<pf::Button>()) b->SetEnabled(enabled);
}

void Tuto_1::PanelImage(bool enabled) {
    if (auto* img = object().Get<pf::Image>()) img->SetEnabled(enabled);
}

void Tuto_1::PanelFirstChild(bool shown) {
    if (pf::Object* first = object().child(0)) first->SetActive(shown);
}

// Aims the hand at a control, or with null hides it and lets the bubble sink back to its place.
// Every step begins with the null call, so a hand from the step before never lingers.
void Tuto_1::Point(pf::Object* target) {
    pf::Object* hand = object().FindChild("pointer");
    if (!hand) return;
    hand->SetActive(target != nullptr);
    // Comes before the measuring below, because it may move the bubble whose top decides the
    // hand's side.
    LiftTalk(target);
    if (!target) return;
    const pf::Rect aim = CanvasRect(*target);
    const pf::Object* talk = object().FindChild("talk");
    // Without a bubble the lower edge of the canvas takes its part, so the hand still needs room
    // beneath the target.
    const float talkTop = talk ? CanvasRect(*talk).y + CanvasRect(*talk).h : -pf::kCanvasHeight / 2;
    // The hand's pivot is its bottom edge: pointing up its fingertip is on top, pointing down at the bottom.
    const bool below = aim.y - kHandGap - kHandSize > talkTop;
    const float half = pf::kCanvasWidth / 2;
    const float x = std::clamp(aim.x + aim.w / 2, -half + kHandMargin, half - kHandMargin);
    // With the bubble's top at 50, a target whose lower edge is at 200 has room: 200 - 4 - 90 =
    // 106, and the hand stands there pointing up. One at 100 leaves only 6, so the hand goes above
    // it. There 28 more are added, because the bob brings the fingertip that much nearer.
    const float y = below ? aim.y - kHandGap - kHandSize : aim.y + aim.h + kHandGap + kHandBob;
    hand->SetWorldPosition({x / pf::kCanvasPerWorld, y / pf::kCanvasPerWorld});
    if (auto* img = hand->Get<pf::Image>())
        img->SetSprite(pf::Resources::GetSprite(below ? "emoji/👆" : "emoji/👇"));
}

// Keeps the talk bubble from covering the control being pointed at. The skip and the guide move by
// the same amount, so the group stays together.
void Tuto_1::LiftTalk(pf::Object* target) {
    pf::Object* talk = object().FindChild("talk");
    if (!talk) return;
    const std::pair<pf::Object*, std::optional<pf::Vec2>*> riders[] = {
        {object().FindChild("skip"), &skipRest_}, {object().FindChild("guide"), &guideRest_}};
    // Every step starts from the bubble's own place, down by the bottom row.
    if (!talkRest_) talkRest_ = talk->anchoredPosition();
    // Going back first keeps lifts from adding up over successive steps, and means the bubble is
    // measured at rest.
    talk->SetAnchoredPosition(*talkRest_);
    for (auto [rider, rest] : riders) {
        if (!rider) continue;
        // Taken once, before the first move; read later, it could be a lifted position.
        if (!*rest) *rest = rider->anchoredPosition();
        rider->SetAnchoredPosition(**rest);
    }
    if (!target) return;
    // A control of the bottom row lies under the bubble: the bubble (the skip and the guide with it) rises
    // until the control and the hand pointing down at it sit clear beneath it.
    const pf::Rect aim = CanvasRect(*target), bubble = CanvasRect(*talk);
    // The control's lower edge is at or above the bubble's top, so nothing is covered.
    if (aim.y >= bubble.y + bubble.h) return;
    // The height the bubble's lower edge must reach. For a control from -600 to -500 it is -500 +
    // 4 + 28 + 90 + 4 = -374: the hand then spans -468 to -378 and clears the bubble by 4.
    const float want = aim.y + aim.h + kHandGap + kHandBob + kHandSize + kHandGap;
    if (want <= bubble.y) return;
    // The lift is worked out in canvas units but applied in the bubble's own. A bubble 600 high
    // locally and 300 on the canvas gives 2, so a rise of 206 from -580 to -374 is applied as 412.
    // The floor of 1 avoids dividing by zero for a flattened bubble.
    const float perCanvas = talk->localRect().h / std::max(bubble.h, 1.0f);
    const float lift = (want - bubble.y) * perCanvas;
    talk->SetAnchoredPosition({talkRest_->x, talkRest_->y + lift});
    for (auto [rider, rest] : riders)
        if (rider) rider->SetAnchoredPosition({(*rest)->x, (*rest)->y + lift});
}

// A name that is not found is no error, so a step may clear away something that an earlier one has
// already removed.
void Tuto_1::Remove(const char* objectName) {
    if (pf::Object* o = world().Find(objectName)) world().Destroy(o);
}

// Puts a second instance of a control on a layer above, at the same spot, leaving the original
// untouched. Returns null when the control or the layer is absent. A copyName is what a later
// Remove finds the copy by.
pf::Object* Tuto_1::LiveCopy(const char* control, const char* copyName, pf::Object* under) {
    pf::Object* original = world().Find(control);
    pf::Object* layer = under ? under : world().Find("Top_parent");
    if (!original || !layer) return nullptr;
    pf::Object* copy = world().Instantiate(*original, layer);
    // The copy hangs under a different parent, so its place has to be set again in world terms.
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

// Makes a press of the control advance the tour, once per call of this method. A second tap before
// the scene changes would otherwise run two steps.
void Tuto_1::NextOnce(pf::Object* control) {
    auto* button = control ? control->Get<pf::Button>() : nullptr;
    if (!button) return;
    auto fired = std::make_shared<bool>(false);
    // The button may outlive the panel, so the listener holds a reference it can test instead of a
    // bare pointer.
    pf::Ref<Tuto_1> self(this);
    button->AddListener("tour", [fired, self] {
        if (*fired || !self) return;
        *fired = true;
        self->NEXT();
    });
}

// Init calls this for the text a scene opens with. Numbers without a case keep the template's own
// text, and apart from 13 the step number is only read here.
void Tuto_1::SetTxt() {
    Point(nullptr);
    switch (Tutorial_Scene) {
        case 0:
            // Happens whenever a panel opens at step 0. The number is not kept in the save, so a
            // tour broken off by closing the game comes through here again.
            Wallet::SaveMoney(kNewMoney);
            Wallet::Refresh();
            // The nickname is escaped because the label reads markup: a tag typed into a name
            // would otherwise change the rest of the line. The 85 is only a marker that Say
            // replaces.
            Say(StringExtensions::Format(
                "很高兴见到你<color=#0000ff><size=85> {0}</size></color>,\n让我来介绍一下这个世界~",
                pf::EscapeMarkup(name)));
            break;
        case 8:
            Say("这里显示下一个你可以租住的房间信息和租赁要求。");
            break;
        case 12:
            Say("接下来，我将介绍“服装”。\n点击物品");
            PanelTap(false);
            if (pf::Object* copy = LiveCopy("Btn_item")) {
                Interactable(copy, true);
                Point(copy);
            }
            break;
        case 13:
            Say("这里显示服装信息，你可以通过点击服装选择穿戴。\n获得的服装越多，每月租金消耗越少哦。");
            PanelButton(true);
            PanelFirstChild(false);
            if (auto* img = object().Get<pf::Image>()) img->SetAlpha(kFaintImage);
            // RunStep has no case 13, so the number is moved on here and the coming NEXT runs 14.
            Tutorial_Scene = 14;
            break;
        case 19:
        case 21: {
            Say(Tutorial_Scene == 19
                    ? "身为学生，上课考试是本职。要想顺利毕业，一定要多上课啊。\n请点击 大学 按钮。"
                    : "为了赚取学费和生活费，你需要利用业余时间兼职打工赚钱。\n请点击 打工 按钮。");
            PanelTap(false);
            pf::Object* copy = LiveCopy(Tutorial_Scene == 19 ? "menu_study" : "menu_parttime");
            Interactable(copy, true);
            // RunStep has no case for 19 to 22 either: the press only hides the hand and raises
            // the number, and the panel of the scene that opens shows the next text.
            NextOnce(copy);
            Point(copy);
            break;
        }
        case 20:
        case 22: {
            Say(Tutorial_Scene == 20
                    ? "上课是获得成绩点的主要方式，若考试成绩为F的话，将要留级学习一年。\n请点击 返回 按钮。"
                    : "打工是金币获取的主要途径。\n房屋等级越高，可解锁的打工种类越多，同时，考试成绩也会影响"
                      "打工工资。\n请点击 返回 按钮。");
            // This copy goes beside the panel, under the panel's own parent, instead of on the
            // default Top_parent. If it could not be made, NextOnce ignores the null and Point
            // hides the hand.
            pf::Object* copy = LiveCopy("btn_back_ptj", nullptr, object().parent());
            if (copy) copy->SetScale({1, 1});
            NextOnce(copy);
            Point(copy);
            PanelTap(false);
            break;
        }
        case kLastStep:
            Say("现在,开始享受你的留学生活吧。\n一定要顺利毕业哦！");
            break;
        default:
            break;
    }
}

void Tuto_1::NEXT() {
    if (auto* audio = object().Get<pf::AudioSource>()) audio->Play();
    if (Tutorial_Scene == kLastStep) {
        RunStep(kLastStep);
        return;
    }
    // From 12 this call therefore runs step 14 and leaves the number at 15.
    if (Tutorial_Scene == 12) Tutorial_Scene = 14;  // the dressing room's arrival stands in for step 13
    // The step runs before the number is raised. The call that shows step 7 leaves 8 behind, and a
    // panel opened after it begins with the text for 8.
    RunStep(Tutorial_Scene);
    ++Tutorial_Scene;
}

// Shows one step and sets which controls answer during it. The panel's switches are not reset
// between steps, so a step inherits whatever it does not set itself.
void Tuto_1::RunStep(int step) {
    Point(nullptr);
    switch (step) {
        case 0:
            Say("这是你的属性和成绩，参加任何项目都需要<color=#0000ff><size=85>消耗属性值</size></"
                "color>，而优异的成绩则是毕业的前提！");
            TemplateCopy("Tutorial/NeedBar", "Top_parent");
            break;
        case 1:
            Say("这里显示当前月份时间，每个月时间点为100，上课、打工、使用家具等均需要消耗时间点。");
            TemplateCopy("Tutorial/TimeBar", "Top_parent");
            Remove("NeedBar(Clone)");
            break;
        case 2:
            Say("时间为0时将结算房租并进入下一个月，若金币不足以支付房租，将会进入强制重修并返回新生状态哦"
                "！");
            break;
        case 3:
            Say("这里显示个人基本信息，金钱不足以支付学费、房租时，金钱栏会变成红色以示提醒。");
            // Named as a template's instance would be, because step 4 removes it by that name. The
            // scale comes from the template when there is one and stays the original's otherwise.
            if (pf::Object* copy = LiveCopy("calander", "Calander(Clone)"))
                if (pf::Template* t = pf::Resources::FindTemplate("Tutorial/Calander"))
                    copy->SetScale(t->root().scale());
            Remove("TimeBar(Clone)");
            break;
        case 4:
            Say("请点击头像查看个人详情。");
            // The copy carries the number of the step that removes it, as Tutorial_Scene7 does
            // below.
            if (pf::Object* copy = LiveCopy("reportbtn", "Tutorial_Scene5")) {
                Interactable(copy, true);
                Point(copy);
            }
            PanelTap(false);
            Remove("Calander(Clone)");
            break;
        case 5:
            Say("这里显示个人详细信息，你可以查看姓名、ID、历次考试成绩等信息。");
            if (pf::Object* report = world().Find("reportScreen"))
                if (pf::Object* first = report->child(0)) first->SetActive(false);
            PanelTap(true);
            Remove("Tutorial_Scene5");
            break;
        case 6:
            Say("现在，请点击 关闭 按钮，返回主界面。");
            Point(LiveCopy("reportScreenClose", "Tutorial_Scene7"));
            PanelTap(false);
            break;
        case 7:
            Say("我们来看看你当前租住的房间吧，请点击 租房 按钮。");
            Remove("TimeBar(Clone)");
            Point(LiveCopy("menu_RentHouse"));
            PanelTap(false);
            Remove("Tutorial_Scene7");
            break;
        case 8:
            Say("如果你有足够的金币，建议你签约更好的房间哦。房间等级越高，属性回复和上课效果越好哦。");
            Interactable("btn_back_3_2", false);
            PanelButton(true);
            PanelImage(true);
            break;
        case 9:
            Say("搬去更好的房间，还需要把家具提升到对应等级哦。请点击 家具 按钮。");
            PanelTap(false);
            PanelButton(false);
            PanelImage(false);
            PanelFirstChild(false);
            Interactable("btn_back_3_2", false);
            // The real button is hooked here, not a copy, which is why the panel's own button and
            // image are switched off first.
            NextOnce(world().Find("Button_Furniture"));
            Point(world().Find("Button_Furniture"));
            break;
        case 10:
            Say("家具分为 卧室、客厅、浴室 "
                "三种，点击家具可恢复属性，不同家具恢复的人物属性也不同。\n现在，请把三种家具提升到一级吧。");
            // Stays locked until step 11 turns it on again, so the player cannot leave the
            // furniture half way through.
            Interactable("btn_back_3_3", false);
            PanelButton(false);
            PanelImage(false);
            PanelFirstChild(true);
            break;
        case 11:
            Say("非常棒！有钱的时候，一定要记得提升家具等级哦。\n现在，请点击 返回 按钮，返回主界面吧。");
            PanelTap(false);
            PanelImage(false);
            Interactable("btn_back_3_3", true);
            Point(world().Find("btn_back_3_3"));
            break;
        case 14: {
            Say("现在我们来看\n“发型”");
            PanelTap(false);
            pf::Object* parent = world().Find("tutorial_parent");
            if (!parent) break;
            // Gathers the three tab copies in one object under the tour's layer, so they go when
            // that layer goes.
            pf::Object* holder = parent->AddChild(std::make_unique<pf::Object>("Tutorial_Scene15"));
            levelBtn.clear();
            for (int i = 0; i < 3; ++i) {
                pf::Object* copy = LiveCopy(kTabs[i], nullptr, holder);
                // A copy that failed still takes its place as null; otherwise the later tabs would
                // shift and HairTab would name the wrong one.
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
            break;
        }
        case 15:
        case 17:
            Say(step == 15 ? "这里显示发型信息，你可以通过点击发型选择穿戴。\n发型品级越高，上课、打工等消耗"
                             "的属性值越少。"
                           : "保持在线，宠物每10秒会为你带来金币收益哦。\n宠物品阶越高，基础金币收益越多。");
            PanelButton(true);
            PanelTap(true);
            PanelImage(true);
            // The tabs only show where the player is during these two steps; a tap on the panel is
            // what remains.
            for (auto& copy : levelBtn) Interactable(copy.get(), false);
            break;
        case 16:
            Say("再来看看宠物吧，独自生活怎么能离开撸宠呢？");
            PanelTap(false);
            // The list is filled by step 14 of the same panel. A panel created later starts with
            // an empty one, while the static number may already be at 16.
            if (levelBtn.size() == 3) {
                Interactable(levelBtn[PetTab].get(), true);
                NextOnce(levelBtn[PetTab].get());
                Point(levelBtn[PetTab].get());
                Interactable(levelBtn[HairTab].get(), false);
            }
            break;
        case 18:
            Say("对了，在主界面撸宠（点击）可以提升宠物等级哦，宠物等级提升后，金币收益也会增加的呢。\n请点击"
                " 返回 按钮吧。");
            PanelButton(false);
            PanelImage(false);
            Remove("tutorial_pe");
            Interactable("btn_back", true);
            // The dressing room's back sits in the bottom row: a copy in its place, under the lifted bubble,
            // shows the way out the step names.
            Point(LiveCopy("btn_back"));
            break;
        case kLastStep:
            FinishTuto();
            break;
        default:
            break;
    }
}

// Ends the tour, whether from the last step or by its handler name. The flag is saved before
// anything is destroyed, and the tour's layer, which holds this panel, goes near the end.
void Tuto_1::FinishTuto() {
    CallOn(world(), "ButtonAud", "Success");
    SetHomeControls(true);
    L::SetInt("Tutorial_Int", 1);
    TutorialCont::Tutorial_Int = L::GetInt("Tutorial_Int");
    L::SetInt("Tutoint_event", 1);
    TutorialCont::Tutoint_event = 1;
    ButtonContStatics::present = L::GetInt("present");
    // Given only if the save does not record it yet and a function has been set to give it.
    if (ButtonContStatics::present == 0 && ButtonContStatics::givePresent)
        ButtonContStatics::givePresent(world());
    Remove(kTourLayer);
    for (const char* name : kCopyLayers)
        if (pf::Object* layer = world().Find(name))
            for (size_t i = 0; i < layer->childCount(); ++i) world().Destroy(layer->child(i));
}

// The question is placed under the tour's layer, so ending the tour removes it too. Noskip finds
// it by its instance name.
void Tuto_1::Reallyskip() {
    pf::Template* t = pf::Resources::GetTemplate("Tutorial/Tutoconfirm");
    if (pf::Object* parent = world().Find("tutorial_parent"); t && parent) world().Instantiate(*t, parent);
}

void Tuto_1::Noskip() { Remove("Tutoconfirm(Clone)"); }

// The chosen tab takes its picture from the first list and the others from the second. A missing
// copy, or a list too short for the tab, leaves that picture as it is.
void Tuto_1::SelectLevelBtn(int tab) {
    for (size_t i = 0; i < levelBtn.size(); ++i) {
        auto* img = levelBtn[i] ? levelBtn[i]->Get<pf::Image>() : nullptr;
        const auto& sprites = static_cast<int>(i) == tab ? levelBtnSprite1 : levelBtnSprite2;
        if (img && i < sprites.size()) img->SetSprite(sprites[i]);
    }
}

// This and the methods below pass a press on to the home's own objects by handler name, so the
// tour opens screens the same way the home does.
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
    // Starting half a period later makes the two alternate: Down at 0, 1.4 and 2.8 seconds, Up at
    // 0.7, 2.1 and 3.5.
    InvokeRepeating("Up", kBobHalf, kBobSeconds);
}

void tutoArrow_UPDOWN::Update() {
    // Scaled by the frame time, so the travel does not depend on the frame rate.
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
// CallOn looks handlers up by these strings, and TutorialNext relies on NEXT being among them:
// renaming one here breaks such calls without a compile error.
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
    // Bound apart from the list above because it takes the tab's number, while the listed methods
    // share one type without arguments.
    b.Handler("SelectLevelBtn", &T::SelectLevelBtn);
});
// Create starts its timers with these same two names.
const pf::Register<tutoArrow_UPDOWN> arrowReg("tutoArrow_UPDOWN", [](pf::Binder<tutoArrow_UPDOWN>& b) {
    b.Handler("Down", &tutoArrow_UPDOWN::Down);
    b.Handler("Up", &tutoArrow_UPDOWN::Up);
});
const pf::Register<deleteself2> popupReg("deleteself2", [](pf::Binder<deleteself2>& b) {
    b.Field("_ShowNotice", &deleteself2::_ShowNotice);
    b.Handler("deleteself", &deleteself2::deleteself);
});
}  // namespace
