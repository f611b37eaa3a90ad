/*
 * Fills the pet shop's cards from the item table: SetInfo walks the list's children, reads the pet
 * number from each card's name and writes the title and the income texts. The title is found by
 * child name, but the two income labels by position, so reordering a card's children would send
 * texts to the wrong label.
 */
#include "shops/pet_cards.h"

#include "companions/pet_income.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "shell/txt_manager.h"
#include "shops/catalogue.h"
#include "shops/wardrobe.h"

namespace {
constexpr int kPetKind = 2;
// Child positions within a card, counted from 0.
constexpr int kIncomeLine = 3;
constexpr int kCurrencyWord = 4;

pf::Label* LabelAt(pf::Object& card, int position) {
    pf::Object* o = card.child(position);
    return o ? o->Get<pf::Label>() : nullptr;
}
}  // namespace

void SetPetInfo::SetInfo() {
    pf::Object& list = object();
    for (size_t i = 0; i < list.childCount(); ++i) {
        pf::Object& card = *list.child(i);
        const int pet = wardrobe::CardNumber(card.name());
        if (!catalogue::IsPet(pet)) continue;
        const ItemMenu* row =
            TxtManager::Instance ? TxtManager::Instance->GetItemByType(kPetKind, pet) : nullptr;
        if (!row) continue;
        if (pf::Label* title = wardrobe::CardLabel(card, "text_title")) title->SetText(row->ItemName);
        pf::Label* income = LabelAt(card, kIncomeLine);
        // The gem pet's income is a fixed text, and its currency word is left as the scene has it.
        if (pet == catalogue::kGemPet) {
            if (income) income->SetText("每分钟+1宝石，日上限150宝石");
            continue;
        }
        if (income) income->SetText("每10秒+" + std::to_string(PetPosition::GetPetMoney(pet)));
        if (pf::Label* word = LabelAt(card, kCurrencyWord)) word->SetText("金币");
    }
}

namespace {
const pf::Register<SetPetInfo> petCardsReg("SetPetInfo", [](pf::Binder<SetPetInfo>&) {});
}  // namespace
