/*
 * Puts one of eight frames on a figure's image and steps through them in timed loops. SetChar and
 * SetChild fetch a look's frames through WholeClass and hand them to Load, which refills
 * charImgDic; Show then draws from that map. RotateChar and Turnround each stop both loops before
 * starting their own, so the two never compete for the image.
 */
#include "home/char_ctrl.h"

#include <algorithm>

#include "online/host_bridge.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

namespace {
constexpr float kTurnStep = 0.1f, kStepOnSpot = 0.2f;
constexpr int kFrames = 8;
}  // namespace

void CharCtrl::Create() {
    if (!_img) _img.Reset(object().Get<pf::Image>());
}

void CharCtrl::Load(const std::vector<const pf::Sprite*>& frames, int id) {
    if (!_img) _img.Reset(object().Get<pf::Image>());
    charImgDic.clear();
    // All eight keys are written even when the look has fewer frames; a missing one becomes null,
    // and Show then leaves the previous picture standing.
    for (int key = 0; key < kFrames; ++key)
        charImgDic[key] = key < static_cast<int>(frames.size()) ? frames[key] : nullptr;
    _charId = id;
}

void CharCtrl::SetChar(int id) {
    if (WholeClass* bridge = WholeClass::instance.get()) Load(bridge->GetNewCharSprite(id), id);
}

void CharCtrl::SetChild(int id) {
    WholeClass* bridge = WholeClass::instance.get();
    if (!bridge) return;
    std::vector<const pf::Sprite*> frames = bridge->GetChildSprite(id);
    // A look the sheet does not hold (a damaged save) is drawn as the first child rather than as nobody.
    if (std::none_of(frames.begin(), frames.end(), [](const pf::Sprite* s) { return s != nullptr; }))
        frames = bridge->GetChildSprite(0);
    Load(frames, id);
}

void CharCtrl::Show(int key) {
    auto it = charImgDic.find(key);
    if (!_img || it == charImgDic.end() || !it->second) return;
    _img->SetSprite(it->second);
    if (nativeSize) _img->SetNativeSize();
}

int CharCtrl::NextTurnKey(int charDir, int index, const std::array<int, 4>& order, int& nextDir,
                          int& nextIndex) {
    nextDir = charDir;
    nextIndex = index + 1;
    // Step 1 is the second frame of a facing, so the next key starts the following facing. From
    // place 1 (left) with index 1, the place becomes 2, order[2] is 3 (back) and the key is 0 + 2
    // * 3 = 6. The modulo leads from place 3 back to 0.
    if (index == 1) {
        nextIndex = 0;
        nextDir = (charDir + 1) % 4;
    }
    return nextIndex + 2 * order[nextDir];
}

pf::Routine CharCtrl::Rotating() {
    _charDir = 0;
    _index = 0;
    Show(0);
    for (;;) {
        co_await pf::Wait(kTurnStep);
        // The current place and step go in by value, so the same fields can safely receive the
        // results.
        int key = NextTurnKey(_charDir, _index, _dir, _charDir, _index);
        Show(key);
    }
}

pf::Routine CharCtrl::Facing(int dir) {
    Show(2 * dir);
    for (;;) {
        co_await pf::Wait(kStepOnSpot);
        _index = 1 - _index;
        Show(_index + 2 * dir);
    }
}

void CharCtrl::StopTurn() {
    if (_turn) StopRoutine(_turn);
    // Zero marks the loop as stopped, so a second call does nothing.
    _turn = 0;
}

void CharCtrl::StopRotate() {
    if (_rotate) StopRoutine(_rotate);
    _rotate = 0;
}

void CharCtrl::RotateChar() {
    StopTurn();
    StopRotate();
    _rotate = StartRoutine(Rotating());
}

void CharCtrl::Turnround(int dir) {
    StopTurn();
    StopRotate();
    _index = 0;
    _turn = StartRoutine(Facing(dir));
}

namespace {
const pf::Register<CharCtrl> reg("CharCtrl", [](pf::Binder<CharCtrl>& b) {
    b.Field("_img", &CharCtrl::_img);
    b.Handler("SetChar", &CharCtrl::SetChar);
    b.Field("nativeSize", &CharCtrl::nativeSize);
    b.Handler("SetChild", &CharCtrl::SetChild);
    b.Handler("RotateChar", &CharCtrl::RotateChar);
    b.Handler("Turnround", &CharCtrl::Turnround);
    b.Handler("StopTurn", &CharCtrl::StopTurn);
    b.Handler("StopRotate", &CharCtrl::StopRotate);
});
}  // namespace
