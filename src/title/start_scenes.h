// StartInitScene and StartScene, the logo scene (StartInitScene: three logos, then the title) and the title
// (StartScene: captions, the difficulty buttons, the wallet load and first-run values, then character
// creation or home).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

class StartInitScene : public pf::Component {
  public:
    std::vector<pf::Ref<pf::Object>> logo;
    int _index = 0;

    void Start() override;
    void ToStartScene();
    void Click() { ToStartScene(); }

  private:
    pf::Routine DelayShow();
    pf::Routine ShowLogo();
};

class StartScene : public pf::Component {
  public:
    std::vector<pf::Ref<pf::Object>> btn;
    pf::Ref<pf::Object> ci, title, tap, ParticleParent2, black_panel, tipversion;
    const pf::AudioClip* click = nullptr;
    std::vector<pf::Ref<pf::Image>> img_load;
    pf::Ref<pf::Label> TXT;
    std::vector<std::string> ts;
    int index_t = 0;
    bool b_change = true;
    int StartConfirm = 0;

    void Create() override;
    void Start() override;
    void Update() override;

    void CheckVersion();
    void Settitle();
    void tap_start();
    void ButtonOK();
    void SetInteractable();
    void ToStartScene(int mode);
    void real_start();
    void GoScene();

    static void WriteFirstRunValues();

  private:
    bool chosen_ = false;  // a mode was chosen; the title leaves
};
