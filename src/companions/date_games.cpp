// RaceMgr, GameMgr_2 and GameMgr_3, the date games: the race, the whack game and the tap race.
#include "companions/date_games.h"

#include <algorithm>
#include <cmath>

#include "companions/idol/idol_look.h"
#include "companions/idol_rules.h"
#include "companions/love_common.h"
#include "home/char_state.h"
#include "life/calendar_rules.h"
#include "looks/head.h"
#include "looks/lover_look.h"
#include "online/records.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"

namespace {
// The cheer text drifts until it passes this x, then jumps back to the start position below.
constexpr float kCheerBack = -200;
constexpr pf::Vec2 kCheerStart = {95, 0};
constexpr float kFigureScale = 0.6f;
constexpr int kCells = 9;

void Text(const pf::Ref<pf::Label>& l, const std::string& s) {
    if (auto* p = l.get()) p->SetText(s);
}
void SetShown(const pf::Ref<pf::Object>& o, bool on) {
    if (pf::Object* p = o.get()) p->SetActive(on);
}
// Looks on the object itself before its children, and returns null when neither has a portrait.
LookPortrait* PortraitOf(pf::Object* o) {
    if (!o) return nullptr;
    if (auto* p = o->Get<LookPortrait>()) return p;
    return o->GetInChildren<LookPortrait>();
}
// A figure on the podium: the same size for all three, feet on its place.
void StandOnPodium(pf::Object& figure, pf::Object& place) {
    constexpr pf::Vec2 kPodiumFigure{200, 260};
    figure.SetParent(&place, false);
    // With the pivot at the bottom centre, local position 0,0 puts the feet, not the middle of the
    // figure, on the place's origin.
    figure.SetPivot({0.5f, 0});
    figure.SetSize(kPodiumFigure);
    figure.SetLocalPosition({0, 0});
}
// The scale is applied even when the object has no portrait to dress.
void ShowLook(pf::Object* o, int sex, int look, int facing, float scale) {
    if (!o) return;
    o->SetScale({scale, scale});
    if (LookPortrait* p = PortraitOf(o)) {
        p->SetChar(sex, look);
        p->Turnround(facing);
    }
}
void Bind(const pf::Ref<pf::Object>& o, const std::string& name, std::function<void()> fn) {
    if (pf::Object* p = o.get())
        if (auto* b = p->Get<pf::Button>()) b->AddListener(name, std::move(fn));
}
void Move(pf::Object* o, pf::Vec2 by) {
    if (!o) return;
    pf::Vec2 p = o->anchoredPosition();
    o->SetAnchoredPosition({p.x + by.x, p.y + by.y});
}
// A missing object counts as standing at 0.
float X(const pf::Ref<pf::Object>& o) { return o ? o->anchoredPosition().x : 0; }
}  // namespace

// ---- shared clock

void DateGame::StartClock(pf::Label* label) {
    clockLabel_.Reset(label);
    Text(clockLabel_, life::TwoDigits(_time));
    Invoke("DateGame::Tick", 1, [this] { Tick(); });
}

void DateGame::Tick() {
    _time = std::max(0, _time - 1);
    Text(clockLabel_, life::TwoDigits(_time));
    if (_time <= 0) {
        // Running out only raises this flag. The whack game looks at it when the next target is
        // due, the tap race on the next tap. The clock is not armed again.
        _gameEnd = true;
        return;
    }
    Invoke("DateGame::Tick", 1, [this] { Tick(); });
}

void DateGame::Finish(int favor) {
    if (finished_) return;
    // Set before the callback, so a second close, even one made from inside endCall, neither
    // reports the favor twice nor destroys the window twice.
    finished_ = true;
    if (endCall) endCall(favor);
    world().Destroy(owner());
}

// ---- the race

