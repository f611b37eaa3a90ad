// RoomCont and HouseFrame, the house the player rents: the one house level of the whole game (1 to 17). The
// room controller builds the room when the home scene starts: the level, the player's start, the pet and the
// house's background, with the house framed in the room window.
#pragma once

#include "platform/scene/component.h"

namespace pf {
class Template;
}
class Char;

class RoomCont : public pf::Component {
  public:
    static int Room_N;  // key "Room_N"; rent, fees, gains and most room-scaled prices follow it

    pf::Ref<Char> _Char;
    pf::Ref<pf::Object> PET;
    pf::Ref<pf::Object> room_parent, ROOM_pet_man_parent;
    pf::Template *BackImageResource = nullptr, *BackImage2Resource = nullptr;
    pf::Ref<pf::Object> BackImage, BackImage2;
    // The window the house is framed in, with its camera (RoomView).
    pf::Ref<pf::Object> RoomArea;

    void Create() override;
    void Start() override;
    // Fits the house again when the window changes size (the banner went away).
    void LateUpdate() override;
    void SetupRoom();
    void RoomCheck();
    void PetOnOFF();
    void SetBGImage();
    void RoomnubSetting13() { SetLevel(13); }
    void RoomnubSetting14() { SetLevel(14); }
    void RoomnubSetting15() { SetLevel(15); }

  private:
    void SetLevel(int level);
    void FitHouse();
    pf::Vec2 fitted_{};
};

// On each house's background: the part of the house's layout that holds its floors, so that the room
// window can show the whole house and nothing else.
class HouseFrame : public pf::Component {
  public:
    pf::Vec2 min{-400, -300}, max{400, 300};
    // What lies around the house (lawn, sky, sea), shown round the frame where the window is wider; clear
    // for a flat with nothing outside.
    pf::Color ground{0, 0, 0, 0};
};
