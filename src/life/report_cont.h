// ReportCont and ReportScreen, the report card of the month-end window (object "ReportCont"): grades the
// semester from the study points in months 6 and 12, once per exam, and fills the all-scores screen
// ("reportScreen").
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Image;
class Label;
}  // namespace pf
class PetCardSource;
class WornPortrait;

class ReportCont : public pf::Component {
  public:
    static ReportCont* Instance;  // the live report card object
    static int Grade_N;           // grade index of the last grading 1..12, 0 none; not saved
    static int Janghak_money_;    // scholarship of the last grading; not saved
    static int EveryPoint;        // sum of every grading's index in this life; key "EveryPoint"
    static int Score1_1, Score1_2, Score2_1, Score2_2, Score3_1, Score3_2, Score4_1, Score4_2;

    // The card.
    pf::Ref<pf::Image> Sungjeokpyo;
    pf::Ref<pf::Label> T_Grade, Money, deunglokgem, NowGrade;
    pf::Ref<pf::Object> ScoreExitBtn;  // the graded card's close, shown only on a graded card
    std::vector<std::string> Grade;    // letters by index 0..12
    // The all-scores screen.
    pf::Ref<pf::Object> AllScoreScreen;
    std::vector<pf::Ref<pf::Label>> Scroe;  // the eight semester letters, year by year
    pf::Ref<pf::Label> E_T, M_T, Y_T, S_T, monthlyFee, roomprice_T, Salemoney, haireffect;
    pf::Ref<pf::Label> Nickname, yearText, rebirthText, dayText, idText, TextRankingStudy, TextRankingGold;
    pf::Ref<WornPortrait> head;
    // Two fixed figures of an older screen, filled but kept hidden.
    pf::Ref<pf::Label> petEffect, homeEffect;
    pf::Ref<PetCardSource> Pet;   // the room pet's controller (PetPosition), which fills the pet card
    pf::Ref<pf::Object> PetCard;  // this screen's pet card, shown while a pet is owned
    pf::Ref<pf::Object> Adopt;    // the pet-adoption panel, shown in the card's place while none is
    int roomprice = 0;

    void Start() override;
    void Destroyed() override;

    void report();
    void OneSemester();
    void reportScreen();
    void ScoreExit();
    void GetScoreData();
    void AllscreenExit();
    void AllScreenFalse();
    void UpdatePlayerValue();
    void AdoptSetfalse();
    void setadopt() {}

    // The semester scores from the save.
    static void LoadScores();
    // The grading of the exam taken this month, kept in the save so that it is made once: "GradedExam" holds
    // the index, negated once its F was dealt with. Cleared when the exam month closes.
    static void ForgetGrading();
    static void ClearF();

  private:
    void Grey();
    void White();
    void ShowGrade(int index, int scholarship);
    const std::string& Letter(int index) const;
    void ShowScores();
    void ShowPet();
};

// The report panel: the four maxima, the rent discount and the pet income, refilled each time it is shown.
class ReportScreen : public pf::Component {
  public:
    pf::Ref<pf::Label> hp, mp, _int, happy, homeTextValue, petText, petTextValue;
    void Enable() override;
};