void RaceMgr::Enable() {
    if (pf::Object* c = mainChar.get()) c->SetAnchoredPosition({0, 9});
    // The pose is shared static state, not part of this window; OpenEnd2 changes it again for the
    // podium.
    Char::_CharD = CharD::R;
    ShowLook(mainChar.get(), Char::Sex, Head::Hair_N, 2, 1);
}

void RaceMgr::Start() {
    Bind(EndBtn, "RaceMgr::OpenEnd2", [this] { OpenEnd2(); });
    Bind(CloseBtn, "RaceMgr::Close", [this] { Close(); });
    Bind(runBtn, "RaceMgr::ClickRun", [this] { ClickRun(); });
    PlayerInfo none;
    std::string name = PlayerPrefsExtend::GetValue<PlayerInfo>("user", none).nick;
    if (TxtManager::Instance) name = TxtManager::Instance->CheckScreenWord(name);
    // In the idol game the stage name takes over, and the player's screened name is the fallback
    // when none is saved.
    if (_idolGame) name = LocalDataManager::GetString("idolCharStageName", name);
    Text(cheerTxt, name + " 加油！");
    InitPlay();
    CountDown();
}

void RaceMgr::InitPlay() {
    // The rival's look is kept in _ran because the crowd and the podium are later chosen around
    // it.
    _ran = pf::Random::Range(0, love::kLooks);
    ShowLook(competitor.get(), Char::Sex, _ran, 2, 1);  // the corner card shows the rival at its own size
    ShowLook(man2.get(), Char::Sex, _ran, 2, 1);
    if (_idolGame) {
        // A costume of -1 means none is worn. Exactly one of the two runner figures is shown,
        // depending on it.
        int costume = idol::WornCostume(LocalDataManager::GetInt("idolCharIndex", -1));
        SetShown(man1_0, costume == -1);
        SetShown(man1_1, costume != -1);
        // The idol runs in the worn stage costume.
        if (pf::Object* runner = costume != -1 ? man1_1.get() : nullptr) {
            runner->SetScale({kFigureScale, kFigureScale});
            if (auto* look = runner->Get<IdolLook>()) {
                look->SetChar(costume);
                look->Turnround(2);
            }
        }
        // The idol race leaves the crowd as it is; only the ordinary race dresses the viewers
        // below.
        return;
    }
    pf::Object* crowd = viewer.get();
    if (!crowd) return;
    // Consecutive looks that skip the rival's once.
    int l = pf::Random::Range(0, love::kLooks);
    if (l == _ran) l = (l + 1) % love::kLooks;
    for (size_t i = 0; i < crowd->childCount(); ++i) {
        int look;
        // When the run of looks reaches the rival's, this viewer takes the next one and l moves up
        // so the rest follow on. With _ran 5 and l 3, and enough looks not to wrap, the viewers
        // get 3, 4, 6, 7.
        if (l + static_cast<int>(i) == _ran) {
            look = (_ran + 1) % love::kLooks;
            l = (l + 1) % love::kLooks;
        } else {
            look = (l + static_cast<int>(i)) % love::kLooks;
        }
        // Even places get sex 0 and odd places sex 1, so the crowd alternates.
        ShowLook(crowd->child(i), static_cast<int>(i) % 2, look, 0, kFigureScale);
    }
}

// Shows the number, then re-arms itself each second. From 3 it shows 3, 2, 1, and after the third
// second hides the label and sets _start, without which neither the race nor the taps move
// anything.
void RaceMgr::CountDown() {
    Text(timeTxt, std::to_string(_time));
    Invoke("RaceMgr::CountDown", 1, [this] {
        --_time;
        if (_time < 1) {
            if (auto* t = timeTxt.get()) t->object().SetActive(false);
            _start = true;
            return;
        }
        CountDown();
    });
}

void RaceMgr::ClickRun() {
    love::ClickSound(world());
    if (_start) _speed += kTapSpeed;
    // The cap holds however fast the player taps; RaceFrame takes the speed away again through
    // drag.
    _speed = std::min(_speed, kTopSpeed);
}

