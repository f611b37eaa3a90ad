/*
 * Plays a timed flipper game with a paid entry window and a result screen. Game2Win charges the
 * fee and makes the game; GameMgr_1 then launches items from both sides in two routines, kicks
 * them on button taps and scores them when they touch the bottom or an edge. Items are reused:
 * that contact parks the item in _itemList, from which a later launch takes it. An item's value
 * travels as its object name, written at launch and parsed when it lands. When the clock runs out
 * the launches stop, and GameEnd settles the score and saves the reward.
 */
#include "companions/catch_game.h"

#include <fmt/format.h>
#include <algorithm>

#include "life/bar_cont.h"
#include "life/text_up.h"
#include "platform/device.h"
#include "platform/physics/body.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/audio_cont.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

namespace {

using L = LocalDataManager;

constexpr int64_t kFeePerLevel = 300'000;
constexpr float kRestAngle = 6, kSwingAngle = 20;
// The flippers' own slope: at rest they lean this far below level towards the middle, so that items roll
// to the central gap; a swing lifts them by the difference of the two angles above.
constexpr float kSlope = 26;
constexpr float kSwingRate = 30;     // a swing takes about 1/30 s
constexpr float kSwingPause = 0.2f;  // before the flipper comes back
constexpr int kForceMin = 1120, kForceMax = 1200;
constexpr float kItemGravity = 2;
constexpr float kRightDelay = 0.2f;
constexpr int kEdgeBonus = 300;
constexpr float kEndDelay = 2;
constexpr int kRollStep = 21;
// Everything that stands in the room: its walls, its furniture and the people and the pet who walk about.
const char* const kRoom = "House";

void Sound() {
    if (SoundEffect_newone* s = SoundEffect_newone::Instance) s->ButtonSound_1();
}
void Text(const pf::Ref<pf::Label>& l, const std::string& text) {
    if (pf::Label* p = l.get()) p->SetText(text);
}
void Show(pf::Object* o, bool on) {
    if (o) o->SetActive(on);
}
void Bind(const pf::Ref<pf::Object>& o, pf::Component& target, const char* handler) {
    if (pf::Object* p = o.get())
        if (auto* b = p->Get<pf::Button>()) b->AddCall(target, handler);
}

}  // namespace

namespace catchgame {

// Takes the first grade the score reaches, so kGrades must run from the highest limit to the
// lowest; a score below all limits gets the last grade.
const Grade& GradeOf(int finalScore) {
    for (const Grade& g : kGrades)
        if (finalScore >= g.from) return g;
    return kGrades[std::size(kGrades) - 1];
}

int ClampHouse(int level) { return std::clamp(level, 1, kHouseLevels); }

int64_t Fee(int houseLevel) { return static_cast<int64_t>(ClampHouse(houseLevel)) * kFeePerLevel; }

// A grade bonus of 1 and a room addition of 50 give (2 + 0.5) * 4 = 10 points.
float Reward(const Grade& grade, int houseLevel) {
    float room = kRoomAddition[static_cast<size_t>(ClampHouse(houseLevel) - 1)];
    return ((grade.bonus + 1.0f) + room / 100.0f) * 4.0f;
}

// The share of bad items that landed takes up to half the score: with 1000 points and 3 of 4
// landed the penalty is 3000 / 8 = 375, the share 75 and the final score 625. No bad items means
// no penalty, and avoids a division by zero.
Result Settle(int score, int amountBad, int badCount) {
    if (amountBad == 0) return {0, 0, score};
    int penalty = static_cast<int>(static_cast<int64_t>(score) * badCount / (int64_t{2} * amountBad));
    return {penalty, badCount * 100 / amountBad, score - penalty};
}

// Needs kKinds in rising order of below: the first limit above the roll wins. A roll beyond every
// limit falls back to kind 0.
int KindOf(int roll) {
    for (size_t k = 0; k < std::size(kKinds); ++k)
        if (roll < kKinds[k].below) return static_cast<int>(k);
    return 0;
}

// The sign is what GetScore later looks for, so 300 becomes +300 and -200 stays as it is; 0 has no
// sign and scores nothing.
std::string NameOf(int value) { return value > 0 ? fmt::format("+{}", value) : std::to_string(value); }

// The item icons: a sheet of emoji, so each one reads at a glance. 0-2 are never drawn.
const char* const kIcons[] = {"🎁", "🎀", "🧧", "💣", "🧾", "🦠", "🐛", "🧨", "💩", "🕷️",
                              "🍎", "🍙", "🍜",    "🍩", "📘",    "☕",    "🍉", "🧋", "🍪", "🥟",
                              "🍊", "🍢", "🍰",    "🍗", "💰",    "💎",    "👑", "🏆"};
// Set up for its side effect: the source is added at static initialisation, before any game asks
// for newui/ye in Start. Other prefixes get an empty list.
const bool kSheet = [] {
    pf::Resources::AddSheetSource([](const std::string& prefix) {
        std::vector<std::string> names;
        if (prefix == "newui/ye")
            for (const char* icon : kIcons) names.push_back(std::string("emoji/") + icon);
        return names;
    });
    return true;
}();

}  // namespace catchgame

