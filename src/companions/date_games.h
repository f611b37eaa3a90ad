// RaceMgr, GameMgr_2 and GameMgr_3, the three date games of the marriage stage and the idol race: a running
// race (RaceMgr), a whack game in nine cells (GameMgr_2) and a tap race in the bathhouse (GameMgr_3). Each
// reports its favor change once, when its result is closed (0 when closed before a result), and then removes
// its window.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace pf {
class Label;
class Button;
}  // namespace pf

class LookPortrait;

// What the date games share: the end callback and the 15 s clock.
class DateGame : public pf::Component {
  public:
    void SetEndCall(std::function<void(int)> call) { endCall = std::move(call); }
    static constexpr int kSeconds = 15;
    int _time = kSeconds;
    bool _gameEnd = false;
    std::function<void(int)> endCall;

  protected:
    // Shows the seconds with two digits, one a second, and sets _gameEnd once it has shown 00.
    void StartClock(pf::Label* label);
    // Reports `favor` once and removes the window.
    void Finish(int favor);

  private:
    void Tick();
    pf::Ref<pf::Label> clockLabel_;
    bool finished_ = false;
};

class RaceMgr : public pf::Component {
  public:
    bool _start = false;
    int _time = 3;
    float _speed = 0;
    pf::Vec2 speed{0, 0}, speed2{2.4f, 0}, speed3{-1, 0};
    int runRail = 0;
    int _result = 0;
    int _ran = 0;
    bool _resultWin = false;
    int _favor = 0;
    bool _idolGame = false;
    std::function<void(int)> endCall;
    std::function<void()> idolEndCall;

    pf::Ref<pf::Object> rail, man1, man1_0, man1_1, man2, viewer, mainChar, competitor, competitor2, tipTxt;
    pf::Ref<pf::Label> timeTxt, endTxt, resultTxt, cheerTxt;
    pf::Ref<pf::Object> EndBtn, CloseBtn, resultTip_1, resultTip_2, pos1, pos2, runBtn;

    static constexpr float kFinish = 1900, kStop = 1950, kTrackStart = 20, kTrackEnd = -1850;
    static constexpr float kTapSpeed = 0.5f, kTopSpeed = 2.7f, kDrag = 0.02f;
    static constexpr int kWinFavor = 10, kLossFavor = -2;

    void SetEndCall(std::function<void(int)> call) { endCall = std::move(call); }
    void SetIdolCall(std::function<void()> call) {
        idolEndCall = std::move(call);
        _idolGame = true;
    }
    void Enable() override;
    void Start() override;
    void Update() override;
    void ClickRun();
    void OpenEnd2();
    void Close();
    // One racing frame's moves; exposed so a race can be checked frame by frame.
    void RaceFrame();

  private:
    void InitPlay();
    void CountDown();
    void ShowResult();
    void GameEnd(bool win);
    bool reported_ = false;
};

class GameMgr_2 : public DateGame {
  public:
    int _hitNum = 0, _misNum = 0, _favor = 0, _ranPos = -1, _ranChar = -1;
    pf::Ref<pf::Object> grid, mouse, closeBtn, resultObj;
    pf::Ref<pf::Label> time_txt, hit_txt, mis_txt, result_hit_txt, result_mis_txt, result_hitPercent_txt,
        result_txt;
    static constexpr float kShown = 0.8f, kGrowRate = 4;

    void Start() override;
    void Update() override;
    void ClickMouse();
    void CloseGame();
    // Favor for a count of hits and misses: the hit share × 10, cut to a whole number.
    static int FavorOf(int hits, int misses);

  private:
    enum class Phase { Grow, Shown, Shrink, Done };
    void ShowMouse();
    void ShowRsult();
    void Outcome(bool hit);
    Phase phase_ = Phase::Done;
    float progress_ = 0, wait_ = 0;
    bool hit_ = false;
};

class GameMgr_3 : public DateGame {
  public:
    int _tap = 0;
    float clear_sco = 0;
    int final_uni_de_int = 0;
    pf::Ref<pf::Object> handTap, headImg, closeBtn, resultObj, endHint;
    pf::Ref<pf::Label> time_txt, score_txt, clear_sco_txt, result_txt1, result_txt2, result_score_txt,
        result_max_txt;

    struct Score {
        int base, blocks, total, favor;
    };
    // Ten points a tap, 30 more for each full 800, one favor for each 400 of the total, at most 10.
    static Score ScoreOf(int taps);

    void Start() override;
    void Update() override;
    void ClickTap();
    void CloseGame();

  private:
    void ShowEnd();
    bool shown_ = false;
};
