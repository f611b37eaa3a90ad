// FurnCont and ResetRoomPrefab, the furniture on show: one piece for each of the three furniture lines, made
// from the template of the current house and the line's level, the first-use tips of house 1, and the reset
// to the first house.
#pragma once

#include <array>

#include "home/house_tables.h"
#include "platform/scene/component.h"

namespace pf {
class Template;
}

class FurnCont : public pf::Component {
  public:
    // House 1 has indexes 0..2 for its tiers 1..3; house R (2..17) has 3R-5+L for its tiers L = 1..4.
    static int Bed_N, Kitchen_N, Toilet_N;                       // keys "Bed_N", "Kitchen_N", "Toilet_N"
    static constexpr const char* clickFurnNun = "clickFurnNun";  // key: finished furniture uses

    pf::Ref<pf::Object> Roomparent;
    pf::Ref<pf::Object> bed_, kitchen_, toilet_;
    pf::Template *bed_Resource = nullptr, *kitchen_Resource = nullptr, *toilet_Resource = nullptr;
    pf::Ref<pf::Object> bed_tip_1, bed_tip_2, kitchen_tip, toilet_tip;

    void Create() override;
    void Start() override;
    void SetupFurniture();
    void SetFirstfurn();
    pf::Object* CreateObj(const std::string& path, pf::Object* tf, pf::Vec2 pos);
    void CloseTip();
    void Destoryfurn();

    // The tier of a line's piece in `house`, or nothing when the line shows no piece there. In house 1 the
    // first tier shows only once it was bought.
    static std::optional<int> ShownTier(int house, int index, int firstTierFlag);

  private:
    pf::Object* MakePiece(HouseTables::Line line, int index, int flag, pf::Template*& resource);
};

// The confirmation window of the reset to the first house.
class ResetRoomPrefab : public pf::Component {
  public:
    std::array<int, 9> slotFlags{};  // the furniture shop's slot flags as they were when the window opened
    void Start() override;
    void SetRoom_1();
    void No();
};