// ---- the entry window

void Game2Win::SetParent(pf::Object* parent, TextUP* textUP) {
    _parent.Reset(parent);
    _textUP.Reset(textUP);
}

void Game2Win::Start() {
    Bind(closeBtn, *this, "ClickClose");
    Bind(OkBtn, *this, "ClickOk");
    cost = catchgame::Fee(L::GetInt("Room_N", 1));
    Text(moneyTxt, std::to_string(cost));
    if (!_parent) _parent.Reset(object().parent());
}

void Game2Win::ClickClose() { world().Destroy(owner()); }

void Game2Win::ClickOk() {
    // Set once the fee is taken, so repeated taps charge only once; a refused payment leaves it
    // unset and the window open for another try.
    if (paid_) return;
    if (!Wallet::PayMoney(cost)) {
        Toast::Reward(0, fmt::format("金币不足{}", cost), _parent.get());
        return;
    }
    paid_ = true;
    pf::Template* t = pf::Resources::GetTemplate("game1");
    pf::Object* game = t ? world().Instantiate(*t, _parent.get()) : nullptr;
    if (game)
        if (auto* g = game->Get<GameMgr_1>()) g->setTextUP(_textUP.get());
    world().Destroy(owner());
}

// ---- the game

void GameMgr_1::setTextUP(TextUP* textUP) { _textUP.Reset(textUP); }

void GameMgr_1::Start() {
    itemIcon = pf::Resources::GetSheet("newui/ye");
    WireContacts();
    // The template itself is parked as the first item, so the first launch uses it before any copy
    // is made.
    if (pf::Object* t = item.get()) AddItem(*t);
    _leftRoutine = StartRoutine(Launches(0, 0));
    _rightRoutine = StartRoutine(Launches(1, kRightDelay));
    Text(time_txt, "00:30");
    Bind(resultBtn, *this, "Close");
    SetFlipper(ColliderObj1.get(), 1, kRestAngle);
    SetFlipper(ColliderObj2.get(), -1, kRestAngle);
    right.sign = -1;
    if (!_textUP) _textUP.Reset(world().FindComponent<TextUP>());
    // The room's walls, furniture and walkers are solid too and would catch the items: the room rests
    // under the game.
    if (pf::Object* room = world().Find(kRoom)) {
        room->SetActive(false);
        _room.Reset(room);
    }
}

// Undoes the hiding from Start whichever way the game object goes; without it the house would stay
// inactive after the game.
void GameMgr_1::Destroyed() {
    if (pf::Object* room = _room.get()) room->SetActive(true);
}

