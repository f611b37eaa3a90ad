/*
 * Leads from the street into the shops. The house agent and the furniture shop open themselves
 * through their own OpenFromStreet, while the other four go through Open, which swaps the street
 * for the shop's panel. The clothes, hair and pet shops then get their previews dressed from the
 * save, and the tutorial moves on last.
 */
#include "shops/street.h"

#include "companions/pet.h"
#include "home/char_state.h"
#include "home/home_menu.h"
#include "home/room_cont.h"
#include "looks/head.h"
#include "looks/outfit_layer.h"
#include "looks/previews.h"
#include "platform/scene/registry.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "shell/cash_shop_return.h"
#include "shell/local_data_manager.h"
#include "shell/tutorial_state.h"
#include "shell/wallet.h"
#include "shops/checkout.h"
#include "shops/furniture_shop.h"
#include "shops/house_agent.h"
#include "town/town_scene.h"

using L = LocalDataManager;

namespace {

// A name outside the tables leaves the preview as it was.
void SetPreview(pf::Animator* preview, const std::string& name) {
    if (!preview || name.empty()) return;
    preview->SetController(pf::Resources::GetAnim(name));
}

void Show(const pf::Ref<pf::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Loads the worn look, house and money into the statics the shops share, and hides the figure and
// pet layers, which the shop buttons turn on again.
void s3_1::Start() {
    CashContStatics::Scene_String = "3-1";
    Clothes::Clothes_N = L::GetInt("Clothes_N");
    Head::Hair_N = L::GetInt("Hair_N");
    RoomCont::Room_N = L::GetInt("Room_N", RoomCont::Room_N);
    if (shop)
        for (auto* o : {&shop->head_load, &shop->clothse_load, &shop->pet_load}) Show(*o, false);
    Wallet::LoadMoney();
    scene_controll_2::load_num = 0;
}

// Swaps the street for the panel with this code; for a code without a panel the street is still
// hidden.
void s3_1::Open(const char* code) {
    scene_controll_2::load_num = 0;
    if (!shop) return;
    Show(shop->scene_3_1, false);
    if (pf::Object* panel = shop->Panel(code)) panel->SetActive(true);
}

void s3_1::btn_budongsan() {
    if (agent) agent->OpenFromStreet();
}

void s3_1::btn_ikea() {
    if (furniture) furniture->OpenFromStreet();
}

void s3_1::btn_car_shop() {
    Open("3-4");
    TutorialNext();
}

// Shared by the clothes shop and the hair salon, so either shows the whole figure. The look is
// read from the save again, which drops any style tried on but not bought, and Char::Sex picks the
// version.
void s3_1::DressPreviews() {
    if (shop) {
        Show(shop->head_load, true);
        Show(shop->clothse_load, true);
    }
    Clothes::Clothes_N = L::GetInt("Clothes_N");
    Head::Hair_N = L::GetInt("Hair_N");
    SetPreview(clothse_load.get(), previews::Outfit(Clothes::Clothes_N, Char::Sex));
    SetPreview(hair_load.get(), previews::Hairstyle(Head::Hair_N, Char::Sex));
}

void s3_1::btn_clothes_shop() {
    Open("3-5");
    DressPreviews();
    TutorialNext();
}

void s3_1::btn_hair_shop() {
    Open("3-6");
    DressPreviews();
    TutorialNext();
}

void s3_1::btn_pet_shop() {
    auto clear = [this] {
        if (auto* p = pet_picture.get()) p->SetSprite(nullptr);
        if (auto* a = pet_load.get()) a->SetController(nullptr);
    };
    // Without an owned pet the pen is emptied before the panel appears.
    if (s3_7::PetBuyOK == 0) clear();
    Pet::Pet_N = L::GetInt("Pet_N");
    Open("3-7");
    if (shop) Show(shop->pet_load, true);
    // Refreshes the checkout's owned flags from the save, one key per pet from "pet_0" on.
    if (checkout)
        for (int k = 0; k < s3_7::kPets; ++k) checkout->Pet_N[k] = L::GetInt("pet_" + std::to_string(k));
    SetPreview(pet_load.get(), previews::Pet(Pet::Pet_N));
    // SetPreview goes by the saved number alone and may have put a pet in the pen of a player who
    // owns none, so it is emptied a second time.
    if (s3_7::PetBuyOK == 0) clear();
    TutorialNext();
}

namespace {
const pf::Register<s3_1> streetReg("s3_1", [](pf::Binder<s3_1>& b) {
    using S = s3_1;
    b.Field("scene_controll", &S::shop);
    b.Field("s3_2", &S::agent);
    b.Field("s3_3", &S::furniture);
    b.Field("s3_7", &S::checkout);
    b.Field("clothse_load", &S::clothse_load);
    b.Field("hair_load", &S::hair_load);
    b.Field("pet_load", &S::pet_load);
    b.Field("pet_picture", &S::pet_picture);
    b.Handler("btn_budongsan", &S::btn_budongsan);
    b.Handler("btn_ikea", &S::btn_ikea);
    b.Handler("btn_car_shop", &S::btn_car_shop);
    b.Handler("btn_clothes_shop", &S::btn_clothes_shop);
    b.Handler("btn_hair_shop", &S::btn_hair_shop);
    b.Handler("btn_pet_shop", &S::btn_pet_shop);
});
}  // namespace
