// The quest board; here only the collection pet just granted, which the alert window announces.
#pragma once

class QuestControll {
  public:
    static int GetPet;  // 1 harp seal, 2 W-dragon, 3 sapphire wolf, 0 none
};