// Links each collider's relay to this game. The calls hold a Ref and test it on each contact, so
// one that arrives after the game is gone does nothing.
void GameMgr_1::WireContacts() {
    pf::Ref<GameMgr_1> self(this);
    auto call = [self](auto fn) {
        return [self, fn](pf::Object& o) {
            if (GameMgr_1* g = self.get()) fn(*g, o);
        };
    };
    auto relay = [](const pf::Ref<pf::Object>& o) { return o ? o->Get<ObjectCollision>() : nullptr; };
    if (auto* r = relay(ColliderObj1))
        r->SetCall(call([](GameMgr_1& g, pf::Object& o) { g.Touch(g.left, o); }),
                   call([](GameMgr_1& g, pf::Object&) { g.Stay(g.left); }),
                   call([](GameMgr_1& g, pf::Object& o) { g.Leave(g.left, o); }));
    if (auto* r = relay(ColliderObj2))
        r->SetCall(call([](GameMgr_1& g, pf::Object& o) { g.Touch(g.right, o); }),
                   call([](GameMgr_1& g, pf::Object&) { g.Stay(g.right); }),
                   call([](GameMgr_1& g, pf::Object& o) { g.Leave(g.right, o); }));
    if (auto* r = relay(ColliderBottom))
        r->SetCall(call([](GameMgr_1& g, pf::Object& o) {
                       // Once parked an item is no longer in play, so a second contact of the same
                       // fall cannot score twice.
                       if (!g.InPlay(o)) return;
                       g.GetScore(o);
                       g.AddItem(o);
                   }),
                   nullptr, nullptr);
    for (auto* edge : {&ColliderUp, &ColliderLeft, &ColliderRight})
        if (auto* r = relay(*edge))
            r->SetCall(call([](GameMgr_1& g, pf::Object& o) {
                           if (!g.InPlay(o)) return;
                           g.EdgeHit(o);
                           g.AddItem(o);
                       }),
                       nullptr, nullptr);
}

// Tells game items from other bodies: they share the template's parent, which is where GetItem
// puts copies, and are not waiting in the list.
bool GameMgr_1::InPlay(const pf::Object& o) const {
    pf::Object* t = item.get();
    return t && o.parent() == t->parent() && !_itemList.Holds(o);
}

void GameMgr_1::AddItem(pf::Object& o) { _itemList.Park(o, outPos); }

pf::Routine GameMgr_1::Launches(int side, float first) {
    if (first > 0) co_await pf::Wait(first);
    for (;;) {
        co_await pf::Wait(_GapTime);
        GetItem(side);
    }
}

void GameMgr_1::GetItem(int side) {
    pf::Object* o = _itemList.Take();
    pf::Object* original = item.get();
    // Copies are made only when nothing is parked, so the pool grows just to what is in play at
    // once.
    if (!o && original) o = world().Instantiate(*original, original->parent());
    if (!o) return;
    o->SetScale({1, 1});
    int k = catchgame::KindOf(pf::Random::Range(0, 100));
    const catchgame::Kind& kind = catchgame::kKinds[k];
    // Counts bad items launched; Settle later divides the landed ones by it.
    if (kind.value < 0) ++_amountBad;
    if (pf::Object* iconObj = o->child(0))
        if (auto* icon = iconObj->Get<pf::Image>()) {
            int i = pf::Random::Range(kind.iconFirst, kind.iconLast + 1);
            if (i < static_cast<int>(itemIcon.size())) icon->SetSprite(itemIcon[static_cast<size_t>(i)]);
        }
    if (auto* bg = o->Get<pf::Image>())
        if (static_cast<size_t>(k) < itemBg.size()) bg->SetSprite(itemBg[static_cast<size_t>(k)]);
    o->SetName(catchgame::NameOf(kind.value));
    Launch(*o, side == 0 ? pos1 : pos2, kItemGravity);
}

void GameMgr_1::GetScore(pf::Object& o) {
    // Items still falling after the clock has run out bring neither points nor a bad mark.
    if (_gameStop) return;
    const std::string& name = o.name();
    if (auto* t = _textUP.get()) t->PlusNum(name, numPos);
    // The first character is the sign, so atoi sees the bare amount: -200 gives 200, which is then
    // subtracted.
    int value = std::atoi(name.c_str() + (name.empty() ? 0 : 1));
    if (name.find('+') != std::string::npos) _score += value;
    if (name.find('-') != std::string::npos) {
        _score -= value;
        ++_badCount;
    }
    ShowScore();
}

// Knocking a bad item out over an edge earns 300 points. It stays in _amountBad but not in
// _badCount, so it also lowers the penalty share. Good items lost this way cost nothing.
void GameMgr_1::EdgeHit(pf::Object& o) {
    if (o.name().find('-') == std::string::npos) return;
    _score += kEdgeBonus;
    ShowScore();
}

