// Char, ChildChar and LoverChar, the people who walk about the room on their own: the player, the child and
// the lover. Each picks one of four directions at random, walks, picks again after a while, stands for 5 s
// when it bumps into furniture or another person, turns at once when it meets the pet, and goes through the
// house's doorways. The child and the lover start on a free spot a step aside when somebody already stands on
// theirs.
#pragma once

#include <string>

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"
#include "shell/home_state.h"

namespace pf {
class Label;
}
class CharCtrl;

// What the three walkers share; each one says whom it stops for and where it starts.
class RoomWalker : public pf::Component, public pf::ContactListener {
  public:
    // Walking speed in world units a second.
    static constexpr float kSpeed = 0.4f;
    static constexpr float kStandSeconds = 5;

    void FixedUpdate() override;
    void OnContactBegin(pf::Object& other) override { Bump(other); }
    void OnTriggerEnter(pf::Object& other) override;

    virtual void SetPosition();
    void ChangeStart();
    void ChangeDes();
    void Stop();

  protected:
    virtual int& State() = 0;          // the walking state: 1 up, 2 down, 3 left, 4 right, 5 standing
    virtual void Face(int state) = 0;  // publishes the facing for the looks
    virtual bool StopsFor(const std::string& tag) const = 0;
    virtual pf::Vec2 Start(int house) const;  // the child's start
    virtual bool Frozen() const { return false; }
    virtual void Picked(int /*state*/) {}
    virtual void Stood() {}
    // The player keeps its start whoever stands there; the others make room.
    virtual bool KeepsItsSpot() const { return false; }
    void Bump(pf::Object& other);

  private:
    // Whether another person stands closer than `apart` both sideways and in depth.
    bool Crowded(pf::Vec2 at, float apart) const;
    // Moves to the nearest free spot beside the start when another person stands on it. Run at the first
    // step after the start, once the room's walls and furniture have been built.
    void StepAsideIfCrowded();
    bool placed_ = false;  // SetPosition has put it on its start in this scene
    bool settle_ = false;  // the step aside is still to be tried
    // A walker that picked the way into a wall it already stands against walks on the spot; after a few
    // steps of that it picks again, so that nobody stands stuck.
    static constexpr int kBlockedSteps = 3;
    pf::Vec2 lastPosition_{};
    bool stepped_ = false;
    int blocked_ = 0;
    void CheckBlocked();
};

class Char : public RoomWalker, public CharStatics {
  public:
    bool _stopMove = false;

    void Create() override;
    void Start() override { Init(); }
    // The avatar's start routine, also run by the reset to the first house.
    void Init();
    void StopMove();
    void ReStart();

  protected:
    int& State() override { return CharD_N; }
    void Face(int state) override;
    bool StopsFor(const std::string& tag) const override;
    pf::Vec2 Start(int house) const override;
    bool Frozen() const override { return _stopMove; }
    bool KeepsItsSpot() const override { return true; }
};

class ChildChar : public RoomWalker, public ChildCharStatics {
  public:
    pf::Ref<CharCtrl> charCtrl;
    pf::Ref<pf::Label> kidName;

    // The lover window shows the child when the save holds one; the child then sets off by itself.
    void Start() override;
    void FixedUpdate() override;
    void ShowChild(int id, const std::string& name);

  protected:
    int& State() override { return L_CharD_N; }
    void Face(int state) override;
    bool StopsFor(const std::string& tag) const override;
    void Picked(int state) override;
    void Stood() override;

  private:
    bool walking_ = false;  // only once ShowChild has set the child going
};

class LoverChar : public RoomWalker, public LoverCharStatics {
  public:
    pf::Ref<pf::Label> obj_Name;

    void Start() override;

  protected:
    pf::Vec2 Start(int house) const override;
    int& State() override { return L_CharD_N; }
    void Face(int state) override;
    bool StopsFor(const std::string& tag) const override;
};
