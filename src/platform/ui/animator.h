// Animation with named states: sprite frames and key-framed alpha, scale, offset, turn and fill, at a speed.
// Playing the state that is playing lets it go on; showing the object again starts its state over.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {

struct AnimKey {
    float t = 0;
    // NaN where the key leaves a channel alone.
    float alpha, scaleX, scaleY, x, y, rot, fill;
};

struct AnimState {
    std::string name;
    float length = 0;  // seconds; frames × 1/fps when frames are given
    bool loop = true;
    std::string next;  // played when a non-looping state ends
    float fps = 8;
    std::vector<const Sprite*> frames;
    std::vector<AnimKey> keys;
};

// An animation file: states by name, the first one (or `default`) played on enable.
class AnimController {
  public:
    explicit AnimController(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const AnimState* State(std::string_view name) const;
    const AnimState* Default() const;
    std::vector<AnimState> states;
    std::string defaultState;

  private:
    std::string name_;
};

class Animator final : public Component {
  public:
    const AnimController* controller() const { return controller_; }
    // Swappable at any time, also while hidden; the default state of the new controller starts.
    void SetController(const AnimController* c);
    void Play(const std::string& state);
    const std::string& currentState() const { return state_; }
    bool IsPlaying(const std::string& state) const { return state_ == state; }
    float speed = 1;
    float normalizedTime() const;

    void Enable() override;
    void Update() override;
    // Until the next frame of its pictures, the next step of a keyed value, or the state's end.
    float QuietFor() const override;
    // Keyed alpha moves in steps this fine: finer ones cannot be told apart, and each step is a repaint.
    static constexpr float kAlphaSteps = 32;

    const AnimController* controller_ = nullptr;

  private:
    void Apply();
    void Begin(const AnimState* s);
    std::string state_;
    float t_ = 0;
    bool based_ = false;
    Vec2 basePos_, baseScale_;
    float baseRot_ = 0;
};

}  // namespace pf
