/*
 * Runs the dressing room: it reads what the player owns and wears, lists outfits, hairstyles and
 * pets, and lets one be previewed, then worn. Setup loads the saved choices, then the ownership
 * flags, then builds one list per kind from the item table and sorts it; each stage relies on the
 * one before. A tap on an item changes a preview and its entry in previewed, and btn_select turns
 * that entry into the saved choice for the page that is open. The tab, sort and select actions all
 * find out what they act on by asking which page is active, so a page must be shown before its
 * caption is refreshed.
 */
#include "town/dressing_room.h"

#include "companions/pet.h"
#include "companions/pet_income.h"
#include "home/char_state.h"
#include "life/fee_cont.h"
#include "looks/head.h"
#include "looks/outfit_layer.h"
#include "looks/previews.h"
#include "online/host_bridge.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/cash_shop_return.h"
#include "shell/local_data_manager.h"
#include "shell/purchases.h"
#include "shell/rarity.h"
#include "shell/tutorial_state.h"
#include "shell/wallet.h"
#include "town/town_scene.h"

using L = LocalDataManager;

namespace {

// These numbers go to GetItemByType as the table's kind. BuildList translates the room's own kinds
// (Outfit, Hair, PetKind) into them, while kBadges below is indexed by the room's kind directly,
// so its order has to follow those.
constexpr int kClothesKind = 0, kHairKind = 1, kPetKind = 2;  // the item table's kinds
constexpr float kArrowLeft = -90, kArrowRight = 90;
const char* const kBadges[3] = {"Display/RarityClothes", "Display/RarityHair", "Display/RarityPet"};

// Pet_N may hold a number outside the range, which the code treats as no pet being worn. Callers
// test it before indexing or previewing a pet.
bool IsPet(int n) { return n >= 0 && n < s1_4::kPets; }

void SetActive(const pf::Ref<pf::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetText(const pf::Ref<pf::Label>& l, const std::string& text) {
    if (l) l->SetText(text);
}

// A preview shows a look by its animation; a look without a name leaves it as it was.
void SetPreview(pf::Animator* preview, const std::string& name) {
    if (preview && !name.empty()) preview->SetController(pf::Resources::GetAnim(name));
}

}  // namespace

float ItemPercent(const ItemMenu& row) {
    const std::string* column = nullptr;
    switch (LocalDataManager::GameDifficulty) {
        case 0:
            column = &row.percent_mode_1;
            break;
        case 1:
            column = &row.percent_mode_2;
            break;
        case 2:
            column = &row.percent_mode_3;
            break;
        default:
            return 0;
    }
    return LocalDataManager::ParseFloat(*column).value_or(0);
}

// Outfit and hair buttons exist in a set for each sex, pets in one shared set. These vectors stay
// in item order whatever the sorting does, so item n is found at index n here, unlike in the
// sorted lists.
const std::vector<pf::Ref<pf::Object>>& s1_4::Buttons(int kind) const {
    const bool woman = Char::Sex == 1;
    if (kind == Outfit) return woman ? lock_clo_w : lock_clo_m;
    if (kind == Hair) return woman ? lock_hair_w : lock_hair_m;
    return lock_pet;
}

void s1_4::Create() { SetUp(); }

// Runs its body once. A second run would add another badge to every listed button and put the
// lists back in item order while their buttons stood in sorted places.
void s1_4::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    SetActive(SortButton, true);
    SetActive(SortbuttonArray, false);
    CashContStatics::Scene_String = "1-4";
    PurchaseStatics::price = 0;
    TutorialCont::Tutorial_Int = L::GetInt("Tutorial_Int");
    Wallet::LoadMoney();
    // The sex comes before the previews, the page and the lists, because Buttons, the look names
    // and the table rows are all chosen by it.
    Char::Sex = L::GetInt("Sex");
    Head::Hair_N = L::GetInt("Hair_N");
    Clothes::Clothes_N = L::GetInt("Clothes_N");
    Pet::Pet_N = L::GetInt("Pet_N");
    ShowPreviews(true);
    SetBtn(0);
    ShowPage(Char::Sex == 1 ? WomenOutfits : MenOutfits);
    hair_load();
    clo_load();
    // Ownership has to be read before the lists are built, since BuildList copies the flags into
    // its entries and counts them. The acquired count and the rent figure further down are in turn
    // results of BuildList.
    ReadOwnership();
    for (int kind : {Outfit, PetKind, Hair}) BuildList(kind);
    SortAllExecute(propClothesStruct, Worn(PropType::Clothes));
    SortAllExecute(propPetStruct, Worn(PropType::Pet));
    SortAllExecute(propHairStruct, Worn(PropType::Hair));
    SetAcquiredText(acquiredClothesNumber, static_cast<int>(Buttons(Outfit).size()));
    ShowClothesBuff();
}

