#include "life/event_cont.h"

float EventCont::Plus_HP = 0, EventCont::Plus_MP = 0, EventCont::Plus_INT = 0, EventCont::Plus_HAPPY = 0,
      EventCont::Plus_ST = 0;
int64_t EventCont::Plus_MONEY = 0;
int EventCont::Event_N = 0;
float EventCont::Plus_PetMoney = 0, EventCont::pet_PlusSt = 0;
