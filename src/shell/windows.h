// BackBtn, BackbtnManager and BossBackbtnManager, the home scene's windows: the one back button (BackBtn)
// that closes the window that registered last (BackbtnManager on each window), the exit key
// (BossBackbtnManager), and the small window components used all over the game (CloseTipSlef, MoneyTip0,
// CoinDestory, ParticleDestory, CloseSelf, Deleteself, EventPopup, SetItems, nonsleep and Confrim_screen):
// toasts, the reward tip, self-destroying effects and close buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

// The one back button of the home: it closes the window that registered last.
class BackBtn : public pf::Component {
  public:
    pf::Ref<pf::Object> ThisWindow;
    pf::Ref<pf::Object> BackButton;
    void Start() override;
    void Update() override;
    void backbtnclick();
    void Close();
    // A window that is open registers: the button closes it, shown just above it.
    void Serve(pf::Object* window);
};

// On each window of the home: the open window registers with the back button.
class BackbtnManager : public pf::Component {
  public:
    void FixedUpdate() override;
};

// The exit key: Escape or Space at home asks the host to leave the game.
class BossBackbtnManager : public pf::Component {
  public:
    pf::Ref<pf::Object> Window;
    void Update() override;
    // The host's exit; the desktop host quits the game.
    static std::function<void()> exitGame;
};

// A toast: closes itself 2 s after it starts, or only when tapped once SetClickAction(true, ...) was called.
class CloseTipSlef : public pf::Component {
  public:
    bool clickClose = false;
    std::function<void()> call;
    void Start() override;
    void SetTxt(const std::string& text);
    void SetClickAction(bool onlyOnTap, std::function<void()> action);
    void Click();
    void CloseLater();
};

// The reward tip: a money or gem icon and the amount.
class MoneyTip0 : public pf::Component {
  public:
    pf::Ref<pf::Image> icon_money;
    std::vector<const pf::Sprite*> icon;
    pf::Ref<pf::Label> txt;
    void SetIcon(int currency);
    void SetTxt(const std::string& text);
};

// A coin effect that removes itself after `time` seconds.
class CoinDestory : public pf::Component {
  public:
    float time = 2;
    void Start() override;
};

// A particle effect that removes itself after a short while.
class ParticleDestory : public pf::Component {
  public:
    void Start() override;
};

// A close button: it removes its window, or only hides it when DontDeleObj is set.
class CloseSelf : public pf::Component {
  public:
    bool DontDeleObj = false;
    void Click();
};

// The handlers of the small popups that remove themselves: a plain close, one with the click sound, the
// mother's help and the package notice.
class Deleteself : public pf::Component {
  public:
    void DeleteSelf();
    void Sound();
    void Momshelp_OK();
    void PackageNoticeDelete();
};

// The news popup at home: shown on the first home visit of a run until the player asks for no more.
class EventPopup : public pf::Component {
  public:
    static int nomorepop_c;
    static bool homeVisited;  // the news shows on the first home visit of a run, not on every return home
    void Start() override;
    void FixedUpdate() override;
    void CloseEventWindow();
    void BuyButton();
    void GotoCafe();
    void FacebookBtn();
    void Nomore();

  private:
    bool WindowBeneath(pf::Vec2 centre);
    float waited_ = 0;
    bool settled_ = false;
};

// Puts a copy of one of its templates, picked at random, at its own place.
class SetItems : public pf::Component {
  public:
    static int Setitemrandom;
    std::vector<pf::Template*> Items;
    pf::Ref<pf::Object> Parent;
    void Start() override;
};

// Keeps the screen on while its scene is shown.
class nonsleep : public pf::Component {
  public:
    void Start() override;
};

// The permanent-buff confirmation: on the job screen the pay buff, at home the time buff.
class Confrim_screen : public pf::Component {
  public:
    pf::Ref<pf::Object> vek;
    const pf::Sprite* albaposion_sprite = nullptr;
    const pf::Sprite* timebuff_sprite = nullptr;
    pf::Ref<pf::Image> Icon_Img;
    pf::Ref<pf::Label> Title_text, Info_text;
    void Start() override;
    void BuyAlbaPosion();
    void Deletethis();
};

namespace Toast {
// Shows the toast "tip2" with a message under the current scene's canvas; returns it for a tap action.
CloseTipSlef* Show(const std::string& message, pf::Object* parent = nullptr);
// Shows the reward tip "moneyTip" with a currency icon (0 money, 1 gems).
void Reward(int currency, const std::string& message, pf::Object* parent = nullptr);
}  // namespace Toast
