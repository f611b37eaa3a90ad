// The rules that turn a worn look and a facing into a hair picture, an outfit animation and a state name.
// The player, the lover and the woman-only figure all draw by them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "looks/previews.h"

namespace pf {
class Sprite;
}

namespace looks {

// Facings as the walkers publish them: up 0, down 1, left 2, right 3, standing 4.
enum Facing { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kStanding = 4 };

constexpr int kHairFramesPerStyle = 4;              // right, down, left, up
constexpr int kHighestDrawnHair = 50;               // styles the index rule accepts; 0 to 41 are worn
constexpr int kHairStyles = previews::kHairstyles;  // worn styles per sex
constexpr int kOutfits = previews::kOutfits;        // worn outfits per sex
constexpr int kUnisexOutfit = 41;
// Publishing channels whose players wear a costume of their own as the default outfit, in icon order
// (the host bridge keeps the icons as 14, 15, 2, 3).
constexpr std::array<int, 4> kCostumeChannels = {2, 3, 14, 15};
constexpr std::array<int, 4> kCostumeIconOrder = {14, 15, 2, 3};

// Index of the hair picture for a style and a facing (a signed value read from any facing enumeration),
// or nothing for a style outside 0..50 or an unknown facing. Standing shows the facing-down picture.
std::optional<int> HairFrameIndex(int style, int facing);
// The picture itself: men's array for sex 0, women's for 1; null for anything that has no picture, so the
// caller keeps what it shows.
const pf::Sprite* HairSprite(const std::vector<const pf::Sprite*>& men,
                             const std::vector<const pf::Sprite*>& women, int sex, int style, int facing);
// Same rule on a single array (the woman-only figure).
const pf::Sprite* HairSprite(const std::vector<const pf::Sprite*>& frames, int style, int facing);

// The outfit's animation controller for a sex (0 man, 1 woman) and an outfit 0..49; empty for anything
// else. Outfits 0 to 40 take folders 1 to 41, the unisex 41 its own folder, 42 to 49 folders 42 to 49.
std::string OutfitControllerPath(int sex, int outfit);
// The controller an outfit layer falls back to when the worn look has none.
inline const std::string kFallbackController = "m_Clothes_Anim/C (40)/m_Clothes_40";
// The one controller of the woman-only figure.
inline const std::string kVariantController = "m_Clothes_40";

// The state that plays a facing ("U", "D", "L", "R"; standing plays "D"), or null for an unknown facing.
// With a costume channel the default outfit plays the channel's own states ("D14", "U2" ...).
const std::string* OutfitState(int facing);
const std::string* OutfitState(int facing, int channel);
bool HasCostume(const std::vector<int>& channels, int channel);

// The three pictures of a look standing face on, back to front: what hangs behind the body, the outfit and
// the hair; the default outfit of a costume channel is the channel's costume. Empty for a sex, hairstyle or
// outfit that is not worn.
struct StandingLook {
    std::string back, body, hair;
};
std::optional<StandingLook> StandingPictures(int sex, int hairstyle, int outfit, int channel);
// The picture of a hairstyle seen from one side ("front", "back", "left", "right"): the hair in front of the
// face, or with `behind` what hangs behind the body. Empty for a sex or hairstyle that is not worn.
std::string HairPicture(int sex, int hairstyle, const std::string& view, bool behind);

}  // namespace looks