void s1_4::ReadOwnership() {
    for (int k = 0; k < kPets; ++k) pets[k] = L::GetInt("pet_" + std::to_string(k));
    // The checkout keeps its own copy of the pet flags, refreshed here up to the shorter of the
    // two arrays.
    if (checkout)
        for (int k = 0; k < kPets && k < static_cast<int>(checkout->Pet_N.size()); ++k)
            checkout->Pet_N[k] = pets[k];
    // The first hairstyle of each sex is stored as owned before the loop reads the keys, so it
    // comes back as 1 even on a new save. Outfit 0 gets the same standing below without a key.
    L::SetInt("cash_hair_Man_N0", 1);
    L::SetInt("cash_hair_Woman_N0", 1);
    for (int k = 0; k < kHairstyles; ++k) {
        cash_hair_Man_N[k] = L::GetInt("cash_hair_Man_N" + std::to_string(k));
        cash_hair_Woman_N[k] = L::GetInt("cash_hair_Woman_N" + std::to_string(k));
    }
    cont_m_clothse[0] = cont_w_clothse[0] = 1;  // the default outfit is always owned and never stored
    for (int k = 1; k < kOutfits; ++k) {
        cont_m_clothse[k] = L::GetInt("cont_m_clothse[" + std::to_string(k) + "]");
        cont_w_clothse[k] = L::GetInt("cont_w_clothse[" + std::to_string(k) + "]");
    }
    // Only turns buttons on: an item that is not owned keeps whatever state the scene gave its
    // button. Items beyond the end of the button list and empty references are passed over.
    auto unlock = [](const std::vector<pf::Ref<pf::Object>>& buttons, int item, int owned) {
        if (owned != 1 || item >= static_cast<int>(buttons.size()) || !buttons[item]) return;
        if (auto* b = buttons[item]->Get<pf::Button>()) b->SetInteractable(true);
    };
    for (int k = 0; k < kPets; ++k) unlock(lock_pet, k, pets[k]);
    for (int k = 0; k < kOutfits; ++k) {
        unlock(lock_clo_m, k, cont_m_clothse[k]);
        unlock(lock_clo_w, k, cont_w_clothse[k]);
    }
    const bool woman = Char::Sex == 1;
    for (int k = 0; k < kHairstyles; ++k)
        unlock(Buttons(Hair), k, woman ? cash_hair_Woman_N[k] : cash_hair_Man_N[k]);
}

