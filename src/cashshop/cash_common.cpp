/*
 * Helpers that the shop screens call with objects that may be absent: the display calls take null
 * and do nothing. ItemPicture finds a row's picture in the host bridge's banks and falls back to a
 * sprite resource. GrantItem records ownership in the save and keeps the checkout's static
 * counters in step with it. Both depend on the row's ownership index or key from the item key
 * functions, and rows without one get no picture and no grant.
 */
#include "cashshop/cash_common.h"

#include <vector>

#include "life/calendar_rules.h"
#include "online/host_bridge.h"
#include "online/item_keys.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shops/checkout.h"

namespace cashshop {
namespace {
using L = LocalDataManager;

// The checkout's static that mirrors a purchase counter.
int* CheckoutCounter(const std::string& key) {
    // Null means that the counter has no static to keep in step, and GrantItem then updates the
    // save alone.
    if (key == "ClotheBuyOK") return &s3_7::ClotheBuyOK;
    if (key == "HairBuyOK") return &s3_7::HairBuyOK;
    if (key == "HowmanyPETOK") return &s3_7::HowmanyPETOK;
    return nullptr;
}

// A look's picture: the host bridge's bank of the row's sex when the scene fills it, else the look's icon.
struct KindPicture {
    // Pointers to members let one table serve all bridges; the bank is picked when a picture is
    // asked for.
    const char* itemType;
    std::vector<const pf::Sprite*> WholeClass::*man;
    std::vector<const pf::Sprite*> WholeClass::*woman;
    // The ownership index at which the women's looks begin, after all the men's.
    int womenFrom;
    const char* icon;  // "looks/icon/hair/woman/4"
};
const KindPicture kKindPictures[] = {
    {"发型", &WholeClass::Hair_Man, &WholeClass::Hair_Woman, WholeClass::manHairNum, "looks/icon/hair/"},
    {"服饰", &WholeClass::Clothes_Man, &WholeClass::Clothes_Woman, WholeClass::manClothesNum,
     "looks/icon/clothes/"},
};
// Where a scene has no bridge to lend the pets' pictures, each pet shows its animal.
constexpr const char* kPetIcons[] = {"🐈",    "🐕",    "🐖",    "🐇",    "🦊", "🦝", "🦊", "🐶", "🐧",
                                     "🐤",    "🦙", "🐢",    "🐘",    "🐍",    "🐼",    "🦜", "🐉", "🐅",
                                     "🦣", "🦘", "🦚", "🦄", "🐓",    "🦭", "🐲",    "🐒", "🐺"};

const pf::Sprite* PetPicture(int n) {
    const WholeClass* bridge = WholeClass::instance.get();
    // The bridge's picture wins if it is there; an empty slot, a short bank or a missing bridge
    // leads to the emoji. Number 2 then shows "emoji/🐖", and a number outside the list shows
    // nothing.
    if (bridge && n >= 0 && n < static_cast<int>(bridge->Pet.size()) && bridge->Pet[n]) return bridge->Pet[n];
    if (n < 0 || n >= static_cast<int>(std::size(kPetIcons))) return nullptr;
    return pf::Resources::GetSprite(std::string("emoji/") + kPetIcons[n]);
}
}  // namespace

void Show(pf::Object* o, bool on) {
    if (o) o->SetActive(on);
}

void Interactable(pf::Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->Get<pf::Button>()) b->SetInteractable(on);
}

void SetText(pf::Object* o, const std::string& text) {
    if (!o) return;
    if (auto* l = o->GetInChildren<pf::Label>()) l->SetText(text);
}

std::string CountdownText(int minutes, int seconds) {
    return life::TwoDigits(minutes) + ":" + life::TwoDigits(seconds);
}

pf::Object* Spawn(const std::string& templateName, pf::Object* parent) {
    pf::Template* t = pf::Resources::GetTemplate(templateName);
    // A parent outside a world cannot take a copy, so that also gives null.
    if (!t || !parent || !parent->world()) return nullptr;
    pf::Object* o = parent->world()->Instantiate(*t, parent);
    o->SetLocalPosition({0, 0});
    o->SetScale({1, 1});
    return o;
}

bool CallOn(pf::World& world, const std::string& objectName, const std::string& handler) {
    pf::Object* o = world.Find(objectName);
    if (!o) return false;
    // The components are tried in order and the search stops at the first that accepts the
    // handler. False means that the object is missing or that none of them has it.
    for (auto& c : o->components())
        if (c->CallHandler(handler)) return true;
    return false;
}

void RefreshFurnitureTiming(pf::World& world) { CallOn(world, "ButtonController(study)/furnBtn", "Setbuff"); }

const pf::Sprite* ItemPicture(const ItemMenu& row) {
    const auto n = ItemIndex(row.ItemID);
    if (!n) return nullptr;
    if (row.ItemType == "宠物") return PetPicture(*n);
    for (const KindPicture& k : kKindPictures) {
        if (row.ItemType != k.itemType) continue;
        const bool woman = row.sex != 0;
        // Women's indexes are shifted down to start at 0 in their own bank: if womenFrom were 10,
        // a woman's row with index 14 would use entry 4 and the icon ending in "woman/4".
        const int index = *n - (woman ? k.womenFrom : 0);
        // A woman's row numbered among the men's looks gets no picture rather than a man's.
        if (index < 0) return nullptr;
        const WholeClass* bridge = WholeClass::instance.get();
        if (bridge) {
            const auto& bank = bridge->*(woman ? k.woman : k.man);
            // An empty slot counts as no picture and falls through to the icon.
            if (index < static_cast<int>(bank.size()) && bank[index]) return bank[index];
        }
        return pf::Resources::FindSprite(k.icon + std::string(woman ? "woman/" : "man/") +
                                         std::to_string(index));
    }
    return nullptr;
}

std::optional<bool> GrantItem(const ItemMenu& row) {
    const auto owned = OwnershipOf(row);
    if (!owned) return std::nullopt;
    // Any value other than 0 counts as owned, and returning here keeps the counters from rising
    // twice for one item.
    if (L::GetInt(owned->key) != 0) return false;
    L::SetInt(owned->key, 1);
    L::SetInt(owned->counter, L::GetInt(owned->counter, 0) + 1);
    L::SetInt(owned->counter + "2", L::GetInt(owned->counter + "2", 0) + 1);
    // The static takes the saved total after the raise, so it ends up right even if it was out of
    // date before.
    if (int* mirror = CheckoutCounter(owned->counter)) *mirror = L::GetInt(owned->counter);
    return true;
}

}  // namespace cashshop
