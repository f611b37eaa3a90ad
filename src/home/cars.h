// CarCont, the home scene's car controller: the cars' shared effect (the share of a furniture use's
// time-point cost that the owned cars remove), the twenty car flags (1 for an owned car, and on the dealer
// for the car chosen and not yet confirmed), the parking view where the owned cars stand and the way to the
// dealer.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "shell/home_state.h"

namespace pf {
class Image;
class Label;
class Sprite;
}  // namespace pf

class CarCont : public pf::Component, public CarContStatics {
  public:
    static constexpr int kCars = 20;
    static int Careffect;  // the player's setting: 0 on, 1 off
    static int car_park_num0, car_park_num1, car_park_num2, car_park_num3, car_park_num4, car_park_num5,
        car_park_num6, car_park_num7, car_park_num8, car_park_num9, car_park_num10, car_park_num11,
        car_park_num12, car_park_num13, car_park_num14, car_park_num15, car_park_num16, car_park_num17,
        car_park_num18, car_park_num19;
    // The twenty flags by car number.
    static int* CarFlag(int car);
    // Every flag from its save key.
    static void LoadFlags();

    pf::Ref<pf::Object> CarBtn, Room_pet_man, ParkingArea, Parkinglot_object;
    pf::Ref<pf::Object> EmptyNote;  // what the car park is for, while no car stands in it
    pf::Ref<pf::Label> report_effect;
    const pf::Sprite* _Car = nullptr;
    const pf::Sprite* _Home = nullptr;
    bool BtnCheck = false;
    std::vector<float> car_effect = std::vector<float>(kCars, 0);

    void Start() override;
    void Seteffect();
    static float GetCarPercent(int index);
    void SetSprite();
    // An empty car park says what it is for and where cars come from.
    void ShowEmptyNote();
    void SetCars();
    void DeleteCars();
    void SetBtnImage_Home();
    void SetBtnImge_Car();
    void CarButton();
    // The car button of the home scene: the room view and the parking view take turns.
    void ToggleParking();
};
