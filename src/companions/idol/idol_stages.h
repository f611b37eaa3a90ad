// IdolAlbumMgr, IdolPitch, IdolRadioMgr and IdolFansMeetingMgr, the animated scenes of four idol activities:
// the album sale, the first pitch at a ball game, the radio interview and the signing event. Each shows the
// idol (plain, or in the worn stage costume) and sets its crowd moving once when it starts; the idol window
// times the activity and removes the scene with itself.
#pragma once

#include "platform/scene/component.h"

// What the four scenes share: the idol figure and the crowd of `fansObj`.
class IdolStage : public pf::Component {
  public:
    pf::Ref<pf::Object> man1_0, man1_1, fansObj;

    void Start() override;

  protected:
    // Each scene's own moves, after the idol is shown.
    virtual void Animate() = 0;
    // Every child of the crowd plays "radiofans0" and a number drawn from 1..4.
    void CheerCrowd();
    static void Play(pf::Object* o, const char* state);
};

class IdolAlbumMgr : public IdolStage {
  protected:
    void Animate() override;
};

class IdolPitch : public IdolStage {
  public:
    pf::Ref<pf::Object> fans1, fans2;

  protected:
    void Animate() override;
};

class IdolRadioMgr : public IdolStage {
  public:
    pf::Ref<pf::Object> fans1;

  protected:
    void Animate() override;
};

// The signing event: two looks at the table facing away, then the queue walks in one by one.
class IdolFansMeetingMgr : public IdolStage {
  public:
    pf::Ref<pf::Object> fan1, fan2;
    void SetChar(pf::Object* o, int look);

  protected:
    void Animate() override;
};
