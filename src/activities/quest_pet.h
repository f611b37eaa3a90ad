// QuestControllStatics, the collection pet that a quest granted last (QuestControll carries it under its own
// name, QuestControll::GetPet), kept here so that the activity scene's alert reads and clears it without the
// quest board.
#pragma once

struct QuestControllStatics {
    // The collection pet granted last, for the alert: 0 none, 1 harp seal, 2 W-dragon, 3 sapphire wolf.
    static inline int GetPet = 0;
};
