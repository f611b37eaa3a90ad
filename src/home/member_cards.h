// MemberCards, the three member cards as the home sees them: the home menu holds the activity panel by this
// face, so that a gift code can grant a card; the panel itself, with the cards' gems and perks, is the cash
// shop's ActivityConsole.
#pragma once

#include "platform/scene/component.h"

class MemberCards : public pf::Component {
  public:
    virtual void ButtonCard1Success() = 0;
    virtual void ButtonCard2Success() = 0;
    virtual void ButtonCard3Success() = 0;
};
