// The lover window's controller ("Lover_window") and the lover state it keeps in statics mirrored in the
// save: stage, favor, level, name and the later stages' levels, plus the phone's answer switch.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

class Lovercont : public pf::Component {
  public:
    static Lovercont* Instance;
    static int favor;                   // "favor": toward 500 in stage 0, toward the next level in stage 1
    static int Phone;                   // "Phone": 0 phone chat, 1 living together, 2 waiting for a new lover
    static int Firsttime;               // "Firsttime": 1 once the first answer was given
    static std::string Lovername;       // "Lovername"
    static int LoverLv;                 // "LoverLv" 1..10
    static int LoverMaxExp;             // "LoverMaxExp" = LoverLv² × 500
    static int LoverLv2, LoverMaxExp2;  // dating level and threshold
    static int LoverLv3, LoverMaxExp3;  // marriage level and threshold
    static std::function<void(bool)> RefreshAnswerCall;

    // The phone's answers may be shown. Setting a new value calls the registered refresh at once.
    static bool ShowAnswer();
    static void SetShowAnswer(bool value);

    // Favor a lover level, a dating level or a marriage level needs: 500 × level².
    static int Threshold(int level) { return 500 * level * level; }

  private:
    static bool showAnswer_;
};

// The phone chat's naming state: 0 until the lover has a name ("Newlover").
class Lover_phone : public pf::Component {
  public:
    static int Newlover;
};
