// SubFurnbtn, a furniture hotspot: a tap on a piece starts its use and then poses the player on it, the pose
// of the current house; a tap on a mishap hidden in a piece starts that sudden death. It finds its
// collaborators by name, so it works on pieces made at run time.
#pragma once

#include "home/furnanim.h"
#include "home/house_tables.h"
#include "platform/scene/component.h"

class FurnBtn;

class SubFurnbtn : public pf::Component {
  public:
    pf::Ref<pf::Object> furnbtn, anim_japan, suddendeath;

    void Start() override;

    // The uses.
    void HP() { Use(HouseTables::Kind::Bed); }
    void MP() { Use(HouseTables::Kind::Kitchen); }
    void MP_Table() { Use(HouseTables::Kind::Table); }
    void INT() { Use(HouseTables::Kind::Toilet); }
    void INT_Bath() { Use(HouseTables::Kind::Bath); }
    void HAPPY() { Use(HouseTables::Kind::Desk); }
    void HAPPY_TV() { Use(HouseTables::Kind::TV); }
    // The pieces: the use, then the pose.
    void Bed() { Piece(HouseTables::Kind::Bed, PoseKind::Bed); }
    void Bed2() { Piece(HouseTables::Kind::Bed, PoseKind::Bed2); }
    void Kitchen() { Piece(HouseTables::Kind::Kitchen, PoseKind::Kitchen); }
    void Table() { Piece(HouseTables::Kind::Table, PoseKind::Table); }
    void Toilet() { Piece(HouseTables::Kind::Toilet, PoseKind::Toilet); }
    void Bath() { Piece(HouseTables::Kind::Bath, PoseKind::Bath); }
    void Desk() { Piece(HouseTables::Kind::Desk, PoseKind::Desk); }
    void Water_pool() { Piece(HouseTables::Kind::Desk, PoseKind::Waterpool); }
    void TV() { Piece(HouseTables::Kind::TV, PoseKind::TV); }
    // A mishap hidden in a piece (the hotspots "Death_1" and their siblings, bound as `Death_1` ...): the tap
    // hands the event to the sudden-death controller, which decides whether it still shows.
    void Death(int event);

  private:
    FurnBtn* Uses() const;
    void Use(HouseTables::Kind kind);
    void Piece(HouseTables::Kind use, PoseKind pose);
};
