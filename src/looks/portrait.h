// WornPortrait and PreviewHairBack, where the player sees themself outside the room: a standing portrait of
// the worn look, and the part of a dressing-room preview that hangs behind the body.
#pragma once

#include "platform/scene/component.h"

namespace pf {
class AnimController;
class Animator;
class Image;
}  // namespace pf

// A portrait of the worn look standing face on, in the three layers of the template "looks/portrait"
// (behind the body, the outfit, the hair), made on its object. It reads the saved look each time it is
// shown, so a screen that opens after a change of clothes shows the new look.
class WornPortrait : public pf::Component {
  public:
    pf::Ref<pf::Image> back, body, hair;

    void Create() override;
    void Enable() override { Show(); }
    void Show();
};

// The hair behind the body under a hairstyle preview: it follows whatever style the preview animator plays.
class PreviewHairBack : public pf::Component {
  public:
    pf::Ref<pf::Animator> hair;

    void LateUpdate() override;

  private:
    const pf::AnimController* shown_ = nullptr;
};