// One frame of the race. Speeds here are distances per frame, and the player's is taken before
// drag, so a tap acts at full strength in the next frame.
void RaceMgr::RaceFrame() {
    speed.x = _speed;
    Move(man2.get(), speed2);
    Move(man1.get(), speed);
    // runRail goes one way: 0 before the runner reaches the scroll point, 1 while the track slides
    // back under him at his own speed, 2 once the track has reached its end.
    if (X(man1) > kTrackStart && runRail == 0) runRail = 1;
    if (X(man1) > kStop || X(man2) > kStop) {
        // Clearing _start keeps Update from calling this again, so the result is shown once. The
        // rest of this frame still runs, and ShowResult sees _result as earlier frames left it.
        _start = false;
        ShowResult();
    }
    if (runRail == 1) {
        Move(rail.get(), {-speed.x, 0});
        if (X(rail) < kTrackEnd) runRail = 2;
    }
    _speed = std::max(0.0f, _speed - kDrag);
    // The first to cross fixes the result, as later crossings find _result already set. The player
    // is tested first, so a tie within one frame goes to him.
    if (X(man1) >= kFinish && _result == 0) _result = 1;
    if (X(man2) >= kFinish && _result == 0) _result = 2;
}

void RaceMgr::Update() {
    if (_start) RaceFrame();
    // The cheer scrolls before, during and after the race, as it does not depend on _start.
    if (pf::Object* cheer = tipTxt.get()) {
        Move(cheer, speed3);
        if (cheer->anchoredPosition().x < kCheerBack) cheer->SetAnchoredPosition(kCheerStart);
    }
}

void RaceMgr::ShowResult() {
    if (_idolGame) {
        // The idol race hands over to its own callback and shows no result tip. It shares
        // reported_ with Close, which then returns without calling endCall or destroying the
        // window.
        if (!reported_ && idolEndCall) idolEndCall();
        reported_ = true;
        return;
    }
    // Only a 1, the player crossing first, is a win; any other value counts as a loss.
    GameEnd(_result == 1);
}

// Only shows the favor and remembers it; it is handed out when Close runs.
void RaceMgr::GameEnd(bool win) {
    _resultWin = win;
    _favor = win ? kWinFavor : kLossFavor;
    Text(endTxt, win ? "胜利" : "失败");
    // The loss text has no plus, because to_string writes the minus of a negative number itself.
    Text(resultTxt, (win ? "恩爱值 +" : "恩爱值 ") + std::to_string(_favor));
    SetShown(resultTip_1, true);
}

void RaceMgr::OpenEnd2() {
    SetShown(resultTip_1, false);
    SetShown(resultTip_2, true);
    pf::Object* winner = pos1.get();
    pf::Object* loser = pos2.get();
    // After the swap, winner means the player's place and loser the rival's, whoever won. The code
    // below can then seat both without asking about the result again.
    if (!_resultWin) std::swap(winner, loser);
    if (pf::Object* me = mainChar.get(); me && winner) {
        StandOnPodium(*me, *winner);
        ShowLook(me, Char::Sex, Head::Hair_N, 0, 1);
    }
    Char::_CharD = CharD::S;
    // The face from the corner card stands full size on the podium, as tall as the player.
    if (pf::Object* rival = competitor.get(); rival && loser) {
        StandOnPodium(*rival, *loser);
        ShowLook(rival, Char::Sex, _ran, 0, 1);
    }
    if (pf::Object* third = competitor2.get()) {
        // The third figure already sits under its place, so attaching it to its own parent only
        // gives it the common size and footing.
        if (pf::Object* place = third->parent()) StandOnPodium(*third, *place);
        // The look after the rival's, wrapping at the end of the range, so the two never match.
        ShowLook(third, Char::Sex, (_ran + 1) % love::kLooks, 0, 1);
    }
}

void RaceMgr::Close() {
    love::ClickSound(world());
    // The flag makes a double tap harmless: the favor is reported once.
    if (reported_) return;
    reported_ = true;
    if (endCall) endCall(_favor);
    world().Destroy(owner());
}

