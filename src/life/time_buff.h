// TimeBuff and BuffInfo, the time buff window (object "BUFF"): the free five-use buff, the permanent one for
// gems, and the flags that every tier test reads. BuffInfo is the summary of the player's current bonuses.
#pragma once

#include <string>
#include <vector>

#include "online/free_boosts.h"
#include "platform/scene/component.h"

namespace pf {
class Label;
}

class TimeBuff : public pf::Component, public TimeBuffStatics {
  public:
    static int Buffer_N;        // 1 while the five-use or permanent buff is on; key "Buffer_N"
    static int Buffer_all_N;    // 1 once the all-time buff was granted; key "Buffer_all_N"
    static int Buff_weekCount;  // uses left of the five-use buff; key "Buff_weekCount"
    static int BUff_Purchase;   // 1 once the permanent buff was bought; key "BUff_Purchase"
    static int Q_BuffN;         // activations counted for the quests; key "Q_BuffN"

    // One speed tier: the furniture's fill rate, use time and sound pitch, and the pet's income periods
    // (other pets, the top pet), in seconds.
    struct SpeedTier {
        float fill, finish, pitch;
        float petCoin, petGem;
    };
    // The tier that the saved flags give now, first match wins: the all-time buff; the time buff or the
    // free speed boost; none.
    static const SpeedTier& Tier();

    static constexpr int kPermanentPrice = 200;
    static constexpr int kUses = 5;

    pf::Ref<pf::Label> Buff_T;
    pf::Ref<pf::Object> _btn, Window, _furnbtn, _backbtn, MenuButton;

    void Create() override;
    void Start() override;
    void BuffBtn();
    void BuffEnd();
    void Buffpurchase();
    void Click_inapp_Btn();
    void Inappbuff();
    void BuffWindowOpen();
    void BuffWindowclose();
    void SetText();
    void Destory_notice_gem();

  private:
    void Begin();
    static int Store(const char* key, int value);
};

// The summary of the bonuses: pet income, stat-drain cut, rent cut and time cut, one row each under "item".
class BuffInfo : public pf::Component {
  public:
    std::vector<std::string> bufList, titleList;
    void Enable() override { SetInfo(); }
    void SetInfo();
};
