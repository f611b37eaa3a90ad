#include "home/walker.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "home/char_ctrl.h"
#include "home/house_tables.h"
#include "home/room_cont.h"
#include "life/companion_state.h"
#include "looks/outfit_layer.h"
#include "platform/device.h"
#include "platform/physics/collider.h"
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

// ---- free floor for a person who makes room

// The figures are drawn about 100 units wide; two people this far apart sideways or in depth are seen as two.
constexpr float kApart = 100;
// A person who makes room goes a little further where the floor allows, so that the first steps do not bring
// the two together again.
constexpr float kRoomy = kApart + 20;
// Kept between a person's body and a wall or a piece, so that it starts clear of them.
constexpr float kClearance = 4;
// The floor is searched in cells of this size, walking out from the start, up to this many cells each way.
constexpr float kCell = 6;
constexpr int kCellsOut = 70;

// A rectangle in the house's own units.
struct Box {
    pf::Vec2 lo, hi;
};

Box InHouse(const pf::Object& house, const pf::Object& owner, const pf::ColliderShape& shape) {
    const pf::Vec2 half =
        shape.kind == pf::ColliderShape::Kind::Box ? shape.size * 0.5f : pf::Vec2{shape.radius, shape.radius};
    const pf::Affine toHouse = house.toCanvas().Inverse() * owner.toCanvas();
    Box out{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (pf::Vec2 corner : {pf::Vec2{-half.x, -half.y}, pf::Vec2{half.x, -half.y}, pf::Vec2{-half.x, half.y},
                            pf::Vec2{half.x, half.y}}) {
        const pf::Vec2 p = toHouse.Apply(shape.center + corner);
        out.lo = {std::min(out.lo.x, p.x), std::min(out.lo.y, p.y)};
        out.hi = {std::max(out.hi.x, p.x), std::max(out.hi.y, p.y)};
    }
    return out;
}

// What a person must not be put on: walls, furniture and doorways. The people and the pet move out of each
// other's way, so they do not count.
void CollectObstacles(const pf::Object& house, const pf::Object& o, std::vector<Box>& out) {
    if (!o.activeInHierarchy() || o.Get<RoomWalker>() || o.tag() == "pet") return;
    for (const auto& c : o.components())
        if (const auto* collider = dynamic_cast<const pf::Collider*>(c.get());
            collider && collider->enabled())
            out.push_back(InHouse(house, o, collider->shape()));
    for (size_t i = 0; i < o.childCount(); ++i) CollectObstacles(house, *o.child(i), out);
}

// The house's floor as a person who makes room sees it: its frame, walls, furniture and doorways.
class FreeFloor {
  public:
    FreeFloor(const pf::Object& house, float reach) : grow_(reach + kClearance) {
        const pf::Object* back = house.FindChild("room_parent");
        frame_ = back && back->childCount() > 0 ? back->child(0)->Get<HouseFrame>() : nullptr;
        CollectObstacles(house, house, obstacles_);
    }

    // The spot nearest to `start` by the way a body walks there, round walls and furniture, where `wanted`
    // holds; nothing when there is none within reach.
    template <class Wanted>
    std::optional<pf::Vec2> Nearest(pf::Vec2 start, Wanted wanted) const {
        constexpr size_t kSide = 2 * kCellsOut + 1;
        // A cell's place in `seen`, by its steps from the start.
        auto cell = [](int x, int y) {
            return static_cast<size_t>(y + kCellsOut) * kSide + static_cast<size_t>(x + kCellsOut);
        };
        std::vector<bool> seen(kSide * kSide, false);
        std::vector<std::pair<int, int>> queue{{0, 0}};
        seen[cell(0, 0)] = true;
        for (size_t next = 0; next < queue.size(); ++next) {
            const auto [cx, cy] = queue[next];
            const pf::Vec2 at = start + pf::Vec2{cx * kCell, cy * kCell};
            if (next > 0 && wanted(at)) return at;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, -1}}) {
                const int x = cx + dx, y = cy + dy;
                if (std::abs(x) > kCellsOut || std::abs(y) > kCellsOut) continue;
                if (seen[cell(x, y)]) continue;
                seen[cell(x, y)] = true;
                if (Free(start + pf::Vec2{x * kCell, y * kCell})) queue.emplace_back(x, y);
            }
        }
        return std::nullopt;
    }

  private:
    // Whether the body can stand at `p`: inside the frame, clear of every wall, piece and doorway.
    bool Free(pf::Vec2 p) const {
        if (frame_ && (p.x - grow_ < frame_->min.x || p.x + grow_ > frame_->max.x ||
                       p.y - grow_ < frame_->min.y || p.y + grow_ > frame_->max.y))
            return false;
        return std::none_of(obstacles_.begin(), obstacles_.end(), [&](const Box& b) {
            return p.x > b.lo.x - grow_ && p.x < b.hi.x + grow_ && p.y > b.lo.y - grow_ &&
                   p.y < b.hi.y + grow_;
        });
    }

    float grow_;
    const HouseFrame* frame_ = nullptr;
    std::vector<Box> obstacles_;
};

}  // namespace

// ---- what the three share

void RoomWalker::FixedUpdate() {
    if (settle_) {
        settle_ = false;
        StepAsideIfCrowded();
    }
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
    placed_ = true;
    settle_ = !KeepsItsSpot();
}

bool RoomWalker::Crowded(pf::Vec2 at, float apart) const {
    const pf::Object* house = object().parent();
    if (!house) return false;
    for (size_t i = 0; i < house->childCount(); ++i) {
        const pf::Object* o = house->child(i);
        const RoomWalker* other = o->Get<RoomWalker>();
        if (!other || other == this || !o->activeInHierarchy()) continue;
        // The player is on its start even before its own start routine has put it there.
        if (!other->placed_ && !other->KeepsItsSpot()) continue;
        const pf::Vec2 spot =
            other->placed_ ? o->localPosition() : other->Start(std::max(RoomCont::Room_N, 0));
        if (std::abs(spot.x - at.x) < apart && std::abs(spot.y - at.y) < apart) return true;
    }
    return false;
}

void RoomWalker::StepAsideIfCrowded() {
    const pf::Vec2 start = object().localPosition();
    const pf::Object* house = object().parent();
    if (!house || !Crowded(start, kApart)) return;
    const auto* body = object().Get<pf::Collider>();
    const float reach = body ? InHouse(*house, object(), body->shape()).hi.x - start.x : 0;
    const FreeFloor floor(*house, reach);
    auto spot = floor.Nearest(start, [&](pf::Vec2 at) { return !Crowded(at, kRoomy); });
    if (!spot) spot = floor.Nearest(start, [&](pf::Vec2 at) { return !Crowded(at, kApart); });
    if (spot) object().SetLocalPosition(*spot);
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
    LovercontStatics::Lovername = name;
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
