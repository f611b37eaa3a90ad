// TutorialCont, Tuto_1, tutoArrow_UPDOWN and deleteself2, the first tour: a panel over each scene that talks
// the new player through the home, the house agent and the furniture shop, the dressing room, the classes and
// the jobs, one step at a time, and ends with a present of 200 gems. Its step counter lives for the run only;
// whether it is over is saved.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "shell/tour_state.h"

namespace pf {
class Sprite;
}  // namespace pf

// The loader every scene with a part of the tour carries: it puts up this scene's panel while the tour runs.
// It carries whether the tour is over (Tutorial_Int, Tutoint_event) from shell/tour_state.h.
class TutorialCont : public pf::Component, public TutorialContStatics {
  public:
    pf::Ref<pf::Object> Parent, Tutorial_obj;

    void Create() override;
    void Settuto_newone();
    void Settuto_newone2();

  private:
    void Put(const char* templateName);
};

// The tour's panel and its script.
class Tuto_1 : public pf::Component {
  public:
    static int Tutorial_Scene;  // the current step

    std::string name;  // the player's nickname, filtered
    pf::Ref<pf::Object> TalkText;
    std::vector<pf::Ref<pf::Object>> levelBtn;
    std::vector<const pf::Sprite*> levelBtnSprite1, levelBtnSprite2;

    void Init();
    void SetTxt();
    void NEXT();
    void FinishTuto();
    void Reallyskip();
    void Noskip();
    void SelectLevelBtn(int tab);
    // The templates' own buttons.
    void StudyBtn();
    void Parttimejob();
    void Shopping();
    void EndingBtn();
    void Event();
    void ButtonSound_menu();

    // The home controls held back while the tour runs.
    static constexpr const char* kHomeControls[13] = {"Btn_cash_shop", "Btn_parking",     "btn",
                                                      "Btn_Awards",    "Btn_GraduBuff",   "Btn_ending",
                                                      "Btn_item",      "Btn_achievement", "Btn_leaderboard",
                                                      "Btn_Setting",   "btn_cash",        "reportbtn",
                                                      "window_talk"};

  private:
    struct Step;
    static const Step kTour[], kArrivals[];  // what a tap runs, and what arriving in a scene shows

    static Step MenuDoor(const char* say, const char* door);
    static Step WayBack(const char* say);

    void RunStep(int step);
    void Play(const Step& row);
    // What the step is about: the control itself, a live copy of it, or none.
    pf::Object* StepControl(const Step& row);
    // What some steps do beyond what their row says.
    void Greet(pf::Object*);
    void FadeForWardrobe(pf::Object*);
    void FitCalendar(pf::Object* copy);
    void HideReportCard(pf::Object*);
    void OpenHairTab(pf::Object*);
    void LockTabs(pf::Object*);
    void OpenPetTab(pf::Object*);
    void Finish(pf::Object*);
    void Say(const std::string& text);
    void SetHomeControls(bool on);
    // The panel's own tap, image and first child.
    void PanelTap(bool interactable);
    void PanelButton(bool enabled);
    void PanelImage(bool enabled);
    // The panel's first child: the guide beside the talk bubble, whom some steps send aside.
    void PanelFirstChild(bool shown);
    // Puts the pointing hand at what the step asks the player to tap (below it, or above it when the talk
    // bubble is in the way); null hides the hand.
    void Point(pf::Object* target);
    // Puts the talk bubble back in its place, or lifts it clear of a target beneath it.
    void LiftTalk(pf::Object* target);
    // A copy of a scene control above the panel, keeping its click actions; null when it is not there.
    pf::Object* LiveCopy(const char* control, const char* copyName = nullptr, pf::Object* under = nullptr);
    pf::Object* TemplateCopy(const char* templateName, const char* layer);
    void Remove(const char* objectName);
    void Interactable(const char* objectName, bool on);
    static void Interactable(pf::Object* o, bool on);
    // Adds NEXT to a control's taps, for one tap only: pressed again later it only does its own job.
    void NextOnce(pf::Object* control);

    // Where the bubble and what rises with it (the skip, the guide) stand unlifted.
    std::optional<pf::Vec2> talkRest_, skipRest_, guideRest_;
};

// The bobbing pointer of the tour's templates.
class tutoArrow_UPDOWN : public pf::Component {
  public:
    bool UpDown = false;
    void Create() override;
    void Update() override;
    void Down() { UpDown = false; }
    void Up() { UpDown = true; }
};

// A popup that removes itself; it may open the announcements after.
class deleteself2 : public pf::Component {
  public:
    bool _ShowNotice = false;
    void deleteself();
};

// Runs the tour's next step on the panel of a scene other than home ("Tuto_2(Clone)"), while the tour runs
// and the panel is there.
void TutorialNext();
