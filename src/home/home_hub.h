// ButtonCont, the home scene's button hub (object "ButtonController(study)/furnBtn"): which menu buttons are
// usable this month, the special study menu and its entry gate, the settings window, the welcome present, and
// the windows that hang off the home screen.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "shell/home_state.h"

namespace pf {
class Button;
class Image;
class Label;
class InputField;
}  // namespace pf

class ButtonCont : public pf::Component, public ButtonContStatics {
  public:
    static int Q_SpecN;
    static int Q_Clicker;
    static int Vibrate_int;
    static int pinix_pet;

    bool _bTip = false;
    bool b_Vibrate = false;
    bool b_Particle = false;

    // Menu buttons and windows, set in the scene data.
    pf::Ref<pf::Object> StudyBtn, AlbaBtn, specupBtn, ShoppingBtn, UnistreetBtn, Btn_parking, Btn_item,
        menu_RentHouse;
    pf::Ref<pf::Object> IlsangBtn, VacaBtn, IlsangBtn2, IlsangBtn3;
    pf::Ref<pf::Label> Vacaseason;
    pf::Ref<pf::Object> EventScreen, SpectUpPanel, SpecUPResultPanel, Point_obj, SettingWindow, CouponWindow,
        Putnumbernotice, ReallyObject, Graduwindow, Abroad, limitTimeBtn, ThisParent;
    pf::Ref<pf::InputField> Coupon_Number;
    pf::Ref<pf::Object> AudioMute, AudioPlay, VibrateBtn, CareffectBtn, ParticleBtn;
    const pf::Sprite *Y_Vibrate = nullptr, *N_Vibrate = nullptr, *Y_careffect = nullptr,
                     *N_careffect = nullptr, *Y_Particle = nullptr, *N_Particle = nullptr;
    pf::Template* itemBuffWindow = nullptr;

    void Create() override;
    void Start() override;
    void FixedUpdate() override;

    // Handlers
    void audioMUTE();
    void audioPlay();
    void OpenGame1();
    void OpenOXTT();
    void GoBack();
    void eventScreen();
    void eventScreenCLOSE();
    // The special study entries (ToeicEventbutton ... ToeicEventbutton3), one row each of kSpecialEntries.
    void EnterSpecial(int entry);
    void CloesSpceUp();
    void ToeicResultDelay() { ToeicResult(); }
    void ToeicResult();
    void VacaResultClose();
    void GotoCashScreen();
    void OpenSettingWin();
    void CloseSettingWin();
    void OpenItemBuffWin();
    void Vibrate();
    void Yes_vibrate();
    void No_vibrate();
    void Careffect();
    void Yes_careffect();
    void No_careffect();
    void Particle();
    void Yes_particle();
    void No_particle();
    void FacebookBtn();
    void BlogBtn();
    void Twitter();
    void OpenCouponWindow();
    void Btn();
    void CheckCoupon();
    void SetFalseNotice();
    void CloseEventWindow();
    void GstarStartagain();
    void Graduwin();
    void Closecoupon();
    void Reallychangeroom();
    void OnlineReward();
    void ButtonRebuild();
    void ButtonRelogin();
    void ButtonNotice() { ShowNotice(); }
    void ButtonRebuildNo();
    void ButtonRebuildYes();
    void OpenPhotoWin();
    void TESTABROADWINDOW();
    void ShowNotice();
    void SaveMoney();
    void tip22();

    // The gate of the special study activities: all four needs at least `stat`, money at least `money`.
    bool CheckSpecUP(int stat, int64_t money);
    void SetLimitTimeLabel(bool ready, const std::string& text);
    void OnlineTimeTip(bool ready, const std::string& text) { SetLimitTimeLabel(ready, text); }

    // The hub's welcome gift: 200 gems once.
    static void GivePresent(pf::World& world);

  private:
    void OpenSpecial(int eventN);
    void SaveHeartClock();
    void SetPicture(pf::Object* button, const pf::Sprite* sprite);
    void SetSound(int muteB);
    void SetSwitch(pf::Object* button, const pf::Sprite* picture, bool& showsOff, bool off, const char* key,
                   int& setting);
    void SetCarEffect(int value, const pf::Sprite* picture);
    void GateMenu();
    void SetMain(bool study, bool others);
    pf::Object* Popup(const char* templateName, pf::Object* under = nullptr);
};
