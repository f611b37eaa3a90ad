// TxtKey, a label's text by key: when the label is created it shows the text of that key.
#pragma once

#include <string>

#include "platform/scene/component.h"

class TxtKey : public pf::Component {
  public:
    std::string key;
    void Create() override;
};
