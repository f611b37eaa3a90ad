// GameInfoManager, lifetime statistics read straight from the save: classes attended, shifts worked, things
// bought, cars parked, the best house, graduations, sudden deaths and how often each grade was reached. Every
// call reads the save again; nothing is kept between calls.
#pragma once

#include <array>

#include "platform/scene/component.h"

// The game's shared enumerations.
namespace GameDifine {

// The block of the item table a shop page lists (the kind taken by TxtManager::GetItemByType).
enum ItemType { 服饰 = 0, 发型 = 1, 宠物 = 2, 车 = 3, 商店 = 4 };

// The kinds of value that have a save name of their own.
enum LocalDataType { PlayerID = 0, Gen = 1, EarnMoney = 2, EarnGem = 3 };

}  // namespace GameDifine

// Read-only lifetime statistics over the save; the achievements and the lover tabs ask it for their numbers.
class GameInfoManager : public pf::Component {
  public:
    static constexpr int kGradeCount = 12;
    // The grade letters from worst to best: position p holds the letter of grade index p + 1.
    static const std::array<const char*, kGradeCount> _Grade;

    static int GetStudyNum();
    static int GetAlbaNum();
    static int GetHairNun();
    static int GetClotheNum();
    static int GetPetNum();
    // How many of the twenty parking spaces hold an owned car.
    static int GetCarNum();
    // The best house level reached in any mode; 1 before any move.
    static int GetRoomLevel();
    static int GetEndingCount();
    static int GetDeathCount();
    // Type 0: semesters graded at list position p; any other type: graduations with that grade.
    static int GetScore(int type, int p);
    // Semesters graded at list position p or better.
    static int GetAllScore(int p);
};
