// s3_7, the pet shop's own half of the checkout's controller: its set-up, the 27 pet cards, the reset and the
// commit of a pet bought.
#include "companions/pet.h"
#include "life/fates.h"
#include "life/fee_cont.h"
#include "looks/previews.h"
#include "platform/scene/resources.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/cash_shop_return.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/catalogue.h"
#include "shops/checkout.h"
#include "shops/wardrobe.h"
#include "town/dressing_room.h"
#include "town/town_scene.h"

using L = LocalDataManager;

namespace {

constexpr const char* kOwnedStamp = "hold_2";
// The stamp's word once a pet is owned, shown as it stands (the format alone is never translated).
constexpr const char* kOwnedWord = "Completion!";
const pf::Color kStampRed{1, 0, 0, 1};

template <class T>
T* At(const std::vector<pf::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

bool DeathPet(int pet) { return pet >= 1 && pet < catalogue::kDeathPets; }

}  // namespace

void s3_7::Create() {
    CashContStatics::Scene_String = "3-7";
    // The lock covers of pets 1 to 19 start shown; the owned stamps of the other pets start hidden.
    for (const auto& stamp : pet_stamp) wardrobe::Show(stamp, true);
    for (int entry = catalogue::kDeathPets - 1; entry < static_cast<int>(pet_stamp.size()); ++entry)
        wardrobe::Show(pet_stamp[entry], false);
    if (Open("3-7")) SetUpPetShop();
    FeeCont::SaleMonthLife_W = L::GetFloat("SaleMonthLife_W", 0);
    minushairpoint_W = L::GetFloat("minushairpoint_W", minushairpoint_W);
}

void s3_7::SetUpPetShop() {
    Pet::Pet_N = L::GetInt("Pet_N");
    PetBuyOK = L::GetInt("PetBuyOK");
    if (shop) wardrobe::Show(shop->pet_load, true);
    int& deaths = *life::GetFates().deathCount;
    deaths = L::GetInt("Death_Count");
    for (const auto& card : pet_ending_lock) wardrobe::SetInteractable(card, false);
    for (int k = 0; k < catalogue::kDeathPets && deaths >= 0; ++k) {
        if (catalogue::kDeathsPerPet * k > deaths) break;
        if (k < static_cast<int>(pet_ending_lock.size())) wardrobe::SetInteractable(pet_ending_lock[k], true);
        if (k >= 1 && k - 1 < static_cast<int>(pet_stamp.size())) wardrobe::Show(pet_stamp[k - 1], false);
    }
    Wallet::LoadMoney();
    for (int p = 0; p < kPets; ++p) Pet_N[p] = L::GetInt("pet_" + std::to_string(p));
    for (int p = 0; p < kPets; ++p)
        if (Pet_N[p] == 1) MarkOwnedPet(p);
    ShowCurrentPet();
}

void s3_7::MarkOwnedPet(int pet) {
    const catalogue::PetEntry& entry = catalogue::kPetShop[pet];
    if (entry.lock == catalogue::kNone) return;
    if (pf::Object* card = At(already_buy_lock, entry.lock)) wardrobe::Lock(pf::Ref<pf::Object>(card), true);
    pf::Object* stamp = At(pet_stamp, entry.stamp);
    if (!stamp) return;
    stamp->SetActive(true);
    if (!DeathPet(pet)) return;
    if (auto* img = stamp->Get<pf::Image>()) img->SetSprite(pf::Resources::GetSprite(kOwnedStamp));
    if (pf::Label* text = At(pet_stamp_text, pet - 1)) {
        text->SetText(StringExtensions::Format(kOwnedWord));
        text->SetColor(kStampRed);
    }
}

void s3_7::ShowCurrentPet() {
    // A player who never had a pet keeps an empty pen, whatever number the save holds.
    if (catalogue::IsPet(Pet::Pet_N) && PetBuyOK == 1) {
        wardrobe::Dress(pet_load.get(), previews::Pet(Pet::Pet_N));
        return;
    }
    // Both 99 (never had one) and 100 (the room's "none") mean no pet: nothing stays on the preview.
    if (PetBuyOK == 1 && Pet::Pet_N != 99 && Pet::Pet_N != 100) return;
    if (auto* a = pet_load.get()) a->SetController(nullptr);
    if (auto* p = pet_picture.get()) p->SetSprite(nullptr);
}

void s3_7::PickPet(int pet) {
    wardrobe::ClickSound();
    if (!catalogue::IsPet(pet)) return;
    const catalogue::Price price = catalogue::Pet(pet);
    s3_7::price = price.money;
    price_gem = price.gems;
    if (shop) shop->ShowPropTip(PropType::Pet, pet);
    wardrobe::Dress(pet_load.get(), previews::Pet(pet));
    if (pet < catalogue::kDeathPets)
        if (auto* l = real_buy_price.get()) l->SetText(StringExtensions::Format("{0:n0}", price.money));
    if (pet == catalogue::kFreePet) {
        L::SetInt("Pet_N", catalogue::kFreePet);
        L::SetInt("PetBuyOK", 1);
    }
}

void s3_7::reset() {
    wardrobe::ClickSound();
    price = 0;
    price_gem = 0;
    if (shop) wardrobe::Show(shop->pet_load, true);
    ShowCurrentPet();
}

void s3_7::RecordPet() {
    for (int p = 0; p < kPets; ++p) {
        if (catalogue::kPetShop[p].lock == catalogue::kNone) continue;
        if (!wardrobe::Shows(pet_load.get(), previews::Pet(p))) continue;
        Pet_N[p] = 1;
        L::SetInt("pet_" + std::to_string(p), 1);
        if (p == 0) Pet_N[p] = L::GetInt("pet_0");
        Pet::Pet_N = p;
        MarkOwnedPet(p);
        return;
    }
}
