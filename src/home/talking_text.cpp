#include "home/talking_text.h"

std::string TalkingText::Name;
int TalkingText::PopUpran = 0;
