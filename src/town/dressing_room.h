// s1_4, the dressing room (panel "1-4"): every outfit, hairstyle and pet with its rarity, the owned ones to
// preview and wear, and the passive effect that comes with them. It also builds the item rows the item tip
// reads.
#pragma once

#include <array>
#include <vector>

#include "looks/previews.h"
#include "platform/scene/component.h"
#include "shell/txt_manager.h"
#include "town/owned_pets.h"

namespace pf {
class Animator;
class Image;
class Label;
class Sprite;
}  // namespace pf
class scene_controll;

// One entry of a dressing-room list: its position in the list is its slot in the grid.
struct PropStruct {
    int Unlock = 0;  // 1 owned
    int ID = 0;      // the item number
    pf::Ref<pf::Object> button;
    ItemMenu itemMenu;
};

enum class SortType { All = 0, HaveAccess = 1, DidNotGet = 2, Rarity = 3 };
enum class PropType { Clothes = 0, Hair = 1, Pet = 2, Null = 3 };

class s1_4 : public pf::Component {
  public:
    enum Page { MenOutfits = 0, WomenOutfits = 1, Pets = 2, MenHair = 3, WomenHair = 4 };
    enum Kind { Outfit = 0, Hair = 1, PetKind = 2 };
    static constexpr int kOutfits = previews::kOutfits, kHairstyles = previews::kHairstyles,
                         kPets = previews::kPets;
    static constexpr int kNoPet = 100;

    std::vector<pf::Ref<pf::Object>> panel_item;  // the five pages
    std::vector<pf::Ref<pf::Object>> lock_clo_m, lock_clo_w, lock_hair_m, lock_hair_w, lock_pet;
    pf::Ref<pf::Object> presentSelect, hairSelect, petSelect, rectTransformArrow, SortButton, SortbuttonArray;
    pf::Ref<pf::Label> textAcquired, sale_feeTitle, sale_fee, text_title;
    std::vector<pf::Ref<pf::Image>> btnTap;
    std::vector<const pf::Sprite*> btnSprite1, btnSprite2;
    std::vector<pf::Ref<pf::Object>> btn_cont;
    // The wardrobe figure's outfit and hair layers and the pet preview, and the figure they dress.
    pf::Ref<pf::Animator> clothse_load, hair_preview, pet_load;
    pf::Ref<pf::Object> figure;
    pf::Ref<scene_controll> shop;
    // The checkout (s3_7), whose marks of the owned pets take what the save says when the lists are built.
    pf::Ref<OwnedPets> checkout;

    // Ownership as read from the save, by item number (1 owned).
    std::array<int, kOutfits> cont_m_clothse{}, cont_w_clothse{};
    std::array<int, kHairstyles> cash_hair_Man_N{}, cash_hair_Woman_N{};
    std::array<int, kPets> pets{};

    // The item rows of the player's sex by item number; the item tip reads them.
    std::vector<ItemMenu> itemMenuClothes, itemMenuHair, itemMenuPet;
    int acquiredClothesNumber = 0, acquiredHairNumber = 0, acquiredPetNumber = 0;
    // The lists in their grid order, and the order each page was last put in.
    std::vector<PropStruct> propClothesStruct, propHairStruct, propPetStruct;
    SortType sortTypeClothes = SortType::All, sortTypeHair = SortType::All, sortTypePet = SortType::All;
    // What each preview shows, by item number (-1 none).
    std::array<int, 3> previewed{-1, -1, -1};

    void Create() override;
    // Builds the lists once; the shop scene runs it before it chooses a panel, though this one is hidden.
    void SetUp();
    void btn_clo();
    void btn_hair();
    void btn_pet();
    void btn_select();
    void btn_reset_();
    void btn_Close();
    void hair_load();
    void clo_load();
    void nothing();
    // An item button: previews the item and opens its tip.
    void Preview(int kind, int item);

    // Sorting: the pop-up of four orders, applied to the open page's list.
    void OpenSortButton();
    void SortAll();
    void SortHaveAccess();
    void SortDidNotGet();
    void SortRarity();
    void UpdateButtonText();
    PropType GetThisPropType() const;
    // The orders themselves, on a list in its current order.
    static void SortAllExecute(std::vector<PropStruct>& list, int worn);
    static void SortHaveAccessExecute(std::vector<PropStruct>& list);
    static void SortDidNotGetExecute(std::vector<PropStruct>& list);
    static void SortRarityExecute(std::vector<PropStruct>& list);

  private:
    void Sort(SortType order);
    // Shows the figure's previews or the pet's, here and on the shops' stages that share them.
    void ShowPreviews(bool figureShown);
    void ShowPetPreview(bool shown);
    int Worn(PropType kind) const;
    struct TabLook;
    void OpenTab(const TabLook& tab);
    void ShowPage(int page);
    void SetBtn(int tab);
    void SetAcquiredText(int acquired, int all);
    void ShowClothesBuff();
    void ShowHairBuff();
    void ShowPetBuff();
    void ReadOwnership();
    void BuildList(int kind);
    void PutMarker(pf::Object* marker, const std::vector<pf::Ref<pf::Object>>& buttons, int item);
    void ShowWornPet();
    const std::vector<pf::Ref<pf::Object>>& Buttons(int kind) const;
    int OpenPage() const;
    bool setUp_ = false;
};

// The item's effect fraction in the current game mode's column; 0 when unreadable.
float ItemPercent(const ItemMenu& row);
