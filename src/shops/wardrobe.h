// What the clothes shop, the hair salon and the pet shop share: the preview layers that are their selection,
// the cards that an owned item locks, and the Buy checks that every shop screen makes before its confirm
// panel.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace pf {
class Animator;
class Label;
}  // namespace pf
class scene_controll;

namespace wardrobe {

// A preview layer shows a look by its animation; a name outside the tables leaves it as it was.
void Dress(pf::Animator* layer, const std::string& name);
// Whether a layer plays the animation of this name (the same resource, not merely the same text).
bool Shows(const pf::Animator* layer, const std::string& name);

// Makes an item's card tappable or not; a card that carries "owned" and "price" children shows the one
// that fits: an owned card is locked and says so instead of its price.
void Lock(const pf::Ref<pf::Object>& card, bool owned);
// Only the marks: an owned card that may still be tapped (a hairstyle can be bought again).
void Mark(const pf::Ref<pf::Object>& card, bool owned);
void SetInteractable(const pf::Ref<pf::Object>& card, bool on);
void Show(const pf::Ref<pf::Object>& o, bool on);

// The checks of a shop's Buy for the pending purchase: the confirm panel with the money price written into
// `priceLabel`, or a refusal (too little money, too few gems, nothing to pay) closed by `close` a second
// later. A money price is judged by the money alone; the gems only when no money price is pending.
void Judge(scene_controll& shop, pf::Label* priceLabel, pf::Component& screen, const char* close);
// Hides the confirm panel and shows why, over the backdrop, until `close` runs a second later.
void Refuse(scene_controll& shop, int notice, pf::Component& screen, const char* close);

// One handler for each card of a shop, named by its number as the cards call them ("btn_clo_12"), each
// picking that item.
template <typename Shop>
void BindPicks(pf::Binder<Shop>& b, const std::string& prefix, int count) {
    for (int n = 0; n < count; ++n)
        b.Handler(prefix + std::to_string(n), pf::ArgKind::None,
                  [n](Shop& s, const std::string&) { s.Pick(n); });
}

// The one sound of the shops: a button's click.
void ClickSound();

// Hidden and shown again (outfit, then hair), the figure starts its walk afresh.
void RestartFigure(scene_controll& shop);
// Back to the street from the clothes shop or the salon: the figure hidden, nothing pending, the tour on.
void BackToStreet(scene_controll* shop);

// The card lists: the number a card stands for, from its name ("12", or "12 (1)" for a copy); -1 if none.
int CardNumber(const std::string& name);
// A card's label: its child of this name, or the child at a position of that child; null when missing.
pf::Label* CardLabel(pf::Object& card, const std::string& child);
pf::Label* CardLabel(pf::Object& card, const std::string& child, int position);

// The effect of an item as its card shows it: "5%", "0.2%".
std::string PercentText(float fraction);

}  // namespace wardrobe
