// Which save key says that a look or a pet is owned, read from its item row: one rule for the gift codes,
// the gift pack and the lottery.
#pragma once

#include <optional>
#include <string>

struct ItemMenu;

struct ItemOwnership {
    std::string key;      // "cash_hair_Woman_N4", "cont_m_clothse[49]", "pet_14"
    std::string counter;  // the purchase counter of the kind ("HairBuyOK"); its twin ends in "2"
    bool pet = false;
};

// The look number of an item id: its third and fourth digits ("1137" gives 37), except the last outfit and
// hairstyle of each sex ("1101" 49, "1201" 98, "2101" 41, "2201" 82). Nothing for an id of another form.
std::optional<int> ItemIndex(const std::string& itemId);

// The ownership key of a hairstyle, outfit or pet row; nothing for any other row.
std::optional<ItemOwnership> OwnershipOf(const ItemMenu& row);
