// ClubDance, the club's dancers: on every beat each turns to the next move of one short dance, the outfit and
// the hair together, and the hair that hangs behind the body turns with them.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class ClubDance : public pf::Component {
  public:
    struct Move {
        const char* state;  // the outfit's and the hair's state
        const char* view;   // the pictures' facing, for the hair behind the body
    };
    // Two bars: face the floor, a look to the right, face the floor, a look to the left, a turn on the spot.
    static constexpr Move kDance[] = {{"D", "front"}, {"D", "front"}, {"R", "right"}, {"D", "front"},
                                      {"D", "front"}, {"L", "left"},  {"U", "back"},  {"D", "front"}};
    static constexpr float kBeat = 0.45f;

    // Each dancer holds the layers "hair_back" (an image), "clothes" and "hair" (animators).
    std::vector<pf::Ref<pf::Object>> dancers;

    void Enable() override;
    void Update() override;
    // The next move, for every dancer.
    void Turn();
    // Every dancer hops once, then goes back to the beat.
    void Hop();
    int step() const { return step_; }

  private:
    static void Dress(pf::Object& dancer, const Move& move);
    static int WearerSex(const pf::Object& dancer);
    int step_ = -1;
    float untilBeat_ = 0;
};