void GameMgr_1::ShowScore() { Text(score_txt, std::to_string(_score)); }

// The front of a side's list is the item nearest the middle: the one a kick would hit first.
void GameMgr_1::Touch(Side& s, pf::Object& o) {
    if (!InPlay(o)) return;
    auto x = [](const pf::Ref<pf::Object>& r) { return r ? r->localPosition().x : 0.0f; };
    // On the left the larger x is nearer the middle: with -80 in front, an item at -50 takes its
    // place. The right side mirrors this.
    bool front = s.touching.empty() || (s.sign > 0 ? o.localPosition().x > x(s.touching.front())
                                                   : o.localPosition().x < x(s.touching.front()));
    if (front)
        s.touching.emplace_front(&o);
    else
        s.touching.emplace_back(&o);
    s.target = s.touching.front();
}

void GameMgr_1::Stay(Side& s) {
    if (!s.target && !s.touching.empty()) s.target = s.touching.front();
}

void GameMgr_1::Leave(Side& s, pf::Object& o) {
    std::erase_if(s.touching, [&](const pf::Ref<pf::Object>& r) { return !r || r.get() == &o; });
    s.target = s.touching.empty() ? pf::Ref<pf::Object>() : s.touching.front();
}

void GameMgr_1::OnClickLeft() { Flip(left, ColliderObj1.get(), "ReSetPositionLeft"); }
void GameMgr_1::OnClickRight() { Flip(right, ColliderObj2.get(), "ReSetPositionRight"); }

// Only the target is given the upward force, and only if it has not been parked meanwhile. A side
// takes no new tap until its flipper is back, about 0.27 s in all: 1/30 up, 0.2 pause, 1/30 down.
void GameMgr_1::Flip(Side& s, pf::Object* flipper, const char*) {
    Sound();
    if (s.swinging) return;
    if (pf::Object* t = s.target.get())
        if (!_itemList.Holds(*t))
            if (auto* body = t->Get<pf::Body2D>())
                body->AddForce({0, static_cast<float>(pf::Random::Range(kForceMin, kForceMax))});
    s.swinging = true;
    _bClickLeft = left.swinging;
    _bClickRight = right.swinging;
    StartRoutine(Swing(s, flipper, kRestAngle, kSwingAngle, false));
}

// At rest the left flipper is turned to 6 - 26 = -20 degrees and a swing brings it to -6; the
// right one mirrors this with 20 and 6.
void GameMgr_1::SetFlipper(pf::Object* flipper, int sign, float angle) {
    if (flipper) flipper->SetRotation(static_cast<float>(sign) * (angle - kSlope));
}

// One routine serves both ways: the upward run schedules the return after the pause, and the
// return clears swinging. The flipper is held by a Ref as it may go between two frames.
pf::Routine GameMgr_1::Swing(Side& s, pf::Object* flipper, float from, float to, bool back) {
    pf::Ref<pf::Object> f(flipper);
    float t = 0;
    while (t < 1) {
        // At 1/60 s a frame t goes 0.5, then 1; the cap makes the last step land exactly on the
        // target angle, however long the frame.
        t = std::min(1.0f, t + pf::Time::deltaTime() * kSwingRate);
        SetFlipper(f.get(), s.sign, from + (to - from) * t);
        co_await pf::Wait(0);
    }
    if (back) {
        s.swinging = false;
        _bClickLeft = left.swinging;
        _bClickRight = right.swinging;
        co_return;
    }
    // The pause before the flipper falls back, named as each side's reset.
    Side* side = &s;
    Invoke(s.sign > 0 ? "ReSetPositionLeft" : "ReSetPositionRight", kSwingPause,
           [this, side, f] { StartRoutine(Swing(*side, f.get(), kSwingAngle, kRestAngle, true)); });
}

