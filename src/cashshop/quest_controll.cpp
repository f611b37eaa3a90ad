/*
 * Holds the one definition of the pet number, initially none.
 */
#include "cashshop/quest_controll.h"

int QuestControll::GetPet = 0;
