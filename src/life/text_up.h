// The spawner of the home screen's rising texts: one template per kind of value, filled and copied, and the
// shared last change that it showed set back to 0.
#pragma once

class TextUP {
  public:
    int BackFromAlba = 0;  // copy of the key "BackFromAlba"
};