// ---- the whack game

int GameMgr_2::FavorOf(int hits, int misses) {
    // Without any target counted the share would be 0/0, and converting that NaN to an int is
    // undefined.
    if (hits + misses == 0) return 0;
    float r = static_cast<float>(hits) / static_cast<float>(hits + misses);
    // Cuts off rather than rounds: 3 hits and 1 miss give 0.75, then 7.5, then 7. The result runs
    // from 0 to 10.
    return static_cast<int>(r * 10);
}

void GameMgr_2::Start() {
    Bind(closeBtn, "GameMgr_2::CloseGame", [this] { CloseGame(); });
    Bind(mouse, "GameMgr_2::ClickMouse", [this] { ClickMouse(); });
    StartClock(time_txt.get());
    ShowMouse();
}

// Starts the next target or, once time is up, ends the game. The clock is tested only here, so a
// target already out when time ends still plays through and counts.
void GameMgr_2::ShowMouse() {
    if (_gameEnd) return ShowRsult();
    int look;
    // Rolls again until the look differs from the last one. This needs at least two looks, or the
    // loop would never end; the same goes for the cells below.
    do look = pf::Random::Range(0, love::kLooks);
    while (look == _ranChar);
    _ranChar = look;
    pf::Object* target = mouse.get();
    if (!target) return;
    ShowLook(target, look % 2, look, 0, 0);
    // The target can't be pressed while it grows; Update turns the button on at full size.
    if (auto* b = target->Get<pf::Button>()) b->SetInteractable(false);
    int cell;
    do cell = pf::Random::Range(0, kCells);
    while (cell == _ranPos);
    _ranPos = cell;
    // If the chosen cell doesn't exist, the target stays where it was.
    if (pf::Object* g = grid.get(); g && g->child(cell)) {
        target->SetParent(g->child(cell), false);
        target->SetLocalPosition({0, 0});
    }
    target->SetScale({0, 0});
    progress_ = 0;
    phase_ = Phase::Grow;
}

// Drives each target through Grow, Shown and Shrink. When the shrinking ends, ShowMouse either
// begins the next Grow or sets Done, where nothing moves any more.
void GameMgr_2::Update() {
    pf::Object* target = mouse.get();
    if (!target) return;
    float dt = pf::Time::deltaTime();
    switch (phase_) {
        case Phase::Grow:
            progress_ += dt * kGrowRate;
            // A long frame can carry progress_ past 1, so the scale is clamped to keep the target
            // from overshooting its size.
            target->SetScale({std::clamp(progress_, 0.0f, 1.0f), std::clamp(progress_, 0.0f, 1.0f)});
            if (progress_ >= 1) {
                if (auto* b = target->Get<pf::Button>()) b->SetInteractable(true);
                wait_ = kShown;
                // Cleared for each new target, so an earlier hit can't count for this one.
                hit_ = false;
                phase_ = Phase::Shown;
            }
            break;
        case Phase::Shown:
            wait_ -= dt;
            // The single place where a target is scored, so each counts once, as a hit or as a
            // miss.
            if (wait_ <= 0) Outcome(hit_);
            break;
        case Phase::Shrink:
            progress_ -= dt * kGrowRate;
            target->SetScale({std::clamp(progress_, 0.0f, 1.0f), std::clamp(progress_, 0.0f, 1.0f)});
            if (progress_ <= 0) ShowMouse();
            break;
        case Phase::Done:
            break;
    }
}

void GameMgr_2::Outcome(bool hit) {
    if (pf::Object* target = mouse.get())
        if (auto* b = target->Get<pf::Button>()) b->SetInteractable(false);
    (hit ? _hitNum : _misNum) += 1;
    Text(hit_txt, std::to_string(_hitNum));
    Text(mis_txt, std::to_string(_misNum));
    // Drops any overshoot left from growing, so shrinking begins at exactly full size.
    progress_ = 1;
    phase_ = Phase::Shrink;
}