// Rebuilds one kind from nothing: table rows, badges, names, the sortable list and the acquired
// count. At this point entry i describes item i; once sorted, an entry's position says nothing
// about its item and its ID must be used instead.
void s1_4::BuildList(int kind) {
    const bool woman = Char::Sex == 1;
    const auto& buttons = Buttons(kind);
    const int count = kind == Outfit ? kOutfits : kind == Hair ? kHairstyles : kPets;
    auto& rows = kind == Outfit ? itemMenuClothes : kind == Hair ? itemMenuHair : itemMenuPet;
    int& acquired = kind == Outfit ? acquiredClothesNumber
                    : kind == Hair ? acquiredHairNumber
                                   : acquiredPetNumber;
    rows.assign(count, ItemMenu{});
    auto& list = kind == Outfit ? propClothesStruct : kind == Hair ? propHairStruct : propPetStruct;
    list.assign(count, PropStruct{});
    acquired = 0;
    // A reference to the shared total for the current sex, so additions in the loop reach FeeCont
    // at once. Outfits reset it to 0 first, otherwise a rebuild would add to the earlier sum.
    float& sale = woman ? FeeCont::SaleMonthLife_W : FeeCont::SaleMonthLife_M;
    const char* saleKey = woman ? "SaleMonthLife_W" : "SaleMonthLife_M";
    if (kind == Outfit) {
        PutMarker(presentSelect.get(), buttons, Clothes::Clothes_N);
        sale = 0;
    }
    if (kind == Hair) PutMarker(hairSelect.get(), buttons, Head::Hair_N);
    if (kind == PetKind) {
        if (IsPet(Pet::Pet_N))
            PutMarker(petSelect.get(), buttons, Pet::Pet_N);
        else
            SetActive(petSelect, false);
    }
    for (int i = 0; i < count; ++i) {
        const int table = kind == Outfit ? kClothesKind : kind == Hair ? kHairKind : kPetKind;
        // Outfits and hairstyles are numbered within a sex, so the table row has to be worked out
        // from both; a pet's number is already its row.
        const int index = kind == Outfit ? previews::OutfitRow(i, Char::Sex)
                          : kind == Hair ? previews::HairstyleRow(i, Char::Sex)
                                         : i;
        // Without the text manager or a matching row, the entry keeps a blank ItemMenu. It then
        // gets no badge or title and adds nothing to the rent total, but it still counts as
        // acquired when owned.
        const ItemMenu* row =
            TxtManager::Instance ? TxtManager::Instance->GetItemByType(table, index) : nullptr;
        if (row) rows[i] = *row;
        pf::Object* button = i < static_cast<int>(buttons.size()) ? buttons[i].get() : nullptr;
        if (button && row) {
            // The badge wears the rarity's colour, the name a legible shade of it.
            const pf::Color colour = rarity::Ink(row->ItemLevel);
            if (pf::Template* t = pf::Resources::GetTemplate(kBadges[kind])) {
                // The badge becomes a child of the item's button, so it travels with the button
                // when sorting moves it.
                pf::Object* badge = world().Instantiate(*t, button);
                if (auto* img = badge->Get<pf::Image>())
                    if (const pf::Sprite* s = pf::Resources::FindSprite(rarity::Badge(row->ItemLevel)))
                        img->SetSprite(s);
                if (auto* l = badge->GetInChildren<pf::Label>()) l->SetText(row->ItemLevel);
            }
            if (pf::Object* title = button->FindChild("text_title"))
                if (auto* l = title->Get<pf::Label>()) {
                    l->SetText(row->ItemName);
                    l->SetColor(colour);
                }
        }
        const int owned = kind == Outfit ? (woman ? cont_w_clothse[i] : cont_m_clothse[i])
                          : kind == Hair ? (woman ? cash_hair_Woman_N[i] : cash_hair_Man_N[i])
                                         : pets[i];
        list[i] = PropStruct{owned, i, pf::Ref<pf::Object>(button), rows[i]};
        if (owned != 1) continue;
        ++acquired;
        // Each owned outfit adds its fraction, worn or not: rows of 0.02 and 0.03 leave 0.05. The
        // running sum is saved at every step and read back, and ShowClothesBuff later takes the
        // figure from that key.
        if (kind == Outfit && row) {
            sale += ItemPercent(*row);
            L::SetFloat(saleKey, sale);
            sale = L::GetFloat(saleKey, 0);
        }
    }
}

// Moves the single marker onto the item's button. As a child it follows the button through later
// sorts, so sorting never has to place it again. When the item has no button the marker stays
// where it was.
void s1_4::PutMarker(pf::Object* marker, const std::vector<pf::Ref<pf::Object>>& buttons, int item) {
    if (!marker || item < 0 || item >= static_cast<int>(buttons.size()) || !buttons[item]) return;
    marker->SetParent(buttons[item].get(), false);
    marker->SetAnchoredPosition({0, 0});
    marker->SetActive(true);
}

// Leaves one page active and hides the rest, which is what OpenPage and GetThisPropType depend on.
void s1_4::ShowPage(int page) {
    for (size_t i = 0; i < panel_item.size(); ++i) SetActive(panel_item[i], static_cast<int>(i) == page);
}

