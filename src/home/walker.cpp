#include "home/walker.h"

#include <cmath>

#include "companions/lover.h"
#include "home/char_ctrl.h"
#include "home/house_tables.h"
#include "home/room_cont.h"
#include "looks/clothes.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"

namespace {

using L = LocalDataManager;

constexpr int kStanding = 5;
constexpr float kPickFrom = 3, kPickTo = 5;

pf::Vec2 Direction(int state) {
    switch (state) {
        case 1:
            return {0, 1};
        case 2:
            return {0, -1};
        case 3:
            return {-1, 0};
        case 4:
            return {1, 0};
        default:
            return {0, 0};
    }
}

std::string FilteredName(const std::string& saved) {
    return TxtManager::Instance ? TxtManager::Instance->CheckScreenWord(saved) : saved;
}

}  // namespace

// ---- what the three share

void RoomWalker::FixedUpdate() {
    if (Frozen()) return;
    CheckBlocked();
    int state = State();
    if (state >= 1 && state <= kStanding) Face(state);
    pf::Vec2 step = Direction(state) * (pf::Time::fixedDeltaTime() * kSpeed);
    stepped_ = step.x != 0 || step.y != 0;
    lastPosition_ = object().worldPosition();
    if (stepped_) object().SetWorldPosition(lastPosition_ + step);
}

void RoomWalker::CheckBlocked() {
    if (!stepped_) {
        blocked_ = 0;
        return;
    }
    pf::Vec2 d = object().worldPosition() - lastPosition_;
    float expected = pf::Time::fixedDeltaTime() * kSpeed;
    blocked_ = std::hypot(d.x, d.y) < 0.25f * expected ? blocked_ + 1 : 0;
    if (blocked_ < kBlockedSteps) return;
    blocked_ = 0;
    CancelInvoke();
    ChangeStart();
}

pf::Vec2 RoomWalker::Start(int house) const { return HouseTables::ChildStart(house).value_or(pf::Vec2{}); }

void RoomWalker::SetPosition() {
    int house = RoomCont::Room_N;
    if (house < 0 || house > HouseTables::kHouses) return;
    object().SetLocalPosition(Start(house));
}

void RoomWalker::ChangeStart() {
    if (Frozen()) return;
    int state = pf::Random::Range(1, 5);
    State() = state;
    Picked(state);
    Invoke("ChangeDes", pf::Random::Range(kPickFrom, kPickTo));
}

void RoomWalker::ChangeDes() {
    if (Frozen()) return;
    Invoke("ChangeStart", pf::Random::Range(kPickFrom, kPickTo));
}

void RoomWalker::Stop() {
    if (Frozen()) return;
    State() = kStanding;
    Stood();
    Invoke("ChangeStart", kStandSeconds);
}

void RoomWalker::Bump(pf::Object& other) {
    const std::string& tag = other.tag();
    if (StopsFor(tag)) {
        CancelInvoke();
        Stop();
    } else if (tag == "pet") {
        CancelInvoke();
        ChangeStart();
    }
}

void RoomWalker::OnTriggerEnter(pf::Object& other) {
    auto target = HouseTables::PortalTarget(other.name());
    if (target) object().SetLocalPosition(*target);
}

// ---- the player

void Char::Create() { Sex = L::GetInt("Sex"); }

void Char::Init() {
    // The frame rate is the platform's own 60 a second, unsynced; nothing to set here.
    Clothes::Clothes_N = L::GetInt("Clothes_N");
    L::SetInt("Clothes_N", Clothes::Clothes_N);
    // A second start (the reset) must not leave the first walking cycle running beside the new one.
    CancelInvoke();
    SetPosition();
    ChangeStart();
}

pf::Vec2 Char::Start(int house) const { return HouseTables::PlayerStart(house).value_or(pf::Vec2{}); }

void Char::Face(int state) { _CharD = static_cast<CharD>(state - 1); }

bool Char::StopsFor(const std::string& tag) const {
    return tag == "furniture" || tag == "lover" || tag == "child";
}

void Char::StopMove() { _stopMove = true; }

void Char::ReStart() {
    _stopMove = false;
    CancelInvoke();
    ChangeStart();
}

// ---- the child

void ChildChar::Start() {
    if (!walking_ && L::GetInt("love_haveChild", 0) == 1)
        ShowChild(L::GetInt("love_childId", 0), L::GetString("love_childName"));
}

void ChildChar::FixedUpdate() {
    if (walking_) RoomWalker::FixedUpdate();
}

void ChildChar::ShowChild(int id, const std::string& name) {
    if (charCtrl) charCtrl->SetChild(id);
    if (kidName) kidName->SetText(pf::EscapeMarkup(name));
    walking_ = true;
    CancelInvoke();
    SetPosition();
    ChangeStart();
}

void ChildChar::Face(int state) { _L_CharD = static_cast<L_CharD>(state - 1); }

bool ChildChar::StopsFor(const std::string& tag) const {
    return tag == "furniture" || tag == "char" || tag == "lover";
}

void ChildChar::Picked(int state) {
    // Walking up shows the back, down the front, left and right the sides.
    static constexpr int kViews[] = {0, 3, 0, 1, 2};
    if (charCtrl) charCtrl->Turnround(kViews[state]);
}

void ChildChar::Stood() {
    if (charCtrl) charCtrl->Turnround(0);
}

// ---- the lover

void LoverChar::Start() {
    L_Sex = L::GetIntAllModel("L_Sex", 0);
    std::string name = FilteredName(L::GetString("Lovername", ""));
    Lovercont::Lovername = name;
    if (obj_Name) obj_Name->SetText(StringExtensions::Format("{0}", pf::EscapeMarkup(name)));
    SetPosition();
    ChangeStart();
}

pf::Vec2 LoverChar::Start(int house) const { return HouseTables::LoverStart(house).value_or(pf::Vec2{}); }

void LoverChar::Face(int state) { _L_CharD = static_cast<L_CharD>(state - 1); }

bool LoverChar::StopsFor(const std::string& tag) const {
    return tag == "furniture" || tag == "char" || tag == "child";
}

namespace {

template <class W>
void BindWalker(pf::Binder<W>& b) {
    // The steps run as delayed calls by name.
    using Step = void (RoomWalker::*)();
    for (const auto& named : {std::pair<const char*, Step>{"SetPosition", &RoomWalker::SetPosition},
                              {"ChangeStart", &RoomWalker::ChangeStart},
                              {"ChangeDes", &RoomWalker::ChangeDes},
                              {"Stop", &RoomWalker::Stop}}) {
        const Step step = named.second;
        b.Handler(named.first, pf::ArgKind::None, [step](W& w, const std::string&) { (w.*step)(); });
    }
}

const pf::Register<Char> charReg("Char", [](pf::Binder<Char>& b) {
    BindWalker(b);
    b.Handler("Init", &Char::Init);
    b.Handler("StopMove", &Char::StopMove);
    b.Handler("ReStart", &Char::ReStart);
});
const pf::Register<ChildChar> childReg("ChildChar", [](pf::Binder<ChildChar>& b) {
    BindWalker(b);
    b.Field("charCtrl", &ChildChar::charCtrl);
    b.Field("kidName", &ChildChar::kidName);
});
const pf::Register<LoverChar> loverReg("LoverChar", [](pf::Binder<LoverChar>& b) {
    BindWalker(b);
    b.Field("obj_Name", &LoverChar::obj_Name);
});

}  // namespace
