// CatchGameEntry and IdolWindow, the companions' windows that the home hub opens, as the hub sees them: the
// catch game's entry window (Game2Win), which is told where the game goes and which rising texts it feeds,
// and the idol window (IdolMgr), which calls back once it closes. The windows derive from them, so the hub
// opens them without including the companions.
#pragma once

#include <functional>

#include "platform/scene/component.h"

class TextUP;

class CatchGameEntry : public pf::Component {
  public:
    virtual void SetParent(pf::Object* parent, TextUP* textUP) = 0;
};

class IdolWindow : public pf::Component {
  public:
    virtual void SetEndCall(std::function<void()> call) = 0;
};
