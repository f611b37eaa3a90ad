/*
 * Passes taps on furniture to three scene objects that Start looks up by name. A handler bound at
 * the end leads to Use or Piece, which hand the kind of use to the FurnBtn component, and Piece
 * then also poses the figure for the current house. Without that component both do nothing. Death
 * takes a separate path, through the fates.
 */
#include "home/sub_furnbtn.h"

#include <string>

#include "home/death_table.h"
#include "home/furn_btn.h"
#include "home/room_cont.h"
#include "life/fates.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

void SubFurnbtn::Start() {
    furnbtn.Reset(world().Find("ButtonController(study)/furnBtn"));
    anim_japan.Reset(world().Find("ROOM_pet_man"));
    suddendeath.Reset(world().Find("SuddenDeathCont"));
}

FurnBtn* SubFurnbtn::Uses() const { return furnbtn ? furnbtn->Get<FurnBtn>() : nullptr; }

void SubFurnbtn::Use(HouseTables::Kind kind) {
    if (FurnBtn* uses = Uses()) uses->Tap(kind);
}

void SubFurnbtn::Piece(HouseTables::Kind use, PoseKind pose) {
    FurnBtn* uses = Uses();
    // A tap while a use runs (or waits for its completion) does nothing, pose included.
    if (!uses || uses->Busy()) return;
    // Busy has to be asked before this call: Tap may itself start a use, and a later check could
    // then block the pose that belongs to this very tap.
    uses->Tap(use);
    if (auto* poses = anim_japan ? anim_japan->Get<Furnanim_japan>() : nullptr)
        poses->Pose(RoomCont::Room_N, pose);
}

void SubFurnbtn::Death(int event) { life::GetFates().startEvent(suddendeath.get(), event); }

namespace {
const pf::Register<SubFurnbtn> reg("SubFurnbtn", [](pf::Binder<SubFurnbtn>& b) {
    b.Handler("HP", &SubFurnbtn::HP);
    b.Handler("MP", &SubFurnbtn::MP);
    b.Handler("MP_Table", &SubFurnbtn::MP_Table);
    b.Handler("INT", &SubFurnbtn::INT);
    b.Handler("INT_Bath", &SubFurnbtn::INT_Bath);
    b.Handler("HAPPY", &SubFurnbtn::HAPPY);
    b.Handler("HAPPY_TV", &SubFurnbtn::HAPPY_TV);
    b.Handler("Bed", &SubFurnbtn::Bed);
    b.Handler("Bed2", &SubFurnbtn::Bed2);
    b.Handler("Kitchen", &SubFurnbtn::Kitchen);
    b.Handler("Table", &SubFurnbtn::Table);
    b.Handler("Toilet", &SubFurnbtn::Toilet);
    b.Handler("Bath", &SubFurnbtn::Bath);
    b.Handler("Desk", &SubFurnbtn::Desk);
    b.Handler("Water_pool", &SubFurnbtn::Water_pool);
    b.Handler("TV", &SubFurnbtn::TV);
    // Binds one handler per event, so event 1 answers to Death_1. The lambda copies the number
    // because the loop variable is gone by the time a tap arrives.
    for (int event : DeathTable::HotspotOrder())
        b.Handler("Death_" + std::to_string(event), pf::ArgKind::None,
                  [event](SubFurnbtn& s, const std::string&) { s.Death(event); });
});
}  // namespace
