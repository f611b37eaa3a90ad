// The wallet: money (guarded 64-bit, saved as decimal text under "final_money2", per game mode) and gems
// (guarded 32-bit, never below 0, "gem2", shared by all modes). Every earner and spender goes through Wallet,
// which reloads from the save, checks, stores, writes and refreshes the home display.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "shell/safe_numbers.h"

class scene_controll : public pf::Component {
  public:
    static SafeLong money;
    static std::string money_Text;
    class GemSlot {
      public:
        GemSlot& operator=(int value) {
            value_ = value;
            if (static_cast<int>(value_) < 0) value_ = 0;
            return *this;
        }
        operator int() const { return value_; }

      private:
        SafeInteger value_;
    };
    static GemSlot gem;
};

namespace Wallet {

// The money as saved: a missing, empty or unparsable text is 0. Also sets money and money_Text.
int64_t LoadMoney();
int LoadGems();
// Writes the money (decimal text) and keeps the statics in step.
void SaveMoney(int64_t amount);
void SaveGems(int amount);
// Adds (or with a negative amount takes) money or gems, saved at once and shown on the home screen.
void AddMoney(int64_t amount);
void AddGems(int amount);
// Pays when the saved balance covers the price; false (and nothing changes) otherwise.
bool PayMoney(int64_t price);
bool PayGems(int price);
// Refreshes the home screen's wallet labels through its controller object "vek", when it is shown.
void Refresh();

// "1,234,567G"
std::string MoneyText(int64_t amount);

}  // namespace Wallet
