// CharCtrl animates a small portrait figure on one image: eight frames a look, two for each of four facings;
// it either turns the figure round through every facing or keeps it facing one way, stepping on the spot.
#pragma once

#include <array>
#include <map>

#include "platform/scene/component.h"

namespace pf {
class Image;
class Sprite;
class Routine;
}  // namespace pf

class CharCtrl : public pf::Component {
  public:
    std::map<int, const pf::Sprite*> charImgDic;  // frame + 2 x facing (0 front, 1 left, 2 right, 3 back)
    int _charId = 0;
    pf::Ref<pf::Image> _img;
    std::array<int, 4> _dir = {0, 1, 3, 2};  // the turning order: front, left, back, right
    // Sizes the object to each frame; a walker in the room keeps its own box instead, or the frames' full
    // size would make the child tower over the house.
    bool nativeSize = true;
    int _charDir = 0;
    int _index = 0;
    int _turn = 0, _rotate = 0;  // the running loops, 0 for none

    void Create() override;
    void SetChar(int id);
    void SetChild(int id);
    void RotateChar();
    void Turnround(int dir);
    void StopTurn();
    void StopRotate();

    // The key the turning loop shows after `key` (0, 1, 2, 3, 6, 7, 4, 5, then 0 again).
    static int NextTurnKey(int charDir, int index, const std::array<int, 4>& order, int& nextDir,
                           int& nextIndex);

  private:
    void Load(const std::vector<const pf::Sprite*>& frames, int id);
    void Show(int key);
    pf::Routine Rotating();
    pf::Routine Facing(int dir);
};
