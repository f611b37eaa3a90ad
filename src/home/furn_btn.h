// FurnBtn, the use of a piece of furniture: a tap checks the need, fills the progress bar, and the completion
// adds the gain, spends the time points and writes the save; the end of the bar runs the month-end check and
// the random event roll. One on the home scene's "ButtonController(study)/furnBtn".
#pragma once

#include <string>
#include <vector>

#include "home/home_links.h"
#include "home/house_tables.h"
#include "platform/scene/component.h"
#include "shell/home_state.h"

namespace pf {
class Image;
class Label;
class Sprite;
class AudioSource;
}  // namespace pf
class SoundEffect_newone;
struct eventMenu;

class FurnBtn : public pf::Component, public FurnBtnStatics {
  public:
    static bool Charwork;         // a use is in progress
    static float st_decrease;     // base time-point cost of one use
    static float Buff_minustime;  // share of the cost removed by the kept rebirth bonus; key "Buff_minustime"

    pf::Ref<pf::Object> _TextUp;  // the floating-text spawner of the pending change (its TextUP)
    pf::Ref<SoundEffect_newone> _SoundEffect_newone;
    int TUto = 0, I_Kitchen_Tuto = 0, I_Bed_Tuto = 0, I_Desk_Tuto = 0, I_Toilet_Tuto = 0;
    pf::Ref<pf::Image> Charbar;
    pf::Ref<pf::Object> Cahrbar_black;
    pf::Ref<pf::Label> bar_T;
    pf::Ref<pf::Image> Icon_Img;
    std::vector<const pf::Sprite*> Icon_sprite;
    std::vector<pf::Ref<pf::Object>> Canttouchimage;
    pf::Ref<pf::Object> Char_gameobject;
    pf::Ref<pf::Object> Actingchar_object;
    pf::Ref<pf::Object> _TextUP;  // the spawner of the time-point and gain texts
    pf::Ref<pf::Object> Alert_;   // the notice that the need is full, with its text label
    pf::Ref<pf::Object> _Timecontroller;
    float Filltime = 0.5f, Finishtime = 2.0f;
    std::string monthEventKey;

    void Start() override;
    void FixedUpdate() override;

    // The seven taps; each returns at once while a use runs or waits for its completion.
    void Energy_HP_Button() { Tap(HouseTables::Kind::Bed); }
    void Hungry_Mp_Button() { Tap(HouseTables::Kind::Kitchen); }
    void Hungry_MP_Table_Button() { Tap(HouseTables::Kind::Table); }
    void Toilet_Int_Button() { Tap(HouseTables::Kind::Toilet); }
    void Toilet_Int_bath_Button() { Tap(HouseTables::Kind::Bath); }
    void Fun_Happy_Button() { Tap(HouseTables::Kind::Desk); }
    void Fun_Happy_TV_Button() { Tap(HouseTables::Kind::TV); }
    // The seven completions, run as delayed calls by name.
    void Plushp_japan() { Complete(HouseTables::Kind::Bed); }
    void Plusmp_japan() { Complete(HouseTables::Kind::Kitchen); }
    void Plusmp_Table_japan() { Complete(HouseTables::Kind::Table); }
    void Plusint_japan() { Complete(HouseTables::Kind::Toilet); }
    void Plusint_bath_japan() { Complete(HouseTables::Kind::Bath); }
    void Plushappy_japan() { Complete(HouseTables::Kind::Desk); }
    void Plushappy_TV_japan() { Complete(HouseTables::Kind::TV); }

    void Setbuff();
    static void SetRealestateplus();
    void CheckSt();
    void TriggerCutMoneyEvent();
    void Alert_setfalse();
    void Sound();
    void Tuto_0();

    // A use has started and not yet both filled its bar and completed: further taps are ignored.
    bool Busy() const { return Charwork || completing_; }
    // Starts the use of a kind when its need is below the maximum; false when nothing started.
    bool Tap(HouseTables::Kind kind);
    void Complete(HouseTables::Kind kind);

  private:
    void ShowLifeEvent(const eventMenu& row);
    void ApplyCovers();
    void EndOfBar();
    void SwitchPiece(HouseTables::Kind kind, bool on);
    void SpendTimePoints();
    void ShowGainOverRoom(Need need, float amount);
    bool completing_ = false;
};
