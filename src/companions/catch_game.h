// GameMgr_1 and Game2Win, the room's catch game: a paid thirty-second round in which two flippers knock
// falling items away. Good items that reach the bottom score, bad ones cost, and bad ones knocked out of the
// field earn a bonus; the grade and the house level turn the final score into study points.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "companions/falling_pool.h"
#include "home/hub_windows.h"
#include "platform/scene/component.h"

namespace pf {
class Image;
class Label;
class Routine;
class Sprite;
}  // namespace pf
class TextUP;

namespace catchgame {

constexpr int kHouseLevels = 17;
// The bonus percentage of each house level 1..17.
constexpr std::array<float, kHouseLevels> kRoomAddition = {5,  7,  10, 12, 15, 17, 20, 22, 25,
                                                           27, 30, 32, 35, 37, 40, 45, 50};

// A grade band: scores from `from` up to the next band's `from` earn this letter and bonus.
struct Grade {
    int from;
    const char* letter;
    float bonus;
};
// Grade A has no upper end: a best-ever round is still an A.
constexpr Grade kGrades[] = {{100'000, "A", 0.5f}, {80'000, "B", 0.4f}, {60'000, "C", 0.3f},
                             {40'000, "D", 0.2f},  {15'000, "E", 0.1f}, {INT32_MIN, "F", -0.5f}};
const Grade& GradeOf(int finalScore);

// A saved house level outside 1..17 (damaged, or 0 that would make the game free) counts as the nearest one.
int ClampHouse(int level);
int64_t Fee(int houseLevel);
// Study points: ((g + 1) + bonus% / 100) * 4, in single precision.
float Reward(const Grade& grade, int houseLevel);

// The round's result from the raw score, the bad items launched and the bad items let through.
struct Result {
    int penalty, badShare, finalScore;
};
Result Settle(int score, int amountBad, int badCount);

// The three kinds of item, drawn from a roll 0..99.
struct Kind {
    int below;  // rolls under this (and at or above the kind before)
    int value;
    int iconFirst, iconLast;
};
constexpr Kind kKinds[] = {{76, 500, 10, 23}, {98, -1000, 3, 9}, {100, 4000, 24, 27}};
int KindOf(int roll);
std::string NameOf(int value);

}  // namespace catchgame

// The entry window: shows the fee (house level x 300,000) and starts the game once it is paid.
class Game2Win : public CatchGameEntry {
  public:
    int64_t cost = 0;
    pf::Ref<pf::Object> _parent;
    pf::Ref<TextUP> _textUP;
    pf::Ref<pf::Object> closeBtn, OkBtn;
    pf::Ref<pf::Label> moneyTxt;

    void SetParent(pf::Object* parent, TextUP* textUP) override;
    void Start() override;
    void ClickClose();
    void ClickOk();

  private:
    bool paid_ = false;  // the window goes at the frame's end; a second tap before then pays nothing
};

// The catch game itself, from the template "game1".
class GameMgr_1 : public pf::Component {
  public:
    pf::Ref<pf::Object> ColliderObj1, ColliderObj2, ColliderBottom, ColliderUp, ColliderLeft, ColliderRight;
    pf::Ref<pf::Object> item, resultWin, resultBtn;
    pf::Ref<pf::Label> score_txt, time_txt, result_score, result_bad, result_point, levelTxt, totalScoreTxt;
    std::vector<const pf::Sprite*> itemBg;
    pf::Ref<TextUP> _textUP;

    int _score = 0, _amountBad = 0, _badCount = 0, _rollNum = 0, _Minute = 0;
    float _Second = 30, _GapTime = 0.5f;
    bool _bClickLeft = false, _bClickRight = false, _gameStop = false;
    // The score pops start just above the two kick buttons (whose tops stand at -710) and rise from there.
    pf::Vec2 outPos{-1000, -1000}, pos1{-484, -40}, pos2{484, -40}, numPos{-300, -620};
    std::string _level;
    float reward = 0;

    void setTextUP(TextUP* textUP);
    void Start() override;
    void Update() override;
    void Destroyed() override;
    void OnClickLeft();
    void OnClickRight();
    void GameEnd();
    void Close();

    // For the flippers' contacts: each side's items, its target first.
    struct Side {
        std::deque<pf::Ref<pf::Object>> touching;
        pf::Ref<pf::Object> target;
        bool swinging = false;
        int sign = 1;  // left +1, right -1
    };
    Side left, right;
    size_t parkedItems() const { return _itemList.size(); }

  private:
    void WireContacts();
    void AddItem(pf::Object& o);
    void GetItem(int side);
    void GetScore(pf::Object& o);
    void EdgeHit(pf::Object& o);
    void Touch(Side& s, pf::Object& o);
    void Stay(Side& s);
    void Leave(Side& s, pf::Object& o);
    void Flip(Side& s, pf::Object* flipper, const char* back);
    void SetFlipper(pf::Object* flipper, int sign, float angle);
    void ShowScore();
    bool InPlay(const pf::Object& o) const;
    pf::Routine Launches(int side, float first);
    pf::Routine Swing(Side& s, pf::Object* flipper, float from, float to, bool back);
    pf::Routine RollScore(int finalScore);

    std::vector<const pf::Sprite*> itemIcon;
    FallingPool _itemList;
    int _leftRoutine = 0, _rightRoutine = 0;
    pf::Ref<pf::Object> _room;
};
