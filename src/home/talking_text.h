// The talk bubble's shared state: the player's nickname after the word filter, which the bill, the report
// card and the stat bars show.
#pragma once

#include <string>

class TalkingText {
  public:
    static std::string Name;
    static int PopUpran;  // taps counted for the prompt since the game started
};
