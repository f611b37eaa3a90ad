// GraduateCont, the home scene's graduation controller (object "GraduateController"): chooses this life's
// ending once the last month of grade 4 is over, shows the ending screen, pays for it and starts the next
// life.
#pragma once

#include "endings/ending_table.h"
#include "platform/scene/component.h"

class GraduateCont : public pf::Component {
  public:
    static int Gradu_N;      // the ending chosen last, 0..41
    static int Class_N;      // the dominant class subject 1..4 of this visit
    static int EndingCount;  // graduations settled, all modes; "EndingCount"
    static int GraduBonus;   // 1 once this life's graduation was paid; "GraduBonus"
    static int GraduEnd_OK;  // 1 once this slot's life graduated; "GraduEnd_OK"

    pf::Ref<pf::Object> GraduEndingScreen, Gradu_ImgObj, Gradu_Title_T, Gradu_Text, WhiteImg,
        Circle_main_obj_gradu;

    static GraduateCont* Find();

    void Start() override;
    // Starts the graduation: the white cover now, the choice and the ending screen 1 s later. The calendar
    // may call it on every frame; only the first call of a home-scene visit counts.
    void SetGraduEnding();
    void ChooseEnding();
    void GraduateEndint();
    void GraduateEndint_already();
    void SetText();
    void CloseScene();
    void TESTGRADU();
    // The days of this life to the graduation-days ranking of the mode being played.
    static void SaveGraduateDay(int days);
    // The grade index 1..12 the saved study points earn.
    static int GetGraduPoint();
    static int GradeIndex(float points);
    // The defaults of a new life in the current slot.
    static void Reset();
    // The five job run counts the bands read, from the save.
    static void LoadJobRuns();
    // The life read from the save for the choice.
    static LifeSummary ReadLife();

  private:
    bool requested_ = false;  // the choice of this visit has been asked for
    bool closing_ = false;
};
