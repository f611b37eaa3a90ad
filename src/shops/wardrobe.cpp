/*
 * Helpers shared by the shops that try things on: dressing a preview layer, marking cards, judging
 * a purchase and leaving for the street. The animation on a layer doubles as the selection: Dress
 * sets it and Shows recognises it later. Judge reads the pending price from s3_7's statics, so a
 * shop must set these first, and BackToStreet clears them.
 */
#include "shops/wardrobe.h"

#include "platform/scene/resources.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/audio_cont.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/checkout.h"
#include "title/tutorial_state.h"
#include "town/town_scene.h"

namespace wardrobe {

using checkout::kGemIcon;
using checkout::kMoneyIcon;

void Dress(pf::Animator* layer, const std::string& name) {
    if (layer && !name.empty()) layer->SetController(pf::Resources::GetAnim(name));
}

// Compares controllers by identity, so the name must resolve to the same object that Dress put on.
// An empty layer or name never matches.
bool Shows(const pf::Animator* layer, const std::string& name) {
    return layer && layer->controller() && !name.empty() &&
           layer->controller() == pf::Resources::GetAnim(name);
}

void Show(const pf::Ref<pf::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetInteractable(const pf::Ref<pf::Object>& card, bool on) {
    if (!card) return;
    if (auto* b = card->Get<pf::Button>()) b->SetInteractable(on);
}

// An owned card can no longer be pressed; use Mark alone to change the look and keep the button.
void Lock(const pf::Ref<pf::Object>& card, bool owned) {
    SetInteractable(card, !owned);
    Mark(card, owned);
}

void Mark(const pf::Ref<pf::Object>& card, bool owned) {
    if (!card) return;
    if (pf::Object* mark = card->FindChild("owned")) mark->SetActive(owned);
    if (pf::Object* price = card->FindChild("price")) price->SetActive(!owned);
}

// Puts a notice in place of the confirm panel and has the screen call its handler named by close
// after kNoticeSeconds.
void Refuse(scene_controll& shop, int notice, pf::Component& screen, const char* close) {
    shop.Notice(checkout::Confirm, false);
    shop.Notice(checkout::Backdrop, true);
    shop.Notice(notice, true);
    screen.Invoke(close, checkout::kNoticeSeconds);
}

// Opens the confirm panel, then takes it back if the purchase can't be paid. Money goes first: a
// price of 500 with 300 in hand ends in NoMoney, and the gem price is looked at only when the
// money price is 0. With both at 0 the result is NothingToPay.
void Judge(scene_controll& shop, pf::Label* priceLabel, pf::Component& screen, const char* close) {
    ClickSound();
    shop.Notice(checkout::Confirm, true);
    if (priceLabel) priceLabel->SetText(StringExtensions::Format("{0:n0}", s3_7::price));
    shop.ShowPriceIcon(kMoneyIcon);
    if (checkout::Short(static_cast<int64_t>(WalletStatics::money), s3_7::price))
        Refuse(shop, checkout::NoMoney, screen, close);
    if (s3_7::price != 0) return;
    if (s3_7::price_gem < 1) return Refuse(shop, checkout::NothingToPay, screen, close);
    shop.Notice(checkout::Confirm, true);
    if (auto* l = shop.price_gem_text.get()) l->SetText(StringExtensions::Format("{0:n0}", s3_7::price_gem));
    shop.ShowPriceIcon(kGemIcon);
    if (checkout::Short(static_cast<int>(WalletStatics::gem), s3_7::price_gem))
        Refuse(shop, checkout::NoGems, screen, close);
}

void ClickSound() {
    if (SoundEffect_newone* s = SoundEffect_newone::Instance) s->ButtonSound_1();
}

// Both layers go off before either comes back, so they are enabled again one right after the
// other.
void RestartFigure(scene_controll& shop) {
    Show(shop.clothse_load, false);
    Show(shop.head_load, false);
    Show(shop.clothse_load, true);
    Show(shop.head_load, true);
}

void BackToStreet(scene_controll* shop) {
    ClickSound();
    if (shop) {
        Show(shop->head_load, false);
        Show(shop->clothse_load, false);
        shop->ShowPanel("3-1");
    }
    // Cleared even without a shop, so no price stays pending for the next screen.
    s3_7::price = 0;
    s3_7::price_gem = 0;
    pf::Resources::UnloadUnused();
    TutorialNext();
}

// Blanks and the copy suffix "(1)" are dropped: "12 (1)" gives 12, while "12 (2)" or "12a" gives
// -1, as does an empty name.
int CardNumber(const std::string& name) {
    std::string digits;
    for (size_t at = 0; at < name.size();) {
        if (name.compare(at, 3, "(1)") == 0) {
            at += 3;
            continue;
        }
        if (name[at] != ' ') digits += name[at];
        ++at;
    }
    // At most four digits, so stoi can't overflow.
    if (digits.empty() || digits.size() > 4) return -1;
    for (char c : digits)
        if (c < '0' || c > '9') return -1;
    return std::stoi(digits);
}

pf::Label* CardLabel(pf::Object& card, const std::string& child) {
    pf::Object* o = card.FindChild(child);
    return o ? o->Get<pf::Label>() : nullptr;
}

// For labels without a usable name of their own: the holder is found by name, the label by its
// place in it, and a place past the last child gives null.
pf::Label* CardLabel(pf::Object& card, const std::string& child, int position) {
    pf::Object* holder = card.FindChild(child);
    pf::Object* o =
        holder && position < static_cast<int>(holder->childCount()) ? holder->child(position) : nullptr;
    return o ? o->Get<pf::Label>() : nullptr;
}

// 0.25 becomes 25 before it is written.
std::string PercentText(float fraction) { return LocalDataManager::FloatText(fraction * 100) + "%"; }

}  // namespace wardrobe
