/*
 * Turns sex, style or outfit, facing and channel into list indexes, resource paths and animation
 * state names. The results depend on the arguments alone; the only stored data is a table of state
 * names, built on first use and kept until the program ends. HairSprite relies on HairFrameIndex
 * for its position, and both OutfitState overloads share StateLetter. Unknown sexes, facings,
 * styles and outfits come back as null, nullopt or an empty string, so callers must test the
 * result.
 */
#include "looks/look_rules.h"

#include <algorithm>

namespace looks {
namespace {

// Position of a facing within a style's four pictures.
std::optional<int> HairOffset(int facing) {
    switch (facing) {
        case kRight:
            return 0;
        case kDown:
        case kStanding:
            return 1;
        case kLeft:
            return 2;
        case kUp:
            return 3;
        default:
            return std::nullopt;
    }
}

// The per-step state names, made once so that playing a state allocates nothing.
struct StateNames {
    // Indexed by Facing value, so the order must stay up 0, down 1, left 2, right 3.
    std::array<std::string, 4> plain{"U", "D", "L", "R"};
    std::array<std::array<std::string, 4>, kCostumeChannels.size()> costume;
    StateNames() {
        for (size_t c = 0; c < kCostumeChannels.size(); ++c)
            for (size_t f = 0; f < plain.size(); ++f)
                costume[c][f] = plain[f] + std::to_string(kCostumeChannels[c]);
    }
};
const StateNames& Names() {
    static const StateNames names;
    return names;
}

// Facing to the state's letter; standing walks on the spot facing down.
std::optional<int> StateLetter(int facing) {
    if (facing == kStanding) return kDown;
    if (facing >= kUp && facing <= kRight) return facing;
    return std::nullopt;
}

}  // namespace

std::optional<int> HairFrameIndex(int style, int facing) {
    const std::optional<int> offset = HairOffset(facing);
    if (!offset || style < 0 || style > kHighestDrawnHair) return std::nullopt;
    // Style 5 facing left gives 4 * 5 + 2 = 22; style 50 facing up gives the highest index, 203.
    return kHairFramesPerStyle * style + *offset;
}

const pf::Sprite* HairSprite(const std::vector<const pf::Sprite*>& frames, int style, int facing) {
    const std::optional<int> index = HairFrameIndex(style, facing);
    // The list may hold fewer pictures than the index rule accepts, so its size is checked too.
    if (!index || *index >= static_cast<int>(frames.size())) return nullptr;
    return frames[*index];
}

const pf::Sprite* HairSprite(const std::vector<const pf::Sprite*>& men,
                             const std::vector<const pf::Sprite*>& women, int sex, int style, int facing) {
    if (sex == 0) return HairSprite(men, style, facing);
    if (sex == 1) return HairSprite(women, style, facing);
    return nullptr;
}

std::string OutfitControllerPath(int sex, int outfit) {
    if (sex != 0 && sex != 1) return {};
    // Tested before the number is computed, because outfit 41 has one controller for both sexes.
    // Around it, outfit 40 gives folder 41 and outfit 42 gives folder 42.
    if (outfit == kUnisexOutfit) return "Unisex_Clothes/Uni_Clothes/Uni_Clothes_1";
    if (outfit < 0 || outfit >= kOutfits) return {};
    // The unisex outfit took folder 42's place in the numbering, so the outfits after it keep their own.
    const std::string number = std::to_string(outfit < kUnisexOutfit ? outfit + 1 : outfit);
    const std::string kind = sex == 0 ? "m_Clothes" : "w_Clothes";
    return kind + "_Anim/C (" + number + ")/" + kind + "_" + number;
}

const std::string* OutfitState(int facing) {
    const std::optional<int> letter = StateLetter(facing);
    // The pointer refers to the static table, so it stays valid after the call.
    return letter ? &Names().plain[*letter] : nullptr;
}

// The outfit is not an argument, so the caller decides when a channel applies. Channel 14 facing
// left picks "L14"; a channel without a costume gets the plain "L".
const std::string* OutfitState(int facing, int channel) {
    const std::optional<int> letter = StateLetter(facing);
    if (!letter) return nullptr;
    const auto at = std::find(kCostumeChannels.begin(), kCostumeChannels.end(), channel);
    if (at == kCostumeChannels.end()) return &Names().plain[*letter];
    return &Names().costume[at - kCostumeChannels.begin()][*letter];
}

bool HasCostume(const std::vector<int>& channels, int channel) {
    return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

std::string HairPicture(int sex, int hairstyle, const std::string& view, bool behind) {
    if ((sex != 0 && sex != 1) || hairstyle < 0 || hairstyle >= kHairStyles) return {};
    // The crowned style has a sheet of its own.
    const std::string layer = hairstyle == kHairStyles - 1 ? "looks/hairx" : "looks/hair";
    return layer + (behind ? "_back/" : "/") + (sex == 0 ? "man/" : "woman/") + std::to_string(hairstyle) +
           "/" + view;
}

std::optional<StandingLook> StandingPictures(int sex, int hairstyle, int outfit, int channel) {
    if ((sex != 0 && sex != 1) || hairstyle < 0 || hairstyle >= kHairStyles || outfit < 0 ||
        outfit >= kOutfits)
        return std::nullopt;
    const std::string who = sex == 0 ? "man" : "woman";
    std::string family =
        outfit == kUnisexOutfit ? "looks/walk/unisex" : "looks/walk/" + who + "/" + std::to_string(outfit);
    // Only outfit 0 gives way to a costume: a woman on channel 14 gets
    // looks/walk/woman/ch14/front_0, but in outfit 7 looks/walk/woman/7/front_0.
    if (outfit == 0 && HasCostume({kCostumeChannels.begin(), kCostumeChannels.end()}, channel))
        family = "looks/walk/" + who + "/ch" + std::to_string(channel);
    return StandingLook{HairPicture(sex, hairstyle, "front", true), family + "/front_0",
                        HairPicture(sex, hairstyle, "front", false)};
}

}  // namespace looks