// Gives the first active page, or -1 when none is. With -1, btn_select saves no choice and just
// shows its notices, and btn_reset_ takes the outfit and hair path.
int s1_4::OpenPage() const {
    for (size_t i = 0; i < panel_item.size(); ++i)
        if (panel_item[i] && panel_item[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

// The chosen tab takes its image from btnSprite1 and the others from btnSprite2, each at the tab's
// own index. With tab 2 of three, image 2 comes from the first set and images 0 and 1 from the
// second.
void s1_4::SetBtn(int tab) {
    for (size_t i = 0; i < btnTap.size(); ++i) {
        const auto& sprites = static_cast<int>(i) == tab ? btnSprite1 : btnSprite2;
        if (btnTap[i] && i < sprites.size()) btnTap[i]->SetSprite(sprites[i]);
    }
}

void s1_4::SetAcquiredText(int acquired, int all) {
    SetText(textAcquired, "已获得：" + std::to_string(acquired) + "/" + std::to_string(all));
}

// Reads the saved total back into the shared field and shows it together with bonussale. The bonus
// is added for display and is not written into the total: 0.05 saved with a bonus of 0.1 shows as
// 15 percent.
void s1_4::ShowClothesBuff() {
    const bool woman = Char::Sex == 1;
    float& sale = woman ? FeeCont::SaleMonthLife_W : FeeCont::SaleMonthLife_M;
    sale = L::GetFloat(woman ? "SaleMonthLife_W" : "SaleMonthLife_M", 0);
    SetText(sale_feeTitle, "房租消耗");
    SetText(sale_fee, StringExtensions::Format("-{0:n2}%", (sale + FeeCont::bonussale) * 100));
}

// One key serves both sexes, despite its suffix. It holds the value btn_select stored for the worn
// hairstyle, so btn_select must save before calling this.
void s1_4::ShowHairBuff() {
    SetText(sale_feeTitle, "属性消耗");
    SetText(sale_fee, StringExtensions::Format("-{0:n2}%", L::GetFloat("minushairpoint_W", 0) * 100));
}

void s1_4::ShowPetBuff() {
    SetText(sale_feeTitle, "每10秒获得金币");
    SetText(sale_fee, StringExtensions::Format("{0}", PetPosition::GetPetMoney(Pet::Pet_N)));
}

// What each tab shows; the three differ only in these values.
struct s1_4::TabLook {
    float arrow;
    bool figure;  // the outfit and hair previews, else the pet's
    int tabImage;
    bool thirdControl;
    int manPage, womanPage;
    int kind;
    const char* title;
};

// Order matters twice. ShowPreviews comes before ShowWornPet, which may hide the pet preview again
// when no pet is worn, and ShowPage comes before UpdateButtonText, which reads the open page.
// Reloading the looks also resets previewed, so an item tried on but not selected is dropped when
// a tab opens.
void s1_4::OpenTab(const TabLook& tab) {
    ShowPreviews(tab.figure);
    if (rectTransformArrow) rectTransformArrow->SetRotation(tab.arrow);
    if (tab.figure) {
        Clothes::Clothes_N = L::GetInt("Clothes_N");
        Head::Hair_N = L::GetInt("Hair_N");
    }
    SetBtn(tab.tabImage);
    if (btn_cont.size() > 2 && btn_cont[2])
        if (auto* b = btn_cont[2]->Get<pf::Button>()) b->SetInteractable(tab.thirdControl);
    ShowPage(Char::Sex == 1 ? tab.womanPage : tab.manPage);
    const int acquired = tab.kind == Outfit ? acquiredClothesNumber
                         : tab.kind == Hair ? acquiredHairNumber
                                            : acquiredPetNumber;
    SetAcquiredText(acquired, static_cast<int>(Buttons(tab.kind).size()));
    if (tab.figure) {
        hair_load();
        clo_load();
    } else {
        ShowWornPet();
    }
    if (tab.kind == Outfit) ShowClothesBuff();
    if (tab.kind == Hair) ShowHairBuff();
    if (tab.kind == PetKind) ShowPetBuff();
    SetText(text_title, tab.title);
    UpdateButtonText();
}

// The values are matched to TabLook's fields by position. The tab image number is separate from
// the kind: hair uses image 2 and pets image 1.
void s1_4::btn_clo() { OpenTab({kArrowLeft, true, 0, true, MenOutfits, WomenOutfits, Outfit, "服装"}); }
void s1_4::btn_hair() { OpenTab({kArrowLeft, true, 2, false, MenHair, WomenHair, Hair, "发型"}); }
void s1_4::btn_pet() { OpenTab({kArrowRight, false, 1, true, Pets, Pets, PetKind, "宠物"}); }

void s1_4::ShowPreviews(bool figureShown) {
    SetActive(figure, figureShown);
    if (shop) {
        SetActive(shop->clothse_load, figureShown);
        SetActive(shop->head_load, figureShown);
    }
    ShowPetPreview(!figureShown);
}

void s1_4::ShowPetPreview(bool shown) {
    if (pet_load) pet_load->object().SetActive(shown);
    if (shop) SetActive(shop->pet_load, shown);
}

// With no pet worn, the preview is hidden and previewed becomes -1, which btn_select rejects, so
// pressing select then leaves Pet_N as it is.
void s1_4::ShowWornPet() {
    if (!IsPet(Pet::Pet_N)) {
        ShowPetPreview(false);
        previewed[PetKind] = -1;
        return;
    }
    previewed[PetKind] = Pet::Pet_N;
    SetPreview(pet_load.get(), previews::Pet(Pet::Pet_N));
}

// Shows the worn hairstyle and makes it the previewed one, so a select without a new tap chooses
// the same style again. clo_load does the same for the outfit.
void s1_4::hair_load() {
    previewed[Hair] = Head::Hair_N;
    SetPreview(hair_preview.get(), previews::Hairstyle(Head::Hair_N, Char::Sex));
}

void s1_4::clo_load() {
    previewed[Outfit] = Clothes::Clothes_N;
    SetPreview(clothse_load.get(), previews::Outfit(Clothes::Clothes_N, Char::Sex));
}

// Changes the look and the previewed entry but saves nothing; that waits for btn_select. A pet
// also has its preview switched on, because ShowWornPet may have hidden it.
void s1_4::Preview(int kind, int item) {
    if (kind < Outfit || kind > PetKind) return;
    previewed[kind] = item;
    if (kind == Outfit) {
        SetPreview(clothse_load.get(), previews::Outfit(item, Char::Sex));
    } else if (kind == Hair) {
        SetPreview(hair_preview.get(), previews::Hairstyle(item, Char::Sex));
    } else {
        SetPreview(pet_load.get(), previews::Pet(item));
        ShowPetPreview(true);
    }
    // The tip is the shop scene's, the same that the shops open; it reads this room's rows.
    if (shop) shop->ShowPropTip(static_cast<PropType>(kind), item);
}

// Saves the previewed item of the open page alone, so a hairstyle being tried on is not stored
// from the outfit page. If outfit 4 is previewed there, Clothes_N becomes 4, is saved, and the
// marker moves to button 4. A previewed number out of range leaves the current choice, which is
// saved again.
void s1_4::btn_select() {
    const int page = OpenPage();
    if (page == MenHair || page == WomenHair) {
        if (previewed[Hair] >= 0 && previewed[Hair] < kHairstyles) Head::Hair_N = previewed[Hair];
        const ItemMenu* row = TxtManager::Instance
                                  ? TxtManager::Instance->GetItemByType(
                                        kHairKind, previews::HairstyleRow(Head::Hair_N, Char::Sex))
                                  : nullptr;
        // The hairstyle's effect is fixed at the moment of selection, using the column of the
        // difficulty then in force, and is 0 when its row is not found.
        PurchaseStatics::minushairpoint_W = row ? ItemPercent(*row) : 0;
        L::SetFloat("minushairpoint_W", PurchaseStatics::minushairpoint_W);
        L::SetInt("Hair_N", Head::Hair_N);
        PutMarker(hairSelect.get(), Buttons(Hair), Head::Hair_N);
        ShowHairBuff();
    } else if (page == MenOutfits || page == WomenOutfits) {
        if (previewed[Outfit] >= 0 && previewed[Outfit] < kOutfits) Clothes::Clothes_N = previewed[Outfit];
        L::SetInt("Clothes_N", Clothes::Clothes_N);
        PutMarker(presentSelect.get(), Buttons(Outfit), Clothes::Clothes_N);
    } else if (page == Pets) {
        if (acquiredPetNumber > 0) L::SetInt("PetBuyOK", 1);
        if (IsPet(previewed[PetKind])) Pet::Pet_N = previewed[PetKind];
        L::SetInt("Pet_N", Pet::Pet_N);
        if (IsPet(Pet::Pet_N)) PutMarker(petSelect.get(), lock_pet, Pet::Pet_N);
        ShowPetBuff();
    }
    if (shop) {
        shop->Notice(0, true);
        shop->Notice(4, true);
        shop->ClosePropTip();
    }
    // Invoke finds the method by its name, so this string has to match the handler registered
    // below. The delayed call closes the notices opened just above.
    Invoke("nothing", 1);
}

// Goes back from a preview to what is worn. Pets need just the look restored; the figure is
// switched off and on first, and the looks are loaded after that.
void s1_4::btn_reset_() {
    const int page = OpenPage();
    if (page == Pets) {
        ShowWornPet();
        return;
    }
    // Shown again, the previews start their walks afresh.
    std::vector<const pf::Ref<pf::Object>*> shown{&figure};
    if (shop) shown.insert(shown.end(), {&shop->clothse_load, &shop->head_load});
    for (auto* o : shown) {
        SetActive(*o, false);
        SetActive(*o, true);
    }
    hair_load();
    clo_load();
}

void s1_4::btn_Close() {
    if (shop) shop->ClosePropTip();
}

void s1_4::nothing() {
    if (shop) shop->CloseNotices();
}

// ---- sorting

namespace {

constexpr const char* kRarities[] = {"S", "A", "B", "C", "D"};
constexpr int kAnyOwnership = -1;

// Exchanges two entries and the places of their buttons, so each slot keeps its place in the grid.
void Swap(std::vector<PropStruct>& list, size_t a, size_t b) {
    // Entries are exchanged even when a button is missing, but places move only when both exist.
    // World positions are used, and the first is kept aside because setting it would lose it for
    // the second button.
    if (a == b) return;
    pf::Object* first = list[a].button.get();
    pf::Object* second = list[b].button.get();
    std::swap(list[a], list[b]);
    if (!first || !second) return;
    const pf::Vec2 at = first->worldPosition();
    first->SetWorldPosition(second->worldPosition());
    second->SetWorldPosition(at);
}

// Brings forward, from `fill` on, the entries of one rarity (and ownership, unless any); gives the next fill.
size_t RarityPass(std::vector<PropStruct>& list, size_t fill, const char* rarity, int unlock) {
    // Everything between fill and i has already been examined and did not match, so the entry
    // swapped out to i needs no second look. The swap can change the order of the entries passed
    // over, so equal items do not keep their former order.
    for (size_t i = fill; i < list.size(); ++i) {
        const PropStruct& e = list[i];
        if (e.itemMenu.ItemLevel != rarity || (unlock != kAnyOwnership && e.Unlock != unlock)) continue;
        Swap(list, fill, i);
        ++fill;
    }
    return fill;
}

// Each pass starts where the last one stopped, which puts S first and D last. Entries with any
// other rarity text, such as blank rows, match no pass and end up behind those that did.
size_t RarityPasses(std::vector<PropStruct>& list, size_t fill, int unlock) {
    for (const char* rarity : kRarities) fill = RarityPass(list, fill, rarity, unlock);
    return fill;
}

// Shows every button but those whose ownership is `hidden` (none when kAnyOwnership).
void ShowButtons(std::vector<PropStruct>& list, int hidden) {
    for (auto& e : list)
        if (e.button) e.button->SetActive(e.Unlock != hidden || hidden == kAnyOwnership);
}

}  // namespace

// Reads the saved choice, not the previewed one, so an item merely tried on is not brought to the
// front of the list.
int s1_4::Worn(PropType kind) const {
    switch (kind) {
        case PropType::Clothes:
            return L::GetInt("Clothes_N");
        case PropType::Hair:
            return L::GetInt("Hair_N");
        case PropType::Pet:
            return L::GetInt("Pet_N");
        default:
            return 0;
    }
}

// The worn item goes to slot 0, then the owned items by rarity, then those not owned. With the
// worn item followed by owned B, unowned S and owned A, the first passes give A, B, S behind it,
// and the second set starts from S. Every button is shown first, since an earlier order may have
// hidden some.
void s1_4::SortAllExecute(std::vector<PropStruct>& list, int worn) {
    ShowButtons(list, kAnyOwnership);
    if (list.empty()) return;
    if (list[0].ID != worn)
        for (size_t i = 1; i < list.size(); ++i)
            if (list[i].ID == worn) {
                Swap(list, 0, i);
                break;
            }
    const size_t fill = RarityPasses(list, 1, 1);
    RarityPasses(list, fill, 0);
}

// Owned items are packed into the front slots before the rest are hidden, so the grid has no gaps.
// Owned D, unowned S, owned A becomes A, D, with S hidden in the third place.
void s1_4::SortHaveAccessExecute(std::vector<PropStruct>& list) {
    RarityPasses(list, 0, 1);
    ShowButtons(list, 0);
}

// The mirror of the owned order: items with ownership 0 take the front slots and those with 1 are
// hidden.
void s1_4::SortDidNotGetExecute(std::vector<PropStruct>& list) {
    RarityPasses(list, 0, 0);
    ShowButtons(list, 1);
}

// Ignores ownership, so within a rarity owned and unowned items are mixed.
void s1_4::SortRarityExecute(std::vector<PropStruct>& list) {
    ShowButtons(list, kAnyOwnership);
    RarityPasses(list, 0, kAnyOwnership);
}

PropType s1_4::GetThisPropType() const {
    auto shown = [this](int page) {
        return page < static_cast<int>(panel_item.size()) && panel_item[page] &&
               panel_item[page]->activeSelf();
    };
    if (shown(Pets)) return PropType::Pet;
    if (shown(MenOutfits) || shown(WomenOutfits)) return PropType::Clothes;
    if (shown(MenHair) || shown(WomenHair)) return PropType::Hair;
    return PropType::Null;
}

void s1_4::OpenSortButton() {
    SetActive(SortButton, false);
    SetActive(SortbuttonArray, true);
}

// Sorts the open page's list and remembers the order for that kind, so each tab shows its own
// caption when reopened. With no page open nothing is sorted, but the menu still closes.
void s1_4::Sort(SortType order) {
    const PropType kind = GetThisPropType();
    if (kind != PropType::Null) {
        auto& list = kind == PropType::Pet    ? propPetStruct
                     : kind == PropType::Hair ? propHairStruct
                                              : propClothesStruct;
        auto& stored = kind == PropType::Pet    ? sortTypePet
                       : kind == PropType::Hair ? sortTypeHair
                                                : sortTypeClothes;
        switch (order) {
            case SortType::All:
                SortAllExecute(list, Worn(kind));
                break;
            case SortType::HaveAccess:
                SortHaveAccessExecute(list);
                break;
            case SortType::DidNotGet:
                SortDidNotGetExecute(list);
                break;
            case SortType::Rarity:
                SortRarityExecute(list);
                break;
        }
        stored = order;
    }
    SetActive(SortButton, true);
    SetActive(SortbuttonArray, false);
    UpdateButtonText();
}

void s1_4::SortAll() { Sort(SortType::All); }
void s1_4::SortHaveAccess() { Sort(SortType::HaveAccess); }
void s1_4::SortDidNotGet() { Sort(SortType::DidNotGet); }
void s1_4::SortRarity() { Sort(SortType::Rarity); }

void s1_4::UpdateButtonText() {
    // Indexed by the numeric value of SortType, so the captions must stay in the order all, owned,
    // not owned, rarity. The label is looked up under the sort button's first child.
    static const char* const kCaptions[] = {"全部", "已获取", "未获取", "稀有度"};
    const PropType kind = GetThisPropType();
    const SortType order = kind == PropType::Pet       ? sortTypePet
                           : kind == PropType::Hair    ? sortTypeHair
                           : kind == PropType::Clothes ? sortTypeClothes
                                                       : SortType::All;
    pf::Object* caption = SortButton ? SortButton->child(0) : nullptr;
    if (auto* l = caption ? caption->GetInChildren<pf::Label>() : nullptr)
        l->SetText(kCaptions[static_cast<int>(order)]);
}

namespace {
const pf::Register<s1_4> dressingReg("s1_4", [](pf::Binder<s1_4>& b) {
    using S = s1_4;
    // One braced list holds one type of member pointer, which is why the fields are bound in
    // several groups. The strings are the names that bindings are looked up by, so they stay fixed
    // even where a member is called something else.
    for (auto [n, f] : {std::pair{"panel_item", &S::panel_item},
                        {"lock_clo_m", &S::lock_clo_m},
                        {"lock_clo_w", &S::lock_clo_w},
                        {"lock_hair_m", &S::lock_hair_m},
                        {"lock_hair_w", &S::lock_hair_w},
                        {"lock_pet", &S::lock_pet},
                        {"btn_cont", &S::btn_cont}})
        b.Field(n, f);
    for (auto [n, f] : {std::pair{"presentSelect", &S::presentSelect},
                        {"hairSelect", &S::hairSelect},
                        {"petSelect", &S::petSelect},
                        {"rectTransformArrow", &S::rectTransformArrow},
                        {"SortButton", &S::SortButton},
                        {"SortbuttonArray", &S::SortbuttonArray}})
        b.Field(n, f);
    for (auto [n, f] : {std::pair{"textAcquired", &S::textAcquired},
                        {"sale_feeTitle", &S::sale_feeTitle},
                        {"sale_fee", &S::sale_fee},
                        {"text_title", &S::text_title}})
        b.Field(n, f);
    b.Field("btnTap", &S::btnTap);
    b.Field("btnSprite1", &S::btnSprite1);
    b.Field("btnSprite2", &S::btnSprite2);
    b.Field("clothse_load", &S::clothse_load);
    // The name hair_load is bound twice, as this field and as a handler below. In the class the
    // name belongs to the method, so the field's member is hair_preview.
    b.Field("hair_load", &S::hair_preview);
    b.Field("pet_load", &S::pet_load);
    b.Field("figure", &S::figure);
    b.Field("scene_controll", &S::shop);
    b.Field("s3_7", &S::checkout);
    for (auto [n, f] : {std::pair{"btn_clo", &S::btn_clo},
                        {"btn_hair", &S::btn_hair},
                        {"btn_pet", &S::btn_pet},
                        {"btn_select", &S::btn_select},
                        {"btn_reset_", &S::btn_reset_},
                        {"btn_Close", &S::btn_Close},
                        {"hair_load", &S::hair_load},
                        {"clo_load", &S::clo_load},
                        {"nothing", &S::nothing}})
        b.Handler(n, f);
    // Old page switches that some buttons may still name: they only say so, or do nothing at all.
    for (const char* retired : {"btn_cash", "btn_nomal"})
        b.Handler(retired, pf::ArgKind::None, [](S&, const std::string&) { pf::Log("弃用的方法！"); });
    for (const char* idle : {"stop_false", "verti_false"})
        b.Handler(idle, pf::ArgKind::None, [](S&, const std::string&) {});
    // The item number arrives as text and must begin with a number, since std::stoi throws
    // otherwise. The three item handlers differ in the kind they pass to Preview.
    b.Handler("btn_clothes", pf::ArgKind::Int,
              [](S& s, const std::string& a) { s.Preview(S::Outfit, std::stoi(a)); });
    b.Handler("btn_hairstyle", pf::ArgKind::Int,
              [](S& s, const std::string& a) { s.Preview(S::Hair, std::stoi(a)); });
    b.Handler("btn_pets", pf::ArgKind::Int,
              [](S& s, const std::string& a) { s.Preview(S::PetKind, std::stoi(a)); });
    for (auto [n, f] : {std::pair{"OpenSortButton", &S::OpenSortButton},
                        {"SortAll", &S::SortAll},
                        {"SortHaveAccess", &S::SortHaveAccess},
                        {"SortDidNotGet", &S::SortDidNotGet},
                        {"SortRarity", &S::SortRarity}})
        b.Handler(n, f);
    for (const char* unused : {"btn_cash", "btn_nomal"})
        b.Handler(unused, pf::ArgKind::None, [](S&, const std::string&) {});
});
}  // namespace
