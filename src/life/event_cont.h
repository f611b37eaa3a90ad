// The last applied changes that the floating texts show, and the chosen special study activity.
#pragma once

#include <cstdint>

class EventCont {
  public:
    static float Plus_HP, Plus_MP, Plus_INT, Plus_HAPPY, Plus_ST;
    static int64_t Plus_MONEY;
    static int Event_N;
    static float Plus_PetMoney, pet_PlusSt;  // the pet's floating texts
};
