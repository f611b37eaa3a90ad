// What the pet shop, the clothes shop and the hair salon sell and at what price: the item buttons write these
// prices as the pending purchase, and the card labels show them. A price is money or gems, never both.
#pragma once

#include <array>

#include "looks/previews.h"

namespace catalogue {

struct Price {
    int money = 0;
    int gems = 0;
};

constexpr int kOutfits = previews::kOutfits;
constexpr int kHairstyles = previews::kHairstyles;
constexpr int kPets = previews::kPets;
constexpr int kNone = -1;

// 0 (the default outfit, never sold) is free; 1 .. 41 cost money, 42 .. 49 gems.
Price Outfit(int outfit);
// The same price for either sex; 0 .. 33 cost money, 34 .. 41 gems.
Price Hairstyle(int hairstyle);
Price Pet(int pet);

// One pet of the pet shop (its price is its row of the item table). The lock entry is the pet's button among
// the buttons that owning it disables, the stamp entry its owned mark; pets the shop does not record as owned
// have neither.
struct PetEntry {
    const char* button;  // the handler's name
    int lock;
    int stamp;
};
extern const std::array<PetEntry, kPets> kPetShop;

// Pets 0 to 19 are sold for money once the player has seen four sudden deaths a pet number.
constexpr int kDeathPets = 20;
constexpr int kDeathsPerPet = 4;
constexpr int kFreePet = 20;  // taken at once by its button, for nothing
constexpr int kGemPet = 26;   // earns a gem a minute instead of coins

// Whether a current-pet number means a pet: 99 (never had one) and 100 (the room's "none") do not.
constexpr bool IsPet(int pet) { return pet >= 0 && pet < kPets; }

}  // namespace catalogue
