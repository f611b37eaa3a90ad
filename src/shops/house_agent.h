// s3_2, the house agent (panel "3-2"): shows one house at a time and moves the player up to the next, free of
// charge, once all nine furniture tiers of the current house are owned.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Image;
class Label;
}  // namespace pf
class scene_controll;
class s3_3;

class s3_2 : public pf::Component {
  public:
    static constexpr int kHouses = 17;
    std::array<int, kHouses> room_num{};  // moved-in flags, entry k - 1 for house k

    pf::Ref<pf::Image> house_load;
    pf::Ref<pf::Label> nameText, synopsisText, LevellText, monthlyRentText, effectText, presentBedroomLevel,
        presentKitchenLevel, presentShowerLevel, buyHomeMoney, real_buy_price, home_lv;
    pf::Ref<pf::Object> button_buy, TextMaxTip;
    std::vector<pf::Ref<pf::Object>> room_panel_lock, arrow;
    std::vector<int> effectInt;
    pf::Ref<scene_controll> shop;
    pf::Ref<::s3_3> furniture;

    void Start() override;
    void UpdateRoom(int index);
    void UpdateTextShow(int roomId);
    void btn_buy();
    void ButtonRentHome();
    void ButtonFurniture();
    void ShowHouse(int house);  // the picture alone (room_0 .. room_16)
    void nothing();
    void back();
    // The street's real-estate button: the current house's picture and the saved furniture flags.
    void OpenFromStreet();
    // The commit of a move: the house the picture shows becomes the current house.
    void RecordMove();
    // The houses' row: lived in, on offer and ahead, with the pin over the current house.
    void MarkHouses();

    // The house the picture shows, 0 when none.
    int PicturedHouse() const;
    // The rent of the house on offer, which the confirm panel shows.
    int offer = 0;

    static const char* const homeName[kHouses];
    static const char* const homeSynopsis[kHouses];

  private:
    void ShowFurnitureLevel(pf::Label* label, int level, int need);
    void SetButton(int index, bool interactable);
    bool started_ = false;
};