void GameMgr_1::Update() {
    if (_Second > 0) {
        _Second -= pf::Time::deltaTime();
        Text(time_txt,
             fmt::format("{:02}:{:02}", _Minute, static_cast<int>(std::lround(std::max(_Second, 0.0f)))));
        return;
    }
    if (_Second > -1) {
        // Moving the clock to -2 puts it outside this test, so GameEnd is scheduled only once.
        _Second = -2;
        _gameStop = true;
        StopRoutine(_leftRoutine);
        StopRoutine(_rightRoutine);
        Invoke("GameEnd", kEndDelay);
    }
}

void GameMgr_1::GameEnd() {
    if (SoundEffect_newone* s = SoundEffect_newone::Instance) s->Success();
    Show(resultWin.get(), true);
    catchgame::Result r = catchgame::Settle(_score, _amountBad, _badCount);
    int house = L::GetInt("Room_N", 1);
    const catchgame::Grade& grade = catchgame::GradeOf(r.finalScore);
    _level = grade.letter;
    reward = catchgame::Reward(grade, house);
    // Paid and saved before the roll begins, so the animation has no part in the payout.
    BarCont::point = L::GetFloat("point") + reward;
    L::SetFloat("point", BarCont::point);
    Text(result_bad, fmt::format("{}%", r.badShare));
    Text(result_point, fmt::format("+{}", reward));
    Text(result_score, std::to_string(_score));
    Text(levelTxt, _level);
    if (pf::Label* p = result_point.get()) Show(p->object().parent(), false);
    Show(levelTxt ? &levelTxt->object() : nullptr, false);
    Show(resultBtn.get(), false);
    StartRoutine(RollScore(r.finalScore));
}

// The step grows by 21 each frame, so from 0 the display runs 1, 23, 66, 130 and large totals
// finish quickly; min stops it exactly at the final score.
pf::Routine GameMgr_1::RollScore(int finalScore) {
    int step = 1;
    while (_rollNum < finalScore) {
        _rollNum = std::min(finalScore, _rollNum + step);
        step += kRollStep;
        Text(totalScoreTxt, std::to_string(_rollNum));
        co_await pf::Wait(0);
    }
    if (pf::Label* p = result_point.get()) Show(p->object().parent(), true);
    Show(levelTxt ? &levelTxt->object() : nullptr, true);
    Show(resultBtn.get(), true);
}

void GameMgr_1::Close() {
    Sound();
    world().Destroy(owner());
}

namespace {
const pf::Register<Game2Win> regWin("Game2Win", [](pf::Binder<Game2Win>& b) {
    b.Field("closeBtn", &Game2Win::closeBtn);
    b.Field("OkBtn", &Game2Win::OkBtn);
    b.Field("moneyTxt", &Game2Win::moneyTxt);
    // Start binds the buttons by these names, so both places must agree.
    b.Handler("ClickClose", &Game2Win::ClickClose);
    b.Handler("ClickOk", &Game2Win::ClickOk);
});
const pf::Register<GameMgr_1> regGame("GameMgr_1", [](pf::Binder<GameMgr_1>& b) {
    using G = GameMgr_1;
    for (auto [n, f] : {std::pair{"ColliderObj1", &G::ColliderObj1},
                        {"ColliderObj2", &G::ColliderObj2},
                        {"ColliderBottom", &G::ColliderBottom},
                        {"ColliderUp", &G::ColliderUp},
                        {"ColliderLeft", &G::ColliderLeft},
                        {"ColliderRight", &G::ColliderRight},
                        {"item", &G::item},
                        {"resultWin", &G::resultWin},
                        {"resultBtn", &G::resultBtn}})
        b.Field(n, f);
    for (auto [n, f] : {std::pair{"score_txt", &G::score_txt},
                        {"time_txt", &G::time_txt},
                        {"result_score", &G::result_score},
                        {"result_bad", &G::result_bad},
                        {"result_point", &G::result_point},
                        {"levelTxt", &G::levelTxt},
                        {"totalScoreTxt", &G::totalScoreTxt}})
        b.Field(n, f);
    b.Field("itemBg", &G::itemBg);
    b.Handler("OnClickLeft", &G::OnClickLeft);
    b.Handler("OnClickRight", &G::OnClickRight);
    b.Handler("GameEnd", &G::GameEnd);
    b.Handler("Close", &G::Close);
});
}  // namespace
