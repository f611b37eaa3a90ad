// Furnanim_japan, the use poses of the home: one routine a house and kind of furniture ("room5_bed"), each
// making the pose figure on the piece in use when the need it serves is below its maximum. The positions are
// a table of level groups by house and kind (tables/home_poses), made with the houses' layouts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Template;
}

// The kinds of pose routine and what each reads.
enum class PoseKind { Toilet, Kitchen, Bed, Bed2, Desk, Waterpool, Table, Bath, TV };

class Furnanim_japan : public pf::Component {
  public:
    pf::Ref<pf::Object> actanim_Parent;
    pf::Template* Prefabs_anim = nullptr;
    pf::Ref<pf::Object> Actanim;

    // Runs the pose routine of `house` and `kind`; false when that house has none for the kind.
    bool Pose(int house, PoseKind kind);
    void Setanim();

    // The routine's name ("room17_waterpool") and whether it exists.
    static std::string RoutineName(int house, PoseKind kind);
    static bool HasRoutine(int house, PoseKind kind);
    // The position of a routine for a level index; nothing when its groups leave the index out.
    static std::optional<pf::Vec2> PositionFor(int house, PoseKind kind, int index);
};
