/*
 * Puts one piece of furniture in the room for each of the three lines, bed, kitchen and toilet,
 * and resets the player to house 1. The levels live in the save and are mirrored in static fields,
 * which SetFirstfurn reads together with RoomCont::Room_N to pick templates. A change of house or
 * level therefore has to reach those statics first, then Destoryfurn, then SetupFurniture.
 * ResetRoomPrefab::SetRoom_1 follows that order and then moves the figures and closes its own
 * window.
 */
#include "home/furn_cont.h"

#include <fmt/format.h>

#include "home/home_links.h"
#include "home/room_cont.h"
#include "home/walker.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "shell/local_data_manager.h"
#include "shell/purchases.h"

int FurnCont::Bed_N = 0, FurnCont::Kitchen_N = 0, FurnCont::Toilet_N = 0;

namespace {

using L = LocalDataManager;
using HouseTables::Line;

constexpr float kTipScale = 0.3f;
constexpr int kTipsWhileUsesAtMost = 2;

// The first-use tips of house 1: which tip hangs where on which line's piece.
struct TipPlace {
    const char* name;
    Line line;
    pf::Vec2 at;
    // A pointer to the FurnCont field that will hold the tip, so one loop can fill four different
    // fields and CloseTip can find them again.
    pf::Ref<pf::Object> FurnCont::*slot;
};
const TipPlace kTips[] = {
    {"furnTip_hp", Line::Bed, {-21, -10}, &FurnCont::bed_tip_1},
    {"furnTip_happy", Line::Bed, {-23, -43}, &FurnCont::bed_tip_2},
    {"furnTip_mp", Line::Kitchen, {-23, 10}, &FurnCont::kitchen_tip},
    {"furnTip_int", Line::Toilet, {-15, -7}, &FurnCont::toilet_tip},
};

// The order gives slotFlags its meaning: 0 to 2 are bed, 3 to 5 living, 6 to 8 toilet. The array
// has nine entries to match.
constexpr const char* kSlotKeys[9] = {"bed_num[0]",    "bed_num[1]",    "bed_num[2]",
                                      "living_num[0]", "living_num[1]", "living_num[2]",
                                      "toilet_num[0]", "toilet_num[1]", "toilet_num[2]"};

// An empty ref is left alone, and the ref is cleared after the destroy, so calling this twice on
// the same ref is harmless.
void DestroyRef(pf::World& world, pf::Ref<pf::Object>& ref) {
    if (ref) world.Destroy(ref.get());
    ref.Reset(nullptr);
}

}  // namespace

void FurnCont::Create() {
    // A level outside the house's tiers is kept as saved: that line simply shows no piece.
    Bed_N = L::GetInt("Bed_N");
    Toilet_N = L::GetInt("Toilet_N");
    Kitchen_N = L::GetInt("Kitchen_N");
    // Writing the levels back leaves the three keys present in the save even when they were absent
    // before.
    L::SetInt("Toilet_N", Toilet_N);
    L::SetInt("Kitchen_N", Kitchen_N);
    L::SetInt("Bed_N", Bed_N);
    PurchaseStatics::Lv1_bed = L::GetInt("Lv1_bed");
    PurchaseStatics::Lv1_toilet = L::GetInt("Lv1_toilet");
    PurchaseStatics::Lv1_living = L::GetInt("Lv1_living");
}

void FurnCont::Start() { SetupFurniture(); }

// The room is looked up first because MakePiece hangs the pieces under Roomparent; without it they
// get neither parent nor placement.
void FurnCont::SetupFurniture() {
    Roomparent.Reset(world().Find("Room"));
    SetFirstfurn();
}

std::optional<int> FurnCont::ShownTier(int house, int index, int firstTierFlag) {
    // The purchase flag matters for index 0 of house 1 alone. With flag 0, index 0 shows nothing,
    // while index 1 goes on to TierOf whatever the flag says.
    if (house == 1 && index == 0 && firstTierFlag != 1) return std::nullopt;
    return HouseTables::TierOf(house, index);
}

// Returns null when the line shows nothing here or its template is missing. In the first case
// `resource` keeps its earlier value, in the second it becomes null.
pf::Object* FurnCont::MakePiece(Line line, int index, int flag, pf::Template*& resource) {
    int house = RoomCont::Room_N;
    auto tier = ShownTier(house, index, flag);
    if (!tier) return nullptr;
    resource = pf::Resources::GetTemplate(HouseTables::LinePath(line, house, *tier));
    if (!resource) return nullptr;
    pf::Object* piece = world().Instantiate(*resource, nullptr);
    // Every piece made goes into the room, placed as its template is.
    if (Roomparent) {
        piece->SetParent(Roomparent.get(), true);
        // Position and scale are set after the parenting, so the template's local values win over
        // whatever SetParent did to them.
        piece->SetLocalPosition(resource->root().localPosition());
        piece->SetScale(resource->root().scale());
    }
    return piece;
}

