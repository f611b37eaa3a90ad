// Small jobs that every cash-shop, quest, lottery and achievement screen shares: showing, enabling and
// labelling objects, countdown texts, popping a template, and owning a drawn or granted look or pet.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/resources.h"

namespace pf {
class Object;
class World;
}  // namespace pf
struct ItemMenu;

namespace cashshop {

void Show(pf::Object* o, bool on);
void Interactable(pf::Object* o, bool on);
// The first label in the object or its children.
void SetText(pf::Object* o, const std::string& text);
// "04:09"; the values are shown as the timer hub reports them, so 60 seconds reads "28:60".
std::string CountdownText(int minutes, int seconds);
// A copy of the template under the parent at local position zero and scale one; null when either is missing.
pf::Object* Spawn(const std::string& templateName, pf::Object* parent);
// Runs a handler on the first component of the named object that has it.
bool CallOn(pf::World& world, const std::string& objectName, const std::string& handler);
// Asks the home furniture button to re-apply its timing, so that a new speed buff or pet acts at once.
void RefreshFurnitureTiming(pf::World& world);

// The picture of a hairstyle, outfit or pet row: from the bank of the row's sex at its ownership index, so a
// woman's look never shows a man's picture; the look's icon while the bank has no picture of it; none for
// other rows.
const pf::Sprite* ItemPicture(const ItemMenu& row);

// Owns a hairstyle, outfit or pet row. Returns nothing for rows of other kinds, false when it was owned
// already (nothing is written), true when it is granted: its key set, its counter and the counter's lasting
// twin ("HairBuyOK2") raised in the save and the checkout's counter raised with it, so that a later claim
// of the quest board does not write a stale count back.
std::optional<bool> GrantItem(const ItemMenu& row);

}  // namespace cashshop
