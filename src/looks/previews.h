// The preview names of every look the shops sell: the animation a shop's preview shows for an outfit, a
// hairstyle or a pet. The item buttons set them, the street and the dressing room show the worn look by them,
// and the checkout tells the bought item from them, so all of these read this one table.
#pragma once

#include <string>

namespace previews {

constexpr int kOutfits = 50;     // 0 .. 49; 41 is the one outfit for both sexes
constexpr int kHairstyles = 42;  // 0 .. 41
constexpr int kPets = 27;        // 0 .. 26

// "" for a number outside the table (which leaves a preview as it was).
std::string Outfit(int outfit, int sex);
std::string Hairstyle(int hairstyle, int sex);
std::string Pet(int pet);

// Back from a name to the number; -1 when no look has that name. Outfit names carry no sex of their own
// but for outfit 41 both sexes share one, so the sex is asked for.
int OutfitOf(const std::string& name, int sex);
int HairstyleOf(const std::string& name);
int PetOf(const std::string& name);

// The item-table entry of a look for TxtManager::GetItemByType: a man's outfit N is 1000 + N, a woman's
// 1049 + N, outfit 49 is 1101 or 1201; a man's hairstyle i is 2000 + i, a woman's 2041 + i, hairstyle 41 is
// 2101 or 2201. Given as the index that GetItemByType takes for its kind.
int OutfitRow(int outfit, int sex);
int HairstyleRow(int hairstyle, int sex);

}  // namespace previews
