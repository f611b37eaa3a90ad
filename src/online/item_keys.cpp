/*
 * Turns the id and kind of an item row into the save key that marks it owned. OwnershipOf takes
 * the look number from ItemIndex, shifts a woman's number back so that it counts from the first
 * look of her sex, and builds the key for hair, outfits or pets.
 */
#include "online/item_keys.h"

#include "online/host_bridge.h"
#include "shell/txt_manager.h"

namespace {
// The last look of each kind and sex has an id of its own.
struct SpecialId {
    const char* id;
    int index;
};
constexpr SpecialId kSpecialIds[] = {{"1101", 49},
                                     {"1201", WholeClass::manClothesNum + 49},
                                     {"2101", 41},
                                     {"2201", WholeClass::manHairNum + 41}};
constexpr size_t kIdLength = 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<int> ItemIndex(const std::string& itemId) {
    // The table is searched first because the digits of these ids mislead: "1101" would otherwise
    // give 1 instead of 49.
    for (const SpecialId& s : kSpecialIds)
        if (itemId == s.id) return s.index;
    if (itemId.size() < kIdLength || !IsDigit(itemId[2]) || !IsDigit(itemId[3])) return std::nullopt;
    return (itemId[2] - '0') * 10 + (itemId[3] - '0');
}

std::optional<ItemOwnership> OwnershipOf(const ItemMenu& row) {
    auto n = ItemIndex(row.ItemID);
    if (!n) return std::nullopt;
    const bool woman = row.sex != 0;
    if (row.ItemType == "发型") {
        // Women's numbers run on after the men's: "2201" gives 82, and 82 - 41 = 41 makes
        // "cash_hair_Woman_N41".
        const int index = woman ? *n - WholeClass::manHairNum : *n;
        return ItemOwnership{(woman ? "cash_hair_Woman_N" : "cash_hair_Man_N") + std::to_string(index),
                             "HairBuyOK", false};
    }
    if (row.ItemType == "服饰") {
        const int index = woman ? *n - WholeClass::manClothesNum : *n;
        return ItemOwnership{(woman ? "cont_w_clothse[" : "cont_m_clothse[") + std::to_string(index) + "]",
                             "ClotheBuyOK", false};
    }
    if (row.ItemType == "宠物") return ItemOwnership{"pet_" + std::to_string(*n), "HowmanyPETOK", true};
    return std::nullopt;
}
