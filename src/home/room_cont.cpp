/*
 * Builds the home's room in steps: Create settles the house level from the save, then Start runs
 * SetupRoom, which places the player, shows or hides the pet and puts up the background. Room_N is
 * static and picks the background's template, so it must hold a real house before the build.
 * FitHouse passes the background's HouseFrame to the window's RoomView, and LateUpdate repeats
 * that when the window's size changes.
 */
#include "home/room_cont.h"

#include <fmt/format.h>
#include <algorithm>

#include "home/house_tables.h"
#include "home/room_view.h"
#include "home/walker.h"
#include "life/companion_state.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "shell/local_data_manager.h"
#include "shell/purchases.h"

int RoomCont::Room_N = 1;

namespace {

using L = LocalDataManager;

// Saved as Pet_N while no pet is bought.
constexpr int kNoPet = 100;
constexpr pf::Vec2 kBackgroundSize{337, 400};
constexpr float kOverlayScale = 4.2f;

}  // namespace

void RoomCont::Create() {
    const int saved = L::GetInt("Room_N");
    // Whatever places itself by the house before the room is built (the pet) counts a missing level as 1;
    // a damaged one is mended at once, so that every screen of this visit reads a house that exists.
    Room_N = HouseTables::RepairedHouse(saved, L::GetInt("Q_Room_N"));
    // A saved 20 with a best of 9 is written back as 9 here. A saved 0 is left alone until
    // RoomCheck writes the 1.
    if (saved != 0 && saved != Room_N) L::SetInt("Room_N", Room_N);
}

void RoomCont::Start() { SetupRoom(); }

void RoomCont::SetupRoom() {
    if (Room_N == 0) Room_N = 1;
    RoomCheck();
    PetOnOFF();
    SetBGImage();
}

void RoomCont::RoomCheck() {
    if (_Char) _Char->SetPosition();
    L::SetInt("Room_N", Room_N);
}

void RoomCont::PetOnOFF() {
    PurchaseStatics::PetBuyOK = L::GetInt("PetBuyOK");
    if (PurchaseStatics::PetBuyOK != 0) {
        if (PET) PET->SetActive(true);
    } else {
        if (PET) PET->SetActive(false);
        PetStatics::Pet_N = kNoPet;
        L::SetInt("Pet_N", kNoPet);
        L::SetInt("PetBuyOK", PurchaseStatics::PetBuyOK);
    }
    // Read back after both branches, so Pet_N matches the save: the stored pet, or the kNoPet just
    // written.
    PetStatics::Pet_N = L::GetInt("Pet_N");
}

void RoomCont::SetBGImage() {
    // A second build (the reset) replaces what the first one made.
    if (BackImage) world().Destroy(BackImage.get());
    if (BackImage2) world().Destroy(BackImage2.get());
    // Cleared before the lookup below, since a missing template returns early and FitHouse must
    // then find no background.
    BackImage.Reset(nullptr);
    BackImage2.Reset(nullptr);
    BackImageResource = pf::Resources::FindTemplate(fmt::format("Room{}_BG", Room_N));
    if (!BackImageResource) return;
    BackImage.Reset(world().Instantiate(*BackImageResource, nullptr));
    room_parent.Reset(world().Find("room_parent"));
    if (room_parent) {
        room_parent->SetLocalPosition({0, 0});
        BackImage->SetParent(room_parent.get(), true);
    }
    // Local positions are relative to the parent, so this comes after SetParent.
    BackImage->SetLocalPosition(BackImageResource->root().localPosition());
    BackImage->SetScale({1, 1});
    if (BackImage->childCount() > 0) BackImage->child(0)->SetSize(kBackgroundSize);
    // FitHouse records the size only once it has both frame and view; until then the zero here
    // makes LateUpdate try again.
    fitted_ = {};
    FitHouse();
    if (Room_N != 17) return;
    BackImage2Resource = pf::Resources::GetTemplate("tree_room17");
    if (!BackImage2Resource) return;
    BackImage2.Reset(world().Instantiate(*BackImage2Resource, nullptr));
    ROOM_pet_man_parent.Reset(world().Find("room17_ect_p"));
    if (ROOM_pet_man_parent) {
        ROOM_pet_man_parent->SetLocalPosition({0, 0});
        BackImage2->SetParent(ROOM_pet_man_parent.get(), true);
    }
    BackImage2->SetLocalPosition(BackImage2Resource->root().localPosition());
    BackImage2->SetScale({kOverlayScale, kOverlayScale});
}

// The house's layout is a child of the room window, centred on it.
void RoomCont::LateUpdate() {
    if (RoomArea && !(RoomArea->size() == fitted_)) FitHouse();
}

void RoomCont::FitHouse() {
    auto* frame = BackImage ? BackImage->Get<HouseFrame>() : nullptr;
    auto* view = RoomArea ? RoomArea->Get<RoomView>() : nullptr;
    if (!frame || !view) return;
    fitted_ = RoomArea->size();
    view->Frame(frame->min, frame->max);
    if (auto* ground = RoomArea->Get<pf::Image>()) ground->SetColor(frame->ground);
}

// Changes the saved level and Room_N only; the background on screen stays until SetBGImage runs
// again.
void RoomCont::SetLevel(int level) {
    L::SetInt("Room_N", level);
    Room_N = L::GetInt("Room_N");
}

namespace {
const pf::Register<RoomCont> reg("RoomCont", [](pf::Binder<RoomCont>& b) {
    b.Field("_Char", &RoomCont::_Char);
    b.Field("PET", &RoomCont::PET);
    b.Field("RoomArea", &RoomCont::RoomArea);
    b.Handler("SetupRoom", &RoomCont::SetupRoom);
    b.Handler("RoomCheck", &RoomCont::RoomCheck);
    b.Handler("PetOnOFF", &RoomCont::PetOnOFF);
    b.Handler("SetBGImage", &RoomCont::SetBGImage);
    b.Handler("RoomnubSetting13", &RoomCont::RoomnubSetting13);
    b.Handler("RoomnubSetting14", &RoomCont::RoomnubSetting14);
    b.Handler("RoomnubSetting15", &RoomCont::RoomnubSetting15);
});
// HouseFrame holds only data, which FitHouse reads from the background object.
const pf::Register<HouseFrame> frameReg("HouseFrame", [](pf::Binder<HouseFrame>& b) {
    b.Field("min", &HouseFrame::min);
    b.Field("max", &HouseFrame::max);
    b.Field("ground", &HouseFrame::ground);
});
}  // namespace
