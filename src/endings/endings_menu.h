// EndingsMenu, Grauconfetti and ConfettiFall, small pieces of the home scene's endings: the menu buttons of
// the albums, photos and kept bonuses, and the confetti of the ending and rebirth screens.
#pragma once

#include "platform/scene/component.h"

// Turns on the home menu's album, photo and bonus buttons, binds them, and puts the red circle on the album.
class EndingsMenu : public pf::Component {
  public:
    pf::Ref<pf::Object> Circle, Panel;
    void Start() override;
    void OpenPanel();
};

// Puts a copy of the template "Confetti" under its own object when it starts.
class Grauconfetti : public pf::Component {
  public:
    void Start() override;
};

// Lets its children fall, sway and spin, each from where it was placed, and starts them over at the top.
class ConfettiFall : public pf::Component {
  public:
    float speed = 420;  // canvas units a second
    void Update() override;

  private:
    float time_ = 0;
};
