/*
 * Copies each pet's level, experience and maximum from the save into PetPosition's shared arrays,
 * then writes them to the page's labels and bars. Start loads before it fills, because the three
 * fill methods read only the shared values. The payout amounts and Wolftime are not loaded here,
 * so the page shows whatever those hold when it starts.
 */
#include "town/dressing_room_pet.h"

#include <cmath>

#include "companions/pet.h"
#include "companions/pet_income.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"

using L = LocalDataManager;

namespace {
constexpr int kGemPet = PetPosition::kGemPet;
constexpr float kMinute = 60;
// Pet 3 with "level" gives "Pet_3_level"; a changed spelling would no longer find the values
// already saved.
std::string PetKey(int pet, const char* what) { return "Pet_" + std::to_string(pet) + "_" + what; }
}  // namespace

void s1_4_pet::Start() {
    Pet::Pet_N = L::GetInt("Pet_N");
    for (int i = 0; i < Pet::kPetCount; ++i) {
        PetPosition::Pet_level[i] = L::GetInt(PetKey(i, "level"));
        PetPosition::Pet_exp[i] = L::GetFloat(PetKey(i, "exp"));
        PetPosition::Pet_Max[i] = L::GetFloat(PetKey(i, "Max"));
    }
    LV_Setting();
    Exp_Setting();
    Set_Pet_money_T();
}

void s1_4_pet::LV_Setting() {
    // Both bounds matter: the list of labels may be shorter than the number of pets.
    for (int i = 0; i < Pet::kPetCount && i < static_cast<int>(Pet_Lv_T.size()); ++i)
        if (auto* l = Pet_Lv_T[i].get())
            l->SetText(StringExtensions::Format("Level. {0:n0}", PetPosition::Pet_level[i]));
}

void s1_4_pet::Exp_Setting() {
    for (int i = 0; i < Pet::kPetCount && i < static_cast<int>(Pet_Exp_bar.size()); ++i) {
        auto* bar = Pet_Exp_bar[i].get();
        if (!bar) continue;
        // A pet whose keys were never written has no maximum yet: its bar is empty.
        const float max = PetPosition::Pet_Max[i];
        // Testing the maximum first avoids a division by zero; 30 of 120 fills a quarter of the
        // bar.
        bar->SetFillAmount(max > 0 ? PetPosition::Pet_exp[i] / max : 0);
    }
}

void s1_4_pet::Set_Pet_money_T() {
    for (int i = 0; i < kGemPet && i < static_cast<int>(pet_money_T.size()); ++i)
        if (auto* l = pet_money_T[i].get())
            l->SetText(StringExtensions::Format("{0:n0}G", PetPosition::Pet_money[i]));
    if (kGemPet < static_cast<int>(pet_money_T.size()) && pet_money_T[kGemPet]) {
        // Wolftime is split as seconds: 150 gives 2 minutes and 30 seconds.
        const float minutes = std::floor(PetPosition::Wolftime / kMinute);
        const float seconds = std::fmod(PetPosition::Wolftime, kMinute);
        pet_money_T[kGemPet]->SetText(StringExtensions::Format("per{0:n0}min {1}sec", minutes, seconds));
    }
}

namespace {
const pf::Register<s1_4_pet> petPageReg("s1_4_pet", [](pf::Binder<s1_4_pet>& b) {
    b.Field("Pet_Lv_T", &s1_4_pet::Pet_Lv_T);
    b.Field("pet_money_T", &s1_4_pet::pet_money_T);
    b.Field("Pet_Exp_bar", &s1_4_pet::Pet_Exp_bar);
});
}  // namespace