// Replaces the refs without destroying the pieces they pointed to, so a repeated call needs
// Destoryfurn before it.
void FurnCont::SetFirstfurn() {
    bed_.Reset(MakePiece(Line::Bed, Bed_N, PurchaseStatics::Lv1_bed, bed_Resource));
    kitchen_.Reset(MakePiece(Line::Kitchen, Kitchen_N, PurchaseStatics::Lv1_living, kitchen_Resource));
    toilet_.Reset(MakePiece(Line::Toilet, Toilet_N, PurchaseStatics::Lv1_toilet, toilet_Resource));
    // The death controller hid the seen mishaps before these pieces existed; the new pieces hide theirs now.
    if (pf::Object* deaths = world().Find("SuddenDeathCont"))
        for (auto& c : deaths->components()) c->CallHandler("SetFalseButton");
    if (RoomCont::Room_N != 1 || LocalDataManager::GameDifficulty != 0) return;
    // With a limit of 2, counts 0, 1 and 2 still show the tips and the third finished use ends
    // them.
    if (L::GetInt(clickFurnNun, 0) > kTipsWhileUsesAtMost) return;
    for (const TipPlace& tip : kTips) {
        pf::Object* piece = tip.line == Line::Bed       ? bed_.get()
                            : tip.line == Line::Kitchen ? kitchen_.get()
                                                        : toilet_.get();
        // A line without a piece gets no tip, since the tip is a child of the piece and is placed
        // relative to it.
        if (piece) (this->*tip.slot).Reset(CreateObj(tip.name, piece, tip.at));
    }
}

pf::Object* FurnCont::CreateObj(const std::string& path, pf::Object* tf, pf::Vec2 pos) {
    pf::Template* t = pf::Resources::GetTemplate(fmt::format("tip/{}", path));
    if (!t || !tf) return nullptr;
    pf::Object* tip = world().Instantiate(*t, tf);
    tip->SetScale({kTipScale, kTipScale});
    tip->SetLocalPosition(pos);
    return tip;
}

void FurnCont::CloseTip() {
    if (bed_tip_1) {
        DestroyRef(world(), bed_tip_1);
        DestroyRef(world(), bed_tip_2);
    }
    DestroyRef(world(), kitchen_tip);
    DestroyRef(world(), toilet_tip);
}

void FurnCont::Destoryfurn() {
    DestroyRef(world(), bed_);
    DestroyRef(world(), kitchen_);
    DestroyRef(world(), toilet_);
}

void ResetRoomPrefab::Start() {
    for (size_t i = 0; i < slotFlags.size(); ++i) slotFlags[i] = L::GetInt(kSlotKeys[i]);
}

// The save and the statics are both updated before any rebuild, because SetupFurniture reads the
// statics and not the save.
void ResetRoomPrefab::SetRoom_1() {
    L::SetInt("Room_N", 1);
    RoomCont::Room_N = L::GetInt("Room_N");
    for (const char* key : {"Toilet_N", "Kitchen_N", "Bed_N"}) L::SetInt(key, 0);
    FurnCont::Bed_N = L::GetInt("Bed_N");
    FurnCont::Toilet_N = L::GetInt("Toilet_N");
    FurnCont::Kitchen_N = L::GetInt("Kitchen_N");
    // House 1 at index 0 shows a piece only when its flag is 1, so without these three writes the
    // reset room could come up empty.
    for (const char* key : {"Lv1_bed", "Lv1_toilet", "Lv1_living"}) L::SetInt(key, 1);
    PurchaseStatics::Lv1_bed = L::GetInt("Lv1_bed");
    PurchaseStatics::Lv1_toilet = L::GetInt("Lv1_toilet");
    PurchaseStatics::Lv1_living = L::GetInt("Lv1_living");
    if (pf::Object* room = world().Find("RoomController/Pet"))
        if (auto* cont = room->Get<RoomCont>()) cont->SetupRoom();
    // The pet stays where it stood in the old house unless it is sent to house 1's spawn point.
    HomeLinks::CallOn(world(), "PetController", "PetPosition", "SetPosition");
    if (pf::Object* furniture = world().Find("FurnitureController"))
        if (auto* cont = furniture->Get<FurnCont>()) {
            // The old pieces go while the refs still point to them; SetupFurniture overwrites
            // those refs.
            cont->Destoryfurn();
            cont->SetupFurniture();
        }
    for (const char* name : {"SettingWindow", "BackBtn_Child"})
        if (pf::Object* o = world().Find(name)) o->SetActive(false);
    // At home the on-screen back button served the settings window, so it goes with it.
    HomeLinks::CallOn(world(), "BackBtn", "BackBtn", "Close");
    for (const char* key : kSlotKeys) L::SetInt(key, 0);
    if (pf::Object* player = world().Find("Char"))
        if (auto* walker = player->Get<Char>()) walker->Init();
    // The lover and the child move into house 1 too, when they are on show.
    for (const char* name : {"LoverFigure", "ChildFigure"})
        if (pf::Object* o = world().Find(name))
            if (auto* walker = o->Get<RoomWalker>()) walker->SetPosition();
    PurchaseStatics::PetBuyOK = L::GetInt("PetBuyOK");
    if (PurchaseStatics::PetBuyOK == 1) HomeLinks::CallOn(world(), "Pet", "PetPosition", "SetPosition");
    // Last, because the steps above still use this component's world.
    world().Destroy(&object());
}

void ResetRoomPrefab::No() { world().Destroy(&object()); }

namespace {
const pf::Register<FurnCont> reg("FurnCont", [](pf::Binder<FurnCont>& b) {
    b.Handler("SetupFurniture", &FurnCont::SetupFurniture);
    b.Handler("SetFirstfurn", &FurnCont::SetFirstfurn);
    b.Handler("CloseTip", &FurnCont::CloseTip);
    b.Handler("Destoryfurn", &FurnCont::Destoryfurn);
});
const pf::Register<ResetRoomPrefab> resetReg("ResetRoomPrefab", [](pf::Binder<ResetRoomPrefab>& b) {
    b.Handler("SetRoom_1", &ResetRoomPrefab::SetRoom_1);
    b.Handler("No", &ResetRoomPrefab::No);
});
}  // namespace
