/*
 * Controls the cars of the home scene: the ownership flags, the total time saving shown in the
 * report, and the switch between the room and the car park. Start loads the flags from the save
 * store, and the total, the parked cars and the empty note are all worked out from them.
 * ToggleParking alternates the two views, with BtnCheck telling which one is up. Opening creates a
 * copy of each flagged car that has a template, and closing destroys the copies again.
 */
#include "home/cars.h"

#include "home/car_rules.h"
#include "home/home_menu.h"
#include "home/room_cont.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"

// 1 means that the cars' effect is switched off; Seteffect treats other values as on.
int CarCont::Careffect = 0;
int CarCont::car_park_num0 = 0, CarCont::car_park_num1 = 0, CarCont::car_park_num2 = 0,
    CarCont::car_park_num3 = 0, CarCont::car_park_num4 = 0, CarCont::car_park_num5 = 0,
    CarCont::car_park_num6 = 0, CarCont::car_park_num7 = 0, CarCont::car_park_num8 = 0,
    CarCont::car_park_num9 = 0, CarCont::car_park_num10 = 0, CarCont::car_park_num11 = 0,
    CarCont::car_park_num12 = 0, CarCont::car_park_num13 = 0, CarCont::car_park_num14 = 0,
    CarCont::car_park_num15 = 0, CarCont::car_park_num16 = 0, CarCont::car_park_num17 = 0,
    CarCont::car_park_num18 = 0, CarCont::car_park_num19 = 0;

using L = LocalDataManager;

namespace {

constexpr int kDealerPanel = 7;  // scene_controll_2::load_num that opens the town on the car dealer

// The car park picture by house level: levels outside 1 to 17 keep the picture.
const char* LotPicture(int house) {
    if (house >= 1 && house <= 3) return "parkinglot1";
    if (house >= 4 && house <= 9) return "parkinglot2";
    if (house >= 10 && house <= 17) return "parkinglot3";
    return nullptr;
}

}  // namespace

// The table lets loops reach the separately named statics by number, so its order must follow the
// car numbers. Outside 0 to 19 the result is null; the loops here stay inside that range and
// dereference without a check.
int* CarCont::CarFlag(int car) {
    static int* const kFlags[kCars] = {&car_park_num0,  &car_park_num1,  &car_park_num2,  &car_park_num3,
                                       &car_park_num4,  &car_park_num5,  &car_park_num6,  &car_park_num7,
                                       &car_park_num8,  &car_park_num9,  &car_park_num10, &car_park_num11,
                                       &car_park_num12, &car_park_num13, &car_park_num14, &car_park_num15,
                                       &car_park_num16, &car_park_num17, &car_park_num18, &car_park_num19};
    return car >= 0 && car < kCars ? kFlags[car] : nullptr;
}

// Overwrites every flag from the save, so a car flagged but not yet written by RecordPendingCars
// drops back to 0.
void CarCont::LoadFlags() {
    for (int car = 0; car < kCars; ++car) *CarFlag(car) = cars::Owned(car) ? 1 : 0;
}

void CarCont::Start() {
    // False stands for the room view, matching the objects shown and hidden next.
    BtnCheck = false;
    if (Room_pet_man) Room_pet_man->SetActive(true);
    if (ParkingArea) ParkingArea->SetActive(false);
    // Has to precede Seteffect, which adds up only flagged cars.
    LoadFlags();
    Careffect = L::GetInt("Careffect", 0);
    Seteffect();
}

void CarCont::Seteffect() {
    // The settings switch writes its key before it asks for a new total, so the key is the truth here.
    Careffect = L::GetInt("Careffect", 0);
    const bool off = Careffect == 1;
    // cars::Effect writes through a bare pointer with car numbers up to 19, so all 20 entries must
    // exist first.
    car_effect.resize(kCars, 0);
    all_car_effect = cars::Effect(L::GameDifficulty, off, cars::CarInUse(), car_effect.data());
    if (auto* l = report_effect.get()) l->SetText(cars::EffectText(all_car_effect, off));
}

// One car's share for the current mode, whether or not the car is owned or the effect switched on.
float CarCont::GetCarPercent(int index) { return cars::Share(index, L::GameDifficulty); }

