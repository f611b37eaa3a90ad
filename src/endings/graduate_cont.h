// The home scene's graduation controller (object "GraduateController"): chooses this life's ending once the
// last month of grade 4 is over, shows the ending screen, pays for it and starts the next life.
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
    // The life read from the save for the choice.
    static LifeSummary ReadLife();

  private:
    bool requested_ = false;  // the choice of this visit has been asked for
    bool closing_ = false;
};

// The graduation-endings album; its statics are the endings' seen flags, mirrors of "Gradu_N0".."Gradu_N41".
class s2_3 : public pf::Component {
  public:
    static int Gradu_NF[kEndingCount];
    // The same flags by name.
    static inline int& Gradu_N0 = Gradu_NF[0];
    static inline int& Gradu_N1 = Gradu_NF[1];
    static inline int& Gradu_N2 = Gradu_NF[2];
    static inline int& Gradu_N3 = Gradu_NF[3];
    static inline int& Gradu_N4 = Gradu_NF[4];
    static inline int& Gradu_N5 = Gradu_NF[5];
    static inline int& Gradu_N6 = Gradu_NF[6];
    static inline int& Gradu_N7 = Gradu_NF[7];
    static inline int& Gradu_N8 = Gradu_NF[8];
    static inline int& Gradu_N9 = Gradu_NF[9];
    static inline int& Gradu_N10 = Gradu_NF[10];
    static inline int& Gradu_N11 = Gradu_NF[11];
    static inline int& Gradu_N12 = Gradu_NF[12];
    static inline int& Gradu_N13 = Gradu_NF[13];
    static inline int& Gradu_N14 = Gradu_NF[14];
    static inline int& Gradu_N15 = Gradu_NF[15];
    static inline int& Gradu_N16 = Gradu_NF[16];
    static inline int& Gradu_N17 = Gradu_NF[17];
    static inline int& Gradu_N18 = Gradu_NF[18];
    static inline int& Gradu_N19 = Gradu_NF[19];
    static inline int& Gradu_N20 = Gradu_NF[20];
    static inline int& Gradu_N21 = Gradu_NF[21];
    static inline int& Gradu_N22 = Gradu_NF[22];
    static inline int& Gradu_N23 = Gradu_NF[23];
    static inline int& Gradu_N24 = Gradu_NF[24];
    static inline int& Gradu_N25 = Gradu_NF[25];
    static inline int& Gradu_N26 = Gradu_NF[26];
    static inline int& Gradu_N27 = Gradu_NF[27];
    static inline int& Gradu_N28 = Gradu_NF[28];
    static inline int& Gradu_N29 = Gradu_NF[29];
    static inline int& Gradu_N30 = Gradu_NF[30];
    static inline int& Gradu_N31 = Gradu_NF[31];
    static inline int& Gradu_N32 = Gradu_NF[32];
    static inline int& Gradu_N33 = Gradu_NF[33];
    static inline int& Gradu_N34 = Gradu_NF[34];
    static inline int& Gradu_N35 = Gradu_NF[35];
    static inline int& Gradu_N36 = Gradu_NF[36];
    static inline int& Gradu_N37 = Gradu_NF[37];
    static inline int& Gradu_N38 = Gradu_NF[38];
    static inline int& Gradu_N39 = Gradu_NF[39];
    static inline int& Gradu_N40 = Gradu_NF[40];
    static inline int& Gradu_N41 = Gradu_NF[41];
    static void LoadFlags();
};
