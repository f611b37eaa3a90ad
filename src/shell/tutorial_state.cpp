#include "shell/tutorial_state.h"

int TutorialCont::Tutorial_Int = 0;
int TutorialCont::Tutoint_event = 0;
int Tuto_1::Tutorial_Scene = 0;