void GameMgr_2::ClickMouse() {
    // Testing hit_ as well stops a second tap that lands before Update has left the Shown phase.
    if (phase_ != Phase::Shown || hit_) return;
    love::ClickSound(world());
    // The hit counts on the next frame, as the target's hide starts over with no wait.
    hit_ = true;
    wait_ = 0;
}

void GameMgr_2::ShowRsult() {
    phase_ = Phase::Done;
    SetShown(resultObj, true);
    Text(result_hit_txt, std::to_string(_hitNum));
    Text(result_mis_txt, std::to_string(_misNum));
    // The same share as in FavorOf but not cut to tenths: 2 hits and 1 miss show about 66.7
    // percent, yet earn 6 favor.
    float r = _hitNum + _misNum > 0 ? static_cast<float>(_hitNum) / static_cast<float>(_hitNum + _misNum) : 0;
    Text(result_hitPercent_txt, LocalDataManager::FloatText(r * 100) + "%");
    _favor = FavorOf(_hitNum, _misNum);
    Text(result_txt, "恩爱值 +" + std::to_string(_favor));
}

void GameMgr_2::CloseGame() {
    love::ClickSound(world());
    Finish(_favor);
}

// ---- the tap race

GameMgr_3::Score GameMgr_3::ScoreOf(int taps) {
    constexpr int kTapPoints = 10, kBlock = 800, kBlockBonus = 30, kPerFavor = 400, kTopFavor = 10;
    int base = taps * kTapPoints;
    int blocks = base / kBlock;
    int total =
        static_cast<int>(std::floor(static_cast<float>(blocks) * kBlockBonus + static_cast<float>(base)));
    return {base, blocks, total, std::min(total / kPerFavor, kTopFavor)};
}

void GameMgr_3::Start() {
    Bind(handTap, "GameMgr_3::ClickTap", [this] { ClickTap(); });
    Bind(closeBtn, "GameMgr_3::CloseGame", [this] { CloseGame(); });
    if (pf::Object* head = headImg.get())
        if (auto* img = head->Get<pf::Image>()) img->SetSprite(love::HairPortrait(Char::Sex, 0));
    StartClock(time_txt.get());
}

void GameMgr_3::Update() {
    // Time is up but the result waits for a tap: say so, and leave the button free to take it.
    if (_gameEnd && !shown_) SetShown(endHint, true);
}

void GameMgr_3::ClickTap() {
    // Taps must be ignored once the result is up, because ShowEnd has by then turned _tap from a
    // count into points.
    if (shown_) return;
    // The first tap after time is up opens the result and is not counted.
    if (_gameEnd) return ShowEnd();
    ++_tap;
    // The running figures repeat the rules of ScoreOf: 10 points a tap, and a block of 800 points
    // is 80 taps. Change them together, or the live display and the result will disagree.
    Text(score_txt, std::to_string(_tap * 10));
    Text(clear_sco_txt, std::to_string(_tap / 80));
}

void GameMgr_3::ShowEnd() {
    shown_ = true;
    Score s = ScoreOf(_tap);
    // From here on _tap holds points, so running this twice would multiply them by 10 again;
    // shown_, set above, prevents that through ClickTap.
    _tap = s.base;
    clear_sco = static_cast<float>(s.blocks);
    final_uni_de_int = s.favor;
    Text(result_txt1, std::to_string(s.base));
    Text(result_txt2, LocalDataManager::FloatText(clear_sco));
    Text(result_score_txt, std::to_string(s.total));
    Text(result_max_txt, "恩爱值 +" + std::to_string(s.favor));
    SetShown(endHint, false);
    SetShown(resultObj, true);
}

// Finish ignores repeated calls, so no guard is needed here.
void GameMgr_3::CloseGame() { Finish(final_uni_de_int); }

