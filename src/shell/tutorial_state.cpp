#include "shell/tutorial_state.h"

#include "platform/scene/world.h"

int TutorialCont::Tutorial_Int = 0;
int TutorialCont::Tutoint_event = 0;
int Tuto_1::Tutorial_Scene = 0;

void TutorialNext() {
    if (TutorialCont::Tutorial_Int != 0) return;
    pf::World* world = pf::World::Current();
    pf::Object* panel = world ? world->Find("Tuto_2(Clone)") : nullptr;
    if (!panel) return;
    for (auto& c : panel->components())
        if (c->CallHandler("NEXT")) return;
}