void CarCont::SetSprite() {
    const char* name = LotPicture(RoomCont::Room_N);
    if (!name || !Parkinglot_object) return;
    if (auto* image = Parkinglot_object->Get<pf::Image>()) image->SetSprite(pf::Resources::GetSprite(name));
}

// Does not look for copies already there: a second call without DeleteCars in between would park
// each car twice.
void CarCont::SetCars() {
    if (!ParkingArea) return;
    for (int car = 0; car < kCars; ++car) {
        if (*CarFlag(car) != 1) continue;
        pf::Template* t = pf::Resources::GetTemplate("Car/" + std::to_string(car));
        // A car without a template is left out and the rest are still parked.
        if (!t) continue;
        pf::Object* copy = world().Instantiate(*t, ParkingArea.get());
        copy->SetScale({1, 1});
    }
}

// Goes by the flags, not the copies, so an owned car that has no template still hides the note.
void CarCont::ShowEmptyNote() {
    bool any = false;
    for (int car = 0; car < kCars; ++car) any = any || *CarFlag(car) == 1;
    if (EmptyNote) EmptyNote->SetActive(!any);
}

// Finds copies by name, "5(Clone)" for car 5, and goes by the same flags as SetCars. A flag that
// fell to 0 in between would leave its copy standing.
void CarCont::DeleteCars() {
    if (!ParkingArea) return;
    for (int car = 0; car < kCars; ++car) {
        if (*CarFlag(car) != 1) continue;
        if (pf::Object* copy = ParkingArea->FindChild(std::to_string(car) + "(Clone)")) world().Destroy(copy);
    }
}

void CarCont::SetBtnImage_Home() {
    // Set even when no button is assigned, so ToggleParking still alternates. The button shows
    // where the next tap leads: home while the car park is up.
    BtnCheck = true;
    if (CarBtn)
        if (auto* image = CarBtn->Get<pf::Image>()) image->SetSprite(_Home);
}

void CarCont::SetBtnImge_Car() {
    BtnCheck = false;
    if (CarBtn)
        if (auto* image = CarBtn->Get<pf::Image>()) image->SetSprite(_Car);
}

void CarCont::ToggleParking() {
    // The room is up, so open the car park. SetBtnImage_Home raises BtnCheck, which sends the next
    // call down the closing path.
    if (!BtnCheck) {
        if (ParkingArea) ParkingArea->SetActive(true);
        if (Room_pet_man) Room_pet_man->SetActive(false);
        SetSprite();
        SetCars();
        SetBtnImage_Home();
        ShowEmptyNote();
        return;
    }
    // Opening creates a fresh set of copies, so the old ones have to go each time the car park
    // closes.
    DeleteCars();
    if (ParkingArea) ParkingArea->SetActive(false);
    if (Room_pet_man) Room_pet_man->SetActive(true);
    SetBtnImge_Car();
}

void CarCont::CarButton() {
    // Set before the load because the static carries the choice of panel into the next scene.
    scene_controll_2::load_num = kDealerPanel;
    world().LoadScene("newone2");
}

// LoadFlags, GetCarPercent and ShowEmptyNote get no handler name here and are called from C++
// code.
const pf::Register<CarCont> carContReg("CarCont", [](pf::Binder<CarCont>& b) {
    using C = CarCont;
    b.Field("CarBtn", &C::CarBtn);
    b.Field("Room_pet_man", &C::Room_pet_man);
    b.Field("ParkingArea", &C::ParkingArea);
    b.Field("Parkinglot_object", &C::Parkinglot_object);
    b.Field("EmptyNote", &C::EmptyNote);
    b.Field("report_effect", &C::report_effect);
    b.Field("_Car", &C::_Car);
    b.Field("_Home", &C::_Home);
    b.Handler("Seteffect", &C::Seteffect);
    b.Handler("SetSprite", &C::SetSprite);
    b.Handler("SetCars", &C::SetCars);
    b.Handler("DeleteCars", &C::DeleteCars);
    b.Handler("SetBtnImage_Home", &C::SetBtnImage_Home);
    b.Handler("SetBtnImge_Car", &C::SetBtnImge_Car);
    b.Handler("CarButton", &C::CarButton);
    b.Handler("ToggleParking", &C::ToggleParking);
});
