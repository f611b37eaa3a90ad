// Pet and PetCollider, the pet walking in the room: its facing, the current pet number that every screen
// showing or giving a pet reads and writes, and the walker that moves and animates the figure, stops at
// furniture, turns at people and jumps through the doorways of the bigger houses.
#pragma once

#include <string_view>
#include <vector>

#include "life/companion_state.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/resources.h"
#include "platform/ui/graphic.h"

namespace pf {
class AnimController;
}

enum class PetD { U = 0, D = 1, L = 2, R = 3, S = 4 };

class Pet : public pf::Component, public pf::ContactListener, public PetStatics {
  public:
    static PetD _PetD;
    // Walking command: 1 up, 2 down, 3 left, 4 right, 5 stand.
    static int PetD_N;

    pf::Ref<pf::Object> Petobject;
    std::vector<const pf::AnimController*> AnimController;
    // A colour per pet laid over its picture: the red fox, the golden chick, the blue wolf.
    std::vector<pf::Color> Tint;

    void Create() override;
    void Start() override;
    void FixedUpdate() override;
    void ChangeStart();
    void ChangeDes();
    void Stop();

    // Contacts of the pet's own collider, by the other object's tag; portals by trigger name.
    void OnContactBegin(pf::Object& other) override;
    void OnTriggerEnter(pf::Object& other) override;
    // A named room collider touched (reported by a PetCollider).
    void ReportCollider(std::string_view name);

    // Where a doorway trigger of this name puts the pet; false for any other name.
    static bool PortalTarget(std::string_view trigger, pf::Vec2& to);
    // One physics step's move for a facing (16 × dt² units: the step length counts twice).
    static pf::Vec2 StepVector(PetD facing, float dt);

  private:
    void Restart(void (Pet::*next)());
};

// Passes contacts of a room collider on to the pet walker.
class PetCollider : public pf::Component, public pf::ContactListener {
  public:
    pf::Ref<Pet> _Pet;
    void OnContactBegin(pf::Object& other) override;
};