namespace {
const pf::Register<RaceMgr> regRace("RaceMgr", [](pf::Binder<RaceMgr>& b) {
    // One loop can bind all of these because they share the type Ref<Object>. The labels have
    // another type and are bound one by one below.
    for (auto [name, field] : {std::pair{"rail", &RaceMgr::rail},
                               {"man1", &RaceMgr::man1},
                               {"man1_0", &RaceMgr::man1_0},
                               {"man1_1", &RaceMgr::man1_1},
                               {"man2", &RaceMgr::man2},
                               {"viewer", &RaceMgr::viewer},
                               {"mainChar", &RaceMgr::mainChar},
                               {"competitor", &RaceMgr::competitor},
                               {"competitor2", &RaceMgr::competitor2},
                               {"tipTxt", &RaceMgr::tipTxt},
                               {"EndBtn", &RaceMgr::EndBtn},
                               {"CloseBtn", &RaceMgr::CloseBtn},
                               {"resultTip_1", &RaceMgr::resultTip_1},
                               {"resultTip_2", &RaceMgr::resultTip_2},
                               {"pos1", &RaceMgr::pos1},
                               {"pos2", &RaceMgr::pos2},
                               {"runBtn", &RaceMgr::runBtn}})
        b.Field(name, field);
    b.Field("timeTxt", &RaceMgr::timeTxt);
    b.Field("endTxt", &RaceMgr::endTxt);
    b.Field("resultTxt", &RaceMgr::resultTxt);
    b.Field("cheerTxt", &RaceMgr::cheerTxt);
    b.Handler("ClickRun", &RaceMgr::ClickRun);
    b.Handler("OpenEnd2", &RaceMgr::OpenEnd2);
    b.Handler("Close", &RaceMgr::Close);
});
const pf::Register<GameMgr_2> regWhack("GameMgr_2", [](pf::Binder<GameMgr_2>& b) {
    b.Field("grid", &GameMgr_2::grid);
    b.Field("mouse", &GameMgr_2::mouse);
    b.Field("closeBtn", &GameMgr_2::closeBtn);
    b.Field("resultObj", &GameMgr_2::resultObj);
    b.Field("time_txt", &GameMgr_2::time_txt);
    b.Field("hit_txt", &GameMgr_2::hit_txt);
    b.Field("mis_txt", &GameMgr_2::mis_txt);
    b.Field("result_hit_txt", &GameMgr_2::result_hit_txt);
    b.Field("result_mis_txt", &GameMgr_2::result_mis_txt);
    b.Field("result_hitPercent_txt", &GameMgr_2::result_hitPercent_txt);
    b.Field("result_txt", &GameMgr_2::result_txt);
    b.Handler("ClickMouse", &GameMgr_2::ClickMouse);
    b.Handler("CloseGame", &GameMgr_2::CloseGame);
});
const pf::Register<GameMgr_3> regTap("GameMgr_3", [](pf::Binder<GameMgr_3>& b) {
    b.Field("handTap", &GameMgr_3::handTap);
    b.Field("headImg", &GameMgr_3::headImg);
    b.Field("closeBtn", &GameMgr_3::closeBtn);
    b.Field("resultObj", &GameMgr_3::resultObj);
    b.Field("endHint", &GameMgr_3::endHint);
    b.Field("time_txt", &GameMgr_3::time_txt);
    b.Field("score_txt", &GameMgr_3::score_txt);
    b.Field("clear_sco_txt", &GameMgr_3::clear_sco_txt);
    b.Field("result_txt1", &GameMgr_3::result_txt1);
    b.Field("result_txt2", &GameMgr_3::result_txt2);
    b.Field("result_score_txt", &GameMgr_3::result_score_txt);
    b.Field("result_max_txt", &GameMgr_3::result_max_txt);
    b.Handler("ClickTap", &GameMgr_3::ClickTap);
    b.Handler("CloseGame", &GameMgr_3::CloseGame);
});
}  // namespace
